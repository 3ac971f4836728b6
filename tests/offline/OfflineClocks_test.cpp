// The clocks of the time away: darkness lab, play clocks, export reward, challenge time and quest charges.
#include <gtest/gtest.h>

#include "OfflineScene.h"
#include "prestige/ChallengeCatalogue.h"

namespace vork::test {
namespace {

TEST(OfflineClocks, TheDarknessClocksRunFromMinionStage760InSinglePrecision) {
  // The two stages sit on either side of the threshold: at 759 all three clocks must keep their
  // starting values, at 760 all three must move.
  for (const double stage : {759.0, 760.0}) {
    SCOPED_TRACE(stage);
    OfflineScene s;
    s.gm->PetStage = stage;
    DarknessMain& dam = *s.gm->DAM;
    dam.CloningLabTick = 0.25f;
    offline::DarknessClocks(s.PassOf(100.3));
    // The sum is formed in float, as the clock holds it, so exact equality can be asked for; a sum
    // formed in double could differ in the last bit. The start of 0.25 shows that the span is
    // added to the clock and does not replace it.
    const float expected = stage >= 760 ? 0.25f + 100.3f : 0.25f;
    EXPECT_EQ(dam.CloningLabTick, expected);
    EXPECT_EQ(dam.AntiGravityTick, stage >= 760 ? 100.3f : 0.0f);
    EXPECT_EQ(dam.BlackHoleTick, stage >= 760 ? 100.3f : 0.0f);
  }
}

TEST(OfflineClocks, PlayClocksTakeTheSpanAndTheRatingClockAtMost250000Seconds) {
  struct Case {
    double span, rate;
    std::int32_t exportSeconds;
  };
  // 100.9 s keeps its fraction in the three play clocks but takes only 100 whole seconds off the
  // export countdown, which ends at 50 - 100 = -50. 250000 lies on the rating clock's cap, and
  // 2592000 (30 days) goes past it while the other clocks still take the whole span.
  for (const Case c : {Case{100.9, 100.9, 100}, Case{250000, 250000, 250000}, Case{2592000, 250000, 2592000}}) {
    SCOPED_TRACE(c.span);
    OfflineScene s;
    GameManager& gm = *s.gm;
    gm.Second = 10;
    gm.LifeTime = 20;
    gm.GameRateTime = 30;
    s.tsc->ER->SecToNextReward = 50;
    offline::PlayClocks(s.PassOf(c.span));
    EXPECT_EQ(gm.Second, 10 + c.span);
    EXPECT_EQ(gm.LifeTime, 20 + c.span);
    EXPECT_EQ(gm.GameRateTime, 30 + c.rate);
    EXPECT_EQ(s.tsc->ER->SecToNextReward, 50 - c.exportSeconds);  // no lower bound here
  }
}

TEST(OfflineClocks, QuestChargesOnePerStartedPeriodAndTheTimerBelowOnePeriod) {
  struct Case {
    double span;
    std::int32_t charges, timer;
  };
  // 299 whole seconds leave 1 on the timer and pay nothing; 300 use it up and pay one charge. 601
  // s hold two full periods and start a third, so three charges are paid, and the timer stands at
  // a full 300 without carrying the odd second over.
  const Case cases[] = {
      {299.9, 1000, 300 - 299},
      {300, 1001, 300},
      {601, 1003, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.span);
    OfflineScene s;
    GameManager& gm = *s.gm;
    // Version 1110 and stage 12 are the lowest values that earn charges; the loop at the end goes
    // just below each in turn.
    gm.GameVersion = 1110;
    gm.PetStage = 12;
    gm.AutoQuestCharges = 1000;
    gm.AutoQuestChargesTimer = 300;
    offline::PlayClocks(s.PassOf(c.span));
    EXPECT_EQ(gm.AutoQuestCharges, c.charges);
    EXPECT_EQ(gm.AutoQuestChargesTimer, c.timer);
  }
  // A record of an older build, or a minion below stage 12: no charges.
  for (const auto& [version, stage] : {std::pair{1109, 12.0}, std::pair{1410, 11.0}}) {
    OfflineScene s;
    s.gm->GameVersion = version;
    s.gm->PetStage = stage;
    s.gm->AutoQuestCharges = 7;
    // The same 601 s would pay three charges if both conditions held, so an unchanged 7 shows that
    // one failed condition is enough.
    offline::PlayClocks(s.PassOf(601));
    EXPECT_EQ(s.gm->AutoQuestCharges, 7);
  }
}

TEST(OfflineClocks, TheRunningChallengesClockAndSetAsideCapsMoveOnlyInAChallenge) {
  for (const bool inChallenge : {false, true}) {
    SCOPED_TRACE(inChallenge);
    OfflineScene s;
    GameManager& gm = *s.gm;
    if (inChallenge) gm.AC->CurrentChallenge = challenges::kFirstStep;
    StatsSaveChallenge& ssc = *gm.SSC;
    ssc.TempManaLimitBD = BigValue(1, 6);
    ssc.TempPowerLimit = 5000;
    // Only the clocks are run here, so the amounts generated away, from which the set-aside caps
    // grow, are put in by hand. The checks ask whether the caps rise, not by how much.
    s.tsc->OfflineManaGenerated = BigValue(1, 9);
    s.tsc->OfflinePowerGenerated = 1e6;
    offline::PlayClocks(s.PassOf(500));
    EXPECT_EQ(s.tsc->CT->C1Second, inChallenge ? 500 : 0);
    EXPECT_EQ(ssc.TempManaLimitBD > BigValue(1, 6), inChallenge);
    EXPECT_EQ(ssc.TempPowerLimit > 5000, inChallenge);
  }
}

}  // namespace
}  // namespace vork::test

namespace vork::test {
namespace {

// The Dump Bump's reset countdown loses the whole seconds away once in a pass (the arena section moves it), halves
// to even, and stops at 0.
TEST(OfflineClocks, TheDumpResetCountdownLosesTheTimeAwayOnceAPass) {
  OfflineScene s;
  s.gm->DRM->DumpResetTimer = 518400;
  // This runs the whole pass, so a second section that also moved the countdown would show: 518400
  // - 100000 = 418400 once, but 318400 twice.
  s.Pass(100000);
  ASSERT_TRUE(s.tsc->LastGatePassed);
  EXPECT_EQ(s.gm->DRM->DumpResetTimer, 418400);

  struct Case {
    double timer, span, after;
  };
  // The two halves tell the roundings apart: 100.5 goes to 100 and leaves 900, where rounding up
  // would leave 899; 101.5 goes to 102 and leaves 898, where cutting the fraction would leave 899.
  for (const Case c : {Case{1000, 100.5, 900}, Case{1000, 101.5, 898}, Case{50, 3600, 0}, Case{0, 10, 0}}) {
    SCOPED_TRACE(c.span);
    OfflineScene t;
    t.gm->DRM->DumpResetTimer = c.timer;
    // Both sections run although only the arena one should move the countdown; if the play clocks
    // took the time as well, the first case would end at 800.
    offline::PlayClocks(t.PassOf(c.span));
    offline::ArenaSkillsAndSynergyV2Clocks(t.PassOf(c.span));
    EXPECT_EQ(t.gm->DRM->DumpResetTimer, c.after);
  }
}

}  // namespace
}  // namespace vork::test
