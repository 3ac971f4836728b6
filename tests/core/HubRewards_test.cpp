// What a paid tick adds (pools under their caps, next-life values, shadows, druid experience) and the
// next-life needs over their tier ladders.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "HubScene.h"
#include "core/NextLifeNeeds.h"

namespace vork {
namespace {

using test::HubScene;
// Checks the arithmetic behind one paid tick from the bottom up. The NextLifeNeeds ladders are
// tried first on plain numbers, then ManaNeed and PowerNeed, which turn a ladder value into a
// need, and then the reward and bonus methods, which apply amount, multiplier and cap. Those
// methods are called directly instead of through a frame, so no critical is rolled and the tests
// set the multiplier themselves. HoldRates keeps the derivation from replacing the amounts.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

double D(const BigValue& v) { return v.ToDouble(); }

TEST(ManaCapRateLadder, TiersAtTheirBoundsAndPastThem) {
  struct Case {
    // X is the mana cap looked up and bonus multiplies the tier's rate.
    double X, bonus, rate;
  };
  // Upper bounds belong to their tier: 1e6 still gives 10,000 and 1,000,001 gives 7,500. Past the
  // first tier a bonus lifts the rate to 7,500 at most: at 3e7 the base is 5,000, so a bonus of
  // 1.2 gives 6,000, while 2 would give 10,000 and is held at 7,500. At 1e50 the base is 1e-8: a
  // product of 3,750 stands, but one of 5,000 already gives 7,500.
  const Case cases[] = {
      {1e6, 1, 10000},    {1e6, 50, 10000},       {1000001, 1, 7500},  {1e7, 1, 7500},         {1.0000001e7, 1, 5000},
      {5e7, 1, 5000},     {3e7, 2, 7500},         {3e7, 1.2, 6000},    {5.0000001e7, 1, 2500}, {1e8, 1, 2500},
      {2.5e8, 1, 1000},   {5e8, 1, 500},          {1e9, 1, 250},       {2.5e9, 1, 120},        {5e9, 1, 60},
      {1e10, 1, 30},      {2.5e10, 1, 15},        {5e10, 1, 7.5},      {1e11, 1, 3},           {2.5e11, 1, 1},
      {5e11, 1, 0.5},     {5.000001e11, 1, 0.25}, {5e17, 1, 0.25},     {5e23, 1, 0.1},         {5e29, 1, 0.05},
      {5e35, 1, 0.025},   {5e41, 1, 0.0002},      {5e47, 1, 0.000002}, {5e53, 1, 1e-8},        {1e50, 5e11, 7500},
      {1e50, 3e11, 3000}, {1e50, 3.75e11, 3750},  {5e60, 1, 2e-11},    {5e70, 1, 2e-14},       {5e80, 1, 2e-17},
      {5e90, 1, 2e-19},   {5e105, 1, 2e-21},      {5e120, 1, 2e-23},   {5e135, 1, 2e-25},      {5e150, 1, 2e-27},
      {5e175, 1, 2e-29},  {5e200, 1, 2e-31},      {5.1e200, 1, 2e-33}, {1e300, 1e40, 7500},
  };
  for (const Case& c : cases) {
    auto r = NextLifeNeeds::ManaCapRate(BigValue(c.X), c.bonus);
    ASSERT_TRUE(r.has_value()) << c.X;
    EXPECT_DOUBLE_EQ(*r, c.rate) << "X " << c.X << " bonus " << c.bonus;
  }
  // The arguments are mantissa and exponent, so this is 5e500, which a double cannot hold; the
  // lookup must compare as BigValue.
  EXPECT_DOUBLE_EQ(*NextLifeNeeds::ManaCapRate(BigValue(5, 500), 1), 2e-33);  // past the double range
  // NaN fits no tier, so the result is empty and the caller has to decide what to keep.
  EXPECT_FALSE(NextLifeNeeds::ManaCapRate(BigValue::NaN(), 1).has_value());
}

TEST(PowerNeedBands, BandsAtTheirBounds) {
  struct Case {
    double Y, need;
  };
  // Bounds are inclusive here too: 10,000 / 500 = 20, while 10,001 already divides by 400 and
  // gives 25.
  const Case cases[] = {{0, 0},        {5000, 10},    {10000, 20},  {10001, 25},   {50000, 125},
                        {50001, 166},  {250000, 833}, {1e6, 5000},  {5e6, 33333},  {1e7, 100000},
                        {5e7, 666666}, {1e8, 2e6},    {5e8, 2.5e7}, {1e9, 1e8},    {5e9, 1e9},
                        {1e10, 4e9},   {2e10, 2e10},  {5e10, 1e11}, {1e300, 2e300}};
  for (const Case& c : cases) {
    auto d = NextLifeNeeds::PowerNeedDivisor(c.Y);
    ASSERT_TRUE(d.has_value()) << c.Y;
    // The need is a whole number, rounded down: 50,001 / 300 = 166.67 becomes 166.
    EXPECT_EQ(std::floor(c.Y / *d), c.need) << c.Y;
  }
  EXPECT_FALSE(NextLifeNeeds::PowerNeedDivisor(kNaN).has_value());
}

TEST(HubNeeds, TheManaNeedTakesTheCapRateBonusesAndKeepsItsValueForANaNCap) {
  HubScene s;
  GameManager& gm = *s.gm;
  gm.ManaLimitBD = BigValue(3e7);
  s.Get<PlazaTown>().AqueductSaveLevel = 20;  // × 2: 10,000 over the ceiling
  gm.ManaNeed(false);
  EXPECT_DOUBLE_EQ(gm.ManaCapRateBonus, 2);
  // The tier's 5,000 × 2 is held at 7,500, so the need is 4,000 and not 3,000. ManaCapRateBonus
  // still reports the full 2.
  EXPECT_DOUBLE_EQ(D(gm.NextLifeManaNeedBD), 3e7 / 7500);
  s.Get<PlazaTown>().AqueductSaveLevel = 0;
  s.Get<PlazaPrestige>().MCRPerk = 2;  // Tri(2) × 0.01 + 1 = 1.03
  s.Get<TributeMain>().AtomosMCRLevel = 1;
  gm.ManaNeed();
  // The town, perk and tribute bonuses multiply rather than add.
  EXPECT_DOUBLE_EQ(gm.ManaCapRateBonus, 1.03 * 1.005);
  gm.ManaLimitBD = BigValue::NaN();
  gm.ManaNeed();
  // The ladder gives nothing for a NaN cap, so the need of the previous call stands. PowerNeed
  // treats a NaN limit the same way below.
  EXPECT_DOUBLE_EQ(D(gm.NextLifeManaNeedBD), 3e7 / (5000 * 1.03 * 1.005));
  gm.PowerLimit = kNaN;
  gm.NextLifePowerNeed = 77;
  gm.PowerNeed();
  EXPECT_EQ(gm.NextLifePowerNeed, 77);
}

TEST(HubManaReward, FillsExactlyToTheCapAndCountsTheWholeTick) {
  HubScene s;
  s.HoldRates();
  GameManager& gm = *s.gm;
  gm.ManaLimitBD = BigValue(2000);
  // The effective cap is the sum of both limits, 2,080.
  s.Get<ExpShop>().ExpManaLimitBD = BigValue(80);
  gm.ManaPerTickBD = BigValue(50);
  gm.ManaRefMulti = 1;
  gm.ManaReward();  // 2,050 + 50 passes 2,080
  EXPECT_DOUBLE_EQ(D(gm.TotalManaBD), 2080);
  EXPECT_DOUBLE_EQ(D(gm.CurrentManaBD), 2080);
  // Only 30 of the 50 fit, yet the generated total and the achievement count the whole tick.
  EXPECT_DOUBLE_EQ(D(gm.TotalManaGeneratedBD), 50);
  EXPECT_DOUBLE_EQ(D(s.Get<OtherAchievements>().ManaCreatedCurrentBD), 50);
}

TEST(HubManaReward, ATotalPastALoweredCapTakesTheExcessOffTheFreeManaButNeverBelowNothing) {
  HubScene s;
  s.HoldRates();
  GameManager& gm = *s.gm;
  gm.ManaPerTickBD = BigValue(50);
  gm.ManaRefMulti = 1;
  gm.ManaLimitBD = BigValue(1500);
  gm.TotalManaBD = BigValue(2050);
  gm.CurrentManaBD = BigValue(1000);  // 1,050 sits in spells
  gm.ManaReward();
  // The total is 2,050 - 1,500 = 550 over the cap, and 1,000 - 550 = 450. The mana in spells stays
  // untouched and the tick adds nothing.
  EXPECT_DOUBLE_EQ(D(gm.CurrentManaBD), 450);
  EXPECT_DOUBLE_EQ(D(gm.TotalManaBD), 1500);
  gm.ManaLimitBD = BigValue(100);
  gm.ManaReward();  // an excess of 1,400 against 450 free
  EXPECT_TRUE(gm.CurrentManaBD.IsZero());
  // The total still drops to the cap even though the free mana could not cover the whole excess.
  EXPECT_DOUBLE_EQ(D(gm.TotalManaBD), 100);
}

TEST(HubPowerReward, ACapBelowTheTotalNeverDrivesTheFreeSpiritBelowNothing) {
  HubScene s;
  s.HoldRates();
  GameManager& gm = *s.gm;
  gm.PowerPerTick = 10;
  gm.SpiritRefMulti = 1;
  gm.PowerLimit = 100;
  gm.TotalPower = 500;
  gm.CurrentPower = 50;
  gm.PowerReward();
  // The excess of 400 is more than the 50 free, so the result stops at 0 instead of going to -350.
  EXPECT_EQ(gm.CurrentPower, 0);
  EXPECT_EQ(gm.TotalPower, 100);
  EXPECT_EQ(s.Get<OtherAchievements>().PowerCreatedCurrent, 10);
  gm.TotalPower = 95;
  gm.PowerReward();  // 5 of room
  EXPECT_EQ(gm.CurrentPower, 5);
  EXPECT_EQ(gm.TotalPower, 100);
}

TEST(HubNextLife, OneTickAddsAtMostAQuarterOfCapAndNextLifeValue) {
  HubScene s;
  s.HoldRates();
  GameManager& gm = *s.gm;
  gm.ManaPerTickBD = BigValue(1e30);
  gm.ManaRefMulti = 1;
  gm.NextLifeManaNeedBD = BigValue(1e-3);
  gm.NextLifeManaBD = BigValue(200000);
  gm.ManaBonus();
  // The tick alone would be worth 1e33, so the limit decides: a quarter of 1,000,000 + 200,000 is
  // 300,000, giving 500,000.
  EXPECT_DOUBLE_EQ(D(gm.NextLifeManaBD), 200000 + 1200000 / 4.0);
  gm.PowerPerTick = 1e30;
  gm.SpiritRefMulti = 1;
  gm.NextLifePowerNeed = 1;
  gm.NextLifePower = 3000;
  gm.PowerBonus();
  EXPECT_EQ(gm.NextLifePower, 3000 + 8000 * 0.25);
  gm.PowerPerTick = 100;
  gm.NextLifePowerNeed = 20;
  gm.PowerBonus();
  // 100 / 20 = 5 lies far below the quarter, 2,500, so the plain gain is added.
  EXPECT_EQ(gm.NextLifePower, 5005);
}

// "The smaller of" is Math.Min's: a NaN on either side makes the gain NaN, for spirit as for mana (the
// repair then mends it), instead of one side silently winning.
TEST(HubNextLife, ANaNOnEitherSideOfTheSmallerOfMakesTheGainNaN) {
  HubScene s;
  s.HoldRates();
  GameManager& gm = *s.gm;
  gm.SpiritRefMulti = 1;
  gm.PowerPerTick = 100;
  gm.NextLifePowerNeed = 20;
  gm.NextLifePower = 10;
  gm.PowerLimit = kNaN;  // the limit side
  gm.PowerBonus();
  // std::min compares with <, which is false for NaN, so its result would depend on the argument
  // order. Testing each side in turn catches that.
  EXPECT_TRUE(std::isnan(gm.NextLifePower));
  gm.PowerLimit = 5000;
  gm.NextLifePower = 10;
  gm.NextLifePowerNeed = kNaN;  // the gain side
  gm.PowerBonus();
  EXPECT_TRUE(std::isnan(gm.NextLifePower));
  gm.ManaPerTickBD = BigValue(100);
  gm.ManaRefMulti = 1;
  gm.NextLifeManaBD = BigValue(10);
  gm.NextLifeManaNeedBD = BigValue::NaN();
  gm.ManaBonus();
  EXPECT_TRUE(gm.NextLifeManaBD.IsNaN());
}

TEST(HubShadows, TheFirstShadowAtAThousandSpiritAndTheNextCostsDouble) {
  HubScene s;
  s.HoldRates();
  GameManager& gm = *s.gm;
  // The new-game limit of 5,000 would cut off the 7,000 spirit this test counts up to.
  gm.PowerLimit = 1e9;
  gm.PowerPerTick = 999;
  gm.SpiritRefMulti = 1;
  gm.PowerReward();
  EXPECT_EQ(gm.TotalShadow, 0);
  // n shadows cost 1,000 × (2^n - 1) spirit in all, and the price is what is still missing for the
  // next one: 1,000 - 999 = 1.
  EXPECT_EQ(gm.ShadowPrice, 2000 - 999 - 1000);
  gm.PowerPerTick = 1;
  gm.PowerReward();  // 1,000 spirit: price 0 ≤ 1,000
  EXPECT_EQ(gm.TotalShadow, 1);
  EXPECT_EQ(gm.CurrentShadow, 1);
  // Two shadows need 3,000 in all, and 1,000 is counted, so 2,000 is missing.
  EXPECT_EQ(gm.ShadowPrice, 4000 - 1000 - 1000);
  EXPECT_EQ(s.Get<OtherAchievements>().ShadowCreatedCurrent, 1);
  s.Get<Dungeon>().InvestedShadow = 1;
  gm.PowerPerTick = 6000;  // 7,000 in all: three shadows (1,000 + 2,000 + 4,000)
  gm.PowerReward();
  EXPECT_EQ(gm.TotalShadow, 3);
  // The free shadows are the total less those placed, 3 - 1 = 2. Placing one above did not touch
  // CurrentShadow; the recount took it off.
  EXPECT_EQ(gm.CurrentShadow, 2);
  EXPECT_EQ(s.Get<OtherAchievements>().ShadowCreatedCurrent, 3);
}

// Fewer shadows than the dungeons hold (spirit counted before was spent since): the recount lowers the free
// shadows by the difference, below zero, so the free and the placed still make the total. The automatic choice
// then places the one shadow there is, and the reclaim gives back one.
TEST(HubShadows, ARecountBelowWhatTheDungeonsHoldLowersTheFreeShadowsByTheDifference) {
  HubScene s;
  GameManager& gm = *s.gm;
  Dungeon& dg = s.Get<Dungeon>();
  gm.PowerShadow = 7000;  // three shadows
  gm.CountShadows(gm.ShadowBaseCost());
  ASSERT_EQ(gm.TotalShadow, 3);
  // Two placed and one free make up the total of 3 before the spirit is lowered.
  dg.AttackShadow = dg.InvestedShadow = 2;
  gm.CurrentShadow = 1;
  gm.PowerShadow = 1000;  // one shadow's worth left
  gm.CountShadows(gm.ShadowBaseCost());
  EXPECT_EQ(gm.TotalShadow, 1);
  EXPECT_EQ(gm.CurrentShadow, -1);
  s.Get<SoulShop>().DungeonAuto = 1;
  dg.AutoDungeon();
  EXPECT_EQ(dg.InvestedShadow, 1);
  EXPECT_EQ(gm.CurrentShadow, 0);
  s.Get<ReclaimMana>().ReclaimShadowClick();
  EXPECT_EQ(gm.CurrentShadow, gm.TotalShadow);
}

TEST(HubShadows, TheBaseCostFallsWithTheShadowBonuses) {
  HubScene s;
  GameManager& gm = *s.gm;
  EXPECT_EQ(gm.ShadowBaseCost(), 1000);
  s.Get<AzamSpell>().AzamPower = 200;
  s.Get<ArenaShop>().ATCheaperShadow = 1;
  s.Get<TributeShop>().TSCheaperShadow = 1;
  s.Get<PlazaPrestige>().ShadowCostPerkI = 50;
  // The four reductions compound: 1,000 / 2 × 0.5 / 2 / 8 = 15.625. The trophy bonus then divides
  // that by 33.
  EXPECT_DOUBLE_EQ(gm.ShadowBaseCost(), 1000 / 2.0 * 0.5 / 2 / 8);
  s.Get<TrophyMain>().ShadowCostReduc5Bonus = 1;
  EXPECT_DOUBLE_EQ(gm.ShadowBaseCost(), 1000 / 2.0 * 0.5 / 2 / 8 / 33);
}

TEST(HubDruid, ManaTicksTrainTheDruidByTheTicksLogarithm) {
  struct Case {
    int mainClass, subClass;
    double level, exp;
  };
  // A tick of 1e12 gives log10 = 12 experience. Class 2 earns it as main or as subclass, and the
  // pair 1/3 earns none even at level 99. Some pairs get half as much again from a certain level:
  // 2/3 has 12 at level 59 and 18 at level 60.
  const Case cases[] = {{2, 0, 1, 12}, {2, 3, 60, 18}, {2, 3, 59, 12}, {0, 2, 1, 12}, {1, 2, 25, 18}, {1, 3, 99, 0}};
  for (const Case& c : cases) {
    HubScene s;
    s.HoldRates();
    ClassesMain& clm = s.Get<ClassesMain>();
    clm.CurrentMainClass = c.mainClass;
    clm.CurrentSubClass = c.subClass;
    clm.DruidLevel = c.level;
    clm.ClassesMulti = clm.SubClassesMulti = 1;  // before the classes' first refresh: no multiplier yet
    s.gm->ManaPerTickBD = BigValue(1e12);
    s.gm->ManaRefMulti = 1;
    s.gm->ManaReward();
    EXPECT_DOUBLE_EQ(clm.DruidCurrentExp, c.exp) << c.mainClass << "/" << c.subClass << " level " << c.level;
  }
}

}  // namespace
}  // namespace vork
