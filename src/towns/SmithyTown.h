// SmithyTown (towns and plaza): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

class SmithyTown : public platform::Component {
 public:
  // Reincarnation: level 0, bonus 100, the first level's cost times the challenge's factor.
  void ResetForNewLife(double costFactor) {
    SmithyCurrentLevel = 0;
    SmithyBonus = 100;
    SmithyCostToLevelBD = BigValue(150000.0 * costFactor);
  }

  // Saved.
  BigValue SmithyCostToLevelBD;
  double SmithyCurrentLevel = 0;
  double SmithyBonus = 100;
};

}  // namespace vork
