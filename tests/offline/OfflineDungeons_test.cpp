// The dungeons over the time away: by hand one subtraction of the span's damage, automatically floor after
// floor in the dungeon that falls soonest.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "OfflineScene.h"
#include "offline/OfflineFactors.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "prestige/ChallengeCatalogue.h"

namespace vork::test {
namespace {

// A scene whose Mana dungeon takes damage: mana per tick and shadows to send.
struct DungeonScene : OfflineScene {
  DungeonScene() {
    HoldAchievements();
    gm->ManaPerTickBD = BigValue(1, 6);
    tsc->ConjBonus = 1;
  }
  Dungeon& dg() const { return *gm->DG; }
};

TEST(OfflineDungeons, ByHandOnlyDungeonsWithShadowsLoseTheSpansDamageAndMayEndBelowZero) {
  DungeonScene s;
  offline::Dungeons(s.PassOf(100));
  EXPECT_EQ(s.report, "\nDungeons.\n");

  DungeonScene t;
  Dungeon& dg = t.dg();
  dg.ManaShadow = 5;
  dg.CurrentHP(Dungeon::MANADG) = BigValue(10);
  const BigValue before = t.gm->ManaPerTickBD;
  const double floor = dg.Floor(Dungeon::MANADG);
  const OfflinePass pass = t.PassOf(100);
  offline::Dungeons(pass);
  EXPECT_LT(dg.CurrentHP(Dungeon::MANADG), BigValue(0));
  EXPECT_EQ(dg.Floor(Dungeon::MANADG), floor);  // the floor falls later, in play
  const BigValue lost = BigValue(10) - dg.CurrentHP(Dungeon::MANADG);
  EXPECT_NE(t.report.find("Mana Dungeon lost "), std::string::npos);
  EXPECT_EQ(t.gm->ManaPerTickBD, before);
  EXPECT_GT(lost, BigValue(0));
}

TEST(OfflineDungeons, TheWeakenedAttackDungeonIsUnchangedWithNoCompletions) {
  auto lost = [](std::int32_t challenge) {
    DungeonScene s;
    s.gm->TrainingDamageBD = BigValue(1000);
    s.dg().AttackShadow = 3;
    s.gm->AC->CurrentChallenge = challenge;
    const BigValue before = s.dg().CurrentHP(Dungeon::ATTACKDG);
    offline::Dungeons(s.PassOf(50));
    return before - s.dg().CurrentHP(Dungeon::ATTACKDG);
  };
  EXPECT_GT(lost(challenges::kNone), BigValue(0));
  EXPECT_EQ(lost(challenges::kDeepAndDark), lost(challenges::kNone));
}

TEST(OfflineDungeons, TheManaPerTickIsPutBackInEveryMode) {
  struct Case {
    std::int32_t automatic, challenge;
  };
  for (const Case c : {Case{0, challenges::kNone}, Case{1, challenges::kNone},
                       Case{0, challenges::kHardestChallengeEver}, Case{1, challenges::kHardestChallengeEver}}) {
    SCOPED_TRACE(c.automatic * 100 + c.challenge);
    DungeonScene s;
    s.gm->SS->DungeonAuto = c.automatic;
    s.gm->AC->CurrentChallenge = c.challenge;
    s.gm->CurrentShadow = 10;
    const BigValue before = s.gm->ManaPerTickBD;
    offline::Dungeons(s.PassOf(3600));
    EXPECT_EQ(s.gm->ManaPerTickBD, before);
    EXPECT_GT(s.tsc->DungeonBonusBD, BigValue(0));
  }
}

// Within rounding: the products below are formed in another order than the game forms them.
void ExpectClose(const BigValue& actual, double expected) {
  EXPECT_NEAR((actual / BigValue(expected)).ToDouble(), 1, 1e-12) << actual.ToDouble() << " against " << expected;
}

// Every factor of the preparation off its start, each a different value, so a factor left out, doubled or
// read from the wrong field changes the product.
struct PreparedScene : DungeonScene {
  explicit PreparedScene(std::int32_t challenge) : pass(PassOf(3600)) {
    gm->AC->CurrentChallenge = challenge;
    TrophyMain& tm = *gm->TM;
    tm.Dungeon15Bonus = 1;            // 2
    tm.Dungeon50Bonus = 0.5;          // 1.5
    tm.SpellGoldExpDung50Bonus = 1;   // 1.5
    tm.SpellGoldExpDung150Bonus = 1;  // 2.5
    gm->POM->PowerDungeonCurrent = 120;
    gm->POM->PowerDungeonPermanent = 110;
    gm->CS->CrappisPower = 200;
    tsc->RB->ReincarnateBonusBD = BigValue(250);
    gm->ACB->AchievementTrophy = 1000;
    gm->EVS->EventPointBonus = 25;
    gm->SS->SoulYogaTimeBonusb = gm->SS->SoulYogaTimeBonus = 1.7;
    gm->SS->SoulManaTimeBonusb = 2.2;
    gm->ES->ExpRefillBonusBD = BigValue(10);
    gm->EVS->EventBaseMana = 20;
    gm->DR->DailyBaseMana = 300;
    gm->AbracaManaRefillPower = 300;
    gm->DS->DabraPower = 2;  // 300 % amplified: 5
    gm->ATC->ConjuringBonusTotal = 1.25;
    gm->POM->ManaRefillCurrent = 110;
    gm->POM->ManaRefillPermanent = 130;
    gm->ES->ExpUniqueBonusBD = BigValue(300);
    gm->DR->DailyManaBonus = 0.05;
    dungeonMultiplier = RaiseDungeonMultiplier();
  }
  // D0, the product both dungeon multipliers start from.
  static constexpr double kD0 = 2 * 1.5 * 1.5 * 2.5 * 1.2 * 1.1 * 2;
  OfflinePass pass;
  double dungeonMultiplier = 1;
};

TEST(OfflineDungeons, ThePreparationInTheChallengeWithoutDemonsTakesEachFactorOfItsTables) {
  PreparedScene s(challenges::kHardestChallengeEver);
  offline::PrepareDungeons(s.pass);
  const BoostMana& bm = *s.gm->BM;
  EXPECT_EQ(bm.BoostManaBonus, 1);
  EXPECT_EQ(bm.BoostManaRefillPower, 0);
  EXPECT_EQ(bm.BoostManaRefillPower100, 100);
  EXPECT_EQ(bm.BoostManaPowerPower, 0);
  EXPECT_EQ(bm.BoostManaPowerPower100, 100);
  // 50 + 10 + 20 / 100 + 300 / 100; the event bonus per 100; the trophies per 50,000.
  ExpectClose(s.gm->ManaPerTickBD, 63.2 * (5 * 1.25) * 1.1 * 1.3 * 2.5 * (1000.0 / 50000 + 1) * 3 * 1.25 * 1.05 * 2.2);
  ExpectClose(s.tsc->DungeonBonusBD, PreparedScene::kD0 * 2.5 * (1000.0 / 80000 + 1) * 1.5 * 1.7);
  // The same as the automatic choice's multiplier in play.
  ExpectClose(s.tsc->DungeonBonusBD, s.dg().DamageBonus(true).ToDouble());
}

TEST(OfflineDungeons, ThePreparationTakesEachFactorOfItsTables) {
  PreparedScene s(challenges::kNone);
  GameManager& gm = *s.gm;
  // Table C, the demon boosts of mana.
  gm.PTO->GeneticSaveLevel = 4;                // 1.2
  gm.CLM->DemonistDemonsBoostBonus = 0.25;     // 1.25
  gm.POM->PowerV2DemonsBonusesPermanent = 10;  // 1.1
  gm.SYM->Layer5Bonus = 0.05;                  // 1.05
  gm.TRM->RomosDemonsBonusesLevel = 2;         // 1.0025^2
  gm.AB->ABDemonsBonuses = 0.5;                // 1.5
  gm.DAM->DemonsBonusAGLevel = 2;              // 1.1
  gm.CM->SRow1Buffb = 0.15;                    // 1.15
  gm.CM->SRow1Perma = 0.45;                    // 1.45
  gm.MD->ManaMeditationBonus = 200;
  gm.BM->BoostManaRefillCurrentSlaves = 10;
  gm.BM->BoostManaPowerCurrentSlaves = 30;
  // Table A.
  gm.AC->FirstStepManaRefillBD = BigValue(20);
  gm.BA->BoostManaPower100 = 150;
  gm.BA->BoostManaPower = 5;
  s.tsc->ConjBonus = 1.5;
  gm.PM->PullManaRefill = 20;
  gm.DG->ManaBonus = 150;
  gm.CM->Line4Buffb = 0.4;
  gm.CM->Row2Perma = 20;
  gm.CLM->DruidManaRef = 0.3;
  gm.SYM->Layer10Bonus = 0.1;
  gm.AB->ABRefillBonus = 0.6;
  gm.PP->ManaRefPerk = 4;  // triangle 10
  gm.PP->ManaRefx10PerkIII = 1;
  gm.PP->ManaRefx10PerkI = 1;
  gm.PP->ManaRefx10PerkII = 5;
  gm.TTM->DruidManaRefBonus = 0.7;
  gm.DRM->ManaRefillDumpBonus = 1.8;
  gm.DRM->ManaRefillDumpBonusAscend = 1.9;
  gm.AS->ATManaRefLevel = 2;
  gm.TRM->ComosManaRefLevel = 4;
  gm.DAM->ManaRefAGLevel = 100;
  gm.TM->IFChallenge15Bonus = 2;
  gm.TM->IFChallenge35Bonus = 1;  // q = 1.165
  gm.AC->IFChallenge3Completion = 2;
  // Table B.
  gm.PM->PullDungeonDamage = 30;
  gm.BFU->DemonicUpgradeDungeonLevel = 2;
  gm.CM->Line8Buffb = gm.CM->Line8Buff = 0.8;
  gm.CM->Row3Perma = 30;
  gm.PP->DungeonPerkI = 10;
  gm.SYM->Layer16Bonus = 0.16;
  gm.AC->IFChallenge5Completion = 3;
  gm.CLM->CultistDungeonDmgBonus = 0.45;
  gm.DRM->DungeonDamageDumpBonus = 1.3;
  gm.DRM->DungeonDamageDumpBonusAscend = 1.4;
  gm.PP->DungeonPerk = 2;  // triangle 3
  gm.AS->ATDungeonDmgLevel = 2;
  gm.TRM->ComosDungeonLevel = 2;
  gm.DAM->DungeonAGLevel = 40;
  gm.TTM->CultistDungeonBeatBonus = 0.01;
  gm.DG->TotalDungeonBeat = 20;
  offline::PrepareDungeons(s.pass);

  const double b = 1.2 * 1.25 * 1.1 * 1.05 * 1.00500625 * 1.5 * 1.1 * 1.15 * 1.45;
  const BoostMana& bm = *gm.BM;
  EXPECT_NEAR(bm.BoostManaBonus, b, 1e-12);
  EXPECT_NEAR(bm.BoostManaRefillPower, b * 20 * 2, 1e-9);
  EXPECT_NEAR(bm.BoostManaRefillPower100, 100 + b * 1 * 2, 1e-9);
  EXPECT_NEAR(bm.BoostManaPowerPower, b * 60 * 2, 1e-9);
  EXPECT_NEAR(bm.BoostManaPowerPower100, 100 + b * 3 * 2, 1e-9);

  const double q = 1.1 + 0.015 * 2 + 0.035;
  // 50 + 10 + 20 + 20 (the event's base mana whole, no daily base mana), times the two percentages less 1,
  // plus both flat powers.
  const double base = 100 * ((100 + b * 2) / 100 + 1.5 - 1) + b * 40 + 5;
  ExpectClose(gm.ManaPerTickBD, base * (1.5 * 5) * 1.2 * 1.1 * 1.3 * (1.5 * s.dungeonMultiplier) * 2.5 * 1.5 * 3 *
                                    1.25 * 1.4 * 1.2 * 1.3 * 1.1 * 1.6 * 1.1 * 3.4 * 1.7 * 1.8 * 1.9 * 1.05 * 1.050625 *
                                    1.0100375625390625 * 1.05 * q * q * 2.2);
  ExpectClose(s.tsc->DungeonBonusBD, PreparedScene::kD0 * 1.3 * 2.5 * 1.25 * 1.5 * 1.1 * 1.8 * 1.3 * 1.2 * 1.16 * q *
                                         q * q * 1.45 * 1.3 * 1.4 * 1.15 * 1.1025 * 1.010025 * 1.04 * 1.2 * 1.7);
  // The same as the automatic choice's multiplier in play, with the averaged buffs equal to the live ones.
  ExpectClose(s.tsc->DungeonBonusBD, s.dg().DamageBonus(true).ToDouble());
}

TEST(OfflineDungeons, TheWeakenedAttackDungeonTakesItsPowerOnceAndShowsTheHitPointsItLost) {
  auto lost = [](std::int32_t challenge, std::string* report) {
    DungeonScene s;
    s.gm->TrainingDamageBD = BigValue(1, 12);
    s.dg().AttackShadow = 3;
    s.gm->AC->CurrentChallenge = challenge;
    s.gm->AC->IFChallenge5Completion = 10;
    const BigValue before = s.dg().CurrentHP(Dungeon::ATTACKDG);
    offline::Dungeons(s.PassOf(5000));
    const BigValue taken = before - s.dg().CurrentHP(Dungeon::ATTACKDG);
    if (report)
      *report = s.report == "\nDungeons.\nAttack/Defense Dungeon lost " + offline::Short(*s.gm, taken) + " HP.\n"
                    ? "shown"
                    : s.report;
    return taken;
  };
  std::string shown;
  const BigValue weakened = lost(challenges::kDeepAndDark, &shown);
  EXPECT_EQ(shown, "shown");
  ExpectClose(weakened, Pow(lost(challenges::kNone, nullptr), std::pow(0.99, 10)).ToDouble());
  EXPECT_LT(weakened, lost(challenges::kNone, nullptr));
}

// Automatic dungeons with every shadow in play; the Mana dungeon is the only one that deals damage.
struct AutoScene : DungeonScene {
  AutoScene() {
    gm->SS->DungeonAuto = 1;
    gm->CurrentShadow = 10;
    tsc->DungeonBonusBD = BigValue(1);  // for the loop called without the section's preparation
  }
};

TEST(OfflineDungeons, AutomaticallyTheTimeRunningOutFirstShowsTheDamageWithNoCompletions) {
  AutoScene s;
  Dungeon& dg = s.dg();
  dg.CurrentHP(Dungeon::MANADG) = BigValue(1, 200);
  offline::Dungeons(s.PassOf(100));
  EXPECT_NE(s.report.find("Mana Dungeon Lost "), std::string::npos);
  EXPECT_NE(s.report.find(" HP and completed 0 times.\n"), std::string::npos);
  EXPECT_EQ(dg.ManaShadow, 10);  // the choice put every shadow there
}

TEST(OfflineDungeons, ADungeonAlreadyAtZeroCountsAFloorWithoutSpendingTime) {
  AutoScene s;
  Dungeon& dg = s.dg();
  dg.CurrentHP(Dungeon::ATTACKDG) = BigValue(1, 200);
  const double floor = dg.Floor(Dungeon::MANADG);
  dg.CurrentHP(Dungeon::MANADG) = BigValue(0);
  offline::AutomaticDungeons(s.PassOf(1.5), offline::kDungeonFloorGuard);
  // The zero-HP floor is cleared, then the next Mana floor takes the 1.5 s and is not cleared.
  EXPECT_EQ(dg.Floor(Dungeon::MANADG), floor + 1);
  EXPECT_LT(dg.CurrentHP(Dungeon::MANADG), dg.MaxHP(Dungeon::MANADG));
}

TEST(OfflineDungeons, AutomaticallyALeftoverOfOneSecondOrLessIsNotDealt) {
  AutoScene s;
  Dungeon& dg = s.dg();
  // The Mana floor's time to clear leaves 0.5 s of the span.
  const std::array<BigValue, Dungeon::kCount>* times = dg.AutoDungeon();
  ASSERT_NE(times, nullptr);
  const double clear = (*times)[Dungeon::MANADG].ToDouble();
  const double floor = dg.Floor(Dungeon::MANADG);
  offline::AutomaticDungeons(s.PassOf(clear + 0.5), offline::kDungeonFloorGuard);
  EXPECT_EQ(dg.Floor(Dungeon::MANADG), floor + 1);
  EXPECT_EQ(dg.CurrentHP(Dungeon::MANADG), dg.MaxHP(Dungeon::MANADG));  // the new floor is untouched
  EXPECT_NE(s.report.find(" HP and completed 1 times.\n"), std::string::npos);
}

// Three dungeons of different sources that clear many floors in an hour.
void ManyFloors(AutoScene& s) {
  GameManager& gm = *s.gm;
  gm.TrainingDamageBD = BigValue(1, 30);
  gm.ManaPerTickBD = BigValue(1, 40);
  gm.ConjuringTotalLevel = 1e20;
  gm.AC->Challenge4Completion = 1;
  gm.CurrentShadow = 1e6;
  s.tsc->DungeonBonusBD = BigValue(3);
}

TEST(OfflineDungeons, TheCheapFloorLoopEndsBitForBitWhereTheLiteralLoopEnds) {
  AutoScene fast;
  ManyFloors(fast);
  (*fast.dg().DungeonAutoToggle)[Dungeon::FISHINGDG] = 1;  // one dungeon left out by its toggle
  fast.dg().DungeonStates();                               // the panel's toggles as play shows them
  const std::int64_t floors = offline::AutomaticDungeons(fast.PassOf(3600), offline::kDungeonFloorGuard);
  EXPECT_GT(floors, 100);

  // The loop as the rules state it: the dungeon's own choice, and its floor clears with a choice after each.
  AutoScene literal;
  ManyFloors(literal);
  Dungeon& dg = literal.dg();
  (*dg.DungeonAutoToggle)[Dungeon::FISHINGDG] = 1;
  double r = 3600;
  std::int64_t literalFloors = 0;
  while (r > 1) {
    const BigValue t = (*dg.AutoDungeon())[static_cast<std::size_t>(dg.AutoDungeonTarget)];
    const int i = dg.AutoDungeonTarget;
    if (t > BigValue(r)) {
      dg.CurrentHP(i) -= BigValue(r) * literal.tsc->DungeonBonusBD * dg.DamageSource(i) * BigValue(dg.Shadow(i));
      r = 0;
    } else {
      dg.CurrentHP(i) = BigValue();
      if (t > BigValue(0)) r -= t.ToDouble();
      ++literalFloors;
    }
    dg.DungeonStates();
  }
  EXPECT_EQ(floors, literalFloors);
  const Dungeon& f = fast.dg();
  for (int p = 0; p < Dungeon::kCount; ++p) {
    SCOPED_TRACE(p);
    EXPECT_EQ(f.CurrentHP(p), dg.CurrentHP(p));
    EXPECT_EQ(f.MaxHP(p), dg.MaxHP(p));
    EXPECT_EQ(f.Floor(p), dg.Floor(p));
    EXPECT_EQ(f.Bonus(p), dg.Bonus(p));
    EXPECT_EQ(f.Shadow(p), dg.Shadow(p));
    EXPECT_EQ(f.TargetDungeons[static_cast<std::size_t>(p)], dg.TargetDungeons[static_cast<std::size_t>(p)]);
  }
  EXPECT_EQ(f.AutoDungeonTarget, dg.AutoDungeonTarget);
  EXPECT_EQ(f.InvestedShadow, dg.InvestedShadow);
  EXPECT_EQ(f.DungeonDmgBonusBD, dg.DungeonDmgBonusBD);
  EXPECT_EQ(fast.gm->CurrentSoul(), literal.gm->CurrentSoul());
  EXPECT_EQ(fast.gm->TA->TrainingBossKillCurrent, literal.gm->TA->TrainingBossKillCurrent);
  // The floors cleared while away leave the panel's toggles as they were: shown, and off only where left out.
  for (int p = 0; p < Dungeon::kCount; ++p) {
    SCOPED_TRACE(p);
    EXPECT_TRUE(f.Display.Dungeons[p].ToggleShown);
    EXPECT_EQ(f.Display.Dungeons[p].ToggleOff, p == Dungeon::FISHINGDG);
  }
}

TEST(OfflineDungeons, AFloorCountNoSaveReachesEndsTheLoopWithAReportAndALogLine) {
  AutoScene s;
  const OfflinePass pass = s.PassOf(2592000);
  const std::int64_t floors = offline::AutomaticDungeons(pass, 3);
  EXPECT_EQ(floors, 3);
  EXPECT_NE(s.report.find("Dungeons stopped after 3 floors.\n"), std::string::npos);
  auto* log = dynamic_cast<platform::MemoryLog*>(s.runtime->services().log);
  ASSERT_NE(log, nullptr);
  EXPECT_TRUE(log->Contains("Offline dungeons stopped after 3 floors"));
}

}  // namespace
}  // namespace vork::test
