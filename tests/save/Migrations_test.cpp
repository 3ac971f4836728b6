// The save-version ladder: each step at its boundary (a record of version k - 1 gets step k, one of version k
// does not), the worked cases of the old versions, and the unseeded draws taken from the injected source.
#include "save/SaveMigrations.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <set>
#include <string>

#include "SaveTestUtil.h"
#include "platform/Random.h"
#include "save/format/GameData.h"

namespace vork {
namespace {

// A record as a stream of `version` gives it (members it lacks read as zero), upgraded.
GameData Upgraded(std::int32_t version, const std::function<void(GameData&)>& setUp = nullptr, std::uint64_t seed = 1,
                  std::vector<std::int32_t>* applied = nullptr) {
  // Built without the defaults of a new record, because these would hide steps. AncestryLevel, for
  // one, is 1 in a new record and 1 after step 14, so with defaults the check that a version-14
  // save does not get step 14 could not tell the two apart.
  GameData d(kNoDefaults);
  if (setUp) setUp(d);
  // A fixed seed makes each upgrade repeatable. Only tests about the draws themselves pass another
  // one.
  platform::XoshiroRandom random(seed);
  MigrationContext context;
  context.random = &random;
  // Called with the number of each step that runs, which is how StepsFor learns the order without
  // looking at the record.
  if (applied) context.stepApplied = [applied](std::int32_t step) { applied->push_back(step); };
  RunMigrations(d, version, context);
  return d;
}

std::vector<std::int32_t> StepsFor(std::int32_t version) {
  // Upgrades an empty record and returns just the step numbers, in the order they ran.
  std::vector<std::int32_t> applied;
  Upgraded(version, nullptr, 1, &applied);
  return applied;
}

TEST(MigrationLadder, StepsRiseAndEachAppliesBelowItsVersionStepSixtySevenToVersionSixtySixAlone) {
  std::set<std::int32_t> versions;
  // Starting at 0 with a strict comparison, the loop proves that the step numbers are positive,
  // rising and free of duplicates.
  std::int32_t last = 0;
  for (const MigrationStep& step : MigrationSteps()) {
    EXPECT_GT(step.version, last);
    last = step.version;
    versions.insert(step.version);
    // Step 67 is counted above but skipped here, since the general rule fails for it: it does not
    // apply to version 0. Its own rule is checked after the loop.
    if (step.version == 67) continue;
    EXPECT_TRUE(StepApplies(step.version, step.version - 1)) << step.version;
    EXPECT_FALSE(StepApplies(step.version, step.version)) << step.version;
    EXPECT_TRUE(StepApplies(step.version, 0)) << step.version;
  }
  // These eleven numbers have no step. Together with a highest step of 99 and a count of 99 - 11 =
  // 88, this proves that every other number from 1 to 99 has one.
  for (const std::int32_t missing : {37, 50, 71, 76, 81, 82, 85, 86, 90, 92, 93})
    EXPECT_FALSE(versions.contains(missing));
  EXPECT_EQ(last, 99);
  EXPECT_EQ(versions.size(), 99u - 11u);
  EXPECT_TRUE(StepApplies(67, 66));
  EXPECT_FALSE(StepApplies(67, 65));
  EXPECT_FALSE(StepApplies(67, 67));
  // What a load runs: every step above the version in order; a current save runs none.
  EXPECT_EQ(StepsFor(98), (std::vector<std::int32_t>{99}));
  EXPECT_TRUE(StepsFor(99).empty());
  // A version-65 save runs step 66 and yet not step 67. Steps are chosen by the version the save
  // was stored with, which does not advance as the steps run; if it did, step 66 would bring the
  // save to 66 and set off step 67.
  const std::vector<std::int32_t> from65 = StepsFor(65);
  EXPECT_EQ(from65.front(), 66);
  EXPECT_EQ(std::count(from65.begin(), from65.end(), 67), 0);
  const std::vector<std::int32_t> from66 = StepsFor(66);
  EXPECT_EQ(std::vector<std::int32_t>(from66.begin(), from66.begin() + 2), (std::vector<std::int32_t>{67, 68}));
  // Version 0 runs 87 of the 88 steps.
  EXPECT_EQ(StepsFor(0).size(), MigrationSteps().size() - 1);  // all but step 67
}

// One observable effect per step, checked on both sides of its boundary.
struct Boundary {
  // setUp fills the record before the upgrade, and `applied` looks at it after the whole ladder
  // has run, not just after this step. The value tested must therefore survive every later step.
  std::int32_t step;
  std::function<void(GameData&)> setUp;
  std::function<bool(const GameData&)> applied;
};

TEST(MigrationLadder, EveryStepChangesTheRecordOfTheVersionBelowItAndNotItsOwn) {
  // For steps whose effect already shows on a record of zeros.
  const auto none = [](GameData&) {};
  // To add a step, pick a field and a value that no later step produces by itself. Step 32 shows
  // the care needed: it gives 10,000 souls and step 69 another 50,000, so version 31 ends at
  // 60,000 and version 32 at 50,000, and only the sum tells them apart. Step 68 gets a PetStage of
  // 475 for a like reason: from there on step 69 pays nothing, so the 50,000 can only be from step
  // 68.
  const std::vector<Boundary> cases = {
      {1, none, [](const GameData& d) { return d.Unit5SpeedUpgradePrice == 300000; }},
      {2, none, [](const GameData& d) { return d.SpiritusMaxHP == 25000000; }},
      {3, none, [](const GameData& d) { return d.DailyPowerIncrease == 28; }},
      {4, none, [](const GameData& d) { return d.BattlefieldTimeWarpLimit == 21600; }},
      {5, [](GameData& d) { d.FirstStepCompletion = 2; }, [](const GameData& d) { return d.LoadoutUnlock == 2; }},
      {7, none, [](const GameData& d) { return d.GalgMaxHP == 50000000; }},
      {8, none, [](const GameData& d) { return d.CookingDoneTarget == 15; }},
      {9, none, [](const GameData& d) { return d.RodMasteryGain == 1; }},
      {10, [](GameData& d) { d.VoidRessource1 = 1, d.AstralRessource1 = 2, d.DivineRessource1 = 4; },
       [](const GameData& d) { return d.AstralRessource1 == 3; }},
      {11, none, [](const GameData& d) { return d.LabalaPowerToLevel == 1.5e21; }},
      {12, none, [](const GameData& d) { return d.Row6ExpMax == 10; }},
      {13, none, [](const GameData& d) { return d.FishingMaxHP == 250000000; }},
      {14, none, [](const GameData& d) { return d.AncestryLevel == 1; }},
      {15, none, [](const GameData& d) { return d.NextBabyIn == 50; }},
      {16, none, [](const GameData& d) { return d.WaifuAgeTarget == 5; }},
      {17, none, [](const GameData& d) { return d.Building5SmnPrice == 51600; }},
      {18, [](GameData& d) { d.ManaCapLevel = 101; }, [](const GameData& d) { return d.ManaCapLevel == 0; }},
      {19, [](GameData& d) { d.TotalBabySlaves = 7; },
       [](const GameData& d) { return d.ReproductionMaxBabySlaves == 7; }},
      {20, [](GameData& d) { d.VoidCraftingSkill = 60; }, [](const GameData& d) { return d.VoidCraftingSkill == 45; }},
      {21, none, [](const GameData& d) { return d.CurrentStory == 1; }},
      {22, none, [](const GameData& d) { return d.AdvDropRarityPrice == 10000000; }},
      {23, none, [](const GameData& d) { return d.InventoryWidth == 663 && d.ALabCompletedMixes; }},
      {24, none, [](const GameData& d) { return d.KaneMaxHP == 3e9; }},
      {25, [](GameData& d) { d.SAHighestJPS = 4; }, [](const GameData& d) { return d.SAHighestJPS == 0; }},
      {26, none, [](const GameData& d) { return d.ChangeSoulCost == 10000; }},
      {27,
       [](GameData& d) {
         // The waifu and its arrays are made inside the lambda, so each of the two upgrades gets
         // its own. Shared ones could carry the changed bonus from the first run into the second,
         // where the old one is expected.
         d.HaremWaifu = MakeNetArray<std::shared_ptr<WaifuData>>({std::make_shared<WaifuData>()});
         (*d.HaremWaifu)[0]->BonusIDs = MakeNetArray<std::int32_t>({13});
         (*d.HaremWaifu)[0]->BonusValue = MakeNetArray<double>({10});
       },
       [](const GameData& d) { return (*(*d.HaremWaifu)[0]->BonusIDs)[0] == 7; }},
      {28, [](GameData& d) { d.ScoutCampLevel = 8; }, [](const GameData& d) { return d.ScoutSaveLevel == 8; }},
      {29, none, [](const GameData& d) { return d.BeastmasterPerma == 1; }},
      {30, none, [](const GameData& d) { return d.EnduranceCost == 5; }},
      {31, none, [](const GameData& d) { return d.CurrentV2Charge == 3; }},
      {32, none, [](const GameData& d) { return d.CurrentSoul == 10000 + 50000; }},  // step 69 adds the rest
      {33, none, [](const GameData& d) { return d.AnimistTargetExp == 50000; }},
      {34, [](GameData& d) { d.FarmCurrentLevel = 3.5; }, [](const GameData& d) { return d.TownTotalLevel == 3; }},
      {35, [](GameData& d) { d.PlazaAuto = 1; }, [](const GameData& d) { return d.PlazaAuto == 0; }},
      {36, none, [](const GameData& d) { return d.Layer21ProgressTarget == 750000; }},
      {38, [](GameData& d) { d.Layer2ExpCurrent = -5; }, [](const GameData& d) { return d.Layer2ExpCurrent == 0; }},
      {39, [](GameData& d) { d.MachinistLevel = 2.5; },
       [](const GameData& d) { return d.MachinistTargetExp == 250000; }},
      {42, none, [](const GameData& d) { return d.ExpRefillBonus == 9; }},
      {43, none, [](const GameData& d) { return d.SReincBonus == 1; }},
      {44, none, [](const GameData& d) { return d.SynergyPowGain == 1; }},
      {45, [](GameData& d) { d.PetLevel = 301; }, [](const GameData& d) { return d.PetExpToLevel == 525000000; }},
      {46, none, [](const GameData& d) { return d.CultistTargetExp == 2500000; }},
      {47, [](GameData& d) { d.SliSlimeBonusLevel = 100; }, [](const GameData& d) { return d.SliSlimeBonus == 0.02; }},
      {48, none, [](const GameData& d) { return d.AuburnedMaxHP == 750000; }},
      {49, none, [](const GameData& d) { return d.SRow8ExpMax == 10; }},
      {51, [](GameData& d) { d.StoryLimit = 12; }, [](const GameData& d) { return d.StoryLimit == 14; }},
      {52, [](GameData& d) { d.UIDesign = 3; }, [](const GameData& d) { return d.UIDesign == 0; }},
      {53, [](GameData& d) { d.StoryLimit = 21; }, [](const GameData& d) { return d.StoryLimit == 20; }},
      {55, none, [](const GameData& d) { return d.NecromancerTargetExp == 5000000; }},
      {56, [](GameData& d) { d.PetStage = 60; }, [](const GameData& d) { return d.StoryLimit == 23; }},
      {57, none, [](const GameData& d) { return d.OffenseGoal && d.OffenseGoal->size() == 11; }},
      {58, [](GameData& d) { d.PetStage = 70; }, [](const GameData& d) { return d.StoryLimit == 26; }},
      {59, none, [](const GameData& d) { return d.AutoConj == 1; }},
      {60, none, [](const GameData& d) { return d.MasterBaitDropdown3 == 1; }},
      {61, none, [](const GameData& d) { return d.SoulAutoTownQty == 1; }},
      {62, [](GameData& d) { d.PetStage = 75; }, [](const GameData& d) { return d.StoryLimit == 31; }},
      {63, none, [](const GameData& d) { return d.FoodChargeMax == 1; }},
      {64, none, [](const GameData& d) { return d.ATAdvItemsCost == 50; }},
      {65, [](GameData& d) { d.PetStage = 95; }, [](const GameData& d) { return d.StoryLimit == 34; }},
      {66, none, [](const GameData& d) { return d.ConjuringBonusTotal == 1; }},
      {68, [](GameData& d) { d.PetStage = 475; }, [](const GameData& d) { return d.CurrentSoul == 50000; }},
      {69, none, [](const GameData& d) { return d.CurrentSoul == 50000; }},
      {70, none, [](const GameData& d) { return d.Challenge10Max == 4; }},
      {72, none, [](const GameData& d) { return d.WarriorSkills && d.WarriorSkills->size() == 5; }},
      {75, none, [](const GameData& d) { return d.frankenbonus && d.frankenbonus->size() == 50; }},
      {77, none, [](const GameData& d) { return d.TerraScraperMaxHP == 5000000; }},
      {78, none, [](const GameData& d) { return d.DumpResetTimer == 518400; }},
      {79, none, [](const GameData& d) { return d.SAPrestigeUpgradesD && d.SAPrestigeUpgradesD->size() == 6; }},
      {80, none, [](const GameData& d) { return d.DumpTokenMaxBaby == 20000; }},
      {83, [](GameData& d) { d.DSMonsterPitTotalAPWarp = 3; },
       [](const GameData& d) { return d.DSMonsterPitTotalAPWarp == 0; }},
      {87, none, [](const GameData& d) { return d.DimensionalHP4 == 8e13; }},
      {89, none, [](const GameData& d) { return d.Platform == 1; }},
      {91, [](GameData& d) { d.FishingOffDefBonuses = 3; },
       [](const GameData& d) { return d.FishingOffDefBonuses == 0; }},
      {94, [](GameData& d) { d.DailyEventTimer = 1; }, [](const GameData& d) { return d.DailyEventTimer == 84600; }},
      {95, none, [](const GameData& d) { return d.GeneratorBonusAGRequiredExp == 1e9; }},
      {96, [](GameData& d) { d.MinionCoinCurrent = 9; }, [](const GameData& d) { return d.MinionCoinCurrent == 0; }},
      {97, none, [](const GameData& d) { return d.CandyBarFourCost == 500; }},
      {98, none, [](const GameData& d) { return d.CandyBarOneCost == 1; }},
      {99, [](GameData& d) { d.ArenaManaLimitCost = 7.5e6; },
       [](const GameData& d) { return d.ArenaManaLimitCostBD.ToDouble() == 7.5e6; }},
  };
  for (const Boundary& c : cases) {
    SCOPED_TRACE(c.step);
    // A record one version below the step must show the effect.
    EXPECT_TRUE(c.applied(Upgraded(c.step - 1, c.setUp)));
    // A record of the step's own version runs only the later steps and must not show it. This also
    // catches a row whose value comes from a later step.
    EXPECT_FALSE(c.applied(Upgraded(c.step, c.setUp)));
  }
}

TEST(MigrationSteps, AVersionZeroSaveGetsBothReincarnationHitPointSteps) {
  // Both fields start at zero here, so what they hold in the end is the ladder's work alone.
  const GameData d = Upgraded(0);
  EXPECT_EQ(d.ReincarnationCurrentHP, 50000000);
  EXPECT_EQ(d.ReincarnationMaxHP, 50000000);
}

TEST(MigrationSteps, AchievementCountersPastTheirTableAreCutAndTheirTrophiesTakenBack) {
  // The left counter is cut from 60 to 50, and the 10 trophies for the levels past the table go
  // back: 500 - 10 = 490. The right counter stays at 54 and costs no trophies, so the two tables
  // do not end at the same level.
  const GameData d = Upgraded(16, [](GameData& r) {
    r.CSTLeftLevelLevel = 60;
    r.CSTRightLevelLevel = 54;
    r.AchievementTrophy = 500;
  });
  EXPECT_EQ(d.CSTLeftLevelLevel, 50);
  EXPECT_EQ(d.AchievementTrophy, 490);
  EXPECT_EQ(d.CSTLeftLevelTarget, 2500);
  EXPECT_EQ(d.CSTRightLevelLevel, 54);
}

// An edited save's extreme counts wrap like the old version's ints instead of overflowing, and a stage or a
// level sum beyond the int range converts as (int) does.
TEST(MigrationSteps, ExtremeCountsWrapAndConvertAsTheOldIntsDid) {
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  // Step 18 takes 101 trophies back with the 101 mana cap levels. From kMin the first one taken
  // wraps to kMax and the other 100 lead to kMax - 100; from kMin + 50 the result is kMax - 50.
  // Signed overflow is undefined in C++, so the step needs arithmetic that wraps by definition.
  const GameData trophies = Upgraded(17, [](GameData& r) {
    r.AchievementTrophy = kMin;
    r.AchievementTrophyCurrent = kMin + 50;
    r.ManaCapLevel = 101;
  });
  EXPECT_EQ(trophies.AchievementTrophy, kMax - 100);  // step 18
  EXPECT_EQ(trophies.AchievementTrophyCurrent, kMax - 50);
  EXPECT_EQ(trophies.ManaCapLevel, 0);
  EXPECT_EQ(trophies.ManaCapTarget, 1050000);
  // One past kMax is kMin, and two past it is kMin + 1, which is what the two charge limits come
  // to.
  const GameData slots = Upgraded(62, [](GameData& r) {
    r.SoulFoodSlot = kMax;
    r.SoulPointSlot = kMax;
    r.FirstStepCompletion = 5;
  });
  EXPECT_EQ(slots.FoodChargeMax, kMin);  // step 63
  EXPECT_EQ(slots.PointChargeMax, kMin + 1);
  // A double beyond the int range has no defined result in a plain C++ cast, so the conversion has
  // to give kMin explicitly. In the next check the huge negative stage likewise leaves the quest
  // draw an empty range, which yields its lower bound, 1.
  EXPECT_EQ(Upgraded(33, [](GameData& r) { r.HouseCurrentLevel = 1e12; }).TownTotalLevel, kMin);  // step 34
  EXPECT_EQ(Upgraded(63, [](GameData& r) { r.MaxStage = -1e20; }).QuestStageGoal, 1);             // step 64
}

TEST(MigrationSteps, TheSlimeEssenceSpentIsRebuiltFromTheUpgradeLevels) {
  const GameData d = Upgraded(23, [](GameData& r) {
    // T(n) is the triangular number n(n + 1) / 2. Two levels of upgrade 1 come to T(T(2)) = T(3) =
    // 6, one level of upgrade 2 to 5 x T(T(1)) = 5, and the 7 unspent points are added, 18 in all.
    r.SAPrestigeUpgrades = MakeNetArray<std::int32_t>({0, 2, 1, 0, 0, 0});
    r.SAPrestigePoints = 7;
  });
  EXPECT_EQ(d.SATotalSlimeEssence, 7 + 6 + 5);  // T(T(2)) for upgrade 1, 5 x T(T(1)) for upgrade 2
  // An edited save's level of 2^31 - 1 is summed at once, not level by level.
  const GameData edited = Upgraded(23, [](GameData& r) {
    r.SAPrestigeUpgrades = MakeNetArray<std::int32_t>({std::numeric_limits<std::int32_t>::max(), 0, 0, 0, 0, 0});
  });
  // T(2^31 - 1) is about 2.3e18, and T of that about 2.7e36. A sum built level by level would take
  // some two billion rounds here, so the step needs the closed form. EXPECT_DOUBLE_EQ allows for
  // the rounding of doubles this large.
  const double t = 2147483647.0 * 2147483648.0 / 2;
  EXPECT_DOUBLE_EQ(edited.SATotalSlimeEssence, t * (t + 1) / 2);
}

TEST(MigrationSteps, SlimePrestigeCapsRefundTheirPoints) {
  const GameData d = Upgraded(42, [](GameData& r) {
    r.SAPrestigeUpgrades = MakeNetArray<std::int32_t>({0, 1000, 0, 0, 0, 0});
    // No points at the start, so the result is the refund alone: T(1000) = 500,500 less T(900) =
    // 405,450 leaves 95,050.
    r.SAPrestigePoints = 0;
  });
  EXPECT_EQ(d.SAPrestigePoints, 95050);  // T(1000) - T(900)
  EXPECT_EQ((*d.SAPrestigeUpgrades)[1], 900);
  EXPECT_EQ((*d.SAPrestigeUpgradesD)[1], 900);  // step 79 copies the capped levels
}

TEST(MigrationSteps, TheCraftingSkillNeedsItemThreeFourteenAboveLevelThreeHundred) {
  // The ids and the levels are two JSON lists matched by position, so item 314 in second place has
  // the second level, the one that varies here.
  const auto skill = [](int level) {
    return Upgraded(53,
                    [level](GameData& r) {
                      r.invEquippedItemIDs = "{\"Items\":[5,314]}";
                      r.invEquippedItemLevels = "{\"Items\":[1," + std::to_string(level) + "]}";
                      r.VoidCraftingSkill = 10;
                    })
        .VoidCraftingSkill;
  };
  // The skill is set to 70 rather than raised by a fixed amount: it becomes 70 from 10 here and
  // from 0 in the bag case below. Level 300 itself is not enough.
  EXPECT_EQ(skill(301), 70);
  EXPECT_EQ(skill(300), 10);
  // The item counts in the inventory as well as when it is worn.
  const GameData inBag = Upgraded(53, [](GameData& r) {
    r.invInventoryItemIDs = "{\"Items\":[314]}";
    r.invInventoryItemLevels = "{\"Items\":[400]}";
  });
  EXPECT_EQ(inBag.VoidCraftingSkill, 70);
  // Lists that cannot be parsed count as holding no item, and the upgrade carries on without
  // failing.
  const GameData garbled = Upgraded(53, [](GameData& r) { r.invEquippedItemIDs = "not json"; });
  EXPECT_EQ(garbled.VoidCraftingSkill, 0);
}

TEST(MigrationSteps, VersionsSixtySixToSixtyEightGetTheFiftyThousandSoulsOnceByStage) {
  // One stage on each side of 475, where the payment passes from step 69 to step 68. Getting
  // 50,000 and not 100,000 shows that no save is paid by both.
  for (const double stage : {100.0, 500.0}) {
    SCOPED_TRACE(stage);
    EXPECT_EQ(Upgraded(66, [stage](GameData& r) { r.PetStage = stage; }).CurrentSoul, 50000);
    EXPECT_EQ(Upgraded(67, [stage](GameData& r) { r.PetStage = stage; }).CurrentSoul, 50000);
  }
  // A version-68 save is past step 68, so only step 69 is left to pay it, and that step pays below
  // stage 475 only.
  EXPECT_EQ(Upgraded(68, [](GameData& r) { r.PetStage = 474; }).CurrentSoul, 50000);
  EXPECT_EQ(Upgraded(68, [](GameData& r) { r.PetStage = 475; }).CurrentSoul, 0);
  // Step 67 resets the demonic upgrades of a version-66 save past stage 474 only.
  const auto level = [](std::int32_t version, double stage) {
    return Upgraded(version,
                    [stage](GameData& r) {
                      r.PetStage = stage;
                      r.DemonicUpgradeGoldLevel = 9;
                    })
        .DemonicUpgradeGoldLevel;
  };
  // The level starts at 9. It is reset for version 66 at stage 475, kept one stage lower, and kept
  // for version 65 at any stage tested, since step 67 does not run for that version.
  EXPECT_EQ(level(66, 475), 0);
  EXPECT_EQ(level(66, 474), 9);
  EXPECT_EQ(level(65, 475), 9);
}

TEST(MigrationSteps, OldSavesSayWhichVersionTheyCameFrom) {
  test::LogCatcher log;
  Upgraded(78);
  // Exactly one line for the whole upgrade, however many steps ran, naming the version the save
  // came with.
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0], "Loaded in 78");
  EXPECT_EQ(log.levels[0], platform::LogLevel::Warning);
  // Emptied so that the second half sees only what the version-79 upgrade logs, which is nothing.
  log.lines.clear();
  Upgraded(79);
  EXPECT_TRUE(log.lines.empty());
}

TEST(MigrationSteps, TheQuestStageOfVersionSixtyFourIsDrawnFromTheInjectedSource) {
  // Upgrades from version 63, so step 64 draws the quest goal, with the seed and the highest stage
  // as the two inputs.
  const auto draw = [](std::uint64_t seed, double maxStage) {
    return Upgraded(
        63, [maxStage](GameData& r) { r.MaxStage = maxStage; }, seed);
  };
  // Several sizes of MaxStage, all below the 1,000 from which no goal is drawn. Whatever the draw,
  // the goal stays at 1 or more and below the highest stage reached.
  for (const double m : {60.0, 250.0, 450.0, 900.0}) {
    SCOPED_TRACE(m);
    const GameData a = draw(7, m), b = draw(7, m);
    EXPECT_EQ(a.QuestStageGoal, b.QuestStageGoal);  // the same source, the same draw
    EXPECT_EQ(a.QuestTargetKill, b.QuestTargetKill);
    EXPECT_LT(a.QuestStageGoal, m);
    EXPECT_GE(a.QuestStageGoal, 1);
  }
  EXPECT_EQ(draw(7, 5).QuestStageGoal, 1);     // an empty range gives its lower bound
  // The 0 is the starting value of a record built without defaults, so it shows that the goal was
  // not written at all.
  EXPECT_EQ(draw(7, 5000).QuestStageGoal, 0);  // from stage 1,000 on the goal stays
  std::set<std::int32_t> goals;
  // Equal draws from equal seeds would also pass with a constant goal. Twenty seeds giving more
  // than one goal show that the injected source is really used.
  for (std::uint64_t seed = 1; seed <= 20; ++seed) goals.insert(draw(seed, 900).QuestStageGoal);
  EXPECT_GT(goals.size(), 1u);
}

TEST(MigrationSteps, LegacyDoublesBecomeBigValuesAtVersionSixtyFour) {
  const GameData d = Upgraded(63, [](GameData& r) {
    r.GoldCurrent = 1.5e30;
    // Both goal arrays are filled by hand because step 57, which creates them for older saves,
    // does not run from version 63.
    r.OffenseGoal = MakeNetArray<double>({1, 2});
    r.DefenseGoal = MakeNetArray<double>({3, 4});
  });
  // Compared without a tolerance: the conversion to a BigValue and back must return exactly the
  // same double.
  EXPECT_EQ(d.GoldCurrentBD.ToDouble(), 1.5e30);
  ASSERT_EQ(d.OffenseGoalBD->size(), 2u);
  EXPECT_EQ((*d.DefenseGoalBD)[1].ToDouble(), 4);
}

}  // namespace
}  // namespace vork
