// SlavePensTown (towns and plaza): a gold-town building: the Demons Pens; a level shortens the reproduction time
// (SlavePensBonus). The town shape (TownBuilding) with the DemonsPens row of the town table. Fields under "Saved" go to
// the save record under their own names unless a note names the record's member.
#pragma once

#include "platform/BigValue.h"
#include "towns/TownBuilding.h"

namespace vork {

class SlavePensTown : public TownBuilding {
 public:
  SlavePensTown()
      : TownBuilding(TownId::DemonsPens, {&SlavePensCostToLevelBD, &SlavePensCurrentLevel, &SlavePensBonus}) {}

  void ClickSlavePensUpgrade() { Upgrade(); }

  // Saved.
  BigValue SlavePensCostToLevelBD;
  double SlavePensCurrentLevel = 0;
  double SlavePensBonus = 100;
};

}  // namespace vork
