/*
 * Turns a world-boss kill into its payout and keeps the fight view's chance texts. The reward
 * methods shown here go through Reward, which pays the boss's own prize from a level table, then
 * hands a growing text to RollItems and at last to Finish. That text becomes both the notification
 * and the boss's last-reward entry, so the steps must keep their order. The unique-item table
 * feeds the rolls and the panel alike, and its row number is an item's identity throughout. The
 * managers are borrowed pointers set by SetSceneReferences, and Reward does nothing without the
 * minion and the world boss.
 */
#include "adventure/WorldRaidReward.h"

#include <algorithm>
#include <cmath>

#include "achievements/OtherAchievements.h"
#include "adventure/MinionMain.h"
#include "adventure/PetFighting.h"
#include "arena/ArenaMain.h"
#include "battlefield/BattlefieldMain.h"
#include "classes/ClassesMain.h"
#include "companions/SlimeAdventures.h"
#include "companions/WaifuMain.h"
#include "core/GameManager.h"
#include "core/NotificationManager.h"
#include "core/base/StringUtils.h"
#include "fishing/MasterBaitQuest.h"
#include "game/registry/GameSceneManagers.h"
#include "items/InventoryScript.h"
#include "platform/NumberFormat.h"
#include "platform/Random.h"
#include "platform/SeededRandom.h"
#include "platform/Services.h"
#include "platform/UniformDraw.h"
#include "save/SaveManager.h"
#include "shops/TrophyMain.h"

namespace vork {
namespace {

using B = BossId;

// One level band: it applies above `bound`, or from it for a boss's last band ("190.5 or more"); the next
// row's bound is this row's upper bound, included.
enum class From : bool { Above, AtOrAbove };
// Rows of a table must stand in rising order of bound, since BandOf keeps the last row that
// matches. The texts are literals and don't follow the numbers: a changed amount needs its log and
// notice changed with it.
struct Band {
  double bound;
  double a, b;  // what the band pays (souls; seconds and kills; seconds; a share)
  std::string_view log, notice;
  From from = From::Above;
};

// These bounds are whole numbers while Dullahan's items start at half levels, so the two don't
// move together: level 20.2 already pays 100 souls but still rolls only the first item, as the
// second starts at 20.5.
constexpr Band kDullahanBands[] = {
    {0, 50, 0, "\n+ 50 Souls\n", "+ 50 Souls"},     {20, 100, 0, "\n+ 100 Souls\n", "+ 100 Souls"},
    {40, 150, 0, "\n+ 150 Souls\n", "+ 150 Souls"}, {60, 200, 0, "\n+ 200 Souls\n", "+ 200 Souls"},
    {75, 250, 0, "\n+ 250 Souls\n", "+ 250 Souls"},
};
// a is in seconds (120 is the text's 2 minutes) and b is the number of kills. The notice names
// only the time warp; the kills appear in the log line alone.
constexpr Band kGalgBands[] = {
    {100.5, 120, 30, "\n+ 2min battlefield time warp & 30 adventure kill\n", "+2min time warp"},
    {120.5, 240, 60, "\n+ 4min battlefield time warp & 60 adventure kill\n", "+4min time warp"},
    {140.5, 360, 90, "\n+ 6min battlefield time warp & 90 adventure kill\n", "+6min time warp"},
    {160.5, 480, 120, "\n+ 8min battlefield time warp & 120 adventure kill\n", "+8min time warp"},
    {175.5, 600, 150, "\n+ 10min battlefield time warp & 150 adventure kill\n", "+10min time warp"},
    {190.5, 720, 180, "\n+ 12min battlefield time warp & 180 adventure kill\n", "+12min time warp", From::AtOrAbove},
};
// Kane: the log line and the notice are "+ e" / "+e" followed by these endings.
constexpr Band kKaneBands[] = {
    {200.5, 120, 0, " Slime Essences & 2min Slime Injector\n", " Slime Essences & 2min Slime Injector"},
    {220.5, 240, 0, " Slime Essences & 4min Slime Injector\n", " Slime Essences & 4min Slime Injector"},
    {240.5, 360, 0, " Slime Essences & 6min Slime Injector\n", " Slime Essences & 6min Slime Injector"},
    {260.5, 480, 0, " Slime Essences & 8min Slime Injector\n", " Slime Essences & 8min Slime Injector"},
    {275.5, 600, 0, " Slime Essences & 10min Slime Injector\n", " Slime Essences & 10min Slime Injector"},
    {290.5, 720, 0, " Slime Essences & 12min Slime Injector\n", " Slime Essences & 12min Slime Injector",
     From::AtOrAbove},
};
// a is a fraction, not a percentage: 0.005 is the 0.5% of the text.
constexpr Band kAuburnedBands[] = {
    {300.5, 0.005, 0, "\n+0.5% Exp to all classes\n", "+0.5% Exp to all classes"},
    {320.5, 0.01, 0, "\n+1% Exp to all classes\n", "+1% Exp to all classes"},
    {340.5, 0.015, 0, "\n+1.5% Exp to all classes\n", "+1.5% Exp to all classes"},
    {360.5, 0.02, 0, "\n+2% Exp to all classes\n", "+2% Exp to all classes"},
    {375.5, 0.025, 0, "\n+2.5% Exp to all classes\n", "+2.5% Exp to all classes"},
    {390.5, 0.03, 0, "\n+3% Exp to all classes\n", "+3% Exp to all classes", From::AtOrAbove},
};
// a is used twice: as the share of the arena's warp totals that is paid, and as the amount counted
// towards Boss5SpecialLimit.
constexpr Band kTerraScraperBands[] = {
    {400.5, 0.02, 0, "\nArena Nuke triggered with 2% reward\n", "Arena Nuke triggered with 2% reward"},
    {420.5, 0.04, 0, "\nArena Nuke triggered with 4% reward\n", "Arena Nuke triggered with 4% reward"},
    {440.5, 0.06, 0, "\nArena Nuke triggered with 6% reward\n", "Arena Nuke triggered with 6% reward"},
    {460.5, 0.08, 0, "\nArena Nuke triggered with 8% reward\n", "Arena Nuke triggered with 8% reward"},
    {475.5, 0.09, 0, "\nArena Nuke triggered with 9% reward\n", "Arena Nuke triggered with 9% reward"},
    {490.5, 0.10, 0, "\nArena Nuke triggered with 10% reward\n", "Arena Nuke triggered with 10% reward",
     From::AtOrAbove},
};

// The band of `level`, or none below the first.
template <std::size_t N>
const Band* BandOf(const Band (&bands)[N], double level) {
  // Stays null below the first bound, and the callers then pay no band. At Galg level 130 the rows
  // 100.5 and 120.5 match and 140.5 doesn't, so the 4 minute row wins.
  const Band* found = nullptr;
  for (const Band& band : bands) {
    // The comparison decides levels that sit exactly on a bound: 175.5 still gets Galg's 160.5
    // row, while 190.5 gets the last row at once. Items use "at least" throughout, so at exactly
    // 100.5 Galg's first item is rolled though no band pays yet.
    if (band.from == From::AtOrAbove ? level >= band.bound : level > band.bound) found = &band;
  }
  return found;
}

// item is passed on to AddNotification as it stands; several bosses may share one number.
struct Notice {
  std::string_view title;
  int item;
};
// Indexed by the BossId value, so the rows must keep that enum's order.
constexpr Notice kNotices[kBossCount] = {{"Dullahan Defeated", 1},      {"Galg Defeated", 2},
                                         {"Kane Defeated", 3},          {"Auburned Defeated", 4},
                                         {"Terra Scraper Defeated", 4}, {"Endavers The Potato Defeated", 4}};

// Kept without line breaks because the same words serve as the notification; the log call adds the
// breaks.
constexpr std::string_view kExhausted = "Terra Scraper is exhausted and has no Arena Nuke left";
constexpr std::string_view kDumpReset = "Dump Bump Reset Trigger with 0.1% Power";

}  // namespace

// A row's position is passed to ClaimUniqueItem and indexes Item, so moving or inserting a row
// changes which item is granted. ChanceTexts also relies on the grouping: five rows for Dullahan,
// then six for each of the next four bosses, 29 in all. Endavers has no row, as its mount is
// rolled separately in Reward.
const std::array<WorldRaidReward::UniqueItem, WorldRaidReward::kUniqueItems>& WorldRaidReward::UniqueItems() {
  static constexpr std::array<UniqueItem, kUniqueItems> kItems = {{
      {B::Dullahan, 0, 5, "Dullahan Shield", "Shield"},
      {B::Dullahan, 20.5, 25, "Soul Sucker", "Weapon"},
      {B::Dullahan, 40.5, 100, "Demonic Horse", "Mount"},
      {B::Dullahan, 60.5, 200, "Archlich Mask", "Helm"},
      {B::Dullahan, 75.5, 500, "Immortal Heart", "Accessory"},
      {B::Galg, 100.5, 1'000, "Yggdrasil Armor", "Chest"},
      {B::Galg, 120.5, 2'000, "Thorn Ring", "Accessory"},
      {B::Galg, 140.5, 5'000, "Yggdrasil's Soul", "Mount"},
      {B::Galg, 160.5, 10'000, "Yggdrasil Pants", "Legs"},
      {B::Galg, 175.5, 20'000, "Yggdrasil Boots", "Boots"},
      {B::Galg, 190.5, 50'000, "Divine Drexilion", "Weapon"},
      {B::Kane, 200.5, 2e5, "Kane Cap", "Head"},
      {B::Kane, 220.5, 1e6, "Kane Shield", "Shield"},
      {B::Kane, 240.5, 5e6, "Kane Mount", "Mount"},
      {B::Kane, 260.5, 3e7, "Cursed Talisman", "Accessory"},
      {B::Kane, 275.5, 1e8, "Kane Infinity Staff", "Weapon"},
      {B::Kane, 290.5, 5e8, "Kane Infinity Glove", "Glove"},
      {B::Auburned, 300.5, 1e9, "Auburned Robe", "Body"},
      {B::Auburned, 320.5, 5e9, "Auburned Earing", "Earing"},
      {B::Auburned, 340.5, 2e10, "Auburned Dinosaur", "Mount"},
      {B::Auburned, 360.5, 1e11, "Diamond Willow Cane", "Weapon"},
      {B::Auburned, 375.5, 5e11, "Auburned Riding Boots", "Feet"},
      {B::Auburned, 390.5, 2e12, "Auburned Power Belt", "Belt"},
      {B::TerraScraper, 400.5, 2e13, "Terra Scraper Shield", "Shield"},
      {B::TerraScraper, 420.5, 8e13, "Terra Scraper Ring", "Ring"},
      {B::TerraScraper, 440.5, 2.5e14, "Terra Scraper Mount", "Mount"},
      {B::TerraScraper, 460.5, 1e15, "Terra Scraper Accessory", "Head"},
      {B::TerraScraper, 475.5, 3e15, "Terra Scraper Accessory", "Accessory"},
      {B::TerraScraper, 490.5, 1e16, "Terra Scraper Weapon", "Weapon"},
  }};
  return kItems;
}

// These pointers aren't owned. The methods below test them before use, so a scene lacking one of
// the optional managers drops that part of the payout and keeps the rest.
void WorldRaidReward::SetSceneReferences(const GameSceneManagers& m) {
  WB = m.Get<WorldBoss>();
  BFM = m.Get<BattlefieldMain>();
  GM = m.Get<GameManager>();
  PM = m.Get<MinionMain>();
  IS = m.Get<InventoryScript>();
  PTF = m.Get<PetFighting>();
  SA = m.Get<SlimeAdventures>();
  WM = m.Get<WaifuMain>();
  CLM = m.Get<ClassesMain>();
  AM = m.Get<ArenaMain>();
  TM = m.Get<TrophyMain>();
  OA = m.Get<OtherAchievements>();
  NM = m.Get<NotificationManager>();
  MBQ = m.Get<MasterBaitQuest>();
  Saves = m.Get<SaveManager>();
}

void WorldRaidReward::Start() {
  CanClaim = 0;
  // Until this runs Rand is null, and the Endavers mount roll falls back to 100.
  Rand = services().random;
}

void WorldRaidReward::Update(float /*deltaTime*/) {
  // The texts are rebuilt on each update while the panel is visible, so a changed drop chance
  // shows at once; while it is hidden they keep their last content.
  if (PanelShown()) ChanceTexts();
}

bool WorldRaidReward::PanelShown() const { return WB != nullptr && WB->BossWindow && WB->TabShown(); }

// ---- chances --------------------------------------------------------------------------------------------------

bool WorldRaidReward::Reached(int index) const {
  if (PM == nullptr || index < 0 || index >= kUniqueItems) return false;
  const UniqueItem& item = UniqueItems()[index];
  const double level = PM->PetLevel();
  // The first item's table level is 0, so "at least" would let a minion at level 0 roll it; the
  // strict test keeps level 0 out.
  return index == 0 ? level > 0 : level >= item.level;
}

// The panel once showed Kane's fourth item at a quarter less than its roll; both now read this one value.
double WorldRaidReward::ItemChance(int index) const {
  // The index is checked before the table is read; an index out of range gives a chance of 0.
  if (PM == nullptr || index < 0 || index >= kUniqueItems) return 0;
  // With a drop chance of 50, the Dullahan Shield (D 5) has 10% and the Soul Sucker (D 25) 2%. The
  // result isn't capped: above 100 the roll is certain, and only ChanceText trims what is shown.
  return PM->PetDropChance / UniqueItems()[index].D;
}

double WorldRaidReward::MountChance() const {
  const double d15 = TM != nullptr ? TM->EndaversDrop15Bonus : 0;
  const double d35 = TM != nullptr ? TM->EndaversDrop35Bonus : 0;
  // Without a trophy bonus this is 10; with both bonuses at 1 it is 3 + 10 + 7 = 20.
  return 3 * d15 + 10 + 7 * d35;
}

std::string WorldRaidReward::ChanceText(double chance) {
  return chance >= 100 ? std::string("100") : FormatDouble(chance, "N1");
}

void WorldRaidReward::ChanceTexts() {
  // Must come before the panel texts, which read these strings instead of computing the chances
  // again.
  for (int k = 0; k < kUniqueItems; ++k) Item[k] = ChanceText(ItemChance(k));
  static constexpr std::string_view kSouls[5] = {" + 50 Soul", " + 100 Soul", " + 150 Soul", " + 200 Soul",
                                                 " + 250 Soul"};
  // Row of the current boss's first item: it runs 0, 5, 11, 17, 23, which is why the counts below
  // must match the item table's groups.
  int first = 0;
  // Stops before the last boss, Endavers, whose text is the mount line after the loop.
  for (int b = 0; b < kBossCount - 1; ++b) {
    std::string& text = chanceTexts_[b];
    text.clear();
    const int count = b == 0 ? 5 : 6;
    for (int k = 0; k < count; ++k) {
      if (k > 0) text += "\n\n";
      text += "Item " + std::to_string(k + 1) + " (" + Item[first + k] + "%)";
      // Only Dullahan has as many bands as items, and row k of both is shown on one line, such as
      // "Item 1 (10.0%) + 50 Soul".
      if (b == 0) text += kSouls[k];
    }
    first += count;
  }
  chanceTexts_[kBossCount - 1] = "Mount (" + FormatDouble(MountChance(), "N0") + "%)";
}

// ---- rewards --------------------------------------------------------------------------------------------------

void WorldRaidReward::ClaimReward(platform::SeededRandom& rand, bool offline) { Reward(B::Dullahan, rand, offline); }
void WorldRaidReward::GalgReward(platform::SeededRandom& rand, bool offline) { Reward(B::Galg, rand, offline); }
void WorldRaidReward::KaneReward(platform::SeededRandom& rand, bool offline) { Reward(B::Kane, rand, offline); }
void WorldRaidReward::AuburnedReward(platform::SeededRandom& rand, bool offline) { Reward(B::Auburned, rand, offline); }
void WorldRaidReward::TerraScraperReward(platform::SeededRandom& rand, bool offline) {
  Reward(B::TerraScraper, rand, offline);
}
void WorldRaidReward::EndaversReward(platform::SeededRandom& rand, bool offline) { Reward(B::Endavers, rand, offline); }

void WorldRaidReward::Reward(BossId boss, platform::SeededRandom& rand, bool offline) {
  // Both are needed further down without another test: log and RollItems use WB directly. Leaving
  // here also means that no draw is taken from the seeded stream.
  if (PM == nullptr || WB == nullptr) return;
  const double level = PM->PetLevel();
  const std::int32_t nf = GM != nullptr ? GM->NumberFormat : StringUtils::DefaultNumberFormat;
  std::string text;
  // Silences only the log. text is still filled for an offline kill, because the notification and
  // the last-reward entry need it.
  auto log = [&](std::string_view line) {
    if (!offline) WB->LogTo(boss, line);
  };
  switch (boss) {
    case B::Dullahan:
      // Below the first band nothing is paid and text stays empty, but the item rolls and Finish
      // still run; the same holds for the other bosses' bands.
      if (const Band* band = BandOf(kDullahanBands, level)) {
        if (GM != nullptr) {
          // The current souls go through their setter while the lifetime total is raised directly;
          // both must grow by the same amount.
          GM->SetCurrentSoul(GM->CurrentSoul() + band->a);
          GM->TotalSoul += band->a;
        }
        log(band->log);
        text = band->notice;
      }
      break;
    case B::Galg:
      if (const Band* band = BandOf(kGalgBands, level)) {
        if (BFM != nullptr) BFM->BankTimeWarp(band->a);
        if (PTF != nullptr) PTF->OfflineMobKilled += band->b;
        log(band->log);
        text = band->notice;
      }
      break;
    case B::Kane: {
      // Essence is 5% of the best prestige points, rounded up: 1010 gives 50.5, so 51. It is paid
      // at any level; the band below only decides the injector time and whether a line and notice
      // are written.
      const double best = SA != nullptr ? SA->BestPrestigePoints() : 0;
      const double essence = std::max(0.0, std::ceil(best * 0.05));
      if (SA != nullptr) {
        SA->SetPrestigePoints(SA->PrestigePoints() + essence);
        SA->TotalSlimeEssense += essence;
      }
      if (const Band* band = BandOf(kKaneBands, level)) {
        if (WM != nullptr) WM->OfflineTime += band->a;
        // Shortened once so that the log line and the notice show the same figure.
        const std::string amount = StringUtils::ToShortString(essence, 6, 3, nf);
        log("\n+ " + amount + std::string(band->log));
        text = "+" + amount + std::string(band->notice);
      }
      break;
    }
    case B::Auburned:
      if (const Band* band = BandOf(kAuburnedBands, level)) {
        if (ClassesMain* c = CLM) c->AddShareOfTargets(band->a);
        log(band->log);
        text = band->notice;
      }
      break;
    case B::TerraScraper:
      if (const Band* band = BandOf(kTerraScraperBands, level)) {
        // The sum of all shares is tested before the new one is added, so the last nuke is paid in
        // full and may pass the limit: 2.98 plus 0.10 ends at 3.08, and from then on the boss
        // counts as exhausted.
        if (Boss5SpecialLimit < 3) {
          const double f = band->a;
          Boss5SpecialLimit += f;
          if (ArenaMain* a = AM) {
            // Each total is paid in proportion to f: at 2%, a combined token total of 1000 gives
            // 20. Tokens and points sum both pits, while each fighter gets experience from its own
            // pit only.
            a->ArenaToken += (a->DSMonsterPitTotalATWarp + a->WarMonsterPitTotalATWarp) * f;
            a->ArenaCurrentPoint += (a->DSMonsterPitTotalAPWarp + a->WarMonsterPitTotalAPWarp) * f;
            a->WarriorCurrentExp += a->WarMonsterPitTotalExpWarp * f;
            a->DarkShadowCurrentExp += a->DSMonsterPitTotalExpWarp * f;
            // The level-ups come after all the additions, so each handler sees the full new
            // amounts; each is called only when its target is reached.
            if (a->ArenaCurrentPoint >= a->ArenaTargetPoint) Calls.ArenaLevelup();
            if (a->WarriorCurrentExp >= a->WarriorTargetExp) Calls.WarriorLevelup();
            if (a->DarkShadowCurrentExp >= a->DarkShadowTargetExp) Calls.DarkShadowLevelup();
          }
          log(band->log);
          text = band->notice;
        } else {
          // An exhausted boss loses only the nuke: the item rolls and the kill counters still
          // follow.
          log("\n" + std::string(kExhausted) + "\n");
          text = kExhausted;
        }
      }
      break;
    case B::Endavers:
      // Strictly above: at exactly 500.5 neither the reset nor the mount roll happens, though the
      // kill is still counted.
      if (level > 500.5) {
        Calls.BossLittleReset();
        log("\n" + std::string(kDumpReset) + "\n");
        text = kDumpReset;
        // Drawn from the unseeded source, so this roll doesn't shift the seeded stream that the
        // other bosses' items depend on. Without a source, 100 stands in and a chance of 100 or
        // less can't win.
        const double r = Rand != nullptr ? platform::UniformDraw(*Rand, 0, 100) : 100;
        if (MountChance() > r) {
          if (IS != nullptr && GM != nullptr) WorldBossClaims::ClaimEndaversMount(*IS, GM->PetStage);
          log("<color=#FF4400>+ Unique Endavers Mount</color>\n");
          text += " and Mount";
        }
      }
      break;
  }
  // Must follow the switch, because won items are appended to the band's text. For Endavers no row
  // matches, so nothing is drawn.
  RollItems(boss, rand, offline, text);
  Finish(boss, text);
}

void WorldRaidReward::RollItems(BossId boss, platform::SeededRandom& rand, bool offline, std::string& text) {
  bool first = true;
  for (int k = 0; k < kUniqueItems; ++k) {
    const UniqueItem& item = UniqueItems()[k];
    // Unreached items are skipped before the draw: Galg at level 130 takes exactly two draws, for
    // the items at 100.5 and 120.5.
    if (item.boss != boss || !Reached(k)) continue;
    const double u = rand.NextDouble();  // one draw per reached item, won or not: the stream's contract
    // Scales the draw to percent: with a 10% chance, 0.08 becomes 8 and wins, 0.5 becomes 50 and
    // loses. Ownership isn't looked at here, so an item can be won again and is passed to the
    // claim each time.
    if (!(ItemChance(k) >= u * 100)) continue;
    if (IS != nullptr) WorldBossClaims::ClaimUniqueItem(*IS, k);
    if (!offline) WB->LogTo(boss, "<color=#FF4400>+ Unique " + std::string(item.name) + "</color>\n");
    // Joins the words after the band's notice: "+ 50 Souls", then " and Shield", then ", Weapon".
    text += first ? " and " : ", ";
    text += item.word;
    first = false;
  }
}

void WorldRaidReward::Finish(BossId boss, const std::string& text) {
  if (OA != nullptr) {
    // Listed in BossId order, because the boss's value picks the counter to raise.
    double* own[kBossCount] = {&OA->DullKillsCurrent,     &OA->GalgKillsCurrent,         &OA->KaneKillsCurrent,
                               &OA->AuburnedKillsCurrent, &OA->TerraScraperKillsCurrent, &OA->EndaversKillsCurrent};
    *own[static_cast<int>(boss)] += 1;
    OA->WorldBossKillsCurrent += 1;
  }
  const Notice& notice = kNotices[static_cast<int>(boss)];
  // DisableChallenge suppresses only the notification; the counters above and the last-reward text
  // below are kept either way.
  if (NM != nullptr && !(Saves != nullptr && Saves->DisableChallenge())) {
    NM->AddNotification(NM->MinionSprite, notice.title, text, 300, 7, notice.item, false);
  }
  LastRewardText[static_cast<int>(boss)] = text;
  // The bait quest comes last, so returning here skips nothing else. Its find is logged only when
  // the returned text isn't empty, and also for offline kills, since this method isn't told about
  // them.
  if (MBQ == nullptr) return;
  if (boss == B::Dullahan) {
    if (const std::string found = MBQ->OnDullahanReward(); !found.empty()) WB->Log(found);
  } else if (boss == B::Kane) {
    if (const std::string found = MBQ->OnKaneReward(); !found.empty()) WB->LogKane(found);
  }
}

}  // namespace vork
