// SlaveQuartersTown (towns and plaza): a gold-town building: the Demons Quarters; a level lets reproduction hold one
// more demon. The town shape (TownBuilding) with the DemonsQuarters row of the town table. Fields under "Saved" go to
// the save record under their own names unless a note names the record's member.
#pragma once

#include "platform/BigValue.h"
#include "towns/TownBuilding.h"

namespace vork {

class SlaveQuartersTown : public TownBuilding {
 public:
  SlaveQuartersTown()
      : TownBuilding(TownId::DemonsQuarters, {&SlaveQuartersCostToLevelBD, &SlaveQuartersCurrentLevel, nullptr}) {}

  void ClickSlavesQuarterUpgrade() { Upgrade(); }

  // Saved.
  BigValue SlaveQuartersCostToLevelBD;
  double SlaveQuartersCurrentLevel = 0;
};

}  // namespace vork
