// WizzySpell (conjuring spells): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

class WizzySpell : public platform::Component {
 public:
  // Saved.
  BigValue WizzyCurrentManaBD;
  BigValue WizzyPowerToLevelBD;
  BigValue WizzyManaCostBD;
  BigValue WizzyCurrentPowerBD;
  double WizzyCurrentLevel = 0;
  double WizzyPower = 1;
};

}  // namespace vork
