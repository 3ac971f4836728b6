// BoostIncome (mana, spirit generator and demons): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include "platform/Component.h"

namespace vork {

class BoostIncome : public platform::Component {
 public:
  // Saved.
  double BoostExpCurrentSlaves = 0;
  double BoostExpPower = 0;
  double BoostGoldCurrentSlaves = 0;
  double BoostGoldPower = 0;
  double BoostIncomeBonus = 0;
};

}  // namespace vork
