// SanctuaryTown (towns and plaza): a gold-town building: a level takes 1 % off every spell's conjuring cost
// (SanctuaryBonus). The town shape (TownBuilding) with the Sanctuary row of the town table. Fields under "Saved" go to
// the save record under their own names unless a note names the record's member.
#pragma once

#include "platform/BigValue.h"
#include "towns/TownBuilding.h"

namespace vork {

class SanctuaryTown : public TownBuilding {
 public:
  SanctuaryTown()
      : TownBuilding(TownId::Sanctuary, {&SanctuaryCostToLevelBD, &SanctuaryCurrentLevel, &SanctuaryBonus}) {}

  void ClickSanctuaryUpgrade() { Upgrade(); }

  // Saved.
  BigValue SanctuaryCostToLevelBD;
  double SanctuaryBonus = 100;  // percent of the spells' costs; 100 until the sanctuary is levelled
  double SanctuaryCurrentLevel = 0;
};

}  // namespace vork
