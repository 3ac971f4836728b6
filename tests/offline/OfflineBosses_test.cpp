// The adventure kills owed and the world bosses over the time away.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "OfflineScene.h"
#include "platform/SeededRandom.h"

namespace vork::test {
namespace {

constexpr double kRespawn = 3600;  // the boss respawn delay without trophies

struct BossScene : OfflineScene {
  BossScene() {
    gm->PetStage = 30;
    gm->PM->SetPetLevel(100);
    gm->PM->SetPetDamage(1000);
    WorldBoss& wb = *gm->WB;
    wb.DullahanBossHP = wb.DullahanBossMaxHP = 400000;  // 400 s of the pet's damage
  }
  WorldBoss& wb() const { return *gm->WB; }
  // How far the boss stream has been drawn: its next value.
  std::int32_t NextDraw() const { return platform::SeededRandom(*Get<SaveManager>().bossRand).Next(); }
};

TEST(OfflineAdventure, KillsOwedAreAddedToThoseStillOwedAndAOneHitMonsterTakesTheIntervalAndTheRespawn) {
  BossScene s;
  s.gm->PetStage = 12;
  MinionMain& pm = *s.gm->PM;
  pm.PetCriticalChance = pm.PetDoubleChance = 0;
  pm.PetAttackSpeed = 100;          // one attack a second
  s.gm->MM->MonsterMaxHealth = 10;  // one hit kills
  s.gm->MM->MonsterRespawn = 3;
  s.gm->PTF->OfflineMobKilled = 7;  // from an earlier pass, not yet worked off
  offline::AdventureKillsAndWorldBosses(s.PassOf(400));
  EXPECT_EQ(s.gm->PTF->OfflineMobKilled, 7 + 100);
  EXPECT_EQ(s.report, "\nAdventure\nYou killed 100 monsters.\n");
}

TEST(OfflineAdventure, AMonsterOfSeveralHitsTakesThemUnroundedAndAPetWithoutDamageOwesNothing) {
  struct Case {
    double damage, health;
    double kills;
    double attackSpeed;
    float respawn;
  };
  // 2.5 hits + 2.5 s respawn = 5 s. No damage against no health is 0/0 kills, and a one-hit monster with
  // no attack interval and no respawn is 500/0: neither may stay owed, or play would work it off forever.
  const Case cases[] = {
      {1000, 2500, 100, 100, 2.5f}, {0, 2500, 0, 100, 2.5f}, {0, 0, 0, 100, 2.5f}, {1000, 10, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.health + c.attackSpeed);
    BossScene s;
    s.gm->PetStage = 12;
    MinionMain& pm = *s.gm->PM;
    pm.SetPetDamage(c.damage);
    pm.PetCriticalChance = pm.PetDoubleChance = 0;
    pm.PetAttackSpeed = c.attackSpeed;
    s.gm->MM->MonsterMaxHealth = c.health;
    s.gm->MM->MonsterRespawn = c.respawn;
    offline::AdventureKillsAndWorldBosses(s.PassOf(500));
    EXPECT_EQ(s.gm->PTF->OfflineMobKilled, c.kills);
  }
}

TEST(OfflineBosses, BelowStage30NoBossIsFoughtAndBelow12NoAdventureLine) {
  BossScene s;
  s.gm->PetStage = 11;
  s.wb().DullahanJoinFight = 1;
  offline::AdventureKillsAndWorldBosses(s.PassOf(1000));
  EXPECT_EQ(s.report, "");
  EXPECT_EQ(s.wb().DullahanBossHP, 400000);
}

TEST(OfflineBosses, ByHandAJoinedBossLosesTheSpansDamageAndOneKillAtMostFollows) {
  struct Case {
    double level, span;
    bool killed;
    double hpAfter;
  };
  const Case cases[] = {
      {100, 300, false, 100000},      // no kill: the quest still counts the fight
      {100, 5000, true, 10'000'000},  // far below 0: one kill, the health of level 100
      {100.5, 5000, true, 10'100'000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.span + c.level);
    BossScene s;
    s.gm->PM->SetPetLevel(c.level);
    WorldBoss& wb = s.wb();
    wb.DullahanJoinFight = 1;
    wb.DullahanBossTimer = -1;
    s.gm->MBQ->Quest1 = 20;
    const std::int32_t draw = s.NextDraw();
    offline::AdventureKillsAndWorldBosses(s.PassOf(c.span));
    EXPECT_EQ(wb.DullahanBossHP, c.hpAfter);
    // The section counts the fight; a kill's reward counts its own kill besides.
    EXPECT_EQ(s.gm->MBQ->Quest1Item1, c.killed ? 2 : 1);
    EXPECT_EQ(s.report.find("You killed Dullahan 1 time\n") != std::string::npos, c.killed);
    if (c.killed) {
      EXPECT_EQ(wb.DullahanBossMaxHP, c.hpAfter);
      EXPECT_EQ(wb.DullahanBossTimer, -1 + kRespawn);  // the fight's overshoot is not carried
      EXPECT_EQ(wb.DullahanJoinFight, 0);
      EXPECT_NE(s.NextDraw(), draw);  // the reward drew from the boss stream
    }
  }
}

TEST(OfflineBosses, ARestingBossCountsDownToZeroNotBelow) {
  BossScene s;
  s.wb().DullahanBossTimer = 100;
  offline::AdventureKillsAndWorldBosses(s.PassOf(250));
  EXPECT_EQ(s.wb().DullahanBossTimer, 0);
  EXPECT_EQ(s.wb().DullahanBossHP, 400000);
}

TEST(OfflineBosses, TheAutomaticFightPaysWholeCyclesUpTo100AndOtherwiseFightsOnlyABossThatIsUp) {
  const double cycle = kRespawn + 400;  // respawn delay + maximum ÷ damage
  struct Case {
    double span, timer;
    const char* line;
    std::int32_t kills;
    double hpAfter, timerAfter;
  };
  const Case cases[] = {
      {cycle, 50, "You killed Dullahan 1 times\n", 1, 400000, 50},
      {150 * cycle, 50, "You killed Dullahan 100 times\n", 100, 400000, 50},
      {cycle - 1, 0, "", 0, 400000, 0},  // up in a second, not yet: no damage
      {300, -1, "", 0, 100000, -1},      // up: the span's damage
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.span);
    BossScene s;
    s.gm->SS->DullahanAuto = 1;
    s.wb().DullahanBossTimer = c.timer;
    s.tsc->DullaKill = 0;
    offline::AdventureKillsAndWorldBosses(s.PassOf(c.span));
    EXPECT_EQ(s.report.substr(s.report.find("\nBoss Killed\n")), "\nBoss Killed\n" + std::string(c.line));
    EXPECT_EQ(s.tsc->DullaKill, c.kills);
    EXPECT_EQ(s.wb().DullahanBossHP, c.hpAfter);
    EXPECT_EQ(s.wb().DullahanBossTimer, c.timerAfter);
  }
}

TEST(OfflineBosses, GalgsPartialFightDealsThePetsDefenseAlthoughItsCycleAssumesTwiceThat) {
  BossScene s;
  s.gm->PetStage = 180;
  s.gm->GameVersion = 62;
  s.gm->PM->SetPetLevel(100.5);
  s.gm->PM->SetPetDefense(100);
  s.gm->SS->DullahanAuto = 1;
  WorldBoss& wb = s.wb();
  wb.GalgHP = wb.GalgMaxHP = 1e6;  // a cycle of 3,600 + 5,000 s
  wb.GalgTimer = -1;
  offline::AdventureKillsAndWorldBosses(s.PassOf(8000));
  EXPECT_EQ(wb.GalgHP, 1e6 - 100 * 8000);
  offline::AdventureKillsAndWorldBosses(s.PassOf(8600));
  EXPECT_NE(s.report.find("You killed Galg 1 times\n"), std::string::npos);
}

// A late minion with every boss open and the automatic fight.
void LateGame(OfflineScene& s) {
  GameManager& gm = *s.gm;
  gm.PetStage = 900;
  gm.GameVersion = 1410;
  MinionMain& pm = *gm.PM;
  pm.SetPetLevel(600);
  pm.SetPetDamage(1e9);
  pm.SetPetDefense(1e9);
  pm.PetCriticalChance = 50;
  gm.AL->UWorldBoss3 = 1;
  gm.AC->Challenge13Completion = 3;
  gm.AC->Challenge14Completion = 1;
  gm.AC->IFChallenge1Completion = 35;
  gm.AM->WarriorLevel = 500;
  gm.AM->DarkShadowLevel = 500;
  gm.SS->DullahanAuto = 1;
  WorldBoss& wb = *gm.WB;
  for (BossId b :
       {BossId::Dullahan, BossId::Galg, BossId::Kane, BossId::Auburned, BossId::TerraScraper, BossId::Endavers})
    wb.HP(b) = wb.MaxHP(b) = wb.RespawnHP(b);
}

struct Outcome {
  double souls;
  std::int32_t nextDraw;
  std::string report;
  std::array<std::string, 6> rewards;  // each boss's last reward text
  bool operator==(const Outcome&) const = default;
};

Outcome ThirtyDaysOfBosses(std::int32_t seed) {
  OfflineScene s;
  LateGame(s);
  s.Get<SaveManager>().bossRand = std::make_shared<platform::SeededRandom>(seed);
  offline::AdventureKillsAndWorldBosses(s.PassOf(2592000));
  EXPECT_EQ(s.gm->WB->EndaversFirstKill, 1);
  return {s.gm->CurrentSoul(), platform::SeededRandom(*s.Get<SaveManager>().bossRand).Next(), s.report,
          s.gm->WRR->LastRewardText};
}

TEST(OfflineBosses, ThirtyDaysOfAutomaticFightsGiveTheSameRewardsOnEveryReload) {
  const Outcome first = ThirtyDaysOfBosses(42);
  EXPECT_NE(first.report.find("You killed Dullahan 100 times\nYou killed Galg 100 times\nYou killed Kane 100 times\n"
                              "You killed Auburned 100 times\nYou killed Terra Scraper 100 times\n"
                              "You killed Endavers 100 times\n"),
            std::string::npos);
  // The rewards of seed 42: the souls and where the boss stream stands after every reward's draws.
  EXPECT_EQ(first.souls, 25000);
  EXPECT_EQ(first.nextDraw, 811833283);
  // Each boss's last reward: its calls come in the family's order, each drawing from where the one before left
  // the stream, so a boss's reward called out of turn or a wrong reward shows here.
  const std::array<std::string, 6> rewards{"+ 250 Souls",
                                           "+12min time warp",
                                           "+0 Slime Essences & 12min Slime Injector",
                                           "+3% Exp to all classes",
                                           "Terra Scraper is exhausted and has no Arena Nuke left",
                                           "Dump Bump Reset Trigger with 0.1% Power and Mount"};
  for (std::size_t b = 0; b < rewards.size(); ++b) EXPECT_EQ(first.rewards[b], rewards[b]) << b;
  EXPECT_EQ(ThirtyDaysOfBosses(42), first);
  EXPECT_NE(ThirtyDaysOfBosses(43).nextDraw, first.nextDraw);
}

}  // namespace
}  // namespace vork::test
