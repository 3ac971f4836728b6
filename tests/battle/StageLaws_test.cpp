// The stage monster laws at their range boundaries, and the stage change: its clamp, the values it rebuilds
// (the monster and both neighbours), the refills, and the load's stage refresh.
#include <gtest/gtest.h>

#include <cmath>

#include "BattleScene.h"
#include "battle/StageLaws.h"
#include "save/GameDataManager.h"
#include "save/format/GameData.h"

namespace vork {
namespace {

using test::BattleScene;

double D(const BigValue& v) { return v.ToDouble(); }

// Within a relative 1e-12: the big-value power and std::pow may differ in their last bits.
void ExpectClose(double actual, double expected, const char* what, int n) {
  EXPECT_NEAR(actual, expected, std::fabs(expected) * 1e-12) << what << " at stage " << n;
}

// The laws written out on plain doubles.
double DefByHand(int n, double tb) {
  if (n <= 10) return std::pow(15.0 * n, 1.31) * tb;
  const double inner = std::pow(15.0 * n - 135, 1.97 + (n - 9) / 100.0) * tb;
  if (n <= 100) return inner;
  if (n <= 300) return std::pow(inner, static_cast<double>(1.0f + static_cast<float>(n - 100) / 250.0f));
  return -1;  // from 301 on: the damage over 1.5 (checked below)
}
double DmgByHand(int n, double tb) {
  if (n <= 10) return std::pow(20.0 * n, 1.41) * 0.7 * tb;
  const double inner = std::pow(20.0 * n - 180, 1.92 + (n - 9) / 100.0) * tb;
  if (n <= 100) return inner;
  const double v = std::pow(inner, static_cast<double>(1.0f + static_cast<float>(n - 100) / 250.0f));
  if (n <= 300) return v;
  return std::pow(v, static_cast<double>(1.0f + static_cast<float>(n - 300) / 300.0f));
}

TEST(StageLaws, EachLawAtTheBoundariesOfItsRange) {
  const int stages[] = {1, 2, 9, 10, 11, 12, 49, 50, 51, 99, 100, 101, 102, 299, 300, 301, 302, 400};
  for (double tb : {1.0, 0.8}) {
    for (int n : stages) {
      ExpectClose(D(StageLaws::Gold(n)), std::pow(static_cast<double>(n), 1.25), "gold", n);
      ExpectClose(D(StageLaws::Dmg(n, tb)), DmgByHand(n, tb), "damage", n);
      const double def = n <= 300 ? DefByHand(n, tb) : DmgByHand(n, tb) / 1.5;
      ExpectClose(D(StageLaws::Def(n, tb)), def, "defense", n);
    }
  }
}

TEST(StageLaws, ExperienceIsSinglePrecisionByRange) {
  struct Case {
    int n;
    float exp;
  };
  const Case cases[] = {{1, 0.5f}, {10, 5},       {11, 5.25f}, {50, 15},      {51, 15.1f},
                        {100, 20}, {101, 20.05f}, {300, 30},   {301, 30.05f}, {1000, 65}};
  for (const Case& c : cases) EXPECT_EQ(D(StageLaws::Exp(c.n)), static_cast<double>(c.exp)) << c.n;
  EXPECT_NE(D(StageLaws::Exp(51)), 15.1);  // the float nearest 15.1, widened, not the double
}

TEST(StageLaws, KnownValuesToThreeDigits) {
  auto three = [](double v) {
    const double scale = std::pow(10.0, std::floor(std::log10(std::fabs(v))) - 2);
    return std::round(v / scale) * scale;
  };
  EXPECT_NEAR(D(StageLaws::Def(1, 1)), 34.73, 0.005);
  EXPECT_NEAR(D(StageLaws::Dmg(1, 1)), 47.81, 0.005);
  EXPECT_DOUBLE_EQ(three(D(StageLaws::Def(11, 1))), 870);
  EXPECT_DOUBLE_EQ(three(D(StageLaws::Dmg(11, 1))), 1280);
  EXPECT_DOUBLE_EQ(three(D(StageLaws::Def(100, 1))), 1.07e9);
  EXPECT_DOUBLE_EQ(three(D(StageLaws::Dmg(100, 1))), 1.68e9);
  EXPECT_DOUBLE_EQ(three(D(StageLaws::Def(101, 1))), 1.29e9);
  EXPECT_DOUBLE_EQ(three(D(StageLaws::Dmg(101, 1))), 2.04e9);
  EXPECT_DOUBLE_EQ(three(D(StageLaws::Dmg(301, 1))), 9.90e32);
  EXPECT_DOUBLE_EQ(three(D(StageLaws::Def(301, 1))), 6.60e32);
}

TEST(StageChange, TheClampKeepsTheStageWithinOneAndOnePastTheBest) {
  struct Case {
    int stage;
    double maxStage;
    int change, expected;
  };
  const Case cases[] = {
      {1, 0, 1, 1}, {1, 0, -1, 1}, {1, 5, -10, 1}, {3, 7, 10, 8}, {8, 7, -10, 1},  {8, 7, 1, 8},
      {5, 7, 1, 6}, {5, 7, -1, 4}, {2, 7, -1, 1},  {1, 1, 1, 2},  {30, 7.9, 1, 8}, {4, 100, 2, 6},
  };
  for (const Case& c : cases) {
    BattleScene s;
    s.gm->Stage = c.stage;
    s.gm->MaxStage = c.maxStage;
    s.gm->ChangeStage(c.change);
    EXPECT_EQ(s.gm->Stage, c.expected) << c.stage << " by " << c.change << " at best " << c.maxStage;
  }
}

TEST(StageChange, ARealChangeRebuildsTheMonsterAndBothNeighboursAndRefills) {
  BattleScene s;
  s.gm->MaxStage = 20;
  s.gm->TempleBonus = 80;
  s.ft->PlayerMaxHPBD = BigValue(1234);
  s.ft->PlayerCurrentHPBD = BigValue(3);
  s.ft->MonsterCurrentHPBD = BigValue(1);
  s.ft->HeroHPBar = s.ft->MonsterHPBar = 0.1f;
  s.ft->CurrentKill = 4;
  s.gm->Next10Stages();  // 1 → 11
  ASSERT_EQ(s.gm->Stage, 11);
  const Fighting& f = *s.ft;
  EXPECT_EQ(f.CurrentKill, 0);
  EXPECT_EQ(f.MonsterGoldRewardBD, StageLaws::Gold(11));
  EXPECT_EQ(f.MonsterExpRewardBD, StageLaws::Exp(11));
  EXPECT_EQ(f.MonsterDefenseBD, StageLaws::Def(11, 0.8));
  EXPECT_EQ(f.MonsterDamageBD, StageLaws::Dmg(11, 0.8));
  EXPECT_EQ(f.MonsterMaxHPBD, StageLaws::Def(11, 0.8) * BigValue(5));
  EXPECT_EQ(f.MonsterCurrentHPBD, f.MonsterMaxHPBD);
  EXPECT_EQ(f.PlayerCurrentHPBD, BigValue(1234));
  EXPECT_EQ(f.HeroHPBar, 1.0f);
  EXPECT_EQ(f.MonsterHPBar, 1.0f);
  // The stage below lies on the 1-to-10 laws, the stage above on the 11-to-50 ones.
  EXPECT_EQ(f.GoldPerSecSM1BD, StageLaws::Gold(10));
  EXPECT_EQ(f.ExpPerSecSM1BD, BigValue(5));
  EXPECT_EQ(f.MonsterDefenseSM1BD, StageLaws::Def(10, 0.8));
  EXPECT_EQ(f.GoldPerSecSP1BD, StageLaws::Gold(12));
  EXPECT_EQ(f.MonsterDefenseSP1BD, StageLaws::Def(12, 0.8));

  s.gm->Previous10Stages();  // 11 → 1: the stage below stage 1 pays nothing
  ASSERT_EQ(s.gm->Stage, 1);
  EXPECT_TRUE(f.GoldPerSecSM1BD.IsZero());
  EXPECT_TRUE(f.ExpPerSecSM1BD.IsZero());
  EXPECT_TRUE(f.MonsterDefenseSM1BD.IsZero());
}

TEST(StageChange, AChangeTheClampCancelsTouchesNothingButTheKillCount) {
  BattleScene s;  // a new game: stage 1, best 0
  s.ft->MonsterCurrentHPBD = BigValue(7);
  s.ft->CurrentKill = 3;
  s.gm->PreviousStage();
  s.gm->NextStage();  // best 0: stage 2 is out of reach
  EXPECT_EQ(s.gm->Stage, 1);
  EXPECT_EQ(s.ft->MonsterCurrentHPBD, BigValue(7));
  EXPECT_EQ(s.ft->MonsterDefenseBD, BigValue(35));  // the start monster, not stage 1's law
  EXPECT_EQ(s.ft->CurrentKill, 0);
}

TEST(StageChange, TheButtonsEndTheQuestModeOnlyAndMove) {
  BattleScene s;
  s.gm->MaxStage = 5;
  s.soul->StageAutoOnOff = 4;
  s.ft->StageAutoStates();
  s.gm->ClickNextStage();
  EXPECT_EQ(s.gm->Stage, 2);
  EXPECT_EQ(s.soul->StageAutoOnOff, 5);
  EXPECT_FALSE(s.ft->StageAutoQuestOn);
  s.soul->StageAutoOnOff = 3;
  s.gm->ClickPreviousStage();
  EXPECT_EQ(s.gm->Stage, 1);
  EXPECT_EQ(s.soul->StageAutoOnOff, 3);  // push stays on
}

// At either end of the stages an arrow still starts the kill count again (or ends the quest mode), so it
// stays live; only with nothing of that to do is it drawn disabled, and then its click returns at once.
TEST(StageChange, TheArrowsAtTheEndsActWhileAKillCountOrTheQuestModeIsThere) {
  BattleScene s;               // stage 1, best 0: neither arrow moves the stage
  s.soul->StageAutoOnOff = 1;  // Exp/s
  s.ft->CurrentKill = 5;
  ASSERT_TRUE(s.gm->PreviousStageCanAct());
  ASSERT_TRUE(s.gm->NextStageCanAct());
  s.gm->ClickPreviousStage();
  EXPECT_EQ(s.ft->CurrentKill, 0);
  EXPECT_EQ(s.gm->Stage, 1);
  EXPECT_EQ(s.soul->StageAutoOnOff, 1);
  EXPECT_FALSE(s.gm->PreviousStageCanAct());
  EXPECT_FALSE(s.gm->NextStageCanAct());
  s.soul->StageAutoOnOff = 4;
  ASSERT_TRUE(s.gm->NextStageCanAct());
  s.gm->ClickNextStage();
  EXPECT_EQ(s.soul->StageAutoOnOff, 5);
  EXPECT_EQ(s.gm->Stage, 1);
}

TEST(StageRefresh, ALoadKeepsTheSavedStageAndRebuildsItsMonster) {
  struct Case {
    int saved;
    double maxStage;
    int expected;
  };
  // A stage one past the best stays (the up-and-down refresh used to end one lower); below 1 becomes 1;
  // stage 1 of a new game is rebuilt too.
  const Case cases[] = {{8, 7, 8}, {5, 7, 5}, {0, 7, 1}, {-4, 7, 1}, {1, 0, 1}, {40, 7, 8}};
  for (const Case& c : cases) {
    BattleScene s;
    s.gm->Stage = c.saved;
    s.gm->MaxStage = c.maxStage;
    s.ft->CurrentKill = 2;
    s.gm->RefreshStage();
    EXPECT_EQ(s.gm->Stage, c.expected) << c.saved;
    EXPECT_EQ(s.ft->MonsterDefenseBD, StageLaws::Def(c.expected, 1)) << c.saved;
    EXPECT_EQ(s.ft->MonsterCurrentHPBD, s.ft->MonsterMaxHPBD);
    EXPECT_EQ(s.ft->CurrentKill, 0);
  }
}

TEST(StageRefresh, ASaveOnePastTheBestStageLoadsOnThatStageWithAFullHero) {
  BattleScene saved;
  saved.Get<GameDataManager>().SetManagers(saved.m);
  saved.gm->MaxStage = 7;
  saved.gm->ChangeStage(7);  // stage 8, one past the best
  saved.gm->TrainingDefenseBD = BigValue(1000);
  const auto record = saved.Get<GameDataManager>().GetDataSnapshot();
  ASSERT_NE(record, nullptr);

  // The load's own hooks: the hero made from the loaded values, then the saved stage rebuilt in place. A
  // refresh before the hero fills the hit points of the new game's hero.
  BattleScene s;
  GameDataManager& gdm = s.Get<GameDataManager>();
  gdm.SetManagers(s.m);
  ASSERT_TRUE(gdm.LoadDataFromSnapshot(*record));
  EXPECT_EQ(s.gm->Stage, 8);
  EXPECT_EQ(s.ft->MonsterDefenseBD, StageLaws::Def(8, 1));
  EXPECT_EQ(s.ft->MonsterDefenseSM1BD, StageLaws::Def(7, 1));
  EXPECT_EQ(s.ft->PlayerMaxHPBD, BigValue(5 * 1050));
  EXPECT_EQ(s.ft->PlayerCurrentHPBD, s.ft->PlayerMaxHPBD);
}

// A temple level rewrites the monster and its neighbours in place; at stage 10 the stage below keeps its
// values (the temple's rule over the stage law), at stage 1 it has none, elsewhere it follows the law.
TEST(StageChange, TheTempleRewritesTheDefensesAndLeavesTheHitPoints) {
  BattleScene s;
  s.gm->MaxStage = 20;
  s.gm->ChangeStage(9);  // stage 10
  s.ft->MonsterCurrentHPBD = BigValue(12);
  s.gm->TempleBonus = 50;
  s.ft->RecomputeMonsterDefense();
  EXPECT_EQ(s.ft->MonsterDefenseBD, StageLaws::Def(10, 0.5));
  EXPECT_EQ(s.ft->MonsterDamageBD, StageLaws::Dmg(10, 0.5));
  EXPECT_EQ(s.ft->MonsterMaxHPBD, StageLaws::Def(10, 0.5) * BigValue(5));
  EXPECT_EQ(s.ft->MonsterDefenseSP1BD, StageLaws::Def(11, 0.5));
  EXPECT_EQ(s.ft->MonsterDamageSP1BD, StageLaws::Dmg(11, 0.5));
  EXPECT_EQ(s.ft->MonsterDefenseSM1BD, StageLaws::Def(9, 1));
  EXPECT_EQ(s.ft->MonsterDamageSM1BD, StageLaws::Dmg(9, 1));
  EXPECT_EQ(s.ft->MonsterCurrentHPBD, BigValue(12));

  s.gm->ChangeStage(1);  // stage 11: the law again, and a stage change at 10 follows the law too
  s.ft->RecomputeMonsterDefense();
  EXPECT_EQ(s.ft->MonsterDefenseSM1BD, StageLaws::Def(10, 0.5));
  s.gm->ChangeStage(-1);
  EXPECT_EQ(s.ft->MonsterDefenseSM1BD, StageLaws::Def(9, 0.5));
  s.gm->ChangeStage(-9);  // stage 1: nothing below
  s.ft->RecomputeMonsterDefense();
  EXPECT_EQ(s.ft->MonsterDefenseSM1BD, BigValue(0));
  EXPECT_EQ(s.ft->MonsterDamageSM1BD, BigValue(0));
}

}  // namespace
}  // namespace vork
