// The bulk modes and the nuke: the switches and their refusals, the net's multiplied catch, the nuke's count
// by endurance, rod and trophies, and the nuke refused before the first cast.
#include <gtest/gtest.h>

#include "FishingScene.h"

namespace vork::test {
namespace {

TEST(FishingNuke, TheCountFollowsTheEnduranceRodAndTrophies) {
  FishingScene s;
  FishingMain& fm = *s.fm;
  TrophyMain& tm = s.Get<TrophyMain>();
  fm.FishLevel = 3;
  const struct {
    double endurance;
    int rod;
    double caught1, nuke200, nuke500;
    double fish, left;
  } cases[] = {{5000, 0, 0, 0, 0, 250, 0}, {39, 0, 0, 0, 0, 1, 19},  {5000, 0, 1, 1, 1, 1250, 0},
               {100, 4, 0, 0, 0, 10, 0},   {100, 0, 0, 1, 1, 12, 0}, {100, 4, 1, 0, 0, 15, 0},
               {19.5, 0, 0, 0, 0, 0, 19.5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.endurance << " rod " << c.rod);
    fm.FatigueCurrent = c.endurance;
    fm.FishingRod = c.rod;
    tm.FishCaught1Bonus = c.caught1;
    tm.NukeFishing200Bonus = c.nuke200;
    tm.NukeFishing500Bonus = c.nuke500;
    fm.Fish3 = 0;
    fm.NukeFishing();
    EXPECT_EQ(fm.Fish3, c.fish);
    EXPECT_EQ(fm.FatigueCurrent, c.left);
  }
}

TEST(FishingNuke, BeforeTheFirstCastTheNukeIsRefused) {
  FishingScene s;
  FishingMain& fm = *s.fm;
  ASSERT_EQ(fm.FishLevel, 0);
  fm.NukeFishing();
  EXPECT_EQ(fm.FatigueCurrent, 5000) << "no endurance spent on a catch that reaches no stock";
  EXPECT_EQ(fm.FishTotalQty, 0);
  EXPECT_TRUE(fm.LogList.empty());
}

TEST(FishingModes, ASwitchNeedsItsTierAndEndsTheRound) {
  FishingScene s;
  s.OpenTab();
  FishingMain& fm = *s.fm;
  fm.StartFishing();
  fm.ChooseBulk1();  // tier 0: refused, the round goes on
  EXPECT_EQ(fm.FishBulk, 0);
  EXPECT_TRUE(fm.Display.FishingActiveBox);
  EXPECT_TRUE(fm.Display.FishingBulk2Lock);
  fm.FishingBulkTier = 1;
  fm.ChooseBulk2();
  EXPECT_EQ(fm.FishBulk, 0) << "dynamite needs the second tier";
  fm.ChooseBulk1();
  EXPECT_EQ(fm.FishBulk, 1);
  EXPECT_EQ(fm.BulkAmount, 4);
  EXPECT_EQ(fm.EnduranceCost, 25);
  EXPECT_FALSE(fm.Display.FishingActiveBox);
  EXPECT_FALSE(fm.Display.FishingBulk2Lock);
  EXPECT_TRUE(fm.Display.FishingBulk3Lock);
  EXPECT_EQ(fm.Display.FishingBulkActive, (std::array<bool, 3>{false, true, false}));
  fm.StartFishing();
  fm.ChooseBulk1();  // already chosen: nothing, the round goes on
  EXPECT_TRUE(fm.Display.FishingActiveBox);
  fm.ChooseBulk0();
  EXPECT_FALSE(fm.Display.FishingActiveBox);
  EXPECT_EQ(fm.EnduranceCost, 5);
  EXPECT_EQ(fm.BulkAmount, 1);
}

// Net mode with the first catch trophy: 8 fish, and rod 5's extra fish count four times too.
TEST(FishingModes, TheNetMultipliesTheWholeActiveCatch) {
  FishingScene s;
  FishingMain& fm = *s.fm;
  s.Get<TrophyMain>().FishCaught1Bonus = 1;
  s.Get<TrophyMain>().FishCaught2Bonus = 2;  // counts for idle catches only
  fm.BulkAmount = 4;
  fm.FishLevel = 5;
  fm.FishName = "Greedie";
  fm.FishWeight = 2;
  fm.ClickButtonCatchActive();
  EXPECT_EQ(fm.Fish5, 8);
  EXPECT_EQ(fm.FishTotalQty, 8);
  EXPECT_EQ(fm.WeightTotal, 16);
  EXPECT_EQ(fm.LogList.front(), "\nYou Catch 8, 2.00kg Greedie.");
  fm.FishingRod = 4;
  s.random.ints = {2};
  fm.ClickButtonCatchActive();
  EXPECT_EQ(fm.Fish5, 8 + 16);
}

TEST(FishingModes, TheNukeCoverOpensAtLevel100) {
  FishingScene s;
  for (const auto& [skill, locked] : {std::pair{99.0, true}, {99.5, false}, {100.0, false}}) {
    s.fm->FishingSkill = skill;
    s.fm->BulkStates();
    EXPECT_EQ(s.fm->Display.FishingNukeLock, locked) << skill;
  }
}

}  // namespace
}  // namespace vork::test
