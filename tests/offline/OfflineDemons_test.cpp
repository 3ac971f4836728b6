// Meditation and reproduction, the baby-demon boosts and the generator over the time away.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "OfflineScene.h"
#include "prestige/ChallengeCatalogue.h"

namespace vork::test {
namespace {

// A scene whose spirit refill per reproduction is 1 (no spell, bonus or class adds to it).
struct DemonScene : OfflineScene {
  DemonScene() {
    gm->HAS->HappisPower = 0;
    tsc->ConjBonus = gm->ATC->ConjuringBonusTotal;
  }
  Reproduction& rp() const { return Get<Reproduction>(); }
};

TEST(OfflineMeditation, TheChallengeWithoutDemonsSkipsMeditationReproductionAndTheBabies) {
  DemonScene s;
  s.gm->AC->CurrentChallenge = challenges::kHardestChallengeEver;
  s.gm->MD->ManaSlaves = 10;
  s.rp().ReproductionCurrentSlaves = 5;
  s.gm->TotalBabySlaves = 3;
  s.Get<BabySlavesBoost>().HellSpiritCurrentBaby = 1;
  const OfflinePass pass = s.PassOf(1000);
  offline::MeditationAndReproduction(pass);
  offline::BabyDemons(pass);
  EXPECT_EQ(s.report, "");
  EXPECT_EQ(s.gm->MD->ManaCurrentExpBD, BigValue(0));
  EXPECT_EQ(s.gm->PowerPerTick, 0);
  EXPECT_EQ(s.gm->HellPowerPerTick, 0);
}

TEST(OfflineMeditation, NobodyMeditatingStillWritesTheThreeLinesAndV1WithoutDemonsOnlyItsCount) {
  DemonScene s;
  offline::MeditationAndReproduction(s.PassOf(1000));
  EXPECT_EQ(s.report,
            "\nDemons meditation.\nGained 0 exp in mana meditation.\nGained 0 exp in stats meditation.\n"
            "Gained 0 exp in income meditation.\n\nYour Demons reproduced 0 times.\n");
  EXPECT_EQ(s.gm->PowerPerTick, 0);
}

TEST(OfflineMeditation, MeditatingDemonsEarnHalfTheMultiplierPerSecondEachIntoTheirKindAndTheTotal) {
  DemonScene s;
  s.gm->MD->ManaSlaves = 4;
  s.gm->MD->StatsSlaves = 2;
  offline::MeditationAndReproduction(s.PassOf(100));
  const BigValue mana = s.gm->MD->ManaCurrentExpBD;
  EXPECT_GT(mana, BigValue(0));
  EXPECT_EQ(s.gm->MD->StatsCurrentExpBD * BigValue(2), mana);  // half the demons, half the experience
  EXPECT_EQ(s.gm->MD->IncomeCurrentExpBD, BigValue(0));
  EXPECT_EQ(s.Get<CSTAchievements>().CSTTotalExpCurrentBD, mana + s.gm->MD->StatsCurrentExpBD);
}

// Within rounding: the products below are formed in another order than the game forms them.
void ExpectClose(const BigValue& actual, double expected) {
  EXPECT_NEAR((actual / BigValue(expected)).ToDouble(), 1, 1e-12) << actual.ToDouble() << " against " << expected;
}

TEST(OfflineMeditation, TheMultiplierAndTheSpiritRefillTakeEachOfTheirFactors) {
  DemonScene s;
  const OfflinePass pass = s.PassOf(100000);
  GameManager& gm = *s.gm;
  // Every factor off its start, each a different value.
  s.tsc->ConjBonus = 1.5;
  gm.SHS->ShabaPower = 300;
  gm.LBS->LabimPower = 2;  // 300 % amplified: 5
  const double dungeon = s.RaiseDungeonMultiplier();
  gm.DG->SlaveBonus = 150;
  gm.PAT->PagodaBonus = 120;
  gm.POM->PowerMeditationCurrent = 130;
  gm.POM->PowerMeditationPermanent = 140;
  gm.ACB->AchievementTrophy = 1000;
  gm.PM->PullMeditation = 10;
  s.tsc->RB->ReincarnateBonusBD = BigValue(250);
  gm.EVS->EventPointBonus = 25;
  gm.BFU->DemonicUpgradeMeditationLevel = 4;
  gm.CM->Line7Buffb = 0.7;
  gm.CM->Row3Perma = 30;
  gm.PP->MeditPerkI = 5;
  gm.CLM->DemonistMeditationBonus = 0.9;
  gm.SYM->Layer2Bonus = 0.2;
  gm.PP->MeditPerk = 3;  // triangle 6
  gm.AS->ATMeditationLevel = 2;
  gm.TRM->ComosMeditationLevel = 3;
  gm.DAM->MeditationAGLevel = 50;
  gm.MD->ManaSlaves = 4;
  // The refill one reproduction adds: (2 × 3 × 1.5 + 1 + 0.5 + 0.25 + 2 × 5 + 0.125) × 1.5 × 1.25 × 1.3.
  gm.HAS->HappisPower = 2;
  gm.WS->WizzyPower = 3;
  gm.PM->PullPowerRefill = 0.5;
  gm.EVS->EventPowerRefill = 0.25;
  gm.PP->SpiritRefillPerkI = 2;
  gm.DR->DailySpiritRefill = 0.125;
  gm.CLM->DruidSpiritRef = 0.5;
  gm.TTM->DruidSpiritRefBonus = 0.25;
  gm.PP->SpiritRefillBonus = 3;
  s.rp().ReproductionCurrentSlaves = 1;
  s.rp().ReproductionTime = 1000;  // 10,000 reproductions in the span
  offline::MeditationAndReproduction(pass);

  const double m = 1.5 * 5 * (1.5 * dungeon) * 1.2 * 1.3 * 1.4 * 1.5 * 1.1 * 2.5 * 1.5 * 1.2 * 1.7 * 1.3 * 1.1 * 1.9 *
                   1.2 * 1.3 * 1.21 * 1.030301 * 1.05;
  ExpectClose(gm.MD->ManaCurrentExpBD, 4 * 0.5 * m * 100000);
  EXPECT_EQ(s.Get<CSTAchievements>().CSTReproCurrent, 10000);
  EXPECT_EQ(gm.PowerPerTick, std::floor(20.875 * 1.5 * 1.25 * 1.3 * 10000));
}

// Every essence factor off its start, each a different value; the products the two regimes take of them.
struct EssenceScene : OfflineScene {
  EssenceScene(std::int32_t challenge) : pass(PassOf(100)) {
    GameManager& g = *gm;
    g.AC->CurrentChallenge = challenge;
    g.PU->PowerInvestedCurrent = 1000;
    g.JMS->JantarMantarPower = 200;
    g.LBS->LabimPower = 1;
    g.ATC->ConjuringBonusTotal = 1.5;  // the conjuring term: 3
    g.DG->EssenceBonus = 150;
    g.EAT->EssenceAltarBonus = 200;
    g.ACB->AchievementTrophy = 25000;
    tsc->RB->ReincarnateBonusBD = BigValue(400);
    g.EVS->EventPointBonus = 25;
    g.SS->SoulYogaTimeBonusb = 2;
    dungeon = RaiseDungeonMultiplier();
    g.PM->PullEssenceGenerated = 10;
    g.BFU->DemonicUpgradeEssenceLevel = 2;
    g.CM->Line2Buffb = 0.2;
    g.CM->Row1Perma = 40;
    g.PP->EssencePerkI = 10;
    g.SYM->Layer6Bonus = 0.6;
    g.TM->IFChallenge15Bonus = 2;
    g.TM->IFChallenge35Bonus = 1;  // 1.165 a completion
    g.AC->IFChallenge4Completion = 2;
    g.AB->ABEssenceBonus = 0.35;
    g.PP->EssencePerk = 4;  // triangle 10
    g.AS->ATEssenceLevel = 2;
    g.TRM->ComosEssenceLevel = 2;
    g.DAM->EssenceAGLevel = 100;
    g.CLM->MachinistGenEssenceBonus = 0.15;
    g.DRM->EssenceDumpBonus = 1.6;
    g.DRM->EssenceDumpBonusAscend = 1.7;
  }
  OfflinePass pass;
  double dungeon = 1;
};

TEST(OfflineGenerator, EachRegimeTakesEachOfItsEssenceFactors) {
  EssenceScene normal(challenges::kNone);
  const double q = 1.1 + 0.015 * 2 + 0.035;
  const double rate = 1000 * 3 * (1.5 * normal.dungeon) * 2 * (25000.0 / 2000 + 1) * 1.1 * 4 * 1.5 * 1.1 * 1.2 * 1.4 *
                      1.2 * 1.6 * q * q * 1.35 * 1.25 * 1.050625 * 1.00500625 * 1.05 * 1.15 * 1.6 * 1.7 * 2;
  ExpectClose(offline::GeneratorEssence(normal.pass), 100 * rate);
  // Without demons: a fiftieth of the spirit, the trophies per 50,000 and none of the other factors, exactly.
  EssenceScene hardest(challenges::kHardestChallengeEver);
  EXPECT_EQ(offline::GeneratorEssence(hardest.pass), BigValue(100 * 20 * 3 * 1.5 * 2 * 1.5 * 4 * 1.5 * 2));
  EXPECT_EQ(offline::GeneratorEssence(hardest.pass), BigValue(324000));
}

TEST(OfflineReproduction, OneV2ReproductionRaisesTheRefillAHundredfoldAndBringsTheNextBabyNearer) {
  DemonScene s;
  Reproduction& rp = s.rp();
  rp.ReproductionV2CurrentSlaves = 1;
  rp.ReproductionV2Time = 100000;  // one reproduction in 1,000 s
  rp.ReproductionMaxBabySlaves = 5;
  offline::MeditationAndReproduction(s.PassOf(1000));
  EXPECT_NE(s.report.find("\nYour Demons reproduced 1 times (V2).\nGained 100 Spirit refill.\n"), std::string::npos);
  EXPECT_EQ(s.gm->PowerPerTick, 100);
  EXPECT_EQ(s.Get<CSTAchievements>().CSTReproCurrent, 1);
  EXPECT_EQ(rp.NextBabyIn, 49);
}

TEST(OfflineReproduction, TheNextBabyComesNearerOnlyWithRoomForItAndWithoutWrappingTheCounter) {
  struct Case {
    double owned, room;
    std::int32_t before;
    double v2Time;  // 100,000: one reproduction a 1,000 s span
    std::int32_t after;
  };
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  const Case cases[] = {
      {2.5, 3, 50, 100000, 49},       // 2.5 owned rounds to 2: room for a third
      {3.5, 4, 50, 100000, 50},       // 3.5 rounds to 4: no room
      {0, 1, kMin + 5, 10000, kMin},  // ten reproductions from near the bottom hold at the 32-bit bottom
      {0, 1, 50, 1e-5, 50},           // more than a billion in one pass: left alone
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.owned);
    DemonScene s;
    Reproduction& rp = s.rp();
    s.gm->TotalBabySlaves = c.owned;
    rp.ReproductionMaxBabySlaves = c.room;
    rp.ReproductionV2CurrentSlaves = 1;
    rp.ReproductionV2Time = c.v2Time;
    rp.NextBabyIn = c.before;
    offline::MeditationAndReproduction(s.PassOf(1000));
    EXPECT_EQ(rp.NextBabyIn, c.after);
  }
}

TEST(OfflineReproduction, OneOfflineStepMatchesTheLiveTicksOverASpanEndingOnACompletion) {
  // Both stages: the live ticks and the offline step agree on the reproductions, the spirit refill and the
  // counter towards the next baby (no birth inside the span).
  auto setUp = [](DemonScene& s) {
    Reproduction& rp = s.rp();
    rp.ReproductionCurrentSlaves = 3;  // 15 a tick of 300,000: one every 1,000 s
    rp.ReproductionV2CurrentSlaves = 2;
    rp.ReproductionV2Time = 200000;  // 10 a tick: one every 1,000 s
    rp.ReproductionMaxBabySlaves = 5;
    s.gm->PetStage = 330;
    s.Get<MonsterPop>().DimensionalDead2 = 1;
  };
  DemonScene live;
  setUp(live);
  live.rp().Advance(5000 * 20);  // 5,000 s of 0.05 s ticks
  DemonScene away;
  setUp(away);
  offline::MeditationAndReproduction(away.PassOf(5000));
  EXPECT_EQ(away.Get<CSTAchievements>().CSTReproCurrent, live.Get<CSTAchievements>().CSTReproCurrent);
  EXPECT_EQ(away.Get<CSTAchievements>().CSTReproCurrent, 10);
  EXPECT_EQ(away.gm->PowerPerTick, live.gm->PowerPerTick);
  EXPECT_EQ(away.rp().NextBabyIn, live.rp().NextBabyIn);
}

// Baby demons: one baby in a boost of target 100 makes n = s / 2 completions with every bonus at its start.
struct BabyScene : DemonScene {
  BabyScene() { gm->TotalBabySlaves = 1; }
  BabySlavesBoost& bb() const { return Get<BabySlavesBoost>(); }
};

TEST(OfflineBabyDemons, WithoutBabiesNothingIsWrittenAndEmptyBoostsLeaveTheHeadingAlone) {
  {
    BabyScene s;
    s.gm->TotalBabySlaves = 0;
    s.bb().HellSpiritCurrentBaby = 1;
    offline::BabyDemons(s.PassOf(1000));
    EXPECT_EQ(s.report, "");
  }
  BabyScene s;
  offline::BabyDemons(s.PassOf(1000));
  EXPECT_EQ(s.report, "\nBaby Demons.\n");
}

TEST(OfflineBabyDemons, TheSpansCompletionsArePaidAtOnceRoundedOnceForTheWholeAmount) {
  struct Case {
    double room;  // the hell spirit paid per completion
    double span;  // n = span / 2
    double hellSpirit, dumpTokens;
  };
  const Case cases[] = {
      {5, 1, 2, 0},     // 2.5 rounds to 2; half a dump token rounds to 0
      {7, 1, 4, 0},     // 3.5 rounds to 4
      {4, 1.02, 2, 1},  // n = 0.51: one dump token
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.room);
    BabyScene s;
    BabySlavesBoost& bb = s.bb();
    s.rp().ReproductionMaxBabySlaves = c.room;
    bb.HellSpiritCurrentBaby = bb.DumpTokenCurrentBaby = 1;
    bb.HellSpiritBoostTime = bb.DumpTokenTime = 100;
    offline::BabyDemons(s.PassOf(c.span));
    EXPECT_EQ(s.gm->HellPowerPerTick, c.hellSpirit);
    EXPECT_EQ(s.gm->DRM->DumpToken, c.dumpTokens);
    EXPECT_EQ(bb.HellSpiritBoostCurrentTime, 0);  // the bars are left as they were
  }
}

TEST(OfflineBabyDemons, HalfACompletionPaysAFractionalShareFlooredOrCeiledAsEachRewardSays) {
  BabyScene s;
  BabySlavesBoost& bb = s.bb();
  bb.GenealogyExpCurrentBaby = bb.ArenaTokenCurrentBaby = 1;
  bb.GenealogyExpTime = bb.ArenaTokenTime = 100;
  s.gm->AM->WarMonsterPitTotalATWarp = 10;  // a warp term of 0.2 a completion
  const double cost = WaifuMain::AncestryLevelCost(s.gm->WM->AncestryLevel);
  offline::BabyDemons(s.PassOf(1));
  EXPECT_EQ(s.gm->WM->AncestryExp, std::floor(cost * 0.005));
  EXPECT_EQ(s.gm->AM->ArenaToken, 1);  // ceil(0.1)
  EXPECT_NE(s.report.find("% Training Exp from babies.\n"), std::string::npos);
  EXPECT_NE(s.report.find("Gained 1 Arena Token from babies.\n"), std::string::npos);
}

TEST(OfflineBabyDemons, TheSlimeJuiceBoostCountsTheBaitQuestHeldAtFifteen) {
  struct Case {
    std::int32_t quest, before;
    double span;  // n = span / 2
    std::int32_t after;
  };
  const Case cases[] = {{15, 14, 11.8, 15}, {15, 12, 5.8, 14}, {15, 15, 100, 15}, {14, 3, 100, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    BabyScene s;
    s.bb().FishingEnduranceCurrentBaby = 1;
    s.bb().FishingEnduranceTime = 100;
    s.gm->SA->HighestJPS = 2;
    s.gm->MBQ->Quest1 = c.quest;
    s.gm->MBQ->Quest1Item1 = c.before;
    offline::BabyDemons(s.PassOf(c.span));
    EXPECT_EQ(s.gm->MBQ->Quest1Item1, c.after);
    for (const double juice : *s.gm->AL->SlimeJuices) EXPECT_DOUBLE_EQ(juice, 40 * (c.span / 2));
  }
}

TEST(OfflineBabyDemons, OneOfflineStepMatchesTheLiveTicksOverASpanEndingOnACompletion) {
  auto setUp = [](BabyScene& s) {
    BabySlavesBoost& bb = s.bb();
    s.rp().ReproductionMaxBabySlaves = 4;
    s.gm->BFA->BattlefieldDemonicEssenceCurrent = 5000;
    s.gm->SYM->SinEnergyTotal = 3000;
    s.gm->AM->WarMonsterPitTotalATWarp = 100;
    bb.HellSpiritCurrentBaby = 1;  // 1 a tick of 500,000: 3 completions in 30,000 s
    bb.DemonicEssenceCurrentBaby = 2;
    bb.DemonicEssenceTime = 200000;
    bb.ArenaTokenCurrentBaby = 1;
    bb.ArenaTokenTime = 500000;
    bb.SynergyEssenceCurrentBaby = 1;
    bb.SynergyEssenceTime = 250000;
    bb.DumpTokenCurrentBaby = 1;
    bb.DumpTokenTime = 100000;
    s.gm->PP->PlazaPrestigeTotalPerks = 2000;
    bb.PlazaPerkCurrentBaby = 1;
    bb.PlazaPerkTime = 500000;
    s.gm->SA->HighestJPS = 2;
    s.gm->MBQ->Quest1 = 15;
    s.gm->MBQ->Quest1Item1 = 8;
    bb.FishingEnduranceCurrentBaby = 1;
    bb.FishingEnduranceTime = 300000;
    bb.GenealogyExpCurrentBaby = 1;
    bb.GenealogyExpTime = 500000;
    s.gm->SYM->CosEnergyTotal = 4000;
    s.gm->SYM->TanEnergyTotal = 5000;
  };
  BabyScene live;
  setUp(live);
  live.bb().Advance(30000 * 50);
  BabyScene away;
  setUp(away);
  offline::BabyDemons(away.PassOf(30000));
  EXPECT_EQ(away.gm->HellPowerPerTick, live.gm->HellPowerPerTick);
  EXPECT_EQ(away.gm->HellPowerPerTick, 12);
  EXPECT_EQ(away.gm->BFM->DemonicEssence, live.gm->BFM->DemonicEssence);
  EXPECT_EQ(away.gm->AM->ArenaToken, live.gm->AM->ArenaToken);
  EXPECT_EQ(away.gm->SYM->SinEnergyCurrent, live.gm->SYM->SinEnergyCurrent);
  EXPECT_EQ(away.gm->DRM->DumpToken, live.gm->DRM->DumpToken);
  EXPECT_EQ(away.gm->DRM->DumpToken, 15);
  EXPECT_EQ(away.gm->PP->PlazaPrestigePerks, live.gm->PP->PlazaPrestigePerks);
  EXPECT_EQ(away.gm->PP->PlazaPrestigePerks, 6);
  EXPECT_EQ(*away.gm->AL->SlimeJuices, *live.gm->AL->SlimeJuices);
  EXPECT_EQ((*away.gm->AL->SlimeJuices)[0], 200);
  EXPECT_EQ(away.gm->MBQ->Quest1Item1, live.gm->MBQ->Quest1Item1);
  EXPECT_EQ(away.gm->MBQ->Quest1Item1, 13);
  // Play pays 1 % of the level's cost a completion; away it is floored once for the whole span.
  EXPECT_EQ(away.gm->WM->AncestryExp, std::floor(live.gm->WM->AncestryExp));
  EXPECT_GT(away.gm->WM->AncestryExp, 0);
  EXPECT_EQ(away.gm->SYM->CosEnergyCurrent, live.gm->SYM->CosEnergyCurrent);
  EXPECT_EQ(away.gm->SYM->CosEnergyCurrent, 24);
  EXPECT_EQ(away.gm->SYM->TanEnergyCurrent, live.gm->SYM->TanEnergyCurrent);
  EXPECT_EQ(away.gm->SYM->TanEnergyCurrent, 30);
}

TEST(OfflineGenerator, WithNothingInvestedNoEssenceIsMadeButBothCountdownsMove) {
  OfflineScene s;
  PowerTimer& pt = *s.gm->PT;
  pt.MaxCharge = pt.MaxV2Charge = 3;
  pt.CurrentCharge = pt.CurrentV2Charge = 0;
  pt.Second = 300;
  pt.V2Second = 500;
  offline::Generator(s.PassOf(7200));
  EXPECT_EQ(s.report, "");
  EXPECT_EQ(pt.Second, -6900);
  EXPECT_EQ(pt.V2Second, -6700);
  // The play clock then pays one charge a second while the countdown is below 0.
  pt.TimePass();
  EXPECT_EQ(pt.CurrentCharge, 1);
  EXPECT_EQ(pt.Second, -6901 + pt.ChargePeriod());
}

TEST(OfflineGenerator, ChargesAtTheirCapsKeepTheirCountdowns) {
  OfflineScene s;
  PowerTimer& pt = *s.gm->PT;
  pt.MaxCharge = pt.CurrentCharge = 2;
  pt.MaxV2Charge = pt.CurrentV2Charge = 1;
  pt.Second = pt.V2Second = 40;
  offline::Generator(s.PassOf(7200));
  EXPECT_EQ(pt.Second, 40);
  EXPECT_EQ(pt.V2Second, 40);
}

TEST(OfflineGenerator, TheLineAndTheThreeGrantsCarryOneAmountAndChallenge18RaisesItOnce) {
  auto essence = [](std::int32_t challenge, std::int32_t completions) {
    OfflineScene s;
    s.gm->PU->PowerInvestedCurrent = 1000;
    s.gm->AC->CurrentChallenge = challenge;
    s.gm->AC->IFChallenge4Completion = completions;
    offline::Generator(s.PassOf(3600));
    EXPECT_EQ(s.gm->PU->CurrentEssenceBD, s.gm->PU->TotalEssenceBD);
    EXPECT_EQ(s.gm->TA->TrainingTotalEssenceCurrentBD, s.gm->PU->CurrentEssenceBD);
    EXPECT_EQ(s.report.rfind("\nGenerator.\nGained ", 0), 0u);
    return s.gm->PU->CurrentEssenceBD;
  };
  const BigValue plain = essence(challenges::kNone, 0);
  EXPECT_GT(plain, BigValue(0));
  EXPECT_EQ(essence(challenges::kUnstableExperience, 0), plain);
  EXPECT_EQ(essence(challenges::kUnstableExperience, 10), Pow(essence(challenges::kNone, 10), std::pow(0.99, 10)));
  // The challenge without demons counts the spirit invested a fiftieth.
  EXPECT_LT(essence(challenges::kHardestChallengeEver, 0), plain);
}

}  // namespace
}  // namespace vork::test
