// The drop-chance panel: the tier labels of a normal zone at their caps, the item-grade chances and the list
// a tier shows, the fishing lines, the special zones, the portals and Endavers.
#include <gtest/gtest.h>

#include <string>

#include "adventure/DropChance.h"
#include "adventure/MinionMain.h"
#include "adventure/MonsterMain.h"
#include "adventure/MonsterPop.h"
#include "adventure/PetFighting.h"
#include "adventure/StageMap.h"
#include "shops/TrophyMain.h"

namespace vork {
namespace {

// Wires the panel to plain objects, with no scene or clock. Each test gets a new fixture, but
// within a test the texts, flags and weights carry over from one refresh to the next, and several
// checks depend on that.
class DropChanceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dr.SM = &sm;
    dr.MM = &mm;
    dr.MP = &mp;
    dr.PM = &pm;
    dr.PTF = &pf;
    dr.TM = &tm;
    // The window must count as shown, or AdvInfo would leave the texts untouched.
    dr.AdventureWindowAlpha = 1;
  }
  void Refresh(int map) {
    sm.CurrentMap = map;
    dr.AdvInfo();
  }
  // The order is the order in which the shares are taken: legendary, then epic, then rare. Common
  // has no weight and gets what is left.
  void Weights(double l, double e, double r) {
    mm.LegendaryMob = l;
    mm.EpicMob = e;
    mm.RareMob = r;
  }

  DropRarity dr;
  StageMap sm;
  MonsterMain mm;
  MonsterPop mp;
  MinionMain pm;
  PetFighting pf;
  TrophyMain tm;
};

// Map 3 has a range of 300, so the weights 3, 6 and 30 give 1, 2 and 10 percent, and common takes
// the remaining 87.
TEST_F(DropChanceTest, TierLabelsAddUpToTheRollsShares) {
  Weights(3, 6, 30);
  Refresh(3);
  EXPECT_EQ(dr.LegendaryText, "<color=#FAFF00>1.00%</color>");
  EXPECT_EQ(dr.EpicText, "<color=#FF0000>2.00%</color>");
  EXPECT_EQ(dr.RareText, "<color=#00F7FF>10.00%</color>");
  EXPECT_EQ(dr.CommonText, "<color=#FFFFFF>87.00%</color>");
  // A band-3 map opens its labels with that band's words.
  Refresh(20);
  // The weights are unchanged, so just the opening colour is compared here, not the percentages.
  EXPECT_TRUE(dr.CommonText.starts_with("<color=#FF0000>"));
  EXPECT_TRUE(dr.LegendaryText.starts_with("<color=#BF5AFF>"));
}

TEST_F(DropChanceTest, TierLabelsAtTheirCaps) {
  // Each tier can take only what the tiers before it left. On map 0, with a range of 100, 10 and
  // 20 leave 70 for a rare weight of 100, and common gets nothing. The spacing of a zero is part
  // of the text: epic reads "0%" on map 3 but "0 %" on map 0.
  const struct {
    const char* what;
    int map;
    double l, e, r;
    const char *legendary, *epic, *rare, *common;
  } cases[] = {
      {"legendary at the range", 3, 300, 5, 15, "<color=#FAFF00>100%</color>", "<color=#FF0000>0%</color>",
       "<color=#00F7FF>0 %</color>", "<color=#FFFFFF>0 %</color>"},
      {"legendary at the range on map 0", 0, 100, 5, 15, "<color=#FAFF00>100%</color>", "<color=#FF0000>0 %</color>",
       "<color=#00F7FF>0 %</color>", "<color=#FFFFFF>0 %</color>"},
      {"legendary and epic at the range", 0, 25, 75, 15, "<color=#FAFF00>25.00%</color>",
       "<color=#FF0000>75.00%</color>", "<color=#00F7FF>0 %</color>", "<color=#FFFFFF>0 %</color>"},
      {"all three past the range", 0, 10, 20, 100, "<color=#FAFF00>10.00%</color>", "<color=#FF0000>20.00%</color>",
       "<color=#00F7FF>70.00%</color>", "<color=#FFFFFF>0 %</color>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Weights(c.l, c.e, c.r);
    Refresh(c.map);
    EXPECT_EQ(dr.LegendaryText, c.legendary);
    EXPECT_EQ(dr.EpicText, c.epic);
    EXPECT_EQ(dr.RareText, c.rare);
    EXPECT_EQ(dr.CommonText, c.common);
  }
}

TEST_F(DropChanceTest, TheListShowsTheGradesOfTheTierOnTheMap) {
  pm.PetDropChance = 100;
  // On map 1 each tier adds 6.67 points to the common chance and 3.33 to the rare one, while
  // legendary appears at tier 4. Map 0 with tier 0 picks the list of tier 1 but still multiplies
  // by 0, hence 0.00%. Keep the map 20 row last: the check after the loop expects its list to be
  // still there.
  const struct {
    int map, tier;
    const char* list;
  } cases[] = {
      {1, 2, "\n\nCommon Drop Chance: 13.33%\nRare Drop Chance: 3.33%"},
      {1, 3, "\n\nCommon Drop Chance: 20.00%\nRare Drop Chance: 6.67%"},
      {1, 4, "\n\nCommon Drop Chance: 26.67%\nRare Drop Chance: 10.00%\nLegendary Drop Chance: 0.67%"},
      {0, 3, "\n\nCommon Drop Chance: 30.00%"},
      {0, 0, "\n\nCommon Drop Chance: 0.00%"},
      {13, 2, "\n\nRare Drop Chance: 0.04%\nEpic Drop Chance: 0.01%"},
      {20, 1, "\n\nEpic Drop Chance: 0.00%\nFishing Bait: 0.0025%"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "map " << c.map << " tier " << c.tier);
    pf.DropRarity = c.tier;
    Refresh(c.map);
    EXPECT_EQ(dr.DropList, c.list);
  }
  // A tier outside 1..4 leaves the list as it was (map 0 takes one below 1 as 1).
  pf.DropRarity = 5;
  Refresh(0);
  EXPECT_EQ(dr.DropList, "\n\nEpic Drop Chance: 0.00%\nFishing Bait: 0.0025%");
}

TEST_F(DropChanceTest, AChanceAtTheLootRangeIsAWholeHundred) {
  pm.PetDropChance = 1000;
  pf.DropRarity = 1;
  Refresh(0);  // P x t equal to the range
  // The field holds the bare number, and the list adds the percent sign. At the range the two
  // decimals go as well.
  EXPECT_EQ(dr.Common, "100");
  EXPECT_EQ(dr.DropList, "\n\nCommon Drop Chance: 100%");
  pm.PetDropChance = 10000;
  Refresh(6);  // a special zone at its range
  EXPECT_EQ(dr.DropList, "\n\nItem Chance: 100%");
}

TEST_F(DropChanceTest, FishingLinesFollowTheirFlagsAndStayOnTheirMap) {
  pf.DropRarity = 1;
  Refresh(11);
  EXPECT_EQ(dr.DropList, "\n\nRare Drop Chance: 0.04%\nFishing Rod: 0.005%\nFishing Bait: 0.01%");
  // The flag removes the rod line alone; the bait line stays.
  pf.UnlockAdvRod1 = 1;
  Refresh(11);
  EXPECT_EQ(dr.DropList, "\n\nRare Drop Chance: 0.04%\nFishing Bait: 0.01%");
  EXPECT_EQ(dr.FishingRod, "");
  Refresh(13);  // no lines of its own: the last map's stay in the fields, not in the list
  EXPECT_EQ(dr.FishingBait, "\nFishing Bait: 0.01%");
  EXPECT_EQ(dr.DropList, "\n\nRare Drop Chance: 0.02%");
  // This map has a bait line of its own, so the line is in the list again.
  Refresh(28);
  EXPECT_EQ(dr.DropList, "\n\nItem Chance: 0.00%\nFishing Bait: 0.01%");
}

TEST_F(DropChanceTest, SpecialZonesPortalsAndEndavers) {
  const std::string white = "<color=#FFFFFF>0 %</color>";
  pm.PetDropChance = 150;
  Refresh(7);
  EXPECT_EQ(dr.DropList, "\n\nItem Chance: 0.20%");
  EXPECT_EQ(dr.CommonText, white);
  EXPECT_EQ(dr.LegendaryText, white);

  // While the portal stands, the item chance and the tier labels are zero whatever the tier. Once
  // DimensionalDead2 is set, the same map lists grades like a normal zone.
  Refresh(18);  // portal 2 stands
  EXPECT_EQ(dr.DropList, "\n\nItem Chance: 0%");
  EXPECT_EQ(dr.EpicText, white);
  mp.DimensionalDead2 = 1;
  pf.DropRarity = 2;
  // The weights have to be in place before the refresh, which turns them into the labels.
  Weights(1, 5, 15);
  Refresh(18);
  EXPECT_TRUE(dr.DropList.starts_with("\n\nRare Drop Chance: "));
  EXPECT_NE(dr.DropList.find("\nEpic Drop Chance: "), std::string::npos);
  EXPECT_TRUE(dr.CommonText.starts_with("<color=#00F7FF>"));

  Refresh(49);
  EXPECT_EQ(dr.DropList, "\n\nItem Chance: 1.00%");
  // Both bonuses are set at once, so the test fixes their sum, from 1.00% to 2.00%, and not the
  // share of either.
  tm.EndaversDrop15Bonus = tm.EndaversDrop35Bonus = 1;
  Refresh(49);
  EXPECT_EQ(dr.DropList, "\n\nItem Chance: 2.00%");
  EXPECT_EQ(dr.RareText, white);
}

TEST_F(DropChanceTest, AHiddenWindowOrAnUnknownMapChangesNothing) {
  Refresh(3);
  const std::string list = dr.DropList, common = dr.CommonText;
  // With a range of 300 these weights leave nothing for common, so a refresh that did run would
  // change its label. The last check of the test proves that.
  Weights(100, 100, 100);
  dr.AdventureWindowAlpha = 0.2f;
  Refresh(3);
  EXPECT_EQ(dr.CommonText, common);
  // Just above the limit of 0.2 the window counts as shown, so from here the map number alone
  // stops the refresh.
  dr.AdventureWindowAlpha = 0.21f;
  for (int map : {50, -1}) {
    Refresh(map);
    EXPECT_EQ(dr.CommonText, common);
    EXPECT_EQ(dr.DropList, list);
  }
  Refresh(3);
  EXPECT_NE(dr.CommonText, common);
}

}  // namespace
}  // namespace vork
