// SesameSpell (conjuring spells): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

class SesameSpell : public platform::Component {
 public:
  // Saved.
  BigValue SesameCurrentManaBD;
  BigValue SesamePowerToLevelBD;
  BigValue SesameManaCostBD;
  BigValue SesameCurrentPowerBD;
  double SesameCurrentLevel = 0;
  double SesamePower = 1;
};

}  // namespace vork
