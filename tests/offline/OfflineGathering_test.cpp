// The gathering nodes over the time away: only in the automatic spirit mode, the expected finds rounded
// down, the speed cap, the extra demons of every node, challenge 7's count and the yields of a level-1 node.
#include <gtest/gtest.h>

#include <string>

#include "OfflineScene.h"
#include "offline/OfflineFactors.h"
#include "prestige/ChallengeCatalogue.h"

namespace vork::test {
namespace {

constexpr const char* kHeading = "\nGathering (work with auto spirit only).\n";

// A gathering of neutral factors: ten speed points a second per demon, one experience a gather, resource
// factor 1, level-1 nodes.
struct GatheringAway : OfflineScene {
  GatheringAway() {
    gt = &Get<Gathering>();
    gm->ESS->ExpSpecialAutoPowerInGenerator = 1;
    gm->ESS->DemoninGathering = 0;
    gt->GatheringExp = 1;
    gt->GatheringOreChance = 10;
    gm->SS->GatheringGem = 0;
    for (Node n : {Node::Void, Node::Astral, Node::Divine}) {
      gt->Level(n) = 1;
      gt->Slaves(n) = 0;
    }
  }
  const std::string& Run(double seconds) {
    offline::GatheringAndPlazaPrestige(PassOf(seconds));
    return report;
  }
  std::string S(double v) const { return offline::Short(*gm, v); }
  Gathering* gt = nullptr;
};

TEST(OfflineGathering, TheNeutralStateHasItsNeutralRates) {
  GatheringAway s;
  s.Run(10);
  EXPECT_EQ(s.tsc->GatheringTime, 10);
  EXPECT_EQ(s.tsc->GatheringGain, 1);
  EXPECT_EQ(s.tsc->GatheringRess, 1);
}

TEST(OfflineGathering, InAnotherModeOnlyTheHeadingStands) {
  for (const int mode : {0, 2}) {
    SCOPED_TRACE(mode);
    GatheringAway s;
    s.gm->ESS->ExpSpecialAutoPowerInGenerator = mode;
    s.gt->VoidSlaves = 100;
    EXPECT_EQ(s.Run(3600), kHeading);
    EXPECT_EQ(s.gt->VoidGatheringCurrentExp, 0);
    EXPECT_EQ(s.gt->VoidRessource1, 0);
  }
}

TEST(OfflineGathering, ALevelOneNodeReportsAndCreditsItsGathersAndExpectedFinds) {
  GatheringAway s;
  s.gt->VoidSlaves = 10;                      // 100 points a second: a gather every 3,000 s
  const std::string& report = s.Run(300000);  // r = 100
  // 100 gathers; 10 % ore gives 10 finds, the 1 % gem chance 1; floor(1.5), floor(1.2), floor(1.1) a find.
  const std::string expected = std::string(kHeading) + s.S(100) + " Void Gathering done.\nGained " +
                               s.S(100 + 10 * 2 + 1 * 3) + " Void exp.\nGained " + s.S(100) + " Void Log.\nGained " +
                               s.S(10) + " Void Ore.\nGained " + s.S(1) + " Void Gem.\n";
  EXPECT_EQ(report, expected);
  EXPECT_EQ(s.gt->VoidGatheringCurrentExp, 123);
  EXPECT_EQ(s.gt->VoidRessource1, 100);
  EXPECT_EQ(s.gt->VoidRessource2, 10);
  EXPECT_EQ(s.gt->VoidRessource3, 1);
  EXPECT_EQ(s.gt->VoidGatheringLevel, 1) << "levels come in play";
  const GathCraftAchievement& gca = s.Get<GathCraftAchievement>();
  EXPECT_EQ(gca.GatheringTotalRessCurrent, 100);
  EXPECT_EQ(gca.GatheringTotalLogCurrent, 100);
  EXPECT_EQ(gca.GatheringTotalOreCurrent, 10);
  EXPECT_EQ(gca.GatheringTotalGemCurrent, 1);
  EXPECT_EQ(s.gt->AstralRessource1, 0) << "a node without demons is skipped";
  EXPECT_EQ(s.tsc->VoidTime, 100);
}

TEST(OfflineGathering, FindsAreFlooredFromTheUnroundedGathers) {
  GatheringAway s;
  s.gt->VoidSlaves = 1e9;  // past the speed cap: ten gathers a second
  s.gt->GatheringOreChance = 1;
  s.Run(19.95);  // r = 199.5
  EXPECT_EQ(s.gt->VoidRessource1, 199);
  EXPECT_EQ(s.gt->VoidRessource2, 1) << "floor(1.995)";
  EXPECT_EQ(s.gt->VoidRessource3, 1) << "the gem chance is never below 1 %";
  GatheringAway none;
  none.gt->VoidSlaves = 10;
  none.gt->GatheringOreChance = 0;
  none.Run(300000);
  EXPECT_EQ(none.gt->VoidRessource2, 0);
  EXPECT_EQ(none.gt->VoidGatheringCurrentExp, 100 + 1 * 3) << "no ore exp";
}

TEST(OfflineGathering, TheSpeedCapGivesTenGathersASecond) {
  GatheringAway s;
  s.gt->DivineSlaves = 1e12;
  s.Run(3600);
  EXPECT_EQ(s.tsc->DivineTime, 3'000'000);
  EXPECT_EQ(s.gt->DivineRessource1, 36000);
  EXPECT_EQ(s.gt->DivineRessource1, s.Get<GathCraftAchievement>().GatheringTotalLogCurrent);
}

TEST(OfflineGathering, TheExtraDemonsWorkEveryNodeAndChallengeSevenCountsAllOfThem) {
  GatheringAway s;
  s.gm->ESS->DemoninGathering = 1;
  s.gt->AstralSlaves = 1;
  s.gm->AC->CurrentChallenge = challenges::kFarmerLife;
  s.gm->AC->Challenge7Current = 5;
  s.Run(300000);  // one demon: 10 gathers; two: 20
  EXPECT_EQ(s.gt->VoidRessource1, 10);
  EXPECT_EQ(s.gt->AstralRessource1, 20);
  EXPECT_EQ(s.gt->DivineRessource1, 10);
  EXPECT_EQ(s.gm->AC->Challenge7Current, 5 + 40);
  EXPECT_EQ(s.tsc->temp, 10) << "the last node's gathers";
}

}  // namespace
}  // namespace vork::test
