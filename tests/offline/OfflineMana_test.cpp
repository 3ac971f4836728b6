// The mana rates of the time away and the first section: the growing slices, the cap, the next-life shares,
// spirit and shadows, hell mana and hell spirit.
#include <gtest/gtest.h>

#include <vector>

#include "OfflineScene.h"
#include "core/base/StringUtils.h"
#include "offline/OfflineTexts.h"
#include "prestige/ChallengeCatalogue.h"

namespace vork::test {
namespace {

std::vector<double> SlicesOf(double tick, double span) {
  std::vector<double> out;
  offline::Slices slices(tick, span);
  for (double L = 0; slices.Next(L);) out.push_back(L);
  return out;
}

TEST(OfflineMana, SlicesGrowByAFifthAndTheLastIsCutAtTheSpan) {
  EXPECT_EQ(SlicesOf(10, 25), (std::vector<double>{10, 12, 3}));
  EXPECT_EQ(SlicesOf(10, 4), (std::vector<double>{4}));  // shorter than one tick: one slice of the span
  EXPECT_EQ(SlicesOf(10, 0), std::vector<double>{});
  EXPECT_EQ(SlicesOf(1, 2592000).size(), 73u);  // 30 days at a one-second tick
}

std::string Short(const GameManager& gm, const BigValue& v) {
  return StringUtils::ToShortString(v, 9, 3, gm.NumberFormat);
}

TEST(OfflineMana, EachSliceCreditsItsTicksAndTheCapStopsThePoolButNotTheCounters) {
  OfflineScene s;
  GameManager& gm = *s.gm;
  const OfflinePass pass = s.PassOf(25);
  offline::ManaRates(pass);
  ASSERT_EQ(gm.ManaTickTime, 1000);
  ASSERT_EQ(gm.ManaPerTickBD, BigValue(50));
  gm.TotalManaBD = gm.ManaCapBD() - BigValue(100);  // 100 short of the cap
  gm.CurrentManaBD = BigValue(40);
  const BigValue generated = gm.TotalManaGeneratedBD, created = gm.OA->ManaCreatedCurrentBD;
  offline::ManaAndSpirit(pass);
  // 10 s, 12 s and 3 s at 50 mana per 10 s tick.
  EXPECT_EQ(s.tsc->OfflineManaGenerated, BigValue(125));
  EXPECT_EQ(gm.TotalManaBD, gm.ManaCapBD());
  EXPECT_NEAR(gm.CurrentManaBD.ToDouble(), 140, 1e-6);
  EXPECT_EQ(gm.TotalManaGeneratedBD - generated, BigValue(125));
  EXPECT_EQ(gm.OA->ManaCreatedCurrentBD - created, BigValue(125));
  EXPECT_EQ(s.report.rfind(offline::texts::ManaCreated("125"), 0), 0u);
}

TEST(OfflineMana, ASliceAddsAtMostAQuarterOfTheCapsToTheNextLifeGrowingByAFifth) {
  OfflineScene s;
  GameManager& gm = *s.gm;
  gm.ES->ExpRefillBonusBD = BigValue(1, 40);  // far more mana a tick than the share allows
  const OfflinePass pass = s.PassOf(25);
  offline::ManaRates(pass);
  const BigValue L = gm.ManaLimitBD;
  gm.NextLifeManaBD = BigValue(0);
  offline::ManaAndSpirit(pass);
  const BigValue n0 = L * BigValue(0.25);
  const BigValue n1 = (L + n0) * BigValue(0.25 * 1.2);
  const BigValue n2 = (L + n0 + n1) * BigValue(0.25 * 1.2 * 1.2);
  EXPECT_EQ(gm.NextLifeManaBD, n0 + n1 + n2);
  EXPECT_NE(s.report.find(offline::texts::ManaLimit(Short(gm, n0 + n1 + n2))), std::string::npos);
}

TEST(OfflineMana, DuringAChallengeTheSetAsideCapGrowsTooAndTheReportShowsIt) {
  OfflineScene s;
  GameManager& gm = *s.gm;
  gm.AC->CurrentChallenge = challenges::kFirstStep;
  StatsSaveChallenge& ssc = *gm.SSC;
  ssc.TempManaLimitBD = BigValue(2, 6);
  const OfflinePass pass = s.PassOf(86400);
  offline::ChallengeNeeds(pass);
  offline::ManaRates(pass);
  const BigValue nextLife = gm.NextLifeManaBD, setAside = ssc.TempManaLimitBD;
  offline::ManaAndSpirit(pass);
  const BigValue C = ssc.TempManaLimitBD - setAside;
  EXPECT_GT(gm.NextLifeManaBD, nextLife);
  EXPECT_GT(C, BigValue(0));
  EXPECT_NE(s.report.find(offline::texts::ManaLimit(Short(gm, C))), std::string::npos);
}

TEST(OfflineMana, AManaTickBelowATenthOfASecondIsATenthAndStillPays) {
  OfflineScene s;
  GameManager& gm = *s.gm;
  gm.SS->SoulManaSpeedBonus = 0.001;  // a hundredth of a hundredth
  const OfflinePass pass = s.PassOf(25);
  offline::ManaRates(pass);
  EXPECT_EQ(gm.ManaTickTime, 10);
  offline::ManaAndSpirit(pass);
  EXPECT_NEAR(s.tsc->OfflineManaGenerated.ToDouble(), 25 / 0.1 * 50, 1e-6);
}

// The Druid's trait shortens the ticks of the time away as it does in play: a trait of 50 makes the 10 s mana
// tick 6.67 s, not 10 s (a whole-number division would leave the factor at 1 below 100).
TEST(OfflineMana, TheDruidsTraitShortensTheTicksAwayAsInPlay) {
  for (const std::int32_t trait : {50, 150}) {
    SCOPED_TRACE(trait);
    OfflineScene s;
    GameManager& gm = *s.gm;
    gm.CLM->DruidPerma = trait;
    s.Get<GameInfo>().ManaRefresh();
    const double playMana = gm.ManaTickTime, playSpirit = gm.PowerTickTime;
    EXPECT_DOUBLE_EQ(playMana, 1000 / (1 + trait / 100.0));
    gm.ManaTickTime = gm.PowerTickTime = 0;
    const OfflinePass pass = s.PassOf(1);
    offline::ManaRates(pass);
    EXPECT_EQ(gm.ManaTickTime, playMana);
    offline::ManaAndSpirit(pass);
    EXPECT_EQ(gm.PowerTickTime, playSpirit);  // no trophies: the single-precision factor is 1 exactly
  }
}

TEST(OfflineMana, SpiritAtTheShadowPriceCountsTheShadowsAgain) {
  for (const double spirit : {999.0, 1000.0}) {
    SCOPED_TRACE(spirit);
    OfflineScene s;
    GameManager& gm = *s.gm;
    gm.PowerPerTick = 1;
    gm.PowerShadow = spirit;
    gm.ShadowPrice = 1000;
    gm.TotalShadow = 0;
    const OfflinePass pass = s.PassOf(1);  // a third of a spirit tick: nothing created
    offline::ManaRates(pass);
    offline::ManaAndSpirit(pass);
    EXPECT_EQ(s.tsc->OfflinePowerGenerated, 0);
    EXPECT_EQ(gm.TotalShadow, spirit >= 1000 ? 1 : 0);
    EXPECT_EQ(gm.ShadowPrice, spirit >= 1000 ? 2000 : 1000);
    EXPECT_NE(s.report.find(offline::texts::SpiritCreated("0") + offline::texts::SpiritLimit("0")), std::string::npos);
  }
}

TEST(OfflineMana, HellManaFlowsFromHalfATickOnAndHellSpiritAtItsOwnRate) {
  struct Case {
    double hellMana, hellSpirit;
    const char* lines;
  };
  const Case cases[] = {
      {0.5, 0.5, ""},
      {1, 0, "30 Hell Mana Created.\n"},   // the well's 3 a tick, ten 150 s ticks
      {0, 2, "4 Hell Spirit Created.\n"},  // two 750 s ticks of 2
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    OfflineScene s;
    GameManager& gm = *s.gm;
    gm.PTO->HellWellSaveBonus = 3;
    gm.HellManaPerTick = c.hellMana;
    gm.HellPowerPerTick = c.hellSpirit;
    gm.HellMana = gm.HellPower = 0;
    const OfflinePass pass = s.PassOf(1500);
    offline::ManaRates(pass);
    offline::ManaAndSpirit(pass);
    const std::string spiritLines = offline::texts::SpiritLimit("0");
    const std::size_t at = s.report.find(spiritLines);
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(s.report.substr(at + spiritLines.size()), std::string(c.lines) + "\n");
    EXPECT_EQ(gm.HellManaPerTick, c.hellMana > 0.5 ? 3 : c.hellMana);
    EXPECT_EQ(gm.HellMana, c.hellMana > 0.5 ? 30 : 0);
    EXPECT_EQ(gm.BFA->BattlefieldHellManaCurrent, gm.HellMana);
    EXPECT_EQ(gm.HellPower, c.hellSpirit > 0.5 ? 4 : 0);
  }
}

// The time away multiplies the hell mana's factors in an order of its own, which rounds apart from play's where
// play's product lands on a half: this druid bonus makes play's 80.5 (80, halves to even) and the pass's
// 80.50000000000001 (81).
TEST(OfflineMana, TheHellManaOfATickIsTheTimeAwaysOwnProductRounded) {
  OfflineScene s;
  GameManager& gm = *s.gm;
  gm.PTO->HellWellSaveBonus = 37;
  gm.BFU->DemonicUpgradeHellManaGainLevel = 3;
  gm.PM->PullHellManaRefill = 12.5;
  gm.PP->HellManaPerkI = 7;
  gm.CM->Line13Buff = gm.CM->Line13Buffb = 0.13;
  gm.CM->Row5Perma = 0.05;
  gm.PP->HManaRefPerk = 2;
  gm.CLM->DruidHManaRef = 0.2496442868011927;
  EXPECT_EQ(GameInfo::HellManaPerTickOf(gm, false), 80);
  gm.HellManaPerTick = 80;
  const OfflinePass pass = s.PassOf(60);
  offline::ManaRates(pass);
  offline::ManaAndSpirit(pass);
  EXPECT_EQ(gm.HellManaPerTick, 81);
}

TEST(OfflineMana, TheHardestChallengeHasFixedTicksAndNeutralBoosts) {
  OfflineScene s;
  GameManager& gm = *s.gm;
  gm.AC->CurrentChallenge = challenges::kHardestChallengeEver;
  gm.BM->BoostManaRefillPower100 = 250;
  gm.BA->BoostIncomePower = 300;
  const OfflinePass pass = s.PassOf(3600);
  offline::ManaRates(pass);
  EXPECT_EQ(gm.ManaTickTime, 100);
  EXPECT_EQ(gm.BM->BoostManaRefillPower100, 100);
  EXPECT_EQ(gm.BA->BoostIncomePower, 100);
  EXPECT_EQ(s.tsc->ConjBonus, 1);
  EXPECT_EQ(gm.ManaPerTickBD, BigValue(50));  // every factor neutral in a new game
  offline::ManaAndSpirit(pass);
  EXPECT_EQ(gm.PowerTickTime, 250);
  EXPECT_EQ(gm.PowerPerTick, 1);
  EXPECT_NEAR(s.tsc->OfflineManaGenerated.ToDouble(), 50 * 3600, 1e-6);
}

}  // namespace
}  // namespace vork::test
