// BibbidiSpell (conjuring spells): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

class BibbidiSpell : public platform::Component {
 public:
  // Saved.
  BigValue BibbidiCurrentManaBD;
  BigValue BibbidiPowerToLevelBD;
  BigValue BibbidiManaCostBD;
  BigValue BibbidiCurrentPowerBD;
  double BibbidiCurrentLevel = 0;
  double BibbidiPower = 100;
};

}  // namespace vork
