// AzamSpell (conjuring spells): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

class AzamSpell : public platform::Component {
 public:
  // Saved.
  BigValue AzamCurrentManaBD;
  BigValue AzamPowerToLevelBD;
  BigValue AzamManaCostBD;
  BigValue AzamCurrentPowerBD;
  double AzamCurrentLevel = 0;
  double AzamPower = 100;
};

}  // namespace vork
