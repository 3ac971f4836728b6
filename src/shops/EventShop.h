// EventShop (shops, trophies, daily reset and events): the event points and the lasting bonus they give, one
// level B per 5 points (earned and special), which raises mana refill and power, gold and experience,
// meditation, essence and dungeon damage; and the event's permanent grants (base mana, permanent demons,
// spirit refill) that other features read. The event point panel is EventShopPanel (EventShopFeature).
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Component.h"

namespace vork {

struct GameSceneManagers;
class GameManager;
class OpenCloseFeature;
namespace EventShopPanel {
class Binding;
}

// What the event point panel shows (texts under the labels' names).
struct EventShopDisplay {
  std::string CurrentEventPointText, NextLevelEventPointText, ManaCurrentText, GoldExpCurrentText, MedEssDunCurrentText,
      ManaNextText, GoldExpNextText, MedEssDunNextText;
};

class EventShop : public platform::Component {
 public:
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  void Start() override;                                // the panel's timer and binding
  void Update(float deltaTime) override;                // B from the points, every frame

  void RefreshEventBonus();                                   // the panel's texts, while it shows
  static std::int32_t BonusOf(double total, double special);  // B: one level per 5 points, truncated

  // The event's grants to this shop: one event point (earned and total); a snowman's permanent grants.
  void AddEventPoint() {
    EventPointCurrent += 1;
    EventPointTotal += 1;
  }
  void AddSnowmanGrants(double permaSlaves, double powerRefill) {
    EventPermaSlaves += permaSlaves;
    EventPowerRefill += powerRefill;
    EventBaseMana += 10;
  }

  EventShopDisplay Display;
  GameManager* GM = nullptr;
  OpenCloseFeature* OCF = nullptr;

  // Saved.
  double EventPointCurrent = 0;
  double EventPointTotal = 0;
  double EventPointSpecial = 0;
  double EventBaseMana = 0;
  double EventPermaSlaves = 0;
  double EventPowerRefill = 0;
  std::int32_t EventPointBonus = 0;

 private:
  bool PanelShown() const;
  bool wired_ = false;
  bool wasShown_ = false;
  std::shared_ptr<EventShopPanel::Binding> binding_;
};

}  // namespace vork
