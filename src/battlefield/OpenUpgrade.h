// OpenUpgrade (battlefield): the battlefield window's five pages, one or none showing. Opening a page clears
// the window's pick, hides its buy buttons and writes the page's hint; the buildings page and the hell spirit
// shop open only once the second portal is broken and wave 100 reached (tested at every attempt).
#pragma once

#include <memory>
#include <optional>

#include "battlefield/BattlefieldMain.h"
#include "platform/Component.h"

namespace vork {

struct GameSceneManagers;
class GameManager;
class MonsterPop;
namespace BattlefieldPanel {
class PageBinding;
}

class OpenUpgrade : public platform::Component {
 public:
  using Page = BattlefieldMain::Page;

  OpenUpgrade();
  ~OpenUpgrade() override;
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  void Start() override;                                // the units page showing, the page buttons bound
  void Update(float deltaTime) override;                // the showing page on screen while the tab is open

  void CloseAll();
  void CloseUpgrade() { CloseAll(); }
  void OpenUnits();
  void OpenUpgradeWindow();
  void OpenDemonicShop();
  void OpenBuilding();
  void OpenHellSpiritWindow();
  void Open(Page page);                                       // the opener of `page`
  void OpenPage(int page) { Open(static_cast<Page>(page)); }  // by the page's number, for the page buttons

  bool Shows(Page page) const { return Showing == page; }

  GameManager* GM = nullptr;
  MonsterPop* MP = nullptr;
  std::optional<Page> Showing = Page::Units;  // UnitsWindow, HellManaShop, ... : the page whose object is active

 private:
  bool wired_ = false;
  std::unique_ptr<BattlefieldPanel::PageBinding> binding_;
};

}  // namespace vork
