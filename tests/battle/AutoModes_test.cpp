// The stage auto modes after kills and on their buttons, the per-second box, and what a kill and a quest
// book into the hub with the best-stage milestones.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BattleScene.h"
#include "battle/StageLaws.h"

namespace vork {
namespace {

using test::BattleScene;

double D(const BigValue& v) { return v.ToDouble(); }

// A hero who kills every monster up to stage 30 in one hit and never takes damage.
void StrongHero(BattleScene& s) { s.Fixed(1e9, 1e9); }
void NextKill(BattleScene& s) {
  const double kills = s.Get<TrainingAchievement>().TrainingTotalKillCurrent;
  for (int k = 0; k < 1000 && s.Get<TrainingAchievement>().TrainingTotalKillCurrent == kills; ++k) s.Steps(1);
}

TEST(AutoModes, ExpPerSecondCountsTenBetterKillsAndNeverGoesBelowStageOne) {
  BattleScene s;
  StrongHero(s);
  s.gm->MaxStage = 20;
  s.gm->RefreshStage();
  s.ft->StageAutoEPS();
  ASSERT_EQ(s.soul->StageAutoOnOff, 1);
  for (int k = 1; k <= 9; ++k) {
    NextKill(s);
    EXPECT_EQ(s.ft->CurrentKill, k);
    EXPECT_EQ(s.gm->Stage, 1);
  }
  NextKill(s);  // the tenth kill that finds stage 2 better moves up
  EXPECT_EQ(s.gm->Stage, 2);
  EXPECT_EQ(s.ft->CurrentKill, 0);
}

TEST(AutoModes, ANeighbourNoBetterLeavesTheCount) {
  BattleScene s;
  s.Fixed(60, 1e9);  // barely above stage 1's defense: stage 2 (defense ~87) cannot be hurt
  s.gm->MaxStage = 20;
  s.gm->RefreshStage();
  s.soul->StageAutoOnOff = 2;
  s.ft->CurrentKill = 4;
  NextKill(s);
  // Above: a negative time makes a negative rate, not better; below: nothing. The count stays.
  EXPECT_EQ(s.ft->CurrentKill, 4);
  EXPECT_EQ(s.gm->Stage, 1);
}

TEST(AutoModes, PushWithOneKillMovesEveryKill) {
  BattleScene s;
  StrongHero(s);
  s.soul->StageAutoKill = 1;
  s.ft->StageAutoPush();
  for (int n = 2; n <= 6; ++n) {
    NextKill(s);
    EXPECT_EQ(s.gm->Stage, n);
  }
}

TEST(AutoModes, QuestModeJumpsWithAChargeAndFallsBackWithout) {
  BattleScene s;
  StrongHero(s);
  s.gm->MaxStage = 30;
  s.gm->QuestStageGoal = 25;
  s.gm->AutoQuestCharges = 1;
  s.soul->StageAutoOnOff = 4;
  NextKill(s);
  EXPECT_EQ(s.gm->Stage, 25);
  EXPECT_EQ(s.gm->AutoQuestCharges, 0);
  NextKill(s);  // at the goal: nothing
  EXPECT_EQ(s.soul->StageAutoOnOff, 4);

  // Away from the goal without a charge the jump is not made on credit: the mode falls back at once.
  s.gm->ChangeStage(-10);
  NextKill(s);
  EXPECT_EQ(s.gm->Stage, 15);
  EXPECT_EQ(s.gm->AutoQuestCharges, 0);
  EXPECT_EQ(s.soul->StageAutoOnOff, 1);
  EXPECT_TRUE(s.ft->StageAutoEPSOn);

  // A save with charges already below 0 falls back as before.
  s.soul->StageAutoOnOff = 4;
  s.gm->AutoQuestCharges = -1;
  NextKill(s);
  EXPECT_EQ(s.soul->StageAutoOnOff, 1);
}

TEST(AutoModes, TheButtons) {
  BattleScene s;
  s.ft->StageAutoGPS();
  EXPECT_EQ(s.soul->StageAutoOnOff, 2);
  EXPECT_TRUE(s.ft->StageAutoGPSOn);
  s.ft->CurrentKill = 5;
  s.ft->StageAutoGPS();  // the active mode's button turns all off
  EXPECT_EQ(s.soul->StageAutoOnOff, 5);
  EXPECT_FALSE(s.ft->StageAutoEPSOn || s.ft->StageAutoGPSOn || s.ft->StageAutoPushOn || s.ft->StageAutoQuestOn);
  EXPECT_EQ(s.ft->CurrentKill, 0);

  // Quest: needs best stage 12 and tutorial step 32; with no charge it turns on without jumping.
  s.gm->PetStage = 12;
  s.gm->MaxStage = 12;
  s.gm->QuestStageGoal = 10;
  s.Get<Tutorial>().TutorialCount = 31;
  s.ft->CurrentKill = 2;
  s.ft->StageAutoQuest();
  EXPECT_EQ(s.soul->StageAutoOnOff, 5);
  EXPECT_EQ(s.ft->CurrentKill, 0);
  s.Get<Tutorial>().TutorialCount = 32;
  s.gm->AutoQuestCharges = 0;
  s.ft->StageAutoQuest();
  EXPECT_EQ(s.soul->StageAutoOnOff, 4);
  EXPECT_EQ(s.gm->Stage, 1);
  s.ft->StageAutoQuest();
  EXPECT_EQ(s.soul->StageAutoOnOff, 5);
  s.gm->AutoQuestCharges = 3;
  s.ft->StageAutoQuest();
  EXPECT_EQ(s.gm->Stage, 10);
  EXPECT_EQ(s.gm->AutoQuestCharges, 2);

  s.soul->StageAutoOnOff = 0;  // 0 or less: the buttons are inert
  s.ft->StageAutoPush();
  EXPECT_EQ(s.soul->StageAutoOnOff, 0);
}

TEST(PerSecondBox, RatesHelpAndTheChallengeTexts) {
  BattleScene s;
  s.Fixed(135, 50);  // hit 1 on the start monster: 178 × 0.02 + 2 = 5.56 s a kill
  s.Steps(1);        // the step sets the respawn time
  s.ft->GoldExpSec();
  EXPECT_TRUE(s.ft->GPSBox.shown);
  EXPECT_TRUE(s.ft->GPSbool);
  EXPECT_NEAR(D(s.ft->GPSBox.gold), 1 / 5.56, 1e-12);
  EXPECT_NEAR(D(s.ft->GPSBox.exp), 0.5 / 5.56, 1e-12);
  EXPECT_EQ(Fighting::BoxTextOf(s.ft->GPSBox, 2), "Gold/s: 0.2\nExp/s: 0.1");

  s.ft->StageAutoTT();  // both refreshing: the help is what shows
  s.Steps(1);
  EXPECT_EQ(Fighting::BoxTextOf(s.ft->GPSBox, 2),
            "Push go up a stage every 10 kill\nExp/s go to the best exp per second stage\nGold/s go to the best "
            "gold per second stage\nExp/s & Gold/s also require 10 kill to move to the next stage");
  s.ft->CloseGoldBox();
  EXPECT_FALSE(s.ft->GPSBox.shown || s.ft->GPSbool || s.ft->StageAutoBool);

  s.Get<AcceptChallenge>().CurrentChallenge = 16;
  s.ft->GoldExpSec();
  s.Steps(1);
  EXPECT_EQ(Fighting::BoxTextOf(s.ft->GPSBox, 2), "You don't\nneed that!");
  s.Get<AcceptChallenge>().CurrentChallenge = 0;
  s.gm->HouseGoldBonus = -100;  // a negative income
  s.Steps(1);
  EXPECT_EQ(Fighting::BoxTextOf(s.ft->GPSBox, 2), "Nah nah nah\nThat's wrong!");
}

TEST(StageRewards, TheFirstKillRaisesTheThreeRecordsBeforeAnyRefresh) {
  BattleScene s;
  s.Fixed(1e9, 1e9);
  std::vector<std::string> seen;
  auto record = [&](const char* name) {
    return [&seen, &s, name] {
      seen.push_back(std::string(name) + "@" + std::to_string(static_cast<int>(s.gm->MaxStage)) + "/" +
                     std::to_string(static_cast<int>(s.gm->MaxStageLife)) + "/" +
                     std::to_string(static_cast<int>(s.gm->PetStage)));
    };
  };
  StageReward::MilestoneCalls& c = s.sr->Calls;
  c.BottomMenuMainUnlock = record("menus");
  c.TownLockUI = record("towns");
  c.DemonsUnlockUI = record("demons");
  NextKill(s);
  EXPECT_EQ(s.gm->MaxStage, 1);
  EXPECT_EQ(s.gm->MaxStageLife, 1);
  EXPECT_EQ(s.gm->PetStage, 1);
  EXPECT_EQ(s.Get<TrainingAchievement>().TrainingMaxStageCurrent, 1);
  EXPECT_EQ(seen, std::vector<std::string>{"menus@1/1/1"});

  // Stage 50 for the first time: every refresh sees 50 in all three records, the story opens page 20.
  seen.clear();
  s.gm->MaxStage = s.gm->MaxStageLife = s.gm->PetStage = 49;
  s.gm->ChangeStage(49);
  NextKill(s);
  EXPECT_EQ(seen, (std::vector<std::string>{"menus@50/50/50", "towns@50/50/50", "demons@50/50/50"}));
  EXPECT_EQ(s.Get<Story>().StoryLimit, 20);
  EXPECT_EQ(s.Get<Story>().StoryEffectOn, 1);

  // A later run: Table A again, no story.
  seen.clear();
  s.gm->MaxStage = 49;
  s.Get<Story>().StoryEffectOn = 0;
  NextKill(s);
  EXPECT_EQ(seen, (std::vector<std::string>{"menus@50/50/50", "towns@50/50/50", "demons@50/50/50"}));
  EXPECT_EQ(s.Get<Story>().StoryEffectOn, 0);
}

// The story takes the largest milestone at or below each new best stage, never a lower limit; a stage that
// is not a new best leaves it.
TEST(StageRewards, ANewBestStageOpensTheStoryOfTheMilestonesItPassed) {
  struct Case {
    double best;
    std::int32_t stage, limit, expectedLimit;
    bool marker;
  };
  const Case cases[] = {
      {3, 4, 5, 7, true},       // on the milestone
      {4, 6, 5, 7, true},       // past it: a best stage set by a load or a jump still opens its pages
      {44, 45, 20, 20, false},  // milestone 40 gives 18: never lower
      {60, 55, 20, 20, false},  // not a new best
      {139, 141, 42, 46, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    BattleScene s;
    Story& story = s.Get<Story>();
    story.StoryLimit = c.limit;
    story.StoryEffectOn = 0;
    story.StoryEffect();  // the book read: no marker
    s.gm->PetStage = c.best;
    s.gm->MaxStage = 1000;
    s.gm->Stage = c.stage;
    s.sr->MonsterReward();
    EXPECT_EQ(story.StoryLimit, c.expectedLimit);
    EXPECT_EQ(story.StoryEffectOn, c.marker ? 1 : 0);
    EXPECT_EQ(story.Display.StoryButtonOn, c.marker);
    EXPECT_EQ(s.gm->PetStage, std::max<double>(c.best, c.stage));
  }
}

// A new best stage reruns the generator's row gates exactly at the stages its rows open at: the V1 rows' by the
// life's best stage, the V2 rows' by the minion stage; and the stage a tab opens at shows its box.
TEST(StageRewards, TheGeneratorGatesRerunAtTheirRowsStages) {
  struct Case {
    double stage;
    int v1, v2;
  };
  const Case cases[] = {{100, 1, 0}, {101, 0, 0}, {225, 1, 0}, {380, 0, 0}, {400, 0, 1}, {475, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    BattleScene s;
    int v1 = 0, v2 = 0;
    s.sr->Calls.GeneratorV1Unlock = [&v1] { ++v1; };
    s.sr->Calls.GeneratorV2Unlock = [&v2] { ++v2; };
    s.gm->MaxStage = s.gm->PetStage = c.stage - 1;
    s.gm->Stage = c.stage;
    s.sr->MonsterReward();
    EXPECT_EQ(v1, c.v1);
    EXPECT_EQ(v2, c.v2);
  }
  for (const double stage : {225.0, 275.0}) {
    BattleScene s;
    s.gm->MaxStage = s.gm->PetStage = stage - 1;
    s.gm->Stage = stage;
    s.sr->MonsterReward();
    EXPECT_TRUE(s.sr->NewStuffBox) << stage;
  }
}

TEST(StageRewards, BoxesBattleMageExperienceAndQuestTokens) {
  BattleScene s;
  s.gm->Stage = 175;
  s.gm->PetStage = 174;
  s.sr->MonsterReward();
  EXPECT_TRUE(s.sr->NewStuffBox);
  EXPECT_EQ(s.sr->NewStuffText,
            "\nYour minion just discovered Fishing & Cooking.\n\nGo to Adventure to find out what is it.\n(Top Right "
            "Icon)\n ");
  s.sr->RodDrop1();
  EXPECT_EQ(s.sr->NewStuffText,
            "\nYour minion found a fishing rod in the adventure.\n\nGo to Fishing to check your new rod!!!\n ");
  s.sr->CloseNewStuffBox();
  EXPECT_FALSE(s.sr->NewStuffBox);

  ClassesMain& clm = s.Get<ClassesMain>();
  clm.CurrentMainClass = 1;
  clm.ClassesMulti = 2;
  s.gm->Stage = 1000;
  s.sr->MonsterReward();
  EXPECT_DOUBLE_EQ(clm.BattleMageCurrentExp, 2e6);  // 1000^2 × 2
  clm.CurrentSubClass = 2;
  clm.BattleMageLevel = 75;
  s.sr->MonsterReward();
  EXPECT_DOUBLE_EQ(clm.BattleMageCurrentExp, 2e6 + 3e6);

  s.ft->QuestGoldRewardBD = BigValue(7);
  s.gm->PetStage = 549;
  s.sr->QuestReward();
  EXPECT_EQ(s.gm->QuestToken, 0);
  EXPECT_EQ(s.gm->TotalQuestDone, 1);
  s.gm->PetStage = 1000;  // above 549 from the kills; tokens from 550
  s.Get<ArenaShop>().ATQuestToken = 2.7;
  s.sr->QuestReward();
  EXPECT_EQ(s.gm->QuestToken, 3);
  EXPECT_EQ(s.gm->GoldTotalBD, BigValue(14));
}

}  // namespace
}  // namespace vork
