// AlakSpell (conjuring spells): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

class AlakSpell : public platform::Component {
 public:
  // Saved.
  BigValue AlakCurrentManaBD;
  BigValue AlakPowerToLevelBD;
  BigValue AlakManaCostBD;
  BigValue AlakCurrentPowerBD;
  double AlakCurrentLevel = 0;
  double AlakPower = 0;
};

}  // namespace vork
