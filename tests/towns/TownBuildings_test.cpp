// The gold town's fourteen buildings: a level's price, counters, effect and soul progress; the caps with their
// shop items; the challenges' price factors; the temple's monster recompute at the band edges; the hub values
// the house and the cottage write each frame; the reset.
#include <gtest/gtest.h>

#include <cmath>

#include "TownScene.h"
#include "battle/StageLaws.h"
#include "prestige/ChallengeCatalogue.h"

namespace vork {
namespace {

using test::TownScene;

// Checks what buying a town level does by setting state directly on a headless scene, purchasing,
// and reading the result back from the building, the game manager and the managers that use its
// bonus. Purchases go through a town's click handler or through Upgrade on the building itself.
// Stage, challenge and completions have to be in place before the purchase they should affect,
// because prices and stored bonuses move at that moment. The House and Cottage hub values are
// different: they need a frame to run. A scene is built anew for each table row, so no level,
// price or gold carries over between rows.
TEST(TownBuilding, GoldEqualToThePriceBuysOneLevelWithItsCountersAndLeavesNothing) {
  TownScene s;
  TownBuilding& school = s.Town(TownId::School);
  ASSERT_EQ(school.Cost(), BigValue(2500));
  // Gold replaces the whole stock instead of adding to it, so the purchase below starts from
  // exactly the price.
  s.Gold(2500);
  const BigValue goldBefore = s.Get<CSTAchievements>().CSTTotalGoldCurrentBD;
  s.Get<SchoolTown>().ClickSchoolUpgrade();
  EXPECT_EQ(school.Level(), 1.0);
  EXPECT_TRUE(s.gm->GoldCurrentBD.IsZero());
  EXPECT_EQ(s.Get<CSTAchievements>().CSTTotalGoldCurrentBD, goldBefore + BigValue(2500));
  EXPECT_EQ(s.Get<CSTAchievements>().CSTTotalLevelCurrent, 1.0);
  EXPECT_EQ(s.gm->TownTotalLevel, 1);
  EXPECT_EQ(s.Get<SchoolTown>().SchoolBonus, 102.0);
  // 2500 × 1.25 = 3125, which is why 3124 is the amount refused below.
  EXPECT_EQ(school.Cost(), BigValue(2500 * 1.25));
  // One gold short of the next price: nothing changes.
  s.Gold(3124);
  s.Get<SchoolTown>().ClickSchoolUpgrade();
  EXPECT_EQ(school.Level(), 1.0);
  EXPECT_EQ(s.gm->GoldCurrentBD, BigValue(3124));
}

TEST(TownBuilding, EachBuildingStopsAtItsCapWithTheShopItemsItOwns) {
  struct Case {
    TownId id;
    double temple1, temple3, sanctuary5, sanctuary20, arena, tribute;
    double cap;
  };
  // The shop bonuses add to the base cap: Temple 95 + 1 + 3 = 99, Sanctuary 25 + 5 + 20 + 45 + 4 =
  // 99.
  const Case cases[] = {
      {TownId::Cottage, 0, 0, 0, 0, 0, 0, 35},     {TownId::DemonsPens, 0, 0, 0, 0, 0, 0, 50},
      {TownId::Temple, 0, 0, 0, 0, 0, 0, 95},      {TownId::Temple, 1, 3, 0, 0, 0, 0, 99},
      {TownId::Sanctuary, 0, 0, 0, 0, 0, 0, 25},   {TownId::Sanctuary, 0, 0, 5, 20, 45, 4, 99},
      {TownId::House, 0, 0, 0, 0, 0, 0, INFINITY},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(InfoOf(c.id).name) + " " + std::to_string(c.cap));
    TownScene s;
    // High enough to open the buildings in the table, so that only the cap can refuse a level.
    s.gm->MaxStage = 200;
    s.tm->TempleMax1Bonus = c.temple1;
    s.tm->TempleMax3Bonus = c.temple3;
    s.tm->SanctuaryMax5Bonus = c.sanctuary5;
    s.tm->SanctuaryMax20Bonus = c.sanctuary20;
    s.Get<ArenaShop>().ATSanctuaryLevel = c.arena;
    s.Get<TributeShop>().TSSanctuaryLevel = c.tribute;
    TownBuilding& b = s.Town(c.id);
    EXPECT_EQ(b.Cap(), c.cap);
    // Infinity minus one is still infinity, so an uncapped building has no last level to step up
    // from.
    if (std::isinf(c.cap)) continue;
    // Writing the level leaves the price where it was; one purchase then reaches the cap and the
    // next must be refused.
    b.Level() = c.cap - 1;
    s.gm->GoldCurrentBD = BigValue(1, 300);
    b.Upgrade();
    EXPECT_EQ(b.Level(), c.cap);
    const BigValue gold = s.gm->GoldCurrentBD;
    b.Upgrade();
    EXPECT_EQ(b.Level(), c.cap);
    EXPECT_EQ(s.gm->GoldCurrentBD, gold);
  }
}

TEST(TownBuilding, ALockedBuildingIsRefusedUntilTheBestStageReachesIt) {
  TownScene s;
  // Far more than either price, which leaves the stage lock as the only ground for refusal.
  s.Gold(1e12);
  s.gm->MaxStage = 24;
  s.Get<SanctuaryTown>().ClickSanctuaryUpgrade();
  s.Get<FarmTown>().ClickFarmUpgrade();
  EXPECT_EQ(s.Town(TownId::Sanctuary).Level(), 0.0);
  s.gm->MaxStage = 25;
  s.Get<SanctuaryTown>().ClickSanctuaryUpgrade();
  EXPECT_EQ(s.Town(TownId::Sanctuary).Level(), 1.0);
  EXPECT_EQ(s.Get<SanctuaryTown>().SanctuaryBonus, 99.0);
  // The Farm was clicked only at stage 24, so its level shows that refusal and says nothing about
  // stage 25.
  EXPECT_EQ(s.Town(TownId::Farm).Level(), 0.0);
}

TEST(TownBuilding, RealEstateAndTheHardestChallengeChangeThePriceFactor) {
  struct Case {
    int challenge, completions;
    TownId id;
    double factor;
  };
  // Against the Temple's plain 1.2, Real Estate multiplies the factor by 1.5 with no completions
  // and by 2.5 with two, the hardest challenge by 2. The kNone row shows that five completions
  // alone leave it at 1.2.
  const Case cases[] = {
      {challenges::kRealEstate, 0, TownId::Temple, 1.8},
      {challenges::kRealEstate, 2, TownId::Temple, 3.0},
      {challenges::kHardestChallengeEver, 0, TownId::Temple, 2.4},
      {challenges::kNone, 5, TownId::Temple, 1.2},
      {challenges::kRealEstate, 0, TownId::Cottage, 3},
      {challenges::kHardestChallengeEver, 0, TownId::Cottage, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.challenge) + "/" + std::to_string(c.completions));
    TownScene s;
    s.ac->CurrentChallenge = c.challenge;
    s.ac->Challenge12Completion = c.completions;
    TownBuilding& b = s.Town(c.id);
    // Read before buying, since Upgrade moves the cost; the quotient of the new cost and this one
    // is the growth factor.
    const double start = b.Cost().ToDouble();
    s.Gold(start);
    b.Upgrade();
    ASSERT_EQ(b.Level(), 1.0);
    EXPECT_NEAR(b.Cost().ToDouble() / start, c.factor, 1e-12);
  }
}

TEST(TownBuilding, StepBonusesKeepTheStepInForceAtEachLevel) {
  TownScene s;
  s.gm->MaxStage = 100;
  s.Gold(1e15);
  s.Get<SmithyTown>().ClickSmithyUpgrade();  // C = 0: +5
  // Changed between the two Smithy purchases on purpose: 100 + 5 + 15 = 120, whereas recomputing
  // both levels at the later step would give 130.
  s.ac->Challenge12Completion = 2;
  s.Get<SmithyTown>().ClickSmithyUpgrade();    // C = 2: +15
  s.Get<BrothelTown>().ClickBrothelUpgrade();  // C = 2: +6
  EXPECT_EQ(s.Get<SmithyTown>().SmithyBonus, 120.0);
  EXPECT_EQ(s.Get<BrothelTown>().BrothelBonus, 106.0);
  s.Get<SlavePensTown>().ClickSlavePensUpgrade();
  EXPECT_EQ(s.Get<SlavePensTown>().SlavePensBonus, 102.0);
  // Compared as a difference, so the test does not depend on the starting limit.
  const double demons = s.Get<Reproduction>().ReproductionMaxSlaves;
  s.Get<SlaveQuartersTown>().ClickSlavesQuarterUpgrade();
  EXPECT_EQ(s.Get<Reproduction>().ReproductionMaxSlaves, demons + 1);
}

TEST(TownBuilding, TheTempleRecomputesTheStageMonsterByTheStageChangesLawsAtEveryBandEdge) {
  for (const int stage : {1, 10, 100, 300}) {
    SCOPED_TRACE(stage);
    TownScene s;
    s.gm->MaxStage = 400;
    // The argument is one less than the wanted stage, 0 for stage 1; the assert below makes sure
    // the scene really stands on the band edge.
    s.gm->ChangeStage(stage - 1);
    ASSERT_EQ(s.gm->Stage, stage);
    Fighting& f = s.Get<Fighting>();
    // A marker set after the stage change, so a purchase that refilled the monster's hit points
    // would overwrite it.
    f.MonsterCurrentHPBD = BigValue(7);
    const BigValue gold = f.MonsterGoldRewardBD;
    s.Gold(5000);
    s.Get<TempleTown>().ClickTempleUpgrade();
    ASSERT_EQ(s.gm->TempleBonus, 99.0);
    // TempleBonus is a percentage, while the stage laws take a fraction: 99 becomes 0.99.
    const double tb = 0.99;
    EXPECT_EQ(f.MonsterDefenseBD, StageLaws::Def(stage, tb));
    EXPECT_EQ(f.MonsterDamageBD, StageLaws::Dmg(stage, tb));
    EXPECT_EQ(f.MonsterMaxHPBD, StageLaws::Def(stage, tb) * BigValue(5));
    EXPECT_EQ(f.MonsterDefenseSP1BD, StageLaws::Def(stage + 1, tb));
    EXPECT_EQ(f.MonsterDamageSP1BD, StageLaws::Dmg(stage + 1, tb));
    // Stage 1 has no stage below it, so its neighbour values must be zero.
    if (stage == 1) {
      EXPECT_TRUE(f.MonsterDefenseSM1BD.IsZero());
      EXPECT_TRUE(f.MonsterDamageSM1BD.IsZero());
    } else if (stage == 10) {
      // The temple's own rule at stage 10: the stage below keeps the values of the stage change.
      EXPECT_EQ(f.MonsterDefenseSM1BD, StageLaws::Def(9, 1));
      // A factor of 1 is the undiscounted law, in force when the stage was entered before the
      // Temple had a level.
      EXPECT_EQ(f.MonsterDamageSM1BD, StageLaws::Dmg(9, 1));
    } else {
      EXPECT_EQ(f.MonsterDefenseSM1BD, StageLaws::Def(stage - 1, tb));
      EXPECT_EQ(f.MonsterDamageSM1BD, StageLaws::Dmg(stage - 1, tb));
    }
    EXPECT_EQ(f.MonsterCurrentHPBD, BigValue(7));  // hit points and rewards stay
    EXPECT_EQ(f.MonsterGoldRewardBD, gold);
  }
  // The next stage of 300 follows the damage: defense = damage / 1.5.
  EXPECT_EQ(StageLaws::Def(301, 0.99), StageLaws::Dmg(301, 0.99) / BigValue(1.5));
}

TEST(TownBuilding, EveryLevelGrantsSoulProgressWithinTheDailyCapTheFarmToo) {
  TownScene s;
  s.gm->MaxStage = 200;
  s.Gold(1e12);
  const double spirit = s.gm->CurrentSpirit;
  s.Get<FarmTown>().ClickFarmUpgrade();
  EXPECT_EQ(s.gm->CurrentSpirit, spirit + 500);
  // The daily count is kept on a smaller scale than the progress: a grant of 500 leaves it at 0.5.
  EXPECT_EQ(s.gm->SoulLimit, 0.5);
  s.Get<AchievementBattle>().AchievementTrophy = 10000;
  s.Get<HouseTown>().ClickHouseUpgrade();
  EXPECT_EQ(s.gm->CurrentSpirit, spirit + 500 + 200);
  // Past the daily cap the level is bought all the same, without soul progress.
  s.gm->SoulLimit = 10000.5;
  s.Get<HouseTown>().ClickHouseUpgrade();
  EXPECT_EQ(s.Town(TownId::House).Level(), 2.0);
  EXPECT_EQ(s.gm->CurrentSpirit, spirit + 700);
}

TEST(TownBuilding, AFarmLevelRecomputesTheThreeGatheringCostsFloored) {
  TownScene s;
  s.gm->MaxStage = 200;
  // The levels 9, 10 and 25 give tiers 1, 2 and 3 after the inner floor, so a missing floor would
  // show in the costs.
  s.gt->VoidGatheringLevel = 9;
  s.gt->AstralGatheringLevel = 10;
  s.gt->DivineGatheringLevel = 25;
  s.Get<BattlefieldUpgrade>().DemonicUpgradeGatheringCostLevel = 5;
  s.Gold(1e9);
  s.Get<FarmTown>().ClickFarmUpgrade();
  // floor(floor(level / 10 + 1) × 500 / 1.01 / 1.1)
  EXPECT_EQ(s.gt->VoidGatheringCost, 450.0);
  // Tier 2: 1000 / 1.01 / 1.1 is about 900.09, floored to 900.
  EXPECT_EQ(s.gt->AstralGatheringCost, 900.0);
  EXPECT_EQ(s.gt->DivineGatheringCost, 1350.0);
}

TEST(TownBuilding, HouseAndCottageWriteTheirHubBonusEachFrameAfterALoadToo) {
  TownScene s;
  s.Town(TownId::House).Level() = 10;  // as a load leaves them, without a level-up
  s.Town(TownId::Cottage).Level() = 35;
  s.ac->Challenge12Completion = 1;
  s.Frames(1);
  // With one completion a House level is worth 4, so 100 + 10 × 4 = 140.
  EXPECT_EQ(s.gm->HouseGoldBonus, 140.0);
  // 100 + 35 × 2 = 170.
  EXPECT_EQ(s.gm->CottageManaTimerBonus, 170.0);
}

TEST(TownReset, ReincarnationPutsTheTownBackWithTheChallengesStartPricesAndKeepsTheToggles) {
  struct Case {
    int challenge, completions;
    double factor;
  };
  for (const Case& c : {Case{challenges::kNone, 3, 1}, Case{challenges::kRealEstate, 1, 100},
                        Case{challenges::kHardestChallengeEver, 0, 100}}) {
    SCOPED_TRACE(c.challenge);
    TownScene s;
    s.gm->MaxStage = 200;
    s.Gold(1e15);
    // Bought before the challenge is set, so the levels, prices and bonuses have all moved by the
    // time TownReset has to put them back.
    for (TownBuilding* b : TownsOf(*s.gm)) b->Upgrade();
    s.at->TempleAuto();
    s.ac->CurrentChallenge = c.challenge;
    s.ac->Challenge12Completion = c.completions;
    s.Get<AcceptReincarnation>().TownReset();
    for (TownBuilding* b : TownsOf(*s.gm)) {
      EXPECT_EQ(b->Level(), 0.0) << b->Info().name;
      // The challenge's factor applies to the start price: the School's 2,500 becomes 250,000 at
      // factor 100.
      EXPECT_EQ(b->Cost(), BigValue(b->Info().startPrice * c.factor)) << b->Info().name;
      // Bonus() can be null, so it must be tested before it is read.
      if (b->Bonus() != nullptr) {
        EXPECT_EQ(*b->Bonus(), 100.0) << b->Info().name;
      }
    }
    EXPECT_EQ(s.gm->TempleBonus, 100.0);
    EXPECT_EQ(s.at->TempleOnOff, 1);
  }
}

TEST(TownTable, TheHubsReferencesFollowTheTablesOrder) {
  TownScene s;
  const auto towns = TownsOf(*s.gm);
  // TownScene::Town uses the id as an index into this list, so a swapped entry would hand other
  // tests the wrong building.
  for (int k = 0; k < kTownCount; ++k) EXPECT_EQ(static_cast<int>(towns[static_cast<std::size_t>(k)]->Id()), k);
}

}  // namespace
}  // namespace vork
