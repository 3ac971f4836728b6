// CottageTown (towns and plaza): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

class CottageTown : public platform::Component {
 public:
  // Reincarnation: level 0, the first level's cost times the challenge's factor.
  void ResetForNewLife(double costFactor) {
    CottageCurrentLevel = 0;
    CottageCostToLevelBD = BigValue(1000.0 * costFactor);
  }

  // Saved.
  BigValue CottageCostToLevelBD;
  double CottageCurrentLevel = 0;
};

}  // namespace vork
