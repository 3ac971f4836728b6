// The world bosses: their gates, hit rules and logs, the kill with its respawn an hour later (less the trophy
// bonuses) and new hit points, the schedule texts across the hour, joins and the automatic fights, the ready
// markers, the ending; their timers in a running game; and the unique-item claims.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdventureScene.h"
#include "items/WorldBossClaims.h"

namespace vork {
namespace {

using test::AdventureScene;
using test::ScriptedRandom;

struct BossScene : AdventureScene {
  BossScene() {
    wb = m.Get<WorldBoss>();
    wrr = m.Get<WorldRaidReward>();
    ocf = m.Get<OpenCloseFeature>();
    ss = m.Get<SoulShop>();
    tm = m.Get<TrophyMain>();
    is = m.Get<InventoryScript>();
    wb->CancelInvoke();  // the tests call the boss steps themselves
    wb->Rand = &hits;
    wrr->Rand = &hits;
    gm->PetStage = 30;
    FixedMinion(1000, 400, 5000, 50, 100, 30);
    pm->SetPetLevel(50);
  }
  // Every gate open: stage, level and the three other features' conditions.
  void OpenAllGates() {
    gm->PetStage = 800;
    pm->SetPetLevel(501);
    m.Get<AlchemyLab>()->UWorldBoss3 = 1;
    auto* ac = m.Get<AcceptChallenge>();
    ac->Challenge13Completion = 3;
    ac->Challenge14Completion = 1;
    ac->IFChallenge1Completion = 35;
  }
  std::string LastLine(BossId boss) const {
    const auto& lines = wb->LogOf(boss).lines;
    return lines.empty() ? std::string() : lines.back();
  }
  void Frame() { runtime->Step(0.0f); }

  WorldBoss* wb = nullptr;
  WorldRaidReward* wrr = nullptr;
  OpenCloseFeature* ocf = nullptr;
  SoulShop* ss = nullptr;
  TrophyMain* tm = nullptr;
  InventoryScript* is = nullptr;
  ScriptedRandom hits;
};

TEST(WorldBossStart, BossesBeginAliveWithTheirFirstHitPointsAndEmptyLogsOfThirtyLines) {
  BossScene s;
  const double first[kBossCount] = {500'000, 50'000'000, 3'000'000'000, 750'000, 5'000'000, 5'000'000};
  for (int k = 0; k < kBossCount; ++k) {
    const auto boss = static_cast<BossId>(k);
    EXPECT_EQ(s.wb->HP(boss), first[k]) << WorldBoss::Name(boss);
    EXPECT_EQ(s.wb->MaxHP(boss), first[k]);
    EXPECT_TRUE(s.wb->Alive(boss));
    EXPECT_EQ(s.wb->LogOf(boss).cap, 30);
    EXPECT_TRUE(s.wb->LogOf(boss).lines.empty());
  }
  EXPECT_FALSE(s.wb->EntryWindow || s.wb->BossWindow);
}

TEST(WorldBossGates, EachBossNeedsItsStageLevelAndFeatureCondition) {
  BossScene s;
  s.OpenAllGates();
  for (int k = 0; k < kBossCount; ++k) EXPECT_TRUE(s.wb->GateHolds(static_cast<BossId>(k))) << k;
  s.pm->SetPetLevel(500);  // one short of Endavers
  EXPECT_FALSE(s.wb->GateHolds(BossId::Endavers));
  EXPECT_TRUE(s.wb->GateHolds(BossId::TerraScraper));
  s.m.Get<AlchemyLab>()->UWorldBoss3 = 0;
  EXPECT_FALSE(s.wb->GateHolds(BossId::Kane));
  s.gm->PetStage = 29;
  EXPECT_FALSE(s.wb->GateHolds(BossId::Dullahan));

  // A join on a locked boss is ignored altogether.
  s.wb->JoinDulla();
  EXPECT_EQ(s.wb->DullahanJoinFight, 0);
  EXPECT_EQ(s.wb->BossWindowOpen, 0);
  EXPECT_FALSE(s.wb->BossWindow);
}

// One hit of each rule: the draws, the outcome tested in column order, the damage and the log line.
TEST(WorldBossHits, EachRuleGivesItsOutcomeDamageAndLine) {
  struct Case {
    BossId boss;
    std::vector<float> draws;
    double damage;
    std::string line;
  };
  // Minion: damage 1000, defense 400, critical chance 50, critical damage 100, double chance 30, level 501.
  const Case cases[] = {
      {BossId::Dullahan, {10, 20}, 4000, "\nYou double critical hit for 4,000 damage."},
      {BossId::Dullahan, {10, 40}, 2000, "\nYou critical hit for 2,000 damage."},
      {BossId::Dullahan, {60, 20}, 2000, "\n<color=#0000FF>You double hit for 2,000 damage."},
      {BossId::Dullahan, {50, 30}, 1000, "\n<color=#0000FF>You hit for 1,000 damage."},  // chances are strict
      {BossId::Galg, {9, 4}, 1600, "\nGalg double critical and you reflect 1,600 damage."},
      {BossId::Galg, {9, 50}, 800, "\nGalg critical and you reflect 800 damage."},
      {BossId::Galg, {50, 4}, 800, "\nGalg double hits and you reflect 800 damage."},
      {BossId::Galg, {10, 5}, 400, "\nGalg attacks and you reflect 400 damage."},
      {BossId::Kane, {49}, 2000, "\nYou critical hit for 2,000 damage."},
      {BossId::Kane, {50}, 0, "\nYour attack bounces on Kane."},
      {BossId::Auburned, {9, 4}, 2004, "\nYou double critical hits for 2,004 damage."},
      {BossId::Auburned, {9, 50}, 1002, "\nYou critical hit for 1,002 damage."},
      {BossId::Auburned, {50, 4}, 1002, "\nYou double hits for 1,002 damage."},
      {BossId::Auburned, {50, 50}, 501, "\nYou hit for 501 damage."},
      {BossId::TerraScraper, {9, 4}, 6 * 70, "\nYou double critical hits for 420 damage."},
      {BossId::TerraScraper, {9, 50}, 3 * 70, "\nYou critical hit for 210 damage."},
      {BossId::TerraScraper, {50, 4}, 2 * 70, "\nYou double hits for 140 damage."},
      {BossId::TerraScraper, {50, 50}, 70, "\nYou hit for 70 damage."},
      {BossId::Endavers, {}, 800, "\n<color=#0000FF>You hit for 800 damage.</color>"},
  };
  for (const Case& c : cases) {
    BossScene s;
    s.OpenAllGates();
    s.gm->NumberFormat = StringUtils::NF_SHORT;
    s.m.Get<ArenaMain>()->WarriorLevel = 30;
    s.m.Get<ArenaMain>()->DarkShadowLevel = 40;
    s.wb->Join(c.boss);
    s.hits.draws.assign(c.draws.begin(), c.draws.end());
    s.hits.taken = 0;
    const double before = s.wb->HP(c.boss);
    s.wb->AttackStep(c.boss);
    EXPECT_EQ(before - s.wb->HP(c.boss), c.damage) << c.line;
    EXPECT_EQ(s.LastLine(c.boss), c.line);
    EXPECT_EQ(s.hits.taken, static_cast<int>(c.draws.size())) << "both draws are taken even when the first decides";
  }
}

TEST(WorldBossHits, TerraScraperMultiplesWrapAsThirtyTwoBitIntegers) {
  BossScene s;
  s.OpenAllGates();
  s.m.Get<ArenaMain>()->WarriorLevel = 1'200'000'000;
  s.m.Get<ArenaMain>()->DarkShadowLevel = 1'200'000'000;  // the sum wraps to -1,894,967,296
  s.wb->JoinTerraScraper();
  s.hits.Add({50, 50});
  s.wb->AttackStep(BossId::TerraScraper);
  EXPECT_EQ(s.wb->TerraScraperHP, 5'000'000 + 1'894'967'296.0);  // a negative hit heals
}

TEST(WorldBossFight, OnlyAJoinedOrAutomaticFightAttacksAndAJoinLastsUntilTheKill) {
  BossScene s;
  s.hits.fallback = 99;  // plain hits
  s.wb->AttackStep(BossId::Dullahan);
  EXPECT_EQ(s.wb->DullahanBossHP, 500'000) << "not joined";

  s.wb->JoinDulla();
  EXPECT_EQ(s.wb->DullahanJoinFight, 1);
  EXPECT_TRUE(s.wb->BossWindow);
  EXPECT_FALSE(s.wb->EntryWindow);
  EXPECT_EQ(s.wb->BossWindowOpen, 1);
  s.wb->DullahanBossHP = 1500;
  s.wb->AttackStep(BossId::Dullahan);
  EXPECT_EQ(s.wb->DullahanBossHP, 500);
  s.wb->AttackStep(BossId::Dullahan);  // the kill
  EXPECT_EQ(s.wb->DullahanJoinFight, 0);
  EXPECT_EQ(s.wb->DullahanBossTimer, 3600);
  EXPECT_EQ(s.wb->DullahanBossHP, 50 * 100'000);  // level 50
  EXPECT_EQ(s.wb->DullahanBossMaxHP, 50 * 100'000);
  EXPECT_EQ(s.m.Get<OtherAchievements>()->DullKillsCurrent, 1);

  // Dead: the attack step does nothing; a join opens the view without joining.
  s.wb->AttackStep(BossId::Dullahan);
  EXPECT_EQ(s.wb->DullahanBossHP, 5'000'000);
  s.wb->DullahanBossTimer = 120;
  s.wb->JoinDulla();
  EXPECT_EQ(s.wb->DullahanJoinFight, 0);
  s.ocf->ShowTab("WorldBossEntryFeature");
  s.Frame();
  EXPECT_EQ(s.wb->Views[0].timerText, "02:00");
  EXPECT_EQ(s.wb->Views[0].hpText, "DEAD");
  EXPECT_TRUE(s.wb->Views[0].deadShown);
  EXPECT_FALSE(s.wb->Views[0].aliveShown);

  // Automatic fights hit as soon as the countdown is below 1; a joined boss needs 0 or less.
  s.wb->DullahanBossTimer = 0.5;
  s.wb->DullahanJoinFight = 1;
  s.wb->AttackStep(BossId::Dullahan);
  EXPECT_EQ(s.wb->DullahanBossHP, 5'000'000);
  s.ss->DullahanAuto = 1;
  s.wb->DullahanJoinFight = 0;
  s.wb->AttackStep(BossId::Dullahan);
  EXPECT_EQ(s.wb->DullahanBossHP, 4'999'000);
}

TEST(WorldBossKill, NewHitPointsFollowTheMinionsLevelAndTheWaitLosesTheTrophies) {
  struct Case {
    BossId boss;
    double level, hp;
  };
  const Case cases[] = {
      {BossId::Dullahan, 100, 10'000'000}, {BossId::Dullahan, 101, 10'200'000}, {BossId::Galg, 130, 80'000'000},
      {BossId::Kane, 250, 6'000'000'000},  {BossId::Auburned, 400, 750'000},    {BossId::Endavers, 600, 5'000'000},
  };
  for (const Case& c : cases) {
    BossScene s;
    s.pm->SetPetLevel(c.level);
    s.wb->Kill(c.boss);
    EXPECT_EQ(s.wb->HP(c.boss), c.hp) << WorldBoss::Name(c.boss) << " at " << c.level;
    EXPECT_EQ(s.wb->MaxHP(c.boss), c.hp);
  }
  BossScene s;
  s.tm->BossTime5Bonus = 300;
  s.tm->BossTime10Bonus = 600;
  s.wb->GalgTimer = -1;
  s.wb->Kill(BossId::Galg);
  EXPECT_EQ(s.wb->GalgTimer, 2699);  // added to the countdown, not put in its place
  EXPECT_EQ(s.wb->EndaversFirstKill, 0);
  s.wb->Kill(BossId::Endavers);
  EXPECT_EQ(s.wb->EndaversFirstKill, 1);
}

// The schedule: a kill starts an hour's countdown that the one-second clock brings down across the hour, to
// the boss's return.
TEST(WorldBossSchedule, TheCountdownRunsAcrossTheHourToTheRespawn) {
  BossScene s;
  s.ocf->ShowTab("WorldBossEntryFeature");
  auto shown = [&s] {
    s.Frame();
    return s.wb->Views[0].timerText;
  };
  s.wb->DullahanBossTimer = 3660;
  EXPECT_EQ(shown(), "61:00");
  s.wb->DullahanBossTimer = 3601;
  EXPECT_EQ(shown(), "60:01");
  s.wb->WorldBossTime();
  EXPECT_EQ(shown(), "60:00");
  s.wb->WorldBossTime();
  EXPECT_EQ(shown(), "59:59");

  // Killed at -1 (a boss that had stood alive): 59:59 until the next tick.
  s.wb->DullahanBossTimer = -1;
  s.wb->Kill(BossId::Dullahan);
  EXPECT_EQ(shown(), "59:59");
  s.wb->WorldBossTime();
  EXPECT_EQ(shown(), "59:58");
  for (int tick = 0; tick < 3598; ++tick) s.wb->WorldBossTime();
  EXPECT_EQ(s.wb->DullahanBossTimer, 0);
  EXPECT_TRUE(s.wb->Alive(BossId::Dullahan));
  EXPECT_EQ(shown(), "Ready To Fight!");
  EXPECT_EQ(s.wb->Views[0].hpText, "5,000,000");
  s.wb->WorldBossTime();
  s.wb->WorldBossTime();
  EXPECT_EQ(s.wb->DullahanBossTimer, -1) << "the clock stops at -1";
  s.wb->JoinDulla();
  EXPECT_EQ(shown(), "Fighting Right Now!!!");
  EXPECT_EQ(WorldBoss::CountdownText(3599.5), "59:59");
}

TEST(WorldBossMarkers, AReadyMarkerShowsWhileAnUnlockedBossIsAliveAndNotJoined) {
  BossScene s;
  s.wb->BossStates();
  EXPECT_TRUE(s.wb->BossReady3 && s.wb->BossReadyMain);  // Dullahan waits
  s.wb->JoinDulla();
  s.wb->BossStates();
  EXPECT_FALSE(s.wb->BossReadyMain);
  s.wb->GalgTimer = 0;  // Galg is alive but locked: it does not count
  s.wb->BossStates();
  EXPECT_FALSE(s.wb->BossReadyMain);
  s.wb->DullahanJoinFight = 0;
  s.ss->DullahanAuto = 1;
  s.wb->BossStates();
  EXPECT_FALSE(s.wb->BossReadyMain) << "the automatic fights hide the markers";
}

// The markers sit on the frame's buttons that lead to the bosses, so a player on another tab sees them.
TEST(WorldBossMarkers, AWaitingBossIsSeenFromAnotherTab) {
  test::HeadlessScene s(true);
  auto& wb = s.Get<WorldBoss>();
  s.gm->PetStage = 30;
  s.screen->OpenTab("SpellFeature");
  wb.BossStates();
  s.runtime->Step(0.0f);
  ASSERT_TRUE(wb.BossReadyMain);
  const ui::Element& main = *s.canvas.Find("BossReadyMain");
  EXPECT_EQ(main.Parent()->Name(), "MainMinionButton");
  EXPECT_TRUE(main.ActiveInHierarchy()) << "seen on the main bar from the spells tab";
  const ui::Element& menu = *s.canvas.Find("BossReady3");
  EXPECT_EQ(menu.Parent()->Name(), "WorldBossEntryFeatureButton");
  EXPECT_TRUE(menu.active);
  s.screen->OpenTab("AdventureFeature");
  s.runtime->Step(0.0f);
  EXPECT_TRUE(menu.ActiveInHierarchy()) << "and on the minion menu's world-boss button";
  wb.JoinDulla();
  wb.BossStates();
  s.runtime->Step(0.0f);
  EXPECT_FALSE(main.active);
  EXPECT_FALSE(menu.active);
}

// The timer's figure says what it counts: "Back in" stands before it while the boss is away, on its card and in
// its fight, and goes once the boss is back; the fight shows the opened boss's picture alone.
TEST(WorldBossViews, ACountdownSaysItIsTheTimeUntilTheBossComesBack) {
  test::HeadlessScene s(true);
  auto& wb = s.Get<WorldBoss>();
  s.gm->PetStage = 30;
  s.screen->OpenTab("WorldBossEntryFeature");
  auto shown = [&s](const char* name) { return s.canvas.Find(name)->ActiveInHierarchy(); };
  wb.DullahanBossTimer = 2420;
  s.runtime->Step(0.0f);
  EXPECT_EQ(s.Element<ui::Label>("WorldBossDullaTimerText").Text(), "40:20");
  EXPECT_TRUE(shown("WorldBossDullaTimerCaption"));
  EXPECT_FALSE(shown("WorldBossGalgTimerCaption")) << "a locked boss counts nothing";
  wb.JoinDulla();
  s.runtime->Step(0.0f);
  EXPECT_TRUE(shown("WorldBossFightTimerCaption"));
  for (const char* picture : {"WorldBossDullaFightPicture", "WorldBossGalgFightPicture"})
    EXPECT_EQ(shown(picture), picture == std::string_view("WorldBossDullaFightPicture")) << picture;
  wb.DullahanBossTimer = 0;
  s.runtime->Step(0.0f);
  EXPECT_EQ(s.Element<ui::Label>("WorldBossFightTimerText").Text(), "Ready To Fight!");
  EXPECT_FALSE(shown("WorldBossFightTimerCaption"));
  wb.BackToEntry();
  s.runtime->Step(0.0f);
  EXPECT_FALSE(shown("WorldBossDullaTimerCaption"));
}

TEST(WorldBossViews, OpeningABossHidesEveryOtherBossesPanelsAndMarkers) {
  BossScene s;
  s.OpenAllGates();
  s.ocf->ShowTab("WorldBossEntryFeature");
  s.Frame();
  EXPECT_TRUE(s.wb->EntryWindow) << "the tab opens on the entry view";
  s.wb->JoinGalg();
  s.Frame();
  EXPECT_TRUE(s.wb->Views[1].panelShown && s.wb->Views[1].aliveShown);
  s.wb->JoinKane();
  s.Frame();
  EXPECT_FALSE(s.wb->Views[1].panelShown || s.wb->Views[1].aliveShown || s.wb->Views[1].deadShown);
  EXPECT_TRUE(s.wb->Views[2].panelShown);
  s.wb->BackToEntry();
  EXPECT_TRUE(s.wb->EntryWindow);
  EXPECT_FALSE(s.wb->BossWindow);
  // Lock overlays follow the gates.
  s.pm->SetPetLevel(150);
  s.Frame();
  EXPECT_FALSE(s.wb->Views[1].lockShown);
  EXPECT_TRUE(s.wb->Views[2].lockShown);
}

TEST(WorldBossLogs, TheThirtyFirstLineRemovesTheFirstAndTheTextJoinsTheLines) {
  BossScene s;
  for (int k = 1; k <= 31; ++k) s.wb->LogGalg("\nline " + std::to_string(k));
  const WorldBoss::BossLog& log = s.wb->LogOf(BossId::Galg);
  ASSERT_EQ(log.lines.size(), 30u);
  EXPECT_EQ(log.lines.front(), "\nline 2");
  EXPECT_EQ(log.text.substr(0, 14), "\nline 2\nline 3");
  EXPECT_TRUE(s.wb->LogOf(BossId::Dullahan).lines.empty());
}

TEST(WorldBossAuburned, AdventureKillsHitItTheBankedOnesWithoutALine) {
  BossScene s;
  s.OpenAllGates();
  s.pm->SetPetLevel(400);
  s.wb->Start();  // sets the fight's calls again over the fixture's counters
  s.wb->CancelInvoke();
  s.wb->JoinAuburned();
  s.hits.fallback = 50;
  s.ptf->Calls.AuburnedAttack();
  EXPECT_EQ(s.wb->AuburnedHP, 750'000 - 400);
  EXPECT_EQ(s.LastLine(BossId::Auburned), "\nYou hit for 400 damage.");
  s.ptf->Calls.AuburnedAttackb();
  EXPECT_EQ(s.wb->AuburnedHP, 750'000 - 800);
  EXPECT_EQ(s.wb->LogOf(BossId::Auburned).lines.size(), 1u);
}

TEST(WorldBossEnding, TheFirstEndaversKillOffersTheEndingOnceEvenWithTheViewsClosed) {
  BossScene s;
  s.wb->Kill(BossId::Endavers);
  s.Frame();
  EXPECT_TRUE(s.wb->EndaversAnimConfirmationBG);
  s.wb->ClickEndaversCSBG();
  EXPECT_FALSE(s.wb->EndaversAnimConfirmationBG);
  EXPECT_TRUE(s.wb->EndaversEndingAnimation);
  EXPECT_EQ(s.wb->EndaversAnimSeen, 1);
  for (int f = 0; f < 15 * 30; ++f) s.runtime->Step(1.0f / 30);
  EXPECT_TRUE(s.wb->EndaversEndingAnimation);
  for (int f = 0; f < 2 * 30; ++f) s.runtime->Step(1.0f / 30);
  EXPECT_FALSE(s.wb->EndaversEndingAnimation) << "closed 16 s after it was shown";
  EXPECT_FALSE(s.wb->EndaversAnimConfirmationBG) << "seen: not offered again";
}

// In a running game the four timers step the fight, the clock and the markers.
TEST(WorldBossTimers, AJoinedBossIsHitEverySecondAndItsCountdownFallsEverySecond) {
  AdventureScene s;
  auto* wb = s.m.Get<WorldBoss>();
  s.gm->PetStage = 30;
  s.FixedMinion(1000, 400, 5000, 0, 50, 0);
  s.pm->SetPetLevel(50);
  wb->JoinDulla();
  wb->GalgTimer = 10;
  for (int f = 0; f < 3 * 30 + 1; ++f) s.runtime->Step(1.0f / 30);
  EXPECT_EQ(wb->DullahanBossHP, 500'000 - 3 * 1000);
  EXPECT_EQ(wb->GalgTimer, 7);
  EXPECT_FALSE(wb->BossReadyMain);
}

TEST(WorldBossClaims, EachClaimGivesItsCatalogueEntryAndTheMountItsStageLevels) {
  BossScene s;
  const auto& claims = WorldBossClaims::Claims();
  EXPECT_EQ(claims[2].operation, "ClaimItemTier3");
  EXPECT_EQ(claims[2].position, 59);
  EXPECT_EQ(claims[4].position, 57);
  EXPECT_EQ(claims[10].operation, "ClaimGalgItem6");
  EXPECT_EQ(claims[10].position, 129);
  EXPECT_EQ(claims[28].position, 469);
  const Item* tier3 = s.is->ItemAt(59);
  ASSERT_NE(tier3, nullptr);
  WorldBossClaims::ClaimUniqueItem(*s.is, 2);
  WorldBossClaims::ClaimUniqueItem(*s.is, 2);
  EXPECT_EQ(tier3->Count(), 2);
  EXPECT_EQ(s.is->ItemAt(58)->Count(), 0);
  WorldBossClaims::ClaimUniqueItem(*s.is, 29);  // outside the table: nothing

  const struct {
    double stage;
    std::int32_t levels;
  } mounts[] = {{800, 1}, {809, 1}, {810, 3}, {900, 72}, {1000, 277}};
  for (const auto& c : mounts) EXPECT_EQ(WorldBossClaims::EndaversMountLevels(c.stage), c.levels) << c.stage;
  WorldBossClaims::ClaimEndaversMount(*s.is, 1000);
  EXPECT_EQ(s.is->ItemAt(WorldBossClaims::kEndaversMountPosition)->Count(), 277);
}

}  // namespace
}  // namespace vork
