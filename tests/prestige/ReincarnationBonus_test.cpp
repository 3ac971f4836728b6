// The reincarnation bonus: a new game's neutral values, the multiplier factor by factor, the four terms with
// counters of 0, the banking with its keep-best rule, the battlefield share, the Time Loop latch and
// challenge 14's limits.
#include "prestige/ReincarnationBonus.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "PrestigeScene.h"

namespace vork {
namespace {

using test::PrestigeScene;

void ExpectNear(const BigValue& v, double expected, double tolerance = 1e-9) {
  EXPECT_NEAR(v.ToDouble(), expected, tolerance * std::fabs(expected));
}

TEST(ReincarnationBonus, NewGameIsNeutral) {
  PrestigeScene s;
  const ReincarnationBonus& rb = s.Get<ReincarnationBonus>();
  for (const BigValue* v :
       {&rb.LifeConjuringBonusBD, &rb.LifeMeditationBonusBD, &rb.LifeStageBonusBD, &rb.LifeDEBonusBD}) {
    EXPECT_EQ(*v, BigValue(100));
  }
  EXPECT_EQ(rb.ReincBFBonusBD, BigValue(1));  // neutral before the first refresh too
  s.Frames(31);                               // past the first refresh, one second after start
  EXPECT_EQ(rb.ReincarnateBonusBD, BigValue(100));
  EXPECT_EQ(rb.ReincBFBonusBD, BigValue(1));
  EXPECT_EQ(rb.ReincBonusBD, BigValue(1));
  EXPECT_EQ(rb.TimeLoopCondition, 0);
}

// The stage-30 life of the worked example: 10 for the stage, 1 for nothing spent, 0 for no meditation.
TEST(ReincarnationBonus, StageThirtyBanksElevenPercent) {
  PrestigeScene s;
  s.Frames(31);
  ReincarnationBonus& rb = s.Get<ReincarnationBonus>();
  s.gm->MaxStage = 30;
  s.Get<AcceptReincarnation>().Reincarnate();
  EXPECT_EQ(rb.LifeStageBonusBD, BigValue(110));
  EXPECT_EQ(rb.LifeConjuringBonusBD, BigValue(101));
  EXPECT_EQ(rb.LifeMeditationBonusBD, BigValue(100));
  EXPECT_EQ(rb.LifeDEBonusBD, BigValue(100));
  rb.RBRefresh();
  // 100 × (1.01 + 1 + 1.1 + 1 − 3) on big values: 111 to the last digit or two.
  ExpectNear(rb.ReincarnateBonusBD, 111, 1e-15);
  EXPECT_EQ(rb.ReincarnateBonusBD.ToString("N2"), "111.00");
  EXPECT_EQ(s.gm->MaxStageEver, 30);
}

TEST(ReincarnationBonus, PowerOfACounter) {
  ExpectNear(ReincarnationBonus::P(BigValue(1e8), 0.8), std::pow(3.0, 2.8));  // about 21.67
  EXPECT_NEAR(ReincarnationBonus::P(BigValue(1e8), 0.8).ToDouble(), 21.67, 0.005);
  ExpectNear(ReincarnationBonus::P(BigValue(1e12), 2.3), std::pow(3.0, 5.3));
  // No logarithm: a counter of 0 (and a broken one) counts as 1, never as 0.
  EXPECT_EQ(ReincarnationBonus::P(BigValue(0), 0.8), BigValue(1));
  EXPECT_EQ(ReincarnationBonus::P(BigValue(0), 2.3), BigValue(1));
  EXPECT_EQ(ReincarnationBonus::P(BigValue::NaN(), 0.8), BigValue(1));
  EXPECT_EQ(ReincarnationBonus::P(BigValue(-5), 0.8), BigValue(1));
}

// With empty counters the conjuring term is R and the essence term R × s × k: never 0 or not a number.
TEST(ReincarnationBonus, EmptyCountersGiveTheMultiplier) {
  PrestigeScene s;
  ReincarnationBonus& rb = s.Get<ReincarnationBonus>();
  s.Get<PowerMana>().PowerReincarnateCurrent = 300;  // R = 3
  s.Get<PlazaPrestige>().SReincBonus = 10;
  s.Get<PlazaPrestige>().ReincarnationPerk = 2;  // k = 3 × 0.1 + 1
  s.Get<AcceptChallenge>().Challenge11Completion = 2;
  rb.RBRefresh();
  const ReincarnationBonus::Terms t = rb.CurrentTerms();
  EXPECT_EQ(t.conjuring, BigValue(3));
  ExpectNear(t.essence, 3 * 10 * 1.3);
  EXPECT_TRUE(t.essenceActive);
  EXPECT_TRUE(t.stage.IsZero());
  EXPECT_TRUE(t.meditation.IsZero());
  ExpectNear(rb.NextLifeBonusBD, 3 + 39);
  // Meditation level 30 at stage 60: each term times R × s × k.
  s.gm->MaxStage = 60;
  s.gm->TotalMeditationLevel = 30;
  const ReincarnationBonus::Terms u = rb.CurrentTerms();
  ExpectNear(u.stage, 20 * 39.0);
  ExpectNear(u.meditation, 10 * 39.0);
}

// Every factor of R on its own, against the neutral product 1.
TEST(ReincarnationBonus, MultiplierFactorByFactor) {
  struct Case {
    const char* name;
    std::function<void(PrestigeScene&)> set;
    double factor;
  } const cases[] = {
      {"generator current", [](PrestigeScene& s) { s.Get<PowerMana>().PowerReincarnateCurrent = 250; }, 2.5},
      {"generator permanent", [](PrestigeScene& s) { s.Get<PowerMana>().PowerReincarnatePermanent = 150; }, 1.5},
      {"trophies", [](PrestigeScene& s) { s.Get<AchievementBattle>().AchievementTrophy = 1000; }, 1.5},
      {"trophy shop 50", [](PrestigeScene& s) { s.Get<TrophyMain>().ReincBonus50Bonus = 2; }, 2},
      {"trophy shop 150", [](PrestigeScene& s) { s.Get<TrophyMain>().ReincBonus150Bonus = 2; }, 4},
      {"synergy 11", [](PrestigeScene& s) { s.Get<SynergyMain>().Layer11Bonus = 0.5; }, 1.5},
      {"tribute mech", [](PrestigeScene& s) { s.Get<TributeMain>().PomosReincLevel = 10; }, std::pow(1.005, 10)},
      {"arena", [](PrestigeScene& s) { s.Get<ArenaBonus>().ABReincBonus = 0.25; }, 1.25},
      {"time loop", [](PrestigeScene& s) { s.Get<AcceptChallenge>().Challenge6Completion = 5; }, 1.5},
      {"library", [](PrestigeScene& s) { s.Get<PlazaTown>().AncientLibraryLevel = 10; }, 1.5},
      {"cooking row 6", [](PrestigeScene& s) { s.Get<CookingMain>().Row6Perma = 1; }, 2},
      {"minion", [](PrestigeScene& s) { s.Get<MinionMain>().PullReincBonus = 50; }, 1.5},
      {"dungeon", [](PrestigeScene& s) { s.Get<Dungeon>().ReincarnationBonus = 300; }, 3},
      {"adventure guild", [](PrestigeScene& s) { s.Get<PlazaTown>().AdventureSaveLevel = 20; }, 2},
      {"generator V2", [](PrestigeScene& s) { s.Get<PowerMana>().PowerV2DungeonBonusesPermanent = 50; }, 1.5},
      {"synergy 13", [](PrestigeScene& s) { s.Get<SynergyMain>().Layer13Bonus = 1; }, 2},
      {"arena dungeon", [](PrestigeScene& s) { s.Get<ArenaBonus>().ABDungeonBonuses = 1; }, 2},
      {"darkness", [](PrestigeScene& s) { s.Get<DarknessMain>().DungeonBonusAGLevel = 20; }, 2},
      {"cooking special 3", [](PrestigeScene& s) { s.Get<CookingMain>().SRow3Buff = 1; }, 2},
      {"cooking special 3 perma", [](PrestigeScene& s) { s.Get<CookingMain>().SRow3Perma = 1; }, 2},
      {"cultist", [](PrestigeScene& s) { s.Get<ClassesMain>().CultistDungeonBonusBonus = 1; }, 2},
      {"tribute dungeon", [](PrestigeScene& s) { s.Get<TributeMain>().RomosDungeonBonusesLevel = 4; },
       std::pow(1.0025, 4)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PrestigeScene s;
    const ReincarnationBonus& rb = s.Get<ReincarnationBonus>();
    EXPECT_EQ(rb.Multiplier(), 1);
    c.set(s);
    EXPECT_NEAR(rb.Multiplier(), c.factor, 1e-12 * c.factor);
  }
}

// Challenge 14 keeps the generator, trophies (a tenth as strong per trophy), the trophy shop, Time Loop and
// the dungeon's own bonus; everything else is left out.
TEST(ReincarnationBonus, ChallengeFourteenMultiplier) {
  PrestigeScene s;
  const ReincarnationBonus& rb = s.Get<ReincarnationBonus>();
  s.Get<AcceptChallenge>().CurrentChallenge = 14;
  s.Get<AchievementBattle>().AchievementTrophy = 12500;
  s.Get<Dungeon>().ReincarnationBonus = 200;
  s.Get<PlazaTown>().AncientLibraryLevel = 20;
  s.Get<SynergyMain>().Layer11Bonus = 5;
  s.Get<PlazaTown>().AdventureSaveLevel = 20;
  EXPECT_NEAR(rb.Multiplier(), 1.5 * 2, 1e-12);
}

struct KeepBestCase {
  double stage;  // the stage term is stage / 3
  bool banks;
};

// Under the keep-best rule (here: Time Loop running) a life worth exactly the bonus held banks; a smaller one
// banks nothing but still clears the three counters.
TEST(ReincarnationBonus, KeepBestRule) {
  for (const KeepBestCase c : {KeepBestCase{60, true}, KeepBestCase{57, false}}) {
    SCOPED_TRACE(c.stage);
    PrestigeScene s;
    ReincarnationBonus& rb = s.Get<ReincarnationBonus>();
    AcceptReincarnation& ar = s.Get<AcceptReincarnation>();
    s.Get<AcceptChallenge>().CurrentChallenge = 6;
    rb.ReincarnateBonusBD = BigValue(121);  // held: 21 above 100; R = 1 until the first refresh
    rb.LifeStageBonusBD = BigValue(115);
    rb.LifeConjuringBonusBD = BigValue(101);
    s.gm->MaxStage = c.stage;  // 20 or 19, plus 1 for nothing spent
    s.gm->MaxStageEver = 44;
    s.gm->TotalMeditationLevel = 0;
    s.gm->ConjuringTotalManaSpentBD = BigValue(0);
    s.Get<BattlefieldMain>().DELife = 9;
    ar.ReincarnationBonus();
    EXPECT_EQ(s.gm->MaxStageEver, c.banks ? c.stage : 44);
    EXPECT_EQ(rb.LifeStageBonusBD, BigValue(c.banks ? 100 + c.stage / 3 : 115));
    EXPECT_EQ(s.Get<BattlefieldMain>().DELife, 0);
    if (!c.banks) {
      // Another life worth less: the counters go, the bonuses and the banked totals stay.
      s.gm->MaxStage = 0;
      s.gm->ConjuringTotalManaSpentBD = BigValue(1e4);  // 3 ^ 1.8 = 7.2
      s.gm->TotalMeditationLevel = 3;                   // 1
      ar.ReincarnationBonus();
      EXPECT_TRUE(s.gm->ConjuringTotalManaSpentBD.IsZero());
      EXPECT_EQ(s.gm->TotalMeditationLevel, 0);
      EXPECT_TRUE(ar.ConjuringBonusBD.IsZero());
      EXPECT_TRUE(ar.MeditationBonusBD.IsZero());
      EXPECT_EQ(rb.LifeConjuringBonusBD, BigValue(101));
    }
  }
}

TEST(ReincarnationBonus, BattlefieldShare) {
  PrestigeScene s;
  ReincarnationBonus& rb = s.Get<ReincarnationBonus>();
  AcceptChallenge& ac = s.Get<AcceptChallenge>();
  rb.LifeStageBonusBD = BigValue(1000100);  // the total: 1,000,100
  rb.RBRefresh();
  EXPECT_EQ(rb.ReincBFBonusBD, BigValue(1));  // no completion of challenge 11
  ac.Challenge11Completion = 1;
  rb.RBRefresh();
  EXPECT_EQ(rb.ReincarnateBonusBD, BigValue(1000100));
  ExpectNear(rb.ReincBFBonusBD, 1.20002, 1e-15);
  ac.CurrentChallenge = 14;
  rb.RBRefresh();
  EXPECT_EQ(rb.ReincBFBonusBD, BigValue(1));
}

TEST(ReincarnationBonus, TimeLoopLatchStays) {
  PrestigeScene s;
  ReincarnationBonus& rb = s.Get<ReincarnationBonus>();
  s.gm->MaxStage = 1496;  // 498.67 + 1 for nothing spent: just below 500
  rb.RBRefresh();
  EXPECT_EQ(rb.TimeLoopCondition, 0);
  s.gm->MaxStage = 1497;  // 499 + 1
  rb.RBRefresh();
  EXPECT_EQ(rb.NextLifeBonusBD, BigValue(500));
  EXPECT_EQ(rb.TimeLoopCondition, 1);
  s.gm->MaxStage = 3;
  rb.RBRefresh();
  EXPECT_EQ(rb.TimeLoopCondition, 1);
}

// The essence term: off before two completions of challenge 11 and during challenge 14, where the banking
// leaves the essence bonus and its total alone; a broken essence bonus banks as 100.
TEST(ReincarnationBonus, EssenceTermGates) {
  PrestigeScene s;
  ReincarnationBonus& rb = s.Get<ReincarnationBonus>();
  AcceptReincarnation& ar = s.Get<AcceptReincarnation>();
  AcceptChallenge& ac = s.Get<AcceptChallenge>();
  BattlefieldMain& bf = s.Get<BattlefieldMain>();
  rb.RBRefresh();
  ac.Challenge11Completion = 1;
  EXPECT_FALSE(rb.CurrentTerms().essenceActive);
  ac.Challenge11Completion = 2;
  ac.CurrentChallenge = 14;
  bf.DELife = 1e12;
  rb.LifeDEBonusBD = BigValue(140);
  ar.DEBonusBD = BigValue(77);
  EXPECT_FALSE(rb.CurrentTerms().essenceActive);
  ar.ReincarnationBonus();
  EXPECT_EQ(rb.LifeDEBonusBD, BigValue(140));
  EXPECT_EQ(ar.DEBonusBD, BigValue(77));
  EXPECT_EQ(bf.DELife, 0);

  ac.CurrentChallenge = 0;
  bf.DELife = 1e12;
  ar.ReincarnationBonus();
  ExpectNear(rb.LifeDEBonusBD, 100 + std::pow(3.0, 5.3));
  EXPECT_EQ(ar.DEBonusBD, BigValue(1e12));

  bf.DELife = std::numeric_limits<double>::infinity();
  ar.ReincarnationBonus();
  EXPECT_EQ(rb.LifeDEBonusBD, BigValue(100));
}

}  // namespace
}  // namespace vork
