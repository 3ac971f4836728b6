// HouseTown (towns and plaza): a gold-town building: a level raises the gold of stage monsters (the hub's
// HouseGoldBonus, written each frame). The town shape (TownBuilding) with the House row of the town table. Fields under
// "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include "platform/BigValue.h"
#include "towns/TownBuilding.h"

namespace vork {

class HouseTown : public TownBuilding {
 public:
  HouseTown() : TownBuilding(TownId::House, {&HouseCostToLevelBD, &HouseCurrentLevel, nullptr}) {}

  void ClickHouseUpgrade() { Upgrade(); }
  void Update(float /*deltaTime*/) override { WriteHubBonus(); }

  // Saved.
  BigValue HouseCostToLevelBD;
  double HouseCurrentLevel = 0;
};

}  // namespace vork
