// SanctuaryTown (towns and plaza): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

class SanctuaryTown : public platform::Component {
 public:
  // Saved.
  BigValue SanctuaryCostToLevelBD;
  double SanctuaryBonus = 100;  // percent of the spells' costs; 100 until the sanctuary is levelled
  double SanctuaryCurrentLevel = 0;
};

}  // namespace vork
