// JantarMantarSpell (conjuring spells): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

class JantarMantarSpell : public platform::Component {
 public:
  // Saved.
  BigValue JantarMantarCurrentManaBD;
  BigValue JantarMantarPowerToLevelBD;
  BigValue JantarMantarManaCostBD;
  BigValue JantarMantarCurrentPowerBD;
  double JantarMantarCurrentLevel = 0;
  double JantarMantarPower = 100;
};

}  // namespace vork
