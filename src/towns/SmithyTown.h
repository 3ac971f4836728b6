// SmithyTown (towns and plaza): a gold-town building: the Enchanter; a level raises the hero's offense (SmithyBonus).
// The town shape (TownBuilding) with the Enchanter row of the town table.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include "platform/BigValue.h"
#include "towns/TownBuilding.h"

namespace vork {

class SmithyTown : public TownBuilding {
 public:
  SmithyTown() : TownBuilding(TownId::Enchanter, {&SmithyCostToLevelBD, &SmithyCurrentLevel, &SmithyBonus}) {}

  void ClickSmithyUpgrade() { Upgrade(); }

  // Saved.
  BigValue SmithyCostToLevelBD;
  double SmithyCurrentLevel = 0;
  double SmithyBonus = 100;
};

}  // namespace vork
