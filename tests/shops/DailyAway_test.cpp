// The daily clock over time away, through the whole start-up: a save written, loaded hours or days later on
// the fake clock, its time away handed to the offline pass, and the catch-up of the missed resets in play.
#include <gtest/gtest.h>

#include <string>

#include "../save/StartUpTestGame.h"
#include "shops/DailyReward.h"

namespace vork {
namespace {

using test::StartUpGame;

struct DailySave {
  std::int32_t claims = 0, timer = 50000, count = 3;
};

std::string MadeSave(const DailySave& saved) {
  StartUpGame maker;
  maker.Start();
  DailyReward& d = *maker.Managers().Get<DailyReward>();
  d.DailyTotalClaim = saved.claims;
  d.DailyTimer = saved.timer;
  d.DailyCount = d.DailyCountPlusOne = saved.count;
  maker.Saves().LocalNotExportSave();
  return maker.SaveFileText();
}

struct AwayRun {
  std::int32_t timerAfterPass = 0;
  int resets = 0;
  DailyReward* d = nullptr;
};

// Loads the save `away` seconds after it was written and plays until the pass has run, then `play` seconds.
AwayRun LoadAway(StartUpGame& game, const std::string& save, double away, double play) {
  game.files.WriteText("VORKSave.txt", save);
  game.clock.Advance(away);
  EXPECT_TRUE(game.Start().loaded);
  AwayRun run;
  run.d = game.Managers().Get<DailyReward>();
  run.d->Calls.SoulItemsStates = [&run] { ++run.resets; };
  for (int f = 0; f < 90 && game.Offline().Passes == 0; ++f) game.Frame();
  EXPECT_EQ(game.Offline().Passes, 1);
  run.timerAfterPass = run.d->DailyTimer;
  game.Run(play);
  return run;
}

TEST(DailyAway, ThreeHoursBeforeAnyClaimTakeNothingOffTheCountdown) {
  StartUpGame game;
  const AwayRun run = LoadAway(game, MadeSave({.claims = 0}), 3 * 3600 + 0.5, 1);
  EXPECT_GE(run.timerAfterPass, 50000 - 1);  // at most a step of play since the load
  EXPECT_EQ(run.resets, 0);
}

TEST(DailyAway, ThreeHoursAfterAClaimTake10800Seconds) {
  StartUpGame game;
  const AwayRun run = LoadAway(game, MadeSave({.claims = 1}), 3 * 3600 + 0.5, 1);
  EXPECT_NEAR(run.timerAfterPass, 50000 - 10800, 1);
  EXPECT_EQ(run.resets, 0);
}

TEST(DailyAway, TwentyDaysTake828000AndTheMissedResetsFollowInHalfASecondWithOneClaimPending) {
  StartUpGame game;
  const AwayRun run = LoadAway(game, MadeSave({.claims = 1}), 20 * 86400 + 0.5, 0.6);
  EXPECT_NEAR(run.timerAfterPass, 50000 - 828000, 1);
  EXPECT_GE(run.resets, 10);
  EXPECT_LE(run.resets, 11);
  EXPECT_GE(run.d->DailyTimer, 0);
  EXPECT_TRUE(run.d->ClaimPending());
  EXPECT_EQ(run.d->DailyCountPlusOne, 4);  // one day unlocked, however many resets ran
}

}  // namespace
}  // namespace vork
