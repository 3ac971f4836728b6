// The stage fight: the frame-to-step loop, the two hits, deaths and the respawn wait, and a scripted fight
// from stage 1 to 10 and its first quest, step by step on a fixed clock with a seeded random source.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "BattleScene.h"
#include "battle/StageLaws.h"

namespace vork {
namespace {

using test::BattleScene;

double D(const BigValue& v) { return v.ToDouble(); }

// The exchanges a hero of offense `p` needs on stage n's monster: its hit points over the hit, rounded up.
int ExchangesByHand(int n, double p) {
  const double def = D(StageLaws::Def(n, 1));
  const double k = (p - def) / 100;
  const double exact = 5 * def / k;
  EXPECT_GT(std::fabs(exact - std::round(exact)), 1e-6) << "stage " << n << " lands on a whole number of hits";
  return static_cast<int>(std::ceil(exact));
}

TEST(FightLoop, AHalfSecondFrameRunsTenStepsAndCarriesTheRest) {
  BattleScene s;
  s.Fixed(100, 50);
  const TrainingAchievement& ta = s.Get<TrainingAchievement>();
  auto steps = [&] { return static_cast<int>(std::lround(D(ta.TrainingTotalDmgCurrentBD) / 0.65)); };
  s.ft->Update(0.5f);
  EXPECT_EQ(steps(), 10);
  EXPECT_NEAR(s.ft->FightDelta, 0.3f, 1e-6);
  s.ft->Update(0.001f);  // a short frame spends ten more of the backlog
  EXPECT_EQ(steps(), 20);
  EXPECT_NEAR(s.ft->FightDelta, 0.101f, 1e-6);
  s.ft->Update(0.0f);
  EXPECT_EQ(steps(), 25);
  EXPECT_LT(s.ft->FightDelta, 0.02f);
  EXPECT_NEAR(D(s.ft->MonsterCurrentHPBD), 178 - 25 * 0.65, 1e-9);
}

TEST(FightLoop, TheStartMonsterDiesInThe274thExchangeAndBothReturnAfter100Steps) {
  BattleScene s;
  s.Fixed(100, 50);  // monster offense 49 against defense 50: the hero never loses a point
  s.Steps(273);
  EXPECT_TRUE(s.ft->MonsterAlive);
  EXPECT_EQ(s.ft->PlayerCurrentHPBD, BigValue(250));
  s.Steps(1);
  EXPECT_FALSE(s.ft->MonsterAlive);
  EXPECT_EQ(s.ft->MonsterCurrentHPBD, BigValue(0));  // the excess of the hit is lost
  EXPECT_EQ(s.ft->MonsterHPBar, 1.0f);               // the last hit was larger than what was left
  s.Steps(99);
  EXPECT_FALSE(s.ft->MonsterAlive);
  EXPECT_EQ(s.ft->FightFinish, 99);
  s.Steps(1);  // the 100th waiting step, 2 s after the kill
  EXPECT_TRUE(s.ft->MonsterAlive);
  EXPECT_TRUE(s.ft->PlayerAlive);
  EXPECT_EQ(s.ft->FightFinish, 0);
  EXPECT_DOUBLE_EQ(s.ft->TimerReduction, 2);
}

TEST(FightLoop, RespawnBonusesShortenTheWaitDownToOneStep) {
  struct Case {
    int c10, c11, perma;
    double f1, f2;
    int waitSteps;
    double reduction;
  };
  const Case cases[] = {{1, 0, 0, 0, 0, 95, 1.9},
                        {2, 1, 1, 0, 0, 80, 1.6},
                        {0, 0, 0, 1, 0, 50, 1},
                        {10, 0, 0, 1, 1, 1, -1},
                        {0, 0, 0, 1, 1, 1, 0}};
  for (const Case& c : cases) {
    BattleScene s;
    s.Fixed(1e6, 50);
    s.Get<AcceptChallenge>().Challenge10Completion = c.c10;
    s.Get<AcceptChallenge>().Challenge11Completion = c.c11;
    s.Get<ClassesMain>().BattleMagePerma = c.perma;
    s.Get<TrophyMain>().FasterStage1Bonus = c.f1;
    s.Get<TrophyMain>().FasterStage2Bonus = c.f2;
    s.Steps(1);  // one hit kills
    ASSERT_FALSE(s.ft->MonsterAlive);
    s.Steps(c.waitSteps - 1);
    EXPECT_FALSE(s.ft->MonsterAlive && c.waitSteps > 1) << c.waitSteps;
    s.Steps(1);
    EXPECT_TRUE(s.ft->MonsterAlive) << c.waitSteps;
    EXPECT_DOUBLE_EQ(s.ft->TimerReduction, c.reduction);
  }
}

TEST(FightLoop, AHitThatLeavesExactlyZeroIsAKill) {
  BattleScene s;
  s.Fixed(135, 50);  // hit (135 - 35) / 100 = 1
  s.ft->MonsterCurrentHPBD = BigValue(2);
  s.Steps(1);
  EXPECT_TRUE(s.ft->MonsterAlive);
  s.Steps(1);
  EXPECT_FALSE(s.ft->MonsterAlive);
  EXPECT_EQ(s.Get<TrainingAchievement>().TrainingTotalKillCurrent, 1);
  EXPECT_EQ(s.Get<TrainingAchievement>().TrainingTotalDmgCurrentBD, BigValue(2));
}

TEST(FightLoop, NoDamageWithoutOffenseAboveTheDefense) {
  BattleScene s;
  s.Fixed(35, 1);  // offense equal to the monster's defense; the hero takes (49 - 1) / 100 a step
  s.Steps(10);
  EXPECT_EQ(s.ft->MonsterCurrentHPBD, BigValue(178));
  EXPECT_NEAR(D(s.ft->PlayerCurrentHPBD), 5 - 10 * 0.48, 1e-12);
  EXPECT_NEAR(D(s.Get<TrainingAchievement>().TrainingDmgTakenCurrentBD), 4.8, 1e-12);
  EXPECT_FLOAT_EQ(s.ft->HeroHPBar, static_cast<float>((5 - 4.8) / 5));
}

TEST(FightLoop, TheHeroFallingInTheSameStepSparesTheMonster) {
  BattleScene s;
  s.Fixed(1e6, 1);
  s.ft->PlayerCurrentHPBD = BigValue(0.4);  // the monster's hit of 0.48 fells the hero first
  s.Steps(1);
  EXPECT_FALSE(s.ft->PlayerAlive);
  EXPECT_TRUE(s.ft->MonsterAlive);
  EXPECT_EQ(s.ft->MonsterCurrentHPBD, BigValue(178));
  EXPECT_EQ(s.ft->PlayerCurrentHPBD, BigValue(0));
  EXPECT_EQ(s.ft->HeroTextOf(s.ft->HeroText, 0), "Dead");
  EXPECT_EQ(s.gm->Stage, 1);  // at stage 1 nothing is lost
  s.Steps(100);
  EXPECT_TRUE(s.ft->PlayerAlive);
  EXPECT_EQ(s.ft->PlayerCurrentHPBD, BigValue(5));
}

TEST(FightLoop, ADeathInPushModeCostsTenStagesAndSwitchesToExpPerSecond) {
  BattleScene s;
  s.Fixed(1, 1);
  s.gm->MaxStage = 7;
  s.gm->ChangeStage(4);  // stage 5
  s.soul->StageAutoOnOff = 3;
  s.ft->CurrentKill = 3;
  s.ft->PlayerCurrentHPBD = BigValue(0.001);
  s.Steps(1);
  EXPECT_EQ(s.gm->Stage, 1);
  EXPECT_EQ(s.soul->StageAutoOnOff, 1);
  EXPECT_TRUE(s.ft->StageAutoEPSOn);
  EXPECT_EQ(s.ft->CurrentKill, 0);
  EXPECT_FALSE(s.ft->PlayerAlive);  // the stage change refills, the hero stays dead until the respawn
  EXPECT_EQ(s.ft->PlayerCurrentHPBD, s.ft->PlayerMaxHPBD);

  BattleScene t;
  t.Fixed(1, 1);
  t.gm->MaxStage = 7;
  t.gm->ChangeStage(4);
  t.soul->StageAutoOnOff = 1;
  t.ft->PlayerCurrentHPBD = BigValue(0.001);
  t.Steps(1);
  EXPECT_EQ(t.gm->Stage, 4);  // any other mode: one stage
}

// A hero of offense and defense 10,000 in a new game: push mode with one kill per move takes it from stage 1
// to 10, each kill paying its stage's base rewards exactly (every factor is neutral). Back at stage 10 with
// the modes off, 75 kills there complete the first quest, which pays 75 kills' worth times 2.02.
TEST(ScriptedFight, StagesOneToTenThenTheFirstQuest) {
  BattleScene s(2024);
  s.Fixed(10000, 10000);
  s.gm->RefreshStage();  // stage 1's own monster instead of the start values
  s.HoldAchievements();  // the predicted rewards carry no trophy factor
  s.soul->StageAutoKill = 1;
  s.soul->StageAutoOnOff = 3;

  auto runToKill = [&](int& step) {
    const double kills = s.Get<TrainingAchievement>().TrainingTotalKillCurrent;
    for (int guard = 0; guard < 100000 && s.Get<TrainingAchievement>().TrainingTotalKillCurrent == kills; ++guard) {
      s.Steps(1);
      ++step;
    }
  };

  int step = 0, expected = -100;
  BigValue gold, exp;
  for (int n = 1; n <= 10; ++n) {
    ASSERT_EQ(s.gm->Stage, n);
    expected += 100 + ExchangesByHand(n, 10000);
    runToKill(step);
    EXPECT_EQ(step, expected) << "kill of stage " << n;
    gold += StageLaws::Gold(n);
    exp += StageLaws::Exp(n);
    EXPECT_EQ(s.ft->MonsterGoldRewardDisplayBD, StageLaws::Gold(n));
    EXPECT_EQ(s.ft->MonsterExpRewardDisplayBD, StageLaws::Exp(n));
    EXPECT_EQ(s.gm->GoldCurrentBD, gold);
    EXPECT_EQ(s.gm->CurrentExpBD, exp);
    EXPECT_EQ(s.gm->MaxStage, n);
    EXPECT_EQ(s.gm->PetStage, n);
    EXPECT_EQ(s.gm->QuestCurrentKill, 0);  // not counted while the best stage was below 10
  }
  EXPECT_EQ(s.gm->Stage, 11);
  EXPECT_EQ(s.gm->GoldTotalBD, gold);
  EXPECT_EQ(s.Get<TrainingAchievement>().TrainingTotalExpCurrentBD, exp);

  s.gm->ClickPreviousStage();  // during the wait: back to the quest's stage
  s.ft->StageAutoPush();       // and the mode off
  ASSERT_EQ(s.soul->StageAutoOnOff, 5);
  for (int kill = 1; kill <= 75; ++kill) {
    expected += 100 + ExchangesByHand(10, 10000);
    runToKill(step);
    ASSERT_EQ(step, expected) << "quest kill " << kill;
    if (kill < 75) {
      ASSERT_EQ(s.gm->QuestCurrentKill, kill);
    }
  }
  EXPECT_EQ(s.gm->TotalQuestDone, 1);
  EXPECT_EQ(s.gm->QuestCurrentKill, 0);
  const BigValue st = BigValue(static_cast<double>(2.02f));
  EXPECT_EQ(s.ft->QuestGoldRewardBD, StageLaws::Gold(10) * BigValue(75) * st);
  EXPECT_EQ(s.ft->QuestExpRewardBD, BigValue(5) * BigValue(75) * st);
  gold += StageLaws::Gold(10) * BigValue(75) + s.ft->QuestGoldRewardBD;
  EXPECT_NEAR(D(s.gm->GoldCurrentBD), D(gold), D(gold) * 1e-14);
  // Best stage 10: the goal's range is empty and collapses to its floor, stage 6; its target 10 to 19.
  EXPECT_EQ(s.gm->QuestStageGoal, 6);
  EXPECT_GE(s.gm->QuestTargetKill, 10);
  EXPECT_LT(s.gm->QuestTargetKill, 20);
  EXPECT_EQ(s.gm->QuestToken, 0);
}

TEST(ScriptedFight, TheSameSeedAndStepsGiveTheSameFight) {
  auto run = [](std::uint64_t seed) {
    BattleScene s(seed);
    s.Fixed(3000, 3000);
    s.Get<PlazaPrestige>().Goldx10PerkI = 5;  // a 50 % chance of tenfold gold
    s.soul->StageAutoKill = 1;
    s.soul->StageAutoOnOff = 3;
    s.Steps(3000);
    return std::vector<double>{D(s.gm->GoldCurrentBD), D(s.gm->CurrentExpBD), static_cast<double>(s.gm->Stage)};
  };
  EXPECT_EQ(run(5), run(5));
}

}  // namespace
}  // namespace vork
