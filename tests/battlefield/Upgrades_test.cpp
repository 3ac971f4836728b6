// The Hell Mana and Demonic Essence shops: prices, purchases and what a purchase changes elsewhere.
#include <gtest/gtest.h>

#include <cmath>

#include "BattlefieldScene.h"

namespace vork::test {
namespace {

// Rows by table position.
constexpr int kSkeletonAtk = 0, kSkeletonCoD = 1, kGoblinAtk = 3, kCyclopsAtk = 9, kAngelSpeed = 14;
// Demonic rows count from zero on their own. A row is the window's entry number less 21: wave HP
// is 25 - 21 = 4 and training is 36 - 21 = 15.
constexpr int kUnitsAtk = 0, kBuilding = 1, kWaveHP = 4, kResetTimer = 5, kGatheringCost = 11, kTraining = 15;

// The price fields are stored values that change only when recomputed, while HellManaPrice and
// DemonicCost work a price out from row, level and discount factor, with an exponent cut as
// DemonicCost's last argument.
TEST(BattlefieldUpgradePrices, FollowTheirLawsWithTheDiscountAndTheNecromancerExponent) {
  BattlefieldScene s;
  BattlefieldUpgrade& u = *s.bfu;
  EXPECT_EQ(u.DemonicUpgradeUnitsAtkCost, 1);  // a new game's first cost, until the first recomputation
  u.UpgradePriceStates();
  EXPECT_EQ(u.DemonicUpgradeUnitsAtkCost, 2);
  // Four levels of skeleton attack, troop attack and training at no discount.
  const double skeleton[] = {10, 12, 14, 16}, troops[] = {2, 2, 3, 3}, training[] = {100, 300, 900, 2700};
  // Skeleton attack costs 10 + 2 * level, and training triples with each level from 100.
  for (int level = 0; level < 4; ++level) {
    const auto i = static_cast<std::size_t>(level);
    EXPECT_EQ(BattlefieldUpgrade::HellManaPrice(kSkeletonAtk, level, 1), skeleton[i]) << level;
    EXPECT_EQ(BattlefieldUpgrade::DemonicCost(kUnitsAtk, level, 1, 0), troops[i]) << level;
    EXPECT_EQ(BattlefieldUpgrade::DemonicCost(kTraining, level, 1, 0), training[i]) << level;
  }
  // The perk at 35: 6.5 and 13 halves to even.
  s.Get<PlazaPrestige>().BFPricePerkI = 35;
  // A perk of 35 leaves a factor of 0.65, so 10 becomes 6.5 and 20 becomes 13. The fields keep
  // their old prices until this call.
  u.UpgradePriceStates();
  EXPECT_EQ(u.Unit1AtkUpgradePrice, 6);
  EXPECT_EQ(u.Unit1CoDUpgradePrice, 13);
  EXPECT_EQ(BattlefieldUpgrade::DemonicCost(kTraining, 1, 0.9, 0), 270);
  EXPECT_EQ(BattlefieldUpgrade::DemonicCost(kTraining, 2, 0.9, 0), 810);
  // The last argument is taken off an exponent of 1: 300 to the power 0.95 is about 225.56.
  EXPECT_EQ(BattlefieldUpgrade::DemonicCost(kTraining, 1, 1, 0.05), 225.5616132073722);  // stored unrounded
}

TEST(BattlefieldUpgradePrices, TheTabsOpeningRecomputesThem) {
  BattlefieldScene s;
  // The level is written directly, which leaves the stored price behind; opening the tab brings it
  // to 10 + 2 * 1 = 12.
  s.bfu->Unit1AtkUpgradeLevel = 1;
  s.Get<PlazaPrestige>().PlazaPrestigeCount = 1;  // the tab opens
  s.Get<OpenCloseFeature>().BattlefieldOpening();
  EXPECT_EQ(s.bfu->Unit1AtkUpgradePrice, 12);
  EXPECT_EQ(s.bfu->DemonicUpgradeUnitsAtkCost, 2);
}

TEST(BattlefieldHellManaShop, BuysOpenUpgradesWithEnoughHellMana) {
  BattlefieldScene s;
  BattlefieldUpgrade& u = *s.bfu;
  // One Hell Mana short of the price of 10, the purchase must change nothing; with exactly 10 it
  // goes through and the next price is stored at once.
  s.gm->HellMana = 9;
  u.UpgradeUnit1Atk();
  EXPECT_EQ(u.Unit1AtkUpgradeLevel, 0);
  s.gm->HellMana = 10;
  u.UpgradeUnit1Atk();
  EXPECT_EQ(u.Unit1AtkUpgradeLevel, 1);
  EXPECT_EQ(s.gm->HellMana, 0);
  EXPECT_EQ(u.Unit1AtkUpgradePrice, 12);
  // The attack is read after UnitStats has worked the new level into it.
  s.bfm->UnitStats();
  EXPECT_EQ(s.bfm->Unit1AtkBD, BigValue(11));  // attack base 10 + L

  // Each troop's upgrades open with the troop.
  s.gm->HellMana = 1e12;
  struct Case {
    int row;
    void (*open)(BattlefieldScene&);
  };
  // The gates opened here stay open for later rows, so the order matters: wave 50 has to come
  // before wave 150, or the cyclops row would already be open when its refusal is checked.
  const Case cases[] = {
      {kGoblinAtk, [](BattlefieldScene& t) { t.bfa->BattlefieldUnitBoughtCurrent = 500; }},
      {kCyclopsAtk, [](BattlefieldScene& t) { t.bfa->BattlefieldHighestWaveCurrent = 50; }},
      {kAngelSpeed, [](BattlefieldScene& t) { t.bfa->BattlefieldHighestWaveCurrent = 150; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    // With 1e12 Hell Mana in hand, this first attempt can fail only on the gate.
    u.BuyHellMana(c.row);
    EXPECT_EQ(u.HellManaLevel(c.row), 0);
    c.open(s);
    u.BuyHellMana(c.row);
    EXPECT_EQ(u.HellManaLevel(c.row), 1);
  }
}

TEST(BattlefieldDemonicShop, TheResetTimerUpgradeStopsAtThreeHundredAndShrinksTheClocks) {
  BattlefieldScene s;
  BattlefieldUpgrade& u = *s.bfu;
  BattlefieldMain& b = *s.bfm;
  b.DemonicEssence = 1e300;
  // One level below the cap, so the first purchase reaches 300 and the second must be refused.
  u.DemonicUpgradeResetTimerLevel = 299;
  // The purchase shortens the time already running on both clocks, not just the length of the next
  // period.
  b.DailyUnitResetTimer = b.WeeklyBattlefieldResetTimer = 1000;
  u.UpgradeResetTimer();
  EXPECT_EQ(u.DemonicUpgradeResetTimerLevel, 300);
  EXPECT_EQ(b.DailyUnitResetTimer, 980.0000190734863);  // × 0.98 in single precision
  EXPECT_EQ(b.WeeklyBattlefieldResetTimer, 980.0000190734863);
  const double essence = b.DemonicEssence;
  u.UpgradeResetTimer();
  EXPECT_EQ(u.DemonicUpgradeResetTimerLevel, 300);
  EXPECT_EQ(b.DemonicEssence, essence);
}

TEST(BattlefieldDemonicShop, PurchasesPayTheirCostAndRunTheirExtraStep) {
  BattlefieldScene s;
  BattlefieldUpgrade& u = *s.bfu;
  BattlefieldMain& b = *s.bfm;
  b.DemonicEssence = 14;
  u.UpgradeWaveHP();
  EXPECT_EQ(u.DemonicUpgradeWaveHPLevel, 0);  // 15 needed
  b.DemonicEssence = 15;
  // The purchase also scales the HP of the wave being fought, so 1000 drops to about 980. The
  // maximum stays at 250,000.
  b.BattlefieldCurrentHPBD = BigValue(1000);
  u.UpgradeWaveHP();
  EXPECT_EQ(u.DemonicUpgradeWaveHPLevel, 1);
  EXPECT_EQ(b.DemonicEssence, 0);
  // The stored cost has moved on to that of the next level, at no discount.
  EXPECT_EQ(u.DemonicUpgradeWaveHPCost, BattlefieldUpgrade::DemonicCost(kWaveHP, 1, 1, 0));
  EXPECT_EQ(b.BattlefieldCurrentHPBD, BigValue(1000) * BigValue(980.0000190734863 / 1000));
  EXPECT_EQ(b.BattlefieldMaxHPBD, BigValue(250000));

  // The gathering cost upgrade sets the node costs at its new level.
  Gathering& g = s.Get<Gathering>();
  // Level 25 gives the void node a factor of 3, so 1500 / 1.02 = 1470.6 is cut to 1470. The astral
  // node has no such factor: 500 / 1.02 = 490.2 gives 490.
  g.VoidGatheringLevel = 25;
  b.DemonicEssence = 25;
  u.UpgradeGatheringCost();
  EXPECT_EQ(u.DemonicUpgradeGatheringCostLevel, 1);
  EXPECT_EQ(g.VoidGatheringCost, 1470);  // floor(3 × 500 / 1.02)
  EXPECT_EQ(g.AstralGatheringCost, 490);

  // The building cost upgrade makes the plaza's prices again, lower.
  PlazaTown& plaza = s.Get<PlazaTown>();
  // The plaza's prices are made once before the purchase so that there is a full price to compare
  // with. The purchase then has to remake them itself, as the test does not call PlazaPrice again.
  plaza.PlazaPrice();
  const BigValue before = plaza.ManaPrice(PlazaId::HellWell);
  b.DemonicEssence = 3;
  u.UpgradeBuildingCost();
  EXPECT_EQ(u.DemonicUpgradeBuildingLevel, 1);
  EXPECT_LT(plaza.ManaPrice(PlazaId::HellWell), before);
  // DemonicCostField reads the stored cost by row, which must agree with the formula at level 1.
  EXPECT_EQ(u.DemonicCostField(kBuilding), BattlefieldUpgrade::DemonicCost(kBuilding, 1, 1, 0));
}

}  // namespace
}  // namespace vork::test
