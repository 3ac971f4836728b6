// HappisSpell (conjuring spells): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

class HappisSpell : public platform::Component {
 public:
  // Saved.
  BigValue HappisCurrentManaBD;
  BigValue HappisPowerToLevelBD;
  BigValue HappisManaCostBD;
  BigValue HappisCurrentPowerBD;
  double HappisCurrentLevel = 0;
  double HappisPower = 0;
};

}  // namespace vork
