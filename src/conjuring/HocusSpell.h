// HocusSpell (conjuring spells): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

class HocusSpell : public platform::Component {
 public:
  // Saved.
  BigValue HocusCurrentManaBD;
  BigValue HocusPowerToLevelBD;
  BigValue HocusManaCostBD;
  BigValue HocusCurrentPowerBD;
  double HocusCurrentLevel = 0;
  double HocusPower = 0;
};

}  // namespace vork
