// The save-version ladder, step by step. Values are written exactly as the old versions need them; Round is
// .NET's (halves to even) and T(n) the triangular number.
#include "save/SaveMigrations.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/CsNumeric.h"
#include "platform/Random.h"
#include "save/format/GameData.h"
#include "save/format/SaveLog.h"

namespace vork {
namespace {

using Step = MigrationStep;

// Working in double keeps large levels from overflowing an integer: T(900) is 405450, and T(T(n))
// as used below passes 32 bits early. T(0) is 0, so costs built as differences start cleanly at
// level 1.
double T(double n) { return n * (n + 1) / 2; }

// Every companion the record holds: the current one (when present) and the harem's (null entries skipped).
template <class F>
void ForCompanions(GameData& d, bool withCurrent, F f) {
  // The current companion goes first, then the harem in array order. Callers choose through
  // withCurrent: Step24 rescales the harem alone, while Step23, Step27 and Step64 take both.
  if (withCurrent && d.CurrentWaifu) f(*d.CurrentWaifu);
  // A missing harem array is a valid record here and means there is nobody more to visit.
  if (!d.HaremWaifu) return;
  for (const auto& w : *d.HaremWaifu)
    if (w) f(*w);
}

// Inside this template the name T is the element type and hides the triangular-number function T
// above.
template <class T>
NetArray<T> Zeros(std::size_t n) {
  // T{} value-initialises each element, so numbers start at 0, and a class type such as BigValue
  // starts from its default constructor.
  return MakeNetArray<T>(std::vector<T>(n, T{}));
}

// The ints of an inventory string ({"Items":[...]}); nothing for a text of another shape.
std::vector<std::int32_t> InventoryInts(const NetString& text) {
  // Every early return hands back an empty list, so a caller that loops over the result needs no
  // check of its own for a null or malformed text.
  std::vector<std::int32_t> out;
  if (!text) return out;
  // The last argument turns parse exceptions off. Bad text gives a discarded value, which fails
  // the is_object test below instead of throwing out of the migration.
  const nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
  if (!j.is_object() || !j.contains("Items") || !j["Items"].is_array()) return out;
  // An entry that is not an integer becomes 0 instead of being skipped, because Step54 pairs two
  // of these lists by position. [314, "x", 7] gives 314, 0, 7, so the 7 keeps its index.
  for (const auto& v : j["Items"]) out.push_back(v.is_number_integer() ? v.get<std::int32_t>() : 0);
  return out;
}

// Shared by steps 6, 62, 88 and 98. It does not touch the fourth bar, the action bar or Bravery,
// so whatever CandyResetFourBars last wrote there survives this reset.
void CandyResetThreeBars(GameData& d, bool writeReward = true) {
  d.SpookyMonsterMaxHP = 25000;
  // The monster's current HP starts at 0 here, while the four-bar reset starts it at the maximum.
  // The two helpers also use different bar costs, so one cannot stand in for the other.
  d.SpookyMonsterHP = 0;
  d.CandyBarOneTimer = d.CandyBarTwoTimer = d.CandyBarThreeTimer = 0;
  d.CandyBarOneIncome = d.CandyBarTwoIncome = d.CandyBarThreeIncome = 0;
  d.CandyBarOneCost = 1;
  d.CandyBarTwoCost = 5;
  d.CandyBarThreeCost = 25;
  d.EventCandy = 0;
  d.SpookyMonsterLevel = 1;
  if (writeReward) d.LastEventReward = "\nLast Reward\n ";
}

// Shared by steps 54, 84 and 97. Only Step54 passes false, which leaves the reward text of the
// save as it was.
void CandyResetFourBars(GameData& d, bool writeReward = true) {
  d.CandyBarOneTimer = d.CandyBarTwoTimer = d.CandyBarThreeTimer = d.CandyBarFourTimer = 0;
  d.SpookyMonsterMaxHP = d.SpookyMonsterHP = 25000;
  d.EventCandy = 0;
  d.SpookyMonsterLevel = 1;
  d.CandyBarOneIncome = d.CandyBarTwoIncome = d.CandyBarThreeIncome = d.CandyBarFourIncome = 0;
  d.CandyBarOneCost = 5;
  d.CandyBarTwoCost = 25;
  d.CandyBarThreeCost = 125;
  d.CandyBarFourCost = 500;
  // The action bar, its refill timer and Bravery belong to this layout only; no other helper or
  // step resets them.
  d.ActionBarCurrent = 10;
  d.ActionBarTotal = 50;
  d.ActionRefillTimer = 600;
  d.Bravery = 0;
  if (writeReward) d.LastEventReward = "\nLast Reward\n ";
}

// Used by steps 73, 74 and 94. It leaves LastEventReward alone, so a step that wants the reward
// text renewed has to write it itself, as Step73 does.
void EventClockReset(GameData& d) {
  // The level goes to 0 here, whereas both candy resets start it at 1. When several of these steps
  // run in one load, the last one decides.
  d.SpookyMonsterLevel = 0;
  d.DailyEventTimer = 84600;
  d.CurrentEasterEggs = d.DailyEggsLimit = 0;
}

// Shared by steps 40, 80 and 96. The coin balance is not part of it: Step80 and Step96 clear
// MinionCoinCurrent themselves, and Step40 lets the player keep it.
void MinionCoinShopReset(GameData& d) {
  d.DayOffCost = 5000;
  // This is the one level of the shop that starts at 0; the stand and the four fuzes start at 1.
  d.DayOffLevel = 0;
  d.StandCost = 10000;
  d.StandLevel = 1;
  d.BlueFuzeCost = 100;
  d.BlueFuzeLevel = 1;
  d.RedFuzeCost = 500;
  d.RedFuzeLevel = 1;
  d.YellowFuzeCost = 3000;
  d.YellowFuzeLevel = 1;
  d.GreenFuzeCost = 12500;
  d.GreenFuzeLevel = 1;
  // This replaces the reward text that an earlier event step may have written in the same run, so
  // the order of the steps shows in the final record.
  d.LastEventReward = "";
}

// An achievement counter that grew past its table: level cut to 50, the trophies of the cut taken back.
// The trophy counts are ints that wrap like the old version's (a save is outside input).
void CapAchievement(GameData& d, std::int32_t& level, double& target, double step) {
  // Levels 51 to 54 are left as they are. A level of 60 loses 10 trophies, drops to 50 and has its
  // target raised by one step, however many levels were cut.
  if (level <= 54) return;
  // The trophies must be taken before level is overwritten, since level is a reference to the
  // field in the record and the surplus is computed from it.
  d.AchievementTrophy = cs::WrapSub(d.AchievementTrophy, level - 50);
  level = 50;
  target += step;
}

// A counter paid in trophies that an old version let run past 100.
void RefundCounter(GameData& d, std::int32_t& level, double& target, double newTarget) {
  // Exactly 100 is still accepted. At 101 the whole counter is undone: both trophy counts lose
  // 101, the level restarts at 0 and the target becomes newTarget.
  if (level <= 100) return;
  d.AchievementTrophy = cs::WrapSub(d.AchievementTrophy, level);
  d.AchievementTrophyCurrent = cs::WrapSub(d.AchievementTrophyCurrent, level);
  // This must follow both subtractions, which read the old level through the same reference.
  level = 0;
  target = newTarget;
}

// The ids are zero-based indexes into SAPrestigeUpgrades. Ids 0 and 1, and anything above 5, have
// the factor 1.
double OldPrestigeFactor(std::size_t id) { return id == 2 ? 5 : id == 3 ? 20 : (id == 4 || id == 5) ? 2 : 1; }

// The slime adventure's former essence cost of one level of prestige upgrade `id`.
double OldCalcPrestigeCost(std::size_t id, double level) {
  // The sum of the first n levels is f * T(T(n)), and one level costs the difference of two such
  // sums. With factor 1 levels 1, 2 and 3 cost 1, 5 and 15, which add up to 21 = T(T(3)); with id
  // 3 level 2 costs 100.
  const double f = OldPrestigeFactor(id);
  return std::floor(f * T(T(level)) - f * T(T(level - 1)));
}

// Levels summed one by one when the slime essence spent is rebuilt. Real saves stay far below; above it the
// telescoped sum stands in, which equals the one-by-one sum wherever the costs are exact.
constexpr double kMostPrestigeLevelsSummed = 10000;

// Fills in starting values for a save below version 1. Some of them hold only until a later step
// in the same run replaces them, so the effective value is the one written by the last step that
// touches the field.
void Step1(GameData& d, std::int32_t, MigrationContext&) {
  d.SoulCustomInput = 1;
  d.Challenge6Goal = 150;
  d.Challenge6Max = 3;
  d.Challenge7Goal = 5000;
  // Step17 raises this maximum to 3.
  d.Challenge7Max = 2;
  // These costs are plain doubles, and Step99 turns them into big values. A save from before
  // version 1 needs them set here first, or Step99 would convert whatever the record held.
  d.HellWellManaLimitCost = 2500000;
  d.AqueductManaLimitCost = 5000000;
  d.ArenaManaLimitCost = d.CommandoPostManaLimitCost = 7500000;
  d.MagicCircleManaLimitCost = d.GeneticLaboratoryManaLimitCost = 10000000;
  d.DwarvenWorkshopManaLimitCost = d.AdventuresGuildManaLimitCost = 25000000;
  d.TrainingsDummyManaLimitCost = d.ScoutCampManaLimitCost = 75000000;
  d.AncientLibraryManaLimitCost = 250000000;
  d.DemonMarketManaLimitCost = 750000000;
  d.HellWellGatheringCost = 2500;
  d.AqueductGatheringCost = d.MagicCircleGatheringCost = d.GeneticLaboratoryGatheringCost =
      d.TrainingsDummyGatheringCost = d.ScoutCampGatheringCost = 5000;
  d.ArenaGatheringCost = d.CommandoPostGatheringCost = d.DwarvenWorkshopGatheringCost = d.AdventuresGuildGatheringCost =
      d.AncientLibraryGatheringCost = 15000;
  d.DemonMarketGatheringCost = 30000;
  // Step2 replaces both numbers with 50000000 in the same run, as a save below version 1 is also
  // below version 2.
  d.ReincarnationCurrentHP = d.ReincarnationMaxHP = 250000000;
  d.ReincarnationFloor = 1;
  d.ReincarnationBonus = 100;
  d.DailyUnitResetTimer = 43200;
  d.WeeklyBattlefieldResetTimer = 259200;
  d.BattlefieldAttackTimer = 300;
  d.BattlefieldCurrentHP = d.BattlefieldMaxHP = 250000;
  d.BattlefieldUnitBoughtTarget = 150;
  d.BattlefieldHellManaTarget = 500;
  d.BattlefieldManaCapBurnedTarget = 50000000;
  d.BattlefieldHighestAtkTarget = 1000;
  d.BattlefieldHighestWaveTarget = 5;
  d.BattlefieldDemonicEssenceTarget = 10;
  d.BattlefieldAtkDoneTarget = 5000;
  d.BattlefieldWaveKilledTarget = 10;
  d.DemonicUpgradeUnitsAtkCost = 1;
  d.DemonicUpgradeBuildingCost = 3;
  d.DemonicUpgradeHellManaGainCost = 5;
  d.DemonicUpgradeHellManaSpeedCost = d.DemonicUpgradeEssenceCost = d.DemonicUpgradeGoldCost = 10;
  d.DemonicUpgradeWaveHPCost = 15;
  d.DemonicUpgradeResetTimerCost = d.DemonicUpgradeExpCost = d.DemonicUpgradeMeditationCost =
      d.DemonicUpgradeDungeonCost = 20;
  d.DemonicUpgradeGatheringCostCost = 25;
  d.DemonicUpgradeGatheringExpCost = d.DemonicUpgradeGatheringSpeedCost = 50;
  d.DemonicUpgradeManaRateCost = 75;
  d.DemonicUpgradeTrainingCost = 100;
  // From one unit to the next the attack grows by 5, the price by 10, and CoD falls by 5: unit 3
  // has 250, 100 and 25.
  d.Unit1Atk = 10, d.Unit1CoD = 35, d.Unit1Price = 1, d.Unit1AtkTime = 1000;
  d.Unit2Atk = 50, d.Unit2CoD = 30, d.Unit2Price = 10, d.Unit2AtkTime = 2500;
  d.Unit3Atk = 250, d.Unit3CoD = 25, d.Unit3Price = 100, d.Unit3AtkTime = 5000;
  d.Unit4Atk = 1250, d.Unit4CoD = 20, d.Unit4Price = 1000, d.Unit4AtkTime = 10000;
  d.Unit5Atk = 6250, d.Unit5CoD = 15, d.Unit5Price = 10000, d.Unit5AtkTime = 20000;
  // In each of these rows the three upgrade prices stand in the ratio 1 to 2 to 5, as in 90, 180
  // and 450 for unit 2.
  d.Unit1AtkUpgradePrice = 10, d.Unit1CoDUpgradePrice = 20, d.Unit1SpeedUpgradePrice = 50;
  d.Unit2AtkUpgradePrice = 90, d.Unit2CoDUpgradePrice = 180, d.Unit2SpeedUpgradePrice = 450;
  d.Unit3AtkUpgradePrice = 800, d.Unit3CoDUpgradePrice = 1600, d.Unit3SpeedUpgradePrice = 4000;
  d.Unit4AtkUpgradePrice = 7000, d.Unit4CoDUpgradePrice = 14000, d.Unit4SpeedUpgradePrice = 35000;
  d.Unit5AtkUpgradePrice = 60000, d.Unit5CoDUpgradePrice = 120000, d.Unit5SpeedUpgradePrice = 300000;
}

void Step2(GameData& d, std::int32_t, MigrationContext&) {
  d.Challenge8Goal = 200000;
  d.Challenge8Max = 2;
  d.SpiritusFloor = 1;
  d.SpiritusCurrentHP = d.SpiritusMaxHP = 25000000;
  // A save that was already at version 1 is moved to the smaller pool too, and its current HP is
  // refilled along with the maximum, so damage done so far is dropped.
  d.ReincarnationCurrentHP = d.ReincarnationMaxHP = 50000000;
  d.GatheringCurrentHP = d.GatheringMaxHP = 20000000;
}

void Step3(GameData& d, std::int32_t, MigrationContext&) {
  d.DailyTimer = 3600;
  d.DailyPower = 1;
  d.DailyPowerIncrease = 28;
}

void Step4(GameData& d, std::int32_t, MigrationContext&) { d.BattlefieldTimeWarpLimit = 21600; }

void Step5(GameData& d, std::int32_t, MigrationContext&) {
  d.AdvTimeWarpLimit = 43200;
  // The result lies between 1 and 3: one loadout for everybody plus one for each condition met. A
  // FirstStepCompletion of 1 with a SecondChallengeCompletion of 2 gives 2.
  d.LoadoutUnlock = 1 + (d.FirstStepCompletion > 1 ? 1 : 0) + (d.SecondChallengeCompletion >= 2 ? 1 : 0);
}

void Step6(GameData& d, std::int32_t, MigrationContext&) { CandyResetThreeBars(d); }

// Opens the fishing and cooking part of the record. The skill and levels start at 1, and the
// targets of Step8 and the formula of Step91 count from there.
void Step7(GameData& d, std::int32_t, MigrationContext&) {
  d.FatigueCurrent = d.FatigueMax = 5000;
  d.MasteryTarget = 1000;
  d.FishingSkill = 1;
  d.CookingLevel = 1;
  d.FishEatCurrent = 100;
  d.FishEatTimer = 86400;
  d.CookingExpMax = 15;
  // Rows 1 to 4 start here. Step12 adds rows 5 and 6 and Step23 rows 7 to 12, with the same level
  // 1 and experience goal 10.
  d.Row1Level = d.Row2Level = d.Row3Level = d.Row4Level = 1;
  d.Row1ExpMax = d.Row2ExpMax = d.Row3ExpMax = d.Row4ExpMax = 10;
  d.GalgHP = d.GalgMaxHP = 50000000;
}

void Step8(GameData& d, std::int32_t, MigrationContext&) {
  d.FishingTotalWeightTarget = 1000;
  d.FishingExcellentHitTarget = 250;
  d.FishingPerfectHitTarget = 50;
  // The first goal is one above the skill of 1 that Step7 has just set; the cooking goal below
  // follows the same pattern.
  d.FishingSkillTarget = 2;
  d.FishingTotalFishTarget = 500;
  d.FishingFishEatTarget = 50;
  d.CookingSkillTarget = 2;
  d.CookingDoneTarget = 15;
}

void Step9(GameData& d, std::int32_t, MigrationContext&) {
  d.AdvTimeWarpPrice = 10000000;
  d.IdleFishSpeed = d.ActiveFishSpeed = 1;
  d.RodMasteryGain = 1;
}

void Step10(GameData& d, std::int32_t, MigrationContext&) {
  // Generic parameters let one lambda serve fields of whatever numeric type they have. It levels
  // the three resources of a tier to their average, rounded up, so the player does not lose in the
  // total: amounts of 10, 0 and 0 held as doubles become 4 each.
  const auto share = [](auto& v, auto& a, auto& g) {
    const double tier = std::ceil((v + a + g) / 3);
    v = a = g = tier;
  };
  share(d.VoidRessource1, d.AstralRessource1, d.DivineRessource1);
  share(d.VoidRessource2, d.AstralRessource2, d.DivineRessource2);
  share(d.VoidRessource3, d.AstralRessource3, d.DivineRessource3);
  // This adds to the unlock counter instead of setting it, so it depends on running once per save.
  // The version test in StepApplies guarantees that as long as the loaded version is stored
  // correctly afterwards.
  if (d.Challenge4Completion > 2) d.UnlockFishingRod4 = cs::WrapAdd(d.UnlockFishingRod4, 1);
}

void Step11(GameData& d, std::int32_t, MigrationContext&) {
  // The HP here, and the spell costs and power goals below, are still doubles at this point;
  // Step64 copies them into their big twins.
  d.BattlefieldDCurrentHP = d.BattlefieldDMaxHP = 1e8;
  d.BattlefieldFloor = 1;
  d.JaduMantarPowerToLevel = 2.5e19;
  d.JaduMantarManaCost = 20000000;
  d.LabalaPowerToLevel = 1.5e21;
  d.LabalaManaCost = 30000000;
  d.Challenge9Goal = 100;
  d.Challenge9Max = 3;
}

void Step12(GameData& d, std::int32_t, MigrationContext&) {
  d.Row5Level = d.Row6Level = 1;
  d.Row5ExpMax = d.Row6ExpMax = 10;
}

void Step13(GameData& d, std::int32_t, MigrationContext&) {
  d.FishingFloor = 1;
  d.FishingCurrentHP = d.FishingMaxHP = 250000000;
}

void Step14(GameData& d, std::int32_t, MigrationContext&) {
  d.SoulDemonicEssenceBonus = d.SoulFishingSpeedBonus = d.SoulLovePillBonus = 1;
  d.WaifuSlot = 1;
  // Step16 copies this level into two achievement counters, so it has to exist before that step
  // runs.
  d.AncestryLevel = 1;
}

void Step15(GameData& d, std::int32_t, MigrationContext&) {
  d.ReproductionV2Time = 500000000;
  // GenealogyExpTime is replaced by Step80 when the same load goes that far.
  d.DemonicEssenceTime = d.PlazaPerkTime = d.FishingEnduranceTime = d.GenealogyExpTime = 100000;
  d.FishingEnduranceMaxBaby = 5;
  d.NextBabyIn = 50;
}

void Step16(GameData& d, std::int32_t, MigrationContext&) {
  // Later steps tighten the challenges set here: Step42 lowers this goal to 4, Step70 the maximum
  // of challenge 10 to 4, and Step64 the maximum of challenge 11 to 4.
  d.Challenge10Goal = 100;
  d.Challenge10Max = 5;
  d.Challenge11Goal = 100;
  d.Challenge11Max = 5;
  d.LifeDEBonus = 100;
  d.WorldBossKillsLevel = 0, d.WorldBossKillsCurrent = 0, d.WorldBossKillsTarget = 10;
  d.DullKillsLevel = 0, d.DullKillsCurrent = 0, d.DullKillsTarget = 5;
  d.GalgKillsLevel = 0, d.GalgKillsCurrent = 0, d.GalgKillsTarget = 5;
  d.ReincPowerLevel = 0, d.ReincPowerCurrent = 0, d.ReincPowerTarget = 25;
  // The counter starts from the ancestry level the save already has, so earlier progress counts
  // towards the first target. A save from before version 14 arrives here with the 1 written by
  // Step14.
  d.GenealogyLevel = 0, d.GenealogyLevelCurrent = d.AncestryLevel, d.GenealogyLevelTarget = 5;
  d.WaifuFoundLevel = 0, d.WaifuFoundCurrent = 0, d.WaifuFoundTarget = 5;
  d.WaifuHighestLevel = 0, d.WaifuHighestLevelCurrent = 0, d.WaifuHighestLevelTarget = 5;
  // Also seeded from the ancestry level, not from a companion's age field.
  d.WaifuAgeLevel = 0, d.WaifuAgeCurrent = d.AncestryLevel, d.WaifuAgeTarget = 5;
}

void Step17(GameData& d, std::int32_t, MigrationContext&) {
  d.HellPowerTickTime = 75000;
  d.HellSpiritBoostTime = 500000;
  // From one building to the next Price and SmnSpdPrice grow by 4 and the summon time by 3000:
  // building 3 has 8000, 16000 and 9000.
  d.Building1Price = 500, d.Building1SummonTime = 3000, d.Building1SmnPrice = 200, d.Building1SmnSpdPrice = 1000;
  d.Building2Price = 2000, d.Building2SummonTime = 6000, d.Building2SmnPrice = 800, d.Building2SmnSpdPrice = 4000;
  d.Building3Price = 8000, d.Building3SummonTime = 9000, d.Building3SmnPrice = 3200, d.Building3SmnSpdPrice = 16000;
  d.Building4Price = 32000, d.Building4SummonTime = 12000, d.Building4SmnPrice = 12800, d.Building4SmnSpdPrice = 64000;
  d.Building5Price = 128000, d.Building5SummonTime = 15000, d.Building5SmnPrice = 51600,
  d.Building5SmnSpdPrice = 256000;
  d.HellSpiritUpgradeWaveHPCost = 2500;
  d.HellSpiritUpgradeManaCapRateCost = 3000;
  d.HellSpiritUpgradeResetTimerCost = 6000;
  d.HellSpiritUpgradePlazaPerkCost = 7500;
  d.HellSpiritUpgradeAncestryExpCost = 12500;
  d.HellSpiritUpgradeTrainingCost = 15000;
  d.Challenge7Max = 3;
  // The six calls draw on the same AchievementTrophy, so their deductions add up: counters at 60
  // and 70 take back 10 and 20, which makes 30. Each counter has its own target step.
  CapAchievement(d, d.CSTLeftLevelLevel, d.CSTLeftLevelTarget, 2500);
  CapAchievement(d, d.CSTRightLevelLevel, d.CSTRightLevelTarget, 250);
  CapAchievement(d, d.CSTManaLevelLevel, d.CSTManaLevelTarget, 2500);
  CapAchievement(d, d.CSTIncLevelLevel, d.CSTIncLevelTarget, 750);
  CapAchievement(d, d.CSTReproLevel, d.CSTReproTarget, 5000);
  CapAchievement(d, d.CSTTotalLevelLevel, d.CSTTotalLevelTarget, 1250);
  // It tests for a completion of 2 or more; a save that finished the challenge once keeps its
  // bonus field unchanged.
  if (d.Challenge7Completion > 1) d.Challenge7Bonus = 1;
}

void Step18(GameData& d, std::int32_t, MigrationContext&) {
  // The target written here is the double field. It has to be settled before Step64, which copies
  // ManaCapTarget into its big twin.
  RefundCounter(d, d.ManaCapLevel, d.ManaCapTarget, 1050000);
}

// The maximum starts as a copy of the total the save already holds.
void Step19(GameData& d, std::int32_t, MigrationContext&) { d.ReproductionMaxBabySlaves = d.TotalBabySlaves; }

void Step20(GameData& d, std::int32_t, MigrationContext&) {
  // Lower skills are kept and only values above 45 are cut. The explicit double in std::min fixes
  // the comparison type, whatever the field's own type is. Step54 may later set the void skill
  // above this cap.
  d.VoidCraftingSkill = std::min<double>(d.VoidCraftingSkill, 45);
  d.DivineCraftingSkill = std::min<double>(d.DivineCraftingSkill, 45);
  d.AstralCraftingSkill = std::min<double>(d.AstralCraftingSkill, 45);
}

void Step21(GameData& d, std::int32_t, MigrationContext&) {
  // This overrides the level 1 that Step6 wrote earlier in the same run.
  d.SpookyMonsterLevel = 0;
  d.DailyEventTimer = 84600;
  d.LastEventReward = "\nLast Reward\n ";
  d.CurrentStory = 1;
  d.StoryEffectOn = 1;
  const double s = d.PetStage;
  // The first matching row wins and each bound is exclusive: stage 25 is no longer below 25 and
  // gets 13. The result is provisional, because steps 51, 53, 56, 58, 62, 65 and 70 all adjust
  // StoryLimit; that 13 becomes 15 in Step51.
  d.StoryLimit = s < 4    ? 4
                 : s < 8  ? 6
                 : s < 12 ? 8
                 : s < 20 ? 10
                 : s < 25 ? 12
                 : s < 30 ? 13
                 : s < 40 ? 15
                 : s < 50 ? 17
                          : 19;
}

void Step22(GameData& d, std::int32_t, MigrationContext&) {
  d.AdvDropRarityPrice = 10000000;
  d.AdvDropRarityBonus = 0;
  // The two counters are checked one after the other, so a save with both above 100 loses both
  // amounts from the same trophy counts.
  RefundCounter(d, d.BattlePetFoodLevel, d.BattlePetFoodTarget, 50000);
  RefundCounter(d, d.SlavesCreatedLevel, d.SlavesCreatedTarget, 75);
}

// Introduces the slime adventure and the alchemy lab. The arrays made here are the ones Step24,
// Step43 and Step79 read by index.
void Step23(GameData& d, std::int32_t, MigrationContext& c) {
  d.Row7Level = d.Row8Level = d.Row9Level = d.Row10Level = d.Row11Level = d.Row12Level = 1;
  d.Row7ExpMax = d.Row8ExpMax = d.Row9ExpMax = d.Row10ExpMax = d.Row11ExpMax = d.Row12ExpMax = 10;
  d.SlimesExpFloor = 1;
  d.SlimesExpCurrentHP = d.SlimesExpMaxHP = 2e14;
  d.SoulSlimesTimeBonus = d.SoulPerksTimeBonus = 1;
  d.SAdvCurrentStage = 1;
  d.SAdvMaxStage = 1;
  // Six entries, one for each id of the prestige upgrades. Any save below version 23 gets fresh
  // zeros, so only a save stored at exactly 23 can bring bought levels into Step24.
  d.SAPrestigeUpgrades = Zeros<std::int32_t>(6);
  d.SAPrestigePoints = 0;
  d.SANextPrestigePoints = 0;
  d.SAChargesLeft = 6;
  d.SAPauseAnimation = 0;
  // Each migrated save draws its own seed. Without a random source in the context it is 0, which
  // keeps the step usable and repeatable without one.
  d.ALabRandSeed = c.random != nullptr ? static_cast<double>(c.random->Range(0.0f, 1.0f)) : 0.0;
  d.ALabCompletedMixes = Zeros<double>(40);
  d.InventoryWidth = 663;
  // Both multipliers start at the neutral factor 1 for the current companion and for the harem.
  ForCompanions(d, true, [](WaifuData& w) { w.SoulCostMulti = w.JuiceCostMulti = 1; });
  // Owners of the automatic caster find all twenty spells switched on. For the others the toggles
  // are not written at all, so they keep what the save held.
  if (d.AutoConj > 0) {
    d.AbracaOnOff = d.HocusOnOff = d.OpenOnOff = d.IzzyOnOff = d.SimsaOnOff = d.AlakOnOff = d.HappisOnOff =
        d.BibbidiOnOff = d.JantarMantarOnOff = d.ShabaOnOff = d.DabraOnOff = d.PocusOnOff = d.SesameOnOff =
            d.WizzyOnOff = d.LabimOnOff = d.AzamOnOff = d.CrappisOnOff = d.BobbidiOnOff = d.JaduMantarOnOff =
                d.LabalaOnOff = 1;
  }
}

void Step24(GameData& d, std::int32_t, MigrationContext&) {
  // The bonus goes to the plain double, which is still the live value before Step64.
  if (d.ExpSpecialFishingBait12 > 0) d.CurrentExp += 4.95e14;
  d.KaneHP = d.KaneMaxHP = 3e9;
  d.KaneKillsTarget = 5;
  d.HighestStageTarget = 5;
  d.TotalSlimeEssenceTarget = 100;
  d.AlchemyPrestigesTarget = 1;
  d.HighestJPSTarget = 0.25;
  d.TotalMixesLevelTarget = 1000;
  // Prestiges made before this counter existed are credited, big and minor ones alike.
  d.AlchemyPrestigesCurrent = d.PrestigeCount + d.MinorPrestiges;
  // The slime essence ever spent, rebuilt from the upgrades' levels (a record without them is left alone).
  if (d.SAPrestigeUpgrades) {
    // Starting from the unspent points makes the result everything earned, not just what was
    // spent. With 7 points left, upgrade 0 at level 2 (1 + 5) and upgrade 2 at level 1 (5), the
    // total is 18.
    double spent = d.SAPrestigePoints;
    for (std::size_t p = 0; p < d.SAPrestigeUpgrades->size(); ++p) {
      const double level = (*d.SAPrestigeUpgrades)[p];
      // Up to and including 10000 the levels are summed singly; the shortcut starts at 10001. It
      // bounds the loading time whatever number the record contains.
      if (level > kMostPrestigeLevelsSummed) {
        // Only an edited save gets here: the costs telescope to the whole sum, instead of up to 2^31 steps.
        spent += OldPrestigeFactor(p) * T(T(level));
        continue;
      }
      // Counting down to 1 means that a level of 0 or less adds nothing. The counter is a double
      // so that it can go straight into the cost formula.
      for (double l = level; l >= 1; l -= 1) spent += OldCalcPrestigeCost(p, l);
    }
    // Both totals receive the same sum; the second one is written through its setter and not as a
    // field.
    d.SATotalSlimeEssence = spent;
    d.SetTotalSlimeEssenceCurrent(spent);
  }
  // Here false leaves the current companion out; only the harem's values are rescaled.
  ForCompanions(d, false, [](WaifuData& w) {
    // A companion without either list has no bonuses to convert.
    if (!w.BonusIDs || !w.BonusValue) return;
    // The two lists are parallel, and the shorter one sets the limit, so lists of unequal length
    // are never read past their end. A bonus with ID 7 and value 50 becomes 2.
    for (std::size_t i = 0; i < w.BonusIDs->size() && i < w.BonusValue->size(); ++i)
      if ((*w.BonusIDs)[i] == 7) (*w.BonusValue)[i] *= 0.04;
  });
}

void Step25(GameData& d, std::int32_t, MigrationContext&) { d.SAHighestJPS = 0; }

void Step26(GameData& d, std::int32_t, MigrationContext&) {
  // The flag is only ever set here, never cleared: a save below stage 250 keeps the value it had.
  if (d.PetStage >= 250) d.OldPlayerSZ7 = 1;
  d.DungeonAutoToggles = Zeros<std::int32_t>(12);
  // Each of these classes begins at level 1 with its own first experience goal. Later classes are
  // added the same way in steps 29, 33, 46 and 55.
  d.DruidLevel = d.BattleMageLevel = d.ConjurerLevel = d.DemonistLevel = 1;
  d.DruidTargetExp = 10000;
  d.BattleMageTargetExp = 100000;
  d.DemonistTargetExp = 250000;
  d.ConjurerTargetExp = 750000;
  d.ChangeSoulCost = 10000;
  d.ChangeFreeCharge = 1;
}

void Step27(GameData& d, std::int32_t, MigrationContext&) {
  // This has to run after Step24. Were the order swapped, a bonus turned into ID 7 here would be
  // scaled again there: 100 would become 20 and then 0.8, not stay at 20.
  ForCompanions(d, true, [](WaifuData& w) {
    if (!w.BonusIDs || !w.BonusValue) return;
    for (std::size_t i = 0; i < w.BonusIDs->size() && i < w.BonusValue->size(); ++i) {
      // Bonuses with IDs 13 and 0 are merged into ID 7 at a fifth of their value; every other ID,
      // including an existing 7, is left alone.
      if ((*w.BonusIDs)[i] != 13 && (*w.BonusIDs)[i] != 0) continue;
      (*w.BonusIDs)[i] = 7;
      (*w.BonusValue)[i] *= 0.2;
    }
  });
}

void Step28(GameData& d, std::int32_t, MigrationContext&) {
  // The Save fields start as a snapshot of the levels at the time of loading. Only the Hell Well
  // has its bonus stored next to its level.
  d.HellWellSaveLevel = d.HellWellLevel;
  d.HellWellSaveBonus = d.HellWellBonus;
  d.AqueductSaveLevel = d.AqueductLevel;
  d.ArenaSaveLevel = d.ArenaLevel;
  d.CommandoSaveLevel = d.CommandoPostLevel;
  d.MagicSaveLevel = d.MagicCircleLevel;
  d.GeneticSaveLevel = d.GeneticLaboratoryLevel;
  d.DwarvenSaveLevel = d.DwarvenWorkshopLevel;
  d.AdventureSaveLevel = d.AdventuresGuildLevel;
  d.TrainingSaveLevel = d.TrainingsDummyLevel;
  d.ScoutSaveLevel = d.ScoutCampLevel;
}

void Step29(GameData& d, std::int32_t, MigrationContext&) {
  d.BeastmasterLevel = 1;
  // Step40 relies on this rate: 200000 for each level gives the 60000000 it uses as the goal at
  // level 300.
  d.BeastmasterTargetExp = 200000;
  d.BeastmasterPerma = 1;
}

void Step30(GameData& d, std::int32_t, MigrationContext&) {
  d.EnduranceCost = 5;
  d.BulkAmount = 1;
}

void Step31(GameData& d, std::int32_t, MigrationContext&) {
  d.GeneratorV2Second = 43200;
  d.MaxV2Charge = 3;
  // The charges start full, at the maximum of 3 set just above.
  d.CurrentV2Charge = 3;
}

// The gift is added to the balance, so it is right only if the step runs once for a save, which
// StepApplies decides from the saved version.
void Step32(GameData& d, std::int32_t, MigrationContext&) { d.CurrentSoul += 10000; }

void Step33(GameData& d, std::int32_t, MigrationContext&) {
  d.AnimistLevel = 1;
  d.AnimistTargetExp = 50000;
}

void Step34(GameData& d, std::int32_t, MigrationContext&) {
  d.Challenge12Goal = 200;
  d.Challenge12Max = 6;
  // Sums the fourteen town buildings afresh, so any total the save already had is discarded. The
  // sum is cut to a whole number, not rounded.
  d.TownTotalLevel =
      cs::ToInt32Truncate(d.HouseCurrentLevel + d.CottageCurrentLevel + d.SchoolCurrentLevel + d.TempleCurrentLevel +
                          d.SanctuaryCurrentLevel + d.BrothelCurrentLevel + d.SlavePensCurrentLevel +
                          d.SlaveQuartersCurrentLevel + d.ArmorerCurrentLevel + d.SmithyCurrentLevel +
                          d.PagodaCurrentLevel + d.EssenceAltarCurrentLevel + d.BarnCurrentLevel + d.FarmCurrentLevel);
  // Each bracket of twenty levels is linear from its own base. Level 210 needs 10 * 450000 +
  // 1000000 = 5500000, and level 220 starts the next bracket at 10000000. Levels below 200 and
  // from 300 up keep their saved goal; Step45 deals with 301 and above.
  const double l = d.PetLevel;
  if (l >= 200 && l < 220)
    d.PetExpToLevel = (l - 200) * 450000 + 1000000;
  else if (l >= 220 && l < 240)
    d.PetExpToLevel = (l - 220) * 1000000 + 10000000;
  else if (l >= 240 && l < 260)
    d.PetExpToLevel = (l - 240) * 3500000 + 30000000;
  else if (l >= 260 && l < 280)
    d.PetExpToLevel = (l - 260) * 7500000 + 100000000;
  else if (l >= 280 && l < 300)
    d.PetExpToLevel = (l - 280) * 12500000 + 250000000;
}

void Step35(GameData& d, std::int32_t, MigrationContext&) {
  // Without the automation there is nothing to take back and no compensation.
  if (d.PlazaAuto <= 0) return;
  d.RealEstateCondition = 0;
  // The purchase is cleared and paid back in souls. The test above reads this field, so it has to
  // be cleared after that test.
  d.PlazaAuto = 0;
  d.CurrentSoul += 250000;
}

void Step36(GameData& d, std::int32_t, MigrationContext&) {
  // Experience goals of the 21 layers, in the order of the member tables below; entry n belongs to
  // layer n + 1 in all four tables.
  static constexpr double kTargets[21] = {10,  20,  35,  55, 80,  110, 150, 20,  40,  70, 110,
                                          160, 220, 300, 50, 100, 175, 280, 400, 550, 750};
  using Level = std::remove_reference_t<decltype(d.Layer1Level)> GameData::*;
  using Target = std::remove_reference_t<decltype(d.Layer1ExpTarget)> GameData::*;
  using Progress = std::remove_reference_t<decltype(d.Layer1ProgressTarget)> GameData::*;
  // Pointers to members let one loop write numbered fields that are not an array. The aliases take
  // their types from layer 1, so a layer declared with another type would fail to compile here.
  static constexpr Level kLevels[21] = {&GameData::Layer1Level,  &GameData::Layer2Level,  &GameData::Layer3Level,
                                        &GameData::Layer4Level,  &GameData::Layer5Level,  &GameData::Layer6Level,
                                        &GameData::Layer7Level,  &GameData::Layer8Level,  &GameData::Layer9Level,
                                        &GameData::Layer10Level, &GameData::Layer11Level, &GameData::Layer12Level,
                                        &GameData::Layer13Level, &GameData::Layer14Level, &GameData::Layer15Level,
                                        &GameData::Layer16Level, &GameData::Layer17Level, &GameData::Layer18Level,
                                        &GameData::Layer19Level, &GameData::Layer20Level, &GameData::Layer21Level};
  static constexpr Target kExpTargets[21] = {
      &GameData::Layer1ExpTarget,  &GameData::Layer2ExpTarget,  &GameData::Layer3ExpTarget,
      &GameData::Layer4ExpTarget,  &GameData::Layer5ExpTarget,  &GameData::Layer6ExpTarget,
      &GameData::Layer7ExpTarget,  &GameData::Layer8ExpTarget,  &GameData::Layer9ExpTarget,
      &GameData::Layer10ExpTarget, &GameData::Layer11ExpTarget, &GameData::Layer12ExpTarget,
      &GameData::Layer13ExpTarget, &GameData::Layer14ExpTarget, &GameData::Layer15ExpTarget,
      &GameData::Layer16ExpTarget, &GameData::Layer17ExpTarget, &GameData::Layer18ExpTarget,
      &GameData::Layer19ExpTarget, &GameData::Layer20ExpTarget, &GameData::Layer21ExpTarget};
  static constexpr Progress kProgressTargets[21] = {
      &GameData::Layer1ProgressTarget,  &GameData::Layer2ProgressTarget,  &GameData::Layer3ProgressTarget,
      &GameData::Layer4ProgressTarget,  &GameData::Layer5ProgressTarget,  &GameData::Layer6ProgressTarget,
      &GameData::Layer7ProgressTarget,  &GameData::Layer8ProgressTarget,  &GameData::Layer9ProgressTarget,
      &GameData::Layer10ProgressTarget, &GameData::Layer11ProgressTarget, &GameData::Layer12ProgressTarget,
      &GameData::Layer13ProgressTarget, &GameData::Layer14ProgressTarget, &GameData::Layer15ProgressTarget,
      &GameData::Layer16ProgressTarget, &GameData::Layer17ProgressTarget, &GameData::Layer18ProgressTarget,
      &GameData::Layer19ProgressTarget, &GameData::Layer20ProgressTarget, &GameData::Layer21ProgressTarget};
  // Layer 1 becomes level 1 with an experience goal of 10 and a progress goal of 10000; layer 21
  // gets 750 and 750000. All four tables must keep 21 entries for this bound to hold.
  for (std::size_t n = 0; n < 21; ++n) {
    d.*kLevels[n] = 1;
    d.*kExpTargets[n] = kTargets[n];
    d.*kProgressTargets[n] = 1000 * kTargets[n];
  }
  d.Challenge13Max = 3;
}

void Step38(GameData& d, std::int32_t, MigrationContext&) {
  // Step39 runs for every save that gets here and replaces this number with one computed from the
  // level.
  d.MachinistTargetExp = 250000;
  // Negative experience in layers 2 to 7 is lifted to 0, and positive values stay. The pointer
  // list works only while these fields are plain doubles.
  for (double* v : {&d.Layer2ExpCurrent, &d.Layer3ExpCurrent, &d.Layer4ExpCurrent, &d.Layer5ExpCurrent,
                    &d.Layer6ExpCurrent, &d.Layer7ExpCurrent})
    *v = std::max(*v, 0.0);
  // Step80 later copies these three into the totals, so a save that passes through here starts its
  // totals at 0 as well.
  d.SinEnergyCurrent = d.TanEnergyCurrent = d.CosEnergyCurrent = 0;
}

void Step39(GameData& d, std::int32_t, MigrationContext&) {
  // Replaces the goal by one that is linear in the level: level 3 needs 300000.
  d.MachinistTargetExp = cs::Round(d.MachinistLevel * 100000);
}

void Step40(GameData& d, std::int32_t, MigrationContext&) {
  // Both infinity and NaN count as lost experience and restart at 0; an ordinary number is kept.
  if (!std::isfinite(d.MachinistCurrentExp)) d.MachinistCurrentExp = 0;
  MinionCoinShopReset(d);
  if (d.BeastmasterLevel > 300) {
    // The surplus is taken before the level is cut, since the cut would make it 0.
    const double x = d.BeastmasterLevel - 300;
    // Levels above 300 are turned back into experience, replacing what was stored. At level 310 x
    // is 10, which gives 10 * (1000000 + 60000000) = 610000000.
    d.BeastmasterCurrentExp = x * (x * 0.5 * 200000 + 60000000);
    d.BeastmasterLevel = 300;
    // This is the goal for level 300 at 200000 a level, so the refunded experience can be spent
    // against it.
    d.BeastmasterTargetExp = 60000000;
  }
  d.SATotalSlimeEssence = std::max(d.SATotalSlimeEssence, 0.0);
}

void Step41(GameData& d, std::int32_t, MigrationContext& c) {
  // The record itself is not changed here; the points are handed to the callback, if the caller
  // supplied one. With 0.0 as the first argument, std::max returns 0 for a negative number and for
  // NaN.
  if (c.setSlimePrestigePoints) c.setSlimePrestigePoints(std::max(0.0, d.SAPrestigePoints));
}

void Step42(GameData& d, std::int32_t, MigrationContext&) {
  // Replaces the goal of 100 from Step16.
  d.Challenge10Goal = 4;
  // These three are additions to doubles that Step64 later copies into big values, so they must
  // come before it.
  d.ExpManaLimit += 9000;
  d.ExpRefillBonus += 9;
  d.ExpPowerBonus += 9;
}

void Step43(GameData& d, std::int32_t, MigrationContext&) {
  d.SReincBonus = 1;
  if (!d.SAPrestigeUpgrades) return;  // nothing to cap
  // A reference, so the cuts below change the array inside the record.
  auto& u = *d.SAPrestigeUpgrades;
  // The size is tested first, as a saved array may be shorter than six. Here level n costs n
  // points, not the nested cost of Step24: level 902 refunds 901 + 902 = 1803 points and drops to
  // 900.
  if (u.size() > 1 && u[1] > 900) {
    d.SAPrestigePoints += T(u[1]) - T(900);
    u[1] = 900;
  }
  // The same cut for upgrade 4, where level n costs 2n: level 452 refunds 902 + 904 = 1806 and
  // drops to 450.
  if (u.size() > 4 && u[4] >= 451) {
    d.SAPrestigePoints += 2 * T(u[4]) - 2 * T(450);
    // The refund is computed from the old level, so the cut comes last.
    u[4] = 450;
  }
}

void Step44(GameData& d, std::int32_t, MigrationContext&) { d.SynergyExpGain = d.SynergyPowGain = 1; }

void Step45(GameData& d, std::int32_t, MigrationContext&) {
  // Continues the goals of Step34 beyond its last bracket: level 301 needs 525000000, and each
  // further level adds 25000000.
  if (d.PetLevel >= 301) d.PetExpToLevel = (d.PetLevel - 300) * 25000000 + 500000000;
}

void Step46(GameData& d, std::int32_t, MigrationContext&) {
  d.CultistLevel = 1;
  d.CultistTargetExp = 2500000;
}

void Step47(GameData& d, std::int32_t, MigrationContext&) {
  // The power of ten works out as the square root of the level divided by 10, so level 100 gives 1
  // / 100 = 0.01. Level 0 is fine: log10 gives minus infinity and the power becomes 0.
  d.SliAlchemyBonus = std::pow(10.0, 0.5 * std::log10(d.SliAlchemyBonusLevel) - 1) / 100;
  // The same curve with twice the yield: level 100 gives 0.02.
  d.SliSlimeBonus = std::pow(10.0, 0.5 * std::log10(d.SliSlimeBonusLevel) - 1) / 50;
}

void Step48(GameData& d, std::int32_t, MigrationContext&) {
  d.AuburnedKillsTarget = 5;
  // The enemy starts at full health. Step77 and Step99 add theirs with the same kill target of 5.
  d.AuburnedHP = d.AuburnedMaxHP = 750000;
}

void Step49(GameData& d, std::int32_t, MigrationContext&) {
  // Eight rows in a second set, starting like the rows of Step7 at level 1 and a goal of 10.
  d.SRow1Level = d.SRow2Level = d.SRow3Level = d.SRow4Level = d.SRow5Level = d.SRow6Level = d.SRow7Level =
      d.SRow8Level = 1;
  d.SRow1ExpMax = d.SRow2ExpMax = d.SRow3ExpMax = d.SRow4ExpMax = d.SRow5ExpMax = d.SRow6ExpMax = d.SRow7ExpMax =
      d.SRow8ExpMax = 10;
}

void Step51(GameData& d, std::int32_t, MigrationContext&) {
  // Old story limit on the left, new one on the right. A limit that is not listed, such as 4 or 6,
  // stays as it is.
  static constexpr std::pair<int, int> kMoves[] = {{5, 6},   {8, 9},   {10, 11}, {12, 14},
                                                   {13, 15}, {15, 17}, {17, 19}, {19, 21}};
  for (const auto& [from, to] : kMoves) {
    if (d.StoryLimit == from) {
      d.StoryLimit = to;
      // The break is essential because the pairs chain: without it a limit of 13 would become 15,
      // then 17, 19 and finally 21 in a single pass.
      break;
    }
  }
}

void Step52(GameData& d, std::int32_t, MigrationContext&) { d.UIDesign = 0; }

void Step53(GameData& d, std::int32_t, MigrationContext&) {
  // 21 is what Step51 makes of 19, so a save that passes through both ends at 20.
  if (d.StoryLimit == 21) d.StoryLimit = 20;
}

void Step54(GameData& d, std::int32_t, MigrationContext&) {
  // With false the last reward text is kept, while monster, bars and action points restart.
  CandyResetFourBars(d, false);
  const auto held = [](const NetString& ids, const NetString& levels) {
    const std::vector<std::int32_t> i = InventoryInts(ids), l = InventoryInts(levels);
    // Ids and levels are matched by index; if one list is longer, its tail is ignored.
    for (std::size_t k = 0; k < i.size() && k < l.size(); ++k)
      if (i[k] == 314 && l[k] > 300) return true;
    return false;
  };
  // The bag is parsed only when the equipped items do not already settle it. One item 314 above
  // level 300 is enough, and the skill then goes beyond the 45 that Step20 allowed.
  if (held(d.invEquippedItemIDs, d.invEquippedItemLevels) || held(d.invInventoryItemIDs, d.invInventoryItemLevels))
    d.VoidCraftingSkill = 70;
}

void Step55(GameData& d, std::int32_t, MigrationContext&) {
  d.NecromancerLevel = 1;
  d.NecromancerTargetExp = 5000000;
}

void Step56(GameData& d, std::int32_t, MigrationContext&) {
  // From stage 60 on this replaces whatever the earlier story steps worked out.
  if (d.PetStage >= 60) d.StoryLimit = 23;
  // Step54 sets the monster level back to 1, so a save that ran it in this load cannot qualify.
  // Only saves stored at version 54 or 55 can still earn the point.
  if (d.SpookyMonsterLevel > 99 && d.EventPointCurrent < 250) {
    d.EventPointCurrent += 1;
    d.EventPointTotal += 1;
  }
}

void Step57(GameData& d, std::int32_t, MigrationContext&) {
  // Step64 mirrors these two arrays as big values, element by element.
  d.OffenseGoal = Zeros<double>(11);
  d.DefenseGoal = Zeros<double>(11);
  d.UAutoPrestigeSlimes = 0;
  d.AlchSortFilter = 0;
  d.SlimeUpgradeBuyMulti = 1;
  d.ShowColorMixes = 1;
}

void Step58(GameData& d, std::int32_t, MigrationContext&) {
  // Overrides the 23 that Step56 has just given; stages 60 to 69 keep that one.
  if (d.PetStage >= 70) d.StoryLimit = 26;
}

void Step59(GameData& d, std::int32_t, MigrationContext&) {
  // The automation becomes free: whoever already had it is paid 75000 souls, and everybody else
  // receives it.
  if (d.AutoConj != 0)
    d.CurrentSoul += 75000;
  else
    d.AutoConj = 1;
}

void Step60(GameData& d, std::int32_t, MigrationContext&) {
  d.MasterBaitDropdown1 = d.MasterBaitDropdown2 = d.MasterBaitDropdown3 = 1;
}

void Step61(GameData& d, std::int32_t, MigrationContext&) {
  // Owners keep their setting and are credited with three purchases; others get the feature
  // switched on with none bought.
  if (d.StageAutoOnOff != 0) {
    d.StageAutoKill = 1;
    d.StageAutoBought = 3;
  } else {
    d.StageAutoOnOff = 1;
    d.StageAutoKill = 10;
    d.StageAutoBought = 0;
  }
  // The same exchange as in Step59. It is decided separately, so a save that owned both
  // automations gains 150000 souls over the two steps.
  if (d.SoulAutoTown < 1)
    d.SoulAutoTown = 1;
  else
    d.CurrentSoul += 75000;
  d.SoulAutoTownQty = 1;
}

void Step62(GameData& d, std::int32_t, MigrationContext&) {
  // The fourth bar and the action points keep the values of Step54, as this helper does not write
  // them.
  CandyResetThreeBars(d);
  if (d.PetStage >= 75) {
    d.StoryLimit = 31;
    d.StoryEffectOn = 1;
  }
}

void Step63(GameData& d, std::int32_t, MigrationContext&) {
  // One more than the bought slots. WrapAdd gives a defined result even when the saved slot count
  // is at the limit of an int.
  d.FoodChargeMax = cs::WrapAdd(d.SoulFoodSlot, 1);
  // A FirstStepCompletion above 4 adds a second charge: 3 slots give 5 charges, otherwise 4.
  d.PointChargeMax = cs::WrapAdd(d.SoulPointSlot, d.FirstStepCompletion > 4 ? 2 : 1);
}

// Pairs a double field with the big-value field that succeeds it. Step64 reads through the first
// pointer and writes through the second; the members name fields and hold no data of a save.
struct Twin {
  double GameData::*value;
  BigValue GameData::*big;
};

// The 254 doubles that version 64 turned into big values, each with its big twin.
constexpr Twin kLegacyTwins[] = {
    {&GameData::TrainingDamage, &GameData::TrainingDamageBD},
    {&GameData::TrainingDefense, &GameData::TrainingDefenseBD},
    {&GameData::GoldCurrent, &GameData::GoldCurrentBD},
    {&GameData::GoldTotal, &GameData::GoldTotalBD},
    {&GameData::CurrentExp, &GameData::CurrentExpBD},
    {&GameData::ExpTotal, &GameData::ExpTotalBD},
    {&GameData::TrainingTotalDmgCurrent, &GameData::TrainingTotalDmgCurrentBD},
    {&GameData::TrainingTotalDmgTarget, &GameData::TrainingTotalDmgTargetBD},
    {&GameData::TrainingDmgTakenCurrent, &GameData::TrainingDmgTakenCurrentBD},
    {&GameData::TrainingDmgTakenTarget, &GameData::TrainingDmgTakenTargetBD},
    {&GameData::TrainingTotalGoldCurrent, &GameData::TrainingTotalGoldCurrentBD},
    {&GameData::TrainingTotalGoldTarget, &GameData::TrainingTotalGoldTargetBD},
    {&GameData::TrainingTotalExpCurrent, &GameData::TrainingTotalExpCurrentBD},
    {&GameData::TrainingTotalExpTarget, &GameData::TrainingTotalExpTargetBD},
    {&GameData::AttackCurrentHP, &GameData::AttackCurrentHPBD},
    {&GameData::AttackMaxHP, &GameData::AttackMaxHPBD},
    {&GameData::ManaCurrentHP, &GameData::ManaCurrentHPBD},
    {&GameData::ManaMaxHP, &GameData::ManaMaxHPBD},
    {&GameData::ConjuringCurrentHP, &GameData::ConjuringCurrentHPBD},
    {&GameData::ConjuringMaxHP, &GameData::ConjuringMaxHPBD},
    {&GameData::GoldExpCurrentHP, &GameData::GoldExpCurrentHPBD},
    {&GameData::GoldExpMaxHP, &GameData::GoldExpMaxHPBD},
    {&GameData::SlaveCurrentHP, &GameData::SlaveCurrentHPBD},
    {&GameData::SlaveMaxHP, &GameData::SlaveMaxHPBD},
    {&GameData::EssenceCurrentHP, &GameData::EssenceCurrentHPBD},
    {&GameData::EssenceMaxHP, &GameData::EssenceMaxHPBD},
    {&GameData::GatheringCurrentHP, &GameData::GatheringCurrentHPBD},
    {&GameData::GatheringMaxHP, &GameData::GatheringMaxHPBD},
    {&GameData::ReincarnationCurrentHP, &GameData::ReincarnationCurrentHPBD},
    {&GameData::ReincarnationMaxHP, &GameData::ReincarnationMaxHPBD},
    {&GameData::SpiritusCurrentHP, &GameData::SpiritusCurrentHPBD},
    {&GameData::SpiritusMaxHP, &GameData::SpiritusMaxHPBD},
    {&GameData::BattlefieldDCurrentHP, &GameData::BattlefieldDCurrentHPBD},
    {&GameData::BattlefieldDMaxHP, &GameData::BattlefieldDMaxHPBD},
    {&GameData::FishingCurrentHP, &GameData::FishingCurrentHPBD},
    {&GameData::FishingMaxHP, &GameData::FishingMaxHPBD},
    {&GameData::SlimesExpCurrentHP, &GameData::SlimesExpCurrentHPBD},
    {&GameData::SlimesExpMaxHP, &GameData::SlimesExpMaxHPBD},
    {&GameData::MonsterExpRewardDisplay, &GameData::MonsterExpRewardDisplayBD},
    {&GameData::MonsterGoldRewardDisplay, &GameData::MonsterGoldRewardDisplayBD},
    {&GameData::NextLifeMana, &GameData::NextLifeManaBD},
    {&GameData::NextLifeManaNeed, &GameData::NextLifeManaNeedBD},
    {&GameData::ManaLimit, &GameData::ManaLimitBD},
    {&GameData::TotalMana, &GameData::TotalManaBD},
    {&GameData::CurrentMana, &GameData::CurrentManaBD},
    {&GameData::TotalManaSpell, &GameData::TotalManaSpellBD},
    {&GameData::TotalManaGenerated, &GameData::TotalManaGeneratedBD},
    {&GameData::ConjuringTotalManaSpent, &GameData::ConjuringTotalManaSpentBD},
    {&GameData::ManaCapSave, &GameData::ManaCapSaveBD},
    {&GameData::TempManaLimit, &GameData::TempManaLimitBD},
    {&GameData::TempManaRefill, &GameData::TempManaRefillBD},
    {&GameData::ManaRefillCurrent, &GameData::ManaRefillCurrentBD},
    {&GameData::ManaRefillTarget, &GameData::ManaRefillTargetBD},
    {&GameData::ManaPowerCurrent, &GameData::ManaPowerCurrentBD},
    {&GameData::ManaPowerTarget, &GameData::ManaPowerTargetBD},
    {&GameData::ManaCapCurrent, &GameData::ManaCapCurrentBD},
    {&GameData::ManaCapTarget, &GameData::ManaCapTargetBD},
    {&GameData::ManaCreatedCurrent, &GameData::ManaCreatedCurrentBD},
    {&GameData::ManaCreatedTarget, &GameData::ManaCreatedTargetBD},
    {&GameData::FirstStepManaRefill, &GameData::FirstStepManaRefillBD},
    {&GameData::BuyLimitPrice, &GameData::BuyLimitPriceBD},
    {&GameData::BuyRefillPrice, &GameData::BuyRefillPriceBD},
    {&GameData::BuyPowerPrice, &GameData::BuyPowerPriceBD},
    {&GameData::BuyUniquePrice, &GameData::BuyUniquePriceBD},
    {&GameData::ExpManaLimit, &GameData::ExpManaLimitBD},
    {&GameData::ExpRefillBonus, &GameData::ExpRefillBonusBD},
    {&GameData::ExpPowerBonus, &GameData::ExpPowerBonusBD},
    {&GameData::ExpUniqueBonus, &GameData::ExpUniqueBonusBD},
    {&GameData::TempManaCapSave, &GameData::TempManaCapSaveBD},
    {&GameData::TempAttackCurrentHP, &GameData::TempAttackCurrentHPBD},
    {&GameData::TempAttackMaxHP, &GameData::TempAttackMaxHPBD},
    {&GameData::TempManaCurrentHP, &GameData::TempManaCurrentHPBD},
    {&GameData::TempManaMaxHP, &GameData::TempManaMaxHPBD},
    {&GameData::TempConjuringCurrentHP, &GameData::TempConjuringCurrentHPBD},
    {&GameData::TempConjuringMaxHP, &GameData::TempConjuringMaxHPBD},
    {&GameData::TempGoldExpCurrentHP, &GameData::TempGoldExpCurrentHPBD},
    {&GameData::TempGoldExpMaxHP, &GameData::TempGoldExpMaxHPBD},
    {&GameData::TempSlaveCurrentHP, &GameData::TempSlaveCurrentHPBD},
    {&GameData::TempSlaveMaxHP, &GameData::TempSlaveMaxHPBD},
    {&GameData::TempEssenceCurrentHP, &GameData::TempEssenceCurrentHPBD},
    {&GameData::TempEssenceMaxHP, &GameData::TempEssenceMaxHPBD},
    {&GameData::TempReincarnationCurrentHP, &GameData::TempReincarnationCurrentHPBD},
    {&GameData::TempReincarnationMaxHP, &GameData::TempReincarnationMaxHPBD},
    {&GameData::TempSpiritusCurrentHP, &GameData::TempSpiritusCurrentHPBD},
    {&GameData::TempSpiritusMaxHP, &GameData::TempSpiritusMaxHPBD},
    {&GameData::TempFirstStepManaRefill, &GameData::TempFirstStepManaRefillBD},
    {&GameData::TempBuyLimitPrice, &GameData::TempBuyLimitPriceBD},
    {&GameData::TempBuyRefillPrice, &GameData::TempBuyRefillPriceBD},
    {&GameData::TempBuyPowerPrice, &GameData::TempBuyPowerPriceBD},
    {&GameData::TempBuyUniquePrice, &GameData::TempBuyUniquePriceBD},
    {&GameData::TempExpManaLimit, &GameData::TempExpManaLimitBD},
    {&GameData::TempExpRefillBonus, &GameData::TempExpRefillBonusBD},
    {&GameData::TempExpPowerBonus, &GameData::TempExpPowerBonusBD},
    {&GameData::TempExpUniqueBonus, &GameData::TempExpUniqueBonusBD},
    {&GameData::TempCurrentExp, &GameData::TempCurrentExpBD},
    {&GameData::AbracaCurrentMana, &GameData::AbracaCurrentManaBD},
    {&GameData::AbracaPowerToLevel, &GameData::AbracaPowerToLevelBD},
    {&GameData::AbracaManaCost, &GameData::AbracaManaCostBD},
    {&GameData::AbracaCurrentPower, &GameData::AbracaCurrentPowerBD},
    {&GameData::HocusCurrentMana, &GameData::HocusCurrentManaBD},
    {&GameData::HocusPowerToLevel, &GameData::HocusPowerToLevelBD},
    {&GameData::HocusManaCost, &GameData::HocusManaCostBD},
    {&GameData::HocusCurrentPower, &GameData::HocusCurrentPowerBD},
    {&GameData::OpenCurrentMana, &GameData::OpenCurrentManaBD},
    {&GameData::OpenPowerToLevel, &GameData::OpenPowerToLevelBD},
    {&GameData::OpenManaCost, &GameData::OpenManaCostBD},
    {&GameData::OpenCurrentPower, &GameData::OpenCurrentPowerBD},
    {&GameData::IzzyCurrentMana, &GameData::IzzyCurrentManaBD},
    {&GameData::IzzyPowerToLevel, &GameData::IzzyPowerToLevelBD},
    {&GameData::IzzyManaCost, &GameData::IzzyManaCostBD},
    {&GameData::IzzyCurrentPower, &GameData::IzzyCurrentPowerBD},
    {&GameData::SimsaCurrentMana, &GameData::SimsaCurrentManaBD},
    {&GameData::SimsaPowerToLevel, &GameData::SimsaPowerToLevelBD},
    {&GameData::SimsaManaCost, &GameData::SimsaManaCostBD},
    {&GameData::SimsaCurrentPower, &GameData::SimsaCurrentPowerBD},
    {&GameData::AlakCurrentMana, &GameData::AlakCurrentManaBD},
    {&GameData::AlakPowerToLevel, &GameData::AlakPowerToLevelBD},
    {&GameData::AlakManaCost, &GameData::AlakManaCostBD},
    {&GameData::AlakCurrentPower, &GameData::AlakCurrentPowerBD},
    {&GameData::HappisCurrentMana, &GameData::HappisCurrentManaBD},
    {&GameData::HappisPowerToLevel, &GameData::HappisPowerToLevelBD},
    {&GameData::HappisManaCost, &GameData::HappisManaCostBD},
    {&GameData::HappisCurrentPower, &GameData::HappisCurrentPowerBD},
    {&GameData::BibbidiCurrentMana, &GameData::BibbidiCurrentManaBD},
    {&GameData::BibbidiPowerToLevel, &GameData::BibbidiPowerToLevelBD},
    {&GameData::BibbidiManaCost, &GameData::BibbidiManaCostBD},
    {&GameData::BibbidiCurrentPower, &GameData::BibbidiCurrentPowerBD},
    {&GameData::JantarMantarCurrentMana, &GameData::JantarMantarCurrentManaBD},
    {&GameData::JantarMantarPowerToLevel, &GameData::JantarMantarPowerToLevelBD},
    {&GameData::JantarMantarManaCost, &GameData::JantarMantarManaCostBD},
    {&GameData::JantarMantarCurrentPower, &GameData::JantarMantarCurrentPowerBD},
    {&GameData::ShabaCurrentMana, &GameData::ShabaCurrentManaBD},
    {&GameData::ShabaPowerToLevel, &GameData::ShabaPowerToLevelBD},
    {&GameData::ShabaManaCost, &GameData::ShabaManaCostBD},
    {&GameData::ShabaCurrentPower, &GameData::ShabaCurrentPowerBD},
    {&GameData::DabraCurrentMana, &GameData::DabraCurrentManaBD},
    {&GameData::DabraPowerToLevel, &GameData::DabraPowerToLevelBD},
    {&GameData::DabraManaCost, &GameData::DabraManaCostBD},
    {&GameData::DabraCurrentPower, &GameData::DabraCurrentPowerBD},
    {&GameData::PocusCurrentMana, &GameData::PocusCurrentManaBD},
    {&GameData::PocusPowerToLevel, &GameData::PocusPowerToLevelBD},
    {&GameData::PocusManaCost, &GameData::PocusManaCostBD},
    {&GameData::PocusCurrentPower, &GameData::PocusCurrentPowerBD},
    {&GameData::SesameCurrentMana, &GameData::SesameCurrentManaBD},
    {&GameData::SesamePowerToLevel, &GameData::SesamePowerToLevelBD},
    {&GameData::SesameManaCost, &GameData::SesameManaCostBD},
    {&GameData::SesameCurrentPower, &GameData::SesameCurrentPowerBD},
    {&GameData::WizzyCurrentMana, &GameData::WizzyCurrentManaBD},
    {&GameData::WizzyPowerToLevel, &GameData::WizzyPowerToLevelBD},
    {&GameData::WizzyManaCost, &GameData::WizzyManaCostBD},
    {&GameData::WizzyCurrentPower, &GameData::WizzyCurrentPowerBD},
    {&GameData::LabimCurrentMana, &GameData::LabimCurrentManaBD},
    {&GameData::LabimPowerToLevel, &GameData::LabimPowerToLevelBD},
    {&GameData::LabimManaCost, &GameData::LabimManaCostBD},
    {&GameData::LabimCurrentPower, &GameData::LabimCurrentPowerBD},
    {&GameData::AzamCurrentMana, &GameData::AzamCurrentManaBD},
    {&GameData::AzamPowerToLevel, &GameData::AzamPowerToLevelBD},
    {&GameData::AzamManaCost, &GameData::AzamManaCostBD},
    {&GameData::AzamCurrentPower, &GameData::AzamCurrentPowerBD},
    {&GameData::CrappisCurrentMana, &GameData::CrappisCurrentManaBD},
    {&GameData::CrappisPowerToLevel, &GameData::CrappisPowerToLevelBD},
    {&GameData::CrappisManaCost, &GameData::CrappisManaCostBD},
    {&GameData::CrappisCurrentPower, &GameData::CrappisCurrentPowerBD},
    {&GameData::BobbidiCurrentMana, &GameData::BobbidiCurrentManaBD},
    {&GameData::BobbidiPowerToLevel, &GameData::BobbidiPowerToLevelBD},
    {&GameData::BobbidiManaCost, &GameData::BobbidiManaCostBD},
    {&GameData::BobbidiCurrentPower, &GameData::BobbidiCurrentPowerBD},
    {&GameData::JaduMantarCurrentMana, &GameData::JaduMantarCurrentManaBD},
    {&GameData::JaduMantarPowerToLevel, &GameData::JaduMantarPowerToLevelBD},
    {&GameData::JaduMantarManaCost, &GameData::JaduMantarManaCostBD},
    {&GameData::JaduMantarCurrentPower, &GameData::JaduMantarCurrentPowerBD},
    {&GameData::LabalaCurrentMana, &GameData::LabalaCurrentManaBD},
    {&GameData::LabalaPowerToLevel, &GameData::LabalaPowerToLevelBD},
    {&GameData::LabalaManaCost, &GameData::LabalaManaCostBD},
    {&GameData::LabalaCurrentPower, &GameData::LabalaCurrentPowerBD},
    {&GameData::CSTManaBurnCurrent, &GameData::CSTManaBurnCurrentBD},
    {&GameData::CSTManaBurnTarget, &GameData::CSTManaBurnTargetBD},
    {&GameData::CSTTotalExpCurrent, &GameData::CSTTotalExpCurrentBD},
    {&GameData::CSTTotalExpTarget, &GameData::CSTTotalExpTargetBD},
    {&GameData::CSTTotalGoldCurrent, &GameData::CSTTotalGoldCurrentBD},
    {&GameData::CSTTotalGoldTarget, &GameData::CSTTotalGoldTargetBD},
    {&GameData::ManaInput, &GameData::ManaInputBD},
    {&GameData::RebirthConjuringBonus, &GameData::RebirthConjuringBonusBD},
    {&GameData::RebirthMeditationBonus, &GameData::RebirthMeditationBonusBD},
    {&GameData::RebirthDemEssBonus, &GameData::RebirthDemEssBonusBD},
    {&GameData::LifeConjuringBonus, &GameData::LifeConjuringBonusBD},
    {&GameData::LifeMeditationBonus, &GameData::LifeMeditationBonusBD},
    {&GameData::LifeStageBonus, &GameData::LifeStageBonusBD},
    {&GameData::LifeDEBonus, &GameData::LifeDEBonusBD},
    {&GameData::ReincarnateBonus, &GameData::ReincarnateBonusBD},
    {&GameData::ReincBFBonus, &GameData::ReincBFBonusBD},
    {&GameData::TotalSlaveMeditationExp, &GameData::TotalSlaveMeditationExpBD},
    {&GameData::TrainingTotalEssenceCurrent, &GameData::TrainingTotalEssenceCurrentBD},
    {&GameData::TrainingTotalEssenceTarget, &GameData::TrainingTotalEssenceTargetBD},
    {&GameData::CurrentEssence, &GameData::CurrentEssenceBD},
    {&GameData::TotalEssence, &GameData::TotalEssenceBD},
    {&GameData::ManaTotalExp, &GameData::ManaTotalExpBD},
    {&GameData::StatsTotalExp, &GameData::StatsTotalExpBD},
    {&GameData::IncomeTotalExp, &GameData::IncomeTotalExpBD},
    {&GameData::ManaExpToLevel, &GameData::ManaExpToLevelBD},
    {&GameData::ManaCurrentExp, &GameData::ManaCurrentExpBD},
    {&GameData::StatsExpToLevel, &GameData::StatsExpToLevelBD},
    {&GameData::StatsCurrentExp, &GameData::StatsCurrentExpBD},
    {&GameData::IncomeExpToLevel, &GameData::IncomeExpToLevelBD},
    {&GameData::IncomeCurrentExp, &GameData::IncomeCurrentExpBD},
    {&GameData::TempManaRefillEssence, &GameData::TempManaRefillEssenceBD},
    {&GameData::TempManaPowerEssence, &GameData::TempManaPowerEssenceBD},
    {&GameData::TempPowerStrengthEssence, &GameData::TempPowerStrengthEssenceBD},
    {&GameData::TempPowerDefenseEssence, &GameData::TempPowerDefenseEssenceBD},
    {&GameData::TempPowerGoldEssence, &GameData::TempPowerGoldEssenceBD},
    {&GameData::TempPowerExpEssence, &GameData::TempPowerExpEssenceBD},
    {&GameData::TempPowerMeditationEssence, &GameData::TempPowerMeditationEssenceBD},
    {&GameData::TempPowerReincarnationEssence, &GameData::TempPowerReincarnationEssenceBD},
    {&GameData::TempPowerDungeonEssence, &GameData::TempPowerDungeonEssenceBD},
    {&GameData::TempConjuringBonus, &GameData::TempConjuringBonusBD},
    {&GameData::TempConjuringAmount, &GameData::TempConjuringAmountBD},
    {&GameData::TempMeditationBonus, &GameData::TempMeditationBonusBD},
    {&GameData::TempMeditationAmount, &GameData::TempMeditationAmountBD},
    {&GameData::TempStageBonus, &GameData::TempStageBonusBD},
    {&GameData::TempDEBonus, &GameData::TempDEBonusBD},
    {&GameData::TempDEAmount, &GameData::TempDEAmountBD},
    {&GameData::ManaRefillEssence, &GameData::ManaRefillEssenceBD},
    {&GameData::ManaPowerEssence, &GameData::ManaPowerEssenceBD},
    {&GameData::PowerStrengthEssence, &GameData::PowerStrengthEssenceBD},
    {&GameData::PowerDefenseEssence, &GameData::PowerDefenseEssenceBD},
    {&GameData::PowerGoldEssence, &GameData::PowerGoldEssenceBD},
    {&GameData::PowerExpEssence, &GameData::PowerExpEssenceBD},
    {&GameData::PowerMeditationEssence, &GameData::PowerMeditationEssenceBD},
    {&GameData::PowerDungeonEssence, &GameData::PowerDungeonEssenceBD},
    {&GameData::PowerReincarnateEssence, &GameData::PowerReincarnateEssenceBD},
    {&GameData::PowerGatheringEssence, &GameData::PowerGatheringEssenceBD},
    {&GameData::PowerBattlefieldEssence, &GameData::PowerBattlefieldEssenceBD},
    {&GameData::PowerSlimesExpEssence, &GameData::PowerSlimesExpEssenceBD},
    {&GameData::PowerFishingEssences, &GameData::PowerFishingEssencesBD},
    {&GameData::PowerClassesEssence, &GameData::PowerClassesEssenceBD},
    {&GameData::PowerSynergyEssence, &GameData::PowerSynergyEssenceBD},
    {&GameData::SoulManaInput1, &GameData::SoulManaInput1BD},
    {&GameData::SoulManaInput2, &GameData::SoulManaInput2BD},
    {&GameData::SoulManaInput3, &GameData::SoulManaInput3BD},
    {&GameData::SoulManaInput4, &GameData::SoulManaInput4BD},
    {&GameData::HouseCostToLevel, &GameData::HouseCostToLevelBD},
    {&GameData::CottageCostToLevel, &GameData::CottageCostToLevelBD},
    {&GameData::SchoolCostToLevel, &GameData::SchoolCostToLevelBD},
    {&GameData::TempleCostToLevel, &GameData::TempleCostToLevelBD},
    {&GameData::SanctuaryCostToLevel, &GameData::SanctuaryCostToLevelBD},
    {&GameData::BrothelCostToLevel, &GameData::BrothelCostToLevelBD},
    {&GameData::SlaveQuartersCostToLevel, &GameData::SlaveQuartersCostToLevelBD},
    {&GameData::SlavePensCostToLevel, &GameData::SlavePensCostToLevelBD},
    {&GameData::SmithyCostToLevel, &GameData::SmithyCostToLevelBD},
    {&GameData::ArmorerCostToLevel, &GameData::ArmorerCostToLevelBD},
    {&GameData::PagodaCostToLevel, &GameData::PagodaCostToLevelBD},
    {&GameData::EssenceAltarCostToLevel, &GameData::EssenceAltarCostToLevelBD},
    {&GameData::BarnCostToLevel, &GameData::BarnCostToLevelBD},
    {&GameData::FarmCostToLevel, &GameData::FarmCostToLevelBD},
};

// The largest step: it renumbers a setting, draws a quest, sets up the monster pits and moves the
// legacy doubles to big values. The conversion comes near the end and depends on all earlier steps
// being done with those doubles.
void Step64(GameData& d, std::int32_t, MigrationContext& c) {
  if (d.StageAutoOnOff == 4) d.StageAutoOnOff = 5;
  d.AutoQuestCharges = 5000;
  d.AutoQuestChargesTimer = 300;
  // A new quest stage below the highest one, drawn unseeded; an empty range gives its lower bound.
  const auto draw = [&c](int lo, int hi) { return c.random != nullptr ? c.random->Range(lo, hi) : lo; };
  const double m = d.MaxStage;
  // The stage is a double from the save, and a plain cast of a value outside the int range would
  // be undefined.
  const auto whole = [](double x) { return cs::ToInt32Truncate(x); };  // (int)x, defined for any saved value
  // The window widens with progress: stage 50 draws between 25 and 40, stage 200 between 150 and
  // 190, stage 800 between 650 and 775. The lower bound never falls below 1. From stage 1000 on
  // the saved goal is kept.
  if (m < 100)
    d.QuestStageGoal = draw(std::max(1, whole(m - 25)), whole(m - 10));
  else if (m < 300)
    d.QuestStageGoal = draw(whole(std::max(1.0, m - 50)), whole(m - 10));
  else if (m < 500)
    d.QuestStageGoal = draw(whole(std::max(1.0, m - 100)), whole(m - 20));
  else if (m < 1000)
    d.QuestStageGoal = draw(whole(std::max(1.0, m - 150)), whole(m - 25));
  // Read after the draw, because the number of kills depends on the new goal.
  const std::int32_t q = d.QuestStageGoal;
  // Integer division makes the bounds rise in steps: a goal of 200 gives 14 and 28, and from 500
  // up they stay at 20 and 40.
  d.QuestTargetKill = draw(std::min(20, q / 50 + 10), std::min(40, q / 25 + 20));
  // The maximum drops from 5 to 4 just below, so a fully completed challenge is brought down with
  // it and still counts as complete.
  if (d.Challenge11Completion == 5) d.Challenge11Completion = 4;
  d.Challenge11Max = 4;
  d.ArenaTargetPoint = 50;
  d.WarriorMonsterPitStage = 1;
  d.WarriorMonsterPitHP = d.WarriorMonsterPitMaxHP = 500;
  d.DarkShadowMonsterPitStage = 1;
  d.DarkShadowMonsterPitHP = d.DarkShadowMonsterPitMaxHP = 300;
  d.WarriorChampionPitStage = d.WarriorChampionPitStageBest = d.DarkShadowChampionPitStage =
      d.DarkShadowChampionPitStageBest = 1;
  d.WarriorChampionPitRoundReset = d.DarkShadowChampionPitRoundReset = 1;
  d.WarriorChampionPitHP = d.WarriorChampionPitMaxHP = 1500;
  d.DarkShadowChampionPitHP = d.DarkShadowChampionPitMaxHP = 1000;
  d.WarriorLevel = 1, d.WarriorTargetExp = 20, d.WarriorCurrentHP = d.WarriorMaxHP = 150, d.WarriorAttack = 100,
  d.WarriorCritDmg = 0.5, d.WarriorSpeed = 2;
  d.DarkShadowLevel = 1, d.DarkShadowTargetExp = 10, d.DarkShadowCurrentTimer = 30, d.DarkShadowMaxTimer = 100,
  d.DarkShadowAttack = 50, d.DarkShadowSpeed = 2, d.DarkShadowFreezeDuration = 2, d.DarkShadowMulti = 1;
  d.MonsterPitWarriorLastRound = d.MonsterPitDarkShadowLastRound = 1;
  d.WarExpBonus = d.DSExpBonus = 1;
  d.WarAtkExpToLevel = d.DSAtkExpToLevel = d.WarCritChanceExpToLevel = d.DSFreezeChanceExpToLevel = 2500;
  d.WarCritDmgExpToLevel = 5000;
  d.WarSpeedExpToLevel = d.DSSpeedExpToLevel = 10000;
  d.WarExpExpToLevel = d.DSExpExpToLevel = d.MonsterPitRewardExpToLevel = d.ChampionPitRewardExpToLevel = 25000;
  d.DSFreezeDurationExpToLevel = 50000;
  d.ATAdvItemsCost = 50;
  // Changes that steps before 64 made to these doubles reach the big values only through this
  // copy. A later step that alters such a double has to write its twin as well. Saves already at
  // 64 skip this, so their big values are not overwritten by old doubles.
  for (const Twin& t : kLegacyTwins) d.*t.big = BigValue(d.*t.value);
  // A missing array counts as length 0, so the big arrays are always created, possibly empty.
  const std::size_t n = d.OffenseGoal ? d.OffenseGoal->size() : 0;
  d.OffenseGoalBD = MakeNetArray<BigValue>(std::vector<BigValue>(n));
  d.DefenseGoalBD = MakeNetArray<BigValue>(std::vector<BigValue>(d.DefenseGoal ? d.DefenseGoal->size() : 0));
  for (std::size_t i = 0; i < n; ++i) {
    (*d.OffenseGoalBD)[i] = BigValue((*d.OffenseGoal)[i]);
    // The loop runs over the offense length, and this test keeps a shorter defense array in
    // bounds. It also protects against a null DefenseGoal, whose big array was made with size 0.
    if (i < d.DefenseGoalBD->size()) (*d.DefenseGoalBD)[i] = BigValue((*d.DefenseGoal)[i]);
  }
  ForCompanions(d, true, [](WaifuData& w) { w.GoldCostMultiBD = BigValue(w.GoldCostMulti); });
}

void Step65(GameData& d, std::int32_t, MigrationContext&) {
  // Rounding comes before the comparison, so stage 89.5 counts as 90 and passes.
  const double s = cs::Round(d.PetStage);
  if (s < 90) return;
  // Checked from the top down: stage 120 gives 42, stage 100 gives 37, and 90 to 99 gives 34.
  d.StoryLimit = s >= 120 ? 42 : s >= 100 ? 37 : 34;
  d.StoryEffectOn = 1;
}

void Step66(GameData& d, std::int32_t, MigrationContext&) {
  d.ConjuringBonusTotal = 1;
  // Only an infinite value is reset; finite experience stays.
  if (std::isinf(d.DruidCurrentExp)) d.DruidCurrentExp = 0;
}

void Step67(GameData& d, std::int32_t, MigrationContext& c) {
  // StepApplies lets this step run only for a save stored at version 66, and of those just the
  // ones above stage 474 are changed.
  if (d.PetStage <= 474) return;
  // Clears all sixteen demonic upgrade levels, and the six hell spirit ones follow. Their costs
  // are not written here.
  d.DemonicUpgradeUnitsAtkLevel = d.DemonicUpgradeHellManaGainLevel = d.DemonicUpgradeHellManaSpeedLevel =
      d.DemonicUpgradeBuildingLevel = d.DemonicUpgradeWaveHPLevel = d.DemonicUpgradeResetTimerLevel =
          d.DemonicUpgradeEssenceLevel = d.DemonicUpgradeGoldLevel = d.DemonicUpgradeExpLevel =
              d.DemonicUpgradeMeditationLevel = d.DemonicUpgradeDungeonLevel = d.DemonicUpgradeGatheringCostLevel =
                  d.DemonicUpgradeGatheringExpLevel = d.DemonicUpgradeGatheringSpeedLevel =
                      d.DemonicUpgradeManaRateLevel = d.DemonicUpgradeTrainingLevel = 0;
  d.HellSpiritUpgradeWaveHPLevel = d.HellSpiritUpgradeResetTimerLevel = d.HellSpiritUpgradeManaCapRateLevel =
      d.HellSpiritUpgradeTrainingLevel = d.HellSpiritUpgradeAncestryExpLevel = d.HellSpiritUpgradePlazaPerkLevel = 0;
  // Called last so that the callback sees the levels already at 0. A context without it leaves the
  // stored prices unchanged.
  if (c.refreshBattlefieldPrices) c.refreshBattlefieldPrices();
}

void Step68(GameData& d, std::int32_t, MigrationContext&) {
  // Together with Step69 this pays the 50000 once: a save below 68 passes both steps, and their
  // conditions exclude each other.
  if (d.PetStage > 474) d.CurrentSoul += 50000;
}

void Step69(GameData& d, std::int32_t, MigrationContext&) {
  // The counterpart for stages up to 474. A save stored at version 68 with a higher stage gets
  // nothing more here.
  if (d.PetStage <= 474) d.CurrentSoul += 50000;
}

void Step70(GameData& d, std::int32_t, MigrationContext&) {
  d.Challenge10Max = 4;
  // Rounded as in Step65, so 139.5 already counts as 140; the limit of 46 replaces the 42 given
  // there.
  if (cs::Round(d.PetStage) >= 140) {
    d.StoryLimit = 46;
    d.StoryEffectOn = 1;
  }
}

void Step72(GameData& d, std::int32_t, MigrationContext&) {
  d.WarriorSkills = Zeros<BigValue>(5);
  d.ShadowSkills = Zeros<BigValue>(5);
}

// Registered for versions 73 and 74, so an older save runs it twice in a row. That is harmless
// only because it consists of fixed assignments; an addition here would count double.
void Step73(GameData& d, std::int32_t, MigrationContext&) {
  EventClockReset(d);
  d.LastEventReward = "\nLast Reward\n ";
}

void Step75(GameData& d, std::int32_t, MigrationContext&) {
  // An existing array is kept with its contents; only a record without one gets fifty zeros.
  if (!d.frankenbonus) d.frankenbonus = Zeros<std::int32_t>(50);
}

void Step77(GameData& d, std::int32_t, MigrationContext&) {
  d.Challenge14Max = 2;
  d.TerraScraperKillsTarget = 5;
  d.TerraScraperHP = d.TerraScraperMaxHP = 5000000;
}

void Step78(GameData& d, std::int32_t, MigrationContext&) {
  d.PetFoodCost = 1e20;
  d.PetPointCost = 1e13;
  d.HellManaCost = 1e22;
  d.HellSpiritCost = 1e11;
  d.LogCost = 1e60;
  d.OreCost = 1e59;
  d.GemCost = 1e58;
  d.SinCost = d.CosCost = d.TanCost = 500000;
  d.PetFoodLevelDump = d.PetPointLevel = d.HellManaLevel = d.HellSpiritLevel = d.LogLevel = d.OreLevel = d.GemLevel =
      d.SinLevel = d.CosLevel = d.TanLevel = 0;
  d.ManaRefillDumpCost = d.ManaPowerDumpCost = d.GoldDumpCost = d.ExpDumpCost = d.DungeonDamageDumpCost = 1;
  d.EssenceDumpCost = d.PerksDumpCost = d.DEDumpCost = d.ClassesExpDumpCost = d.SynergyExpDumpCost = 2;
  // The bonuses start at 1, the Ascend variants included, while the levels above start at 0.
  d.ManaRefillDumpBonus = d.ManaRefillDumpBonusAscend = d.ManaPowerDumpBonus = d.ManaPowerDumpBonusAscend =
      d.GoldDumpBonus = d.GoldDumpBonusAscend = d.ExpDumpBonus = d.ExpDumpBonusAscend = d.EssenceDumpBonus =
          d.EssenceDumpBonusAscend = d.DungeonDamageDumpBonus = d.DungeonDamageDumpBonusAscend = d.PerksDumpBonus =
              d.PerksDumpBonusAscend = d.DEDumpBonus = d.DEDumpBonusAscend = d.ClassesExpDumpBonus =
                  d.ClassesExpDumpBonusAscend = d.SynergyExpDumpBonus = d.SynergyExpDumpBonusAscend =
                      d.OffDefDumpBonus = d.OffDefDumpBonusAscend = 1;
  d.DumpResetTimer = 518400;
  d.QtyInputAmount = 1;
}

// The only step that uses the saved version, and only for the log line.
void Step79(GameData& d, std::int32_t savedVersion, MigrationContext&) {
  SaveLog::LogWarning("Loaded in " + std::to_string(savedVersion));
  // The new array has six entries whatever the old one looks like: a shorter or missing one is
  // padded with 0, and entries past the sixth are dropped.
  std::vector<double> upgrades(6, 0.0);
  if (d.SAPrestigeUpgrades)
    for (std::size_t i = 0; i < 6 && i < d.SAPrestigeUpgrades->size(); ++i) upgrades[i] = (*d.SAPrestigeUpgrades)[i];
  // The int array stays in the record. The levels copied here already include the caps of Step43.
  d.SAPrestigeUpgradesD = MakeNetArray<double>(std::move(upgrades));
}

void Step80(GameData& d, std::int32_t, MigrationContext&) {
  MinionCoinShopReset(d);
  d.MinionCoinCurrent = 0;
  // The babies put into the old genealogy task are handed back before that field is cleared below.
  // Rounding is half to even, so 12.5 returns 12.
  d.CurrentBabySlaves += cs::Round(d.GenealogyExpCurrentBaby);
  d.GenealogyExpCurrentBaby = 0;
  d.GenealogyExpMaxBaby = 5000;
  // Replaces the time set in Step15, together with the new maximum above.
  d.GenealogyExpTime = 2e9;
  d.GenealogyExpCurrentTime = 0;
  d.ArenaTokenTime = 2.5e9;
  d.ArenaTokenMaxBaby = 10000;
  d.SynergyEssenceTime = 5e9;
  d.SynergyEssenceMaxBaby = 20000;
  d.DumpTokenTime = 500000000;
  d.DumpTokenMaxBaby = 20000;
  // The lifetime totals start from what the save holds now, as earlier spending is not recorded in
  // these fields.
  d.SinEnergyTotal = d.SinEnergyCurrent;
  d.CosEnergyTotal = d.CosEnergyCurrent;
  d.TanEnergyTotal = d.TanEnergyCurrent;
}

void Step83(GameData& d, std::int32_t, MigrationContext&) {
  d.DSMonsterPitTotalAPWarp = d.DSMonsterPitTotalATWarp = d.DSMonsterPitTotalExpWarp = 0;
}

// The reward text is rewritten too, as the default argument applies.
void Step84(GameData& d, std::int32_t, MigrationContext&) { CandyResetFourBars(d); }

void Step87(GameData& d, std::int32_t, MigrationContext&) {
  d.DimensionalHP = 5000000;
  d.DimensionalHP2 = 500000000;
  d.DimensionalHP3 = 1e11;
  d.DimensionalHP4 = 8e13;
}

// Goes back to the three-bar layout after Step84; values for the fourth bar and the action points
// remain in the record.
void Step88(GameData& d, std::int32_t, MigrationContext&) { CandyResetThreeBars(d); }

void Step89(GameData& d, std::int32_t, MigrationContext&) {
  d.StartingPlatform = 0;
  d.Platform = 1;
}

void Step91(GameData& d, std::int32_t, MigrationContext&) {
  // Skill 351 gives (1.05 - 1) * 5 = 0.25 and skill 352 gives 0.5125. Without the unlock, or at
  // skill 350 and below, the bonus is written as 0, so an older value does not survive.
  d.FishingOffDefBonuses =
      d.FishingSkill >= 351 && d.ATFishingBonusesLevel > 0 ? (std::pow(1.05, d.FishingSkill - 350) - 1) * 5 : 0;
}

// Unlike Step73 it keeps the last reward text.
void Step94(GameData& d, std::int32_t, MigrationContext&) { EventClockReset(d); }

void Step95(GameData& d, std::int32_t, MigrationContext&) {
  // The two levels drive the four formulas below, which grow both linearly and by 5 percent a
  // level.
  const double s = d.SlimesBonusAGLevel, g = d.GeneratorBonusAGLevel;
  // Level 0 needs 500000000 and level 1 needs 1000000000 * 1.05 = 1050000000.
  d.SlimesBonusAGRequiredExp = (s * 500000000 + 500000000) * std::pow(1.05, s);
  d.SlimesBonusRequiredDarkMatterCap = std::pow(1.05, s) * (s * 25000 + 25000);
  d.GeneratorBonusAGRequiredExp = std::pow(1.05, g) * (g * 1e9 + 1e9);
  d.GeneratorBonusRequiredDarkMatterCap = std::pow(1.05, g) * (g * 50000 + 50000);
  // The four requirements above are recomputed in either case; the starting values below are for a
  // lab that has not begun.
  if (d.DarkMatterRefill != 0) return;  // the lab has started: its costs stand
  d.AntigravityBonus = 1;
  d.DarkMatterCapIncrease = 1;
  d.DarkMatterRefillIncrease = 1;
  d.DarkMatterRefillTimer = 120;
  d.OffDefAGRequiredExp = 100;
  d.MeditationAGRequiredExp = 200;
  d.GoldAGRequiredExp = 500;
  d.BabyCreationRequiredExp = 1000;
  d.ExpAGRequiredExp = 1000;
  d.DemonsBonusRequiredDarkMatterCap = 1000;
  d.DungeonAGRequiredExp = 2000;
  d.ConjuringBonusRequiredDarkMatterCap = 2500;
  d.DarkMatterCreationRequiredExp = 5000;
  d.ManaPowAGRequiredExp = 5000;
  d.DungeonBonusRequiredDarkMatterCap = 5000;
  d.BabyDarkMatterRefillRequiredExp = 10000;
  d.ManaRefAGRequiredExp = 10000;
  d.AlchemyBonusRequiredDarkMatterCap = 10000;
  d.ClassesAGRequiredExp = 20000;
  // This, GeneratorBonusRequiredDarkMatterCap and the last two lines equal what the formulas above
  // give at level 0. For a fresh lab they overwrite the computed numbers.
  d.SlimesBonusRequiredDarkMatterCap = 25000;
  d.SynV2AGRequiredExp = 50000;
  d.GeneratorBonusRequiredDarkMatterCap = 50000;
  d.EssenceAGRequiredExp = 100000;
  d.BabyDarkMatterCapRequiredExp = 150000;
  d.BabyAntigravityBoostRequiredExp = 2000000;
  d.DemonsBonusAGRequiredExp = 20000000;
  d.ConjuringBonusAGRequiredExp = 50000000;
  d.DungeonBonusAGRequiredExp = 100000000;
  d.AlchemyBonusAGRequiredExp = 200000000;
  d.SlimesBonusAGRequiredExp = 500000000;
  d.GeneratorBonusAGRequiredExp = 1e9;
}

void Step96(GameData& d, std::int32_t, MigrationContext&) {
  MinionCoinShopReset(d);
  // The balance goes together with the shop levels it could have bought.
  d.MinionCoinCurrent = 0;
}

// For a save below 97, Step98 follows at once and replaces the bar costs and monster HP. The
// fourth bar, the action points and Bravery keep what this step sets.
void Step97(GameData& d, std::int32_t, MigrationContext&) { CandyResetFourBars(d); }

// Leaves the record in the three-bar layout: costs 1, 5 and 25, and monster HP 0 of 25000.
void Step98(GameData& d, std::int32_t, MigrationContext&) { CandyResetThreeBars(d); }

void Step99(GameData& d, std::int32_t, MigrationContext&) {
  d.EndaversKillsTarget = 5;
  d.EndaversHP = d.EndaversMaxHP = 5000000;
  // The twelve building costs get their big twins here, not in kLegacyTwins, so between versions
  // 64 and 99 the doubles were the live values. Step1 supplies them for the oldest saves.
  d.HellWellManaLimitCostBD = BigValue(d.HellWellManaLimitCost);
  d.AqueductManaLimitCostBD = BigValue(d.AqueductManaLimitCost);
  d.ArenaManaLimitCostBD = BigValue(d.ArenaManaLimitCost);
  d.CommandoPostManaLimitCostBD = BigValue(d.CommandoPostManaLimitCost);
  d.MagicCircleManaLimitCostBD = BigValue(d.MagicCircleManaLimitCost);
  d.GeneticLaboratoryManaLimitCostBD = BigValue(d.GeneticLaboratoryManaLimitCost);
  d.DwarvenWorkshopManaLimitCostBD = BigValue(d.DwarvenWorkshopManaLimitCost);
  d.AdventuresGuildManaLimitCostBD = BigValue(d.AdventuresGuildManaLimitCost);
  d.TrainingsDummyManaLimitCostBD = BigValue(d.TrainingsDummyManaLimitCost);
  d.ScoutCampManaLimitCostBD = BigValue(d.ScoutCampManaLimitCost);
  d.AncientLibraryManaLimitCostBD = BigValue(d.AncientLibraryManaLimitCost);
  d.DemonMarketManaLimitCostBD = BigValue(d.DemonMarketManaLimitCost);
}

// The order of the rows is the order of execution, so versions must ascend; many steps build on
// fields written by earlier ones. Numbers that are absent, such as 37 or 50, simply have no work.
// A new step needs a row here, or it never runs.
constexpr Step kSteps[] = {
    {1, Step1},   {2, Step2},   {3, Step3},   {4, Step4},   {5, Step5},   {6, Step6},   {7, Step7},   {8, Step8},
    {9, Step9},   {10, Step10}, {11, Step11}, {12, Step12}, {13, Step13}, {14, Step14}, {15, Step15}, {16, Step16},
    {17, Step17}, {18, Step18}, {19, Step19}, {20, Step20}, {21, Step21}, {22, Step22}, {23, Step23}, {24, Step24},
    {25, Step25}, {26, Step26}, {27, Step27}, {28, Step28}, {29, Step29}, {30, Step30}, {31, Step31}, {32, Step32},
    {33, Step33}, {34, Step34}, {35, Step35}, {36, Step36}, {38, Step38}, {39, Step39}, {40, Step40}, {41, Step41},
    {42, Step42}, {43, Step43}, {44, Step44}, {45, Step45}, {46, Step46}, {47, Step47}, {48, Step48}, {49, Step49},
    {51, Step51}, {52, Step52}, {53, Step53}, {54, Step54}, {55, Step55}, {56, Step56}, {57, Step57}, {58, Step58},
    {59, Step59}, {60, Step60}, {61, Step61}, {62, Step62}, {63, Step63}, {64, Step64}, {65, Step65}, {66, Step66},
    {67, Step67}, {68, Step68}, {69, Step69}, {70, Step70}, {72, Step72}, {73, Step73}, {74, Step73}, {75, Step75},
    {77, Step77}, {78, Step78}, {79, Step79}, {80, Step80}, {83, Step83}, {84, Step84}, {87, Step87}, {88, Step88},
    {89, Step89}, {91, Step91}, {94, Step94}, {95, Step95}, {96, Step96}, {97, Step97}, {98, Step98}, {99, Step99},
};

}  // namespace

// The span points into a constant array with static lifetime, so callers may keep it.
std::span<const MigrationStep> MigrationSteps() { return kSteps; }

bool StepApplies(std::int32_t version, std::int32_t savedVersion) {
  // Version 67 does not follow the general rule: a save at 65 runs 66 and then skips 67, while a
  // save at 66 runs it.
  if (version == 67) return savedVersion == 66;  // a repair of what version 66 alone did
  // A step is due when the save is older than it. A save at 64 starts with 65, and one at 99 or
  // above runs nothing.
  return savedVersion < version;
}

// Brings the record up to date in place. There is no undo, so an exception from a step would leave
// it between two versions.
void RunMigrations(GameData& d, std::int32_t savedVersion, MigrationContext& context) {
  // Each row is judged against the version the save was loaded with. That number is not advanced
  // along the way, which is what keeps step 67 from running after a 66 applied in the same pass.
  for (const MigrationStep& step : kSteps)
    if (StepApplies(step.version, savedVersion)) {
      step.apply(d, savedVersion, context);
      // Reported after the step has finished, and only for steps that really ran; steps 73 and 74
      // are reported separately although they share a function.
      if (context.stepApplied) context.stepApplied(step.version);
    }
}

}  // namespace vork
