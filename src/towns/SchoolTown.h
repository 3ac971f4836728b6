// SchoolTown (towns and plaza): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

class SchoolTown : public platform::Component {
 public:
  // Reincarnation: level 0, bonus 100, the first level's cost times the challenge's factor.
  void ResetForNewLife(double costFactor) {
    SchoolCurrentLevel = 0;
    SchoolBonus = 100;
    SchoolCostToLevelBD = BigValue(2500.0 * costFactor);
  }

  // Saved.
  BigValue SchoolCostToLevelBD;
  double SchoolBonus = 100;
  double SchoolCurrentLevel = 0;
};

}  // namespace vork
