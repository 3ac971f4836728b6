/*
 * Describes the soul shop's items as compile-time rows that SoulShop interprets, so a purchase
 * needs no code of its own per item. SoulShop looks up the row for its CurrentBuy code, prices it,
 * tests the cap against the row's field, then applies the effect and the extra write. Lookup works
 * by index arithmetic, and the static checks below hold the rows to the order it relies on. A
 * second table pairs some of the items with a title label and a function that reads their count.
 */
#include "shops/SoulItemTable.h"

#include <iterator>

#include "items/LoadoutUnlocked.h"
#include "shops/SoulShop.h"

namespace vork {
namespace {

using S = SoulShop;
using X = ItemExtra;

// Exactly one of the two member pointers is set here and in Factor; SoulShop::ItemValue and
// ApplyItem pick the int32 or the double path by which one is not null.
constexpr ItemField Count(std::int32_t S::*field) { return {field, nullptr}; }
constexpr ItemField Factor(double S::*field) { return {nullptr, field}; }
// The count lives in LoadoutUnlocked, out of reach of a SoulShop member pointer, so a flag stands
// in for one. Buying then calls AddSoulLoadout, which takes no amount: the row's Add(1) matters
// only in that its rule is not None.
constexpr ItemField kSoulLoadouts{nullptr, nullptr, true};
// ItemValue reads 0 for a row without a field.
constexpr ItemField kNoField{};
// Makes a one-time purchase when the effect moves the field off v: Is(1) with Set(0.75) holds at 1
// and fails at 0.75. The comparison is an exact ==, which suits the whole numbers 0 and 1 used in
// the rows.
constexpr ItemCap Is(double v) { return {ItemCapRule::Equals, v}; }
// The cap tests the value before the purchase, so the field can end above v. AtMost(9) with Add(1)
// still sells at 9 and stops at 10. AtMost(11'999) with Add(3'600) sells at 0, 3'600, 7'200 and
// 10'800 and stops at 14'400, which the counter's integer division shows as 4.
constexpr ItemCap AtMost(double v) { return {ItemCapRule::AtMost, v}; }
// For a field that purchases lower: with Add(-3), 11 becomes 8, and the item sells as long as the
// value before the purchase is at least v.
constexpr ItemCap AtLeast(double v) { return {ItemCapRule::AtLeast, v}; }
// Compares the rounded value, for a factor that may hold a fraction: with v = 5, 4.6 rounds to 5
// and is sold out, while a plain "below 5" would sell once more.
constexpr ItemCap RoundedBelow(double v) { return {ItemCapRule::RoundedBelow, v}; }
// The limit stays 0 and is not read. A row with this cap must leave its sold-out marker empty, or
// ItemsInOrder fails the build.
constexpr ItemCap kAlways{ItemCapRule::Always};
// ApplyItem casts the amount to int32 for a Count field, so a fraction such as 0.75 belongs only
// with Factor; on a count it would become 0.
constexpr ItemEffect Set(double v) { return {ItemEffectRule::Set, v}; }
constexpr ItemEffect Add(double v) { return {ItemEffectRule::Add, v}; }
// The purchase leaves the field alone and works through its ItemExtra alone.
constexpr ItemEffect kNoEffect{};
// The price is multiplied by the item's field as it stands before the purchase: with 3 beds, 3 ×
// 25'000 = 75'000 souls.
constexpr ItemPrice PerBed(double souls) { return {souls, true}; }
// The hint holds strictly below the stage: Stage(140) still applies at 139 and ends at 140.
constexpr ItemHint Stage(double stage) { return {stage}; }
constexpr ItemHint kPortal165{165};  // worded "165 portal"
// With the challenge flag set, ItemHintHolds looks at the challenge alone and never reads the
// stage, hence the 0.
constexpr ItemHint kChallenge13{0, true};
constexpr ItemHint kNoHint{};

// Each row: code, handler, price; the field, its cap and the purchase's effect on it; the write into another
// feature; the sold-out marker; the hint.
// clang-format off
constexpr SoulItemRow kTable[] = {
    {25, "FasterThanLight", {100'000}, Factor(&S::SoulManaSpeedBonus), Is(1), Set(0.75), X::None, "ManaSpeedSold", kNoHint},
    {26, "PowPowPow", {100'000}, Factor(&S::SoulManaPowerBonus), Is(1), Set(1.25), X::None, "ManaPowSold", kNoHint},
    {27, "CantBeSeen", {100'000}, Factor(&S::SoulPowerSpeedBonus), Is(1), Set(0.75), X::None, "PowerSpeedSold", kNoHint},
    {28, "MinionBoost", {50'000}, Factor(&S::SoulAdvBoostBonus), Is(1), Set(1.1), X::None, "MinionBoostSold", kNoHint},
    {29, "FarmerLife", {125'000}, Factor(&S::SoulGatheringExpBonus), Is(1), Set(1.25), X::None, "GatheringExpSold",
     Stage(140)},
    {30, "TreasureHunter", {100'000}, Count(&S::GatheringGem), Is(0), Set(1), X::None, "GatheringGemChanceSold",
     Stage(140)},
    {31, "DropRarity", {50'000}, Factor(&S::DropRarity), RoundedBelow(5), Add(1), X::None, "DropRaritySold", kNoHint},
    {32, "YumYum", {50'000}, Count(&S::SoulFoodSlot), AtMost(2), Add(1), X::MinionLabFoodSlot, "FoodSlotSold", kNoHint},
    {33, "SlotMachine", {50'000}, Count(&S::SoulPointSlot), AtMost(1), Add(1), X::MinionLabPointSlot, "PointSlotSold",
     kNoHint},
    {34, "AdvLoadout", {75'000}, kSoulLoadouts, AtMost(6), Add(1), X::None, "LoadoutSold", kNoHint},
    {35, "ChargeStock", {50'000}, Count(&S::SoulGenCharge), AtMost(6), Add(1), X::None, "ChargeSold", kNoHint},
    {36, "SpeedGenerator", {50'000}, Count(&S::SoulGenSpeed), AtMost(11'999), Add(3'600), X::GeneratorCountdown,
     "GenSpeedSold", kNoHint},
    {37, "SoulQuestTimer", {75'000}, Count(&S::SoulQuestTimer), AtMost(1), Add(1), X::None, "AutoQuestTimeSold", kNoHint},
    {38, "SoulTrophyStage", {100'000}, Count(&S::SoulTrophyStage), Is(0), Set(1), X::None, "TrophyStageSold", kNoHint},
    {39, "MainClassExpTT", {150'000}, Factor(&S::SoulMainClassExp), Is(0), Add(0.25), X::None, "MainClassSold",
     Stage(225)},
    {40, "HaremSlotTT", PerBed(25'000), Count(&S::WaifuSlot), AtMost(9), Add(1), X::None, "WaifuSlotSold", kNoHint},
    {41, "LovePillTT", {150'000}, Factor(&S::SoulLovePillBonus), Is(1), Set(0.75), X::None, "LoveSold", kNoHint},
    {42, "SubClassExpTT", {200'000}, Count(&S::SoulSubClassExp), Is(0), Add(2), X::None, "SubClassSold",
     Stage(225)},
    {43, "DemonicEssenceTT", {100'000}, Factor(&S::SoulDemonicEssenceBonus), Is(1), Set(1.25), X::None,
     "DemonicEssenceSold", kPortal165},
    {44, "FishingSpeedTT", {100'000}, Factor(&S::SoulFishingSpeedBonus), Is(1), Set(1.25), X::None, "FishingSold",
     Stage(175)},
    {45, "SoulFishingBulkTT", {150'000}, Count(&S::SoulFishingBulk), Is(0), Add(1), X::FishingBulkTier,
     "FishingBulkSold", Stage(175)},
    {46, "VatsTT", {10'000}, Count(&S::SoulVats), AtMost(9), Add(1), X::None, "VatsSold", Stage(275)},
    {47, "ImprovedConversionTT", {100'000}, Count(&S::SoulImprovedConversion), Is(0), Set(1), X::None,
     "ImprovedConversionSold", Stage(275)},
    {48, "PartyLimitTT", {100'000}, Count(&S::SoulPartyLimit), AtMost(2), Add(1), X::None, "PartyLimitSold",
     Stage(275)},
    {49, "SoulMuseumSlot", {200'000}, Count(&S::SoulMuseumSlot), Is(0), Add(1), X::None, "MuseumSlotSold", kNoHint},
    {50, "SoulAutoSlimeFeeder", {75'000}, Count(&S::AutoSlimeFeeder), Is(0), Add(1), X::None, "AutoSlimeFeederSold",
     kNoHint},
    {51, "SoulMuseumPow", {100'000}, Count(&S::SoulMuseumPow), AtMost(1), Add(1), X::None, "MuseumPowSold", kNoHint},
    {52, "SoulSynergyExpTT", {200'000}, Factor(&S::SoulSynergyExp), Is(0), Set(0.5), X::None, "SynergyExpSold",
     kChallenge13},
    {53, "SoulSynergyPowTT", {150'000}, Factor(&S::SoulSynergyPow), Is(0), Set(0.25), X::None, "SynergyPowSold",
     kChallenge13},
    {54, "StageAuto", {25'000}, Count(&S::StageAutoKill), AtLeast(2), Add(-3), X::StageAutoBought, "StageAutoSold",
     kNoHint},
    {55, "ConjAuto", {25'000}, Count(&S::AutoConjTimer), AtMost(2), Add(1), X::None, "ConjAutoSold", kNoHint},
    {56, "SlavesAuto", {75'000}, Count(&S::SoulAutoSlaves), Is(0), Set(1), X::DemonsToManaRefill, "AutoSlavesSold",
     kNoHint},
    {57, "TownAuto", {25'000}, Count(&S::SoulAutoTownQty), AtMost(9), Add(1), X::None, "AutoTownSold", kNoHint},
    {58, "AdvBag", {100'000}, Count(&S::DullahanAuto), Is(0), Set(1), X::None, "BossAutoSold", kNoHint},
    {59, "CustomInput", {10'000}, Count(&S::SoulCustomInput), AtMost(3), Add(1), X::None, "CustomInputSold", kNoHint},
    {60, "BFTimeWarp", {25'000}, kNoField, kAlways, kNoEffect, X::BattlefieldTimeWarp, {}, kPortal165},
    {61, "BFTimer", {100'000}, Count(&S::BattlefieldReset), Is(0), Set(1), X::BattlefieldTimers, "BFTimerSold",
     kPortal165},
    {62, "BABlockAutoTT", {100'000}, Count(&S::BABlockAuto), Is(0), Set(1), X::None, "BABlockSold", kNoHint},
    {63, "ExpAutoTT", {75'000}, Count(&S::ExpAuto), Is(0), Set(1), X::None, "ExpAutoSold", kNoHint},
    {64, "MinionLabAutoTT", {125'000}, Count(&S::AutoMinionLab), Is(0), Set(1), X::None, "AutoMinionLabSold", kNoHint},
    {65, "DungeonAuto", {100'000}, Count(&S::DungeonAuto), Is(0), Set(1), X::DungeonAuto, "AutoDungeonSold", kNoHint},
    {66, "PlazaAutoTT", {50'000}, Count(&S::PlazaAuto), AtMost(4), Add(1), X::None, "AutoPlazaSold", kNoHint},
    {67, "SoulMuseumMin", {100'000}, Count(&S::SoulAutoFeederMin), AtMost(1), Add(1), X::None, "AutoFeedMinSlot",
     kNoHint},
    {68, "AdvanceAutoTT", {100'000}, Count(&S::SoulAutoAdvance), Is(0), Set(1), X::None, "AutoAdvanceSold",
     Stage(275)},
    {69, "ExperimentAutoTT", {200'000}, Count(&S::SoulAutoExperiment), Is(0), Set(1), X::None, "AutoExperimentSold",
     Stage(275)},
    {70, "SoulSynergyAuto", {200'000}, Count(&S::SynergyAuto), Is(0), Set(1), X::None, "SynergySaveSold", kNoHint},
    {93, "SoulIFChallengeRetry", {200'000}, Count(&S::SoulIFChallengeRetry), Is(0), Set(1), X::None,
     "IFChallengeRetrySold", kNoHint},
};

// Each row: the item's code, its title label and what it counts.
constexpr ItemCounter kCounters[] = {
    {35, "GenChargeTitleText", [](const S& s) -> double { return s.SoulGenCharge; }},
    {36, "GenSpeedTitleText", [](const S& s) -> double { return s.SoulGenSpeed / 3'600; }},
    {32, "FoodSlotTitleText", [](const S& s) -> double { return s.SoulFoodSlot; }},
    {33, "PointSlotTitleText", [](const S& s) -> double { return s.SoulPointSlot; }},
    {59, "CustomInputTitleText", [](const S& s) -> double { return s.SoulCustomInput - 1.0; }},  // the first is free
    {34, "LoadoutTitleText", [](const S& s) -> double { return s.LU->SoulLoadoutUnlock; }},
    {31, "DropRarityTitleText", [](const S& s) { return s.DropRarity; }},
    {46, "VatsTitleText", [](const S& s) -> double { return s.SoulVats; }},
    {48, "PartyLimitTitleText", [](const S& s) -> double { return s.SoulPartyLimit; }},
    {66, "PlazaAutoTitleText", [](const S& s) -> double { return s.PlazaAuto; }},
    {51, "MuseumTitleText", [](const S& s) -> double { return s.SoulMuseumPow; }},
    {67, "AutoFeederTitleText", [](const S& s) -> double { return s.SoulAutoFeederMin; }},
    {55, "AutoConjTitleText", [](const S& s) -> double { return s.AutoConjTimer; }},
    {54, "AutoStageTitleText", [](const S& s) -> double { return s.StageAutoBought; }},
    {57, "AutoTownTitleText", [](const S& s) -> double { return s.SoulAutoTownQty; }},
    {37, "QuestTimerTitleText", [](const S& s) -> double { return s.SoulQuestTimer; }},
    {40, "SlimeBedSlotTitleText", [](const S& s) -> double { return s.WaifuSlot; }},
};
// clang-format on

static_assert(std::size(kTable) == kSoulItemCount, "one row per item");
// Only the length is checked. SoulShopStates writes the text of row k to Display.TitleTexts[k], so
// moving a row moves its text to another entry.
static_assert(std::size(kCounters) == kItemCounterCount, "one row per counted item");
// Runs at compile time and guards what SoulItemOf takes for granted: a row inserted, dropped or
// swapped would otherwise make a code select, price and apply another item.
constexpr bool ItemsInOrder() {
  int markers = 0;
  for (int k = 0; k < kSoulItemCount; ++k) {
    const SoulItemRow& row = kTable[k];
    // Row 0 must be 25 and row 45 must be 70; the last row, 46, breaks the run with 93.
    if (row.code != (k < kSoulItemCount - 1 ? 25 + k : 93)) return false;
    // Exactly the item without a cap has no marker.
    if (row.sold.empty() != (row.cap.rule == ItemCapRule::Always)) return false;
    markers += row.sold.empty() ? 0 : 1;
  }
  // Given the test in the loop, 46 markers over 47 rows mean that exactly one item is uncapped.
  return markers == kSoldMarkerCount;
}
static_assert(ItemsInOrder(), "codes 25 to 70 then 93; a sold-out marker on every capped item");

}  // namespace

// The position in this span is also the item's index in Display.SoldShown.
std::span<const SoulItemRow> SoulItems() { return kTable; }

// Maps 25 to row 0, 70 to row 45 and 93 to the last row. Codes 71 to 92 and the potions' 1 to 24
// give null, so callers must test the result; CurrentBuy holds potion and item codes alike.
const SoulItemRow* SoulItemOf(int code) {
  if (code >= 25 && code <= 70) return &kTable[code - 25];
  return code == 93 ? &kTable[kSoulItemCount - 1] : nullptr;
}

std::span<const ItemCounter> ItemCounters() { return kCounters; }

}  // namespace vork
