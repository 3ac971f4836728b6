// BarnTown (towns and plaza): a gold-town building: gathering earns 3 more base experience per level.
// The town shape (TownBuilding) with the Barn row of the town table.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include "platform/BigValue.h"
#include "towns/TownBuilding.h"

namespace vork {

class BarnTown : public TownBuilding {
 public:
  BarnTown() : TownBuilding(TownId::Barn, {&BarnCostToLevelBD, &BarnCurrentLevel, nullptr}) {}

  void ClickBarnUpgrade() { Upgrade(); }

  // Saved.
  BigValue BarnCostToLevelBD;
  double BarnCurrentLevel = 0;
};

}  // namespace vork
