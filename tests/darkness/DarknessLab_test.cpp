// The darkness frame (its three clocks and the stage gate) and the cloning lab: gains, level rules, the
// refill and the lab's add and remove buttons.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "DarknessScene.h"

namespace vork::test {
namespace {

using darkness::LabSlot;

TEST(DarknessFrame, NothingRunsBelowMinionStage760AndEverythingFromIt) {
  for (const double stage : {759.9, 760.0}) {
    SCOPED_TRACE(stage);
    DarknessScene s(false, stage);
    DarknessMain& d = *s.dam;
    d.BabyCreationCurrentShadow = 100;
    d.OffDefCurrentDarkMatter = 10;
    d.CloningLabTick = 1;
    d.AntiGravityTick = 0.1f;
    d.Update(0);
    const bool runs = stage >= 760;
    EXPECT_EQ(d.BabyCreationCurrentExp, runs ? 1 : 0);
    EXPECT_EQ(d.OffDefAGCurrentExp, runs ? 1 : 0);
    EXPECT_EQ(d.CloningLabTick, runs ? 0.0f : 1.0f);
  }
}

// Each clock runs at most one step a frame: a catch-up step of 900 units from 900 s (lab) or 90 s (slots),
// else a normal one from 1 s or 0.1 s; 100 shadows or 10 dark matter make one experience a unit.
TEST(DarknessFrame, EachClockRunsOneStepAFrameCatchingUpFrom900Or90Seconds) {
  struct Case {
    float lab, slots;
    double labExp, slotExp;
    float slotLeft;
  };
  const Case cases[] = {
      {900.5f, 90.0f, 900, 900, 0.0f},
      {899.9f, 89.9f, 1, 1, 89.9f - 0.1f},
      {0.99f, 0.09f, 0, 0, 0.09f},
      {2592000.0f, 2592000.0f, 900, 900, 2592000.0f - 90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lab);
    DarknessScene s;
    DarknessMain& d = *s.dam;
    d.BabyCreationCurrentShadow = 100;
    d.OffDefCurrentDarkMatter = 10;
    d.OffDefAGRequiredExp = 1e9;  // no level to take experience away
    d.DemonsBonusCurrentDarkMatterCap = 1000;
    d.CloningLabTick = c.lab;
    d.AntiGravityTick = d.BlackHoleTick = c.slots;
    d.Update(0);
    EXPECT_EQ(d.BabyCreationCurrentExp, c.labExp);
    EXPECT_EQ(d.OffDefAGCurrentExp, c.slotExp);
    EXPECT_EQ(d.DemonsBonusAGCurrentExp, c.slotExp * 100);
    EXPECT_EQ(d.CloningLabTick, c.lab >= 900 ? c.lab - 900.0f : (c.lab >= 1 ? c.lab - 1.0f : c.lab));
    EXPECT_FLOAT_EQ(d.AntiGravityTick, c.slotLeft);
    EXPECT_FLOAT_EQ(d.BlackHoleTick, c.slotLeft);
  }
}

TEST(DarknessFrame, FramesOf50MillisecondsReachTheFirstLabStepAfterTwentyFrames) {
  DarknessScene s;
  DarknessMain& d = *s.dam;
  d.BabyCreationCurrentShadow = 100;
  int frames = 0;
  while (d.BabyCreationCurrentExp == 0 && frames < 40) {
    d.Update(0.05f);
    ++frames;
  }
  EXPECT_GE(frames, 20);
  EXPECT_LE(frames, 21);
  EXPECT_LT(d.CloningLabTick, 0.05f);
}

TEST(DarknessFrame, TimeAwayIsAddedToTheThreeClocksAtMostThirtyDays) {
  DarknessScene s;
  s.dam->CloningLabTick = 0.5f;
  s.dam->AddTimeAway(40 * 86400.0);
  EXPECT_EQ(s.dam->CloningLabTick, 0.5f + 2592000.0f);
  EXPECT_EQ(s.dam->BlackHoleTick, 2592000.0f);
  DarknessScene below(false, 759);
  below.dam->AddTimeAway(100);
  EXPECT_EQ(below.dam->AntiGravityTick, 0.0f);
}

TEST(DarknessLab, ASlotHoldingHalfAUnitOrLessDoesNotTick) {
  for (const double held : {0.5, 0.51}) {
    DarknessScene s;
    s.dam->BabyCreationCurrentShadow = held;
    s.dam->BabyDarkMatterRefillCurrentBaby = held;
    s.dam->LabStep(1);
    EXPECT_EQ(s.dam->BabyCreationCurrentExp > 0, held > 0.5) << held;
    EXPECT_EQ(s.dam->BabyDarkMatterRefillCurrentExp > 0, held > 0.5) << held;
  }
}

TEST(DarknessLab, ShadowsDoubleTheirGainEveryFiveAndBabyShadowsGrowFromTen) {
  struct Case {
    LabSlot slot;
    double held, perSecond;
  };
  const Case cases[] = {
      {LabSlot::BabyCreation, 95, 0.5}, {LabSlot::BabyCreation, 100, 1}, {LabSlot::CapCreation, 105, 2},
      {LabSlot::RefillCreation, 10, 1}, {LabSlot::CapBoost, 20, 3},      {LabSlot::AntigravityBoost, 10, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.held);
    DarknessScene s;
    const darkness::LabRow& row = darkness::RowOf(c.slot);
    s.dam->At(row.invested) = c.held;
    s.dam->LabTick(c.slot, 900);
    EXPECT_DOUBLE_EQ(s.dam->At(row.exp), c.perSecond * 900);
  }
  // The shop's boosts and the anti-gravity boost through the two trophies.
  DarknessScene s;
  s.das->ShadowDABoost = 2;
  s.dam->AntiGravityBoost = 1;
  s.Get<TrophyMain>().AMBoostBaby5Bonus = 1;
  s.Get<TrophyMain>().AMBoostBaby15Bonus = 1;
  EXPECT_DOUBLE_EQ(s.dam->LabRate(LabSlot::BabyCreation, 100, 1), 1.5 * 1.2);
  s.das->BabyShadowDABoost = 1;
  EXPECT_DOUBLE_EQ(s.dam->LabRate(LabSlot::CapBoost, 10, 2), 2 * 1.25);
}

TEST(DarknessLab, ShadowCloningLevelsOnlyPastTheRoundedRequirementAndOneATick) {
  for (const double exp : {1000.0, 1000.5, 1000.6}) {
    SCOPED_TRACE(exp);
    DarknessScene s;
    s.dam->BabyCreationCurrentExp = exp;
    s.dam->LabTick(LabSlot::BabyCreation, 0);  // no time: the level rule alone
    const bool levels = exp > 1000.5;
    EXPECT_EQ(s.dam->BabyCreationLevel, levels ? 1 : 0);
    EXPECT_EQ(s.dam->BabyCreationRequiredExp, levels ? 1250 : 1000);
  }
  // A catch-up step earning 5,000 at requirement 1,000 makes one baby and keeps 4,000.
  DarknessScene s;
  DarknessMain& d = *s.dam;
  d.BabyCreationCurrentShadow = 100;
  d.BabyCreationCurrentExp = 4100;
  d.LabTick(LabSlot::BabyCreation, 900);
  EXPECT_EQ(d.CurrentBabyShadow, 1);
  EXPECT_EQ(d.TotalBabyShadow, 1);
  EXPECT_EQ(d.BabyCreationCurrentExp, 4000);
  d.LabTick(LabSlot::BabyCreation, 900);
  EXPECT_EQ(d.BabyCreationLevel, 2);
  EXPECT_EQ(d.BabyCreationRequiredExp, 1000 * 1.25 * 1.25);
}

TEST(DarknessLab, CapCreationTakesEveryLevelAtOnceAndRefillCreationFiftyPlusOneAFrame) {
  DarknessScene s;
  DarknessMain& d = *s.dam;
  d.DarkMatterCapCreation = 5;
  d.DarkMatterCreationCurrentExp = 12000;
  d.DarkMatterCapCreationTick(0);
  EXPECT_EQ(d.DarkMatterCreationCurrentExp, 2000);
  EXPECT_EQ(d.DarkMatterCap, 2 * (5 + 10));

  // Sixty levels' worth of refill experience: fifty from the tick, one from the frame's own check.
  d.BabyDarkMatterRefillCurrentBaby = 1;
  d.BabyDarkMatterRefillCurrentExp = 60 * 10000 + 1;
  d.CloningLabTick = 1;
  d.Update(0);
  EXPECT_EQ(d.DarkMatterRefill, 51);
  d.CloningLabTick = 0;
  d.Update(0);
  EXPECT_EQ(d.DarkMatterRefill, 52) << "the frame's check goes on without a lab step";

  // Cap Creation Boost: at most fifty too; the increases follow the trophies at the next lab step.
  d.BabyDarkMatterCapCurrentExp = 60 * 150000.0 + 1;
  d.BabyCapCreation(1);
  EXPECT_EQ(d.DarkMatterCapCreation, 5 + 50);
  s.Get<TrophyMain>().Darkmatter100Bonus = 1;
  s.Get<TrophyMain>().Darkmatter300Bonus = 1;
  d.LabStep(1);
  EXPECT_EQ(d.DarkMatterRefillIncrease, 5);
  EXPECT_EQ(d.DarkMatterCapIncrease, 5);
}

TEST(DarknessLab, TheRefillPaysUpToTheCapOnceAStepAndStopsItsTimerThere) {
  DarknessScene s;
  DarknessMain& d = *s.dam;
  d.TotalDarkMatter = 95;
  d.DarkMatterCap = 100;
  d.DarkMatterRefill = 10;
  d.DarkMatterRefillTimerCurrent = 120;
  d.DarkMatterRefillTick(1);
  EXPECT_EQ(d.TotalDarkMatter, 100);
  EXPECT_EQ(d.CurrentDarkMatter, 5);
  EXPECT_EQ(d.DarkMatterRefillTimerCurrent, 1);
  d.DarkMatterRefillTick(1);
  EXPECT_EQ(d.DarkMatterRefillTimerCurrent, 0);

  // From a timer at 0 in 1 s steps the first payment is the 121st step, then every 120.
  DarknessScene t;
  DarknessMain& r = *t.dam;
  r.DarkMatterCap = 1000;
  r.DarkMatterRefill = 1;
  int payments[3] = {};
  int paid = 0;
  for (int step = 1; step <= 400 && paid < 3; ++step) {
    r.DarkMatterRefillTick(1);
    if (r.TotalDarkMatter > paid) payments[paid++] = step;
  }
  EXPECT_EQ(payments[0], 121);
  EXPECT_EQ(payments[1], 241);
  EXPECT_EQ(payments[2], 361);

  // A catch-up step pays once and keeps the unpaid time on the timer.
  r.DarkMatterRefillTimerCurrent = 0;
  r.DarkMatterRefillTick(900);
  EXPECT_EQ(r.DarkMatterRefillTimerCurrent, 780);
}

TEST(DarknessLab, TheButtonsMoveTheRoundedAmountOrAllTheSourceHoldsAndCountTheInvestedShadows) {
  struct Case {
    BigValue amount;
    double pool, moved;
  };
  // 10^309 is past the double range: it counts as more than any pool.
  const Case cases[] = {{7.5, 100, 8}, {6.5, 100, 6}, {10, 3, 3}, {0, 5, 0}, {BigValue(1, 309), 42, 42}, {5, -2, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount.ToDouble());
    DarknessScene s;
    DarknessMain& d = *s.dam;
    s.gm->CurrentShadow = c.pool;
    s.Get<Dungeon>().InvestedShadow = 4;
    s.gm->SetManaInputBD(c.amount);
    d.BabyCreationAddShadow();
    EXPECT_EQ(d.BabyCreationCurrentShadow, c.moved);
    EXPECT_EQ(s.gm->CurrentShadow, c.moved == 0 ? c.pool : c.pool - c.moved);
    EXPECT_EQ(s.Get<Dungeon>().InvestedShadow, 4 + c.moved);
    EXPECT_EQ(d.CurrentSelection, 1);
    EXPECT_EQ(s.dai->CloningLabTitleText, "Shadow Cloning");
    // The way back: more than the slot holds returns all of it.
    s.SetTransfer(1e6);
    d.BabyCreationRemoveShadow();
    EXPECT_EQ(d.BabyCreationCurrentShadow, 0);
    EXPECT_EQ(s.Get<Dungeon>().InvestedShadow, 4);
  }
  // Baby shadows move between their own pool and a slot; the dungeons' count stays.
  DarknessScene s;
  s.dam->CurrentBabyShadow = 3;
  s.SetTransfer(10);
  s.dam->BabyShadowAntigravityAddBaby();
  EXPECT_EQ(s.dam->BabyAntigravityBoostCurrentBaby, 3);
  EXPECT_EQ(s.dam->CurrentBabyShadow, 0);
  EXPECT_EQ(s.Get<Dungeon>().InvestedShadow, 0);
  EXPECT_EQ(s.dam->CurrentSelection, 5);
}

TEST(DarknessLab, ANewGameMakesNoDarkMatterUntilTheLabRaisesCapAndRefill) {
  DarknessScene s;
  DarknessMain& d = *s.dam;
  EXPECT_EQ(d.DarkMatterCap, 0);
  EXPECT_EQ(d.DarkMatterRefill, 0);
  EXPECT_EQ(d.DarkMatterRefillTimer, 120);
  EXPECT_EQ(d.AntigravityBonus, 1);
  EXPECT_EQ(d.DarkMatterCapIncrease, 1);
  EXPECT_EQ(d.BabyAntigravityBoostRequiredExp, 2000000);
  EXPECT_EQ(d.EssenceAGRequiredExp, 100000);
  EXPECT_EQ(d.GeneratorBonusAGRequiredExp, 1e9);
  EXPECT_EQ(d.GeneratorBonusRequiredDarkMatterCap, 50000);
  d.CloningLabTick = 1e5f;
  for (int k = 0; k < 200; ++k) d.Update(0);
  EXPECT_EQ(d.TotalDarkMatter, 0);
  EXPECT_EQ(d.DarkMatterRefillTimerCurrent, 0);
}

}  // namespace
}  // namespace vork::test
