// BrothelTown (towns and plaza): a gold-town building: a level raises the stage fight's experience (BrothelBonus).
// The town shape (TownBuilding) with the Brothel row of the town table.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include "platform/BigValue.h"
#include "towns/TownBuilding.h"

namespace vork {

class BrothelTown : public TownBuilding {
 public:
  BrothelTown() : TownBuilding(TownId::Brothel, {&BrothelCostToLevelBD, &BrothelCurrentLevel, &BrothelBonus}) {}

  void ClickBrothelUpgrade() { Upgrade(); }

  // Saved.
  BigValue BrothelCostToLevelBD;
  double BrothelBonus = 100;
  double BrothelCurrentLevel = 0;
};

}  // namespace vork
