// BrothelTown (towns and plaza): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

class BrothelTown : public platform::Component {
 public:
  // Reincarnation: level 0, bonus 100, the first level's cost times the challenge's factor.
  void ResetForNewLife(double costFactor) {
    BrothelCurrentLevel = 0;
    BrothelBonus = 100;
    BrothelCostToLevelBD = BigValue(15000.0 * costFactor);
  }

  // Saved.
  BigValue BrothelCostToLevelBD;
  double BrothelBonus = 100;
  double BrothelCurrentLevel = 0;
};

}  // namespace vork
