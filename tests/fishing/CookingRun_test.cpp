// Cooking played on the fake clock: cooks, the countdown's seconds and level-ups, a load whose line buffs wait
// for the first countdown, and two offline passes with a resume between.
#include <gtest/gtest.h>

#include "FishingScene.h"
#include "online/AndroidManager.h"
#include "platform/Clock.h"
#include "save/GameDataManager.h"
#include "save/format/GameData.h"

namespace vork::test {
namespace {

TEST(CookingRun, CooksRunDownLevelUpSaveAndLoad) {
  FishingScene s;
  CookingMain& cm = s.Get<CookingMain>();
  s.fm->Fish4 = 1500;
  s.fm->Fish5 = 1500;
  for (int k = 0; k < 15; ++k) k % 2 == 0 ? cm.CookLine4() : cm.CookLine5();
  EXPECT_EQ(s.fm->Fish4, 0);  // fifteen cooks: 8 of line 4, 7 of line 5 (each takes kind 4)
  EXPECT_EQ(cm.CookingLevel, 2);
  EXPECT_EQ(cm.Row2Level, 2);  // the tenth cook of row 2
  const double line4 = cm.Line4Timer;
  EXPECT_EQ(line4, 5 * 750 + 3 * 900);  // cooks 1, 3 … 9 at row level 1, 11 to 15 at level 2

  // The countdown's first run comes 10 s after the start, then one a second.
  s.Frames(10 * 30 + 1, 1.0f / 30);
  EXPECT_NEAR(cm.Line4Timer, line4 - 1, 1e-9);
  EXPECT_DOUBLE_EQ(cm.Line4Buff, 1.25 * 3 / 100);  // re-derived from level 2
  s.Frames(30 * 30, 1.0f / 30);
  EXPECT_NEAR(cm.Line4Timer, line4 - 31, 1e-9);

  auto record = s.Get<GameDataManager>().GetDataSnapshot();
  ASSERT_TRUE(record);
  record->Line3Timer = 100;
  FishingScene b;
  CookingMain& loaded = b.Get<CookingMain>();
  ASSERT_TRUE(b.Get<GameDataManager>().LoadDataFromSnapshot(*record));
  EXPECT_EQ(loaded.CookingLevel, 2);
  EXPECT_EQ(loaded.Line3Buff, 0);  // not saved: waits for the countdown
  EXPECT_EQ(loaded.Line4Buff, 0);
  loaded.CheckCookingBuff();
  EXPECT_DOUBLE_EQ(loaded.Line3Buff, (2 * 5 + 5) / 100.0);
  EXPECT_EQ(loaded.Line3Timer, 99);
}

TEST(CookingRun, EachOfflinePassCreditsOnlyTheBuffsThatRanInItsOwnAbsence) {
  FishingScene s;
  CookingMain& cm = s.Get<CookingMain>();
  auto& clock = static_cast<platform::FakeClock&>(*s.runtime->services().clock);
  online::AndroidManager& android = online::AndroidManager::Of(*s.runtime);
  TimeSpanComponent& tsc = s.Get<TimeSpanComponent>();
  cm.Line2Timer = 1001;  // the pass's own countdown second first
  cm.Line7Timer = 12;
  tsc.TimeAway(4000);
  ASSERT_TRUE(tsc.LastGatePassed);
  EXPECT_DOUBLE_EQ(cm.Line2Buffb, 0.10 * 1000 / 4000);
  EXPECT_DOUBLE_EQ(cm.Line7Buffb, 0.05 * 11 / 4000);
  EXPECT_EQ(cm.Line2Timer, 0);  // the pass's closing countdown clears what ran out
  EXPECT_EQ(cm.Line2Buff, 0);

  // Back in play, line 7 is cooked again and runs out before the next absence.
  s.fm->Fish7 = 100;
  cm.CookLine7();
  cm.Line7Timer = 8;
  s.Frames(30, 1.0f / 30);
  android.Paused(clock.LocalNow());
  clock.Advance(600);
  android.Resumed(clock.LocalNow());
  EXPECT_EQ(tsc.Passes, 2);
  EXPECT_EQ(cm.Line2Buffb, 0);  // not running in this absence: no credit from the first one
  EXPECT_EQ(cm.Line7Buffb, 0);  // 10 s or less when the pass came
}

}  // namespace
}  // namespace vork::test
