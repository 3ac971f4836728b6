// The clocks: the twin steps, the unit and wave resets with their switches, the warp and challenge 20.
#include <gtest/gtest.h>

#include "BattlefieldScene.h"
#include "battlefield/BattlefieldTexts.h"

namespace vork::test {
namespace {

// Either source alone opens the clocks: hell mana flowing here, a prestiged plaza in the tests
// that call RunClocks. Until then a step leaves the unit, wave and counter-attack timers at their
// starting values; afterwards each step takes one second from all three.
TEST(BattlefieldClocks, StandStillUntilHellManaFlowsOrThePlazaWasPrestiged) {
  BattlefieldScene s;
  BattlefieldMain& b = *s.bfm;
  b.ResetTimer();
  EXPECT_EQ(b.DailyUnitResetTimer, 43200);
  EXPECT_EQ(b.BattlefieldAttackTimer, 600);
  s.gm->HellManaPerTick = 1;
  b.ResetTimer();
  EXPECT_EQ(b.DailyUnitResetTimer, 43199);
  EXPECT_EQ(b.WeeklyBattlefieldResetTimer, 259199);
  EXPECT_EQ(b.BattlefieldAttackTimer, 599);
  b.TimeWarpOn();  // the warp's twin waits for the warp
  EXPECT_EQ(b.BattlefieldAttackTimer, 599);
}

// The lateness is carried into the next period, so the schedule doesn't drift: 0.4 − 1 = −0.6, and
// 43200 is added to give 43199.4. Only the prices go back to their starting values; the troops
// already bought stay.
TEST(BattlefieldClocks, TheAutomaticUnitResetCarriesItsOvershoot) {
  BattlefieldScene s;
  s.RunClocks();
  BattlefieldMain& b = *s.bfm;
  b.Unit1Price = 500;
  b.Unit3Price = 9000;
  b.Unit1Quantity = 7;
  b.DailyUnitResetTimer = 0.4;
  b.ResetTimer();
  EXPECT_EQ(b.Unit1Price, 1);
  EXPECT_EQ(b.Unit3Price, 100);
  EXPECT_EQ(b.Unit1Quantity, 7);
  EXPECT_EQ(b.DailyUnitResetTimer, (0.4 - 1) + 43200);
}

TEST(BattlefieldClocks, AManualResetWaitsAtReadyForTheClick) {
  BattlefieldScene s;
  s.RunClocks();
  BattlefieldMain& b = *s.bfm;
  b.UnitResetOn = b.WaveResetOn = 1;
  b.Unit1Price = 500;
  b.DailyUnitResetTimer = 0.4;
  b.BattlefieldLevel = 12;
  b.WeeklyBattlefieldResetTimer = 1;
  b.ResetTimer();
  // The second step shows that a due manual clock stands still: had it kept counting, the timer
  // would read −1.6 instead of −0.6.
  b.ResetTimer();
  EXPECT_EQ(b.DailyUnitResetTimer, 0.4 - 1);  // stopped below 0
  EXPECT_EQ(b.Unit1Price, 500);
  EXPECT_EQ(BattlefieldTexts::Clock(b.DailyUnitResetTimer), "READY!!!");
  // The marker is brought up to date by the frame, not by the step or the click, so a frame has to
  // pass before each look at it.
  s.Frames(1);
  EXPECT_TRUE(b.ResetMarkersShown);
  b.ClickUnitReset();
  EXPECT_EQ(b.Unit1Price, 1);
  EXPECT_EQ(b.DailyUnitResetTimer, 43200);  // set, not added
  b.ClickUnitReset();                       // not due: nothing
  EXPECT_EQ(b.DailyUnitResetTimer, 43200);
  b.ClickWaveReset();
  EXPECT_EQ(b.BattlefieldLevel, 0);
  EXPECT_EQ(b.WeeklyBattlefieldResetTimer, 259200);
  s.Frames(1);
  EXPECT_FALSE(b.ResetMarkersShown);
}

// Without the item a switch call is ignored. With it each call flips only its own switch, and the
// matching off label follows within the same call, with no frame in between.
TEST(BattlefieldClocks, TheSwitchesNeedTheSoulShopItem) {
  BattlefieldScene s;
  BattlefieldMain& b = *s.bfm;
  b.UnitResetSwitch();
  EXPECT_EQ(b.UnitResetOn, 0);
  s.Get<SoulShop>().BattlefieldReset = 1;
  b.UnitResetSwitch();
  b.WaveResetSwitch();
  EXPECT_EQ(b.UnitResetOn, 1);
  EXPECT_EQ(b.WaveResetOn, 1);
  EXPECT_FALSE(b.Display.unitResetOff);
  b.WaveResetSwitch();
  EXPECT_EQ(b.WaveResetOn, 0);
  EXPECT_TRUE(b.Display.waveResetOff);
}

TEST(BattlefieldClocks, TheWarpSpendsAHundredSecondsAStepAndStopsBelowNinetyNineAndAHalf) {
  BattlefieldScene s;
  s.RunClocks();
  BattlefieldMain& b = *s.bfm;
  b.BattlefieldTimeWarp = 9;
  b.TimeWarpStart();
  EXPECT_EQ(b.TimeWarpOnOff, 0);  // from 10 s banked
  b.BattlefieldTimeWarp = 250;
  b.TimeWarpStart();
  EXPECT_EQ(b.TimeWarpOnOff, 1);
  b.ResetTimer();  // the plain twin waits while the warp runs
  EXPECT_EQ(b.DailyUnitResetTimer, 43200);
  // The overshoot isn't carried here: 30 − 100 = −70 would otherwise leave 530, as the automatic
  // unit reset does with its own clock.
  b.BattlefieldAttackTimer = 30;
  b.TimeWarpOn();
  EXPECT_EQ(b.BattlefieldTimeWarp, 150);
  EXPECT_EQ(b.DailyUnitResetTimer, 43100);
  EXPECT_EQ(b.BattlefieldAttackTimer, 600);  // −70: one counter-attack, then the period set anew
  b.TimeWarpOn();
  EXPECT_EQ(b.BattlefieldTimeWarp, 50);
  // The step doesn't end the warp; the frame does, once too little is banked for another step. The
  // remaining 50 s are kept, not spent.
  s.Frames(1);
  EXPECT_EQ(b.TimeWarpOnOff, 0);
  EXPECT_EQ(b.BattlefieldTimeWarp, 50);
  b.TimeWarpStart();  // 50 s start it again, and the next frame stops it
  EXPECT_EQ(b.TimeWarpOnOff, 1);
  s.Frames(1);
  EXPECT_EQ(b.TimeWarpOnOff, 0);
  b.BattlefieldTimeWarp = 500;
  b.TimeWarpStart();
  b.TimeWarpStart();  // the button also stops it
  EXPECT_EQ(b.TimeWarpOnOff, 0);
}

TEST(BattlefieldClocks, BankedWarpNeverPassesTheLimit) {
  BattlefieldScene s;
  BattlefieldMain& b = *s.bfm;
  b.BankTimeWarp(20000);
  EXPECT_EQ(b.BattlefieldTimeWarp, 20000);
  b.BankTimeWarp(20000);
  EXPECT_EQ(b.BattlefieldTimeWarp, 21600);
  // The argument is added to the limit. Had it replaced the limit, 21600 would still be the cap
  // and the extra second would be lost.
  b.RaiseTimeWarpLimit(21600);
  b.BankTimeWarp(1);
  EXPECT_EQ(b.BattlefieldTimeWarp, 21601);
}

TEST(BattlefieldClocks, ChallengeTwentySetsTheWaveAsideAndAWaveResetInsideResetsBoth) {
  BattlefieldScene s;
  BattlefieldMain& b = *s.bfm;
  b.BattlefieldLevel = 300;
  b.BattlefieldMaxHPBD = BigValue(5, 40);
  b.BattlefieldCurrentHPBD = BigValue(2, 40);
  b.IFChallenge20Reset();
  EXPECT_EQ(b.BattlefieldLevel, 0);
  EXPECT_EQ(b.BattlefieldCurrentHPBD, BigValue(250000));
  // Progress made inside the challenge is dropped at the exit: wave 40 gives way to the 300 set
  // aside on entry, with both of its HP values.
  b.BattlefieldLevel = 40;
  b.ExitChallenge20Reset();
  EXPECT_EQ(b.BattlefieldLevel, 300);
  EXPECT_EQ(b.BattlefieldCurrentHPBD, BigValue(2, 40));
  EXPECT_EQ(b.BattlefieldMaxHPBD, BigValue(5, 40));

  b.IFChallenge20Reset();
  s.bfu->DemonicUpgradeWaveHPLevel = 50;  // the first wave at half
  // This reset also clears the wave set aside, so the exit can't bring 300 back. Both then start
  // from the reduced first wave, 250000 × 0.5 = 125000.
  b.WaveReset();
  b.ExitChallenge20Reset();
  EXPECT_EQ(b.BattlefieldLevel, 0);
  EXPECT_EQ(b.BattlefieldCurrentHPBD, BigValue(125000));
  EXPECT_EQ(b.BattlefieldMaxHPBD, BigValue(125000));
}

TEST(BattlefieldTexts, ClocksShowDaysHoursMinutesAndSeconds) {
  struct Case {
    double seconds;
    const char* clock;
    const char* warp;
  };
  // 90061 is 86400 + 3600 + 60 + 1. Fractions are cut, not rounded (59.7 shows 59), and the two
  // clocks differ only at 0 and below.
  const Case cases[] = {
      {90061, "1 Days 1:01:01", "1 Days 1:01:01"},
      {3661, "1:01:01", "1:01:01"},
      {61, "01:01", "01:01"},
      {59.7, "59", "59"},
      {0, "READY!!!", "0"},
      {-3, "READY!!!", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(BattlefieldTexts::Clock(c.seconds), c.clock);
    EXPECT_EQ(BattlefieldTexts::WarpClock(c.seconds), c.warp);
  }
}

}  // namespace
}  // namespace vork::test
