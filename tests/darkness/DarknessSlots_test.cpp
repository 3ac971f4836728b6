// The anti-gravity and black-hole slots: their steps, level rules, costs and buttons, and what reincarnation
// keeps of them.
#include <gtest/gtest.h>

#include <cmath>

#include "DarknessScene.h"
#include "prestige/AcceptReincarnation.h"

namespace vork::test {
namespace {

using darkness::AGSlot;
using darkness::BHSlot;

TEST(DarknessAntiGravity, ALevelNeedsMoreThanItsRoundedPriceAndBlocksOf100And10000GoOneAStep) {
  struct Case {
    double exp, level, left, price;
  };
  // The price is 100 plus the level, and the rounded experience must exceed it: 100.5 counts as
  // 100 and buys nothing. A block of 100 levels costs 100 × 100 + 5,000 = 15,000, so exactly
  // 15,000 falls back to a single level and leaves 14,900, while 15,001 takes the whole block and
  // leaves 1. The block of 10,000 costs 1,500,000. What is left waits for the next step, even
  // where it would pay for more levels.
  const Case cases[] = {
      {100, 0, 100, 100},     {100.5, 0, 100.5, 100}, {101, 1, 1, 101},
      {15000, 1, 14900, 101}, {15001, 100, 1, 200},   {100.0 * 10000 + 500000 + 1, 10000, 1, 10100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.exp);
    DarknessScene s;
    s.dam->OffDefAGCurrentExp = c.exp;
    s.dam->OffDefTick(1);  // nothing invested: no gain
    EXPECT_EQ(s.dam->OffDefAGLevel, c.level);
    EXPECT_DOUBLE_EQ(s.dam->OffDefAGCurrentExp, c.left);
    EXPECT_EQ(s.dam->OffDefAGRequiredExp, c.price);
  }
  // Essence (k 1000) at level 5: the blocks cost price × 100 + 5,000 k and price × 10,000 + 500,000 k.
  DarknessScene s;
  DarknessMain& d = *s.dam;
  d.EssenceAGLevel = 5;
  d.EssenceAGRequiredExp = 105000;
  // 105,000 × 100 + 5,000,000 is 15,500,000, which equals the block's price without exceeding it,
  // so only the single level is bought.
  d.EssenceAGCurrentExp = 105000.0 * 100 + 5000 * 1000;
  d.EssenceTick(1);
  EXPECT_EQ(d.EssenceAGLevel, 6) << "exactly the block's price buys one level";
}

TEST(DarknessAntiGravity, ASlotGainsItsDarkMatterASecondTimesTheBoosts) {
  DarknessScene s;
  DarknessMain& d = *s.dam;
  d.MeditationCurrentDarkMatter = 10;
  d.MeditationAGRequiredExp = 1e9;  // no level to take experience away
  d.MeditationTick(1);
  // The argument counts tenths of a second: 10 dark matter earn 1 experience a unit, or 10 a
  // second.
  EXPECT_DOUBLE_EQ(d.MeditationAGCurrentExp, 1);
  d.MeditationAGCurrentExp = 0;
  d.MeditationTick(900);
  EXPECT_DOUBLE_EQ(d.MeditationAGCurrentExp, 900);
  s.das->AntigravityDABoost = 2;
  d.MeditationAGCurrentExp = 0;
  d.MeditationTick(1);
  EXPECT_DOUBLE_EQ(d.MeditationAGCurrentExp, 1.5);
  // The step takes the lab's boost into the bonus first.
  d.AntiGravityBoost = 0.5;
  d.MeditationAGCurrentExp = 0;
  // The whole step is called here, not the slot's tick, because the step is what turns the lab's
  // 0.5 into a bonus of 1.5. That multiplies with the 1.5 from the shop's two boosts to give 2.25.
  d.AntiGravityStep(1);
  EXPECT_EQ(d.AntigravityBonus, 1.5);
  EXPECT_DOUBLE_EQ(d.MeditationAGCurrentExp, 1.5 * 1.5);
}

TEST(DarknessAntiGravity, TheButtonsMoveDarkMatterAndKeepExperienceAndLevel) {
  struct Case {
    double amount, pool, moved;
  };
  // The amount is rounded with halves to even, so 2.5 moves 2 and 3.5 moves 4, and it is limited
  // to what the pool holds.
  for (const Case& c : {Case{10, 7, 7}, Case{2.5, 7, 2}, Case{3.5, 7, 4}}) {
    SCOPED_TRACE(c.amount);
    DarknessScene s;
    DarknessMain& d = *s.dam;
    d.CurrentDarkMatter = c.pool;
    d.TotalDarkMatter = 50;
    d.GoldAGLevel = 3;
    d.GoldAGCurrentExp = 12;
    s.SetTransfer(c.amount);
    d.GoldAddDarkMatter();
    EXPECT_EQ(d.GoldCurrentDarkMatter, c.moved);
    EXPECT_EQ(d.CurrentDarkMatter, c.pool - c.moved);
    EXPECT_EQ(d.CurrentSelection, 8);
    s.SetTransfer(10);
    d.GoldRemoveDarkMatter();
    EXPECT_EQ(d.GoldCurrentDarkMatter, 0);
    EXPECT_EQ(d.CurrentDarkMatter, c.pool);
    // Moving dark matter between pool and slot leaves the total alone, since the total counts
    // both.
    EXPECT_EQ(d.TotalDarkMatter, 50);
    EXPECT_EQ(d.GoldAGLevel, 3);
    EXPECT_EQ(d.GoldAGCurrentExp, 12);
  }
}

TEST(DarknessBlackHole, ASlotGainsOnlyHoldingItsCostAndALevelSacrificesIt) {
  DarknessScene s;
  DarknessMain& d = *s.dam;
  d.TotalDarkMatter = d.DarkMatterCap = 5000;
  d.DemonsBonusCurrentDarkMatterCap = 999;
  d.DemonsBonusTick(900);
  // One short of the cost of 1,000 earns nothing at all, not a smaller share. With the full 1,000
  // a unit earns 100, so 900 units make 90,000.
  EXPECT_EQ(d.DemonsBonusAGCurrentExp, 0);
  d.DemonsBonusCurrentDarkMatterCap = 1000;
  d.DemonsBonusTick(900);
  EXPECT_EQ(d.DemonsBonusAGCurrentExp, 90000);
  d.DemonsBonusAGCurrentExp = 0;
  // 20,000 s of play in 0.1 s steps reach level 1.
  int steps = 0;
  // At 100 a step the target of 20,000,000 takes 200,000 steps. The bound on steps ends the loop
  // if the level never comes.
  while (d.DemonsBonusAGLevel == 0 && steps < 300000) {
    d.BlackHoleStep(1);
    ++steps;
  }
  EXPECT_EQ(steps, 200000);
  EXPECT_EQ(d.DemonsBonusCurrentDarkMatterCap, 0);
  EXPECT_EQ(d.DemonsBonusAGCurrentExp, 0);
  // The 1,000 sacrificed leaves the slot, the total and the cap alike, so a level permanently
  // costs room for dark matter. Both the next cost and the next target are 2.1 times the first
  // ones.
  EXPECT_EQ(d.TotalDarkMatter, 4000);
  EXPECT_EQ(d.DarkMatterCap, 4000);
  EXPECT_DOUBLE_EQ(d.DemonsBonusRequiredDarkMatterCap, 2100);
  EXPECT_DOUBLE_EQ(d.DemonsBonusAGRequiredExp, 42000000);
  EXPECT_EQ(d.TotalBHLevel, 1);
}

TEST(DarknessBlackHole, ExperienceAtOrAboveTheTargetBuysTheLevelAndTheSurplusIsDropped) {
  for (const double above : {0.0, 50.0}) {
    DarknessScene s;
    DarknessMain& d = *s.dam;
    d.DemonsBonusCurrentDarkMatterCap = 1500;
    // 1,500 dark matter earn 150 in this one unit, which lands exactly on 20,000,000 or 50 above
    // it. Reaching the target is enough here, unlike in the anti-gravity slots, and the experience
    // goes to 0 instead of carrying over.
    d.DemonsBonusAGCurrentExp = 20000000 - 150 + above;
    d.DemonsBonusTick(1);
    EXPECT_EQ(d.DemonsBonusAGLevel, 1) << above;
    EXPECT_EQ(d.DemonsBonusAGCurrentExp, 0) << above;
    EXPECT_EQ(d.DemonsBonusCurrentDarkMatterCap, 500) << "below the next cost of 2,100: it stands still";
    d.DemonsBonusTick(900);
    EXPECT_EQ(d.DemonsBonusAGCurrentExp, 0);
  }
}

TEST(DarknessBlackHole, TheTrophiesCutTheCostsByTheSumOfTheLevels) {
  DarknessScene s;
  DarknessMain& d = *s.dam;
  TrophyMain& tm = s.Get<TrophyMain>();
  tm.BHLvlReduceBHCost1Bonus = tm.BHLvlReduceBHCost3Bonus = 1;
  EXPECT_EQ(d.CostFactor(), 1) << "no level yet: no cut";
  // A loaded game whose weight was never written: the frame counts the levels.
  d.GeneratorBonusAGLevel = 4;
  d.SlimesBonusAGLevel = 6;
  // The sum is left stale on purpose: a frame without any time must still recount it as 4 + 6,
  // because the cost factor depends on it.
  d.TotalBHLevel = 0;
  d.Update(0);
  EXPECT_EQ(d.TotalBHLevel, 10);
  EXPECT_DOUBLE_EQ(d.CostFactor(), 1 / 1.2);
  d.DemonsBonusCurrentDarkMatterCap = 833;
  // 833 dark matter earn 83.3 a unit, so starting that far below the reduced target makes this
  // single tick reach it.
  d.DemonsBonusAGCurrentExp = std::round(20000000 / 1.2) - 83.3;
  d.DemonsBonusTick(1);
  EXPECT_EQ(d.DemonsBonusAGLevel, 1) << "cost round(1,000 / 1.2) = 833, target round(20,000,000 / 1.2)";
  EXPECT_EQ(d.DemonsBonusCurrentDarkMatterCap, 0);
  EXPECT_EQ(d.TotalBHLevel, 11);
}

TEST(DarknessBlackHole, RemovingDarkMatterKeepsTheExperienceAndNeitherButtonTouchesTheCap) {
  DarknessScene s;
  DarknessMain& d = *s.dam;
  d.CurrentDarkMatter = 7;
  d.DarkMatterCap = d.TotalDarkMatter = 100;
  d.ConjuringBonusAGCurrentExp = 33;
  s.SetTransfer(10);
  d.ConjuringBonusAddDarkMatter();
  // The requested 10 is limited to the 7 in the pool. The cap and the total fall only when a level
  // is bought, not when dark matter goes in or out.
  EXPECT_EQ(d.ConjuringBonusCurrentDarkMatterCap, 7);
  EXPECT_EQ(d.CurrentDarkMatter, 0);
  EXPECT_EQ(d.CurrentSelection, 17);
  d.ConjuringBonusRemoveDarkMatter();
  EXPECT_EQ(d.CurrentDarkMatter, 7);
  EXPECT_EQ(d.ConjuringBonusAGCurrentExp, 33);
  EXPECT_EQ(d.DarkMatterCap, 100);
  EXPECT_EQ(d.TotalDarkMatter, 100);
}

// The reincarnation's darkness lines: shadows unless Shadow Reset, dark matter unless Dark Matter Reset (from
// minion stage 760), and every anti-gravity level down to its kept share; black holes, the lab, the cap stay.
TEST(DarknessReincarnation, TheShopDecidesWhatStaysAndTheLevelsKeepTheirShareHalvesToEven) {
  for (const bool owned : {false, true}) {
    SCOPED_TRACE(owned);
    DarknessScene s;
    DarknessMain& d = *s.dam;
    DarknessShop& shop = *s.das;
    shop.ShadowResetDAUpgrade = shop.DarkMatterResetDAUpgrade = owned ? 1 : 0;
    // Each upgrade keeps 10% of the slot's level. Five of them halve it, and these levels are odd
    // to land on halves: 617.5 becomes 618, 7.5 becomes 8 and 12.5 becomes 12. Ten keep the 999
    // whole, and OffDef with none falls to 0.
    shop.ExpDAUpgrade = 5;
    shop.GoldDAUpgrade = 5;
    shop.DungeonDAUpgrade = 5;
    shop.EssenceDAUpgrade = 10;
    s.gm->CurrentShadow = 40;
    s.gm->TotalShadow = 60;
    d.BabyCreationCurrentShadow = 20;
    s.Get<Dungeon>().InvestedShadow = 20;
    d.CurrentDarkMatter = 30;
    // The total matches its parts: 30 in the pool, 20 in the Exp slot and 5,000 in the black hole.
    d.TotalDarkMatter = 5050;
    d.DarkMatterCap = 9000;
    d.ExpCurrentDarkMatter = 20;
    d.DemonsBonusCurrentDarkMatterCap = 5000;
    d.DemonsBonusAGLevel = 3;
    d.ExpAGLevel = 1235;
    d.ExpAGCurrentExp = 77;
    d.GoldAGLevel = 15;
    d.DungeonAGLevel = 25;
    d.EssenceAGLevel = 999;
    d.OffDefAGLevel = 40;
    d.TotalBabyShadow = 9;
    s.Get<AcceptReincarnation>().MainReset();
    EXPECT_EQ(d.ExpAGLevel, 618);
    // The price is rebuilt from the kept level, 1,000 + 618 × 10.
    EXPECT_EQ(d.ExpAGRequiredExp, 7180);
    EXPECT_EQ(d.ExpAGCurrentExp, 0);
    EXPECT_EQ(d.GoldAGLevel, 8);
    EXPECT_EQ(d.DungeonAGLevel, 12);
    EXPECT_EQ(d.EssenceAGLevel, 999);
    EXPECT_EQ(d.OffDefAGLevel, 0);
    EXPECT_EQ(d.OffDefAGRequiredExp, 100);
    EXPECT_EQ(d.BabyCreationCurrentShadow, owned ? 20 : 0);
    EXPECT_EQ(s.Get<Dungeon>().InvestedShadow, owned ? 20 : 0);
    EXPECT_EQ(d.TotalDarkMatter, owned ? 5050 : 0);
    EXPECT_EQ(d.ExpCurrentDarkMatter, owned ? 20 : 0);
    EXPECT_EQ(d.DemonsBonusCurrentDarkMatterCap, owned ? 5000 : 0);
    EXPECT_EQ(d.DemonsBonusAGLevel, 3);
    EXPECT_EQ(d.DarkMatterCap, 9000);
    EXPECT_EQ(d.TotalBabyShadow, 9);
  }
  // Below minion stage 760 the dark matter and the levels stay.
  DarknessScene s(false, 759);
  // No upgrade is set here, so a reset that did run would take this level to 0 and not leave it by
  // chance.
  s.dam->ExpAGLevel = 1235;
  s.dam->DemonsBonusCurrentDarkMatterCap = 5000;
  s.Get<AcceptReincarnation>().MainReset();
  EXPECT_EQ(s.dam->ExpAGLevel, 1235);
  EXPECT_EQ(s.dam->DemonsBonusCurrentDarkMatterCap, 5000);
}

}  // namespace
}  // namespace vork::test
