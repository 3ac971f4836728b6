// The hub's upkeep: the repair of broken core values (with the cap copy, the spirit pools and the shadow
// count mended), the rating prompts, the autosave countdown and the version stamp.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "HubScene.h"

namespace vork {
namespace {

using test::HubScene;
// Each test builds its own HubScene, sets fields on the scene's GameManager and then runs the
// upkeep by hand. AntiBreakMain carries both the repairs and the rating prompts, while AutoSave is
// the once-a-second save step. The order of calls matters in the repair tests: one run takes the
// copies of the caps, and a later run restores a broken cap from them. The last test calls neither
// method and steps the runtime instead, to check the timers that start them.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

double D(const BigValue& v) { return v.ToDouble(); }

// The cap is already broken at the first repair, so no copy was ever taken and the fixed fallback
// of 50 million applies.
TEST(HubRepair, ABrokenManaCapWithoutACopyBecomesFiftyMillion) {
  HubScene s;
  GameManager& gm = *s.gm;
  gm.ManaLimitBD = BigValue::PositiveInfinity();
  gm.AntiBreakMain();
  EXPECT_EQ(D(gm.ManaLimitBD), 5e7);
}

// The copy must hold 1,000,000 and not the 1,500,000 in force. ManaCapBD adds the shop's 500,000
// on top, so restoring from the larger figure would give 2,000,000 and grow the cap with each
// repair.
TEST(HubRepair, TheCapCopyHoldsTheBaseCapSoTheExperienceShopPartCountsOnce) {
  HubScene s;
  GameManager& gm = *s.gm;
  s.Get<ExpShop>().ExpManaLimitBD = BigValue(500000);
  gm.AntiBreakMain();
  EXPECT_EQ(D(gm.ManaCapSaveBD), 1e6);
  gm.ManaLimitBD = BigValue::NaN();
  gm.AntiBreakMain();
  EXPECT_EQ(D(gm.ManaLimitBD), 1e6);
  EXPECT_EQ(D(gm.ManaCapBD()), 1.5e6);  // the cap in force is as it was
}

TEST(HubRepair, BrokenManaPoolsGoToZero) {
  HubScene s;
  GameManager& gm = *s.gm;
  gm.TotalManaBD = BigValue::NaN();
  gm.AntiBreakMain();
  EXPECT_TRUE(gm.CurrentManaBD.IsZero());
  EXPECT_TRUE(gm.TotalManaBD.IsZero());
}

// The cap is copied only while the total is a real number. With a NaN total the uncopied 8,000
// falls back to 5,000, and the total takes the current 300. The next run sees a sound total, so
// 9,000 is kept and copied.
TEST(HubRepair, ABrokenSpiritTotalIsMendedSoTheCapCopyRefreshesAgain) {
  HubScene s;
  GameManager& gm = *s.gm;
  gm.AntiBreakMain();
  EXPECT_EQ(gm.SpiritCapSave, 5000);
  gm.CurrentPower = 300;
  gm.TotalPower = kNaN;
  gm.PowerLimit = 8000;  // not yet copied
  gm.AntiBreakMain();
  EXPECT_EQ(gm.PowerLimit, 5000);  // restored from the copy, as the cap counted against a broken total
  EXPECT_EQ(gm.TotalPower, 300);
  gm.PowerLimit = 9000;
  gm.AntiBreakMain();
  EXPECT_EQ(gm.SpiritCapSave, 9000);
  // A broken current amount goes to zero without touching the cap, unlike a broken total.
  gm.CurrentPower = kInf;
  gm.AntiBreakMain();
  EXPECT_EQ(gm.CurrentPower, 0);
  EXPECT_EQ(gm.PowerLimit, 9000);
}

TEST(HubRepair, ANaNShadowCountDoesNotStopShadowsForGood) {
  HubScene s;
  s.HoldRates();
  GameManager& gm = *s.gm;
  gm.PowerLimit = 1e9;
  gm.SpiritRefMulti = 1;
  gm.PowerPerTick = 3000;
  gm.PowerReward();  // 3,000 spirit: two shadows
  ASSERT_EQ(gm.TotalShadow, 2);
  // Adding to NaN gives NaN and comparing with it is false, so further rewards can never bring
  // this count back by themselves.
  gm.PowerShadow = kNaN;
  gm.PowerReward();
  EXPECT_EQ(gm.TotalShadow, 2);  // stuck while broken
  gm.AntiBreakMain();
  EXPECT_EQ(gm.PowerShadow, 3000);  // what the two shadows cost
  gm.PowerPerTick = 4000;
  gm.PowerReward();
  EXPECT_EQ(gm.TotalShadow, 3);
}

// The needs are worked out from the next-life values, so those must be replaced by 10 first;
// otherwise the NaN would pass into the results. The mana need is (1,000,000 + 10) / 7,500, about
// 133.33, and unlike the spirit need it keeps its fraction.
TEST(HubRepair, BrokenNextLifeValuesAndNeedsAreReplacedAndTheNeedsRecomputed) {
  HubScene s;
  GameManager& gm = *s.gm;
  gm.NextLifeManaBD = BigValue::NaN();
  gm.NextLifePower = kInf;
  gm.NextLifeManaNeedBD = BigValue::PositiveInfinity();
  gm.NextLifePowerNeed = kNaN;
  gm.AntiBreakMain();
  EXPECT_EQ(D(gm.NextLifeManaBD), 10);
  EXPECT_EQ(gm.NextLifePower, 10);
  EXPECT_DOUBLE_EQ(D(gm.NextLifeManaNeedBD), 1000010 / 7500.0);
  EXPECT_EQ(gm.NextLifePowerNeed, 10);  // (5,000 + 10) / 500, floored
}

TEST(HubRatingPrompts, ShownFromTheirPlayTimeAfterFiveMinutesUntilClosed) {
  HubScene s;
  GameManager& gm = *s.gm;
  gm.GameRateTime = 1200000;
  gm.GameStartedTime = 299;
  gm.AntiBreakMain();
  EXPECT_FALSE(gm.Display.RateTheDamnGame);
  gm.GameStartedTime = 300;
  gm.AntiBreakMain();  // the second prompt needs RateGameDone 1: the first one shows
  EXPECT_TRUE(gm.Display.RateTheDamnGame);
  EXPECT_EQ(
      gm.Display.RateTheDamnGameText,
      "Hey!!!!\n\nIf you have been enjoying the game (i bet you do!!!) feel free to rate or review it (don't "
      "feel! just do it!!!)\n\nThis is a huge support for the game and it is greatly appreciated <3\n\nTake these "
      "50,000 souls also and do something good with them!!!");
  gm.RateGameDone = 1;
  gm.AntiBreakMain();
  EXPECT_EQ(gm.Display.RateTheDamnGameText,
            "Hey... AGAIN!!!\n\nLast time i forgot to give a small reward (as i know you went to rate or review the "
            "game, yes yes it went up so much my life totally changed!!!!)\n\nAnyway enough talking take these 50,000 "
            "souls and do something good with them.");
  // Closing twice takes the state from 1 to 4 and pays 100,000 souls in all. At 4 the next upkeep
  // run leaves the box hidden, although the play time still qualifies.
  gm.CloseRateGame();
  gm.CloseRateGame();
  EXPECT_FALSE(gm.Display.RateTheDamnGame);
  EXPECT_EQ(gm.RateGameDone, 4);
  EXPECT_EQ(gm.CurrentSoul(), 100000);
  gm.AntiBreakMain();
  EXPECT_FALSE(gm.Display.RateTheDamnGame);
}

TEST(HubAutoSave, CountsTheSaveManagersCountdownAndSavesLocallyEveryFifteenSeconds) {
  HubScene s;
  GameManager& gm = *s.gm;
  int timerCalls = 0, localSaves = 0;
  gm.Saves.UpdateAutoSaveTimer = [&] { ++timerCalls; };
  // The countdown is read after the timer call: 15 calls give 600 - 15 = 585, where reading it
  // first would give 586.
  gm.Saves.secondsUntilNextAutoSave = [&] { return 600 - timerCalls; };
  gm.Saves.LocalNotExportSave = [&] { ++localSaves; };
  gm.GameStartedTime = 100;
  s.Get<Tutorial>().TutorialCount = 12;
  for (int second = 1; second <= 14; ++second) gm.AutoSave();
  EXPECT_EQ(gm.OfflineSaveCount, 14);
  EXPECT_EQ(localSaves, 0);
  gm.AutoSave();
  EXPECT_EQ(localSaves, 1);
  EXPECT_EQ(gm.OfflineSaveCount, 0);
  EXPECT_EQ(timerCalls, 15);
  EXPECT_EQ(gm.AutoSaveCount, 585);
}

// The count runs past 15 without a reset while the tutorial holds the save back, so the save test
// has to accept any count from 15 up. The 41st call then saves at once.
TEST(HubAutoSave, BeforeTutorialStepTwelveTheCountGrowsAndTheFirstQualifyingSecondSaves) {
  HubScene s;
  GameManager& gm = *s.gm;
  int localSaves = 0;
  // No save manager bound.
  gm.Saves.UpdateAutoSaveTimer = nullptr;
  gm.Saves.secondsUntilNextAutoSave = nullptr;
  gm.Saves.LocalNotExportSave = [&] { ++localSaves; };
  gm.GameStartedTime = 100;
  for (int second = 0; second < 40; ++second) gm.AutoSave();
  EXPECT_EQ(gm.OfflineSaveCount, 40);
  EXPECT_EQ(localSaves, 0);
  EXPECT_EQ(gm.AutoSaveCount, 600);  // no save manager bound: the countdown keeps its value
  s.Get<Tutorial>().TutorialCount = 12;
  gm.AutoSave();
  EXPECT_EQ(localSaves, 1);
}

TEST(HubAutoSave, TheLocalSaveWaitsForThirtySecondsOfPlay) {
  HubScene s;
  GameManager& gm = *s.gm;
  int localSaves = 0;
  gm.Saves.LocalNotExportSave = [&] { ++localSaves; };
  s.Get<Tutorial>().TutorialCount = 12;
  gm.OfflineSaveCount = 20;
  gm.GameStartedTime = 29;
  gm.AutoSave();
  EXPECT_EQ(localSaves, 0);
  EXPECT_EQ(gm.OfflineSaveCount, 21);
  gm.GameStartedTime = 30;
  // Thirty seconds is inclusive. The refused call at 29 still raised the count to 21, so no
  // waiting time is lost.
  gm.AutoSave();
  EXPECT_EQ(localSaves, 1);
  EXPECT_EQ(gm.OfflineSaveCount, 0);
}

TEST(HubTimers, TheRepairRunsEveryFifteenSecondsAndTheStampAfterAHundred) {
  HubScene s;
  GameManager& gm = *s.gm;
  int saves = 0;
  gm.Saves.LocalNotExportSave = [&] { ++saves; };
  s.Get<Tutorial>().TutorialCount = 12;
  gm.GameStartedTime = 100;
  gm.NextLifePower = kNaN;
  for (int frame = 0; frame < 44; ++frame) s.runtime->Step(1.0f / 3);  // 14.67 s
  EXPECT_TRUE(std::isnan(gm.NextLifePower));
  EXPECT_EQ(saves, 0);
  s.runtime->Step(1.0f / 3);
  EXPECT_EQ(gm.NextLifePower, 10);
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(gm.GameVersion, 0);
  // 45 + 256 = 301 frames of a third of a second make 100.33 s, just past the hundred at which the
  // version is stamped.
  for (int frame = 0; frame < 256; ++frame) s.runtime->Step(1.0f / 3);
  EXPECT_EQ(gm.GameVersion, 1410);
}

}  // namespace
}  // namespace vork
