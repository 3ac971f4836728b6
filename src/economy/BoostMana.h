// BoostMana (mana, spirit generator and demons): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include "platform/Component.h"

namespace vork {

class BoostMana : public platform::Component {
 public:
  // Saved.
  double BoostManaRefillCurrentSlaves = 0;
  double BoostManaRefillPower = 0;
  double BoostManaRefillPower100 = 100;
  double BoostManaPowerCurrentSlaves = 0;
  double BoostManaPowerPower = 0;
  double BoostManaPowerPower100 = 100;
  double BoostManaBonus = 0;
};

}  // namespace vork
