// HouseTown (towns and plaza): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

class HouseTown : public platform::Component {
 public:
  // Reincarnation: level 0, the first level's cost times the challenge's factor.
  void ResetForNewLife(double costFactor) {
    HouseCurrentLevel = 0;
    HouseCostToLevelBD = BigValue(100.0 * costFactor);
  }

  // Saved.
  BigValue HouseCostToLevelBD;
  double HouseCurrentLevel = 0;
};

}  // namespace vork
