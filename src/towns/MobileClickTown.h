// MobileClickTown (towns and plaza): the gold town's window. It shows the gold, one price per building, an
// overview of the levels, one panel per building with the Build button, the lock covers of the buildings not
// yet open and the help text. It keeps only which panel is selected; the Build button levels the selected
// building through its own upgrade. Nothing here is saved.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Component.h"
#include "towns/TownPanel.h"
#include "towns/TownTable.h"

namespace vork {

struct GameSceneManagers;
class GameManager;
class OpenCloseFeature;
class TownBuilding;

class MobileClickTown : public platform::Component {
 public:
  static constexpr std::int32_t kGoldPanel = 0, kOverview = 1;
  static constexpr int kLocks = TownPanel::kLocks;  // TownLock1 ... TownLock10, one per building not always open

  // The town tab opens by the tutorial's step, not by a stage: from step 7 (its opening and the tutorial's
  // cover). The bottom menu's overlay lifts only at step 10, where the guide points at the town with the gold
  // it gives to spend there.
  static constexpr double kTabTutorialStep = 7, kMenuLockTutorialStep = 10;
  static bool TabUnlocked(double tutorialStep) { return tutorialStep >= kTabTutorialStep; }
  static bool MenuLockLifted(double tutorialStep) { return tutorialStep >= kMenuLockTutorialStep; }

  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  void Start() override;                                // the openings' calls, the milestone call, the screen
  // While the town tab shows: the gold, then the selected panel rebuilt so it follows every change.
  void Update(float deltaTime) override;

  void ClickTownLevel();  // the overview
  void ClickHouse() { ClickBuilding(TownId::House); }
  void ClickCottage() { ClickBuilding(TownId::Cottage); }
  void ClickSchool() { ClickBuilding(TownId::School); }
  void ClickTemple() { ClickBuilding(TownId::Temple); }
  void ClickSanctuary() { ClickBuilding(TownId::Sanctuary); }
  void ClickBrothel() { ClickBuilding(TownId::Brothel); }
  void ClickDemonsQuarters() { ClickBuilding(TownId::DemonsQuarters); }
  void ClickDemonsPens() { ClickBuilding(TownId::DemonsPens); }
  void ClickSmithy() { ClickBuilding(TownId::Enchanter); }
  void ClickArmorer() { ClickBuilding(TownId::Tailor); }
  void ClickPagoda() { ClickBuilding(TownId::Pagoda); }
  void ClickEssenceAltar() { ClickBuilding(TownId::Altar); }
  void ClickBarn() { ClickBuilding(TownId::Barn); }
  void ClickFarm() { ClickBuilding(TownId::Farm); }
  // A building's panel; a locked one shows its unlock text instead and selects nothing.
  void ClickBuilding(TownId id);
  void ClickGold();
  void ClickTownInfo();  // toggles the shared info box with the town's help
  void ClickBuild();     // one level of the selected building, then the prices

  // The fourteen prices, only while the town tab shows (the opening, Build and every auto-town pass).
  void DisplayTownCost();
  // The lock covers: a pair is hidden once the best stage reaches its stage.
  void TownLockUI();
  void EmptyTownDescription();  // the description emptied, the Build button hidden
  void EmptyTownNameLevel();    // title, names and levels emptied, the Build button hidden

  // The panel number of a building (2 House ... 15 Farm).
  static std::int32_t PanelOf(TownId id) { return static_cast<std::int32_t>(id) + 2; }
  bool TabShown() const;

  GameManager* GM = nullptr;
  OpenCloseFeature* OCF = nullptr;

  // Not saved: the selection (0 the gold or a lock text, 1 the overview, 2 to 15 a building) and what the
  // window shows.
  std::int32_t CurrentTown = 0;
  TownPanel::WindowDisplay Display;

 private:
  TownBuilding& Building(TownId id) const;
  void Write() const;
  void TryBind();

  bool wired_ = false;
  std::shared_ptr<TownPanel::WindowPart> part_;
};

}  // namespace vork
