// ArmorerTown (towns and plaza): a gold-town building: the Tailor; a level raises the hero's defense (ArmorerBonus).
// The town shape (TownBuilding) with the Tailor row of the town table.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include "platform/BigValue.h"
#include "towns/TownBuilding.h"

namespace vork {

class ArmorerTown : public TownBuilding {
 public:
  ArmorerTown() : TownBuilding(TownId::Tailor, {&ArmorerCostToLevelBD, &ArmorerCurrentLevel, &ArmorerBonus}) {}

  void ClickArmorerUpgrade() { Upgrade(); }

  // Saved.
  BigValue ArmorerCostToLevelBD;
  double ArmorerCurrentLevel = 0;
  double ArmorerBonus = 100;
};

}  // namespace vork
