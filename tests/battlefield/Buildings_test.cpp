// The summoning buildings and the hell spirit shop: the price laws, the purchases and their gates, and the
// summon clock in normal steps and in the warp.
#include <gtest/gtest.h>

#include <cmath>

#include "BattlefieldScene.h"
#include "content/BattlefieldTables.h"

namespace vork::test {
namespace {

struct Buildings : ::testing::Test {
  BattlefieldScene s;
  BattlefieldBuilding& b = *s.bfb;
  BattlefieldHellSpiritShop& hs = *s.bfhs;
  void SetUp() override { s.gm->HellPowerPerTick = 1; }
  // Steps of the summon clock; each completed cycle draws 100, a triple only at a 100 % chance.
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) {
      if (pushed_ == s.summonRolls.Draws()) {
        s.summonRolls.Push(100.f);
        ++pushed_;
      }
      b.BuildingTick();
    }
  }
  std::size_t pushed_ = 0;
};

TEST_F(Buildings, PricesFollowTheirLawsFromTheFirstBuildingOn) {
  const double starts[] = {500, 2000, 8000, 32000, 128000};
  const double cycles[] = {3000, 6000, 9000, 12000, 15000};
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(b.Price(k), starts[k - 1]);
    EXPECT_EQ(b.SummonTime(k), cycles[k - 1]);
  }
  s.gm->HellPower = 1e9;
  const double graveyard[] = {1035, 1614, 2242, 2923};
  double paid = 500;
  for (double price : graveyard) {
    b.BuyBuilding1();
    EXPECT_EQ(b.Building1Price, price);
    paid += price;
  }
  EXPECT_EQ(s.gm->HellPower, 1e9 - (paid - 2923));
}

TEST_F(Buildings, ABuildingIsPaidFromTheUnroundedPoolAndTheHeavenGateWaitsForWave150) {
  s.gm->HellPower = 499.6;
  b.BuyBuilding1();
  EXPECT_EQ(b.Building1Quantity, 0);
  s.gm->HellPower = 500;
  b.BuyBuilding1();
  EXPECT_EQ(b.Building1Quantity, 1);
  EXPECT_EQ(s.gm->HellPower, 0);

  s.gm->HellPower = 1e6;
  s.bfa->BattlefieldHighestWaveCurrent = 149;
  b.BuildingDisplay();
  b.BuyBuilding5();
  EXPECT_EQ(b.Building5Quantity, 0);
  EXPECT_EQ(b.Display.texts[4], "");  // the gate's label is not written before it opens
  s.bfa->BattlefieldHighestWaveCurrent = 150;
  b.BuildingTick();  // the shared summon multiplier is made by the first step
  b.BuyBuilding5();
  EXPECT_EQ(b.Building5Quantity, 1);
  EXPECT_EQ(b.Display.texts[4], "Qty\n1\n\nSummon\n1.00\n\nPrice\n272,446");
}

TEST_F(Buildings, OneGraveyardSummonsOneSkeletonEvery3000StepsOrThreeOnATriple) {
  s.gm->HellPower = 500;
  b.BuyBuilding1();
  Ticks(2999);
  EXPECT_EQ(s.bfm->Unit1Quantity, 0);
  EXPECT_FLOAT_EQ(b.Display.bars[0], 2999.f / 3000);
  Ticks(1);
  EXPECT_EQ(s.bfm->Unit1Quantity, 1);
  EXPECT_EQ(b.Building1SummonCurrentTime, 0);
  s.Get<ClassesMain>().NecromancerSummonCritBonus = 100;
  Ticks(3000);
  EXPECT_EQ(s.bfm->Unit1Quantity, 4);
  EXPECT_EQ(b.BuildingTriple, 3);
}

TEST_F(Buildings, WithoutHellSpiritProductionNothingMovesButTheBonusIsStillMade) {
  b.Building1Quantity = 1;
  b.Building1SummonCurrentTime = 10;
  s.gm->HellPowerPerTick = 0;
  s.Get<TrophyMain>().BFSMN5Bonus = 1;
  Ticks(5000);
  EXPECT_EQ(b.Building1SummonCurrentTime, 10);
  EXPECT_EQ(s.bfm->Unit1Quantity, 0);
  EXPECT_EQ(b.BuildingSmnBonus, 2);
}

TEST_F(Buildings, TheWarpStepsFiftySecondsAndASurplusCompletesOneCycleAStep) {
  b.Building1Quantity = 1;
  s.bfm->TimeWarpOnOff = 1;
  Ticks(5);
  EXPECT_EQ(s.bfm->Unit1Quantity, 0);
  Ticks(1);
  EXPECT_EQ(s.bfm->Unit1Quantity, 1);  // 6 × 500 tenths = one 3000-tenth cycle
  // At summon speed 45 the cycle is 300 tenths, under one warp step: one a step, the surplus grows.
  hs.Building1SmnSpdLevel = 45;
  b.Building1SummonCurrentTime = 0;
  s.bfm->Unit1Quantity = 0;
  Ticks(4);
  EXPECT_EQ(s.bfm->Unit1Quantity, 4);
  EXPECT_DOUBLE_EQ(b.Building1SummonTime, 300);
  EXPECT_DOUBLE_EQ(b.Building1SummonCurrentTime, 4 * 200.0);
  // After the warp the banked surplus keeps completing one cycle a step until under one cycle.
  s.bfm->TimeWarpOnOff = 0;
  Ticks(3);
  EXPECT_EQ(s.bfm->Unit1Quantity, 6);
  EXPECT_LT(b.Building1SummonCurrentTime, 300);
}

TEST_F(Buildings, AmountsRoundHalvesToEvenAndTheNecromancerAddsTheLowerType) {
  struct Case {
    double bonus;  // the trophy's summon bonus: the product is 1 + bonus
    double troops;
  };
  const Case cases[] = {{1.5, 2}, {2.5, 4}, {-0.6, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bonus);
    s.Get<TrophyMain>().BFSMN5Bonus = c.bonus;
    b.Building1Quantity = 1;
    b.Building1SummonCurrentTime = 2999;
    s.bfm->Unit1Quantity = 0;
    Ticks(1);
    EXPECT_EQ(s.bfm->Unit1Quantity, c.troops);
    EXPECT_EQ(b.Building1SummonCurrentTime, 0);  // a cycle below half a troop is spent all the same
  }
  // A Tree Hut with the necromancer's talent: n goblins and 1.5 × n skeletons, both from the unrounded n.
  s.Get<TrophyMain>().BFSMN5Bonus = 0.5;  // n = 1.5
  s.Get<TalentTreeMain>().NecromancerActiveLevel = 1;
  s.Get<TalentTreeMain>().NecromancerPriceBonus = 0.5;
  b.Building1Quantity = 0;
  b.Building2Quantity = 1;
  b.Building2SummonCurrentTime = 5999;
  s.bfm->Unit1Quantity = s.bfm->Unit2Quantity = 0;
  Ticks(1);
  EXPECT_EQ(s.bfm->Unit2Quantity, 2);  // 1.5 → 2
  EXPECT_EQ(s.bfm->Unit1Quantity, 2);  // 2.25 → 2
}

TEST_F(Buildings, TheCoversOfTheLatePagesAndTheHeavenGate) {
  struct Case {
    int portal;
    double wave;
    bool pages, gate;
  };
  const Case cases[] = {{0, 200, true, false}, {1, 99, true, true}, {1, 100, false, true}, {1, 150, false, false}};
  for (const Case& c : cases) {
    s.Get<MonsterPop>().DimensionalDead2 = c.portal;
    s.bfa->BattlefieldHighestWaveCurrent = c.wave;
    b.UnlockBuilding();
    EXPECT_EQ(b.Display.pageLocks, c.pages) << c.portal << " " << c.wave;
    EXPECT_EQ(b.Display.heavenGateLock, c.gate) << c.wave;
  }
}

// ---- the hell spirit shop ----

TEST_F(Buildings, ShopCostsFollowTheirLaws) {
  struct Law {
    int row;
    std::vector<double> costs;  // levels 0, 1, ...
  };
  const Law laws[] = {
      {0, {200, 412, 640, 884}},
      {1, {1000, 2158, 3521, 5130}},
      {13, {15000, 45000, 135000, 405000}},
      {8, {51600, 108480}},
  };
  for (const Law& l : laws) {
    SCOPED_TRACE(l.row);
    s.gm->HellPower = 1e12;
    for (double cost : l.costs) {
      EXPECT_EQ(hs.Cost(l.row), cost);
      const double before = s.gm->HellPower;
      s.bfa->BattlefieldHighestWaveCurrent = 150;
      hs.Buy(l.row);
      EXPECT_EQ(before - s.gm->HellPower, cost);
    }
  }
}

TEST_F(Buildings, ShopCapsAndTheHeavenGateGate) {
  s.gm->HellPower = 1e300;
  hs.Building1SmnSpdLevel = 44;
  hs.UpgradeBuilding1SmnSpd();
  EXPECT_EQ(hs.Building1SmnSpdLevel, 45);
  const double price = hs.Building1SmnSpdPrice;
  EXPECT_EQ(price, hs.CostAt(1, 45, 0));
  hs.UpgradeBuilding1SmnSpd();
  EXPECT_EQ(hs.Building1SmnSpdLevel, 45);
  EXPECT_EQ(hs.Building1SmnSpdPrice, price);
  hs.HellSpiritUpgradeResetTimerLevel = 199;
  hs.UpgradeHSResetTimer();
  hs.UpgradeHSResetTimer();
  EXPECT_EQ(hs.HellSpiritUpgradeResetTimerLevel, 200);

  s.bfa->BattlefieldHighestWaveCurrent = 149;
  hs.UpgradeBuilding5Smn();
  hs.UpgradeBuilding5SmnSpd();
  EXPECT_EQ(hs.Building5SmnLevel + hs.Building5SmnSpdLevel, 0);
  s.bfa->BattlefieldHighestWaveCurrent = 150;
  hs.UpgradeBuilding5Smn();
  EXPECT_EQ(hs.Building5SmnLevel, 1);
}

TEST_F(Buildings, TheShopComparesTheRoundedPoolAndNeverLeavesItBelowZero) {
  s.gm->HellPower = 199.4;
  hs.UpgradeBuilding1Smn();
  EXPECT_EQ(hs.Building1SmnLevel, 0);
  s.gm->HellPower = 2499.5;  // rounds to 2500 (halves to even), the wave upgrade's cost
  hs.UpgradeHSWaveHP();
  EXPECT_EQ(hs.HellSpiritUpgradeWaveHPLevel, 1);
  EXPECT_EQ(s.gm->HellPower, 0);
}

TEST_F(Buildings, TheWaveAndTimerUpgradesShrinkWhatRunsNow) {
  s.gm->HellPower = 1e9;
  s.bfm->BattlefieldCurrentHPBD = BigValue(1000);
  hs.UpgradeHSWaveHP();
  EXPECT_EQ(s.bfm->BattlefieldCurrentHPBD.ToDouble(), 1000 * 0.9800000190734863);
  EXPECT_EQ(s.bfm->BattlefieldMaxHPBD.ToDouble(), 250000);
  s.bfm->DailyUnitResetTimer = 3600;
  hs.UpgradeHSResetTimer();
  EXPECT_EQ(s.bfm->DailyUnitResetTimer, 3600 * 0.9800000190734863);
  EXPECT_GT(s.bfm->DailyUnitResetTimer, 3600 * 0.98);
}

TEST_F(Buildings, TheNecromancerExponentReachesTheSixCostsAtTheTabOpening) {
  hs.HellSpiritUpgradeWaveHPLevel = 4;
  hs.Building1SmnLevel = 4;
  const double building = hs.Building1SmnPrice;
  s.Get<TalentTreeMain>().NecromancerLowSumBonus = 0.25;
  EXPECT_EQ(hs.HellSpiritUpgradeWaveHPCost, 2500);  // stored costs wait for the recomputation
  s.RunClocks();
  s.Get<OpenCloseFeature>().BattlefieldOpening();
  EXPECT_EQ(hs.HellSpiritUpgradeWaveHPCost, std::round(std::pow(std::pow(5 * 2500.0, 1 + 4 / 150.0), 0.75)));
  EXPECT_EQ(hs.Building1SmnPrice, building);  // the building rows carry no exponent and are not recomputed
}

TEST_F(Buildings, BuildingsAndShopLevelsGoThroughTheSave) {
  s.gm->HellPower = 1e9;
  b.BuyBuilding2();
  b.Building2SummonCurrentTime = 1234;
  hs.UpgradeBuilding2Smn();
  auto loaded = s.SavedAndLoaded();
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->bfb->Building2Quantity, 1);
  EXPECT_EQ(loaded->bfb->Building2Price, b.Building2Price);
  EXPECT_EQ(loaded->bfb->Building2SummonCurrentTime, 1234);
  EXPECT_EQ(loaded->bfhs->Building2SmnLevel, 1);
  EXPECT_EQ(loaded->bfhs->Building2SmnPrice, hs.Building2SmnPrice);
}

// A card's text is made again only when one of its figures or the number format moved.
TEST_F(Buildings, ACardsTextFollowsItsFiguresAndTheNumberFormat) {
  b.BuildingDisplay();
  const std::string empty = b.Display.texts[0];
  b.Building1Quantity = 12345678901;  // a figure moved without a purchase (a load)
  b.BuildingDisplay();
  const std::string held = b.Display.texts[0];
  EXPECT_NE(held, empty);
  EXPECT_NE(held.find("12.346e9"), std::string::npos) << held;  // engineering, a new game's format
  s.gm->NumberFormat = StringUtils::NF_SHORT;
  b.BuildingDisplay();
  EXPECT_NE(b.Display.texts[0], held);
}

}  // namespace
}  // namespace vork::test
