// IzzySpell (conjuring spells): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

class IzzySpell : public platform::Component {
 public:
  // Saved.
  BigValue IzzyCurrentManaBD;
  BigValue IzzyPowerToLevelBD;
  BigValue IzzyManaCostBD;
  BigValue IzzyCurrentPowerBD;
  double IzzyCurrentLevel = 0;
  double IzzyPower = 0;
};

}  // namespace vork
