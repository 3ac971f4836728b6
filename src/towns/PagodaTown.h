// PagodaTown (towns and plaza): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

class PagodaTown : public platform::Component {
 public:
  // Reincarnation: level 0, bonus 100, the first level's cost times the challenge's factor.
  void ResetForNewLife(double costFactor) {
    PagodaCurrentLevel = 0;
    PagodaBonus = 100;
    PagodaCostToLevelBD = BigValue(500000.0 * costFactor);
  }

  // Saved.
  BigValue PagodaCostToLevelBD;
  double PagodaCurrentLevel = 0;
  double PagodaBonus = 100;
};

}  // namespace vork
