// The dungeons over the time away: by hand one subtraction of the span's damage, automatically floor after
// floor in the dungeon that falls soonest.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "OfflineScene.h"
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
  const std::int64_t floors = offline::AutomaticDungeons(fast.PassOf(3600), offline::kDungeonFloorGuard);
  EXPECT_GT(floors, 100);

  // The loop as the rules state it: the dungeon's own choice, and its floor clears with a choice after each.
  AutoScene literal;
  ManyFloors(literal);
  Dungeon& dg = literal.dg();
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
