// The world-boss rewards: the level bands at their edges, the unique-item rolls on the seeded stream (one draw
// per reached item, in item order: a pinned roll, consecutive rewards, a reload that repeats the rolls and a
// save in the next slot that does not), the arena nukes' daily limit, the Endavers mount, offline kills, the
// bait-quest finds and the chance texts of the reward panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../save/StartUpTestGame.h"
#include "AdventureScene.h"
#include "items/Armor.h"
#include "items/ItemCatalogue.h"
#include "items/WorldBossClaims.h"
#include "platform/SeededRandom.h"

namespace vork {
namespace {

using platform::SeededRandom;
using test::AdventureScene;
using test::ScriptedRandom;

struct RewardScene : AdventureScene {
  RewardScene() {
    wb = m.Get<WorldBoss>();
    wrr = m.Get<WorldRaidReward>();
    is = m.Get<InventoryScript>();
    wb->CancelInvoke();
    wrr->Rand = &mount;
    FixedMinion(1000, 400, 5000);
    pm->PetDropChance = 250;
  }
  std::vector<std::string> Lines(BossId boss) const {
    const auto& lines = wb->LogOf(boss).lines;
    return {lines.begin(), lines.end()};
  }
  std::int32_t Owned(int uniqueItem) const {
    return is->ItemAt(static_cast<std::size_t>(WorldBossClaims::Claims()[uniqueItem].position))->Count();
  }

  WorldBoss* wb = nullptr;
  WorldRaidReward* wrr = nullptr;
  InventoryScript* is = nullptr;
  ScriptedRandom mount;
};

// A won item is the one its log line names, in the slot its notice word names.
TEST(WorldBossClaimTable, EachClaimPositionHoldsTheItemTheLogNamesInItsSlot) {
  const Catalogue& items = AuthoredCatalogue().items;
  ASSERT_GE(items.size(), kCatalogueMinimum);
  for (int k = 0; k < WorldBossClaims::kUniqueItems; ++k) {
    const WorldBossClaims::Claim& claim = WorldBossClaims::Claims()[static_cast<std::size_t>(k)];
    const WorldRaidReward::UniqueItem& reward = WorldRaidReward::UniqueItems()[static_cast<std::size_t>(k)];
    SCOPED_TRACE(claim.operation);
    const Armor* a = items[static_cast<std::size_t>(claim.position)]->AsArmor();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->MyTitle, reward.name);
    EXPECT_EQ(a->armorType, claim.slot);
    EXPECT_EQ(a->quality, Quality::Unique);
    // The notice's word is the slot's name, or the word a player uses for it.
    const std::string_view word = reward.word;
    const std::string_view slot = ArmorTypeName(claim.slot);
    const bool named = word == slot || (word == "Helm" && slot == "Head") || (word == "Boots" && slot == "Feet") ||
                       (word == "Glove" && slot == "Hands") || (word == "Body" && slot == "Chest") ||
                       (word == "Earing" && slot == "Ring") || (word == "Belt" && slot == "Accessory");
    EXPECT_TRUE(named) << word << " in " << slot;
  }
  EXPECT_EQ(items[WorldBossClaims::kEndaversMountPosition]->MyTitle, "Endavers Mount");
}

// How many doubles `used` has drawn, against a fresh stream of the same seed.
int DrawsTaken(SeededRandom& used, std::int32_t seed) {
  SeededRandom fresh(seed);
  const double next = used.NextDouble();
  for (int k = 0; k < 64; ++k) {
    if (fresh.NextDouble() == next) return k;
  }
  return -1;
}

// The stream's contract, pinned: slot 931,252 (late December 2026), a Dullahan kill at level 80 with a drop
// chance of 250 % (chances 50, 10, 2.5, 1.25 and 0.5 %).
TEST(WorldBossRewardRoll, APinnedSlotGivesThisDullahanRoll) {
  SeededRandom check(931'252);
  const double draws[5] = {check.NextDouble(), check.NextDouble(), check.NextDouble(), check.NextDouble(),
                           check.NextDouble()};
  EXPECT_DOUBLE_EQ(draws[0], 0.34493252837328825);
  EXPECT_DOUBLE_EQ(draws[1], 0.4917933379727385);
  EXPECT_DOUBLE_EQ(draws[2], 0.7321309189927443);
  EXPECT_DOUBLE_EQ(draws[3], 0.71415474857862793);
  EXPECT_DOUBLE_EQ(draws[4], 0.20416120821803865);

  RewardScene s;
  s.pm->SetPetLevel(80);
  SeededRandom stream(931'252);
  const double souls = s.gm->CurrentSoul();
  s.wrr->ClaimReward(stream, false);
  // 34.5 is within the shield's 50 %; 49.2, 73.2, 71.4 and 20.4 miss the other four.
  EXPECT_EQ(s.Lines(BossId::Dullahan),
            (std::vector<std::string>{"\n+ 250 Souls\n", "<color=#FF4400>+ Unique Dullahan Shield</color>\n"}));
  EXPECT_EQ(s.wrr->LastRewardText[0], "+ 250 Souls and Shield");
  EXPECT_EQ(s.gm->CurrentSoul(), souls + 250);
  EXPECT_EQ(s.gm->TotalSoul, 250);
  EXPECT_EQ(s.Owned(0), 1);
  for (int k = 1; k < 5; ++k) EXPECT_EQ(s.Owned(k), 0) << k;
  EXPECT_EQ(DrawsTaken(stream, 931'252), 5);
}

TEST(WorldBossRewardRoll, EachRewardDrawsOncePerReachedItemWhateverTheOutcomes) {
  struct Case {
    BossId boss;
    double level;
    int draws;
    double souls;
  };
  const Case cases[] = {
      {BossId::Dullahan, 20, 1, 50},     {BossId::Dullahan, 20.5, 2, 100}, {BossId::Dullahan, 50, 3, 150},
      {BossId::Dullahan, 75.5, 5, 250},  {BossId::Galg, 100, 0, 0},        {BossId::Galg, 101, 1, 0},
      {BossId::Galg, 190.5, 6, 0},       {BossId::Kane, 300, 6, 0},        {BossId::Auburned, 360.5, 4, 0},
      {BossId::TerraScraper, 500, 6, 0}, {BossId::Endavers, 600, 0, 0},
  };
  for (const Case& c : cases) {
    for (const double chance : {0.0, 1e30}) {  // nothing won, everything won: the same draws
      RewardScene s;
      s.pm->SetPetLevel(c.level);
      s.pm->PetDropChance = chance;
      SeededRandom stream(42);
      s.wrr->Reward(c.boss, stream, false);
      EXPECT_EQ(DrawsTaken(stream, 42), c.draws) << WorldBoss::Name(c.boss) << " at " << c.level;
      if (c.boss == BossId::Dullahan) {
        EXPECT_EQ(s.gm->TotalSoul, c.souls);
      }
    }
  }
  // Two rewards in a row take consecutive draws: Galg at 130 the first two, Dullahan at 130 the next five.
  RewardScene s;
  s.pm->SetPetLevel(130);
  SeededRandom stream(42);
  s.wrr->GalgReward(stream, false);
  s.wrr->ClaimReward(stream, false);
  EXPECT_EQ(DrawsTaken(stream, 42), 7);
}

TEST(WorldBossRewardRoll, WonItemsAreClaimedLoggedAndNamedInTheNotification) {
  RewardScene s;
  s.pm->SetPetLevel(80);
  s.pm->PetDropChance = 1e30;
  SeededRandom stream(3);
  s.wrr->ClaimReward(stream, false);
  EXPECT_EQ(
      s.Lines(BossId::Dullahan),
      (std::vector<std::string>{
          "\n+ 250 Souls\n", "<color=#FF4400>+ Unique Dullahan Shield</color>\n",
          "<color=#FF4400>+ Unique Soul Sucker</color>\n", "<color=#FF4400>+ Unique Demonic Horse</color>\n",
          "<color=#FF4400>+ Unique Archlich Mask</color>\n", "<color=#FF4400>+ Unique Immortal Heart</color>\n"}));
  EXPECT_EQ(s.wrr->LastRewardText[0], "+ 250 Souls and Shield, Weapon, Mount, Helm, Accessory");
  // Dullahan's third to fifth items are catalogue positions 59, 58 and 57.
  for (const std::size_t position : {55u, 56u, 57u, 58u, 59u}) EXPECT_EQ(s.is->ItemAt(position)->Count(), 1);
  s.wrr->ClaimReward(stream, false);
  EXPECT_EQ(s.is->ItemAt(59)->Count(), 2) << "a second win adds a level";
  EXPECT_EQ(s.m.Get<OtherAchievements>()->DullKillsCurrent, 2);
  EXPECT_EQ(s.m.Get<OtherAchievements>()->WorldBossKillsCurrent, 2);
}

// The minion's values the rolls read, fixed so the frames do not derive them again.
void FixMinion(test::StartUpGame& game) {
  auto* pm = game.Managers().Get<MinionMain>();
  pm->SetEnabled(false);
  pm->SetPetLevel(80);
  pm->PetDropChance = 250;
}

// What a Dullahan kill gave: the notification text, the five items' levels and the stream's next draw.
struct Roll {
  std::string notice;
  std::vector<std::int32_t> items;
  double next = 0;
  bool operator==(const Roll&) const = default;
};
Roll KillDullahan(test::StartUpGame& game) {
  const GameSceneManagers m = game.Managers();
  m.Get<WorldBoss>()->Kill(BossId::Dullahan);
  Roll roll;
  roll.notice = m.Get<WorldRaidReward>()->LastRewardText[0];
  for (int k = 0; k < 5; ++k) {
    roll.items.push_back(
        m.Get<InventoryScript>()->ItemAt(static_cast<std::size_t>(WorldBossClaims::Claims()[k].position))->Count());
  }
  roll.next = game.Saves().bossRand->NextDouble();
  return roll;
}

TEST(WorldBossRewardStream, AReloadInTheSameSlotRepeatsTheRollsASaveInTheNextSlotDoesNot) {
  test::StartUpGame maker;
  maker.Start();
  FixMinion(maker);
  maker.Saves().LocalNotExportSave();
  const std::string save = maker.SaveFileText();
  const Roll first = KillDullahan(maker);

  test::StartUpGame reloaded;
  reloaded.files.WriteText("VORKSave.txt", save);
  reloaded.clock.Advance(300);  // five minutes later: the save's own slot decides
  ASSERT_TRUE(reloaded.Start().loaded);
  FixMinion(reloaded);
  EXPECT_EQ(KillDullahan(reloaded), first);

  // Saved again a quarter of an hour later: the next slot, other rolls.
  test::StartUpGame later;
  later.files.WriteText("VORKSave.txt", save);
  ASSERT_TRUE(later.Start().loaded);
  FixMinion(later);
  later.clock.Advance(900);
  later.Saves().LocalNotExportSave();
  const Roll next = KillDullahan(later);
  EXPECT_NE(next.next, first.next);
  EXPECT_NE(next, first);
}

// Each band's edges: a band pays above its level up to the next one's, included; a boss's last band pays from
// its level on ("190.5 or more"), Dullahan's above 75.
TEST(WorldBossRewardBands, EachBandStartsAndEndsAtItsLevel) {
  struct Edge {
    BossId boss;
    double level;
    const char* pays;  // a part of the notification's start; "" for no band
  };
  const Edge edges[] = {
      {BossId::Dullahan, 0, ""},
      {BossId::Dullahan, 20, "+ 50 Souls"},
      {BossId::Dullahan, 20.5, "+ 100 Souls"},
      {BossId::Dullahan, 75, "+ 200 Souls"},
      {BossId::Dullahan, 75.5, "+ 250 Souls"},
      {BossId::Galg, 100.5, ""},
      {BossId::Galg, 101, "+2min time warp"},
      {BossId::Galg, 190.4, "+10min time warp"},
      {BossId::Galg, 190.5, "+12min time warp"},
      {BossId::Kane, 200.5, ""},
      {BossId::Kane, 220.5, "2min Slime Injector"},
      {BossId::Kane, 290.4, "10min Slime Injector"},
      {BossId::Kane, 290.5, "12min Slime Injector"},
      {BossId::Auburned, 300.5, ""},
      {BossId::Auburned, 320.5, "+0.5% Exp"},
      {BossId::Auburned, 321, "+1% Exp"},
      {BossId::Auburned, 390.4, "+2.5% Exp"},
      {BossId::Auburned, 390.5, "+3% Exp"},
      {BossId::TerraScraper, 400.5, ""},
      {BossId::TerraScraper, 420.5, "with 2% reward"},
      {BossId::TerraScraper, 490.4, "with 9% reward"},
      {BossId::TerraScraper, 490.5, "with 10% reward"},
  };
  for (const Edge& e : edges) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(e.boss) << " at " << e.level);
    RewardScene s;
    s.pm->PetDropChance = 0;
    s.pm->SetPetLevel(e.level);
    SeededRandom stream(1);
    switch (e.boss) {
      case BossId::Dullahan: s.wrr->ClaimReward(stream, false); break;
      case BossId::Galg: s.wrr->GalgReward(stream, false); break;
      case BossId::Kane: s.wrr->KaneReward(stream, false); break;
      case BossId::Auburned: s.wrr->AuburnedReward(stream, false); break;
      default: s.wrr->TerraScraperReward(stream, false); break;
    }
    const std::string& text = s.wrr->LastRewardText[static_cast<std::size_t>(e.boss)];
    if (*e.pays == 0)
      EXPECT_EQ(text, "");
    else
      EXPECT_NE(text.find(e.pays), std::string::npos) << text;
  }
}

TEST(WorldBossRewardBands, GalgsTimeWarpStopsAtItsLimitButTheKillsStillCount) {
  RewardScene s;
  auto* bfm = s.m.Get<BattlefieldMain>();
  bfm->BattlefieldTimeWarpLimit = 1000;
  bfm->BattlefieldTimeWarp = 1000;
  s.pm->SetPetLevel(130);
  SeededRandom stream(1);
  s.wrr->GalgReward(stream, false);
  EXPECT_EQ(bfm->BattlefieldTimeWarp, 1000);
  EXPECT_EQ(s.ptf->OfflineMobKilled, 60);
  EXPECT_EQ(s.Lines(BossId::Galg).front(), "\n+ 4min battlefield time warp & 60 adventure kill\n");
  EXPECT_EQ(s.wrr->LastRewardText[1].substr(0, 15), "+4min time warp");
}

TEST(WorldBossRewardBands, KanePaysSlimeEssenceAndInjectorTimeAuburnedClassExperience) {
  RewardScene s;
  auto* sa = s.m.Get<SlimeAdventures>();
  sa->SetBestPrestigePoints(1001);  // 5 % is 50.05: 51 essences
  s.pm->SetPetLevel(300);
  s.pm->PetDropChance = 0;
  SeededRandom stream(1);
  s.wrr->KaneReward(stream, false);
  EXPECT_EQ(sa->PrestigePoints(), 51);
  EXPECT_EQ(sa->TotalSlimeEssense, 51);
  EXPECT_EQ(s.m.Get<WaifuMain>()->OfflineTime, 720);
  EXPECT_EQ(s.Lines(BossId::Kane).front(), "\n+ 51 Slime Essences & 12min Slime Injector\n");
  EXPECT_EQ(s.wrr->LastRewardText[2], "+51 Slime Essences & 12min Slime Injector");

  auto* clm = s.m.Get<ClassesMain>();
  clm->DruidTargetExp = 1000;
  clm->NecromancerTargetExp = 2000;
  s.pm->SetPetLevel(330);
  s.wrr->AuburnedReward(stream, false);
  EXPECT_EQ(clm->DruidCurrentExp, 10);
  EXPECT_EQ(clm->NecromancerCurrentExp, 20);
  EXPECT_EQ(s.Lines(BossId::Auburned).front(), "\n+1% Exp to all classes\n");
}

TEST(WorldBossRewardBands, TerraScraperPaysThirtyTenPercentNukesADayThenIsExhausted) {
  RewardScene s;
  auto* am = s.m.Get<ArenaMain>();
  am->WarMonsterPitTotalATWarp = 600;
  am->DSMonsterPitTotalATWarp = 400;
  am->ArenaTargetPoint = 1e9;
  am->WarriorTargetExp = am->DarkShadowTargetExp = 1e9;
  int arenaLevelups = 0;
  s.wrr->Calls.ArenaLevelup = [&] { ++arenaLevelups; };
  s.pm->SetPetLevel(500);
  s.pm->PetDropChance = 0;
  SeededRandom stream(1);
  for (int k = 0; k < 30; ++k) s.wrr->TerraScraperReward(stream, false);
  EXPECT_NEAR(am->ArenaToken, 30 * 100, 1e-6);
  EXPECT_EQ(s.wrr->LastRewardText[4], "Arena Nuke triggered with 10% reward");
  EXPECT_EQ(arenaLevelups, 0);
  s.wrr->TerraScraperReward(stream, false);
  EXPECT_NEAR(am->ArenaToken, 30 * 100, 1e-6);
  EXPECT_EQ(s.Lines(BossId::TerraScraper).back(), "\nTerra Scraper is exhausted and has no Arena Nuke left\n");
  EXPECT_EQ(s.wrr->LastRewardText[4], "Terra Scraper is exhausted and has no Arena Nuke left");
  // A daily reset opens them again; a nuke that reaches the arena target levels the arena.
  s.wrr->Boss5SpecialLimit = 0;
  am->ArenaTargetPoint = 0;
  s.wrr->TerraScraperReward(stream, false);
  EXPECT_EQ(arenaLevelups, 1);
}

TEST(WorldBossRewardBands, EndaversResetsTheDumpAndRollsItsMountOnThePlatformsRandom) {
  RewardScene s;
  int resets = 0;
  s.wrr->Calls.BossLittleReset = [&] { ++resets; };
  s.gm->PetStage = 1000;
  s.pm->SetPetLevel(501);
  SeededRandom stream(1);
  s.mount.Add({10});  // the chance is 10: a draw of 10 misses
  s.wrr->EndaversReward(stream, false);
  EXPECT_EQ(resets, 1);
  EXPECT_EQ(s.wrr->LastRewardText[5], "Dump Bump Reset Trigger with 0.1% Power");
  s.mount.Add({9.99f});
  s.wrr->EndaversReward(stream, false);
  EXPECT_EQ(s.wrr->LastRewardText[5], "Dump Bump Reset Trigger with 0.1% Power and Mount");
  EXPECT_EQ(s.Lines(BossId::Endavers).back(), "<color=#FF4400>+ Unique Endavers Mount</color>\n");
  EXPECT_EQ(s.is->ItemAt(WorldBossClaims::kEndaversMountPosition)->Count(), 277);
  EXPECT_EQ(DrawsTaken(stream, 1), 0) << "the seeded stream is not drawn";
  s.pm->SetPetLevel(500);
  s.wrr->EndaversReward(stream, false);
  EXPECT_EQ(resets, 2);
  EXPECT_EQ(s.wrr->LastRewardText[5], "");
  EXPECT_EQ(s.m.Get<OtherAchievements>()->EndaversKillsCurrent, 3);
}

TEST(WorldBossRewardOffline, OfflineKillsWriteNoBandOrItemLinesButTheBaitQuestFindsStill) {
  RewardScene s;
  auto* mbq = s.m.Get<MasterBaitQuest>();
  mbq->Quest1 = 20;
  mbq->Quest2 = 25;
  s.pm->SetPetLevel(80);
  s.pm->PetDropChance = 1e30;
  SeededRandom stream(1);
  s.wrr->ClaimReward(stream, true);
  EXPECT_EQ(s.Lines(BossId::Dullahan),
            (std::vector<std::string>{"<color=#FF4400>You found a Horse Heart. (1/2)</color>\n"}));
  EXPECT_EQ(s.wrr->LastRewardText[0], "+ 250 Souls and Shield, Weapon, Mount, Helm, Accessory");
  EXPECT_EQ(s.is->ItemAt(55)->Count(), 1);
  EXPECT_EQ(mbq->Quest1Item1, 1);
  EXPECT_EQ(mbq->Quest2Item1, 1);
  s.wrr->ClaimReward(stream, true);
  s.wrr->ClaimReward(stream, true);
  EXPECT_EQ(mbq->Quest1Item1, 2) << "two hearts at most";

  mbq->Quest2 = 7;
  mbq->Quest2Item1 = 2;
  s.pm->SetPetLevel(250);
  s.wrr->KaneReward(stream, false);
  EXPECT_EQ(s.Lines(BossId::Kane).back(), "<color=#FF4400>You found a Spirit of King. (3/3)</color>\n");
}

TEST(WorldBossChances, ShownChancesAreTheRolledOnesKanesFourthItemIncluded) {
  RewardScene s;
  s.pm->PetDropChance = 500;
  s.wrr->ChanceTexts();
  EXPECT_EQ(s.wrr->RewardChanceText(BossId::Dullahan),
            "Item 1 (100%) + 50 Soul\n\nItem 2 (20.0%) + 100 Soul\n\nItem 3 (5.0%) + 150 Soul\n\nItem 4 (2.5%) + 200 "
            "Soul\n\nItem 5 (1.0%) + 250 Soul");
  EXPECT_EQ(s.wrr->RewardChanceText(BossId::Galg),
            "Item 1 (0.5%)\n\nItem 2 (0.3%)\n\nItem 3 (0.1%)\n\nItem 4 (0.1%)\n\nItem 5 (0.0%)\n\nItem 6 (0.0%)");
  EXPECT_EQ(s.wrr->RewardChanceText(BossId::Endavers), "Mount (10%)");

  // Kane's fourth item rolls the drop chance / 30,000,000: its text says the same.
  s.pm->PetDropChance = 1.2e9;
  s.wrr->ChanceTexts();
  EXPECT_EQ(s.wrr->ItemChance(14), 40);
  EXPECT_EQ(s.wrr->Item[14], "40.0");
  EXPECT_EQ(s.wrr->Item[13], "100");
  RewardScene roll;
  roll.pm->SetPetLevel(270);  // Kane's first four items
  roll.pm->PetDropChance = 1.2e9;
  SeededRandom stream(931'252);
  roll.wrr->KaneReward(stream, false);
  SeededRandom again(931'252);
  for (int k = 0; k < 3; ++k) again.NextDouble();
  EXPECT_EQ(roll.Owned(14), again.NextDouble() * 100 <= 40 ? 1 : 0);

  auto* tm = s.m.Get<TrophyMain>();
  tm->EndaversDrop15Bonus = tm->EndaversDrop35Bonus = 1;
  s.wrr->ChanceTexts();
  EXPECT_EQ(s.wrr->RewardChanceText(BossId::Endavers), "Mount (20%)");
}

}  // namespace
}  // namespace vork
