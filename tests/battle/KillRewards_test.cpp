// What a kill and a quest pay: the neutral world of a new game (every factor of some twenty features at its
// start value), single rows moving the products, the chance rolls, the challenge variants, the reward text,
// the quest bands and the hero's combat stats that share the same sources.
#include <gtest/gtest.h>

#include <cmath>

#include "BattleScene.h"
#include "battle/KillRewards.h"
#include "battle/StageLaws.h"

namespace vork {
namespace {

using test::BattleScene;

double D(const BigValue& v) { return v.ToDouble(); }

BigValue GoldOf(const BattleScene& s, bool hit = false) {
  return KillRewards::KillGold(*s.gm, KillRewards::Read(*s.gm), s.ft->MonsterGoldRewardBD, hit,
                               KillRewards::ReadChances(*s.gm));
}
BigValue ExpOf(const BattleScene& s, bool hit = false) {
  return KillRewards::KillExp(*s.gm, KillRewards::Read(*s.gm), s.ft->MonsterExpRewardBD, hit,
                              KillRewards::ReadChances(*s.gm));
}

// A new game, one frame in: by hand the hero has defense 50 × 1, offense 100 × 1 and 250 hit points; a
// kill pays its stage's base gold and experience times exactly 1; the dungeon bonus multiplier is 1.
TEST(NeutralWorld, ANewGamesHeroAndKillRewardsAreTheBaseValues) {
  BattleScene s;
  s.runtime->Step(0.01f);
  EXPECT_EQ(s.ft->PlayerDefenseBD, BigValue(50));
  EXPECT_EQ(s.ft->PlayerDamageBD, BigValue(100));
  EXPECT_EQ(s.ft->PlayerMaxHPBD, BigValue(250));
  EXPECT_EQ(s.dg->BonusMultiplier(), 1.0);

  const KillRewards::Rows rows = KillRewards::Read(*s.gm);
  using KillRewards::GoldRow;
  for (std::size_t k = 0; k < rows.G.values.size(); ++k)
    EXPECT_EQ(rows.G.values[k], k == static_cast<std::size_t>(GoldRow::House) ? 100.0 : 1.0) << "gold row " << k;
  for (std::size_t k = 0; k < rows.E.values.size(); ++k) EXPECT_EQ(rows.E.values[k], 1.0) << "experience row " << k;
  const KillRewards::Chances c = KillRewards::ReadChances(*s.gm);
  EXPECT_EQ(c.cg, 0);
  EXPECT_EQ(c.ag, 1);
  EXPECT_EQ(c.ae, 1);

  EXPECT_EQ(GoldOf(s), BigValue(1));  // the start monster's base rewards
  EXPECT_EQ(ExpOf(s), BigValue(0.5));
  s.gm->MaxStage = 40;
  s.gm->ChangeStage(36);  // stage 37
  EXPECT_EQ(GoldOf(s), StageLaws::Gold(37));
  EXPECT_EQ(ExpOf(s), StageLaws::Exp(37));
  EXPECT_EQ(D(s.dg->DamageBonus()), 1.0);
}

TEST(KillRewards, EachRowMultipliesTheProduct) {
  struct Case {
    const char* what;
    void (*set)(BattleScene&);
    double gold, exp;
  };
  const Case cases[] = {
      {"house 150", [](BattleScene& s) { s.gm->HouseGoldBonus = 150; }, 1.5, 1},
      {"trophy gold 25", [](BattleScene& s) { s.Get<TrophyMain>().Gold25Bonus = 1; }, 2, 1},
      {"spell trophy 50", [](BattleScene& s) { s.Get<TrophyMain>().SpellGoldExpDung50Bonus = 1; }, 1.5, 1.5},
      {"alak 200, sesame 3",
       [](BattleScene& s) {
         s.gm->AlakGoldBonus = 200;
         s.Get<SesameSpell>().SesamePower = 3;
       },
       4, 1},
      {"gold dungeon 150", [](BattleScene& s) { s.dg->GoldExpBonus = 150; }, 1.5, 1.5},
      {"adventurers 20", [](BattleScene& s) { s.Get<PlazaTown>().AdventureSaveLevel = 20; }, 2, 2},
      {"trophies 2000", [](BattleScene& s) { s.Get<AchievementBattle>().AchievementTrophy = 2000; }, 2, 2},
      {"events 200", [](BattleScene& s) { s.Get<EventShop>().EventPointBonus = 200; }, 2, 2},
      {"brothel 300", [](BattleScene& s) { s.Get<BrothelTown>().BrothelBonus = 300; }, 1, 3},
      {"gold perk 2", [](BattleScene& s) { s.Get<PlazaPrestige>().GoldPerk = 2; }, 1.15, 1},
      {"arena gold 2", [](BattleScene& s) { s.Get<ArenaShop>().ATGoldLevel = 2; }, 1.05 * 1.05, 1},
      {"infinite 2 once", [](BattleScene& s) { s.Get<AcceptChallenge>().IFChallenge2Completion = 1; }, 1.1, 1},
      {"boosts 150/100", [](BattleScene& s) { s.Get<BoostIncome>().BoostGoldPower = 150; }, 1.5, 1},
      {"reward potion 2", [](BattleScene& s) { s.soul->SoulRewardTimeBonus = 2; }, 2, 2},
      {"gold item 50 %", [](BattleScene& s) { s.Get<MinionMain>().PullGoldDrop = 50; }, 1.5, 1},
  };
  for (const Case& c : cases) {
    BattleScene s;
    c.set(s);
    EXPECT_NEAR(D(GoldOf(s)), c.gold, 1e-12) << c.what;
    EXPECT_NEAR(D(ExpOf(s)), 0.5 * c.exp, 1e-12) << c.what;
  }
}

TEST(KillRewards, TheRollsHitAtTheirChanceAndMultiply) {
  BattleScene s;
  PlazaPrestige& pp = s.Get<PlazaPrestige>();
  pp.Goldx10PerkI = 10;  // cg 100: the draw never exceeds 100
  pp.Goldx10PerkIII = 1;
  pp.Expx5PerkII = 1;  // ce 0.4
  const KillRewards::Chances c = KillRewards::ReadChances(*s.gm);
  EXPECT_EQ(c.cg, 100);
  EXPECT_EQ(c.xg, 20);
  EXPECT_EQ(c.ag, 21);
  EXPECT_NEAR(c.ce, 0.4, 1e-15);
  EXPECT_EQ(c.xe, 5);
  EXPECT_EQ(GoldOf(s, true), BigValue(20));
  EXPECT_EQ(ExpOf(s, true), BigValue(2.5));

  s.Fixed(1e6, 50);
  s.Steps(1);  // a kill
  ASSERT_FALSE(s.ft->MonsterAlive);
  EXPECT_TRUE(s.ft->LastReward.goldHit);
  EXPECT_EQ(s.ft->MonsterGoldRewardDisplayBD, BigValue(20));
  EXPECT_EQ(s.ft->LastReward.expHit, s.ft->ExpX5Random <= c.ce);
  EXPECT_GE(s.ft->GoldX10Random, static_cast<double>(0.01f));
  EXPECT_LE(s.ft->GoldX10Random, 100);
  pp.Goldx10PerkI = 0;
  EXPECT_FALSE(0.01 <= KillRewards::ReadChances(*s.gm).cg);  // cg 0 never hits: the draw is at least 0.01
}

TEST(KillRewards, TheRewardTextKeepsTwoDecimalsUpToAHundredMillion) {
  BattleScene s;
  Fighting& f = *s.ft;
  f.MonsterText.kind = Fighting::TextKind::Reward;
  f.MonsterGoldRewardDisplayBD = BigValue(100000000);
  f.MonsterExpRewardDisplayBD = BigValue(1234.5);
  f.LastReward = {true, false, 20, 5};
  EXPECT_EQ(f.MonsterTextOf(2), "Reward:\nGold: +100,000,000.00 (X20)\nExp: +1,234.50");
  f.MonsterGoldRewardDisplayBD = BigValue(100000001);
  f.LastReward = {false, true, 10, 5};
  EXPECT_EQ(f.MonsterTextOf(2), "Reward:\nGold: +100,000,001\nExp: +1,235 (X5)");  // short form: #,0 below 1e9
}

TEST(KillRewards, ChallengesFourteenAndSixteen) {
  BattleScene s;
  s.gm->MaxStage = 10;
  s.gm->ChangeStage(9);  // stage 10
  s.Get<AcceptChallenge>().CurrentChallenge = 16;
  EXPECT_EQ(GoldOf(s), StageLaws::Gold(10));  // no completion: the power is 1
  s.Get<AcceptChallenge>().IFChallenge2Completion = 2;
  const double g27 = std::pow(1.1, 2);
  EXPECT_NEAR(D(GoldOf(s)), std::pow(D(StageLaws::Gold(10)) * g27, 0.99 * 0.99), 1e-9);
  EXPECT_EQ(ExpOf(s), StageLaws::Exp(10));

  BattleScene t;
  t.Get<AcceptChallenge>().CurrentChallenge = 14;
  t.Get<PlazaTown>().AdventureSaveLevel = 20;  // not in the short product
  t.Get<TrophyMain>().Gold25Bonus = 1;         // G2 is
  t.Get<AchievementBattle>().AchievementTrophy = 50000;
  t.Get<PlazaPrestige>().Goldx10PerkI = 10;  // and no roll
  EXPECT_EQ(D(GoldOf(t, true)), 4);
  EXPECT_EQ(D(ExpOf(t, true)), 1);
}

TEST(Quests, TheGoalBandsAndTheTargetRange) {
  struct Case {
    double maxStage;
    int lo, hi;
  };
  const Case cases[] = {{10, 5, 5},      {11, 5, 6},      {49, 39, 44},       {50, 25, 40}, {120, 70, 105},
                        {300, 225, 280}, {500, 400, 475}, {1500, 1350, 1470}, {3, 5, -2}};
  for (const Case& c : cases) {
    const KillRewards::GoalRange r = KillRewards::QuestGoalRange(c.maxStage);
    EXPECT_EQ(r.lo, c.lo) << c.maxStage;
    EXPECT_EQ(r.hi, c.hi) << c.maxStage;
  }
  EXPECT_EQ(KillRewards::QuestTargetRange(100).lo, 12);
  EXPECT_EQ(KillRewards::QuestTargetRange(100).hi, 24);
  EXPECT_EQ(KillRewards::QuestTargetRange(1400).lo, 20);
  EXPECT_EQ(KillRewards::QuestTargetRange(1400).hi, 40);
}

// Best stage 10 or less at a completion: the draw has no range; the goal becomes stage 6.
TEST(Quests, ACompletionAtALowBestStageSetsGoalSix) {
  for (double best : {10.0, 9.0, 6.0}) {
    BattleScene s;
    s.Fixed(1e6, 1e6);
    s.gm->PetStage = 10;
    s.gm->MaxStage = best;
    s.gm->Stage = 5;
    s.gm->QuestStageGoal = 5;
    s.gm->QuestCurrentKill = 74;
    s.Steps(1);  // the 75th kill
    EXPECT_EQ(s.gm->TotalQuestDone, 1) << best;
    EXPECT_EQ(s.gm->QuestStageGoal, 6) << best;
    EXPECT_GE(s.gm->QuestTargetKill, 10);
    EXPECT_LT(s.gm->QuestTargetKill, 20);
  }
}

TEST(Quests, KillsCountOnlyFromBestStageTenAtTheGoal) {
  BattleScene s;
  s.Fixed(1e6, 1e6);
  s.gm->PetStage = 9.9;
  s.gm->QuestStageGoal = 1;
  s.Steps(1);
  EXPECT_EQ(s.gm->QuestCurrentKill, 0);

  BattleScene t;
  t.Fixed(1e6, 1e6);
  t.gm->PetStage = 200;
  t.gm->MaxStage = 120;
  t.gm->QuestStageGoal = 0;  // a goal of 0 or less becomes 10 at the next kill
  t.Steps(1);
  EXPECT_EQ(t.gm->QuestStageGoal, 10);
  t.gm->QuestStageGoal = 1;
  t.gm->QuestTargetKill = 3;
  t.gm->QuestCurrentKill = 2;
  t.Steps(101);  // the respawn, then the next kill completes the quest
  EXPECT_EQ(t.gm->TotalQuestDone, 1);
  EXPECT_EQ(t.gm->QuestCurrentKill, 0);
  EXPECT_GE(t.gm->QuestStageGoal, 71);
  EXPECT_LE(t.gm->QuestStageGoal, 105);
}

TEST(HeroStats, TheFactorsOfTheFullFormulaAndTheTwoChallenges) {
  BattleScene s;
  HeroDamage& hd = s.Get<HeroDamage>();
  s.gm->TrainingDefenseBD = BigValue(1000);
  s.gm->TrainingDamageBD = BigValue(2000);
  s.Get<SchoolTown>().SchoolBonus = 200;
  hd.Recompute();
  EXPECT_EQ(s.ft->PlayerDefenseBD, BigValue(50 + 1000 * 2));
  EXPECT_EQ(s.ft->PlayerDamageBD, BigValue(100 + 2000 * 2));
  EXPECT_EQ(s.ft->PlayerMaxHPBD, BigValue(5 * 2050));

  s.Get<BoostStats>().BoostDefensePower = 50;
  s.Get<BoostAll>().BoostStatsPower = 50;  // 0.5 + 0.5 - 1 = 0
  hd.Recompute();
  EXPECT_TRUE(s.ft->PlayerDefenseBD.IsZero());
  s.Get<BoostStats>().BoostDefensePower = 100;
  s.Get<BoostAll>().BoostStatsPower = 100;
  s.Get<AcceptChallenge>().Challenge5Completion = 1;    // training × 2
  s.Get<AchievementBattle>().AchievementTrophy = 1000;  // × 2 in single precision
  s.dg->AttackBonus = 150;
  hd.Recompute();
  EXPECT_NEAR(D(s.ft->PlayerDefenseBD), (50 + 4000) * 2 * 1.5, 1e-9);

  s.Get<AcceptChallenge>().CurrentChallenge = 14;  // base added last, the trophies by 25,000
  hd.Recompute();
  EXPECT_NEAR(D(s.ft->PlayerDefenseBD), 50 + 1000 * 2 * 2 * 1.5 * static_cast<double>(1.0f + 1000 / 25000.0f), 1e-9);
  s.gm->TrainingDefenseBD = BigValue(0);
  hd.Recompute();
  EXPECT_EQ(s.ft->PlayerDefenseBD, BigValue(50));

  s.Get<AcceptChallenge>().CurrentChallenge = 15;
  s.Get<AcceptChallenge>().IFChallenge1Completion = 0;  // the final exponent 1
  s.gm->TrainingDamageBD = BigValue(0);
  s.Get<AchievementBattle>().AchievementTrophy = 0;
  s.dg->AttackBonus = 100;
  s.Get<AcceptChallenge>().Challenge5Completion = 0;
  hd.Recompute();
  EXPECT_EQ(s.ft->PlayerDamageBD, BigValue(100));
  s.Get<AcceptChallenge>().IFChallenge1Completion = 1;  // (100 × 1.1)^0.99
  hd.Recompute();
  EXPECT_NEAR(D(s.ft->PlayerDamageBD), std::pow(110.0, 0.99), 1e-9);
}

// The battlefield keeps the wave factor up to date at every new best wave, but the hero only feels it once the
// experience shop's wave boost is bought.
TEST(HeroStats, TheWaveFactorCountsOnlyOnceTheWaveBoostIsBought) {
  BattleScene s;
  HeroDamage& hd = s.Get<HeroDamage>();
  ExpShopSpecial& ess = s.Get<ExpShopSpecial>();
  s.gm->TrainingDefenseBD = BigValue(1000);
  s.gm->TrainingDamageBD = BigValue(2000);
  s.Get<BattlefieldAchievements>().BattlefieldHighestWaveCurrent = 1500;
  ess.BFWaveOffDefBonus = BattlefieldMain::WaveOffDefBonus(1500);
  ASSERT_GT(ess.BFWaveOffDefBonus, 0);
  hd.Recompute();
  EXPECT_EQ(s.ft->PlayerDefenseBD, BigValue(50 + 1000));
  EXPECT_EQ(s.ft->PlayerDamageBD, BigValue(100 + 2000));
  s.gm->CurrentExpBD = BigValue(1e68);
  ess.Select(29);
  ess.ClickBuyButton();
  ASSERT_EQ(ess.BFWaveBoostOffDef, 1);
  hd.Recompute();
  EXPECT_NEAR(D(s.ft->PlayerDefenseBD) / 1050, std::pow(1.05, 500), std::pow(1.05, 500) * 1e-9);
  EXPECT_NEAR(D(s.ft->PlayerDamageBD) / 2100, std::pow(1.05, 500), std::pow(1.05, 500) * 1e-9);
}

// The stats are kept with the inputs they were made from: a frame that moved one input, from each part of
// the formula, gets the new stats, and moving it back gives the old ones.
TEST(HeroStats, KeptStatsFollowEveryKindOfInput) {
  BattleScene s;
  HeroDamage& hd = s.Get<HeroDamage>();
  s.gm->TrainingDefenseBD = BigValue(1000);
  s.gm->TrainingDamageBD = BigValue(2000);
  s.Get<AcceptChallenge>().IFChallenge1Completion = 2;  // a power with a moving base
  hd.Recompute();
  const BigValue offense = s.ft->PlayerDamageBD, defense = s.ft->PlayerDefenseBD;
  ASSERT_GT(offense, BigValue(100));

  struct Case {
    const char* input;
    double* field;
    double changed;
  };
  const Case cases[] = {
      {"a training factor", &s.Get<TrophyMain>().Spell25Bonus, 1},
      {"the school", &s.Get<SchoolTown>().SchoolBonus, 300},
      {"a stat factor", &s.dg->AttackBonus, 150},
      {"a power's exponent", &s.Get<ArenaShop>().ATOffDefLevel, 3},
      {"a power's other exponent", &s.Get<TributeMain>().ComosOffDefLevel, 5},
      {"a power's base", &s.Get<TrophyMain>().IFChallenge15Bonus, 1},
      {"a factor of the last list", &s.Get<FishingMain>().FishingOffDefBonuses, 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    const double was = *c.field;
    *c.field = c.changed;
    hd.Recompute();
    EXPECT_NE(s.ft->PlayerDamageBD, offense);
    EXPECT_NE(s.ft->PlayerDefenseBD, defense);
    *c.field = was;
    hd.Recompute();
    EXPECT_EQ(s.ft->PlayerDamageBD, offense);
    EXPECT_EQ(s.ft->PlayerDefenseBD, defense);
  }

  // The big inputs: the training totals (each its own stat) and the reincarnation bonus.
  s.gm->TrainingDamageBD = BigValue(4000);
  hd.Recompute();
  EXPECT_NE(s.ft->PlayerDamageBD, offense);
  EXPECT_EQ(s.ft->PlayerDefenseBD, defense);
  s.Get<ReincarnationBonus>().ReincarnateBonusBD = BigValue(200);
  hd.Recompute();
  EXPECT_NE(s.ft->PlayerDefenseBD, defense);
}

}  // namespace
}  // namespace vork
