// LabalaSpell (conjuring spells): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

class LabalaSpell : public platform::Component {
 public:
  // Saved.
  BigValue LabalaCurrentManaBD;
  BigValue LabalaPowerToLevelBD;
  BigValue LabalaManaCostBD;
  BigValue LabalaCurrentPowerBD;
  double LabalaLevel = 0;
};

}  // namespace vork
