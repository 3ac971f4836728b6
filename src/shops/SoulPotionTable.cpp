/*
 * Describes the timed potions as two compile-time tables, one of kinds and one of sizes, and
 * computes how strong a kind is at a given stage. SoulShop finds a size by its selection code,
 * changes the stock it points to, and follows its kind to the countdown and factors. Both lookups
 * index straight into the tables, so the static checks on row order are what keep them correct.
 */
#include "shops/SoulPotionTable.h"

#include <cmath>
#include <iterator>

#include "platform/CsNumeric.h"
#include "shops/SoulShop.h"

namespace vork {
namespace {

using S = SoulShop;
using K = PotionKind;

// Each row: kind, name, countdown, live factor, offline average, threshold, offset.
// clang-format off
constexpr PotionKindRow kKinds[] = {
    {K::Mana, "Mana", &S::SoulManaTime, &S::SoulManaTimeBonus, &S::SoulManaTimeBonusb, 100, 0},
    {K::Reward, "Reward", &S::SoulRewardTime, &S::SoulRewardTimeBonus, &S::SoulRewardTimeBonusb, 100, 0},
    {K::Yoga, "Yoga", &S::SoulYogaTime, &S::SoulYogaTimeBonus, &S::SoulYogaTimeBonusb, 100, 0},
    {K::Farm, "Farm", &S::SoulGatheringTime, &S::SoulGatheringTimeBonus, &S::SoulGatheringTimeBonusb, 200, 100},
    {K::Slime, "Slime", &S::SoulSlimesTime, &S::SoulSlimesTimeBonus, &S::SoulSlimesTimeBonusb, 300, 200},
    {K::Perks, "Perks", &S::SoulPerksTime, &S::SoulPerksTimeBonus, &S::SoulPerksTimeBonusb, 200, 100},
    {K::Classes, "Classes", &S::SoulClassesTime, &S::SoulClassesTimeBonus, &S::SoulClassesTimeBonusb, 300, 200},
    {K::Synergy, "Synergy", &S::SoulSynergyTime, &S::SoulSynergyTimeBonus, &S::SoulSynergyTimeBonusb, 500, 400},
    {K::Arena, "Arena", &S::SoulArenaTime, &S::SoulArenaTimeBonus, nullptr, 600, 500},
};

// Each row: code, kind, handler, stock, duration (s), price (souls). The Classes, Synergy and Arena stocks keep
// the names "6h" and "24h" of the save record but hold the 12-hour and 48-hour potions.
constexpr PotionSizeRow kSizes[] = {
    {1, K::Mana, "ClickManaPots1h", &S::SoulManaTimeQuantity1h, 3'600, 5'000},
    {2, K::Mana, "ClickManaPots6h", &S::SoulManaTimeQuantity6h, 21'600, 25'000},
    {3, K::Mana, "ClickManaPots24h", &S::SoulManaTimeQuantity24h, 86'400, 90'000},
    {4, K::Mana, "ClickManaPots72", &S::SoulManaTimeQuantity72h, 259'200, 250'000},
    {5, K::Reward, "ClickRewardPots1h", &S::SoulRewardTimeQuantity1h, 3'600, 5'000},
    {6, K::Reward, "ClickRewardPots6h", &S::SoulRewardTimeQuantity6h, 21'600, 25'000},
    {7, K::Reward, "ClickRewardPots24h", &S::SoulRewardTimeQuantity24h, 86'400, 90'000},
    {8, K::Reward, "ClickRewardPots72", &S::SoulRewardTimeQuantity72h, 259'200, 250'000},
    {9, K::Yoga, "ClickYogaPots1h", &S::SoulYogaTimeQuantity1h, 3'600, 5'000},
    {10, K::Yoga, "ClickYogaPots6h", &S::SoulYogaTimeQuantity6h, 21'600, 25'000},
    {11, K::Yoga, "ClickYogaPots24h", &S::SoulYogaTimeQuantity24h, 86'400, 90'000},
    {12, K::Yoga, "ClickYogaPots72h", &S::SoulYogaTimeQuantity72h, 259'200, 250'000},
    {13, K::Farm, "ClickFarmPots6h", &S::SoulGatheringTimeQuantity6h, 21'600, 20'000},
    {14, K::Farm, "ClickFarmPots24h", &S::SoulGatheringTimeQuantity24h, 86'400, 75'000},
    {15, K::Slime, "ClickSlimesPots6h", &S::SoulSlimesTimeQuantity6h, 21'600, 25'000},
    {16, K::Slime, "ClickSlimesPots24h", &S::SoulSlimesTimeQuantity24h, 86'400, 90'000},
    {17, K::Perks, "ClickPerksPots6h", &S::SoulPerksTimeQuantity6h, 21'600, 25'000},
    {18, K::Perks, "ClickPerksPots24h", &S::SoulPerksTimeQuantity24h, 86'400, 90'000},
    {19, K::Classes, "ClickClassesPots6h", &S::SoulClassesTimeQuantity6h, 43'200, 25'000},
    {20, K::Classes, "ClickClassesPots24h", &S::SoulClassesTimeQuantity24h, 172'800, 90'000},
    {21, K::Synergy, "ClickSynergyPots6h", &S::SoulSynergyTimeQuantity6h, 43'200, 25'000},
    {22, K::Synergy, "ClickSynergyPots24h", &S::SoulSynergyTimeQuantity24h, 172'800, 90'000},
    {23, K::Arena, "ClickArenaPots6h", &S::SoulArenaTimeQuantity6h, 43'200, 25'000},
    {24, K::Arena, "ClickArenaPots24h", &S::SoulArenaTimeQuantity24h, 172'800, 90'000},
};
// clang-format on

static_assert(std::size(kKinds) == kPotionKindCount, "one row per kind");
static_assert(std::size(kSizes) == kPotionSizeCount, "one row per size");
// Checks at compile time the order that the two lookups depend on.
constexpr bool InOrder() {
  for (int k = 0; k < kPotionKindCount; ++k) {
    // PotionKindOf uses the enum value as the row index, so a kind out of place would hand back
    // another kind's countdown and factor.
    if (static_cast<int>(kKinds[k].kind) != k) return false;
    // Ties the null offline pointer to Arena alone. Code that walks the kinds must test it before
    // use, as ResetPotFactors and SoulPotsAvgBonuses do.
    if ((kKinds[k].offline == nullptr) != (kKinds[k].kind == K::Arena)) return false;
  }
  for (int c = 0; c < kPotionSizeCount; ++c) {
    if (kSizes[c].code != c + 1) return false;
    // Kinds may repeat but not go back, which keeps the sizes of one kind next to each other.
    if (c > 0 && kSizes[c].kind < kSizes[c - 1].kind) return false;
  }
  return true;
}
static_assert(InOrder(), "kinds in PotionKind order, sizes by code and kind; only Arena has no offline average");

}  // namespace

std::span<const PotionKindRow> PotionKinds() { return kKinds; }
// There is no range check: the argument must be one of the named kinds.
const PotionKindRow& PotionKindOf(PotionKind kind) { return kKinds[static_cast<int>(kind)]; }
std::span<const PotionSizeRow> PotionSizes() { return kSizes; }
// Code 1 is row 0 and code 24 is row 23. The 0 that Cancel sets and the permanent items' codes
// give null.
const PotionSizeRow* PotionSizeOf(int code) {
  return code >= 1 && code <= kPotionSizeCount ? &kSizes[code - 1] : nullptr;
}

// Mana at stage 250: k = floor(250 / 100) = 2, so 0.5 × 1.44 = 0.72. Farm at 250 has offset 100,
// so k = 1 and the boost is 0.6.
double PotionBoost(const PotionKindRow& kind, double maxStage) {
  if (maxStage < kind.threshold) return 0.5;
  const std::int32_t k = cs::ToInt32Truncate(std::floor((maxStage - kind.offset) / 100));
  // In every row the threshold lies 100 above the offset, so k is at least 1 here and the boost
  // steps from 0.5 to 0.6 on reaching the threshold.
  return 0.5 * std::pow(1.2, k);
}

// The full factor, for use as a multiplier; SoulPotsAvgBonuses needs the bare boost because only
// that part is spread over the time away.
double PotionLadder(const PotionKindRow& kind, double maxStage) { return 1 + PotionBoost(kind, maxStage); }

}  // namespace vork
