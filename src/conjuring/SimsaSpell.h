// SimsaSpell (conjuring spells): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

class SimsaSpell : public platform::Component {
 public:
  // Saved.
  BigValue SimsaCurrentManaBD;
  BigValue SimsaPowerToLevelBD;
  BigValue SimsaManaCostBD;
  BigValue SimsaCurrentPowerBD;
  double SimsaCurrentLevel = 0;
  double SimsaPower = 0;
};

}  // namespace vork
