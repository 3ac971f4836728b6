// BoostStats (mana, spirit generator and demons): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include "platform/Component.h"

namespace vork {

class BoostStats : public platform::Component {
 public:
  // Saved.
  double BoostStrengthCurrentSlaves = 0;
  double BoostStrengthPower = 0;
  double BoostDefenseCurrentSlaves = 0;
  double BoostDefensePower = 0;
  double BoostStatsBonus = 0;
};

}  // namespace vork
