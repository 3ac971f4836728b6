// LabimSpell (conjuring spells): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

class LabimSpell : public platform::Component {
 public:
  // Saved.
  BigValue LabimCurrentManaBD;
  BigValue LabimPowerToLevelBD;
  BigValue LabimManaCostBD;
  BigValue LabimCurrentPowerBD;
  double LabimCurrentLevel = 0;
  double LabimPower = 1;
};

}  // namespace vork
