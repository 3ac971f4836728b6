// The soul-progress grant rule: the trophy factor, the daily cap tested before the grant, the uncapped
// grants and the training variant.
#include <gtest/gtest.h>

#include "HubScene.h"
#include "core/SoulProgress.h"

namespace vork {
namespace {

using test::HubScene;

TEST(SoulProgressRule, TheTrophyFactorScalesATempleUpgrade) {
  struct Case {
    int trophies;
    double granted;
  };
  for (const Case& c : {Case{0, 150}, Case{5000, 225}, Case{10000, 300}, Case{40000, 300}}) {
    HubScene s;
    s.Get<AchievementBattle>().AchievementTrophy = c.trophies;
    EXPECT_EQ(SoulProgress::Grant(*s.gm, 150), c.granted) << c.trophies;
    EXPECT_EQ(s.gm->CurrentSpirit, c.granted);
    EXPECT_EQ(s.gm->TotalSpirit, c.granted);
    EXPECT_DOUBLE_EQ(s.gm->SoulLimit, c.granted / 1000);
  }
}

TEST(SoulProgressRule, TheDailyCapIsTestedBeforeTheGrant) {
  HubScene s;
  GameManager& gm = *s.gm;
  EXPECT_EQ(SoulProgress::DailyCap(0), 10000);
  EXPECT_EQ(SoulProgress::DailyCap(4), 10200);
  s.Get<ArenaShop>().ATDailySoulCap = 4;
  gm.SoulLimit = 10200;  // exactly at the cap: still granted, and carried past it
  EXPECT_EQ(SoulProgress::Grant(gm, 3000), 3000);
  EXPECT_DOUBLE_EQ(gm.SoulLimit, 10203);
  EXPECT_EQ(SoulProgress::Grant(gm, 3000), 0);
  EXPECT_EQ(gm.CurrentSpirit, 3000);
  // Releases and kills keep adding, without counting towards the day.
  EXPECT_EQ(SoulProgress::GrantUncapped(gm, 5000), 5000);
  EXPECT_EQ(gm.CurrentSpirit, 8000);
  EXPECT_EQ(gm.TotalSpirit, 8000);
  EXPECT_DOUBLE_EQ(gm.SoulLimit, 10203);
}

TEST(SoulProgressRule, TrainingGrantsItsOwnAmountThenTheRoomLeft) {
  HubScene s;
  GameManager& gm = *s.gm;
  s.Get<AchievementBattle>().AchievementTrophy = 10000;  // no trophy factor for training
  EXPECT_EQ(SoulProgress::GrantTraining(gm, 0.5), 0.5);
  gm.SoulLimit = 9999.75;
  EXPECT_DOUBLE_EQ(SoulProgress::GrantTraining(gm, 0.5), 0.25);
  EXPECT_DOUBLE_EQ(gm.CurrentSpirit, 0.75);
  gm.SoulLimit = 10000.5;
  EXPECT_EQ(SoulProgress::GrantTraining(gm, 0.5), 0);
  EXPECT_DOUBLE_EQ(gm.CurrentSpirit, 0.75);
}

TEST(SoulProgressRule, OneReleaseBecomesFiveSoulsOverFiveFrames) {
  HubScene s;
  GameManager& gm = *s.gm;
  SoulProgress::GrantUncapped(gm, 5000);
  for (int frame = 1; frame <= 6; ++frame) {
    s.runtime->Step(0.01f);
    EXPECT_EQ(gm.CurrentSoul(), frame < 5 ? frame : 5);
  }
  EXPECT_EQ(gm.CurrentSpirit, 0);
}

}  // namespace
}  // namespace vork
