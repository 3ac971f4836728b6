// CottageTown (towns and plaza): a gold-town building: a level shortens the mana refill timer (the hub's
// CottageManaTimerBonus, written each frame). The town shape (TownBuilding) with the Cottage row of the town table.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include "platform/BigValue.h"
#include "towns/TownBuilding.h"

namespace vork {

class CottageTown : public TownBuilding {
 public:
  CottageTown() : TownBuilding(TownId::Cottage, {&CottageCostToLevelBD, &CottageCurrentLevel, nullptr}) {}

  void ClickCottageUpgrade() { Upgrade(); }
  void Update(float /*deltaTime*/) override { WriteHubBonus(); }

  // Saved.
  BigValue CottageCostToLevelBD;
  double CottageCurrentLevel = 0;
};

}  // namespace vork
