// TempleTown (towns and plaza): a gold-town building: a level lowers the stage monsters' defense and damage (the hub's
// TempleBonus). The town shape (TownBuilding) with the Temple row of the town table. Fields under "Saved" go to the
// save record under their own names unless a note names the record's member.
#pragma once

#include "platform/BigValue.h"
#include "towns/TownBuilding.h"

namespace vork {

class TempleTown : public TownBuilding {
 public:
  TempleTown() : TownBuilding(TownId::Temple, {&TempleCostToLevelBD, &TempleCurrentLevel, nullptr}) {}

  void ClickTempleUpgrade() { Upgrade(); }

  // Saved.
  BigValue TempleCostToLevelBD;
  double TempleCurrentLevel = 0;
};

}  // namespace vork
