// SlavePensTown (towns and plaza): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

class SlavePensTown : public platform::Component {
 public:
  // Reincarnation: level 0, bonus 100, the first level's cost times the challenge's factor.
  void ResetForNewLife(double costFactor) {
    SlavePensCurrentLevel = 0;
    SlavePensBonus = 100;
    SlavePensCostToLevelBD = BigValue(100000.0 * costFactor);
  }

  // Saved.
  BigValue SlavePensCostToLevelBD;
  double SlavePensCurrentLevel = 0;
  double SlavePensBonus = 100;
};

}  // namespace vork
