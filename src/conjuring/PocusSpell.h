// PocusSpell (conjuring spells): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

class PocusSpell : public platform::Component {
 public:
  // Saved.
  BigValue PocusCurrentManaBD;
  BigValue PocusPowerToLevelBD;
  BigValue PocusManaCostBD;
  BigValue PocusCurrentPowerBD;
  double PocusCurrentLevel = 0;
  double PocusPower = 1;
};

}  // namespace vork
