// The hero's fights over the time away: kills, the guard, quests and the stage push.
#include <gtest/gtest.h>

#include <string>

#include "OfflineScene.h"
#include "battle/StageLaws.h"
#include "offline/OfflineFactors.h"
#include "offline/OfflineTexts.h"
#include "prestige/ChallengeCatalogue.h"

namespace vork::test {
namespace {

// A hero whose kill takes 2 s of fighting (100 hit points, 100 damage above the defence) plus the new game's
// 2 s pause: one kill every 4 s. Strong enough for any stage unless `strength` says otherwise.
struct FightScene : OfflineScene {
  explicit FightScene(double strength = 1e300) {
    Fighting& ft = *gm->FT;
    ft.MonsterMaxHPBD = BigValue(100);
    ft.MonsterDefenseBD = BigValue(50);
    ft.PlayerDamageBD = BigValue(150);
    ft.PlayerDefenseBD = BigValue(strength);
    ft.MonsterGoldRewardBD = BigValue(2);
    ft.MonsterExpRewardBD = BigValue(1);
  }
  const std::string& Fight(double seconds) {
    const OfflinePass pass = PassOf(seconds);
    offline::ManaRates(pass);
    offline::StageFights(pass);
    return report;
  }
};

TEST(OfflineStageFights, KillsPayGoldAndExperienceAndTheirCounters) {
  FightScene s;
  GameManager& gm = *s.gm;
  const BigValue gold = gm.GoldCurrentBD;
  const std::string& report = s.Fight(4000);
  EXPECT_EQ(s.tsc->FightTimerReduc, 2);
  const BigValue G = gm.FT->MonsterGoldRewardDisplayBD, E = gm.FT->MonsterExpRewardDisplayBD;
  EXPECT_EQ(G, BigValue(2));  // every factor neutral in a new game
  EXPECT_EQ(report,
            offline::texts::Killed("1,000") + offline::texts::GainedGold("2,000") + offline::texts::GainedExp("1,000"));
  EXPECT_EQ(gm.GoldCurrentBD - gold, BigValue(1000) * G);
  EXPECT_EQ(gm.TA->TrainingTotalGoldCurrentBD, BigValue(1000) * G);
  EXPECT_EQ(gm.TA->TrainingTotalExpCurrentBD, BigValue(1000) * E);
  EXPECT_EQ(gm.TA->TrainingTotalKillCurrent, 1000);
  // A quest is worth 30 kills at the stage's factor (stage 1: 1 / 500 + 2 in single precision).
  EXPECT_EQ(gm.FT->QuestGoldRewardBD, G * BigValue(30) * BigValue(static_cast<double>(1.0f / 500.0f + 2.0f)));
}

TEST(OfflineStageFights, AHeroWhoCannotKillGetsTheGuardLineAndNothingElse) {
  struct Case {
    const char* name;
    double damage, hitPoints;
  };
  // The second monster's kill time is -0.04 s: it passes the 2 s guard on its own, yet nothing is killed.
  const Case cases[] = {{"damage equal to the defence", 50, 100}, {"damage below it, a 1-point monster", 0, 1}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    FightScene s;
    GameManager& gm = *s.gm;
    gm.FT->PlayerDamageBD = BigValue(k.damage);
    gm.FT->MonsterMaxHPBD = BigValue(k.hitPoints);
    gm.MaxStage = 100;
    const std::int32_t stage = gm.Stage;
    const BigValue gold = gm.GoldCurrentBD;
    EXPECT_EQ(s.Fight(86400), offline::texts::kFightGuard);
    EXPECT_EQ(gm.GoldCurrentBD, gold);
    EXPECT_EQ(gm.Stage, stage);
  }
}

TEST(OfflineStageFights, QuestsArePaidFromTheChargesAsFarAsTheyGo) {
  struct Case {
    const char* name;
    double seconds;
    std::int32_t charges;
    double petStage;
    std::int32_t paid, chargesLeft, tokens;
  };
  const Case cases[] = {
      {"29 kills: no quest", 29 * 4, 5, 12, 0, 5, 0},
      {"12 quests, 5 charges", 12 * 30 * 4, 5, 12, 5, 0, 0},
      {"12 quests, 12 charges", 12 * 30 * 4, 12, 12, 12, 0, 0},
      {"tokens below 550", 12 * 30 * 4, 20, 549, 12, 8, 0},
      {"tokens from 550", 12 * 30 * 4, 20, 550, 12, 8, 12},
      {"tokens from 550, short of charges", 12 * 30 * 4, 5, 550, 5, 0, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FightScene s;
    GameManager& gm = *s.gm;
    gm.SS->StageAutoOnOff = 4;
    gm.PetStage = c.petStage;
    gm.AutoQuestCharges = c.charges;
    gm.QuestToken = 0;
    gm.TotalQuestDone = 0;
    const std::string& report = s.Fight(c.seconds);
    const BigValue QG = gm.FT->QuestGoldRewardBD, QE = gm.FT->QuestExpRewardBD;
    const std::string quests = offline::texts::Completed(std::to_string(c.paid)) +
                               offline::texts::GainedGold(offline::Short(gm, BigValue(c.paid) * QG)) +
                               offline::texts::GainedExp(offline::Short(gm, BigValue(c.paid) * QE));
    EXPECT_NE(report.find(quests), std::string::npos) << report;
    EXPECT_EQ(gm.TotalQuestDone, c.paid);
    EXPECT_EQ(gm.AutoQuestCharges, c.chargesLeft);
    EXPECT_EQ(gm.QuestToken, c.tokens);
  }
}

TEST(OfflineStageFights, TheHardestChallengeHasNeutralBoostsAndPaysQuestsByTheQuestsOwnKills) {
  FightScene s;
  GameManager& gm = *s.gm;
  gm.AC->CurrentChallenge = challenges::kHardestChallengeEver;
  gm.BI->BoostExpPower = 300;
  gm.QuestTargetKill = 40;
  gm.HouseGoldBonus = 200;
  gm.TM->Gold100Bonus = 1;  // not among the challenge's factors
  s.Fight(4000);
  EXPECT_EQ(gm.BI->BoostIncomeBonus, 1);
  EXPECT_EQ(gm.BI->BoostExpPower, 100);
  EXPECT_EQ(gm.BI->BoostGoldPower, 100);
  EXPECT_EQ(gm.FT->MonsterGoldRewardDisplayBD, BigValue(4));
  EXPECT_EQ(gm.FT->QuestGoldRewardBD, BigValue(4) * BigValue(40) * BigValue(static_cast<double>(1.0f / 500.0f + 2.0f)));
}

// The time away's income boosts multiply the trade's two rows and the meditation percentage in one by one, which
// rounds apart from play's product of the trade factor and the meditation factor (here in the last bit).
TEST(OfflineStageFights, TheIncomeBoostsAreTheTimeAwaysOwnProduct) {
  FightScene s;
  GameManager& gm = *s.gm;
  gm.PTO->GeneticSaveLevel = 3;
  gm.CLM->DemonistDemonsBoostBonus = 0.3;
  gm.AS->ATDemonsBoost = 1;
  gm.TRS->TSDemonsBoost = 1;
  gm.MD->IncomeMeditationBonus = 150.5;
  gm.BI->BoostGoldCurrentSlaves = 1234;
  gm.BI->BoostExpCurrentSlaves = 567;
  s.Fight(4000);
  const double M = gm.BI->BoostIncomeBonus;
  EXPECT_EQ(M, (3.0 / 20 + 1) * (0.3 + 1));
  EXPECT_EQ(gm.BI->BoostGoldPower, 1234.0 / 20 * M * (1.0 + 1) * (1.0 + 1) * 150.5 / 100 + 100);
  EXPECT_NE(gm.BI->BoostGoldPower, 1234.0 / 20 * M * 4 * 1.505 + 100);  // play's form
  EXPECT_EQ(gm.BI->BoostExpPower, 567.0 / 20 * M * (1.0 + 1) * (1.0 + 1) * 150.5 / 100 + 100);
}

// The push as the rule states it, kill by kill.
void LiteralPush(GameManager& gm, const BigValue& K) {
  const BigValue Kp = K >= BigValue(10000) ? BigValue(10000) : K;
  std::int32_t c = 0;
  for (std::int32_t i = 0; BigValue(i) < Kp; ++i) {
    const Fighting& ft = *gm.FT;
    if (ft.PlayerDamageBD + ft.PlayerDefenseBD >= ft.MonsterDamageBD + ft.MonsterDefenseBD) {
      if (++c >= gm.SS->StageAutoKill) {
        gm.NextStage();
        c = 0;
      }
    } else {
      gm.Previous10Stages();
      i += 10000;
    }
  }
}

TEST(OfflineStageFights, ThePushWalksFromStageChangeToStageChangeAsTheKillByKillRuleDoes) {
  struct Case {
    const char* name;
    double kills;
    std::int32_t perStage, startStage;
    double maxStage;
    bool weakAbove40;
  };
  const Case cases[] = {
      {"ten kills a stage", 455, 10, 1, 1e6, false},
      {"one kill a stage, 50,000 kills", 50000, 1, 1, 1e6, false},
      {"a stage a kill for a stage count of 0", 37, 0, 5, 1e6, false},
      {"up to the best stage + 1", 5000, 3, 1, 60, false},
      {"weaker above stage 40", 5000, 2, 30, 1e6, true},
      {"weaker at once: back ten", 5000, 2, 55, 1e6, true},
      {"fewer kills than a stage needs", 9, 10, 7, 1e6, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FightScene a, b;
    for (FightScene* s : {&a, &b}) {
      GameManager& gm = *s->gm;
      gm.MaxStage = c.maxStage;
      gm.SS->StageAutoKill = c.perStage;
      gm.Stage = c.startStage;
      gm.FT->SetStageMonster(c.startStage);
      if (c.weakAbove40) {
        const double tb = gm.TempleBonus / 100;
        gm.FT->PlayerDamageBD = StageLaws::Dmg(40, tb);
        gm.FT->PlayerDefenseBD = StageLaws::Def(40, tb);
      }
    }
    offline::StagePush(*a.gm, BigValue(c.kills));
    LiteralPush(*b.gm, BigValue(c.kills));
    const Fighting &fa = *a.gm->FT, &fb = *b.gm->FT;
    EXPECT_EQ(a.gm->Stage, b.gm->Stage);
    EXPECT_EQ(fa.CurrentKill, fb.CurrentKill);
    EXPECT_EQ(fa.MonsterDefenseBD, fb.MonsterDefenseBD);
    EXPECT_EQ(fa.MonsterDamageBD, fb.MonsterDamageBD);
    EXPECT_EQ(fa.MonsterMaxHPBD, fb.MonsterMaxHPBD);
    EXPECT_EQ(fa.MonsterGoldRewardBD, fb.MonsterGoldRewardBD);
    EXPECT_EQ(fa.PlayerCurrentHPBD, fb.PlayerCurrentHPBD);
  }
  FightScene s;  // 50,000 kills at one a stage climb 10,000 stages
  s.gm->FT->PlayerDefenseBD = BigValue(1, 1000000);
  s.gm->MaxStage = 1e6;
  s.gm->SS->StageAutoKill = 1;
  offline::StagePush(*s.gm, BigValue(50000));
  EXPECT_EQ(s.gm->Stage, 10001);
}

}  // namespace
}  // namespace vork::test
