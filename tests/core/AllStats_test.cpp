// The statistics screen: the duration form, the fourteen values for a fixed state exactly, the label
// column beside them, and no work while the screen is closed.
#include <gtest/gtest.h>

#include "HubScene.h"

namespace vork {
namespace {

TEST(StatsDuration, DaysThenHoursMinutesAndSeconds) {
  EXPECT_EQ(AllStats::DurationText(97509), "1 Days 3:05:09");
  EXPECT_EQ(AllStats::DurationText(59), "0 Days 0:00:59");
  EXPECT_EQ(AllStats::DurationText(0), "0 Days 0:00:00");
  EXPECT_EQ(AllStats::DurationText(86399.9), "0 Days 23:59:59");
}

TEST(StatsScreen, TheValueColumnForAFixedState) {
  test::HubScene s;
  GameManager& gm = *s.gm;
  gm.NumberFormat = StringUtils::NF_SHORT;
  gm.LifeTime = 97509;
  gm.Second = 59;
  s.Get<RCAchievements>().RCRebirthCountCurrent = 3;
  s.Get<OtherAchievements>().ManaCreatedCurrentBD = BigValue(1.5e9);
  gm.PetStage = 1234;
  s.Get<TrainingAchievement>().TrainingTotalKillCurrent = 1500000;
  s.Get<TrainingAchievement>().TrainingTotalExpCurrentBD = BigValue(2.5e12);
  s.Get<TrainingAchievement>().TrainingTotalGoldCurrentBD = BigValue(999);
  gm.TotalSoul = 2e9;
  gm.TotalQuestDone = 42;
  s.Get<AchievementBattle>().BattlePetPointCurrent = 12345.678;
  s.Get<AchievementBattle>().BattleItemDropCurrent = 7;
  s.Get<AchievementBattle>().BattleTotalKillCurrent = 123456789;
  s.Get<TrainingAchievement>().TrainingTotalEssenceCurrentBD = BigValue(1, 70);
  EXPECT_EQ(s.Get<AllStats>().ValueColumn(),
            "1 Days 3:05:09\n\n0 Days 0:00:59\n\n3\n\n1.500B\n\n1234\n\n1,500,000\n\n2.500T\n\n999\n\n2.000B\n\n42\n\n"
            "12,346\n\n7\n\n123,456,789\n\n1.000e70");
  // The labels stand beside them, line for line.
  const std::string labels = AllStats::LabelColumn();
  EXPECT_EQ(labels.substr(0, 32), "Total play time\n\nTime in this li");
  EXPECT_EQ(std::count(labels.begin(), labels.end(), '\n'), 26);
}

TEST(StatsScreen, TheColumnIsWrittenOnlyWhileTheScreenIsOpen) {
  test::HubScene s;
  AllStats& stats = s.Get<AllStats>();
  OpenCloseFeature& nav = s.Get<OpenCloseFeature>();
  s.runtime->Step(1.0f / 30);
  EXPECT_TRUE(stats.AllStat.empty());
  nav.StatsOpening();
  s.runtime->Step(1.0f / 30);
  const std::string shown = stats.AllStat;
  EXPECT_EQ(shown.substr(0, 14), "0 Days 0:00:00");
  nav.DailyOpening();
  s.gm->LifeTime = 3600;
  s.runtime->Step(1.0f / 30);
  EXPECT_EQ(stats.AllStat, shown);  // closed: it keeps what it last showed
  nav.StatsOpening();
  s.runtime->Step(1.0f / 30);
  EXPECT_EQ(stats.AllStat.substr(0, 14), "0 Days 1:00:00");
}

}  // namespace
}  // namespace vork
