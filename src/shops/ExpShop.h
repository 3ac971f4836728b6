// ExpShop (shops, trophies, daily reset and events): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>

#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

class ExpShop : public platform::Component {
 public:
  // Saved.
  BigValue BuyLimitPriceBD;
  BigValue BuyRefillPriceBD;
  BigValue BuyPowerPriceBD;
  BigValue BuyUniquePriceBD;
  BigValue ExpManaLimitBD;
  BigValue ExpRefillBonusBD;
  BigValue ExpPowerBonusBD;
  BigValue ExpUniqueBonusBD = BigValue(100);
  std::int32_t UniqueBought = 0;
  std::int32_t AutoCap = 0;
  std::int32_t AutoRef = 0;
  std::int32_t AutoPow = 0;
};

}  // namespace vork
