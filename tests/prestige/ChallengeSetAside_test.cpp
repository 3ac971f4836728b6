// The challenge controller's rules around the round trip: the goals by completion count, the saved caps'
// needs, growth and repair, the refill and life bonuses set aside, the rewards, Time Loop, the retry, and the
// faults mended on the way (a quit confirmed after the end, a double start, a need of 0, the clock of
// infinite runs, the adventure bonus after a restart).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "PrestigeScene.h"
#include "prestige/AcceptChallenge.h"
#include "prestige/ChallengeTime.h"
#include "prestige/StatsSaveChallenge.h"

namespace vork {
namespace {

using test::PrestigeScene;

struct Scene : PrestigeScene {
  AcceptChallenge& AC() { return Get<AcceptChallenge>(); }
  StatsSaveChallenge& SSC() { return Get<StatsSaveChallenge>(); }
  void Enter(int id) {
    AC().ChallengeNumber = id;
    AC().GoInChallenge();
  }
};

TEST(ChallengeGoals, FollowTheCompletionCounts) {
  Scene s;
  EXPECT_EQ(s.AC().Challenge4Goal, 150);  // start goals until the first recomputation
  EXPECT_EQ(s.AC().Challenge13Goal, 250);
  EXPECT_EQ(s.AC().FirstStepMax, 5);
  EXPECT_EQ(s.AC().Challenge12Max, 6);
  s.Frames(100, 0.031f);  // past 3 s
  EXPECT_EQ(s.AC().Challenge4Goal, 140);
  EXPECT_EQ(s.AC().Challenge13Goal, 350);

  AcceptChallenge& ac = s.AC();
  ac.FirstStepCompletion = 6;
  ac.SecondChallengeCompletion = 0.5;
  ac.Challenge3Completion = -1;
  ac.Challenge5Completion = 5;  // maxed: outside its table
  ac.Challenge5Goal = 1234;
  ac.Challenge12Completion = 6;
  ac.ChallengeNeed();
  EXPECT_EQ(ac.FirstStepGoal, 270);
  EXPECT_EQ(ac.SecondChallengeGoal, 300);  // left as it was
  EXPECT_EQ(ac.Challenge3Goal, 600);
  EXPECT_EQ(ac.Challenge5Goal, 1234);
  EXPECT_EQ(ac.Challenge12Goal, 1500);
  ac.SecondChallengeCompletion = 2;
  ac.ChallengeNeed();
  EXPECT_EQ(ac.SecondChallengeGoal, 250000);

  // Opening the challenge tab recomputes the goals at once, between two timer runs.
  ac.Challenge4Completion = 1;
  s.gm->PetStage = 60;
  s.Get<OpenCloseFeature>().ChallengeOpening();
  EXPECT_EQ(ac.Challenge4Goal, 170);
}

// The refill won from challenges is out of force in a run before the third First Step completion, and comes
// back at its end (the completion 2 → 3 included); from three completions on it stays in force.
TEST(ChallengeSetAside, FirstStepRefillByCompletionCount) {
  for (const int before : {2, 3}) {
    Scene s;
    s.AC().FirstStepCompletion = before;
    s.AC().FirstStepManaRefillBD = BigValue(400);
    s.Enter(1);
    EXPECT_EQ(s.AC().FirstStepManaRefillBD, before <= 2 ? BigValue(0) : BigValue(400)) << before;
    const double R = s.AC().NextReward(1).refill;
    s.gm->MaxStage = 100000;
    s.AC().Update(0);
    ASSERT_EQ(s.AC().FirstStepCompletion, before + 1);
    EXPECT_EQ(s.AC().FirstStepManaRefillBD, BigValue(400) + BigValue(R)) << before;
    EXPECT_TRUE(s.SSC().TempManaRefillBD.IsZero());
  }
}

// After three Time Loop completions a life bonus held before the run comes back when strictly better, with
// its banked amount (the stage bonus with the best stage ever); below three they are lost.
TEST(ChallengeSetAside, LifeBonusesComeBackWhenBetterAfterThreeTimeLoops) {
  for (const int timeLoops : {3, 2}) {
    Scene s;
    s.AC().Challenge6Completion = timeLoops;
    ReincarnationBonus& rb = s.Get<ReincarnationBonus>();
    AcceptReincarnation& ar = s.Get<AcceptReincarnation>();
    rb.LifeConjuringBonusBD = BigValue(300);
    ar.ConjuringBonusBD = BigValue(30);
    rb.LifeMeditationBonusBD = BigValue(250);
    ar.MeditationBonusBD = BigValue(25);
    rb.LifeDEBonusBD = BigValue(120);
    ar.DEBonusBD = BigValue(12);
    rb.LifeStageBonusBD = BigValue(400);
    s.gm->MaxStageEver = 700;
    StatsSaveChallenge& c = s.SSC();
    c.ChallengeResetMain();
    c.ChallengeResetReincarnationBonuses();
    EXPECT_EQ(rb.LifeConjuringBonusBD, BigValue(100));
    EXPECT_TRUE(ar.ConjuringBonusBD.IsZero());
    EXPECT_EQ(s.gm->MaxStageEver, timeLoops >= 3 ? 0 : 700);

    // The run's own lives: conjuring worse, meditation equal, demonic essence better, stage worse.
    rb.LifeConjuringBonusBD = BigValue(200);
    ar.ConjuringBonusBD = BigValue(20);
    rb.LifeMeditationBonusBD = BigValue(250);
    ar.MeditationBonusBD = BigValue(5);
    rb.LifeDEBonusBD = BigValue(500);
    ar.DEBonusBD = BigValue(50);
    rb.LifeStageBonusBD = BigValue(150);
    s.gm->MaxStageEver = 80;
    c.FinishChallengeMain();
    const bool back = timeLoops >= 3;
    EXPECT_EQ(rb.LifeConjuringBonusBD, BigValue(back ? 300 : 200)) << timeLoops;
    EXPECT_EQ(ar.ConjuringBonusBD, BigValue(back ? 30 : 20)) << timeLoops;
    EXPECT_EQ(ar.MeditationBonusBD, BigValue(5)) << timeLoops;  // an equal bonus is not replaced
    EXPECT_EQ(rb.LifeDEBonusBD, BigValue(500)) << timeLoops;
    EXPECT_EQ(ar.DEBonusBD, BigValue(50)) << timeLoops;
    EXPECT_EQ(rb.LifeStageBonusBD, BigValue(back ? 400 : 150)) << timeLoops;
    EXPECT_EQ(s.gm->MaxStageEver, back ? 700 : 80) << timeLoops;
    EXPECT_TRUE(c.TempConjuringBonusBD.IsZero());
    EXPECT_TRUE(c.TempStageBonusBD.IsZero());
    EXPECT_EQ(c.TempMaxStageEver, 0);
  }
}

struct ManaNeedCase {
  double cap;
  double bonus;
  double rate;
};
TEST(ChallengeNeeds, ManaLadder) {
  Scene s;
  for (const ManaNeedCase& c : {ManaNeedCase{1e6, 1, 10000}, ManaNeedCase{1000001, 1, 7500}, ManaNeedCase{4e7, 2, 7500},
                                ManaNeedCase{2e11, 1, 1}, ManaNeedCase{1e15, 1, 0.1}, ManaNeedCase{1e81, 3, 6e-17}}) {
    s.SSC().TempManaLimitBD = BigValue(c.cap);
    s.gm->ManaCapRateBonus = c.bonus;
    s.SSC().ManaNeedChallenge();
    EXPECT_EQ(s.SSC().TempNextLifeManaBD, BigValue(c.cap) / BigValue(c.rate)) << c.cap;
  }
  s.SSC().TempManaLimitBD = BigValue::NaN();
  const BigValue kept = s.SSC().TempNextLifeManaBD;
  s.SSC().ManaNeedChallenge();
  EXPECT_EQ(s.SSC().TempNextLifeManaBD, kept);
}

TEST(ChallengeNeeds, SpiritLadder) {
  Scene s;
  for (const auto& [cap, need] : {std::pair{12345.0, 30.0}, std::pair{5e10, 5e10}, std::pair{6e10, 1.2e11},
                                  std::pair{499.0, 0.0}, std::pair{10000.0, 20.0}}) {
    s.SSC().TempPowerLimit = cap;
    s.SSC().PowerNeedChallenge();
    EXPECT_EQ(s.SSC().TempNextLifePower, need) << cap;
  }
  s.SSC().TempPowerLimit = std::numeric_limits<double>::quiet_NaN();
  s.SSC().PowerNeedChallenge();
  EXPECT_EQ(s.SSC().TempNextLifePower, 20);
}

TEST(ChallengeNeeds, AntiBreakRepairsOnlyNaNAndPositiveInfinity) {
  Scene s;
  StatsSaveChallenge& c = s.SSC();
  c.TempManaLimitBD = BigValue::NaN();
  c.TempPowerLimit = std::numeric_limits<double>::infinity();
  c.AntiBreak();
  EXPECT_EQ(c.TempManaLimitBD, BigValue(50000000));
  EXPECT_EQ(c.TempPowerLimit, 500000);
  c.TempManaLimitBD = BigValue(777);
  c.TempPowerLimit = 888;
  c.AntiBreak();  // good values become the copies
  c.TempManaLimitBD = BigValue::PositiveInfinity();
  c.TempPowerLimit = std::numeric_limits<double>::quiet_NaN();
  c.AntiBreak();
  EXPECT_EQ(c.TempManaLimitBD, BigValue(777));
  EXPECT_EQ(c.TempPowerLimit, 888);
  c.TempManaLimitBD = BigValue::NegativeInfinity();
  c.AntiBreak();
  EXPECT_TRUE(c.TempManaLimitBD.IsNegativeInfinity());
}

TEST(ChallengeCaps, SavedCapsGrowWithThePayoutsOnlyWhileAChallengeRuns) {
  Scene s;
  s.Frames(3);  // the hub's cap-rate bonus, which the mana ladder reads
  s.gm->ManaLimitBD = BigValue(4e7);
  s.gm->PowerLimit = 12345;
  s.gm->ManaPerTickBD = BigValue(1000);
  s.gm->ManaRefMulti = 1;
  s.gm->ManaBonus();  // no challenge: nothing set aside grows
  EXPECT_TRUE(s.SSC().TempManaLimitBD.IsZero());

  s.Enter(1);
  const BigValue cap = s.SSC().TempManaLimitBD;
  const BigValue need = s.SSC().TempNextLifeManaBD;
  ASSERT_FALSE(need.IsZero());  // computed on entry: the first payout cannot add a quarter
  s.gm->ManaPerTickBD = BigValue(1000);
  s.gm->ManaRefMulti = 1;
  s.gm->ManaBonus();
  EXPECT_EQ(s.SSC().TempManaLimitBD, cap + BigValue(1000) / need);

  // Mended: a need of 0 (a spirit cap below 500, or one not yet computed) grows nothing and never makes NaN.
  s.SSC().TempNextLifePower = 0;
  const double spirit = s.SSC().TempPowerLimit;
  s.SSC().GrowSavedPowerCap(0);
  s.SSC().GrowSavedPowerCap(50);
  EXPECT_EQ(s.SSC().TempPowerLimit, spirit);
  s.SSC().TempNextLifeManaBD = BigValue(0);
  s.SSC().GrowSavedManaCap(BigValue(0));
  EXPECT_EQ(s.SSC().TempManaLimitBD, cap + BigValue(1000) / need);

  // The hub's repair of non-finite needs.
  s.SSC().TempNextLifeManaBD = BigValue::NaN();
  s.SSC().TempNextLifePower = std::numeric_limits<double>::infinity();
  EXPECT_STREQ(s.SSC().RepairNeeds(), "TempNextLifeManaBD, TempNextLifePower");
  EXPECT_TRUE(s.SSC().TempNextLifeManaBD.IsFinite());
  EXPECT_TRUE(std::isfinite(s.SSC().TempNextLifePower));
}

TEST(ChallengeRewards, FirstStepFirstCompletionAndTheBox) {
  Scene s;
  s.Get<OtherAchievements>().ManaCapCurrentBD = BigValue(2.5e9);
  s.Get<TrainingAchievement>().TrainingTotalExpCurrentBD = BigValue(5e6);
  const double souls = s.gm->CurrentSoul();
  s.Enter(1);
  const AcceptChallenge::RewardAmounts r = s.AC().NextReward(1);
  EXPECT_EQ(r.refill, 250);
  EXPECT_EQ(r.souls, 5000);
  EXPECT_EQ(r.cap, BigValue(1e6) + BigValue(2.5e9) / BigValue(25));
  EXPECT_EQ(r.exp, BigValue(200000) + BigValue(5e6) / BigValue(50));
  s.gm->MaxStage = 90;
  s.AC().Update(0);
  EXPECT_EQ(s.AC().CurrentChallenge, 0);
  EXPECT_EQ(s.AC().FirstStepCompletion, 1);
  EXPECT_EQ(s.AC().FirstStepGoal, 120);
  EXPECT_EQ(s.gm->CurrentSoul(), souls + 5000);
  EXPECT_TRUE(s.AC().ChallengeBoxShown);
  EXPECT_EQ(s.AC().ChallengeRewardText.rfind("\nFirst step reward:\n\n+250 Mana refill.\n+", 0), 0u);
  EXPECT_EQ(s.Get<RCAchievements>().RCChallengeCountCurrent, 1);
  EXPECT_EQ(s.AC().ChallengeAdvBonus, 2);
  s.AC().CloseChallengeBox();
  EXPECT_FALSE(s.AC().ChallengeBoxShown);
}

TEST(ChallengeRewards, OwnStepsOfFarmerLifeAndRealEstate) {
  Scene s;
  for (int k = 0; k < 3; ++k) {
    s.Enter(7);
    s.AC().Challenge7Current = 1 << 30;
    s.AC().Update(0);
  }
  EXPECT_EQ(s.AC().Challenge7Completion, 3);
  EXPECT_EQ(s.AC().Challenge7Bonus, 3);
  EXPECT_EQ(s.AC().Challenge7Goal, 10000000);  // the table's entry for a maxed count

  s.Enter(12);
  s.Get<Reproduction>().ReproductionCurrentSlaves = 40;
  s.Get<TrophyMain>().ReproductionCap1Bonus = 2;
  s.gm->TownTotalLevel = 200;
  const double demons = s.gm->CurrentSlaves;
  s.AC().Update(0);
  EXPECT_NE(s.AC().ChallengeRewardText.find("<b>TOWN HAS BEEN RESET &\nDEMONS IN REPRODUCTION REMOVED</b>\n "),
            std::string::npos);
  EXPECT_EQ(s.gm->CurrentSlaves, demons + 40);
  EXPECT_EQ(s.Get<Reproduction>().ReproductionCurrentSlaves, 0);
  EXPECT_EQ(s.Get<Reproduction>().ReproductionMaxSlaves, 7);
}

TEST(ChallengeRun, TimeLoopWaitsTenSecondsAndTheLoadGuardStopsTheWholeStep) {
  Scene s;
  s.Enter(6);
  s.Get<ReincarnationBonus>().NextLifeBonusBD = BigValue(1e6);
  s.Get<ChallengeTime>().C1Second = 9;
  s.AC().Update(0);
  EXPECT_EQ(s.AC().CurrentChallenge, 6);
  s.Get<ChallengeTime>().C1Second = 10;
  s.Get<SoulShop>().SoulIFChallengeRetry = 1;
  s.Get<SaveManager>().SetDisableChallenge(true);
  s.AC().Update(0);
  EXPECT_EQ(s.AC().CurrentChallenge, 6);
  EXPECT_FALSE(s.AC().IFRetryGoShown);  // not even the retry step ran
  s.Get<SaveManager>().SetDisableChallenge(false);
  s.Get<ReincarnationBonus>().NextLifeBonusBD = BigValue(0);
  s.gm->Second = 1800;
  const double rebirths = s.Get<RCAchievements>().RCRebirthCountCurrent;
  s.AC().Update(0);
  EXPECT_EQ(s.AC().CurrentChallenge, 6);
  EXPECT_EQ(s.Get<RCAchievements>().RCRebirthCountCurrent, rebirths + 1);
  EXPECT_EQ(s.gm->Second, 0);
}

TEST(ChallengeMended, AQuitConfirmedAfterTheEndChangesNothing) {
  Scene s;
  s.Get<PowerMana>().ManaRefillEssenceBD = BigValue(500);
  s.Enter(1);
  s.AC().QuitChallenge();
  s.gm->MaxStage = 1000;
  s.AC().Update(0);  // completes while the box is open
  const BigValue cap = s.gm->ManaLimitBD;
  ASSERT_FALSE(cap.IsZero());
  s.AC().ConfirmQuitChallenge();
  EXPECT_EQ(s.gm->ManaLimitBD, cap);
  EXPECT_EQ(s.Get<PowerMana>().ManaRefillEssenceBD, BigValue(500));
  EXPECT_FALSE(s.AC().QuitDialogShown);
}

TEST(ChallengeMended, ASecondStartWhileOneRunsIsRefused) {
  Scene s;
  s.gm->ManaLimitBD = BigValue(9e9);
  s.Enter(1);
  const BigValue saved = s.SSC().TempManaLimitBD;
  s.Enter(2);
  EXPECT_EQ(s.AC().CurrentChallenge, 1);
  EXPECT_EQ(s.SSC().TempManaLimitBD, saved);
  s.AC().ConfirmQuitChallenge();
  EXPECT_EQ(s.gm->ManaLimitBD, saved);
}

TEST(ChallengeMended, RetryRestartsInfiniteAndUnmaxedRunsOnly) {
  Scene s;
  s.Get<SoulShop>().SoulIFChallengeRetry = 1;
  s.AC().TurnIFRetryOnOff();
  ASSERT_EQ(s.AC().IFRetryOnOff, 1);
  s.Enter(15);
  s.gm->MaxStage = 10000;
  s.AC().Update(0);
  EXPECT_EQ(s.AC().IFChallenge1Completion, 1);
  EXPECT_EQ(s.AC().CurrentChallenge, 15);  // entered again in the same frame
  EXPECT_TRUE(s.AC().IFRetryOnShown);
  s.AC().ConfirmQuitChallenge();

  s.AC().FirstStepCompletion = 3;
  s.Enter(1);
  s.gm->MaxStage = 10000;
  s.AC().Update(0);
  EXPECT_EQ(s.AC().CurrentChallenge, 1);  // 4 of 5: once more
  s.gm->MaxStage = 10000;
  s.AC().Update(0);
  EXPECT_EQ(s.AC().FirstStepCompletion, 5);
  EXPECT_EQ(s.AC().CurrentChallenge, 0);  // maxed: not past its maximum
}

TEST(ChallengeMended, AnInfiniteRunsClockDoesNotCarryOver) {
  Scene s;
  s.Enter(15);
  s.Get<ChallengeTime>().C1Second = 100;
  s.gm->MaxStage = 10000;
  s.AC().Update(0);
  EXPECT_EQ(s.Get<ChallengeTime>().C1Second, 100);  // an infinite completion keeps it ...
  s.Enter(1);
  EXPECT_EQ(s.Get<ChallengeTime>().C1Second, 0);  // ... and the next run starts from 0
}

TEST(ChallengeMended, TheAdventureBonusFollowsTheCountsAfterARestart) {
  Scene s;
  s.AC().FirstStepCompletion = 3;  // as a load puts the counts back
  s.AC().SecondChallengeCompletion = 2;
  s.AC().Challenge14Completion = 1;
  s.Frames(1);
  EXPECT_EQ(s.AC().ChallengeAdvBonus, 12);
}

}  // namespace
}  // namespace vork
