// ExpShop (shops, trophies, daily reset and events): the experience shop's mana upgrades. Experience buys
// three repeatable lines (mana limit +1,000 a unit, mana refill +1, mana power +1 to their bases) in seven
// fixed sizes (ExpShopTable.h) or as the most a share of the experience affords (Max 99.999 %, Half Max 50 %);
// each unit of a line costs 20 more than the one before. Challenges 13 and 14 set the shop aside.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "core/base/KeptResult.h"
#include "platform/BigValue.h"
#include "platform/Component.h"
#include "shops/ExpShopTable.h"

namespace vork {

struct GameSceneManagers;
class GameManager;
class BoostMana;
class BoostAll;
class AcceptChallenge;
class EventShop;
class DailyReward;
class OpenCloseFeature;
class SoulShop;
namespace ExpShopPanel {
class Binding;
}

// A count query's answer: the units a share affords and what they cost.
struct ExpCount {
  BigValue n, cost;
};

// A BigValue's mantissa and its exponent's bits, as two figures.
inline std::array<double, 2> ExpFigures(const BigValue& v) { return {v.mantissa, std::bit_cast<double>(v.exponent)}; }

// What the mana page shows (texts under the labels' names).
struct ExpShopDisplay {
  std::string ExpShopInfo, SpeedBase, SpeedTotal, RefillBase, RefillTotal, PowerBase, PowerTotal;
  std::array<std::array<std::string, kExpSizeCount>, kExpLineCount> SizeLabels;  // BuySp1 ... BuyPow100m
  std::array<std::string, kExpLineCount> MaxLabels, HalfMaxLabels;               // BuySpMax ..., BuySpHalfMax ...
  std::array<std::string, kUniqueCount> UniqueLabels;                            // BuyExpUnique10 ...
  std::array<std::array<bool, kAutoChoices>, kExpLineCount> AutoOn{};            // Limit1AutoOn ... Power9AutoOn

  // The experience and the mana page's texts are built again only when the figure they show (with the number
  // format) moved; the share labels' counts only when the experience or the line's level moved. Each kept
  // text's inputs are the figure shown (mantissa, exponent) and the number format.
  KeptFigures<3> InfoIn, SpeedBaseIn, SpeedTotalIn, RefillBaseIn, RefillTotalIn, PowerBaseIn, PowerTotalIn;
  std::array<KeptFigures<4>, kExpLineCount> CountIn;                 // the experience, the line's level field
  std::array<ExpCount, kExpLineCount> MaxCounts{}, HalfMaxCounts{};  // the share answers of CountIn's figures
  std::array<KeptFigures<5>, kExpLineCount> MaxIn, HalfMaxIn;        // the answer's cost and count, the format
  // Takes a new value, never used before by any display, whenever a text above was built again: the screen
  // copies the texts only then (a display made afresh by a load never repeats one).
  std::uint64_t textsVersion = 0;
};

class ExpShop : public platform::Component {
 public:
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  void Start() override;                                // the new game
  void Update(float deltaTime) override;                // the mana page's texts, while it shows

  // The cost of n units of `line` at its stored price: n P + 10 n (n - 1).
  BigValue Cost(ExpLine line, const BigValue& n) const;
  BigValue Level(ExpLine line) const;    // units owned (the limit's bonus / 1,000, to the nearest)
  void BuySize(ExpLine line, int size);  // the 21 fixed-size buttons (ExpLimit1 ... ExpPower100m)
  // The count query: the most units `share` of the experience affords by the level rule (unit k at 20 k),
  // never below 0 and never costing more than the share offered.
  ExpCount CountQuery(ExpLine line, double share) const;
  void BuyShare(ExpLine line, double share);  // BuyExpLimitMax(percent) and its twins
  // Unique upgrade k (1 to 10): only the next in order, when the experience covers its price.
  BigValue UniquePrice(int k) const;
  void BuyUnique(int k);
  // An auto switch (choice 1 to 9 of `line`): with the soul shop's Experience Auto owned, the choice on, or
  // off when it already was; the other lines off.
  void AutoSwitch(ExpLine line, std::int32_t choice);
  void ExpAutoStates();  // the markers of the active choice
  void ExpAuto();        // every 2 s: one try of the chosen purchase (refill first, then power, then limit)
  void BuyChoice(ExpLine line, std::int32_t choice);  // the purchase a choice names
  void ExpShopStates();                               // the 21 fixed-size price labels and the ten unique labels
  void ManaTexts();                                   // the experience, the six mana texts and the six share labels
  void InfoText();                                    // the experience, above every page

  ExpShopDisplay Display;
  GameManager* GM = nullptr;
  BoostMana* BM = nullptr;
  BoostAll* BA = nullptr;
  AcceptChallenge* AC = nullptr;
  EventShop* EVS = nullptr;
  DailyReward* DLR = nullptr;
  OpenCloseFeature* OCF = nullptr;
  SoulShop* SOS = nullptr;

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

 private:
  void TryBind();
  bool wired_ = false;
  bool wasShown_ = false;
  std::shared_ptr<ExpShopPanel::Binding> binding_;
};

}  // namespace vork
