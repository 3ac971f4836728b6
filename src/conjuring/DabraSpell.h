// DabraSpell (conjuring spells): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

class DabraSpell : public platform::Component {
 public:
  // Saved.
  BigValue DabraCurrentManaBD;
  BigValue DabraPowerToLevelBD;
  BigValue DabraManaCostBD;
  BigValue DabraCurrentPowerBD;
  double DabraCurrentLevel = 0;
  double DabraPower = 1;
};

}  // namespace vork
