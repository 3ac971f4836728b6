// The zone loot rolls on the game's catalogue: which tiers a rank reaches at the edges of its thresholds, the
// items, levels, counter and log lines a win gives, the order and precision of the draws, and the silent twin.
#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "InventoryScene.h"
#include "items/ZoneLoot.h"

namespace vork::test {
namespace {

// Scripted draws: float draws return the queued values; an integer draw takes its range's bottom, or the
// queued offset (negative offsets count from the top, -1 the last). Every draw is recorded as "f 0-3000" or
// "i 30-35".
class LootDraws final : public platform::IRandom {
 public:
  std::deque<float> floats;
  std::deque<int> picks;
  std::vector<std::string> calls;
  std::function<void()> beforeInt;

  float Range(float lo, float hi) override {
    char text[64];
    std::snprintf(text, sizeof text, "f %.0f-%.0f", lo, hi);
    calls.emplace_back(text);
    if (floats.empty()) return lo;
    const float v = floats.front();
    floats.pop_front();
    return v;
  }
  int Range(int lo, int hi) override {
    calls.push_back("i " + std::to_string(lo) + "-" + std::to_string(hi));
    if (beforeInt) beforeInt();
    int offset = 0;
    if (!picks.empty()) {
      offset = picks.front();
      picks.pop_front();
    }
    return offset >= 0 ? lo + offset : hi + offset;
  }
};

const std::string kCommon = "\n<color=#FFFFFF>You found a Common item.</color>";
const std::string kRare = "\n<color=#00F7FF>You found a Rare item.</color>";
const std::string kEpic = "\n<color=#FF0000>You found a Epic item.</color>";
const std::string kLegendary = "\n<color=#FFFF00>You found a Legendary item.</color>";
const std::string kHeroic = "\n<color=#06D200>You found a Heroic item.</color>";
const std::string kMythic = "\n<color=#8A09FF>You found a Mythic item.</color>";
const std::string kChaos = "\n<color=#5970d9>You found a Chaos item.</color>";
const std::string kExotic = "\n<color=#FF00C8>You found an Exotic item.</color>";
const std::string kCrunchy = "\n<color=#8C4B01>You found a Crunchy item.</color>";
const std::string kUnreal = "\n<color=#FF2FC4>You found a Unreal item.</color>";
const std::string kHistory = "\n<color=#00D6FF>You found a History item.</color>";
const std::string kCybernetic = "\n<color=#FFFFFF>You found a Cybernetic item.</color>";
const std::string kExa = "\n<color=#FFFFFF>You found a Exa item.</color>";
const std::string kEndavers = "\n<color=#FF00C8>You found an Endavers item.</color>";

struct LootScene : InventoryScene {
  ZoneLoot& loot = Get<ZoneLoot>();
  PetFighting& ptf = Get<PetFighting>();
  AchievementBattle& ab = Get<AchievementBattle>();
  LootDraws draws;

  LootScene() {
    loot.Rand = &draws;
    Get<MinionMain>().PetDropChance = 100;
    Get<ClassesMain>().BeastmasterPerma = 1;  // a new game's
    ptf.LogList.clear();
  }
  // One kill of rank `rank` in `zone` whose loot draw is `draw`.
  void Kill(std::int32_t zone, std::int32_t rank, float draw, bool silent = false) {
    ptf.DropRarity = rank;
    draws.floats.push_back(draw);
    loot.Roll(zone, silent);
  }
  std::int32_t Level(std::size_t position) const { return inv->ItemAt(position)->Count(); }
  std::vector<std::string> Log() const { return {ptf.LogList.begin(), ptf.LogList.end()}; }
  // The positions that own a level, in catalogue order.
  std::vector<std::size_t> Owned() const {
    std::vector<std::size_t> out;
    for (std::size_t k = 0; k < inv->items.size(); ++k)
      if (inv->items[k]->Count() > 0) out.push_back(k);
    return out;
  }
};

TEST(ZoneLoot, EachRankReachesItsTiersUpToTheEdgesOfItsThresholds) {
  // Zone 3 with a drop chance of 100: top below 10 (rank 4), second below 20 per rank above 2, third below 50
  // per rank above 1, lowest below 100 per rank. A tier won gives every tier below it too.
  const std::vector<std::string> fromTop = {kLegendary, kEpic, kRare, kCommon};
  struct Case {
    std::int32_t rank;
    float draw;
    int tiers;  // tiers given, counted from the lowest (0 = nothing)
  };
  const Case cases[] = {
      {4, 9.999f, 4}, {4, 10, 3},     {4, 39.99f, 3}, {4, 40, 2},     {4, 149.99f, 2}, {4, 150, 1},
      {4, 399.9f, 1}, {4, 400, 0},    {3, 0, 3},      {3, 19.99f, 3}, {3, 20, 2},      {3, 99.99f, 2},
      {3, 100, 1},    {3, 299.9f, 1}, {3, 300, 0},    {2, 0, 2},      {2, 49.99f, 2},  {2, 50, 1},
      {2, 199.9f, 1}, {2, 200, 0},    {1, 0, 1},      {1, 99.99f, 1}, {1, 100, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("rank " + std::to_string(c.rank) + ", draw " + std::to_string(c.draw));
    LootScene s;
    s.Kill(3, c.rank, c.draw);
    EXPECT_EQ(s.ab.BattleItemDropCurrent, c.tiers);
    EXPECT_EQ(s.Owned().size(), static_cast<std::size_t>(c.tiers));
    EXPECT_EQ(s.Log(), std::vector<std::string>(fromTop.end() - c.tiers, fromTop.end()));
    EXPECT_EQ(s.ptf.Drop, static_cast<double>(c.draw));  // kept unscaled, won or not
  }
}

TEST(ZoneLoot, TheFirstZonesSkipTheirMissingTiersAndCountOneItemAWin) {
  {
    LootScene s;  // zone 1, top: three items, counted once
    s.draws.picks = {-1, 0};
    s.Kill(1, 4, 0);
    EXPECT_EQ(s.Owned(), (std::vector<std::size_t>{10, 17, 18}));
    EXPECT_EQ(s.ab.BattleItemDropCurrent, 1);
    EXPECT_EQ(s.Log(), (std::vector<std::string>{kLegendary, kRare, kCommon}));
  }
  {
    LootScene s;  // zone 1 has no second tier: rank 3 below its bound falls to the third
    s.Kill(1, 3, 0);
    EXPECT_EQ(s.Log(), (std::vector<std::string>{kRare, kCommon}));
  }
  {
    LootScene s;  // zone 0 has neither: rank 3 wins only its Common item
    s.Kill(0, 3, 0);
    EXPECT_EQ(s.Log(), std::vector<std::string>{kCommon});
    EXPECT_EQ(s.Owned(), std::vector<std::size_t>{1});
  }
  for (const std::int32_t zone : {0, 1}) {
    // A draw exactly on the lowest bound: zone 0 includes it, zone 1 does not. With the drop chance at the
    // range itself, zone 0 still wins the draw of the range's top.
    LootScene s;
    const float range = ZoneLoot::Row(zone).range;
    s.Get<MinionMain>().PetDropChance = range;
    s.Kill(zone, 1, range);
    EXPECT_EQ(s.ab.BattleItemDropCurrent, zone == 0 ? 1 : 0) << zone;
    s.Kill(zone, 1, 100);
    EXPECT_EQ(s.ab.BattleItemDropCurrent, zone == 0 ? 2 : 1) << zone;
  }
}

TEST(ZoneLoot, EveryBandWritesItsQualitiesTopFirst) {
  struct Case {
    std::int32_t zone;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {0, {kLegendary, kCommon}},
      {2, {kLegendary, kRare, kCommon}},
      {3, {kLegendary, kEpic, kRare, kCommon}},
      {9, {kLegendary, kEpic, kRare, kCommon}},
      {10, {kHeroic, kLegendary, kEpic, kRare}},
      {18, {kHeroic, kLegendary, kEpic, kRare}},
      {20, {kMythic, kHeroic, kLegendary, kEpic}},
      {29, {kMythic, kHeroic, kLegendary, kEpic}},
      {30, {kChaos, kMythic, kHeroic, kLegendary}},
      {39, {kChaos, kMythic, kHeroic, kLegendary}},
      {40, {kExotic, kChaos, kMythic, kHeroic}},
      {47, {kExotic, kChaos, kMythic, kHeroic}},
      {6, {kCrunchy}},
      {8, {kCrunchy}},
      {12, {kUnreal}},
      {19, {kUnreal}},
      {22, {kHistory}},
      {28, {kHistory}},
      {32, {kCybernetic}},
      {38, {kCybernetic}},
      {42, {kExa}},
      {48, {kExa}},
      {49, {kEndavers}},
  };
  for (const Case& c : cases) {
    LootScene s;
    s.Get<GameManager>().PetStage = 800;
    s.Kill(c.zone, 4, 0);
    EXPECT_EQ(s.Log(), c.lines) << "zone " << c.zone;
  }
}

TEST(ZoneLoot, TheCataloguePositionsOfEveryTierHoldItemsOfItsQuality) {
  InventoryScene s;
  for (std::int32_t zone = 0; zone < ZoneLoot::kZones; ++zone) {
    for (const ZoneLoot::Tier& tier : ZoneLoot::Row(zone).tiers) {
      if (!tier.Present()) continue;
      for (std::int32_t p = tier.first; p <= tier.last; ++p) {
        const Item* item = s.inv->ItemAt(static_cast<std::size_t>(p));
        ASSERT_NE(item, nullptr) << p;
        EXPECT_EQ(item->quality, tier.quality) << "zone " << zone << ", position " << p;
      }
    }
  }
}

TEST(ZoneLoot, DrawsComeTopTierFirstAndEachItemIsGivenBeforeTheNextDraw) {
  struct Case {
    std::int32_t zone;
    std::vector<std::string> calls;
    std::vector<std::size_t> owned;  // with every run's last position drawn
  };
  const Case cases[] = {
      {4, {"f 0-8000", "i 43-45", "i 39-43", "i 37-39"}, {38, 42, 44, 45}},
      {9, {"f 0-60000", "i 103-107", "i 100-103"}, {99, 102, 106, 107}},
      {47, {"f 0-1000000", "i 461-465", "i 458-461"}, {457, 460, 464, 465}},
      {48, {"f 0-1000000", "i 466-469"}, {468}},
      {49, {"f 0-100", "i 470-488"}, {487}},
  };
  for (const Case& c : cases) {
    LootScene s;
    s.Get<GameManager>().PetStage = 800;
    s.draws.picks = {-1, -1, -1};
    std::vector<std::size_t> ownedAtDraws;
    s.draws.beforeInt = [&] { ownedAtDraws.push_back(s.Owned().size()); };
    s.Kill(c.zone, 4, 0);
    EXPECT_EQ(s.draws.calls, c.calls) << "zone " << c.zone;
    EXPECT_EQ(s.Owned(), c.owned) << "zone " << c.zone;
    // Zone 4's fixed Legendary is given before its first draw, the drawn Epic before the next.
    if (c.zone == 4) {
      EXPECT_EQ(ownedAtDraws, (std::vector<std::size_t>{1, 2, 3}));
    }
  }
}

TEST(ZoneLoot, TheDrawIsSinglePrecisionWidenedThenScaledInDouble) {
  // The ranges are floats: these four are not whole powers and are held as the nearest floats.
  EXPECT_EQ(static_cast<double>(ZoneLoot::Row(27).range), 12499999744.0);
  EXPECT_EQ(static_cast<double>(ZoneLoot::Row(25).range), 17500000256.0);
  EXPECT_EQ(static_cast<double>(ZoneLoot::Row(28).range), 99999997952.0);
  EXPECT_EQ(static_cast<double>(ZoneLoot::Row(29).range), 199999995904.0);
  {
    LootScene s;
    s.Kill(29, 1, 0);
    EXPECT_EQ(s.draws.calls.front(), "f 0-199999995904");
  }
  // Zone 30 scales by 1e7: the float 1e-5 is just below 1e-5, so in double it stays under the drop chance of
  // 100 (a single-precision product would round to 100 and lose).
  LootScene s;
  s.Kill(30, 1, 1e-5f);
  EXPECT_EQ(s.ptf.Drop, static_cast<double>(1e-5f));
  EXPECT_EQ(s.Log(), std::vector<std::string>{kLegendary});
  s.Kill(30, 1, 1.0000001e-5f);
  EXPECT_EQ(s.ab.BattleItemDropCurrent, 1);
}

TEST(ZoneLoot, SpecialZonesGiveEveryRankTheSameChance) {
  for (std::int32_t rank = 1; rank <= 4; ++rank) {
    LootScene s;
    s.Kill(12, rank, 99.99f);
    s.Kill(12, rank, 100);  // strict
    EXPECT_EQ(s.ab.BattleItemDropCurrent, 1) << rank;
    EXPECT_EQ(s.Owned(), std::vector<std::size_t>{126}) << rank;
    EXPECT_EQ(s.Log(), std::vector<std::string>{kUnreal}) << rank;
  }
}

TEST(ZoneLoot, LevelCountsByZoneAndStage) {
  LootScene s;
  s.Get<ClassesMain>().BeastmasterPerma = 3;
  s.Get<TalentTreeMain>().BeastmasterExtraItemBonus = 2.9;  // summed, then truncated
  EXPECT_EQ(s.loot.LevelCount(28), 3);
  EXPECT_EQ(s.loot.LevelCount(29), 3);
  EXPECT_EQ(s.loot.LevelCount(30), 5);
  EXPECT_EQ(s.loot.LevelCount(48), 5);
  s.Kill(29, 1, 0);
  s.Kill(30, 1, 0);
  EXPECT_EQ(s.Level(314), 3);
  EXPECT_EQ(s.Level(323), 5);
  // Endavers: a triangle of the tens above 790, grown by a thousandth per stage above 800.
  const std::pair<double, std::int32_t> stages[] = {{800, 1}, {810, 3}, {850, 22}, {900, 72}, {1000, 277}};
  for (const auto& [stage, levels] : stages) {
    s.Get<GameManager>().PetStage = stage;
    EXPECT_EQ(s.loot.LevelCount(ZoneLoot::kEndaversZone), levels) << stage;
  }
}

TEST(ZoneLoot, EndaversHasAFixedChanceRaisedByTheTrophyUpgradesAndCountsNothing) {
  LootScene s;
  TrophyMain& tm = s.Get<TrophyMain>();
  EXPECT_EQ(s.loot.EndaversChance(), 1);
  tm.EndaversDrop15Bonus = 1;
  EXPECT_EQ(s.loot.EndaversChance(), 1.3000000119209290);
  tm.EndaversDrop35Bonus = 1;
  EXPECT_EQ(s.loot.EndaversChance(), 2);

  s.Get<GameManager>().PetStage = 850;
  s.ptf.Drop = 7;
  s.Kill(49, 1, 2);  // strict: a draw on the chance wins nothing
  EXPECT_TRUE(s.Owned().empty());
  s.Kill(49, 1, 1.99f);
  EXPECT_EQ(s.Owned(), std::vector<std::size_t>{470});
  EXPECT_EQ(s.Level(470), 22);
  EXPECT_EQ(s.Log(), std::vector<std::string>{kEndavers});
  EXPECT_EQ(s.ab.BattleItemDropCurrent, 0);
  EXPECT_EQ(s.ptf.Drop, 7);  // the Endavers draw is not kept
}

TEST(ZoneLoot, APlacementThatGivesNothingStillCountsAndLogs) {
  LootScene s;
  s.Get<ClassesMain>().BeastmasterPerma = 0;  // no levels: the inventory places nothing
  s.Kill(3, 4, 0);
  EXPECT_TRUE(s.Owned().empty());
  EXPECT_EQ(s.ab.BattleItemDropCurrent, 4);
  EXPECT_EQ(s.Log(), (std::vector<std::string>{kLegendary, kEpic, kRare, kCommon}));
}

TEST(ZoneLoot, TheSilentTwinLeavesWhatTheLiveRollLeavesWithoutALogLine) {
  LootScene live, silent;
  for (LootScene* s : {&live, &silent}) {
    s->Get<GameManager>().PetStage = 900;
    s->draws.picks = {1, -1, 0, 2, 1};
    const bool quiet = s == &silent;
    s->Kill(5, 4, 0, quiet);
    s->Kill(0, 1, 1000, quiet);  // a miss still stores its draw
    s->Kill(45, 2, 0, quiet);
    s->Kill(49, 1, 0.5f, quiet);
    s->Get<MinionMain>().PetDropChance = 1000;
    s->Kill(0, 1, 1000, quiet);  // zone 0's inclusive bound
  }
  EXPECT_EQ(live.Owned(), silent.Owned());
  for (const std::size_t p : live.Owned()) EXPECT_EQ(live.Level(p), silent.Level(p)) << p;
  EXPECT_EQ(live.ab.BattleItemDropCurrent, silent.ab.BattleItemDropCurrent);
  EXPECT_EQ(live.ptf.Drop, silent.ptf.Drop);
  EXPECT_EQ(live.draws.calls, silent.draws.calls);
  EXPECT_EQ(live.Owned(), (std::vector<std::size_t>{1, 46, 50, 52, 54, 446, 471}));
  EXPECT_EQ(live.Log().size(), 7u);
  EXPECT_TRUE(silent.Log().empty());
}

TEST(ZoneLoot, TheKillExtrasRollTheCurrentZoneAndRollsAnswerToTheirNames) {
  LootScene s;
  s.Get<StageMap>().CurrentMap = 3;
  s.ptf.DropRarity = 1;
  s.draws.floats.push_back(0);
  s.ptf.MonsterLootZone();
  EXPECT_EQ(s.Owned(), std::vector<std::size_t>{28});
  EXPECT_EQ(s.Log(), std::vector<std::string>{kCommon});

  s.draws.floats.push_back(0);
  EXPECT_TRUE(s.loot.RollNamed("ItemDrop4b"));  // zone 3, silent
  EXPECT_EQ(s.Level(28), 2);
  s.draws.floats.push_back(0);
  EXPECT_TRUE(s.loot.RollNamed("ItemDrop"));  // zone 0
  EXPECT_EQ(s.Level(1), 1);
  s.draws.floats.push_back(0);
  EXPECT_TRUE(s.loot.RollNamed("SZ15Drop"));  // zone 48
  EXPECT_EQ(s.Level(466), 1);
  EXPECT_EQ(s.Log().size(), 3u);
  EXPECT_FALSE(s.loot.RollNamed("ItemDrop4c"));
  EXPECT_FALSE(s.loot.RollNamed("ItemDrop99"));
  s.loot.Roll(50, false);  // no such zone
  EXPECT_EQ(s.ab.BattleItemDropCurrent, 4);
}

}  // namespace
}  // namespace vork::test
