// PowerTimer (mana, spirit generator and demons): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include "platform/Component.h"

namespace vork {

class PowerTimer : public platform::Component {
 public:
  // Saved.
  double Second = 0;    // saved as GeneratorSecond
  double V2Second = 0;  // saved as GeneratorV2Second
  double MaxCharge = 0;
  double MaxV2Charge = 0;
  double CurrentCharge = 0;
  double CurrentV2Charge = 0;
};

}  // namespace vork
