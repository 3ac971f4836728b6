// Casting, the idle fisherman and his catches, the special fish and the offline batch.
#include <cmath>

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

std::int32_t FishingMain::FishingReward(std::int32_t amount) {
  if (GM->TM->FishCaught1Bonus > 0) amount += 1;
  if (GM->TM->FishCaught2Bonus > 0) amount += 2;
  if (FishingRod == fishing::kExtraFishRod) amount += Rand->Range(0, 3);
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

bool FishingMain::SFishingReward() {
  const double R = cs::Round(FishingSkill);
  int n = 0;
  for (double level : fishing::kSpecialLevels) n += R >= level ? 1 : 0;
  if (n == 0) return false;
  const int kind = fishing::kPlainKinds + 1 + (n >= 2 ? Rand->Range(0, n) : 0);
  *Stock(kind) += 1;
  SFishName = FishingTexts::FishName(kind);
  return true;
}

std::array<double, FishingMain::MaxFishType> FishingMain::BulkFishing(std::int32_t timesToFish, double& expGained,
                                                                      std::int32_t& levelGains) {
  std::array<double, MaxFishType> result{};
  double sum = 0;
  std::int32_t count = 0;
  platform::SeededRandom& stream = *Saves->fishRand;
  for (std::int32_t k = 0; k < timesToFish; ++k) {
    FishLevel = NextFish(CurrentBait);
    const double r = stream.NextDouble();
    // The span is taken in single precision, as the bounds are; the draw scales it in double.
    const WeightBounds w = WeightRange(FishLevel, FishingSkill);
    FishWeight = static_cast<double>(w.low) + r * static_cast<double>(w.high - w.low);
    const std::int32_t c = FishingReward(1);
    WeightTotal += FishWeight * c;
    FishTotalQty += c;
    const auto index = static_cast<std::int64_t>(FishLevel) - 1;
    if (index >= 0 && index < MaxFishType) result[static_cast<std::size_t>(index)] += 1;
    if (FishingSkill < MaxFishingLevel) {
      const double g = std::floor(MasteryProduct());
      MasteryCurrent += g;
      sum += g;
      if (MasteryCurrent >= XpRequiredFor(cs::ToInt32Truncate(FishingSkill))) {
        FishingLevelUp();
        count += 1;
      }
    }
  }
  expGained = sum;
  levelGains = count;
  return result;
}

}  // namespace vork
