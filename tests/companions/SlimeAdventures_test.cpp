// Slime essence accessors: spendable and pending held negated, best held with an offset and never below 0.
#include <gtest/gtest.h>

#include "companions/SlimeAdventures.h"

namespace vork {
namespace {

TEST(SlimeAdventuresEssence, NewObjectReadsZeroAndValuesReadBack) {
  SlimeAdventures sa;
  EXPECT_EQ(sa.PrestigePoints(), 0.0);
  EXPECT_EQ(sa.NextPrestigePoints(), 0.0);
  EXPECT_EQ(sa.BestPrestigePoints(), 0.0);
  for (double v : {1.0, 12345.5, 1e12}) {
    SCOPED_TRACE(v);
    sa.SetPrestigePoints(v);
    sa.SetNextPrestigePoints(v * 2);
    sa.SetBestPrestigePoints(v);
    EXPECT_EQ(sa.PrestigePoints(), v);
    EXPECT_EQ(sa.NextPrestigePoints(), v * 2);
    EXPECT_EQ(sa.BestPrestigePoints(), v);
  }
}

TEST(SlimeAdventuresEssence, BestNeverReadsBelowZero) {
  SlimeAdventures sa;
  sa.SetBestPrestigePoints(-50);
  EXPECT_EQ(sa.BestPrestigePoints(), 0.0);
}

TEST(SlimeAdventuresCreation, AllocatesTheSixPrestigeUpgradeLevels) {
  const SlimeAdventures sa;
  ASSERT_TRUE(sa.PrestigeUpgrades);
  EXPECT_EQ(*sa.PrestigeUpgrades, std::vector<double>(6));
  EXPECT_TRUE(sa.SlimeParty.empty());
}

}  // namespace
}  // namespace vork
