// ExpShop (shops, trophies, daily reset and events): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>

#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

class ExpShop : public platform::Component {
 public:
  // What challenges 13 and 14 set aside of the shop: the four prices, the four bonuses and the unique count.
  // The run starts from a new game's shop; the end copies them back, whatever the run bought.
  struct ChallengeKept {
    BigValue buyLimitPrice, buyRefillPrice, buyPowerPrice, buyUniquePrice;
    BigValue manaLimit, refillBonus, powerBonus, uniqueBonus;
    std::int32_t uniqueBought = 0;
  };
  ChallengeKept TakeForChallenge() {
    ChallengeKept k{BuyLimitPriceBD,  BuyRefillPriceBD, BuyPowerPriceBD,  BuyUniquePriceBD, ExpManaLimitBD,
                    ExpRefillBonusBD, ExpPowerBonusBD,  ExpUniqueBonusBD, UniqueBought};
    BuyLimitPriceBD = BuyRefillPriceBD = BuyPowerPriceBD = BigValue(200);
    BuyUniquePriceBD = BigValue(10000);
    ExpManaLimitBD = ExpRefillBonusBD = ExpPowerBonusBD = BigValue(0);
    ExpUniqueBonusBD = BigValue(100);
    UniqueBought = 0;
    return k;
  }
  void RestoreFromChallenge(const ChallengeKept& k) {
    BuyLimitPriceBD = k.buyLimitPrice;
    BuyRefillPriceBD = k.buyRefillPrice;
    BuyPowerPriceBD = k.buyPowerPrice;
    BuyUniquePriceBD = k.buyUniquePrice;
    ExpManaLimitBD = k.manaLimit;
    ExpRefillBonusBD = k.refillBonus;
    ExpPowerBonusBD = k.powerBonus;
    ExpUniqueBonusBD = k.uniqueBonus;
    UniqueBought = k.uniqueBought;
  }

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
