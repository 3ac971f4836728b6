// The spirit generator: investing and the essence chain, the charge clocks and their texts, the V1 and V2
// releases (with the floors of logarithms at and around exact powers) and the percentages' pass: soft caps
// at equality, the next-release values, the texts' number forms and the challenge-14 forms.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "EconomyScene.h"

namespace vork {
namespace {

using test::EconomyScene;

constexpr int kSlimesExp = 11, kFishing = 12, kGathering = 9, kMeditation = 6;

TEST(SpiritInvestment, TheAmountMovesOrTheWholePool) {
  EconomyScene s;
  PowerUse& pu = s.Get<PowerUse>();
  GameManager& gm = *s.gm;
  gm.CurrentPower = 2500;
  gm.SetManaInputBD(BigValue(1000));
  pu.AddPower();
  EXPECT_EQ(pu.PowerInvestedCurrent, 1000);
  EXPECT_EQ(gm.CurrentPower, 1500);
  gm.SetManaInputBD(BigValue(1500));  // the amount equals the pool: all of it, exactly nothing left
  pu.AddPower();
  EXPECT_EQ(gm.CurrentPower, 0);
  EXPECT_EQ(pu.PowerInvestedCurrent, 2500);
  pu.AddPower();  // an empty pool moves nothing
  EXPECT_EQ(pu.PowerInvestedCurrent, 2500);
  gm.SetManaInputBD(BigValue(2500));  // lowering exactly the investment returns all of it
  pu.LowerPower();
  EXPECT_EQ(pu.PowerInvestedCurrent, 0);
  EXPECT_EQ(gm.CurrentPower, 2500);

  gm.CurrentPower = std::numeric_limits<double>::max();
  gm.SetManaInputBD(BigValue(1, 400));  // past the largest double: at most the largest double moves
  pu.AddPower();
  EXPECT_EQ(pu.PowerInvestedCurrent, std::numeric_limits<double>::max());
  EXPECT_EQ(gm.CurrentPower, 0);
  s.Frames(1);
  EXPECT_EQ(s.Get<TrainingAchievement>().TrainingMaxPowerCurrent, std::numeric_limits<double>::max());
}

TEST(SpiritInvestment, EssenceEveryHalfSecondFromTheInvestment) {
  EconomyScene s;
  PowerUse& pu = s.Get<PowerUse>();
  EXPECT_EQ(pu.EssencePerTick(), BigValue());  // nothing invested
  pu.PowerInvestedCurrent = 1000;
  // 1,000 / 50 = 20, every bonus at its start, times 25.
  EXPECT_EQ(pu.EssencePerTick(), BigValue(500));
  s.Frames(1, 0.1f);  // the first tick comes 0.05 s after the start
  EXPECT_EQ(pu.CurrentEssenceBD, BigValue(500));
  s.Frames(5, 0.1f);
  EXPECT_EQ(pu.CurrentEssenceBD, BigValue(1000));
  EXPECT_EQ(pu.TotalEssenceBD, BigValue(1000));
  EXPECT_EQ(s.Get<TrainingAchievement>().TrainingTotalEssenceCurrentBD, BigValue(1000));
}

TEST(SpiritInvestment, TheChallengesChangeTheChain) {
  EconomyScene s;
  PowerUse& pu = s.Get<PowerUse>();
  pu.PowerInvestedCurrent = 1000;
  s.Get<PlazaTown>().AdventureSaveLevel = 20;            // G2: × 2
  s.Get<AchievementBattle>().AchievementTrophy = 50000;  // × 26, or × 2 in challenge 14
  s.Get<SoulShop>().SoulYogaTimeBonus = 1.5;
  EXPECT_DOUBLE_EQ(pu.EssencePerTick().ToDouble(), 20 * 2 * 26 * 1.5 * 25);
  s.Get<AcceptChallenge>().CurrentChallenge = 14;  // S, G1, the altar, trophies / 50,000, 8, 9 and 13 only
  EXPECT_DOUBLE_EQ(pu.EssencePerTick().ToDouble(), 20 * 2 * 1.5);

  s.Get<AchievementBattle>().AchievementTrophy = 0;
  s.Get<AcceptChallenge>().CurrentChallenge = 18;  // no completions of challenge 4: the power is 1
  const double normal = 20 * 2 * 1.5 * 25;
  EXPECT_DOUBLE_EQ(pu.EssencePerTick().ToDouble(), normal);
  s.Get<AcceptChallenge>().IFChallenge4Completion = 2;  // factor 16 is 1.1², the power 0.99²
  const double raised = std::pow(normal * 1.1 * 1.1, 0.99 * 0.99);
  EXPECT_NEAR(pu.EssencePerTick().ToDouble(), raised, raised * 1e-13);
}

TEST(GeneratorCharges, TheClockRunsBelowTheCapAndStandsAtIt) {
  EconomyScene s;
  PowerTimer& pt = s.Get<PowerTimer>();
  EXPECT_EQ(pt.Second, 59);
  EXPECT_EQ(pt.CurrentV2Charge, 3);
  EXPECT_EQ(pt.ChargeCap(), 3);
  EXPECT_EQ(pt.ChargePeriod(), 21600);
  EXPECT_EQ(pt.V2ChargePeriod(), 43200);
  pt.CurrentCharge = 2;
  pt.Second = 0;
  pt.TimePass();  // to -1: a charge, and the next one period on
  EXPECT_EQ(pt.CurrentCharge, 3);
  EXPECT_EQ(pt.Second, 21599);
  pt.TimePass();  // at the cap the clock stands at the full period
  EXPECT_EQ(pt.Second, 21600);
  pt.CurrentCharge = 5;  // a count past a lost bonus's cap is kept
  pt.TimePass();
  EXPECT_EQ(pt.CurrentCharge, 5);

  // A new game's first charge comes a minute after the start.
  EconomyScene fresh;
  fresh.Frames(59 * 3, 1.0f / 3);
  EXPECT_EQ(fresh.Get<PowerTimer>().CurrentCharge, 0);
  fresh.Frames(3, 1.0f / 3);
  EXPECT_EQ(fresh.Get<PowerTimer>().CurrentCharge, 1);
}

TEST(GeneratorCharges, TheBonusesMoveCapsAndPeriods) {
  EconomyScene s;
  PowerTimer& pt = s.Get<PowerTimer>();
  s.Get<SoulShop>().SoulGenCharge = 1;
  s.Get<TrophyMain>().GeneratorCharge2Bonus = 2;
  s.Get<SoulShop>().SoulGenSpeed = 3600;
  s.Get<TrophyMain>().GeneratorTime45Bonus = 2700;
  s.Get<TrophyMain>().GenV2Charge4Bonus = 4;
  s.Get<ClassesMain>().MachinistPerma = 2;
  s.Get<TrophyMain>().GenV2Time1Bonus = 1;
  s.Get<TalentTreeMain>().MachinistGenV2TimeBonus = 0.05;
  EXPECT_EQ(pt.ChargeCap(), 6);
  EXPECT_EQ(pt.ChargePeriod(), 21600 - 3600 - 2700);
  EXPECT_EQ(pt.V2ChargeCap(), 7);
  EXPECT_DOUBLE_EQ(pt.V2ChargePeriod(), (43200 - 7200 - 1800) * 0.95);
  s.Get<SoulShop>().SoulGenSpeed = std::numeric_limits<std::int32_t>::min();  // the shop's 32-bit seconds wrap
  EXPECT_EQ(pt.ChargePeriod(), -2147462048.0 - 2700);
}

TEST(GeneratorCharges, TheTexts) {
  EXPECT_EQ(PowerTimer::Countdown(3725), "01:02:05");
  EXPECT_EQ(PowerTimer::Countdown(59), "00:00:59");
  EXPECT_EQ(PowerTimer::Countdown(43200), "12:00:00");
  EconomyScene s(true);  // the texts are built for the generator tab on a screen
  PowerTimer& pt = s.Get<PowerTimer>();
  pt.CurrentCharge = 2;
  s.Frames(1);
  EXPECT_EQ(pt.ChargeCount, "") << "the tab is closed";
  s.Get<OpenCloseFeature>().ShowTab("GeneratorFeature");
  s.Frames(1);
  EXPECT_EQ(pt.ChargeCount, "CHARGE AVAILABLE\n2 / 3");
  EXPECT_EQ(pt.ChargeTimer.rfind("NEXT CHARGE IN\n00:00:5", 0), 0u) << pt.ChargeTimer;
  EXPECT_EQ(pt.ChargeV2Count, "");  // below stage 380 the V2 texts stay as they are
  s.gm->PetStage = 380;
  s.Frames(1);
  EXPECT_EQ(pt.ChargeV2Count, "<color=#FFEF00>CHARGE V2 AVAILABLE\n3 / 3</color>");
  EXPECT_EQ(pt.ChargeV2Timer, "<color=#FFEF00>NEXT V2 CHARGE IN\n12:00:00</color>");
}

struct Generator : EconomyScene {
  Generator() { Frames(1); }
  PowerMana& pm() { return Get<PowerMana>(); }
  PowerUse& pu() { return Get<PowerUse>(); }
  PowerTimer& pt() { return Get<PowerTimer>(); }
};

TEST(GeneratorReleases, AV1ReleaseTakesTheChargesShareOfTheEssence) {
  Generator g;
  g.pt().CurrentCharge = 3;
  g.pu().CurrentEssenceBD = BigValue(900);
  for (double left : {600.0, 300.0, 0.0}) {
    g.pm().StrengthRelease();
    EXPECT_EQ(g.pu().CurrentEssenceBD, BigValue(left));
  }
  EXPECT_EQ(g.pm().PowerStrengthEssenceBD, BigValue(900));
  EXPECT_EQ(g.pt().CurrentCharge, 0);
  EXPECT_EQ(g.Get<TrainingAchievement>().TrainingChargeUsedCurrent, 3);
  EXPECT_EQ(g.gm->CurrentSpirit, 15000);  // 5,000 a release, no daily count
  EXPECT_EQ(g.gm->SoulLimit, 0);
  EXPECT_GT(g.pm().PowerStrengthPermanent, 100);  // the pass ran after each release

  g.pu().CurrentEssenceBD = BigValue(50);
  g.pm().StrengthRelease();  // no charge
  EXPECT_EQ(g.pu().CurrentEssenceBD, BigValue(50));
}

TEST(GeneratorReleases, TooLittleEssenceOrAClosedRowDoesNothing) {
  Generator g;
  g.pt().CurrentCharge = 1;
  g.pu().CurrentEssenceBD = BigValue(1);
  g.pm().ManaRefillRelease();
  EXPECT_EQ(g.pt().CurrentCharge, 1);
  g.pu().CurrentEssenceBD = BigValue(1.5);  // one charge left: all of it
  g.pm().ManaRefillRelease();
  EXPECT_EQ(g.pm().ManaRefillEssenceBD, BigValue(1.5));
  EXPECT_EQ(g.pu().CurrentEssenceBD, BigValue());

  g.pt().CurrentCharge = 1;
  g.pu().CurrentEssenceBD = BigValue(100);
  g.gm->MaxStageLife = 99;
  g.pm().MeditationRelease();
  EXPECT_EQ(g.pt().CurrentCharge, 1);
  g.gm->MaxStageLife = 100;
  g.pm().MeditationRelease();
  EXPECT_EQ(g.pm().PowerMeditationEssenceBD, BigValue(100));
  EXPECT_EQ(g.gm->CurrentSpirit, 10000);  // two releases
}

TEST(GeneratorReleases, TheTutorialAndTheBaitQuestStepOn) {
  Generator g;
  g.pt().CurrentCharge = 2;
  g.pu().CurrentEssenceBD = BigValue(100);
  g.Get<Tutorial>().TutorialCount = 47;
  g.gm->StartingPlatform = 1;
  g.pm().GoldRelease();
  EXPECT_EQ(g.Get<Tutorial>().TutorialCount, 48);
  EXPECT_EQ(g.Get<Tutorial>().TutorialNext, 0.5);
  g.gm->PetStage = 375;
  g.Get<MasterBaitQuest>().Quest1 = 5;
  g.pm().FishingRelease();
  EXPECT_EQ(g.Get<MasterBaitQuest>().Quest1Item1, 1);
}

TEST(GeneratorReleases, AV2ReleaseAddsTheLogarithmsPointsAndTakesWholeBases) {
  struct Case {
    const char* name;
    BigValue essence;
    double points;  // 0: the release does nothing at all
    BigValue left;
  };
  const Case cases[] = {
      {"1e50 takes 5 × 1e10, not 1e50", BigValue(1, 50), 5, BigValue(1, 50) - BigValue(5, 10)},
      {"exactly the base", BigValue(1, 10), 1, BigValue()},
      {"one below the base: e + 1 is the base, e short of it", BigValue(1, 10) - BigValue(1), 0, BigValue(1, 10) - 1},
      {"half below the base", BigValue(1, 10) - BigValue(0.5), 0, BigValue(1, 10) - BigValue(0.5)},
      {"below the base: n = 0 takes and gives nothing", BigValue(1, 9), 0, BigValue(1, 9)},
      {"at 1e20", BigValue(1, 20), 2, BigValue(1, 20) - BigValue(2, 10)},
      {"just below 1e20", BigValue::Raw(9.9999999999, 19), 1, BigValue::Raw(9.9999999999, 19) - BigValue(1, 10)},
      {"at 1e300", BigValue(1, 300), 30, BigValue(1, 300)},
      {"past doubles", BigValue(1, 1000), 100, BigValue(1, 1000)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Generator g;
    g.gm->PetStage = 380;
    g.pu().CurrentEssenceBD = c.essence;
    g.pm().DemonsBonusesRelease();
    EXPECT_EQ(g.pm().PowerV2DemonsBonusesPermanent, c.points);
    EXPECT_EQ(g.pu().CurrentEssenceBD, c.left);
    EXPECT_EQ(g.pt().CurrentV2Charge, c.points > 0 ? 2 : 3);
    EXPECT_EQ(g.gm->CurrentSpirit, c.points > 0 ? 5000 : 0);
  }
}

TEST(GeneratorReleases, AV2ReleaseNeedsItsStageAndACharge) {
  Generator g;
  g.pu().CurrentEssenceBD = BigValue(1, 40);
  g.gm->PetStage = 399;
  g.pm().ConjuringBonusesRelease();
  EXPECT_EQ(g.pm().PowerV2ConjuringBonusesPermanent, 0);
  g.gm->PetStage = 400;
  g.pt().CurrentV2Charge = 0;
  g.pm().ConjuringBonusesRelease();
  EXPECT_EQ(g.pm().PowerV2ConjuringBonusesPermanent, 0);
  g.pt().CurrentV2Charge = 1;
  g.Get<TalentTreeMain>().MachinistGenV2Bonus = 0.2;  // the multiplier scales the points, not what is taken
  g.pm().ConjuringBonusesRelease();
  EXPECT_EQ(g.pm().PowerV2ConjuringBonusesPermanent, std::floor(40.0 / 15 * 1.2));
  EXPECT_EQ(g.pu().CurrentEssenceBD, BigValue(1, 40) - BigValue(2, 15));
}

TEST(GeneratorReleases, InChallenge14AV2ReleaseReadsTheEssenceTotalAndTakesNothing) {
  Generator g;
  g.gm->PetStage = 500;
  g.Get<AcceptChallenge>().CurrentChallenge = 14;
  g.Get<TrainingAchievement>().TrainingTotalEssenceCurrentBD = BigValue(1, 100);  // ^0.9: 1e90
  g.pu().CurrentEssenceBD = BigValue(7);
  g.pm().DungeonBonusesRelease();
  g.pm().DungeonBonusesRelease();
  EXPECT_EQ(g.pm().PowerV2DungeonBonusesPermanent, 2 * std::floor(90.0 / 20));
  EXPECT_EQ(g.pu().CurrentEssenceBD, BigValue(7));
  EXPECT_EQ(g.pm().PowerV2DungeonBonusesGain, std::floor(90.0 / 20));
}

TEST(GeneratorPercentages, ANewGameShowsTheBasesAndEveryFactorIsNeutral) {
  Generator g;
  g.gm->PowerPerTick = 1;
  g.Get<OpenCloseFeature>().GeneratorOpening();  // the opening runs the pass
  PowerMana& pm = g.pm();
  EXPECT_EQ(pm.GeneratorBonusBonus, 1);
  EXPECT_EQ(pm.ManaRefillPermanent, 100);
  EXPECT_EQ(pm.PowerExpCurrent, 100);
  EXPECT_EQ(pm.PowerSlimesExpPermanent, 0);
  EXPECT_EQ(pm.GatheringBonus, 1);
  EXPECT_EQ(pm.SynergyBonus, 1);
  EXPECT_EQ(pm.StatTexts[0].permanent, "0.00%");
  EXPECT_EQ(pm.StatTexts[0].current, "0.00%");
  EXPECT_EQ(pm.StatTexts[0].gain, "0.00%");
  EXPECT_TRUE(pm.StatTexts[kMeditation].locked);
  EXPECT_TRUE(pm.BonusTexts[0].locked);
  EXPECT_EQ(pm.ManaRefillNextCharge, 100);  // no charge: 100 × G
}

TEST(GeneratorPercentages, TheNextReleaseAndItsGain) {
  Generator g;
  PowerMana& pm = g.pm();
  g.pu().CurrentEssenceBD = BigValue(1, 6);
  g.Get<PlazaTown>().DwarvenSaveLevel = 10;  // G = 1.5
  g.Get<PlazaPrestige>().GenPerkI = 1;
  g.pt().CurrentCharge = 0;
  pm.GeneratorStates();
  EXPECT_EQ(pm.GeneratorBonusBonus, 1.5);
  EXPECT_EQ(pm.PowerGoldNextCharge, 150);
  EXPECT_EQ(pm.PowerGatheringNextCharge, 150);  // base-0 rows too
  // No charge: the gain is worked out as if all the essence moved, and an empty pool's permanent is the base.
  EXPECT_EQ(pm.PowerGoldPermanent, 100);
  const double whole = (BigValue(1.2) * BigValue(1.5) * PowerMana::Raised(4, BigValue(1, 6), true)).ToDouble();
  EXPECT_EQ(pm.PowerGoldGain, whole);

  g.pt().CurrentCharge = 1;  // one charge: nothing would be left held
  pm.GeneratorStates();
  EXPECT_EQ(pm.PowerGoldNextCharge, 100);
  EXPECT_EQ(pm.PowerGoldGain, whole);
  g.pt().CurrentCharge = 4;
  pm.GeneratorStates();
  const double quarter = (BigValue(1.2) * BigValue(1.5) * PowerMana::Raised(4, BigValue(2.5, 5), true)).ToDouble();
  EXPECT_EQ(pm.PowerGoldGain, quarter);
  EXPECT_GT(pm.PowerGoldNextCharge, 100);
  EXPECT_LT(pm.PowerGoldNextCharge, pm.PowerGoldCurrent);

  g.Get<AcceptChallenge>().CurrentChallenge = 14;  // G is 1 whatever the factors
  pm.GeneratorStates();
  EXPECT_EQ(pm.GeneratorBonusBonus, 1);
}

TEST(GeneratorPercentages, TheSoftCapsTakeOverAtEquality) {
  // Row 12: permanent while 0.02 × R < 5,000, current while R / 100 < 2,500; row 13 with its weights.
  struct Case {
    int stat;
    bool permanent;
    BigValue R;
    bool past;
  };
  const Case cases[] = {
      {kSlimesExp, true, BigValue(250000), true},
      {kSlimesExp, true, BigValue(249999.99), false},
      {kSlimesExp, false, BigValue(250000), true},
      {kSlimesExp, false, BigValue(249999.99), false},
      {kFishing, true, BigValue(1000 / 0.00334 * 1.001), true},
      {kFishing, true, BigValue(1000 / 0.00334 * 0.999), false},
      {kGathering, true, BigValue(1, 300), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.stat) + (c.permanent ? " permanent " : " current ") + c.R.ToString());
    EXPECT_EQ(PowerMana::PastSoftCap(c.stat, c.permanent, c.R), c.past);
  }
  // On the log law G × (k × log10(x) − m + cap); continuous at 10^57 for row 12's permanent.
  EXPECT_EQ(PowerMana::StatLaw(kSlimesExp, true, BigValue(1, 57), BigValue(250000), 1), 5000);
  EXPECT_EQ(PowerMana::StatLaw(kSlimesExp, true, BigValue(1, 58), BigValue(1, 9), 2), 2 * 6000);
  EXPECT_EQ(PowerMana::StatLaw(kSlimesExp, false, BigValue(1, 58), BigValue(250000), 1), 500 * 58 - 28500 + 2500);
  EXPECT_DOUBLE_EQ(PowerMana::StatLaw(kSlimesExp, true, BigValue(1, 50), BigValue(200000), 1.5), 0.02 * 1.5 * 200000);

  // A locked row keeps the plain power law: row 12 with a large pool passes 5,000.
  Generator g;
  g.pm().PowerSlimesExpEssenceBD = BigValue(1, 80);
  g.pm().GeneratorStates();
  EXPECT_GT(g.pm().PowerSlimesExpPermanent, 5000);
  EXPECT_EQ(g.pm().PowerSlimesExpCurrent, 0);
  g.gm->PetStage = 350;  // unlocked: the log law, 1000 × 80 − 57,000 + 5,000
  g.pm().GeneratorStates();
  EXPECT_EQ(g.pm().PowerSlimesExpPermanent, 28000);
}

TEST(GeneratorPercentages, RowTenWeighsItsPoolAlikeLockedOrNot) {
  Generator g;
  g.pm().PowerGatheringEssenceBD = BigValue(1, 20);
  g.pm().GeneratorStates();
  const double locked = g.pm().PowerGatheringPermanent;
  g.Get<PlazaPrestige>().GenPerkI = 1;
  g.pm().GeneratorStates();
  EXPECT_EQ(g.pm().PowerGatheringPermanent, locked);
  EXPECT_EQ(g.pm().GatheringBonus, (0.0 / 100 + 1) * (locked / 100 + 1));
}

TEST(GeneratorPercentages, TheTextsTwoDecimalsBelowAThousandThenTheShortForm) {
  const std::int32_t nf = StringUtils::NF_SCIENTIFIC;
  struct Case {
    int stat;
    double value;
    const char* text;
  };
  const Case cases[] = {
      {kGathering, 999.5, "999.50%"}, {kGathering, 1000, nullptr},  // the short form from 1,000
      {0, 1050, "950.00%"},           {0, 1100, nullptr},          {0, 100, "0.00%"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const std::string shown = PowerMana::StatText(c.stat, c.value, nf);
    if (c.text != nullptr)
      EXPECT_EQ(shown, c.text);
    else
      EXPECT_EQ(shown, StringUtils::ToShortString(1000.0, 9, 3, nf) + "%");
  }
  EXPECT_EQ(PowerMana::PercentText(999.5, nf), "999.50%");  // a gain
}

TEST(GeneratorPercentages, V2GainsFollowTheirGates) {
  Generator g;
  PowerMana& pm = g.pm();
  g.pu().CurrentEssenceBD = BigValue(1, 10) - BigValue(1);  // e + 1 = 1e10: the Demons gain is floor(M)
  g.gm->PetStage = 380;
  g.Get<TributeShop>().TSGeneratorV2Bonus = 25;  // × 2
  pm.GeneratorStates();
  EXPECT_EQ(pm.PowerV2DemonsBonusesGain, 2);
  EXPECT_EQ(pm.PowerV2ConjuringBonusesGain, 0);  // below its stage: as it was
  g.pu().CurrentEssenceBD = BigValue();
  pm.GeneratorStates();
  EXPECT_EQ(pm.PowerV2DemonsBonusesGain, 0);  // log_b(1) = 0
  g.pu().CurrentEssenceBD = BigValue(1, 60);
  g.gm->PetStage = 379;
  pm.GeneratorStates();
  EXPECT_EQ(pm.PowerV2DemonsBonusesGain, 0);  // kept from when the gate last held
}

}  // namespace
}  // namespace vork
