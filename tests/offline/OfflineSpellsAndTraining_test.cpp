// The twenty spells' power and the hand-off to offline conjuring; the mana power and the training modules.
#include <gtest/gtest.h>

#include "OfflineScene.h"
#include "conjuring/ConjuringSpell.h"
#include "conjuring/SpellSet.h"
#include "core/base/StringUtils.h"
#include "offline/OfflineTexts.h"
#include "prestige/ChallengeCatalogue.h"

namespace vork::test {
namespace {

// Pool and cost are compared as rounded whole numbers: 99.5 and 100.4 both round to 100, so the
// cast is covered, while 99.4 gives 99 against 101 and adds nothing. A comparison of the raw
// doubles, or of values cut down, would refuse the first row.
TEST(OfflineSpellPower, ASpellWhosePoolCoversOneCastInWholeNumbersGainsPowerForTheSpan) {
  struct Case {
    double pool, cost;
    bool gains;
  };
  const Case cases[] = {{99.5, 100.4, true}, {99.4, 100.6, false}, {0, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pool);
    OfflineScene s;
    s.gm->TT->TutorialCount = 16;
    ConjuringSpell& hocus = *SpellsOf(*s.gm)[1];
    hocus.Pool() = BigValue(c.pool);
    hocus.Cost() = BigValue(c.cost);
    hocus.Power() = BigValue(7);
    offline::SpellPower(s.PassOf(1000));
    // The gain is pool times mana power times seconds on top of the 7 already there. The mana
    // power is read after the pass, so the expectation uses the value in force then.
    const BigValue expected = BigValue(7) + BigValue(c.pool) * s.gm->ManaPowerBD * BigValue(1000);
    EXPECT_EQ(hocus.Power(), c.gains ? expected : BigValue(7));
    EXPECT_EQ(hocus.Pool(), BigValue(c.pool));  // the pool is not spent
  }
}

TEST(OfflineSpellPower, BeforeTutorialStep16AndInTheChallengeWithoutConjuringNothingRuns) {
  struct Case {
    double tutorial;
    std::int32_t challenge;
    bool runs;
  };
  // The first two rows each close one gate while the other is open. The third has a challenge
  // running that does allow conjuring, so being in a challenge is not itself the bar.
  const Case cases[] = {
      {15, challenges::kNone, false}, {16, challenges::kNoConjuring, false}, {16, challenges::kFirstStep, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tutorial);
    OfflineScene s;
    s.gm->TT->TutorialCount = c.tutorial;
    s.gm->AC->CurrentChallenge = c.challenge;
    ConjuringSpell& hocus = *SpellsOf(*s.gm)[1];
    hocus.Pool() = BigValue(1000);
    hocus.Cost() = BigValue(10);
    // Preset here because SpellPower hands this amount over to ManaOffline and schedules the
    // "Offline" invoke. When a gate is closed, neither may happen and ManaOffline stays 0.
    s.tsc->OfflineManaGenerated = BigValue(5000);
    offline::SpellPower(s.PassOf(100));
    EXPECT_EQ(hocus.Power() > BigValue(0), c.runs);
    EXPECT_EQ(s.gm->OFC->ManaOffline, BigValue(c.runs ? 5000 : 0));
    EXPECT_EQ(s.gm->OFC->IsInvoking("Offline"), c.runs);
  }
}

TEST(OfflineTraining, TheSpellModulesTakeTheirManasPowerAndLevelUpOnceOverTheSpan) {
  OfflineScene s;
  TrainingManager& tm = *s.tsc->TRM;
  TrainingObject& sword = *tm.GetModule("Sword");
  TrainingObject& axe = *tm.GetModule("Axe");
  TrainingObject& bow = *tm.GetModule("Bow");
  TrainingObject& body = *tm.GetModule("Body");  // a defence module: no line of its own
  sword.SetCurrentManaBD(BigValue(10));
  axe.SetCurrentPowerBD(BigValue(3000));  // no mana, more power than the next level (1,000) costs
  bow.SetCurrentPowerBD(BigValue(5000));  // no mana, less than the next level costs
  body.SetCurrentManaBD(BigValue(4));
  offline::ManaRates(s.PassOf(100));
  // A reference, not a copy: the text SpellTraining appends in the next call has to be visible
  // through it.
  const std::string& report = s.report;
  offline::SpellTraining(s.PassOf(100));
  const BigValue mp = s.gm->ManaPowerBD;
  // A match at position 0 also shows that ManaRates wrote nothing ahead of the heading.
  EXPECT_EQ(report.rfind(offline::texts::kSpellGain, 0), 0u);
  const BigValue swordPower = BigValue(10) * mp * BigValue(100);
  EXPECT_GT(sword.currentLevel(), 0);
  // The line shows the full power gained over the span, 10 mana times mana power times 100 s, not
  // what is left once levels have been paid for.
  EXPECT_NE(report.find(offline::texts::TrainingLine(
                StringUtils::ToShortString(sword.currentLevel(), 9, 3, s.gm->NumberFormat),
                StringUtils::ToShortString(swordPower, 9, 3, s.gm->NumberFormat), "Magic Missile")),
            std::string::npos)
      << report;
  EXPECT_EQ(axe.currentLevel(), 2);  // 3,000 pays level 1 (1,000) and level 2 (2,000) exactly
  EXPECT_EQ(axe.currentPowerBD(), BigValue(0));
  // A module without mana gains 0 power but still gets its line, because it rose to level 2. The
  // bow gained neither power nor a level and gets none.
  EXPECT_NE(report.find(offline::texts::TrainingLine("2", "0", "Fire Bolt")), std::string::npos) << report;
  EXPECT_EQ(bow.currentLevel(), 0);
  EXPECT_EQ(bow.currentPowerBD(), BigValue(5000));
  EXPECT_EQ(report.find("Lightning Bolt"), std::string::npos);
  EXPECT_EQ(body.currentLevel(), 0);
  // The defence module keeps its whole gain, since no part of it is turned into levels here.
  EXPECT_EQ(body.currentPowerBD(), BigValue(4) * mp * BigValue(100));
}

TEST(OfflineTraining, WithoutModulesOnlyTheHeadingIsWritten) {
  OfflineScene s;
  s.tsc->TRM->trainingTypes.clear();
  offline::SpellTraining(s.PassOf(3600));
  EXPECT_EQ(s.report, offline::texts::kSpellGain);
}

TEST(OfflineTraining, TheManaPowerTakesTheDailyBaseManaOnlyInTheHardestChallenge) {
  struct Case {
    std::int32_t challenge;
    double power;
  };
  // Base 15, event base mana 100 and daily base mana 200; everything else neutral in a new game.
  for (const Case c : {Case{challenges::kNone, 115}, Case{challenges::kHardestChallengeEver, 18}}) {
    SCOPED_TRACE(c.challenge);
    OfflineScene s;
    s.gm->AC->CurrentChallenge = c.challenge;
    s.gm->EVS->EventBaseMana = 100;
    s.gm->DR->DailyBaseMana = 200;
    offline::ManaRates(s.PassOf(60));
    offline::SpellTraining(s.PassOf(60));
    EXPECT_NEAR(s.gm->ManaPowerBD.ToDouble(), c.power, 1e-9);
  }
}

}  // namespace
}  // namespace vork::test
