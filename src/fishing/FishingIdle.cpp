// Casting, the idle fisherman and his catches, the special fish and the offline batch.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "battle/Dungeon.h"
#include "core/GameManager.h"
#include "fishing/FishingMain.h"
#include "fishing/FishingTexts.h"
#include "platform/CsNumeric.h"
#include "platform/NumberFormat.h"
#include "platform/Random.h"
#include "platform/SeededRandom.h"
#include "platform/UniformDraw.h"
#include "save/SaveManager.h"
#include "shops/SoulShop.h"
#include "shops/TrophyMain.h"
#include "towns/PlazaPrestige.h"

namespace vork {

std::int32_t FishingMain::maxFish() const {
  for (int i = MaxFishType - 1; i >= 1; --i)
    if (FishingSkill >= fishing::kMasteryMaxFish[static_cast<std::size_t>(i)]) return i + 1;
  return 1;
}

std::int32_t FishingMain::NextFish(std::int32_t curBait) {
  if (curBait == fishing::kMasterBait) UpdateBait();
  const std::span<const std::int32_t> list = BaitList(curBait);
  const std::int32_t n = std::min<std::int32_t>(maxFish(), static_cast<std::int32_t>(list.size()));
  const double r = Saves->fishRand->NextDouble();
  const auto i = static_cast<std::size_t>(r * static_cast<double>(n));
  return list[i];
}

FishingMain::WeightBounds FishingMain::WeightRange(double level, double skill) {
  const float l = static_cast<float>(level);
  const float s = static_cast<float>(skill);
  return {l / 10.0f + s / 10.0f, l + s};
}

void FishingMain::Cast() {
  FishLevel = NextFish(CurrentBait);
  FishName = GetFishName(static_cast<int>(FishLevel));
  const WeightBounds w = WeightRange(FishLevel, FishingSkill);
  FishWeight = platform::UniformDraw(*Rand, w.low, w.high);
  FishStamina = std::floor(FishLevel * 5 + FishWeight + 1);
  FishList();
}

double FishingMain::IdleSpeed() const {
  return GM->SS->SoulFishingSpeedBonus *
         (IdleFishSpeed * (GM->DG->FishingBonus / 100 + 1) * (GM->PP->FSIdleSpeedPerkI / 50 + 1));
}

double FishingMain::ActiveSpeed() const {
  return GM->SS->SoulFishingSpeedBonus *
         (ActiveFishSpeed * (GM->DG->FishingBonus / 100 + 1) * (GM->PP->FSActiveSpeedPerkI / 50 + 1));
}

void FishingMain::IdleFishing() {
  if (Display.FishingActiveBox || !Unlocked(GM->PetStage)) {
    IdleFishingTimer = 0;
    return;
  }
  IdleFishingTimer += IdleSpeed();
  auto at = [this](double mark) { return cs::Round(IdleFishingTimer) >= mark; };
  if (at(100) && IdleRound == 0) {
    Log(FishingTexts::Log("IdleCast"));
    IdleRound = 1;
    Cast();
  }
  if (at(200) && IdleRound == 1) {
    IdleRound = 2;
    Log(FishingTexts::Log("IdleApproach"));
  }
  if (at(300) && IdleRound == 2) {
    IdleRound = 3;
    Log(FishingTexts::Fill(FishingTexts::Log("IdleBite"), {{"weight", FormatDouble(FishWeight, "N2")},
                                                           {"name", FishName},
                                                           {"stamina", FormatDouble(FishStamina, "N0")}}));
  }
  if (at(450) && IdleRound == 3) {
    IdleRound = 4;
    Log(FishingTexts::Fill(FishingTexts::Log("IdleFight"),
                           {{"name", FishName}, {"stamina", FormatDouble(FishStamina * 0.5, "N0")}}));
  }
  if (at(600) && IdleRound == 4) {
    IdleFishingTimer = 0;
    Log(FishingTexts::Fill(FishingTexts::Log("IdleLanded"),
                           {{"weight", FormatDouble(FishWeight, "N2")}, {"name", FishName}}));
    IdleRound = 0;
    ClickButtonCatch();
  }
}

std::int32_t FishingMain::CatchAmount(std::int32_t amount) {
  if (GM->TM->FishCaught1Bonus > 0) amount += 1;
  if (GM->TM->FishCaught2Bonus > 0) amount += 2;
  if (FishingRod == fishing::kExtraFishRod) amount += Rand->Range(0, 3);
  return amount;
}

std::int32_t FishingMain::FishingReward(std::int32_t amount) {
  amount = CatchAmount(amount);
  const double kind = cs::Round(FishLevel);
  if (kind >= 1 && kind <= MaxFishType) *Stock(static_cast<int>(kind)) += amount;
  return amount;
}

void FishingMain::ClickButtonCatch() {
  const std::int32_t c = FishingReward(1);
  Log(FishingTexts::Fill(
      FishingTexts::Log("Catch"),
      {{"count", FormatInt(c, "N0")}, {"weight", FormatDouble(FishWeight, "N2")}, {"name", FishName}}));
  if (cs::Round(FishingSkill) >= 110 && platform::UniformDraw(*Rand, 0, 100) < 10 && SFishingReward())
    Log(FishingTexts::Fill(FishingTexts::Log("SpecialCatch"), {{"name", SFishName}}));
  CreditCatch(std::floor(MasteryProduct()), c, FishWeight * c);
}

int FishingMain::SpecialKindsOpen(double skill) {
  const double R = cs::Round(skill);
  int n = 0;
  for (double level : fishing::kSpecialLevels) n += R >= level ? 1 : 0;
  return n;
}

bool FishingMain::SFishingReward() {
  const int n = SpecialKindsOpen(FishingSkill);
  if (n == 0) return false;
  const int kind = fishing::kPlainKinds + 1 + (n >= 2 ? Rand->Range(0, n) : 0);
  *Stock(kind) += 1;
  SFishName = FishingTexts::FishName(kind);
  return true;
}

namespace {

// std::floor without a library call (the baseline x86-64 target has no rounding instruction): exact for every
// double, -0 and NaN included.
double FloorOf(double x) {
  if (!(std::fabs(x) < 4503599627370496.0) || x == 0) return x;  // 2^52 and above are whole (or NaN/inf)
  const double t = static_cast<double>(static_cast<std::int64_t>(x));
  return t > x ? t - 1 : t;
}

// What a batch of catches keeps while the mastery level stays: the kinds the bait list reaches and each
// kind's weight bounds. A level gained rebuilds it.
struct LevelLaw {
  std::size_t reach = 0;  // the first `reach` kinds of the list can bite
  double reachScale = 0;  // the same, as the draw's factor
  double need = 0;        // the mastery the level needs for the next
  bool levelling = false;
  // Per kind 1 to 32: the low bound and the bounds' span, each taken in single precision as WeightRange has them.
  std::array<double, FishingMain::MaxFishType + 1> low{}, span{};
};

}  // namespace

std::array<double, FishingMain::MaxFishType> FishingMain::BulkFishing(std::int32_t timesToFish, double& expGained,
                                                                      std::int32_t& levelGains) {
  std::array<double, MaxFishType> result{};
  expGained = 0;
  levelGains = 0;
  if (timesToFish < 1) return result;
  // A copy the loop owns (nothing else draws from the fish stream meanwhile), so its indices stay in registers;
  // the stream takes the copy's state back after the last catch.
  platform::SeededRandom stream = *Saves->fishRand;
  const std::span<const std::int32_t> list = BaitList(CurrentBait);
  const bool masterBait = CurrentBait == fishing::kMasterBait;  // its list is refreshed before every cast
  const bool extraRod = FishingRod == fishing::kExtraFishRod;   // a draw of the platform's per catch
  const std::int32_t amount = extraRod ? 0 : CatchAmount(1);
  const MasteryFactorList factors = MasteryFactors();
  const double rodGain = RodMasteryGain;

  LevelLaw law;
  auto rebuild = [&] {
    law.reach = std::min<std::size_t>(static_cast<std::size_t>(maxFish()), list.size());
    law.reachScale = static_cast<double>(law.reach);
    law.levelling = FishingSkill < MaxFishingLevel;
    law.need = XpRequiredFor(cs::ToInt32Truncate(FishingSkill));
    for (int kind = 1; kind <= MaxFishType; ++kind) {
      const WeightBounds w = WeightRange(kind, FishingSkill);
      law.low[static_cast<std::size_t>(kind)] = static_cast<double>(w.low);
      law.span[static_cast<std::size_t>(kind)] = static_cast<double>(w.high - w.low);
    }
  };
  rebuild();

  // The stock and totals in locals: the loop writes nothing else of the manager but at a level gained.
  std::array<double, MaxFishType> stock{};
  for (int kind = 1; kind <= MaxFishType; ++kind) stock[static_cast<std::size_t>(kind - 1)] = *Stock(kind);
  double weightTotal = WeightTotal, quantity = FishTotalQty, mastery = MasteryCurrent, sum = 0;
  std::int32_t kind = 0, count = 0;
  double weight = FishWeight;
  for (std::int32_t k = 0; k < timesToFish; ++k) {
    if (masterBait) UpdateBait();
    // Two draws of the stream a catch, in this order: the kind, then the weight.
    // Below `reach`: the signed conversion gives the same index as an unsigned one, without its range test.
    kind = list[static_cast<std::size_t>(static_cast<std::int64_t>(stream.NextDouble() * law.reachScale))];
    const double r = stream.NextDouble();
    const bool plain = kind >= 1 && kind <= MaxFishType;
    if (plain) {
      weight = law.low[static_cast<std::size_t>(kind)] + r * law.span[static_cast<std::size_t>(kind)];
    } else {
      const WeightBounds w = WeightRange(kind, FishingSkill);
      weight = static_cast<double>(w.low) + r * static_cast<double>(w.high - w.low);
    }
    const std::int32_t c = extraRod ? CatchAmount(1) : amount;
    if (plain) {
      stock[static_cast<std::size_t>(kind - 1)] += c;
      result[static_cast<std::size_t>(kind - 1)] += 1;
    }
    weightTotal += weight * c;
    quantity += c;
    if (!law.levelling) continue;
    const double g = FloorOf(MasteryOf(rodGain, kind, weight, factors));
    mastery += g;
    sum += g;
    if (mastery >= law.need) {
      MasteryCurrent = mastery;
      FishingLevelUp();
      mastery = MasteryCurrent;
      count += 1;
      rebuild();
    }
  }
  *Saves->fishRand = stream;
  for (int n = 1; n <= MaxFishType; ++n) *Stock(n) = stock[static_cast<std::size_t>(n - 1)];
  FishLevel = kind;
  FishWeight = weight;
  WeightTotal = weightTotal;
  FishTotalQty = quantity;
  MasteryCurrent = mastery;
  expGained = sum;
  levelGains = count;
  return result;
}

}  // namespace vork
