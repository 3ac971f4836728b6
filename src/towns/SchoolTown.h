// SchoolTown (towns and plaza): a gold-town building: a level raises the spell bonus (SchoolBonus).
// The town shape (TownBuilding) with the School row of the town table.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include "platform/BigValue.h"
#include "towns/TownBuilding.h"

namespace vork {

class SchoolTown : public TownBuilding {
 public:
  SchoolTown() : TownBuilding(TownId::School, {&SchoolCostToLevelBD, &SchoolCurrentLevel, &SchoolBonus}) {}

  void ClickSchoolUpgrade() { Upgrade(); }

  // Saved.
  BigValue SchoolCostToLevelBD;
  double SchoolBonus = 100;
  double SchoolCurrentLevel = 0;
};

}  // namespace vork
