// The refining bars, the mech fills and the frame clock that drives them.
#include <gtest/gtest.h>

#include <cmath>

#include "TributeScene.h"
#include "synergy/TributeTables.h"

namespace vork::test {
namespace {

using tribute::MechId;
using tribute::Stage;

// The two stages have bars of 10 and 20 seconds, and the steps are one second long so the payment
// is seen to fall on the last second and no sooner. Nine steps leave the timer at 9 and the output
// at 0; the tenth pays and returns the timer to 0.
TEST(TributeBars, RawAndRefinedBarsPayTheirBasesOnTheTenthAndTwentiethSecond) {
  TributeScene s;
  TributeMain& t = *s.trm;
  t.ComosInvested = 1000;
  for (int k = 0; k < 9; ++k) t.ComosBarfill(1);
  EXPECT_EQ(t.RefinedComosInvested, 0);
  EXPECT_EQ(t.ComosToRefinedComosTimer, 9.0f);
  t.ComosBarfill(1);
  EXPECT_DOUBLE_EQ(t.RefinedComosInvested, 27);  // 3 ^ log10(1000)
  EXPECT_DOUBLE_EQ(t.RefinedComosTotal, 27);
  EXPECT_DOUBLE_EQ(t.ComosExpCurrent, 8);  // 2 ^ 3
  EXPECT_EQ(t.ComosToRefinedComosTimer, 0.0f);
  EXPECT_EQ(t.ComosInvested, 1000) << "the bar never consumes what it refines";

  // Replaces the 27 paid above so the exponent is a round log10(100) = 2. One refined bar then
  // gives 2 ^ 2 = 4 pure Comos, and its experience of 2.25 is 1.5 ^ 2.
  t.RefinedComosInvested = 100;
  for (int k = 0; k < 19; ++k) t.RefinedComosBarFill(1);
  EXPECT_EQ(t.PureComosCurrent, 0);
  t.RefinedComosBarFill(1);
  EXPECT_DOUBLE_EQ(t.PureComosCurrent, 4);  // 2 ^ log10(100)
  EXPECT_DOUBLE_EQ(t.PureComosTotal, 4);
  EXPECT_DOUBLE_EQ(t.RefinedComosExpCurrent, 2.25);
}

// The rows fit one law, base × (level + 1) × growth ^ level, with 100 and 1.1 for raw stages and
// 150 and 1.15 for refined ones. Raw level 2 is 100 × 3 × 1.21 = 363, and the Pomos rows come to
// the same figures as Comos at equal levels.
TEST(TributeBars, StageTargetsGrowByTheirLaws) {
  struct Case {
    Stage stage;
    double level, target;
  };
  const Case cases[] = {
      {Stage::ComosRaw, 0, 100},
      {Stage::ComosRaw, 1, 220},
      {Stage::ComosRaw, 2, 363},
      {Stage::ComosRefined, 0, 150},
      {Stage::ComosRefined, 1, 345},
      {Stage::ComosRefined, 2, 595.125},
      {Stage::PomosRaw, 2, 300 * 1.1 * 1.1},
      {Stage::PomosRefined, 1, 300 * 1.15},
  };
  for (const Case& c : cases) {
    // Labels a failure with the stage index in the tens and the level in the units, which works
    // while the levels listed stay below 10.
    SCOPED_TRACE(static_cast<int>(c.stage) * 10 + static_cast<int>(c.level));
    EXPECT_NEAR(tribute::StageTarget(c.stage, c.level), c.target, 1e-9);
  }
}

TEST(TributeBars, BonusesMultiplyTheirOwnStagesOutput) {
  TributeScene s;
  TributeMain& t = *s.trm;
  s.gm->TM->SynV2RefBonus30Bonus = 1;
  s.gm->TM->SynV2RefBonus70Bonus = 1;
  t.ComosInvested = 1000;
  t.ComosBarfill(10);
  EXPECT_DOUBLE_EQ(t.RefinedComosInvested, 54) << "both trophies double the refined output";
  EXPECT_DOUBLE_EQ(t.ComosExpCurrent, 8) << "experience takes no bonus";

  // The pure Comos perk reaches the refined Comos stage and no other.
  s.gm->PP->SynV2PureComosBonus = 10;
  // Both trophies are still set, yet neither result below is doubled: they belong to the raw
  // stage's output. A perk of 10 turns 4 into 4.8 for Comos and leaves Romos at its plain 1.85 ^
  // 2.
  t.RefinedComosInvested = 100;
  t.RefinedRomosInvested = 100;
  t.RefinedComosBarFill(20);
  t.RefinedRomosBarFill(20);
  EXPECT_DOUBLE_EQ(t.PureComosCurrent, 4 * 1.2);
  EXPECT_DOUBLE_EQ(t.PureRomosCurrent, std::pow(1.85, 2.0));
}

TEST(TributeBars, ALongStepPaysTheSecondsGathered) {
  TributeScene s;
  TributeMain& t = *s.trm;
  t.ComosInvested = 1000;
  // The 7 seconds already gathered count with the new 60. The part bar of 0.7 is paid as a
  // fraction instead of being carried, so the timer ends at 0 and not at 7.
  t.ComosToRefinedComosTimer = 7;
  t.ComosBarfill(60);
  EXPECT_DOUBLE_EQ(t.RefinedComosInvested, 27 * (67 * 0.1));  // 6.7 bars' worth
  EXPECT_DOUBLE_EQ(t.ComosExpCurrent, 8 * (67 * 0.1));
  EXPECT_EQ(t.ComosToRefinedComosTimer, 0.0f);
}

TEST(TributeBars, AFullBarRaisesOneLevelAndKeepsTheRest) {
  TributeScene s;
  TributeMain& t = *s.trm;
  t.ComosInvested = 1;  // 2 ^ 0: one experience a bar
  // Exactly the first three targets, 683 in sum. Each fill adds 1 and then takes off one target:
  // 684 − 100 = 584, 585 − 220 = 365, 366 − 363 = 3. The fourth fill brings 4, far below the next
  // target, so the level stays.
  t.ComosExpCurrent = 100 + 220 + 363;
  for (double level = 1; level <= 3; ++level) {
    t.ComosBarfill(10);
    EXPECT_EQ(t.ComosLevel, level);
  }
  EXPECT_NEAR(t.ComosExpCurrent, 3, 1e-9);
  t.ComosBarfill(10);
  EXPECT_EQ(t.ComosLevel, 3);
}

// The triangle is (level + 1)(level + 2) / 2 and the product is rounded to a whole number, which
// allows exact comparison. For the first mech, level 1 is 3 × 500 × 1.002 = 1,503 and level 2 is 6
// × 500 × 1.002² = 3,012.012, kept as 3,012.
TEST(TributeMechs, TargetsFollowTriangleTimesKTimesGrowth) {
  struct Case {
    MechId mech;
    double level, target;
  };
  const Case cases[] = {
      {MechId::ComosOffDef, 0, 500},
      {MechId::ComosOffDef, 1, 1503},
      {MechId::ComosOffDef, 2, 3012},
      {MechId::ComosOffDef, 9, 27999},
      {MechId::ComosOffDef, 99, 3077271},
      {MechId::PomosGeneratorBonuses, 0, 18000},
      {MechId::PomosGeneratorBonuses, 1, 54324},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(tribute::MechRowOf(c.mech).stem) + " level " + std::to_string(c.level));
    EXPECT_EQ(tribute::MechTarget(c.mech, c.level), c.target);
  }
}

TEST(TributeMechs, ALevelNeedsTheRoundedExperienceToReachTheTarget) {
  struct Case {
    double exp;
    double level, kept;
  };
  // Rounding serves the comparison alone; the target is then taken from the unrounded experience.
  // So 499.5 counts as 500, passes, and leaves −0.5, a negative remainder that code reading this
  // field must accept.
  const Case cases[] = {{499.5, 1, -0.5}, {498.5, 0, 498.5}, {500.5, 1, 0.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.exp);
    TributeScene s;
    TributeMain& t = *s.trm;
    t.ComosOffDefQty = 1;
    t.ComosOffDefExpCurrent = c.exp;
    t.ComosOffDefBarFill(0);  // no gain: the test alone
    EXPECT_EQ(t.ComosOffDefLevel, c.level);
    EXPECT_EQ(t.ComosOffDefExpCurrent, c.kept);
  }
}

TEST(TributeMechs, AFillGainsQuantityOver500TimesBonusTimesSpanAndOneLevelAtMost) {
  TributeScene s;
  TributeMain& t = *s.trm;
  t.MechExpBonus = 2;
  t.ComosGoldQty = 1'000'000;
  t.ComosGoldBarFill(5);  // 2,000 × 2 × 5 = 20,000: several targets of 1,000, 3,008 ...
  EXPECT_EQ(t.ComosGoldLevel, 1);
  EXPECT_EQ(t.ComosGoldExpCurrent, 20000 - 1000);
  // The 19,000 left over already covers the level-1 target of 3,008, so a fill of zero span raises
  // the next level. Surplus experience is worked off by further calls, not by a loop inside one
  // fill.
  t.ComosGoldBarFill(0);
  EXPECT_EQ(t.ComosGoldLevel, 2);
  EXPECT_EQ(t.ComosGoldQty, 1'000'000) << "fills never consume the quantity";
}

TEST(TributeMechs, TheSlidersMoveOnlyInAnOpenWindowAndOneFlagStopsThemAll) {
  TributeScene s;
  TributeMain& t = *s.trm;
  t.MechExpBonus = 1;
  // Closed window: experience and levels go on, no slider, no flag.
  t.ComosOffDefQty = 1'000'000;
  t.ComosOffDefBarFill(5);
  EXPECT_EQ(t.ComosOffDefLevel, 1);
  EXPECT_EQ(t.ExpSlider(MechId::ComosOffDef), 0.0f);
  EXPECT_EQ(t.AntiFlickering, 0);

  // Open: a slow mech shows experience / target, capped at 1.
  t.ComosMechWindow = true;
  t.ComosGoldQty = 100;  // 0.2 a fiftieth against 1,000
  t.ComosGoldBarFill(1000);
  EXPECT_FLOAT_EQ(t.ExpSlider(MechId::ComosGold), 0.2f);
  EXPECT_EQ(t.AntiFlickering, 0);

  // The flag: Q / 500 against a tenth of the target, whatever the bonus and the span.
  struct Case {
    double qty;
    int flag;
  };
  // 24,999 / 500 = 49.998 stays under 50, a tenth of the level-0 target, while 25,000 / 500
  // reaches it. Bonus and span are 0, so no experience is gained and the flag can come from the
  // quantity alone.
  for (const Case c : {Case{24'999, 0}, Case{25'000, 1}}) {
    SCOPED_TRACE(c.qty);
    t.AntiFlickering = 0;
    t.ComosOffDefLevel = 0;
    t.ComosOffDefExpCurrent = 0;
    t.ComosOffDefQty = c.qty;
    t.MechExpBonus = 0;
    t.ComosOffDefBarFill(0);
    EXPECT_EQ(t.AntiFlickering, c.flag);
  }
  // Set: no slider moves until a mech of the open window levels up, which clears the flag and keeps its slider.
  const float gold = t.ExpSlider(MechId::ComosGold);
  t.MechExpBonus = 1;
  // The last case above left the flag at 1. This fill adds another 200 experience, which would put
  // the slider at 0.4, but it has to stay at 0.2.
  t.ComosGoldBarFill(1000);
  EXPECT_EQ(t.ExpSlider(MechId::ComosGold), gold);
  t.ComosGoldExpCurrent = 999.6;
  t.ComosGoldBarFill(0);
  EXPECT_EQ(t.ComosGoldLevel, 1);
  EXPECT_EQ(t.AntiFlickering, 0);
  EXPECT_EQ(t.ExpSlider(MechId::ComosGold), gold);
  // Clear again: the next level-up in the open window empties the slider.
  t.ComosGoldExpCurrent = 3007.6;
  t.ComosGoldBarFill(0);
  EXPECT_EQ(t.ComosGoldLevel, 2);
  EXPECT_EQ(t.ExpSlider(MechId::ComosGold), 0.0f);
}

TEST(TributeClock, NothingRunsOrBanksBeforeTheSecondCompletion) {
  TributeScene s(false, false);
  TributeMain& t = *s.trm;
  s.Get<AcceptChallenge>().Challenge14Completion = 1;
  t.ComosInvested = 1000;
  t.ComosOffDefQty = 1000;
  t.AddTimeAway(10'000);
  // Sixty frames of a third of a second are 20 seconds, enough for two raw bars if the clock ran.
  // The time away added before is dropped as well, not kept for later.
  s.Frames(60, 1.0f / 3);
  EXPECT_EQ(t.TributeTime, 0);
  EXPECT_EQ(t.TributeTime2, 0);
  EXPECT_EQ(t.RefinedComosInvested, 0);
  EXPECT_EQ(t.MechExpBonus, 0) << "0 until the first mech step";
  s.Get<AcceptChallenge>().Challenge14Completion = 2;
  s.Frames(1, 0.25f);
  EXPECT_EQ(t.TributeTime, 0.25);
  EXPECT_EQ(t.MechExpBonus, 1);
  // The mech step is the single-precision 0.1, slightly more than the double 0.1, so the expected
  // value goes through the same conversion. The refining clock keeps its whole 0.25 because its
  // smallest step is one second.
  EXPECT_NEAR(t.TributeTime2, 0.25 - static_cast<double>(0.1f), 1e-12);
}

TEST(TributeClock, EachClockTakesTheFirstStepItCovers) {
  struct Case {
    double time, after;
  };
  // One call takes one step, the largest of 6,000, 100 and 1 second that the clock covers. Thus
  // 5,999.9 loses 100 and 99.5 loses 1, while 0.5 waits.
  for (const Case c : {Case{6000, 0}, Case{5999.9, 5899.9}, Case{100, 0}, Case{99.5, 98.5}, Case{0.5, 0.5}}) {
    SCOPED_TRACE(c.time);
    TributeScene s;
    s.trm->TributeTime = c.time;
    s.trm->RefiningStep();
    EXPECT_NEAR(s.trm->TributeTime, c.after, 1e-9);
  }
  // The mech clock's steps are 6,000, 20 and 0.1 seconds. A clock of exactly 0.1 does not move,
  // since the single-precision step is a hair larger.
  for (const Case c : {Case{6000, 0}, Case{25, 5}, Case{0.2, 0.2 - static_cast<double>(0.1f)}, Case{0.1, 0.1}}) {
    SCOPED_TRACE(c.time);
    TributeScene s;
    s.trm->TributeTime2 = c.time;
    s.trm->MechStep();
    EXPECT_NEAR(s.trm->TributeTime2, c.after, 1e-12);
  }
}

TEST(TributeClock, ABatchRunsAHundredPassesAndTheFirstRawBarFeedsTheRefinedStage) {
  TributeScene s;
  TributeMain& t = *s.trm;
  t.ComosInvested = 1000;
  t.ComosToRefinedComosTimer = 9;
  t.TributeTime = 1;
  t.RefiningStep();
  EXPECT_DOUBLE_EQ(t.RefinedComosInvested, 27);
  EXPECT_EQ(t.RefinedComosToPureComosTimer, 1.0f) << "the refined stage filled in the same pass";

  // 100 passes of 60 s: 100 raw fills of 6 bars, 100 refined fills of 3.
  t.ComosInvested = 0;
  t.RefinedComosToPureComosTimer = 0;
  t.RefinedComosInvested = 100;
  t.TributeTime = 6000;
  t.RefiningStep();
  EXPECT_EQ(t.RefinedComosToPureComosTimer, 0.0f);
  EXPECT_GT(t.RefinedComosLevel, 0);
  double exp = 0;
  // Each level-up took its target off the experience, so the total gained is rebuilt by adding
  // those targets back. Here 100 × 3 × 2.25 = 675 passes 150 and 345, which leaves level 2 with
  // 180.
  for (double L = 0; L < t.RefinedComosLevel; ++L) exp += tribute::StageTarget(Stage::ComosRefined, L);
  EXPECT_NEAR(exp + t.RefinedComosExpCurrent, 100 * 2.25 * 3, 1e-6) << "300 bars of 2.25 experience";

  // Mechs: 100 passes of 3,000 fiftieths.
  t.ComosOffDefQty = 500;  // 1 a fiftieth
  t.TributeTime2 = 6000;
  t.MechStep();
  double mechExp = t.ComosOffDefExpCurrent;
  for (double L = 0; L < t.ComosOffDefLevel; ++L) mechExp += tribute::MechTarget(MechId::ComosOffDef, L);
  EXPECT_DOUBLE_EQ(mechExp, 300'000);
}

TEST(TributeClock, ThirtyThousandSecondsAwayAreWorkedOffInFiveFrames) {
  TributeScene s;
  TributeMain& t = *s.trm;
  t.AddTimeAway(29'999.5);  // rounds half to even: 30,000
  EXPECT_EQ(t.TributeTime, 30'000);
  EXPECT_EQ(t.TributeTime2, 30'000);
  const float dt = 1.0f / 30;
  s.Frames(4, dt);
  // Four batches have taken 24,000 seconds, so one full batch and the four frames' own time
  // remain. The fifth frame uses that batch up, and the sixth is the first to take the mech
  // clock's 0.1 step.
  EXPECT_GE(t.TributeTime, 6000);
  s.Frames(1, dt);
  EXPECT_NEAR(t.TributeTime, 5 * static_cast<double>(dt), 1e-9);
  EXPECT_NEAR(t.TributeTime2, 5 * static_cast<double>(dt), 1e-9);
  s.Frames(1, dt);
  EXPECT_NEAR(t.TributeTime2, 6 * static_cast<double>(dt) - static_cast<double>(0.1f), 1e-9);
}

}  // namespace
}  // namespace vork::test
