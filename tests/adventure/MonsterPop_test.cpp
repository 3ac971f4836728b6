// The adventure spawner: the spawn roll of every map, the tier test at its thresholds, every zone's ranges,
// factors, words and pay, the single foes, the portals, and the silent twin of a banked kill.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "achievements/AchievementBattle.h"
#include "adventure/MonsterMain.h"
#include "adventure/MonsterPop.h"
#include "adventure/PetFighting.h"
#include "adventure/StageMap.h"
#include "platform/UniformDraw.h"

namespace vork {
namespace {

// Wires the spawner by hand to plain objects, with no scene behind them. gtest builds a new
// fixture for every test, so counters, log lines and portal flags start fresh. The fight object
// needs the same map and monster objects as the spawner, or the two would work on different state.
class SpawnTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mp.MM = &mm;
    mp.AB = &ab;
    mp.SM = &sm;
    mp.PTF = &pf;
    mp.Rand = &rnd;
    pf.SM = &sm;
    pf.MM = &mm;
  }
  // Weights that make a roll of 0 (an empty script's draw) come out as `tier`.
  void ForceTier(int tier) {
    // The tier test is strict, so a roll of 0 passes a weight of 1 but not a weight of 0. Exactly
    // one weight is 1 for tiers 2 to 4. For tier 1 all are 0 and the roll falls through to the
    // commonest foe.
    mm.LegendaryMob = tier == 4 ? 1 : 0;
    mm.EpicMob = tier == 3 ? 1 : 0;
    mm.RareMob = tier == 2 ? 1 : 0;
  }
  void Spawn(int map) {
    sm.CurrentMap = map;
    mp.MonsterSpawn();
  }
  // A spawn whose roll is 0 and whose stat draws all give their upper ends.
  void SpawnAtUpperEnds(int map) {
    // A zone spawn draws seven times: first the roll, then health, defense, attack, critical
    // chance, critical damage and evade. The script must follow that order, because the values are
    // handed out in sequence.
    rnd.Push(0);
    for (int k = 0; k < 6; ++k) rnd.PushFraction(1);
    Spawn(map);
  }

  MonsterPop mp;
  MonsterMain mm;
  PetFighting pf;
  StageMap sm;
  AchievementBattle ab;
  // Hands out the pushed values in order and counts the draws. Once the script is empty, a draw
  // gives the lower end of its range, which many tests here rely on.
  platform::ScriptedRandom rnd;
};

TEST(SpawnTierTest, ComparesStrictlyAndCumulativelyFromTheRarestTier) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // With weights 1, 5 and 15 the limits are 1, 6 and 21, and a roll equal to a limit belongs to
  // the tier below: 1 is epic, 6 rare, 21 common. The NaN rows show that a comparison with NaN is
  // false. Since the limits are running sums, a NaN weight also spoils every limit after it, but
  // none before it.
  struct Case {
    double roll, legendary, epic, rare;
    int tier;
  } cases[] = {
      {0, 1, 5, 15, 4},     {0.999, 1, 5, 15, 4}, {1, 1, 5, 15, 3},     {5.999, 1, 5, 15, 3}, {6, 1, 5, 15, 2},
      {20.99, 1, 5, 15, 2}, {21, 1, 5, 15, 1},    {100, 100, 5, 15, 3}, {100, 101, 0, 0, 4},  {0, 0, 0, 0, 1},
      {0.5, nan, 5, 15, 1}, {0.5, 1, nan, 15, 4}, {3, 1, nan, 15, 1},   {3, 1, 5, nan, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roll);
    EXPECT_EQ(MonsterPop::TierOf(c.roll, c.legendary, c.epic, c.rare), c.tier);
  }
}

// A map whose roll is drawn directly from its own range, with no factor applied afterwards.
struct Roll {
  int map;
  double upper;  // the roll of a draw at its upper end
};

TEST_F(SpawnTest, DrawsEachMapsRollRangeWithItsFactorAndPrecision) {
  // The product maps multiply a draw in 0..1e9: in single precision up to map 40, after widening from 41 on.
  const float d = 0.3f * 1e9f;
  // Only zone maps are listed. Maps with a single foe do not roll, and neither does a portal map
  // while its portal stands.
  const Roll rolls[] = {
      {0, 100},      {1, 150},      {2, 200},       {3, 300},        {4, 400},         {5, 600},     {10, 2500},
      {11, 5000},    {13, 8500},    {14, 13000},    {16, 20000},     {17, 30000},      {20, 250000}, {21, 1000000},
      {23, 3000000}, {24, 9000000}, {26, 45000000}, {27, 120000000}, {30, 1500000000},
  };
  for (const Roll& r : rolls) {
    SCOPED_TRACE(r.map);
    rnd.PushFraction(1);
    Spawn(r.map);
    EXPECT_EQ(pf.MonsterPopRoll, r.upper);
  }
  // The order of widening and multiplying changes the result. A product of two floats is rounded
  // to 24 significant bits, while a draw widened to double first keeps more, so the comparison
  // below is exact and fails if a map uses the wrong precision.
  const struct {
    int map;
    double factor;
    bool single;
  } products[] = {{31, 10, true},       {33, 30, true},       {34, 100, true},     {36, 250, true},
                  {37, 700, true},      {40, 30000, true},    {41, 100000, false}, {43, 300000, false},
                  {44, 1000000, false}, {46, 2500000, false}, {47, 5000000, false}};
  for (const auto& p : products) {
    SCOPED_TRACE(p.map);
    // Pushes the draw itself and not a fraction of the range, so the expected product starts from
    // exactly the same float.
    rnd.Push(d);
    Spawn(p.map);
    const double expected =
        p.single ? static_cast<double>(d * static_cast<float>(p.factor)) : static_cast<double>(d) * p.factor;
    EXPECT_EQ(pf.MonsterPopRoll, expected);
  }
}

TEST_F(SpawnTest, ZoneOneWritesTheWholeFoeInOrderForALegendary) {
  mm.LegendaryMob = 1;
  mm.EpicMob = 5;
  mm.RareMob = 15;
  // Only the roll is scripted: 0.5 is below the legendary weight of 1. The six stat draws find an
  // empty script and give the lower ends, such as 130 health.
  rnd.Push(0.5f);
  Spawn(0);
  EXPECT_EQ(pf.MonsterPopRoll, 0.5);
  EXPECT_EQ(mm.MonsterMaxHealth, 130);
  EXPECT_EQ(mm.MonsterCurrentHealth, 130);
  EXPECT_EQ(mm.MonsterDefense, 20);
  EXPECT_EQ(mm.MonsterAttack, 55);
  EXPECT_EQ(mm.MonsterCriticalChance, 4);
  EXPECT_EQ(mm.MonsterCriticalDamage, 40);
  EXPECT_EQ(mm.MonsterEvadeChance, 10);
  // The base pay of 5 times tier 4.
  EXPECT_EQ(mm.ExpReward, 20);
  EXPECT_EQ(pf.MonsterRarity, "LEGENDARY");
  EXPECT_EQ(pf.MonsterRarityColor, 0xFFEB04u);
  // Stops the test here if nothing was logged, since back() on an empty list is undefined.
  ASSERT_FALSE(pf.LogList.empty());
  EXPECT_EQ(pf.LogList.back(), "\n<color=#FFFF00>A Legendary monster appear on the horizon.</color>");
  EXPECT_EQ(pf.DropRarity, 4);
  EXPECT_EQ(ab.BattleLegendMobCurrent, 1);
  // A spawn counts for its own tier only, so a legendary leaves the rare and epic counters alone.
  EXPECT_EQ(ab.BattleEpicMobCurrent + ab.BattleRareMobCurrent, 0);
  // The roll and six stats, nothing else. An additional draw would shift every later value of a
  // scripted sequence.
  EXPECT_EQ(rnd.Draws(), 7u);
}

// Lower and upper ends of the three large stats for one map and tier; the critical and evade
// values are kept in a separate table by profile.
struct OwnRow {
  int map, tier;
  double healthLo, healthHi, defenseLo, defenseHi, attackLo, attackHi;
};

// Every zone with its own ranges, four tiers each.
const OwnRow kOwnRows[] = {
    {0, 1, 60, 90, 5, 10, 25, 35},
    {0, 2, 70, 100, 10, 15, 35, 45},
    {0, 3, 100, 130, 15, 20, 45, 55},
    {0, 4, 130, 170, 20, 25, 55, 75},
    {1, 1, 900, 950, 90, 95, 180, 190},
    {1, 2, 950, 1000, 95, 100, 190, 200},
    {1, 3, 1000, 1050, 100, 105, 200, 210},
    {1, 4, 1050, 1150, 105, 115, 210, 230},
    {2, 1, 2250, 2350, 225, 235, 450, 470},
    {2, 2, 2350, 2450, 235, 245, 470, 490},
    {2, 3, 2450, 2550, 245, 255, 490, 510},
    {2, 4, 2550, 2750, 255, 275, 510, 550},
    {3, 1, 4750, 4900, 475, 490, 950, 980},
    {3, 2, 4900, 5050, 490, 505, 980, 1010},
    {3, 3, 5050, 5200, 505, 520, 1010, 1040},
    {3, 4, 5200, 5500, 520, 550, 1040, 1100},
    {4, 1, 7500, 7750, 750, 775, 1500, 1550},
    {4, 2, 7750, 8000, 775, 800, 1550, 1600},
    {4, 3, 8000, 8750, 800, 875, 1600, 1650},
    {4, 4, 8750, 9250, 875, 925, 1650, 1750},
    {5, 1, 21000, 21500, 2100, 2150, 4200, 4300},
    {5, 2, 21500, 22000, 2150, 2200, 4300, 4400},
    {5, 3, 22000, 22500, 2200, 2250, 4400, 4500},
    {5, 4, 22500, 23750, 2250, 2375, 4500, 4750},
    {9, 1, 40000, 41000, 4000, 4100, 8000, 8200},
    {9, 2, 41000, 42000, 4100, 4200, 8200, 8400},
    {9, 3, 42000, 43000, 4200, 4300, 8400, 8600},
    {9, 4, 43000, 45000, 4300, 4500, 8600, 9000},
    {10, 1, 60000, 62500, 6000, 6250, 12000, 12500},
    {10, 2, 62500, 65000, 6250, 6500, 12500, 13000},
    {10, 3, 65000, 67500, 6500, 6750, 13000, 13500},
    {10, 4, 67500, 75000, 6750, 7500, 13500, 15000},
    {11, 1, 90000, 95000, 9000, 9500, 18000, 19000},
    {11, 2, 95000, 100000, 9500, 10000, 19000, 20000},
    {11, 3, 100000, 105000, 10000, 10500, 20000, 21000},
    {11, 4, 105000, 115000, 10500, 11500, 21000, 23000},
    {13, 1, 180000, 185000, 18000, 18500, 36000, 37000},
    {13, 2, 185000, 190000, 18500, 19000, 37000, 38000},
    {13, 3, 190000, 195000, 19000, 19500, 38000, 39000},
    {13, 4, 195000, 205000, 19500, 20500, 39000, 41000},
    {14, 1, 260000, 270000, 26000, 27000, 52000, 54000},
    {14, 2, 270000, 280000, 27000, 28000, 54000, 56000},
    {14, 3, 280000, 290000, 28000, 29000, 56000, 58000},
    {14, 4, 290000, 325000, 29000, 32500, 58000, 65000},
    {16, 1, 400000, 425000, 40000, 42500, 80000, 85000},
    {16, 2, 425000, 450000, 42500, 45000, 85000, 90000},
    {16, 3, 450000, 475000, 45000, 47500, 90000, 95000},
    {16, 4, 475000, 550000, 47500, 55000, 95000, 110000},
    {17, 1, 700000, 725000, 70000, 72500, 140000, 145000},
    {17, 2, 725000, 750000, 72500, 75000, 145000, 150000},
    {17, 3, 700000, 775000, 75000, 77500, 150000, 155000},
    {17, 4, 775000, 850000, 77500, 85000, 155000, 170000},
    {18, 1, 875000, 925000, 87500, 92500, 175000, 185000},
    {18, 2, 925000, 975000, 92500, 97500, 185000, 195000},
    {18, 3, 975000, 1025000, 97500, 102500, 195000, 205000},
    {18, 4, 1025000, 1100000, 102500, 110000, 205000, 220000},
    {20, 1, 4125000, 4500000, 200000, 220000, 275000, 300000},
    {20, 2, 4500000, 4875000, 220000, 240000, 300000, 325000},
    {20, 3, 4875000, 5250000, 240000, 260000, 325000, 350000},
    {20, 4, 5250000, 6000000, 260000, 300000, 350000, 400000},
    {21, 1, 6300000, 6750000, 325000, 350000, 420000, 450000},
    {21, 2, 6750000, 7200000, 350000, 375000, 450000, 480000},
    {21, 3, 7200000, 7650000, 375000, 400000, 480000, 510000},
    {21, 4, 7650000, 8550000, 400000, 440000, 510000, 570000},
    {23, 1, 12750000, 13500000, 680000, 720000, 850000, 900000},
    {23, 2, 13500000, 14250000, 720000, 760000, 900000, 950000},
    {23, 3, 14250000, 15000000, 760000, 800000, 950000, 1000000},
    {23, 4, 15000000, 16500000, 800000, 880000, 1000000, 1100000},
    {24, 1, 18000000, 19500000, 900000, 975000, 1200000, 1300000},
    {24, 2, 19500000, 21000000, 975000, 1050000, 1300000, 1400000},
    {24, 3, 21000000, 22500000, 1050000, 1125000, 1400000, 1500000},
    {24, 4, 22500000, 25500000, 1125000, 1300000, 1500000, 1700000},
    {26, 1, 32000000, 36000000, 1600000, 1800000, 2200000, 2400000},
    {26, 2, 36000000, 40000000, 1800000, 2000000, 2400000, 2600000},
    {26, 3, 40000000, 44000000, 2000000, 2200000, 2600000, 2800000},
    {26, 4, 44000000, 50000000, 2200000, 2600000, 2800000, 3200000},
    {27, 1, 44000000, 48000000, 2200000, 2400000, 2900000, 3200000},
    {27, 2, 48000000, 52000000, 2400000, 2600000, 3200000, 3500000},
    {27, 3, 52000000, 56000000, 2600000, 2800000, 3500000, 3800000},
    {27, 4, 56000000, 63000000, 2800000, 3100000, 3800000, 4200000},
    {29, 1, 77500000, 85000000, 3500000, 3900000, 5000000, 5500000},
    {29, 2, 85000000, 92500000, 3900000, 4300000, 5500000, 6000000},
    {29, 3, 92500000, 100000000, 4300000, 4700000, 6000000, 6500000},
    {29, 4, 100000000, 107500000, 4700000, 5100000, 6500000, 7000000},
    {30, 1, 130000000, 140000000, 6000000, 6500000, 8500000, 9000000},
    {30, 2, 140000000, 150000000, 6500000, 7000000, 9000000, 9500000},
    {30, 3, 150000000, 160000000, 7000000, 7500000, 9500000, 10000000},
    {30, 4, 160000000, 180000000, 7500000, 8250000, 10000000, 11000000},
};

TEST_F(SpawnTest, EveryOwnRangeRowDrawsBetweenItsEnds) {
  // 22 maps with four tiers each. The check catches a row lost from the table, which the loop
  // alone would not notice.
  ASSERT_EQ(std::size(kOwnRows), 88u);
  for (const OwnRow& row : kOwnRows) {
    SCOPED_TRACE(testing::Message() << "map " << row.map << " tier " << row.tier);
    ForceTier(row.tier);
    mp.DimensionalDead = 1;  // map 9 is a zone once its portal is broken
    // The same holds for maps 18 and 29, whose portals are the second and the third.
    mp.DimensionalDead2 = mp.DimensionalDead3 = 1;
    // The empty script makes this spawn draw the lower ends; the second spawn of the pass draws
    // the upper ones.
    Spawn(row.map);
    EXPECT_EQ(mm.MonsterMaxHealth, row.healthLo);
    EXPECT_EQ(mm.MonsterCurrentHealth, row.healthLo);
    EXPECT_EQ(mm.MonsterDefense, row.defenseLo);
    EXPECT_EQ(mm.MonsterAttack, row.attackLo);
    SpawnAtUpperEnds(row.map);
    EXPECT_EQ(mm.MonsterMaxHealth, row.healthHi);
    EXPECT_EQ(mm.MonsterDefense, row.defenseHi);
    EXPECT_EQ(mm.MonsterAttack, row.attackHi);
    EXPECT_EQ(pf.DropRarity, row.tier);
  }
}

// One map that can spawn all four tiers. The band picks the row of rarity words, the profile
// letter picks the critical and evade values, and the experience is the tier 1 pay. A factor of 1
// marks a map with its own stat ranges; any other factor scales those of map 30.
struct ZoneRow {
  int map, band;
  char profile;
  double factor;  // on Zone19's ranges
  bool single;    // the product in single precision
  double exp;
};

// The precision column does not simply follow the map number: map 31 multiplies by 1.5 in double,
// maps 33 to 37 in single, and double is used from 39 on. Changing a flag can alter the last
// digits of the stats, which the exact comparisons would report.
const ZoneRow kZoneRows[] = {
    {0, 1, 'A', 1, false, 5},          // Zone1
    {1, 1, 'A', 1, false, 10},         // Zone2
    {2, 1, 'A', 1, false, 15},         // Zone3
    {3, 1, 'B', 1, false, 20},         // Zone4
    {4, 1, 'C', 1, false, 30},         // Zone5
    {5, 1, 'D', 1, false, 45},         // Zone6
    {9, 1, 'D', 1, false, 60},         // FuturisticZone
    {10, 2, 'D', 1, false, 80},        // Zone7
    {11, 2, 'D', 1, false, 100},       // Zone8
    {13, 2, 'D', 1, false, 125},       // Zone9
    {14, 2, 'D', 1, false, 150},       // Zone10
    {16, 2, 'D', 1, false, 200},       // Zone11
    {17, 2, 'D', 1, false, 300},       // Zone12
    {18, 2, 'D', 1, false, 400},       // PrehistoricZone
    {20, 3, 'D', 1, false, 500},       // Zone13
    {21, 3, 'D', 1, false, 600},       // Zone14
    {23, 3, 'D', 1, false, 800},       // Zone15
    {24, 3, 'D', 1, false, 1000},      // Zone16
    {26, 3, 'D', 1, false, 1500},      // Zone17
    {27, 3, 'D', 1, false, 2000},      // Zone18
    {29, 3, 'D', 1, false, 2000},      // LandOfGiants
    {30, 4, 'D', 1, false, 3000},      // Zone19
    {31, 4, 'D', 1.5, false, 4000},    // Zone20
    {33, 4, 'D', 3, true, 5000},       // Zone21
    {34, 4, 'D', 6, true, 6000},       // Zone22
    {36, 4, 'D', 18, true, 6000},      // Zone23
    {37, 4, 'D', 27, true, 8000},      // Zone24
    {39, 4, 'D', 50, false, 10000},    // Syrkatop
    {40, 5, 'D', 75, false, 15000},    // Zone25
    {41, 5, 'D', 150, false, 20000},   // Zone26
    {43, 5, 'D', 300, false, 20000},   // Zone27
    {44, 5, 'D', 450, false, 20000},   // Zone28
    {46, 5, 'D', 750, false, 30000},   // Zone29
    {47, 5, 'D', 1000, false, 30000},  // Zone30
};

// Critical chance, critical damage and evade lower ends by profile and tier.
const double kProfileLow[4][4][3] = {
    {{2, 25, 3}, {3, 30, 5}, {3, 35, 7}, {4, 40, 10}},
    {{3, 30, 4}, {3, 35, 6}, {3, 40, 8}, {5, 50, 10}},
    {{4, 40, 3}, {5, 50, 4}, {6, 60, 5}, {7, 60, 6}},
    {{4, 45, 3}, {5, 55, 4}, {6, 65, 5}, {7, 70, 6}},
};

// Each band starts one word further along the same sequence, so a word does not tell the tier:
// LEGENDARY is tier 4 in band 1 but tier 1 in band 4. From MYTHIC on, the words carry their colour
// in their own text.
const char* const kWords[5][4] = {
    {"COMMON", "RARE", "EPIC", "LEGENDARY"},
    {"RARE", "EPIC", "LEGENDARY", "HEROIC"},
    {"EPIC", "LEGENDARY", "HEROIC", "<color=#8A09FF>MYTHIC</color>"},
    {"LEGENDARY", "HEROIC", "<color=#8A09FF>MYTHIC</color>", "<color=#5970d9>CHAOS</color>"},
    {"HEROIC", "<color=#8A09FF>MYTHIC</color>", "<color=#5970d9>CHAOS</color>", "<color=#FF00C8>EXOTIC</color>"},
};

TEST_F(SpawnTest, EveryZoneRowPaysItsTierTimesItsBaseAndNamesItsWord) {
  // Together with the 16 single foes these 34 zones cover all fifty maps.
  ASSERT_EQ(std::size(kZoneRows), 34u);
  // Four of the maps are zones only after their portal is broken, so all portals are marked as
  // broken before the loop.
  mp.DimensionalDead = mp.DimensionalDead2 = mp.DimensionalDead3 = mp.DimensionalDead4 = 1;
  for (const ZoneRow& z : kZoneRows) {
    for (int tier = 1; tier <= 4; ++tier) {
      SCOPED_TRACE(testing::Message() << "map " << z.map << " tier " << tier);
      ForceTier(tier);
      // The counters keep growing through the whole loop, so each pass compares with the values
      // taken just before its spawn.
      const double counts = ab.BattleRareMobCurrent + ab.BattleEpicMobCurrent + ab.BattleLegendMobCurrent;
      const double legend = ab.BattleLegendMobCurrent;
      Spawn(z.map);
      EXPECT_EQ(mm.ExpReward, z.exp * tier);
      EXPECT_EQ(pf.DropRarity, tier);
      EXPECT_EQ(pf.MonsterRarity, kWords[z.band - 1][tier - 1]);
      // The profile letter becomes a row index: 'A' gives 0 and 'D' gives 3. With the empty script
      // each draw lands on its lower end.
      const double* low = kProfileLow[z.profile - 'A'][tier - 1];
      EXPECT_EQ(mm.MonsterCriticalChance, low[0]);
      EXPECT_EQ(mm.MonsterCriticalDamage, low[1]);
      EXPECT_EQ(mm.MonsterEvadeChance, low[2]);
      EXPECT_EQ(ab.BattleRareMobCurrent + ab.BattleEpicMobCurrent + ab.BattleLegendMobCurrent,
                counts + (tier > 1 ? 1 : 0));
      // The legendary counter follows the tier and not the word shown. A tier 1 foe of band 4 is
      // named LEGENDARY and still counts nowhere.
      if (tier == 4) {
        EXPECT_EQ(ab.BattleLegendMobCurrent, legend + 1);
      }
    }
  }
}

TEST_F(SpawnTest, TheTwelveScaledRowsMultiplyZone19InTheirPrecision) {
  // The last four of the 88 rows, tiers 1 to 4 of map 30. The assertion after it guards the index,
  // since rows added to the table could move them.
  const OwnRow* zone19 = &kOwnRows[84];
  ASSERT_EQ(zone19->map, 30);
  // Map 39 is the only scaled zone with a portal, so the other three flags can stay as they are.
  mp.DimensionalDead4 = 1;
  int scaled = 0;
  for (const ZoneRow& z : kZoneRows) {
    if (z.factor == 1) continue;
    ++scaled;
    for (int tier = 1; tier <= 4; ++tier) {
      SCOPED_TRACE(testing::Message() << "map " << z.map << " tier " << tier);
      const OwnRow& r = zone19[tier - 1];
      ForceTier(tier);
      // The roll comes first, then 0.37 for health, defense and attack. The three remaining draws
      // find the script empty and give their lower ends.
      rnd.Push(0);
      for (int k = 0; k < 3; ++k) rnd.PushFraction(0.37f);
      Spawn(z.map);
      // Repeats the draw in float before applying the factor in the row's precision. A value
      // inside the range needs rounding where the round end values may not, so a wrong precision
      // has a chance to show.
      auto expect = [&z](double lo, double hi) {
        const float d = static_cast<float>(lo) + (static_cast<float>(hi) - static_cast<float>(lo)) * 0.37f;
        return z.single ? static_cast<double>(d * static_cast<float>(z.factor)) : static_cast<double>(d) * z.factor;
      };
      EXPECT_EQ(mm.MonsterMaxHealth, expect(r.healthLo, r.healthHi));
      EXPECT_EQ(mm.MonsterDefense, expect(r.defenseLo, r.defenseHi));
      EXPECT_EQ(mm.MonsterAttack, expect(r.attackLo, r.attackHi));
      // The factor applies to health, defense and attack only. All scaled zones use profile D,
      // hence the fixed row 3.
      EXPECT_EQ(mm.MonsterCriticalChance, kProfileLow[3][tier - 1][0]);  // never scaled
    }
  }
  // Guards against a table edit that sets factors to 1 and so lets the loop skip rows unnoticed.
  EXPECT_EQ(scaled, 12);
}

TEST_F(SpawnTest, WordsWithoutAColourLeaveTheLabelsColourAsThePreviousSpawnSetIt) {
  ForceTier(1);
  Spawn(10);  // RARE: blue
  EXPECT_EQ(pf.MonsterRarityColor, 0x0000FFu);
  ForceTier(4);
  Spawn(20);  // MYTHIC carries its colour in its text
  // The word brings its own colour, so the spawn leaves the label's colour field alone and it
  // still holds the blue of the RARE foe before.
  EXPECT_EQ(pf.MonsterRarityColor, 0x0000FFu);
  EXPECT_EQ(pf.LogList.back(), "\n<color=#8A09FF>A Mythic monster appear on the horizon.</color>");
  ForceTier(1);
  Spawn(20);
  EXPECT_EQ(pf.MonsterRarity, "EPIC");
  EXPECT_EQ(pf.MonsterRarityColor, 0xFF0000u);
  Spawn(30);  // band 4's commonest foe
  EXPECT_EQ(pf.LogList.back(), "\n<color=#FFFF00>An Legendary monster appear on the horizon.</color>");
  // The foe is called legendary, yet its drops are those of tier 1, because the tier and not the
  // word decides them.
  EXPECT_EQ(pf.DropRarity, 1);
}

// A map with one fixed foe. The three large stats are multiplied by the factor, in single
// precision where the flag says so; the other numbers are used as they stand.
struct SingleRow {
  int map;
  double health, defense, attack, factor;
  bool single;
  double crit, critDamage, evade, exp;
  const char* label;  // nullptr: the game's own name for the Camp CGI foe
  const char* log;
};

// The factor can also shrink a foe: on map 12 the health is 140000 * 0.9 = 126000. Only map 49
// pays experience.
const SingleRow kSingleRows[] = {
    {6, 2750, 275, 550, 1, false, 7, 80, 1, 0, "<color=#8C4B01>Strange Old Woman</color>",
     "\n<color=#8C4B01>Not again ! She must be using Auto Revive...</color>"},
    {7, 6000, 600, 1200, 1, false, 7, 80, 1, 0, "<color=#8C4B01>Colossal Hummingbird</color>",
     "\n<color=#8C4B01>What's going on ! This is an invasion !!</color>"},
    {8, 31000, 3100, 6200, 1, false, 8, 85, 2, 0, "<color=#8C4B01>Spectral Farmer</color>",
     "\n<color=#8C4B01>This dude again ?! Let me take you back to the grave</color>"},
    {12, 140000, 14000, 28000, 0.9, false, 8, 85, 2, 0, nullptr, "\n<color=#FF2FC4>ALERT! CGI incoming!</color>"},
    {15, 375000, 37500, 75000, 1, false, 8, 85, 2, 0, "<color=#FFA0E5>Crazy Miner</color>",
     "\n<color=#FF2FC4>You hear someone screaming and running at you!!</color>"},
    {19, 875000, 87500, 175000, 1, false, 8, 85, 2, 0, "<color=#FFA0E5>Lonely Cow</color>",
     "\n<color=#FF2FC4>A innocent and lonely... CAREFUL!!! He is charging!!!</color>"},
    {22, 9000000, 450000, 600000, 1, false, 8, 85, 2, 0, "<color=#FFA0E5>Old Perceval</color>",
     "\n<color=#FF2FC4>There is an old man....</color>"},
    {25, 30000000, 1600000, 2000000, 1, false, 8, 85, 2, 0, "<color=#FFA0E5>Stone Statue</color>",
     "\n<color=#FF2FC4>I think the statue just moved...</color>"},
    {28, 72000000, 3900000, 4800000, 1, false, 8, 85, 2, 0, "<color=#FFA0E5>Exo-RD3945</color>",
     "\n<color=#FF2FC4>Warning!!! Warning!!!! Security Required!!!!</color>"},
    {32, 236000000, 12700000, 16400000, 1, false, 8, 85, 2, 0, "<color=#FFA0E5>Robotic Spider</color>",
     "\n<color=#FF2FC4>Click click whir...</color>"},
    {35, 160000000, 7500000, 10000000, 10, true, 7, 70, 6, 0, "<color=#FFA0E5>Exo Skel</color>",
     "\n<color=#FF2FC4>I will be back...</color>"},
    {38, 160000000, 7500000, 10000000, 35, true, 7, 70, 6, 0, "<color=#FFA0E5>IT-DR-C4</color>",
     "\n<color=#FF2FC4>Alart! Alart! Intruder!</color>"},
    {42, 160000000, 7500000, 10000000, 200, false, 7, 70, 6, 0, "<color=#FFA0E5>Exo Skel</color>",
     "\n<color=#FF2FC4>Warning! Intruder incoming</color>"},
    {45, 160000000, 7500000, 10000000, 500, false, 7, 70, 6, 0, "<color=#FFA0E5>Exo Radiated</color>",
     "\n<color=#FF2FC4>Slurp! Slurp! Fooddddd!!!</color>"},
    {48, 160000000, 7500000, 10000000, 1250, false, 7, 70, 6, 0, "<color=#FFA0E5>Exo Radiated</color>",
     "\n<color=#FF2FC4>Slurp! Slurp! Fooddddd!!!</color>"},
    {49, 160000000, 7500000, 10000000, 2000, false, 15, 100, 15, 100000, "<color=#FF00C8>ENDAVERS</color>",
     "\n<color=#FF00C8>An Endavers monster appear on the horizon.</color>"},
};

TEST_F(SpawnTest, EverySingleFoeIsTierOneWithItsTextsAndNoRoll) {
  ASSERT_EQ(std::size(kSingleRows), 16u);
  for (const SingleRow& s : kSingleRows) {
    SCOPED_TRACE(s.map);
    // A marker value: it must survive the spawn, which proves that no roll was made or stored.
    pf.MonsterPopRoll = 77;
    const double legend = ab.BattleLegendMobCurrent;
    Spawn(s.map);
    // Uses the same precision as the row demands, so that the stats can be compared exactly.
    auto scaled = [&s](double v) {
      return s.single ? static_cast<double>(static_cast<float>(v) * static_cast<float>(s.factor)) : v * s.factor;
    };
    EXPECT_EQ(pf.MonsterPopRoll, 77);
    EXPECT_EQ(mm.MonsterMaxHealth, scaled(s.health));
    EXPECT_EQ(mm.MonsterDefense, scaled(s.defense));
    EXPECT_EQ(mm.MonsterAttack, scaled(s.attack));
    EXPECT_EQ(mm.MonsterCriticalChance, s.crit);
    EXPECT_EQ(mm.MonsterCriticalDamage, s.critDamage);
    EXPECT_EQ(mm.MonsterEvadeChance, s.evade);
    EXPECT_EQ(mm.ExpReward, s.exp);
    EXPECT_EQ(pf.DropRarity, 1);
    if (s.label != nullptr) {
      EXPECT_EQ(pf.MonsterRarity, s.label);
    } else {
      // Without a fixed label, only the colour tags around the name are checked.
      EXPECT_TRUE(pf.MonsterRarity.starts_with("<color=#FFA0E5>") && pf.MonsterRarity.ends_with("</color>"));
    }
    EXPECT_EQ(pf.LogList.back(), s.log);
    // Map 49 raises the legendary counter although its foe has drop rarity 1. The other single
    // foes touch no counter.
    EXPECT_EQ(ab.BattleLegendMobCurrent, legend + (s.map == 49 ? 1 : 0));
  }
  EXPECT_EQ(ab.BattleRareMobCurrent + ab.BattleEpicMobCurrent, 0);
}

TEST_F(SpawnTest, AStandingPortalIsTheMachineAndClearsTheFightFlags) {
  const struct {
    int map;
    double defense;
    const char* label;
    const char* log;
  } portals[] = {
      {9, 6000, "<color=#8C4B01>Dimensional Machine</color>",
       "\n<color=#8C4B01>What would it do if we break it ?</color>"},
      {18, 110000, "<color=#8C4B01>Dimensional Machine 2</color>",
       "\n<color=#8C4B01>Last one we broke wasn't too bad let's try again!!</color>"},
      {29, 6500000, "<color=#8C4B01>Dimensional Machine 3</color>",
       "\n<color=#8C4B01>I wonder where all this is going...</color>"},
      {39, 0, "<color=#8C4B01>Dimensional Machine 4</color>", "\n<color=#8C4B01>I already seen this...</color>"},
  };
  for (const auto& p : portals) {
    SCOPED_TRACE(p.map);
    // All three flags start out set, so the later check shows that the spawn clears them and did
    // not merely find them clear.
    pf.PetDead = pf.FightLost = pf.MonsterDead = true;
    // Markers again: the roll must stay at 5, while the reward must be overwritten with 0 so that
    // a portal cannot pay for the foe before it.
    pf.MonsterPopRoll = 5;
    mm.ExpReward = 99;
    Spawn(p.map);
    EXPECT_EQ(mm.MonsterDefense, p.defense);
    EXPECT_EQ(mm.MonsterAttack, 0);
    EXPECT_EQ(mm.MonsterCriticalChance, 100);
    EXPECT_EQ(mm.MonsterCriticalDamage, 100);
    EXPECT_EQ(mm.MonsterEvadeChance, 0);
    EXPECT_EQ(mm.ExpReward, 0);
    EXPECT_EQ(pf.MonsterRarity, p.label);
    EXPECT_EQ(pf.LogList.back(), p.log);
    EXPECT_EQ(pf.DropRarity, 1);
    EXPECT_EQ(pf.MonsterPopRoll, 5);
    EXPECT_FALSE(pf.PetDead || pf.FightLost || pf.MonsterDead);
    // Portal values are fixed, so the random source stays untouched.
    EXPECT_EQ(rnd.Draws(), 0u);
  }
}

TEST_F(SpawnTest, APortalJoinedWhileThePreviousFoeLiesDeadStillHasHealthToHit) {
  mm.MonsterCurrentHealth = 0;  // the last foe was killed, then the minion moved to the portal's map
  Spawn(9);
  // Both values must lie above 0.1, so that the portal does not take over the dead state of the
  // last foe.
  EXPECT_GT(mm.MonsterCurrentHealth, 0.1);
  EXPECT_GT(mm.MonsterMaxHealth, 0.1);
  EXPECT_EQ(mp.DimensionalHP, 5000000);  // the pool is the portal's health and stays as it was
}

TEST_F(SpawnTest, PortalPoolsStartFullAndAnOddFlagSpawnsNothing) {
  EXPECT_EQ(mp.DimensionalHP, 5000000);
  EXPECT_EQ(mp.DimensionalHP2, 500000000);
  EXPECT_EQ(mp.DimensionalHP3, 1e11);
  EXPECT_EQ(mp.DimensionalHP4, 8e13);
  // Neither 0 for a standing portal nor 1 for a broken one. Such a value selects no branch, so the
  // old foe stays and nothing is drawn.
  mp.DimensionalDead = 2;  // an edited save
  mm.MonsterDefense = 42;
  pf.FightLost = true;
  Spawn(9);
  EXPECT_EQ(mm.MonsterDefense, 42);
  EXPECT_EQ(rnd.Draws(), 0u);
  // The fight flags are cleared even then, so on a portal map the clearing does not depend on
  // which state the flag holds.
  EXPECT_FALSE(pf.FightLost);
}

TEST_F(SpawnTest, ABrokenPortalsMapIsItsZone) {
  mp.DimensionalDead = 1;
  ForceTier(1);
  // Puts the roll at the top of the map's range, 1500. With all weights at 0 the foe is still tier
  // 1, and its stats come from the lower ends.
  rnd.PushFraction(1);
  Spawn(9);
  EXPECT_EQ(pf.MonsterPopRoll, 1500);
  EXPECT_EQ(mm.MonsterMaxHealth, 40000);
  EXPECT_EQ(mm.ExpReward, 60);
  EXPECT_EQ(pf.MonsterRarity, "COMMON");
}

TEST_F(SpawnTest, AMapOutsideTheFiftyChangesNothing) {
  // Valid maps run from 0 to 49, so these values lie just below, just above and far beyond the
  // range. Both kinds of spawn must leave the state alone and draw nothing.
  for (int map : {-1, 50, 1000}) {
    mm.MonsterDefense = 42;
    pf.MonsterPopRoll = 3;
    Spawn(map);
    mp.InstaSpawn();
    EXPECT_EQ(mm.MonsterDefense, 42);
    EXPECT_EQ(pf.MonsterPopRoll, 3);
    EXPECT_TRUE(pf.LogList.empty());
  }
  EXPECT_EQ(rnd.Draws(), 0u);
}

TEST_F(SpawnTest, ASilentSpawnDecidesOnlyTierPayAndCounter) {
  mm.LegendaryMob = 1;
  mm.EpicMob = 5;
  mm.RareMob = 15;
  // The script is empty, so the roll is 0 and the live foe is a legendary. It has already raised
  // the counter, which is why the count is saved after this spawn.
  Spawn(0);  // the live foe the window shows
  const double health = mm.MonsterMaxHealth, attack = mm.MonsterAttack, evade = mm.MonsterEvadeChance;
  const std::string label = pf.MonsterRarity;
  const std::size_t lines = pf.LogList.size();
  const double legend = ab.BattleLegendMobCurrent;

  // The first silent roll, 0.5, is legendary: pay 5 * 4 = 20 and one more on the counter. The
  // second, 25, lies past the last limit of 21, so it pays 5 and counts nowhere.
  rnd.Push(0.5f);
  mp.InstaSpawn();
  EXPECT_EQ(pf.DropRarity, 4);
  EXPECT_EQ(mm.ExpReward, 20);
  EXPECT_EQ(ab.BattleLegendMobCurrent, legend + 1);
  rnd.Push(25);
  mp.InstaSpawn();
  EXPECT_EQ(pf.DropRarity, 1);
  EXPECT_EQ(mm.ExpReward, 5);
  EXPECT_EQ(ab.BattleLegendMobCurrent, legend + 1);

  // Everything the window shows must still describe the live foe, since a banked kill is settled
  // without replacing it.
  EXPECT_EQ(mm.MonsterMaxHealth, health);
  EXPECT_EQ(mm.MonsterAttack, attack);
  EXPECT_EQ(mm.MonsterEvadeChance, evade);
  EXPECT_EQ(pf.MonsterRarity, label);
  EXPECT_EQ(pf.LogList.size(), lines);
}

TEST_F(SpawnTest, SilentSingleFoesAndEndavers) {
  pf.MonsterPopRoll = 12;
  sm.CurrentMap = 6;
  mp.InstaSpawn();
  EXPECT_EQ(pf.DropRarity, 1);
  EXPECT_EQ(mm.ExpReward, 0);
  EXPECT_EQ(pf.MonsterPopRoll, 12);
  EXPECT_EQ(ab.BattleLegendMobCurrent, 0);
  // The silent spawn on this map pays and counts like the live one, but writes no log line.
  sm.CurrentMap = 49;
  mp.InstaSpawn();
  EXPECT_EQ(mm.ExpReward, 100000);
  EXPECT_EQ(ab.BattleLegendMobCurrent, 1);
  EXPECT_EQ(rnd.Draws(), 0u);
  EXPECT_TRUE(pf.LogList.empty());
  // A broken portal's map rolls its own range for the silent spawn too.
  mp.DimensionalDead = 1;
  ForceTier(2);
  // Replaces the weight of 1 that ForceTier set, because the roll will be 1500 and must lie below
  // the rare limit. The pay is then 60 * 2 = 120.
  mm.RareMob = 2000;
  rnd.PushFraction(1);
  sm.CurrentMap = 9;
  mp.InstaSpawn();
  EXPECT_EQ(pf.MonsterPopRoll, 1500);
  EXPECT_EQ(pf.DropRarity, 2);
  EXPECT_EQ(mm.ExpReward, 120);
  // Only the roll is drawn. The silent spawn skips the six stat draws, so it uses up one random
  // value where a live zone spawn uses seven.
  EXPECT_EQ(rnd.Draws(), 1u);
}

}  // namespace
}  // namespace vork
