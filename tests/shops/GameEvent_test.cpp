// The seasonal event: the snowball bars and their upgrades, builds and their rewards by snowman, the reward
// box's count, the finished event, the event point bonus and its panel, and the snowballs of the time away.
#include <gtest/gtest.h>

#include <string>

#include "ShopScene.h"

namespace vork {
namespace {

using test::ShopScene;

struct EventScene : ShopScene {
  GameEvent& e = Get<GameEvent>();
  EventShop& shop = Get<EventShop>();
  std::int32_t& flakes = Get<PetFighting>().EventCandy;
  // Makes the snowman numbered level - 1 the next one built and gives it exactly its need.
  void ReadyToBuild(std::int32_t level) {
    // The argument is the level after the build: ReadyToBuild(11) stores 10, the click raises it
    // to 11, and the reward text names snowman #10.
    e.SpookyMonsterLevel = level - 1;
    e.SpookyMonsterMaxHP = 100;
    e.SpookyMonsterHP = 100;
  }
};

TEST(EventBars, UpgradesCostTheirStepMoreEachTimeAndNeedTheFlakes) {
  EventScene s;
  s.flakes = 2;
  s.e.UpgradeCandyOne();
  EXPECT_EQ(s.flakes, 1);
  EXPECT_EQ(s.e.CandyBarOneIncome, 1);
  // The price grows by the bar's first price with an upgrade: 1 to 2 here, 5 to 10 and 25 to 50
  // for the other two bars below.
  EXPECT_EQ(s.e.CandyBarOneCost, 2);
  s.e.UpgradeCandyOne();  // one flake short of the second
  EXPECT_EQ(s.flakes, 1);
  EXPECT_EQ(s.e.CandyBarOneIncome, 1);
  // 30 flakes are exactly the first prices of the other two bars, 5 + 25, so both sell and nothing
  // is left over.
  s.flakes = 30;
  s.e.UpgradeCandyTwo();
  s.e.UpgradeCandyThree();
  EXPECT_EQ(s.flakes, 0);
  EXPECT_EQ(s.e.CandyBarTwoIncome, 5);
  EXPECT_EQ(s.e.CandyBarTwoCost, 10);
  EXPECT_EQ(s.e.CandyBarThreeIncome, 25);
  EXPECT_EQ(s.e.CandyBarThreeCost, 50);
}

TEST(EventBars, ABarPaysEachCycleAndAPayoutBuildsAtMostOneSnowman) {
  EventScene s;
  s.e.CandyBarOneIncome = 1;
  // Fourteen calls stop one second short of the 15-second cycle, so the timer stands at 14 and
  // nothing has been paid yet.
  for (int second = 1; second < 15; ++second) s.e.CandyBar();
  EXPECT_EQ(s.e.SpookyMonsterHP, 0);
  EXPECT_EQ(s.e.CandyBarOneTimer, 14);
  s.e.CandyBar();
  EXPECT_EQ(s.e.SpookyMonsterHP, 1);
  EXPECT_EQ(s.e.CandyBarOneTimer, 0);
  // Snowballs for three snowmen: one payout builds one, the surplus carries over.
  s.e.SpookyMonsterHP = 25000 + GameEvent::NeedAt(2) + GameEvent::NeedAt(3) - 1;
  // The payout of 1 supplies the missing snowball, then the build takes 25000 and leaves exactly
  // the needs of levels 2 and 3. The first need is a figure of its own: the formula checked below
  // would give 29000 for level 1.
  for (int second = 0; second < 15; ++second) s.e.CandyBar();
  EXPECT_EQ(s.e.SpookyMonsterLevel, 2);
  EXPECT_EQ(s.e.SpookyMonsterMaxHP, GameEvent::NeedAt(2));
  EXPECT_EQ(s.e.SpookyMonsterHP, GameEvent::NeedAt(2) + GameEvent::NeedAt(3));
  // This payout leaves NeedAt(3) + 1 after building, enough for another snowman, yet the level
  // stops at 3 because a payout builds one at most.
  for (int second = 0; second < 15; ++second) s.e.CandyBar();
  EXPECT_EQ(s.e.SpookyMonsterLevel, 3);
  EXPECT_EQ(GameEvent::NeedAt(2), 36713);  // (2^1.55 * 400 + 1000) * 10 + 15000, to the nearest
  // 11^1.55 is about 41.13, and (41.13 * 400 + 1000) * 10 + 15000 comes to 189520.
  EXPECT_EQ(GameEvent::NeedAt(11), 189520);
  // Upgrading spends flakes, never snowballs: no button builds.
  s.e.SpookyMonsterHP = 1e9;
  s.flakes = 100;
  s.e.UpgradeCandyOne();
  EXPECT_EQ(s.e.SpookyMonsterLevel, 3);
}

TEST(EventBuilds, EachSnowmanPaysItsCaseOfReward) {
  struct Case {
    std::int32_t level;  // the level after the build (snowman level - 1 is built)
    double pointsBefore;
    double points, souls, demons, refill, share;
  };
  // Soul is 30 times the snowman's number up to 100 (10 pays 300, 100 pays 3000) and a flat 2000
  // in the two rows past it. With 700 points already held, snowman 10 still pays its point but
  // snowman 60 does not; with 699, snowman 100 does.
  const Case cases[] = {
      {2, 0, 1, 30, 0, 0, 0.001},      {11, 0, 1, 300, 6, 3, 0.002},     {11, 700, 1, 300, 6, 3, 0.002},
      {61, 700, 0, 1800, 0, 0, 0.001}, {101, 699, 1, 3000, 0, 0, 0.001}, {102, 0, 0, 2000, 0, 0, 0.001},
      {201, 0, 0, 2000, 0, 0, 0.001},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // A new scene for each row, because the demons, refill, base mana and share are compared as
    // absolute values and would add up across builds.
    EventScene s;
    // The factor 2 must reach the mana share alone: snowman 10 gives 0.002 * 2 = 0.004, while its
    // demons stay 6, its refill 3 and its soul 300.
    s.Get<DailyReward>().DailyPower = 2;
    s.shop.EventPointTotal = s.shop.EventPointCurrent = c.pointsBefore;
    s.ReadyToBuild(c.level);
    s.e.ClickAction();
    EXPECT_EQ(s.e.SpookyMonsterLevel, c.level);
    EXPECT_EQ(s.shop.EventPointTotal - c.pointsBefore, c.points);
    EXPECT_EQ(s.shop.EventPointCurrent - c.pointsBefore, c.points);
    EXPECT_EQ(s.Souls(), c.souls);
    EXPECT_EQ(s.gm->TotalSoul, c.souls);
    EXPECT_EQ(s.shop.EventPermaSlaves, c.demons);
    EXPECT_EQ(s.shop.EventPowerRefill, c.refill);
    EXPECT_EQ(s.shop.EventBaseMana, 10);
    EXPECT_DOUBLE_EQ(s.Get<DailyReward>().DailyManaBonus, c.share * 2);
  }
}

TEST(EventBuilds, TheRewardTextNamesTheSnowmanAndItsGrants) {
  EventScene s;
  // The bonus turns the shares into 0.002 * 1.3 = 0.26% and later 0.001 * 1.3 = 0.13%, shown
  // rounded as 0.3% and 0.1%. The total after both is 0.39%, shown as 0.4%.
  s.Trophies().DailyReward30Bonus = 0.3;
  s.ReadyToBuild(11);
  s.e.ClickAction();
  EXPECT_EQ(s.e.LastEventReward.value_or(""),
            "\nReward for building snowmen #10\n\n+1 Event Point\n+6 Permanent Demons\n+3 Spirit Refill (Demons)\n"
            "+10 Base Mana Refill / Power\n+0.3% Mana Refill & Power (Total: 0.3%)\n+300 Soul\n ");
  // One figure for every five built: level 11 shows two.
  EXPECT_TRUE(s.e.Display.SnowmenShown[0] && s.e.Display.SnowmenShown[1]);
  EXPECT_FALSE(s.e.Display.SnowmenShown[2] || s.e.Display.SnowmenShown[20]);
  s.ReadyToBuild(102);
  s.e.ClickAction();
  EXPECT_EQ(s.e.LastEventReward.value_or(""),
            "\nReward for building snowmen #101\n\n+10 Base Mana Refill / Power\n+0.1% Mana Refill & Power "
            "(Total: 0.4%)\n+2000 Soul\n ");
  EXPECT_TRUE(s.e.Display.SnowmenShown[19]);  // past 100 the twentieth and the last figure show
  EXPECT_TRUE(s.e.Display.SnowmenShown[20]);
}

TEST(EventBuilds, AfterTheLastSnowmanNothingBuildsUpgradesOrRuns) {
  EventScene s;
  // The build that ends at level 201 is the 200th and last snowman, and that level is what marks
  // the event as finished.
  s.ReadyToBuild(201);
  s.e.CandyBarOneIncome = 3;
  s.e.CandyBarOneTimer = 7;
  s.e.ClickAction();
  ASSERT_TRUE(s.e.Finished());
  s.e.SpookyMonsterHP = 1e12;
  s.e.ClickAction();
  EXPECT_EQ(s.e.SpookyMonsterLevel, 201);
  s.flakes = 100;
  s.e.UpgradeCandyOne();
  EXPECT_EQ(s.flakes, 100);
  // A running bar would go from 7 to 8 here; a finished event leaves the timer at 0.
  s.e.CandyBar();
  EXPECT_EQ(s.e.CandyBarOneTimer, 0);
  s.Tabs().EventCurrentOpening();
  s.Frames(1);
  EXPECT_EQ(s.e.Display.SpookyMonsterLevelText, "You built all the snowmen");
  EXPECT_EQ(s.e.Display.SpookyMonsterHPText, "WELL DONE");
}

TEST(EventRewardBox, ASecondBuildKeepsTheBoxAboutSevenAndAHalfSecondsCountedByBothSteps) {
  EventScene s;
  s.ReadyToBuild(2);
  s.e.ClickAction();
  EXPECT_TRUE(s.e.Display.RewardBoxShown);
  s.Frames(30 * 6 + 2);  // six seconds: six counts
  EXPECT_EQ(s.e.RewardTimer, 600);
  s.ReadyToBuild(3);
  s.e.ClickAction();  // the count starts again, and a second step runs beside the first
  EXPECT_EQ(s.e.RewardTimer, 0);
  EXPECT_EQ(s.e.RewardBoxInstances(), 2);
  // Two steps of one count a second make 14 counts in seven seconds, one short of the 15 that
  // close the box.
  s.Frames(30 * 7);
  EXPECT_TRUE(s.e.Display.RewardBoxShown);
  s.Frames(30 * 1);
  EXPECT_FALSE(s.e.Display.RewardBoxShown);  // 15 counts in 7.5 s
  // Closing has to stop both steps; one left running would count on into the next reward's box.
  EXPECT_EQ(s.e.RewardBoxInstances(), 0);
  EXPECT_FALSE(s.e.IsInvoking("RewardBoxDisplay#1") || s.e.IsInvoking("RewardBoxDisplay#2"));
}

TEST(EventShop, OneBonusLevelPerFivePointsEarnedOrSpecial) {
  // The level is the sum of both kinds of points divided by five and rounded down: 4.9 gives 0,
  // and 5 + 3 = 8 still gives 1.
  const std::tuple<double, double, std::int32_t> cases[] = {{4.9, 0, 0}, {5, 0, 1}, {5, 3, 1}, {10, 0, 2}};
  EventScene s;
  for (const auto& [earned, special, B] : cases) {
    s.shop.EventPointTotal = earned;
    s.shop.EventPointSpecial = special;
    // All rows share one scene, so the level must be worked out anew from the points; adding it up
    // from row to row would end at 4 instead of 2.
    s.Frames(1);
    EXPECT_EQ(s.shop.EventPointBonus, B) << earned << " + " << special;
  }
}

TEST(EventShop, ThePanelShowsTheLevelNowAndNext) {
  EventScene s;
  s.shop.EventPointTotal = 12;
  s.shop.EventPointSpecial = 3;
  s.Tabs().EventsOpening();
  s.Frames(1);
  EXPECT_EQ(s.shop.Display.CurrentEventPointText, "12\n(3)");
  // 12 + 3 = 15 points make level 3, and level 4 starts at 4 * 5 = 20 points. From there the texts
  // follow per level: 1% mana, 0.5% gold and 2% meditation.
  EXPECT_EQ(s.shop.Display.NextLevelEventPointText, "20");
  EXPECT_EQ(s.shop.Display.ManaCurrentText, "Mana Refill & Power\n+3%");
  EXPECT_EQ(s.shop.Display.GoldExpCurrentText, "Gold & Exp\n+1.5%");
  EXPECT_EQ(s.shop.Display.MedEssDunCurrentText, "Meditation & Essence & Dungeon\n+6%");
  EXPECT_EQ(s.shop.Display.ManaNextText, "Mana Refill & Power\n+4%");
  EXPECT_EQ(s.shop.Display.GoldExpNextText, "Gold & Exp\n+2.0%");
  EXPECT_EQ(s.shop.Display.MedEssDunNextText, "Meditation & Essence & Dungeon\n+8%");
}

TEST(EventOffline, TheTimeAwayPaysTheBarsSnowballsInOneAmountAndBuildsNothing) {
  EventScene s;
  s.e.CandyBarOneIncome = 2;
  // 100 / 15 * 2 is 13.3, rounded down to 13. Counting whole cycles first would give 6 * 2 = 12,
  // so the part of a cycle counts too.
  EXPECT_EQ(s.e.SnowballsFor(100), 13);
  s.e.CandyBarTwoIncome = 5;
  s.e.CandyBarThreeIncome = 25;
  // An hour holds 240 cycles of 15 seconds, 120 of 30 and 60 of 60, which times the incomes 2, 5
  // and 25 gives the three amounts.
  EXPECT_EQ(s.e.SnowballsFor(3600), 480 + 600 + 1500);
  s.e.SpookyMonsterLevel = 201;  // also after the last snowman
  EXPECT_EQ(s.e.SnowballsFor(60), 8 + 10 + 25);
}

}  // namespace
}  // namespace vork
