// PagodaTown (towns and plaza): a gold-town building: a level raises the demons' meditation (PagodaBonus).
// The town shape (TownBuilding) with the Pagoda row of the town table.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include "platform/BigValue.h"
#include "towns/TownBuilding.h"

namespace vork {

class PagodaTown : public TownBuilding {
 public:
  PagodaTown() : TownBuilding(TownId::Pagoda, {&PagodaCostToLevelBD, &PagodaCurrentLevel, &PagodaBonus}) {}

  void ClickPagodaUpgrade() { Upgrade(); }

  // Saved.
  BigValue PagodaCostToLevelBD;
  double PagodaCurrentLevel = 0;
  double PagodaBonus = 100;
};

}  // namespace vork
