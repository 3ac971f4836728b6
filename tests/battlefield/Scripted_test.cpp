// A scripted battlefield: hiring, a unit reset, a warp and the waves up to 60 on the fake clock with the
// runtime's seeded death rolls; then a save and load that keeps the rolls and the warp.
#include <gtest/gtest.h>

#include "BattlefieldScene.h"

namespace vork::test {
namespace {

struct Outcome {
  double level = 0, essence = 0, skeletons = 0, killed = 0, price = 0;
  std::array<std::int32_t, 5> rolls{};
};

Outcome PlayToWaveSixty(BattlefieldScene& s) {
  BattlefieldMain& b = *s.bfm;
  b.Rand = s.runtime->services().random;
  s.RunClocks();
  s.Hire(1, 1e8, 1e18);
  b.DailyUnitResetTimer = 3;             // the prices come back to their bases in three seconds,
  b.WeeklyBattlefieldResetTimer = 3000;  // the wave to the first one during the warp
  s.Frames(15, 1.0f / 3);
  EXPECT_EQ(b.Unit1Price, 1);
  s.Hire(1, 9e8, 1e18);
  EXPECT_EQ(b.Unit1Quantity, 1e9);
  // 5000 s of warp: 100 s a 0.2 s step, until the stop below 99.5 s.
  b.BankTimeWarp(5000);
  b.TimeWarpStart();
  for (int f = 0; f < 60 && b.TimeWarpOnOff == 1; ++f) s.Frames(1, 1.0f / 3);
  EXPECT_EQ(b.TimeWarpOnOff, 0);
  EXPECT_LT(b.BattlefieldTimeWarp, 99.5);
  EXPECT_LT(b.DailyUnitResetTimer, 43200 - 4999);  // the clocks ran with the warp
  EXPECT_GT(b.WeeklyBattlefieldResetTimer, 259200 - 3000);
  for (int f = 0; f < 20000 && b.BattlefieldLevel < 60; ++f) s.Frames(1, 1.0f / 3);
  Outcome r{b.BattlefieldLevel, b.DemonicEssence,
            b.Unit1Quantity,    s.bfa->BattlefieldWaveKilledCurrent,
            b.Unit1Price,       {b.Unit1Death, b.Unit2Death, b.Unit3Death, b.Unit4Death, b.Unit5Death}};
  return r;
}

TEST(BattlefieldScripted, HiresBeatsSixtyWavesAndPaysTheirEssence) {
  BattlefieldScene s;
  const Outcome r = PlayToWaveSixty(s);
  EXPECT_EQ(r.level, 60);
  // The waves beaten before the wave reset were paid once, and again after it: a new game pays L for wave L.
  const double before = r.killed - 60;
  EXPECT_GT(before, 0);
  EXPECT_EQ(r.essence, 60.0 * 61 / 2 + before * (before + 1) / 2);
  EXPECT_LT(r.skeletons, 1e9);  // the counter-attacks took their share
  EXPECT_GT(r.skeletons, 1e9 - 10000);
  EXPECT_EQ(s.bfa->BattlefieldHighestWaveCurrent, 60);
  EXPECT_GT(s.bfa->BattlefieldHighestAtkCurrentBD, BigValue(1e10 - 1e6));
  // The same seed plays the same battlefield.
  BattlefieldScene again;
  const Outcome q = PlayToWaveSixty(again);
  EXPECT_EQ(q.skeletons, r.skeletons);
  EXPECT_EQ(q.rolls, r.rolls);
}

TEST(BattlefieldScripted, ASaveAndLoadKeepsTheDeathRollsTheWaveAndTheWarp) {
  BattlefieldScene s;
  BattlefieldMain& b = *s.bfm;
  b.Unit1Death = b.Unit4Death = 1;
  b.BattlefieldTimeWarp = 640.5;
  b.TimeWarpOnOff = 1;
  b.BattlefieldLevel = 42;
  b.BattlefieldCurrentHPBD = BigValue(3.5, 25);
  b.UnitResetOn = 1;
  b.DELife = 77;
  auto loaded = s.SavedAndLoaded();
  ASSERT_TRUE(loaded);
  const BattlefieldMain& l = *loaded->bfm;
  EXPECT_EQ(l.Unit1Death, 1);
  EXPECT_EQ(l.Unit2Death, 0);
  EXPECT_EQ(l.Unit4Death, 1);
  EXPECT_EQ(l.BattlefieldTimeWarp, 640.5);
  EXPECT_EQ(l.TimeWarpOnOff, 1);
  EXPECT_EQ(l.BattlefieldLevel, 42);
  EXPECT_EQ(l.BattlefieldCurrentHPBD, BigValue(3.5, 25));
  EXPECT_EQ(l.UnitResetOn, 1);
  EXPECT_EQ(l.DELife, 77);
}

}  // namespace
}  // namespace vork::test
