// AbracaSpell (conjuring spells): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

class AbracaSpell : public platform::Component {
 public:
  // Saved.
  BigValue AbracaCurrentManaBD;
  BigValue AbracaPowerToLevelBD;
  BigValue AbracaManaCostBD;
  BigValue AbracaCurrentPowerBD;
  double AbracaCurrentLevel = 0;
  double AbracaPower = 0;
};

}  // namespace vork
