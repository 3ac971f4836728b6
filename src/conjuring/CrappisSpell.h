// CrappisSpell (conjuring spells): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

class CrappisSpell : public platform::Component {
 public:
  // Saved.
  BigValue CrappisCurrentManaBD;
  BigValue CrappisPowerToLevelBD;
  BigValue CrappisManaCostBD;
  BigValue CrappisCurrentPowerBD;
  double CrappisCurrentLevel = 0;
  double CrappisPower = 100;
};

}  // namespace vork
