// EssenceAltarTown (towns and plaza): a gold-town building: the Altar; a level raises the essence generated
// (EssenceAltarBonus). The town shape (TownBuilding) with the Altar row of the town table. Fields under "Saved" go to
// the save record under their own names unless a note names the record's member.
#pragma once

#include "platform/BigValue.h"
#include "towns/TownBuilding.h"

namespace vork {

class EssenceAltarTown : public TownBuilding {
 public:
  EssenceAltarTown()
      : TownBuilding(TownId::Altar, {&EssenceAltarCostToLevelBD, &EssenceAltarCurrentLevel, &EssenceAltarBonus}) {}

  void ClickEssenceAltarUpgrade() { Upgrade(); }

  // Saved.
  BigValue EssenceAltarCostToLevelBD;
  double EssenceAltarCurrentLevel = 0;
  double EssenceAltarBonus = 100;
};

}  // namespace vork
