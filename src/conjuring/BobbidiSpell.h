// BobbidiSpell (conjuring spells): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

class BobbidiSpell : public platform::Component {
 public:
  // Saved.
  BigValue BobbidiCurrentManaBD;
  BigValue BobbidiPowerToLevelBD;
  BigValue BobbidiManaCostBD;
  BigValue BobbidiCurrentPowerBD;
  double BobbidiLevel = 0;
};

}  // namespace vork
