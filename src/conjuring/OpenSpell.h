// OpenSpell (conjuring spells): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

class OpenSpell : public platform::Component {
 public:
  // Saved.
  BigValue OpenCurrentManaBD;
  BigValue OpenPowerToLevelBD;
  BigValue OpenManaCostBD;
  BigValue OpenCurrentPowerBD;
  double OpenCurrentLevel = 0;
  double OpenPower = 0;
};

}  // namespace vork
