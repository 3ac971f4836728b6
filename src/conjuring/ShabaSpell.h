// ShabaSpell (conjuring spells): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

class ShabaSpell : public platform::Component {
 public:
  // Saved.
  BigValue ShabaCurrentManaBD;
  BigValue ShabaPowerToLevelBD;
  BigValue ShabaManaCostBD;
  BigValue ShabaCurrentPowerBD;
  double ShabaCurrentLevel = 0;
  double ShabaPower = 100;
};

}  // namespace vork
