// SanctuaryTown (towns and plaza): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

class SanctuaryTown : public platform::Component {
 public:
  // Reincarnation: level 0, bonus 100, the first level's cost times the challenge's factor.
  void ResetForNewLife(double costFactor) {
    SanctuaryCurrentLevel = 0;
    SanctuaryBonus = 100;
    SanctuaryCostToLevelBD = BigValue(15000.0 * costFactor);
  }

  // Saved.
  BigValue SanctuaryCostToLevelBD;
  double SanctuaryBonus = 100;  // percent of the spells' costs; 100 until the sanctuary is levelled
  double SanctuaryCurrentLevel = 0;
};

}  // namespace vork
