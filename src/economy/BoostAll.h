// BoostAll (mana, spirit generator and demons): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include "platform/Component.h"

namespace vork {

class BoostAll : public platform::Component {
 public:
  // Saved.
  double BoostAllCurrentSlaves = 0;
  double BoostManaPower = 0;
  double BoostManaPower100 = 100;
  double BoostStatsPower = 0;
  double BoostIncomePower = 0;
  double BoostPermaBonus = 0;
  double BoostPermaSlave = 0;
};

}  // namespace vork
