// The pages on the game scene: a refresh raises one level per statistic that reached its target, every level
// is a trophy on both counts, and the description area shows the selected statistic.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "../support/HeadlessScene.h"

namespace vork {
namespace {

// Checks the achievement pages on a headless scene: a test writes counters and targets straight
// into the page objects, calls a page's refresh and compares levels, next targets and trophies.
// The trophy counts and the description texts are read from the AchievementBattle page whichever
// page caused the change, since the pages share them. Each test builds its own Pages, so no state
// carries over from one to the next.
struct Pages : test::HeadlessScene {
  AchievementBattle& ab = Get<AchievementBattle>();
  TrainingAchievement& ta = Get<TrainingAchievement>();
  CSTAchievements& cst = Get<CSTAchievements>();
  RCAchievements& rc = Get<RCAchievements>();
  OtherAchievements& oa = Get<OtherAchievements>();
  GathCraftAchievement& gca = Get<GathCraftAchievement>();
  BattlefieldAchievements& bfa = Get<BattlefieldAchievements>();
  AchievementsWaifu& aw = Get<AchievementsWaifu>();
};

TEST(AchievementPages, ANewGameStartsWithTheFirstTargets) {
  Pages g;
  EXPECT_EQ(g.ab.BattleLevelCurrent, 1);
  EXPECT_EQ(g.ab.BattleLevelTarget, 10);
  EXPECT_EQ(g.ab.BattleHitDmgTarget, 100);
  EXPECT_EQ(g.ta.TrainingTotalDmgTargetBD, BigValue(100000));
  EXPECT_EQ(g.cst.CSTRightLevelTarget, 5);
  EXPECT_EQ(g.rc.RCChallengeTimeDaysTarget, 10);
  // 0 means that no statistic is selected; PointerReleased returns to it.
  EXPECT_EQ(g.ab.DisplayCount, 0);
  EXPECT_EQ(g.ab.AchievementTrophy, 0);
}

TEST(AchievementPages, ACounterAtItsTargetLevelsOnce) {
  Pages g;
  g.ab.BattleTotalDmgCurrent = 10000;
  g.ab.RefreshBA();
  EXPECT_EQ(g.ab.BattleTotalDmgLevel, 1);
  EXPECT_EQ(g.ab.BattleTotalDmgTarget, 30000);
  EXPECT_EQ(g.ab.AchievementTrophy, 1);
  EXPECT_EQ(g.ab.AchievementTrophyCurrent, 1);
  // The counter still holds 10000, now below 30000, so a second refresh must not count the same
  // progress again.
  g.ab.RefreshBA();
  EXPECT_EQ(g.ab.BattleTotalDmgLevel, 1) << "below the new target";
}

TEST(AchievementPages, TenTargetsAheadTakeTenRefreshes) {
  Pages g;
  // A refresh raises a statistic by one level at most, however far the counter is ahead. After the
  // tenth refresh the target is 110, so the eleventh finds 100 too low and changes nothing.
  g.ab.BattleLevelCurrent = 100;  // targets 10, 20 … 100
  for (int k = 1; k <= 10; ++k) {
    g.ab.RefreshBA();
    EXPECT_EQ(g.ab.BattleLevelLevel, k);
  }
  g.ab.RefreshBA();
  EXPECT_EQ(g.ab.BattleLevelLevel, 10);
  EXPECT_EQ(g.ab.BattleLevelTarget, 110);
  EXPECT_EQ(g.ab.AchievementTrophy, 10);
  EXPECT_EQ(g.ab.AchievementTrophyCurrent, 10);
}

TEST(AchievementPages, StatisticsOfOneRefreshAndOfOtherPagesEachAddATrophy) {
  Pages g;
  g.ab.BattleRareMobCurrent = 500;
  g.ab.BattlePetFoodCurrent = 50000;  // posts no notice, still a level and a trophy
  g.ta.TrainingTotalGoldCurrentBD = BigValue(5000);
  // The product is 1e600, beyond the range of a double, so this comparison has to be made on
  // BigValue. However large the counter is, one refresh still gives one level.
  g.cst.CSTManaBurnCurrentBD = BigValue(1, 300) * BigValue(1, 300);
  g.rc.RCRebirthCountCurrent = 10;
  g.ab.RefreshBA();
  // Two statistics of the same page level in one refresh. The three pages refreshed next add one
  // trophy each, which makes the 5 checked at the end.
  EXPECT_EQ(g.ab.AchievementTrophy, 2);
  g.ta.RefreshTA();
  g.cst.RefreshCSTA();
  g.rc.RefreshRCA();
  EXPECT_EQ(g.ab.BattlePetFoodLevel, 1);
  EXPECT_EQ(g.ab.BattlePetFoodTarget, 150000);
  EXPECT_EQ(g.ta.TrainingTotalGoldLevel, 1);
  EXPECT_EQ(g.ta.TrainingTotalGoldTargetBD, BigValue(20000));
  EXPECT_EQ(g.cst.CSTManaBurnLevel, 1);
  EXPECT_EQ(g.rc.RCRebirthCountTarget, 20);
  EXPECT_EQ(g.ab.AchievementTrophy, 5);
  EXPECT_EQ(g.ab.AchievementTrophyCurrent, 5);
}

TEST(AchievementPages, ANaNOrAnInfiniteTargetNeverPasses) {
  Pages g;
  // A NaN compares false with every number, so a counter that holds one must never count as having
  // reached its target.
  g.ab.BattleHitTakenCurrent = std::numeric_limits<double>::quiet_NaN();
  g.ab.BattleDmgTakenTarget = std::numeric_limits<double>::infinity();
  g.ab.BattleDmgTakenCurrent = 1e308;
  g.ta.TrainingTotalDmgCurrentBD = BigValue::NaN();
  g.ab.RefreshBA();
  g.ta.RefreshTA();
  EXPECT_EQ(g.ab.BattleHitTakenLevel, 0);
  EXPECT_EQ(g.ab.BattleDmgTakenLevel, 0);
  EXPECT_EQ(g.ta.TrainingTotalDmgLevel, 0);
  EXPECT_EQ(g.ab.AchievementTrophy, 0);
  // A counter that overflowed meets no infinite target either, refresh after refresh.
  g.ab.BattleDmgTakenCurrent = std::numeric_limits<double>::infinity();
  g.ta.TrainingTotalDmgCurrentBD = BigValue(std::numeric_limits<double>::infinity());
  g.ta.TrainingTotalDmgTargetBD = BigValue(std::numeric_limits<double>::infinity());
  // Infinity >= infinity is true, so a plain comparison would raise a level in each of these
  // passes. The loop shows that the level stays at 0 however often the pages refresh.
  for (int k = 0; k < 3; ++k) {
    g.ab.RefreshBA();
    g.ta.RefreshTA();
  }
  EXPECT_EQ(g.ab.BattleDmgTakenLevel, 0);
  EXPECT_EQ(g.ta.TrainingTotalDmgLevel, 0);
  EXPECT_EQ(g.ab.AchievementTrophy, 0);
}

TEST(AchievementPages, TheShownStatisticIsRewrittenAtEveryRefresh) {
  Pages g;
  // This call selects the statistic: it sets DisplayCount and writes both texts at once, without a
  // refresh.
  g.ab.BattleLevel();
  EXPECT_EQ(g.ab.DisplayCount, 1);
  EXPECT_EQ(g.ab.TasksText, "Reach a specific level with your minion in the adventure mode");
  EXPECT_EQ(g.ab.ProgressText, "<b>Level</b>\n1/10");
  g.ab.BattleLevelCurrent = 7;
  g.ab.RefreshBA();
  EXPECT_EQ(g.ab.ProgressText, "<b>Level</b>\n7/10") << "rewritten without a level";
  // 12 passes the target of 10, and the text already shows 20, so the area has to be written after
  // the level is raised.
  g.ab.BattleLevelCurrent = 12;
  g.ab.RefreshBA();
  EXPECT_EQ(g.ab.ProgressText, "<b>Level</b>\n12/20");

  // DisplayCount is one number shared by the pages. Once it names a statistic of the training
  // page, a refresh of the adventure page must not overwrite the text.
  g.ta.TrainingBossKill();  // another page writes the same area
  EXPECT_EQ(g.ab.DisplayCount, 34);
  EXPECT_EQ(g.ab.ProgressText, "<b>Boss Kill</b>\n0/10");
  g.ab.RefreshBA();
  EXPECT_EQ(g.ab.ProgressText, "<b>Boss Kill</b>\n0/10") << "the adventure page leaves it alone";

  g.ab.PointerReleased();
  EXPECT_EQ(g.ab.DisplayCount, 0);
  EXPECT_EQ(g.ab.TasksText, "");
  EXPECT_EQ(g.ab.ProgressText, "");
}

TEST(AchievementPages, TheTrophyLabelHasThousandsSeparatorsAndIsWrittenOnlyOnAChange) {
  Pages g;
  g.ab.AchievementTrophy = 12345;
  // The return value tells whether the label was written, so a second call with the same count
  // gives false.
  EXPECT_TRUE(g.ab.WriteTrophyCount());
  EXPECT_EQ(g.ab.TrophyCount, "12,345");
  EXPECT_FALSE(g.ab.WriteTrophyCount());
  g.Frames(1);
  EXPECT_EQ(g.ab.TrophyCount, "12,345");
}

TEST(AchievementPages, BigValuesAreShownInTheShortForm) {
  Pages g;
  g.ta.TrainingTotalDmgCurrentBD = BigValue(1234567);
  g.ta.TrainingTotalDmg();
  // The expected text is built with the game's current number format, so the test does not depend
  // on which format is the default.
  EXPECT_EQ(g.ab.ProgressText, "<b>Total Damage</b>\n" +
                                   StringUtils::ToShortString(BigValue(1234567), 9, 3, g.gm->NumberFormat) + "/" +
                                   StringUtils::ToShortString(BigValue(100000), 9, 3, g.gm->NumberFormat));
}

TEST(AchievementPages, TheOthersPageKeepsItsMaximaThroughAReincarnation) {
  Pages g;
  // The mana cap is the sum of two sources, 2e6 + 1e5 = 2.1e6, while the power cap here is
  // PowerLimit alone.
  g.gm->ManaLimitBD = BigValue(2e6);
  g.Get<ExpShop>().ExpManaLimitBD = BigValue(1e5);
  g.gm->PowerLimit = 7000;
  g.oa.RefreshOA();
  EXPECT_EQ(g.oa.ManaCapCurrentBD, BigValue(2.1e6));
  EXPECT_EQ(g.oa.ManaCapLevel, 1) << "the maxima are raised before the test";
  EXPECT_EQ(g.oa.PowerCapCurrent, 7000);
  EXPECT_EQ(g.oa.PowerCapLevel, 1);

  // The sum is now 1000 + 1e5 = 101000, less than the stored 2.1e6. The refresh must keep the
  // larger value, or a new life would lose the record.
  g.gm->ManaLimitBD = BigValue(1000);  // a new life's small cap
  g.gm->PowerLimit = 100;
  g.oa.RefreshOA();
  EXPECT_EQ(g.oa.ManaCapCurrentBD, BigValue(2.1e6));
  EXPECT_EQ(g.oa.PowerCapCurrent, 7000);
}

TEST(AchievementPages, TheReincarnationBonusHasADoubleLevel) {
  Pages g;
  g.oa.ReincPowerCurrentBD = BigValue(30);
  g.oa.RefreshOA();
  EXPECT_EQ(g.oa.ReincPowerLevel, 1);
  // The next target is 25 + 25^1.1, about 59.5, which 30 does not reach.
  EXPECT_EQ(g.oa.ReincPowerTargetBD, BigValue(25) + Pow(BigValue(25), 1.1));
}

TEST(AchievementPages, GatheringLevelsCountTheThreeStartingLevels) {
  Pages g;
  g.gca.GatheringTotalLevelCurrent = 7;  // 7 + 3 reaches 10
  g.gca.GatheringTotalLevel();
  EXPECT_EQ(g.ab.ProgressText, "<b>Total Level</b>\n" + StringUtils::ToShortString(10.0, 9, 3, g.gm->NumberFormat) +
                                   "/" + StringUtils::ToShortString(10.0, 9, 3, g.gm->NumberFormat));
  // The refresh has to add the same 3 as the display does, since 7 alone would not reach 10.
  g.gca.RefreshGathCraft();
  EXPECT_EQ(g.gca.GatheringTotalLevelLevel, 1);
  EXPECT_EQ(g.gca.GatheringTotalLevelTarget, 20);
}

TEST(AchievementPages, FishingAndCookingStatisticsCompareTheFeaturesOwnValues) {
  Pages g;
  g.Get<FishingMain>().FishingSkill = 2;
  g.Get<FishingMain>().WeightTotal = 1234.6;
  // A cooking level of 1 is below its first target, so the skill stays at level 0 while both
  // fishing statistics rise.
  g.Get<CookingMain>().CookingLevel = 1;
  g.gca.RefreshGathCraft();
  EXPECT_EQ(g.gca.FishingSkillLevel, 1);
  EXPECT_EQ(g.gca.FishingSkillTarget, 4);
  EXPECT_EQ(g.gca.FishingTotalWeightLevel, 1);
  EXPECT_EQ(g.gca.CookingSkillLevel, 0);
  // 1234.6 is shown rounded to a whole number. The next target is 1000 + 1000^1.02, about 2148, so
  // the weight has passed one target only.
  g.gca.FishingTotalWeight();
  EXPECT_EQ(g.ab.ProgressText, "<b>Total Weight</b>\n1,235/" +
                                   StringUtils::ToShortString(1000 + std::pow(1000.0, 1.02), 9, 3, g.gm->NumberFormat));
  // 2.25 is exact in binary, so rounding half to even would print 2.2; the expected 2.3 needs the
  // half to round up.
  g.gca.CraftingTotalSkillCurrent = 2.25;
  g.gca.CraftingTotalSkill();
  EXPECT_EQ(g.ab.ProgressText, "<b>Total Skill</b>\n2.3/" + StringUtils::ToShortString(10.0, 9, 3, g.gm->NumberFormat));
}

TEST(AchievementPages, ManaCapPaidStartsAgainAtLevelOne) {
  Pages g;
  // The level after 2999 is 1, not 3000, and the target starts again with it. The counter is far
  // above the new target, yet this refresh gives one level and one trophy.
  g.bfa.BattlefieldManaCapBurnedLevel = 2999;
  g.bfa.BattlefieldManaCapBurnedCurrent = 1e300;
  g.bfa.BattlefieldManaCapBurnedTarget = 1e299;
  g.bfa.RefreshBattlefield();
  EXPECT_EQ(g.bfa.BattlefieldManaCapBurnedLevel, 1);
  EXPECT_EQ(g.bfa.BattlefieldManaCapBurnedTarget, std::pow(5e7, 1.02));
  EXPECT_EQ(g.ab.AchievementTrophy, 1);
}

TEST(AchievementPages, HighestSlimeLevelNeedsFiveTwice) {
  Pages g;
  g.aw.WaifuHighestLevelCurrent = 7;
  // 7 is enough for two levels and then stops short of 10, so the third refresh repeats level 2.
  const int levels[] = {1, 2, 2};
  for (int level : levels) {
    g.aw.RefreshWA();
    EXPECT_EQ(g.aw.WaifuHighestLevelLevel, level);
  }
  EXPECT_EQ(g.aw.WaifuHighestLevelTarget, 10);
}

TEST(AchievementPages, HighestJpsShowsTwoDecimalsUpToOne) {
  Pages g;
  g.aw.HighestJPSCurrent = 0.3;
  g.aw.HighestJPSTarget = 0.5;
  g.aw.HighestJPS();
  EXPECT_EQ(g.ab.ProgressText, "<b>Highest JPS</b>\n0.30/0.50");
  // Only the target changes, from 0.5 to 2, yet 0.3 is now in the short form too: the target picks
  // the format for both numbers.
  g.aw.HighestJPSTarget = 2;
  g.aw.HighestJPS();
  EXPECT_EQ(g.ab.ProgressText, "<b>Highest JPS</b>\n" + StringUtils::ToShortString(0.3, 9, 3, g.gm->NumberFormat) +
                                   "/" + StringUtils::ToShortString(2.0, 9, 3, g.gm->NumberFormat));
  EXPECT_EQ(g.aw.GenealogyLevelTarget, 4);
  g.aw.GenealogyLevelCurrent = 4;
  g.aw.RefreshWA();
  EXPECT_EQ(g.aw.GenealogyLevel, 1);
  EXPECT_EQ(g.aw.GenealogyLevelTarget, 9);
}

// The prestige handlers count each life and challenge in the band of its length.
TEST(AchievementPages, LivesAndChallengesAreCountedByTheirLength) {
  Pages g;
  auto& ar = g.Get<AcceptReincarnation>();
  // The three lives land in three different bands, so a single second, from 3600 to 3601, is
  // enough to change the band. The order of the values does not matter to the counts.
  for (double life : {3600.0, 86400.0, 3601.0}) {
    g.gm->Second = life;
    ar.Achievements();
  }
  EXPECT_EQ(g.rc.RCRebirthCountCurrent, 3);
  EXPECT_EQ(g.rc.RCRebirthTime1hCurrent, 1);
  EXPECT_EQ(g.rc.RCRebirthTime24hCurrent, 1);
  EXPECT_EQ(g.rc.RCRebirthTimeDaysCurrent, 1);
  // The handler sets the life's clock back to 0, which is why the loop writes Second anew before
  // each call.
  EXPECT_EQ(g.gm->Second, 0);

  auto& ac = g.Get<AcceptChallenge>();
  // The limit for challenges lies at two hours: 7200 and 7201 are counted in different bands, and
  // both add to the total.
  for (double t : {7200.0, 7201.0}) {
    g.Get<ChallengeTime>().C1Second = t;
    ac.Achievement();
  }
  EXPECT_EQ(g.rc.RCChallengeCountCurrent, 2);
  EXPECT_EQ(g.rc.RCChallengeTime2hCurrent, 1);
  EXPECT_EQ(g.rc.RCChallengeTimeDaysCurrent, 1);
  EXPECT_EQ(g.Get<ChallengeTime>().C1Second, 0);
}

}  // namespace
}  // namespace vork
