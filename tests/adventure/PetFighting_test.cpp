// The adventure fight: the step and its clocks, the respawn wait, outcomes, banked kills, the attacks, the
// kill rewards, the zones' kill extras, the price of a foe and the combat log.
#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "AdventureScene.h"
#include "adventure/KillExtras.h"
#include "items/InventoryScript.h"
#include "save/GameDataManager.h"
#include "save/format/GameData.h"

namespace vork {
namespace {

using test::AdventureScene;

// ---- a scripted fight -------------------------------------------------------------------------------------

TEST(AdventureFight, ScriptedFightPaysHitsCritsKillAndRewardsExactly) {
  AdventureScene s;
  // The foe has health 100, attack 30 and defense 20, so the numbers below follow by hand. The
  // critical deals 40 x 1.5 - 20 = 40, the foe's hit 30 - 10 = 20 and the double 40 x 2 - 20 = 60.
  // Defense comes off once, after the multipliers, and the two minion hits add up to exactly the
  // foe's 100.
  s.FixedMinion(40, 10, 100, /*crit*/ 10, /*critDamage*/ 50, /*double*/ 10);
  s.spawner.foe = {100, 30, 20, 5, 50, 5, 12, /*rare*/ 2};
  s.sm->CurrentMap = 0;
  s.NewFight();
  EXPECT_EQ(s.ptf->ExpGained, 12.0);
  EXPECT_EQ(s.ptf->BeastBase, 1.0);
  // Minion: critical (5 < 10), no double, hit lands. Foe: plain, not evaded. Minion: double. Then the kill's
  // companion roll (exactly on 30 of 100,000 wins) and the event flake (exactly 15 wins).
  s.random.Add({5, 50, 80, 50, 50, 50, 5, 80, 30, 15});
  // The totals are read before the fight because the assertions below check what one kill adds,
  // not absolute values.
  const double spirit = s.gm->CurrentSpirit, totalSpirit = s.gm->TotalSpirit;
  const double kills = s.ab->BattleTotalKillCurrent;

  // Each step moves the minion's clock by 2, and this minion attacks when it reaches 150, so its
  // attacks fall on steps 75 and 150. The foe's turns fall on steps 100 and 200.
  s.Step(74);
  EXPECT_EQ(s.mm->MonsterCurrentHealth, 100.0) << "the first minion attack comes on the 75th step";
  s.Step();
  EXPECT_EQ(s.mm->MonsterCurrentHealth, 60.0);
  EXPECT_EQ(s.LastLine(), "\n<color=#00F7FF>You critical hit for 40 damage.</color>");
  s.Step(24);
  EXPECT_EQ(s.pm->PetCurrentHealth, 100.0);
  s.Step();
  EXPECT_EQ(s.pm->PetCurrentHealth, 80.0) << "the first foe turn on the 100th step";
  EXPECT_EQ(s.LastLine(), "\n<color=#FF0000>Monster hits you for 20 damage.</color>");
  // Steps 101 to 150 hold the second minion attack and no foe turn, so the minion is hit exactly
  // once in the whole fight.
  s.Step(50);
  EXPECT_EQ(s.mm->MonsterCurrentHealth, 0.0);
  EXPECT_TRUE(s.ptf->MonsterDead);
  // A minion attack takes three draws and a foe attack two, so 3 + 2 + 3 plus the companion roll
  // and the flake make 10. The draws are handed out in order, so one more or one fewer anywhere
  // would shift every later result.
  EXPECT_EQ(s.random.taken, 10);

  const std::vector<std::string> tail(s.ptf->LogList.end() - 4, s.ptf->LogList.end());
  EXPECT_EQ(tail, (std::vector<std::string>{
                      "\n<color=#FF0000>Monster hits you for 20 damage.</color>",
                      "\n<color=#00F7FF>You double hit for 60 damage.</color>",
                      "\nYou killed the monster gaining 12 experience.",
                      "\n<color=#F17000>You found an event flake on the dead monster.</color>",
                  }));
  EXPECT_EQ(s.pm->PetCurrentExp, 12.0);
  EXPECT_EQ(s.pm->PetTotalExp, 12.0);
  EXPECT_EQ(s.gm->CurrentSpirit - spirit, 2.0) << "a rare foe with no trophies";
  EXPECT_EQ(s.gm->TotalSpirit - totalSpirit, 2.0);
  EXPECT_EQ(s.ab->BattleTotalKillCurrent - kills, 1.0);
  EXPECT_EQ(s.ab->BattleCritSuccessCurrent, 1.0);
  EXPECT_EQ(s.ab->BattleDoubleSuccessCurrent, 1.0);
  EXPECT_EQ(s.ab->BattleTotalDmgCurrent, 100.0);
  EXPECT_EQ(s.ab->BattleHitDmgCurrent, 60.0);
  EXPECT_EQ(s.ab->BattleHitTakenCurrent, 1.0);
  EXPECT_EQ(s.ab->BattleDmgTakenCurrent, 20.0);
  EXPECT_EQ(s.ptf->EventCandy, 1);
  EXPECT_EQ(s.auburned, 1);
  ASSERT_EQ(s.lootRolls.size(), 1u);
  EXPECT_EQ(s.lootRolls[0].zone, 0);
  EXPECT_FALSE(s.lootRolls[0].silent);
  ASSERT_EQ(s.companions.size(), 1u);
  // The companion zone is one above the map's zone 0. The id of -1 marks a companion picked by
  // zone; the fixed-template test further down shows the reverse, a zone of -1 with a real id.
  EXPECT_EQ(s.companions[0].zone, 1);
  EXPECT_EQ(s.companions[0].id, -1);

  // The respawn wait of 3 s is 151 steps of the single-precision 0.02; then a new foe and a full minion.
  s.Step(150);
  EXPECT_EQ(s.spawner.spawns, 1);
  s.Step();
  EXPECT_EQ(s.spawner.spawns, 2);
  EXPECT_FALSE(s.ptf->MonsterDead);
  EXPECT_EQ(s.pm->PetCurrentHealth, 100.0);
  EXPECT_EQ(s.ptf->TimeRemaining, 2000.0);
  // The wait subtracts its 3 seconds instead of resetting to zero: 151 x 0.02 - 3 leaves about
  // 0.02.
  EXPECT_NEAR(s.ptf->MonsterTick, 0.02, 1e-6) << "the remainder carries over";
}

// The single-precision 0.02 is slightly less than 0.02, so 150 steps add up to just under 3
// seconds and one more step is needed.
TEST(AdventureFight, RespawnWaitOfThreeSecondsTakes151Steps) {
  AdventureScene s;
  s.FixedMinion(40, 10, 100);
  EXPECT_EQ(s.mm->MonsterRespawn, 3.0f);
  s.ptf->FightLost = true;  // a zone change: the respawn wait, without an outcome
  s.ptf->TimeRemaining = 500;
  int steps = 0;
  // The cap of 1000 makes a foe that never spawns fail the step count below instead of hanging the
  // test.
  while (s.spawner.spawns == 0 && steps < 1000) {
    s.Step();
    ++steps;
  }
  EXPECT_EQ(steps, 151);
  EXPECT_FALSE(s.ptf->FightLost);
}

TEST(AdventureFight, LockedBelowStage12) {
  AdventureScene s;
  s.FixedMinion(40, 10, 100);
  s.NewFight();
  s.gm->PetStage = 11;
  // An open fight of 200 steps would hold two minion attacks and two foe turns. Unmoved clocks and
  // zero draws show that the lock stops the whole step, not just the damage.
  s.Step(200);
  EXPECT_EQ(s.ptf->RoundTickCurrent, 0.0);
  EXPECT_EQ(s.ptf->TimeRemaining, 2000.0);
  EXPECT_EQ(s.random.taken, 0);
  s.gm->PetStage = 12;
  // The stage is read on each step, so the fight starts with the first step after it reaches 12,
  // without a new spawn.
  s.Step();
  EXPECT_EQ(s.ptf->RoundTickCurrent, 2.0);
}

TEST(AdventureFight, FightWithoutHitsTimesOutAfter1000StepsAndRunsAway) {
  AdventureScene s;
  s.FixedMinion(10, 100, 100);
  s.spawner.foe.defense = 50;  // neither side gets through
  s.NewFight();
  // The time limit starts at 2000 and falls by 2 a step, so it reaches zero on step 1000 and the
  // fight is still open after 999.
  s.Step(999);
  EXPECT_FALSE(s.ptf->FightLost);
  s.Step();
  EXPECT_TRUE(s.ptf->FightLost);
  EXPECT_EQ(s.ptf->Display.MonsterHPText, "Lost");
  EXPECT_EQ(s.LastLine(), "\n<color=#575757>You took too long the monster ran away.</color>");
  EXPECT_EQ(s.pm->PetCurrentExp, 0.0);
}

// The time-out is tested before the foe's death: a kill in the step in which the time runs out is a loss.
TEST(AdventureFight, AKillInTheStepTheTimeRunsOutIsALostFight) {
  for (const int steps : {999, 1000}) {
    SCOPED_TRACE(steps);
    AdventureScene s;
    // A hit every 100 steps; ten hits of 10 kill the foe on step 1000, or one step early on a head start.
    s.FixedMinion(30, 100, 100, 0, 50, 0, 5, /*speed*/ 200);
    // A hit deals 30 - 20 = 10, and at speed 200 with 2 a step it comes every 100 steps, so the
    // tenth hit takes the last of the 100 health on step 1000.
    s.spawner.foe.health = 100;
    // Draws beyond the scripted ones return this value. At 50 the minion's attacks are neither
    // critical, double nor evaded, so each hit deals the same 10.
    s.random.fallback = 50;
    s.NewFight();
    // For 999 the head start is 2, one step's worth, which moves all ten hits one step earlier.
    // For 1000 it is 0.
    s.ptf->RoundTickCurrent = 2 * (1000 - steps);
    s.Step(steps);
    // The foe's health is gone in both runs, so the different outcomes below come only from which
    // check is made first.
    EXPECT_TRUE(s.mm->MonsterCurrentHealth < 0.1);
    const bool lastStep = steps == 1000;
    EXPECT_EQ(s.ptf->FightLost, lastStep);
    EXPECT_EQ(s.ptf->MonsterDead, !lastStep);
    EXPECT_EQ(s.pm->PetCurrentExp, lastStep ? 0.0 : 12.0);
    EXPECT_EQ(s.ptf->Display.MonsterHPText, lastStep ? "Lost" : "Dead");
  }
}

TEST(AdventureFight, DeadMinionAndTimeOutWriteBothLinesAndPayNothing) {
  AdventureScene s;
  s.FixedMinion(10, 10, 100);
  s.NewFight();
  // Both flags are set by hand so that one call meets both outcomes. MonsterReward goes by these
  // two flags: other tests call it with neither set and without MonsterDead, and it pays in full.
  s.ptf->PetDead = s.ptf->FightLost = true;
  const double spirit = s.gm->CurrentSpirit;
  s.ptf->MonsterReward();
  const std::vector<std::string> log = s.Log();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0], "\n<color=#575757><size=20>You died.... shame!</color></size>");
  EXPECT_EQ(log[1], "\n<color=#575757>You took too long the monster ran away.</color>");
  EXPECT_EQ(s.gm->CurrentSpirit, spirit);
  EXPECT_TRUE(s.lootRolls.empty());
}

TEST(AdventureFight, ParryAndParalysisSkipFoeTurnsInRhythm) {
  AdventureScene s;
  s.FixedMinion(10, 10, 100);
  s.NewFight();
  // Both reactions are armed at once to show their order. The parry takes the foe's turn on step
  // 100 and the paralysis the one on step 200; each is used up by a single turn.
  s.fa->ParryAttackOnOff = 1;
  s.fa->ParalyzeOnOff = 1;
  s.ptf->RoundTickCurrent = -1e9;  // the minion stays quiet
  s.Step(200);
  const std::vector<std::string> log = s.Log();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0], "\n<color=#0A0087>You parry the monster attack.</color>");
  EXPECT_EQ(log[1], "\n<color=#56008E>Monster is paralyzed.</color>");
  // A skipped turn takes no draws at all, so it does not disturb the random sequence.
  EXPECT_EQ(s.random.taken, 0);
  s.Step(100);
  // The foe's critical and evade draws. Draws served by the fallback count as taken too.
  EXPECT_EQ(s.random.taken, 2) << "the third turn attacks";
}

TEST(AdventureFight, DeathThresholdIsTheSinglePrecisionTenth) {
  struct Case {
    double health;
    bool dead;
  };
  // The limit of 0.1 in single precision is about 0.1000000015, just above the double 0.1, so a
  // health of exactly 0.1 counts as dead. A double-precision limit with a strict comparison would
  // leave that foe alive.
  for (const Case c : {Case{0.05, true}, Case{0.1, true}, Case{0.11, false}}) {
    AdventureScene s;
    s.FixedMinion(10, 100, 100);
    s.NewFight();
    s.mm->MonsterCurrentHealth = c.health;
    // A step of zero length moves no clock, so neither side attacks and only the test for death
    // can change the state.
    s.runtime->Step(0.0f);
    EXPECT_EQ(s.ptf->MonsterDead, c.dead) << c.health;
  }
}

// ---- portals and banked kills -----------------------------------------------------------------------------

TEST(AdventurePortal, MachineSpawnedOverADeadFoeIsFoughtAndNeverAttacks) {
  AdventureScene s;
  s.FixedMinion(10000, 10, 100, 0, 50, 0);
  s.sm->CurrentMap = 9;
  s.mm->MonsterCurrentHealth = -3;  // the last foe lies dead
  s.NewFight();                     // the machine: its spawn leaves the health as it was
  EXPECT_EQ(s.ptf->ExpGained, 0.0);
  s.Step(300);
  // The hits fall on steps 75, 150, 225 and 300. At a portal the damage goes to DimensionalHP and
  // not to MonsterCurrentHealth, which is why the leftover -3 does not end the fight.
  EXPECT_EQ(s.mp->DimensionalHP, 5e6 - 4 * 4000.0) << "four hits of 10,000 past the defense of 6,000";
  // Three foe turns would have fallen within these 300 steps, so a count of zero means the machine
  // takes none.
  EXPECT_EQ(s.ab->BattleHitTakenCurrent, 0.0);
  EXPECT_FALSE(s.ptf->MonsterDead);
  EXPECT_EQ(s.ptf->TimeRemaining, 2000.0) << "no time limit at a portal";
}

TEST(AdventurePortal, BrokenPortalNotifiesSavesAndPaysNoLootThenZonePaysNormally) {
  AdventureScene s;
  s.FixedMinion(10000, 10, 100, 0, 50, 0);
  s.sm->CurrentMap = 9;
  s.NewFight();
  // This is under the same 0.1 limit that decides an ordinary foe's death, so the zero-length step
  // is enough to break the portal.
  s.mp->DimensionalHP = 0.05;
  s.runtime->Step(0.0f);
  EXPECT_TRUE(s.ptf->MonsterDead);
  EXPECT_EQ(s.mp->DimensionalDead, 1);
  EXPECT_EQ(s.locations, 1);
  // The kill that breaks the portal gives neither a loot roll nor a companion. Those start with
  // the next kill in the zone.
  EXPECT_TRUE(s.lootRolls.empty());
  EXPECT_TRUE(s.companions.empty());
  EXPECT_EQ(s.ptf->BeastBase, 7.0);
  // The next kill in zone 9 runs the roll.
  s.ptf->MonsterDead = false;
  // The flag is already 1, so this kill is an ordinary zone kill and makes its loot roll.
  s.ptf->MonsterReward();
  EXPECT_EQ(s.lootRolls.size(), 1u);
  // Only a flag of 1 counts as broken here: the next kill over any other value breaks the portal again.
  s.sm->CurrentMap = 18;
  s.mp->DimensionalDead2 = 2;
  s.ptf->MonsterLootZone();
  EXPECT_EQ(s.mp->DimensionalDead2, 1);
  EXPECT_EQ(s.locations, 2);
  EXPECT_EQ(s.lootRolls.size(), 1u);
}

// In the game scene (no test hooks) the fight's call retitles the zone on the map at once.
TEST(AdventurePortal, TheGameSceneLetsABrokenPortalRetitleItsZone) {
  // This scene keeps the real callbacks, while AdventureScene only counts the calls to
  // CurrentLocation. The test therefore covers the link from the fight to the map's title.
  test::HeadlessScene s;
  auto& sm = s.Get<StageMap>();
  sm.CurrentMap = 29;
  sm.CurrentLocation();
  ASSERT_EQ(sm.MapNameText, "Dimensional Portal 3");
  s.Get<MonsterPop>().DimensionalDead3 = 1;
  // The title is worked out when CurrentLocation runs, so the call has to come after the portal's
  // flag is set.
  s.Get<PetFighting>().Calls.CurrentLocation();
  EXPECT_EQ(sm.MapNameText, "<size=25>Land Of Giants</size>");
}

TEST(AdventurePortal, ABatchTooWeakForThePortalIsDroppedWhole) {
  AdventureScene s;
  s.FixedMinion(1000, 10, 100, 0, 50, 0);  // average hit far below the machine's 6,000
  s.sm->CurrentMap = 9;
  s.NewFight();
  // Banked kills at a standing portal are worked out from the minion's average hit. An average of
  // 1000 against a defense of 6000 does nothing, so all ten are discarded and none is kept for
  // later.
  s.ptf->OfflineMobKilled = 10;
  s.Step();
  EXPECT_EQ(s.ptf->OfflineMobKilled, 0.0);
  EXPECT_EQ(s.mp->DimensionalHP, 5e6);
  EXPECT_EQ(s.ptf->RoundTickCurrent, 0.0) << "the step went to the batch";
  // A stronger minion later finds nothing left to bank; its own hits get through as usual.
  s.pm->SetPetDamage(10000);
  // The discarded batch left the minion's clock at 0, so the first real hit needs the full 75
  // steps and deals 10000 - 6000 = 4000.
  s.Step(75);
  EXPECT_EQ(s.ptf->OfflineMobKilled, 0.0);
  EXPECT_EQ(s.mp->DimensionalHP, 5e6 - 4000.0);
  EXPECT_EQ(s.spawner.instaSpawns, 0);
}

TEST(AdventurePortal, BatchThatBreaksThePortalKeepsTheRestAsZoneKills) {
  AdventureScene s;
  s.FixedMinion(10000, 10, 100, 0, 50, 0);
  s.sm->CurrentMap = 9;
  s.NewFight();
  s.mp->DimensionalHP = 100;
  s.ptf->OfflineMobKilled = 10;
  // One average hit of 4000 is more than the 100 left, so a single banked kill is spent on the
  // portal. The step ends there, with 10 - 1 = 9 still in the bank.
  s.Step();
  EXPECT_EQ(s.ptf->OfflineMobKilled, 9.0) << "one banked hit broke it";
  EXPECT_EQ(s.mp->DimensionalDead, 1);
  // With the portal's flag now 1, the nine left over are paid as ordinary zone kills, each with
  // its own quick spawn.
  s.Step();
  EXPECT_EQ(s.ptf->OfflineMobKilled, 0.0);
  EXPECT_EQ(s.spawner.instaSpawns, 9);
}

TEST(AdventureBatch, BankedKillsGoAt500AStepSilently) {
  AdventureScene s;
  s.FixedMinion(40, 10, 100);
  s.sm->CurrentMap = 0;
  s.NewFight();
  s.ptf->OfflineMobKilled = 1234;
  // The log is emptied after the spawn so that the last check sees only what the batch writes.
  s.ptf->LogList.clear();
  s.Step();
  EXPECT_EQ(s.ptf->OfflineMobKilled, 734.0);
  // The bank goes 1234, 734, 234, 0: two full steps of 500 and a last one of 234.
  s.Step();
  s.Step();
  EXPECT_EQ(s.ptf->OfflineMobKilled, 0.0);
  EXPECT_EQ(s.spawner.instaSpawns, 1234);
  EXPECT_EQ(s.pm->PetTotalExp, 1234 * 12.0);
  EXPECT_EQ(s.auburnedSilent, 1234);
  EXPECT_EQ(s.lootRolls.size(), 1234u);
  EXPECT_TRUE(s.lootRolls.back().silent);
  EXPECT_TRUE(s.ptf->LogList.empty());

  // A fraction above zero still pays one whole kill and takes a whole 1 from the bank, so 0.5 ends
  // at -0.5. Code that reads the bank must therefore treat a negative value as empty.
  s.ptf->OfflineMobKilled = 0.5;
  s.Step();
  EXPECT_EQ(s.ptf->OfflineMobKilled, -0.5);
  EXPECT_EQ(s.spawner.instaSpawns, 1235);
}

TEST(AdventureBatch, ItemsWonDuringALongBatchCountOnceItEnds) {
  AdventureScene s;
  s.FixedMinion(40, 10, 100);
  auto& inv = *s.m.Get<InventoryScript>();
  Armor* ring = nullptr;
  // Any ring will do. Its Power and PowerIncrease are overwritten below, so the expected sum does
  // not depend on the item data.
  for (const auto& item : inv.items)
    if (Armor* a = item->AsArmor(); a != nullptr && a->armorType == ArmorType::Ring) {
      ring = a;
      break;
    }
  ASSERT_NE(ring, nullptr);
  ring->Power = 10;
  ring->PowerIncrease = 1;
  bool given = false;
  s.ptf->Calls.ZoneLootRoll = [&](std::int32_t, bool) {
    // The callback runs for each kill, so the flag lets just one ring through. It takes AddItem's
    // result, so a refused item would be tried again on the next kill.
    if (!given) given = inv.AddItem(ring, 1);
  };
  s.sm->CurrentMap = 0;
  s.NewFight();
  s.ptf->OfflineMobKilled = 600;
  // This step pays 500 of the 600 kills. The ring is already in the bag, but 100 kills are still
  // pending, so the item sums have not been redone.
  s.Step();
  ASSERT_TRUE(given);
  EXPECT_EQ(s.pm->PullDamage, 0.0) << "the sums wait while many kills are pending";
  s.Step();
  EXPECT_EQ(s.ptf->OfflineMobKilled, 0.0);
  // A tenth of 10 + 1, Power plus one PowerIncrease.
  EXPECT_DOUBLE_EQ(s.pm->PullDamage, 1.1) << "the ring in the bag at a tenth, once the batch is done";
}

// ---- the attacks ------------------------------------------------------------------------------------------

TEST(AdventureAttacks, MinionAttackRollsAndKinds) {
  struct Case {
    const char* name;
    // The evade chance belongs to the foe, the critical and double chances to the minion. Evasion
    // includes its limit: a draw equal to the chance evades, so even a chance of 0 evades a draw
    // of 0.
    double evade, crit, dbl, damage;
    std::vector<float> rolls;  // Critical, Double, MonsterEvade
    double health;             // the foe's health after the attack (100 before, defense 20)
    const char* line;
  };
  const Case cases[] = {
      {"evade 100 always evades",
       100,
       6,
       6,
       40,
       {50, 50, 100},
       100,
       "\n<color=#575757>The monster evades your attack</color>"},
      {"evade 0 still evades a 0",
       0,
       6,
       6,
       40,
       {50, 50, 0},
       100,
       "\n<color=#575757>The monster evades your attack</color>"},
      {"double critical",
       5,
       100,
       100,
       40,
       {99, 99, 50},
       100 - (40 * 1.5 * 2 - 20),
       "\n<color=#00F7FF>You double critical hit for 100 damage.</color>"},
      {"plain hit", 5, 6, 6, 40, {50, 50, 50}, 80, "\n<color=#00F7FF>You hit for 20 damage.</color>"},
      {"plain hit equal to the defense",
       5,
       6,
       6,
       20,
       {50, 50, 50},
       100,
       "\n<color=#FFFFFF>You hit for 0 damage.</color>"},
      {"critical hit stopped",
       5,
       6,
       6,
       10,
       {1, 50, 50},
       100,
       "\n<color=#00F7FF>You critical hit for 0 damage.</color>"},
  };
  for (const Case& c : cases) {
    AdventureScene s;
    s.FixedMinion(c.damage, 10, 100, c.crit, 50, c.dbl);
    s.spawner.foe.evade = c.evade;
    s.NewFight();
    for (float r : c.rolls) s.random.draws.push_back(r);
    // The round is called directly, without the clocks, so each case is exactly one attack. A
    // stopped critical, 10 x 1.5 = 15 against 20, is reported as 0 damage and never heals the foe.
    s.ptf->FightingRound();
    EXPECT_EQ(s.mm->MonsterCurrentHealth, c.health) << c.name;
    EXPECT_EQ(s.LastLine(), c.line) << c.name;
  }
  AdventureScene s;
  s.FixedMinion(10, 10, 100, 100, 50, 0);
  s.NewFight();
  s.random.Add({1, 50, 50});
  s.ptf->FightingRound();
  EXPECT_EQ(s.ab->BattleCritSuccessCurrent, 1.0) << "a stopped critical still counts";
  EXPECT_EQ(s.ab->BattleTotalDmgCurrent, 0.0);
  s.mm->MonsterCurrentHealth = 0;
  // The foe's health is tested before the first draw, so a call on a dead foe leaves the random
  // sequence alone.
  s.ptf->FightingRound();
  EXPECT_EQ(s.random.taken, 3) << "no attack on a dead foe";
}

TEST(AdventureAttacks, FoeAttackReactions) {
  struct Case {
    const char* name;
    double attack;
    bool crit;
    // At most one reaction is armed per case. A counter returns the whole attack with neither
    // side's defense taken off: 30 x 2 = 60, leaving the foe 40.
    int counter, absorb, block;
    // A block halves the attack before the defense: 40 / 2 - 10 = 10, not (40 - 10) / 2 = 15.
    // Absorbing heals the damage after defense, capped at the missing health, so 100 - 10 = 90
    // heals only 50, and the line reports the healed amount.
    double petHealth, foeHealth;  // after (before: minion 50 of 100, foe 100; minion defense 10)
                                  // a critical attack is twice the attack
    const char* line;
  };
  const Case cases[] = {
      {"plain hit", 30, false, 0, 0, 0, 30, 100, "\n<color=#FF0000>Monster hits you for 20 damage.</color>"},
      {"plain hit stopped", 10, false, 0, 0, 0, 50, 100, "\n<color=#FF0000>Monster hits you for 0 damage.</color>"},
      {"critical equal to the defense hits for 0", 5, true, 0, 0, 0, 50, 100,
       "\n<color=#FF0000>Monster critical hits you for 0 damage.</color>"},
      {"counter on a critical", 30, true, 1, 0, 0, 50, 40,
       "\n<color=#C12200>You counter monster critical attack, he hit himself for 60 damage.</color>"},
      {"absorb heals the damage", 30, false, 0, 1, 0, 70, 100,
       "\n<color=#006F11>You absorb the monster attack healing 20 HP.</color>"},
      {"absorb up to full", 100, false, 0, 1, 0, 100, 100,
       "\n<color=#006F11>You absorb the monster attack healing 50 HP.</color>"},
      {"absorb of a stopped hit heals nothing", 8, false, 0, 1, 0, 50, 100,
       "\n<color=#006F11>You absorb the monster attack healing 0 HP.</color>"},
      {"block halves", 40, false, 0, 0, 1, 40, 100,
       "\n<color=#0A0087>You block a part of the monster attack taking 10 damage.</color>"},
      {"block of twice the defense is full", 20, false, 0, 0, 1, 50, 100,
       "\n<color=#0A0087>You fully blocked the monster attack.</color>"},
      {"critical block of the same strength is partial for 0", 10, true, 0, 0, 1, 50, 100,
       "\n<color=#0A0087>You block a part of the monster critical attack taking 0 damage.</color>"},
  };
  for (const Case& c : cases) {
    AdventureScene s;
    s.FixedMinion(10, 10, 100);
    s.spawner.foe.attack = c.attack;
    s.spawner.foe.critDamage = 100;
    s.NewFight();
    s.pm->PetCurrentHealth = 50;
    s.fa->CounterAttackOnOff = c.counter;
    s.fa->AbsorbAttackOnOff = c.absorb;
    s.fa->BlockAttackOnOff = c.block;
    s.random.Add({c.crit ? 1.0f : 50.0f, 50});
    s.ptf->MonsterFightingRound();
    EXPECT_DOUBLE_EQ(s.pm->PetCurrentHealth, c.petHealth) << c.name;
    EXPECT_DOUBLE_EQ(s.mm->MonsterCurrentHealth, c.foeHealth) << c.name;
    EXPECT_EQ(s.LastLine(), c.line) << c.name;
    // A reaction is used up by the attack it answers, even when it changes nothing, as with an
    // absorbed hit of 0.
    EXPECT_EQ(s.fa->CounterAttackOnOff + s.fa->AbsorbAttackOnOff + s.fa->BlockAttackOnOff, 0) << c.name;
    // Countered, absorbed and blocked attacks all count as hits taken. Only the evaded one below
    // does not.
    EXPECT_EQ(s.ab->BattleHitTakenCurrent, 1.0) << c.name;
  }
  AdventureScene s;
  s.FixedMinion(10, 10, 100, 6, 50, 6, /*evade*/ 5);
  s.NewFight();
  // The second draw equals the minion's evade chance of 5, which is enough to evade.
  s.random.Add({50, 5});
  s.ptf->MonsterFightingRound();
  EXPECT_EQ(s.LastLine(), "\n<color=#575757>You evade the monster's attack.</color>");
  EXPECT_EQ(s.ab->BattleHitTakenCurrent, 0.0);
}

// ---- kill rewards -----------------------------------------------------------------------------------------

TEST(AdventureRewards, SoulProgressGrowsWithTrophiesUpToTwice) {
  struct Case {
    std::int32_t trophies;
    double gain;
  };
  // The gain is the foe's rarity x (1 + trophies / 10000), with the bonus capped at 1. With rarity
  // 4, 5000 trophies give 4 x 1.5 = 6, and anything from 10000 up gives 8.
  for (const Case c : {Case{0, 4}, Case{5000, 6}, Case{10000, 8}, Case{30000, 8}}) {
    AdventureScene s;
    s.FixedMinion(10, 10, 100);
    s.spawner.foe.rarity = 4;
    s.NewFight();
    s.ab->AchievementTrophy = c.trophies;
    const double before = s.gm->CurrentSpirit;
    s.ptf->MonsterReward();
    EXPECT_EQ(s.gm->CurrentSpirit - before, c.gain) << c.trophies;
  }
}

TEST(AdventureRewards, BarrenAndFoodZones) {
  AdventureScene s;
  s.FixedMinion(10, 10, 100);
  s.sm->CurrentMap = 12;
  s.NewFight();
  EXPECT_EQ(s.ptf->ExpGained, 0.0);
  const double kills = s.ab->BattleTotalKillCurrent;
  s.ptf->LogList.clear();
  s.ptf->MonsterReward();
  EXPECT_EQ(s.Log().front(), "\nYou killed the monster gaining ... erf what ?? Nothing..... greedy");
  // A kill worth no experience still counts in the totals.
  EXPECT_EQ(s.ab->BattleTotalKillCurrent - kills, 1.0);
  EXPECT_EQ(s.lootRolls.size(), 1u) << "the barren zone still rolls its loot";
  EXPECT_EQ(s.auburned, 1);

  s.sm->CurrentMap = 7;
  s.ptf->UnlockSpecial4 = 56789;
  s.ptf->MonsterReward();
  EXPECT_EQ(s.ptf->UnlockSpecial4, 56790);
  // The zone's counter grows with a kill paid by MonsterReward but not with one paid as a banked
  // kill.
  s.ptf->MonsterInstaReward();
  EXPECT_EQ(s.ptf->UnlockSpecial4, 56790);
  EXPECT_EQ(s.pm->PetCurrentExp, 0.0);
}

TEST(AdventureRewards, BeastmasterExperienceByClasses) {
  struct Case {
    std::int32_t main, sub;
    double level, added;  // with BeastBase 10: 10^2 = 100
  };
  // Class 5 as main earns 200, and sub class 7 adds 100 from level 165 on, with 164 just short. As
  // sub class at level 30, class 5 earns 200 beside main class 2 and 300 beside main class 3.
  // Without class 5 the level does not matter and nothing is earned.
  const Case cases[] = {
      {5, 0, 0, 200}, {5, 7, 165, 300}, {5, 7, 164, 200}, {3, 5, 30, 300}, {2, 5, 30, 200}, {1, 2, 500, 0},
  };
  for (const Case& c : cases) {
    AdventureScene s;
    auto& cl = *s.m.Get<ClassesMain>();
    cl.CurrentMainClass = c.main;
    cl.CurrentSubClass = c.sub;
    cl.BeastmasterLevel = c.level;
    cl.ClassesMulti = cl.SubClassesMulti = 1;
    cl.BeastmasterCurrentExp = 0;
    s.ptf->BeastBase = 10;
    s.ptf->BeastExpGained();
    EXPECT_EQ(cl.BeastmasterCurrentExp, c.added) << c.main << "/" << c.sub << " at " << c.level;
  }
}

// ---- the price of a foe -----------------------------------------------------------------------------------

TEST(AdventureExperience, LevelCapShrinksTheExperienceInSinglePrecision) {
  struct Case {
    std::int32_t zone;
    double level, stage, exp, beastBase;
  };
  // The factor is e^x of x = (level - cap) x -0.15 in single precision.
  const float f1 = static_cast<float>(std::exp(static_cast<double>(-0.15f)));
  const float f10 = static_cast<float>(std::exp(static_cast<double>(-1.5f)));
  const Case cases[] = {
      {0, 15, 12, 100, 1},                            // at the cap: full
      {0, 16, 12, 100 * static_cast<double>(f1), 1},  // one past it
      {0, 25, 12, 100 * static_cast<double>(f10), 1},
      {49, 1, 800, 100, 100},
      {49, 1, 900, 200, 200},
      {22, 1, 12, 0, 0},
      {60, 1, 12, 0, 0},
  };
  for (const Case& c : cases) {
    AdventureScene s;
    s.sm->CurrentMap = c.zone;
    s.pm->SetPetLevel(c.level);
    s.gm->PetStage = c.stage;
    s.mm->ExpReward = 100;
    // At level 16 with a cap of 15, 100 becomes about 86.07; at level 25 it is about 22.31. In
    // zone 49 the stage matters instead: going from 800 to 900 doubles both the experience and
    // BeastBase.
    s.ptf->ExpReward();
    EXPECT_EQ(s.ptf->ExpGained, c.exp) << c.zone << " level " << c.level;
    EXPECT_EQ(s.ptf->BeastBase, c.beastBase) << c.zone;
  }
  // The comparisons above use factors computed here, so this checks one of them against the known
  // value of e^-0.15.
  EXPECT_NEAR(static_cast<double>(f1), 0.8607, 1e-4);
}

// ---- kill extras ------------------------------------------------------------------------------------------

// Each kill reads its zone's slice of the finds and its portal: the slices are the list filtered by zone, in
// list order, and out-of-range zones get none.
TEST(AdventureKillExtras, EachZoneSeesExactlyItsFindsInListOrderAndItsPortal) {
  std::size_t seen = 0;
  // The loop runs one zone past each end, so -1 and kZones test the out-of-range answers: an empty
  // slice and no portal.
  for (std::int32_t z = -1; z <= KillExtras::kZones; ++z) {
    std::vector<const KillExtras::Find*> expected;
    for (const KillExtras::Find& f : KillExtras::Finds())
      if (f.zone == z) expected.push_back(&f);
    const std::span<const KillExtras::Find> got = KillExtras::FindsIn(z);
    ASSERT_EQ(got.size(), expected.size()) << z;
    // Addresses are compared, not contents, so a slice has to point into the list itself and a
    // copy would fail.
    for (std::size_t k = 0; k < got.size(); ++k) EXPECT_EQ(&got[k], expected[k]) << z;
    seen += got.size();
    const KillExtras::Portal* portal = nullptr;
    for (const KillExtras::Portal& p : KillExtras::Portals())
      if (p.zone == z && portal == nullptr) portal = &p;
    EXPECT_EQ(KillExtras::PortalIn(z), portal) << z;
  }
  // The slices together cover the whole list, so no find sits in a zone that the loop cannot
  // reach.
  EXPECT_EQ(seen, KillExtras::Finds().size());
}

TEST(AdventureKillExtras, FishingFindsOnceEachWithASave) {
  AdventureScene s;
  s.sm->CurrentMap = 11;
  // The first draw loses the companion roll, which comes before the zone's own finds. The next two
  // win the rod and the bait.
  s.random.Add({99999, /*rod*/ 5, /*bait*/ 10});
  s.ptf->MonsterLootZone();
  EXPECT_EQ(s.ptf->UnlockAdvRod1, 1);
  EXPECT_EQ(s.ptf->UnlockAdvBait4, 1);
  const int taken = s.random.taken;
  s.ptf->MonsterLootZone();
  // A find already made is skipped before its draw, so the number of draws per kill shrinks as
  // things are found.
  EXPECT_EQ(s.random.taken, taken + 1) << "only the companion roll once both are found";
}

TEST(AdventureKillExtras, QuestItemsCountUpToTheTarget) {
  AdventureScene s;
  auto& quest = *s.m.Get<MasterBaitQuest>();
  quest.Quest1 = 2;
  // One short of the target, so a single win reaches 10 and the next kill shows that the count
  // stops there.
  quest.Quest1Item1 = 9;
  s.sm->CurrentMap = 1;
  s.random.Add({99999, 10});
  s.ptf->MonsterLootZone();
  EXPECT_EQ(quest.Quest1Item1, 10);
  EXPECT_EQ(s.LastLine(), "\nYou found a stick. (10/10)");
  const int taken = s.random.taken;
  s.ptf->MonsterLootZone();
  EXPECT_EQ(s.random.taken, taken + 1) << "no quest draw once the target is met";
}

TEST(AdventureKillExtras, FixedTemplateCompanionsUseWeight10) {
  AdventureScene s;
  s.sm->CurrentMap = 19;
  // The winning draw includes the weight itself: 10.5 misses and 10 wins.
  s.random.Add({10.5f, 10});
  s.ptf->MonsterLootZone();
  EXPECT_TRUE(s.companions.empty());
  s.ptf->MonsterLootZone();
  ASSERT_EQ(s.companions.size(), 1u);
  EXPECT_EQ(s.companions[0].zone, -1);
  EXPECT_EQ(s.companions[0].id, 9);
}

// ---- the combat log ---------------------------------------------------------------------------------------

TEST(AdventureLog, KeepsTheNewestLines) {
  AdventureScene s;
  s.ptf->LogList.clear();
  for (int k = 1; k <= 60; ++k) s.ptf->Log("\n" + std::to_string(k));
  ASSERT_EQ(s.ptf->LogList.size(), 50u);
  EXPECT_EQ(s.ptf->LogList.front(), "\n11");
  EXPECT_EQ(s.ptf->LogList.back(), "\n60");
  // Each line carries its own leading newline and the text is a plain join, so the first seven
  // characters are two whole lines and the break before the third.
  EXPECT_EQ(s.ptf->CombatLog().substr(0, 7), "\n11\n12\n");
}

// ---- a loaded game ----------------------------------------------------------------------------------------

TEST(AdventureLoad, LoadRefillsTheMinionAndBringsANewFoe) {
  AdventureScene s;
  auto& data = *s.m.Get<GameDataManager>();
  // The managers have to be set before the snapshot is taken, since the data manager works through
  // them.
  data.SetManagers(s.m);
  auto record = data.GetDataSnapshot();
  // The saved health is far below the saved maximum, so a result of 300 can only come from a
  // refill and not from restoring the 5.
  record->PetCurrentHealth = 5;
  record->PetMaxHealth = 300;
  s.ptf->PetDead = true;
  s.ptf->TimeRemaining = 40;
  const int spawns = s.spawner.spawns;
  ASSERT_TRUE(data.LoadDataFromSnapshot(*record));
  EXPECT_EQ(s.pm->PetCurrentHealth, 300.0);
  // Loading also starts a fresh fight: exactly one new foe, the death flag cleared and the full
  // time limit back.
  EXPECT_EQ(s.spawner.spawns, spawns + 1);
  EXPECT_FALSE(s.ptf->PetDead);
  EXPECT_EQ(s.ptf->TimeRemaining, 2000.0);
}

}  // namespace
}  // namespace vork
