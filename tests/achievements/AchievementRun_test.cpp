// A scripted run on the fake clock: the refreshes come at 1 s and then every 5 s, and a save taken midway and
// loaded into a new game keeps every level, counter and target, and brings the shown statistic back.
#include <gtest/gtest.h>

#include "../support/HeadlessScene.h"
#include "save/GameDataManager.h"

namespace vork {
namespace {

TEST(AchievementRun, RefreshesAtOneSecondThenEveryFiveAndASaveKeepsThem) {
  test::HeadlessScene a;
  a.HoldAchievements();  // restarted below at a known time
  auto& ab = a.Get<AchievementBattle>();
  auto& ta = a.Get<TrainingAchievement>();
  ab.InvokeRepeating("RefreshBA", 1, 5, [&ab] { ab.RefreshBA(); });
  ta.InvokeRepeating("RefreshTA", 1, 5, [&ta] { ta.RefreshTA(); });

  ab.BattleTotalKillCurrent = 1e6;  // many targets ahead
  ta.TrainingChargeUsedCurrent = 5;
  a.Frames(27, 1.0f / 30);  // 0.9 s
  EXPECT_EQ(ab.BattleTotalKillLevel, 0);
  a.Frames(4, 1.0f / 30);  // past 1 s
  EXPECT_EQ(ab.BattleTotalKillLevel, 1);
  EXPECT_EQ(ta.TrainingChargeUsedLevel, 1);
  a.Frames(147, 1.0f / 30);  // 5.93 s: not yet
  EXPECT_EQ(ab.BattleTotalKillLevel, 1);
  a.Frames(3, 1.0f / 30);
  EXPECT_EQ(ab.BattleTotalKillLevel, 2);

  ta.TrainingChargeUsed();  // the shown statistic
  const std::int32_t trophies = ab.AchievementTrophy;
  const double killTarget = ab.BattleTotalKillTarget;
  auto record = a.Get<GameDataManager>().GetDataSnapshot();
  ASSERT_TRUE(record);

  test::HeadlessScene b;
  ASSERT_TRUE(b.Get<GameDataManager>().LoadDataFromSnapshot(*record));
  auto& ab2 = b.Get<AchievementBattle>();
  auto& ta2 = b.Get<TrainingAchievement>();
  EXPECT_EQ(ab2.BattleTotalKillLevel, 2);
  EXPECT_EQ(ab2.BattleTotalKillCurrent, 1e6);
  EXPECT_EQ(ab2.BattleTotalKillTarget, killTarget);
  EXPECT_EQ(ta2.TrainingChargeUsedLevel, 1);
  EXPECT_EQ(ta2.TrainingChargeUsedTarget, 10);
  EXPECT_EQ(ab2.AchievementTrophy, trophies);
  EXPECT_EQ(ab2.DisplayCount, 33);
  EXPECT_EQ(ab2.ProgressText, "") << "texts come back with the first refresh";
  b.Frames(35, 1.0f / 30);
  EXPECT_EQ(ab2.ProgressText, "<b>Charge Released</b>\n5/10");
  EXPECT_EQ(ab2.BattleTotalKillLevel, 3) << "the catch-up goes on, a level per refresh";
}

}  // namespace
}  // namespace vork
