// EssenceAltarTown (towns and plaza): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

class EssenceAltarTown : public platform::Component {
 public:
  // Reincarnation: level 0, bonus 100, the first level's cost times the challenge's factor.
  void ResetForNewLife(double costFactor) {
    EssenceAltarCurrentLevel = 0;
    EssenceAltarBonus = 100;
    EssenceAltarCostToLevelBD = BigValue(500000.0 * costFactor);
  }

  // Saved.
  BigValue EssenceAltarCostToLevelBD;
  double EssenceAltarCurrentLevel = 0;
  double EssenceAltarBonus = 100;
};

}  // namespace vork
