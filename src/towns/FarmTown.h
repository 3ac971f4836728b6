// FarmTown (towns and plaza): a gold-town building: a level makes every gathering run cheaper (the three gathering
// costs). The town shape (TownBuilding) with the Farm row of the town table. Fields under "Saved" go to the save record
// under their own names unless a note names the record's member.
#pragma once

#include "platform/BigValue.h"
#include "towns/TownBuilding.h"

namespace vork {

class FarmTown : public TownBuilding {
 public:
  FarmTown() : TownBuilding(TownId::Farm, {&FarmCostToLevelBD, &FarmCurrentLevel, nullptr}) {}

  void ClickFarmUpgrade() { Upgrade(); }

  // Saved.
  BigValue FarmCostToLevelBD;
  double FarmCurrentLevel = 0;
};

}  // namespace vork
