// TempleTown (towns and plaza): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

class TempleTown : public platform::Component {
 public:
  // Reincarnation: level 0, the first level's cost times the challenge's factor.
  void ResetForNewLife(double costFactor) {
    TempleCurrentLevel = 0;
    TempleCostToLevelBD = BigValue(5000.0 * costFactor);
  }

  // Saved.
  BigValue TempleCostToLevelBD;
  double TempleCurrentLevel = 0;
};

}  // namespace vork
