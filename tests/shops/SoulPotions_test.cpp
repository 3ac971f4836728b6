// The soul shop's timed potions: the ladder by kind and stage, buying and using, the countdown (also many
// seconds in one call), the time texts, the offline average, and the live factors across a save and a load.
#include <gtest/gtest.h>

#include "ShopScene.h"
#include "offline/TimeSpanComponent.h"
#include "save/GameDataManager.h"
#include "save/format/GameData.h"

namespace vork {
namespace {

using test::ShopScene;

// Each test builds its own ShopScene, writes the stage, souls or seconds left straight into it,
// then buys, uses, counts down or runs an absence and checks the exact result. A kind's row holds
// pointers to the shop's time and bonus members, so one loop can drive different kinds. Time and
// live factor are separate state: using a potion gives a flat 1.5, and only a counted second
// brings in the ladder value. A test that expects the ladder in a live factor must therefore call
// CountDown or run frames first.
const PotionKindRow& Kind(PotionKind k) { return PotionKindOf(k); }

struct LadderCase {
  PotionKind kind;
  double maxStage;
  double factor;
};

TEST(SoulPotions, TheFactorOfARunningKindIsItsLadderValueAtTheBestStage) {
  // The expected factors fit 1 + 0.5 × 1.2^n, with n the stage steps reached. Mana at 250 has n =
  // 2, so 1 + 0.5 × 1.44 = 1.72; at 600 it has n = 6, so 1 + 0.5 × 2.985984 = 2.492992. The pair
  // 99.9 and 100 pins that a step counts from its exact stage.
  const LadderCase cases[] = {
      {PotionKind::Mana, 99.9, 1.5},    {PotionKind::Mana, 100, 1.6},  {PotionKind::Mana, 250, 1.72},
      {PotionKind::Reward, 250, 1.72},  {PotionKind::Yoga, 250, 1.72}, {PotionKind::Farm, 250, 1.6},
      {PotionKind::Perks, 250, 1.6},    {PotionKind::Slime, 250, 1.5}, {PotionKind::Classes, 250, 1.5},
      {PotionKind::Synergy, 250, 1.5},  {PotionKind::Arena, 250, 1.5}, {PotionKind::Mana, 600, 2.492992},
      {PotionKind::Synergy, 600, 1.72}, {PotionKind::Arena, 600, 1.6}, {PotionKind::Farm, 199.9, 1.5},
      {PotionKind::Classes, 300, 1.6},
  };
  ShopScene s;
  for (const LadderCase& c : cases) {
    SCOPED_TRACE(std::string(Kind(c.kind).name) + " at " + std::to_string(c.maxStage));
    s.gm->MaxStage = c.maxStage;
    // 100 seconds keep the kind running through the one second counted below. The scene is shared
    // by the cases, so kinds of earlier rows run on, but only this row's kind is checked.
    s.Shop().*Kind(c.kind).time = 100;
    s.Shop().CountDown(1);
    EXPECT_DOUBLE_EQ(s.Shop().*Kind(c.kind).bonus, c.factor);
    // The ladder function is asked directly as well, so a failure shows whether the ladder or the
    // countdown that applies it went wrong.
    EXPECT_DOUBLE_EQ(PotionLadder(Kind(c.kind), c.maxStage), c.factor);
  }
}

TEST(SoulPotions, BuyingTakesThePriceAndUsingAddsTheDurationNotALargerBonus) {
  ShopScene s;
  // Exactly two 1-hour Mana potions at 5,000 each, so the third purchase has nothing to pay with.
  s.SetSouls(10'000);
  s.Buy(1);
  s.Buy(1);
  EXPECT_EQ(s.Souls(), 0);
  EXPECT_EQ(s.Shop().SoulManaTimeQuantity1h, 2);
  s.Buy(1);  // too few souls: nothing changes
  EXPECT_EQ(s.Shop().SoulManaTimeQuantity1h, 2);
  s.Shop().SST.ClickUsePotion();
  s.Shop().SST.ClickUsePotion();
  s.Shop().SST.ClickUsePotion();  // the stock is empty
  // Two uses add 2 × 3,600 s. The factor stays at 1.5 instead of stacking to 2 or 2.25.
  EXPECT_EQ(s.Shop().SoulManaTime, 7'200);
  EXPECT_EQ(s.Shop().SoulManaTimeBonus, 1.5);
  EXPECT_EQ(s.Shop().SoulManaTimeQuantity1h, 0);

  // The Farm 6-hour potion costs 20,000 and its description says so; the 12-hour Classes potion of code 19
  // sits in the "6h" stock and adds 43,200 s.
  s.SetSouls(20'000);
  s.Buy(13);
  EXPECT_EQ(s.Souls(), 0);
  EXPECT_NE(s.Shop().SST.DescriptionText.find("Buy 1 Potion for 20,000 Soul"), std::string::npos);
  s.SetSouls(25'000);
  s.Buy(19);
  s.Shop().SST.ClickUsePotion();
  EXPECT_EQ(s.Shop().SoulClassesTime, 43'200);
  EXPECT_EQ(s.Shop().SoulClassesTimeQuantity6h, 0);
}

TEST(SoulPotions, ButtonsOfTheOtherKindOrWithoutASelectionChangeNothing) {
  ShopScene s;
  s.SetSouls(1e9);
  // One potion in stock and plenty of souls mean that neither an empty stock nor the price can be
  // what stops the buttons below.
  s.Shop().SoulManaTimeQuantity1h = 1;
  for (int code : {0, 25, 93, 99, -1}) {
    s.Shop().CurrentBuy = code;
    s.Shop().BuyPotion();
    s.Shop().UsePots();
  }
  // The reverse case: a potion is selected, but the idler button is pressed.
  s.Shop().CurrentBuy = 1;
  s.Shop().BuyIdlerItem();
  EXPECT_EQ(s.Souls(), 1e9);
  EXPECT_EQ(s.Shop().SoulManaTimeQuantity1h, 1);
  EXPECT_EQ(s.Shop().SoulManaTime, 0);
}

TEST(SoulPotions, AKindRunsDownToZeroKeepingItsValueForThatSecondThenStandsIdle) {
  ShopScene s;
  s.gm->MaxStage = 250;
  s.Shop().SoulRewardTime = 1;
  s.Shop().CountDown(1);
  // The last second reaches 0 and still carries 1.72; the factor drops to 1 only when a second is
  // counted from 0.
  EXPECT_EQ(s.Shop().SoulRewardTime, 0);
  EXPECT_DOUBLE_EQ(s.Shop().SoulRewardTimeBonus, 1.72);
  s.Shop().CountDown(1);
  EXPECT_EQ(s.Shop().SoulRewardTimeBonus, 1);

  // n seconds in one call leave what n single seconds leave, on either side of running out.
  for (std::int32_t left : {-3'600, 0, 1, 5, 6, 7, 500}) {
    // With 5 left, the sixth second starts at 0 and ends the factor, so one call of 6 must give 1.
    // With 6 left, the sixth second is the last paid one, so the time is 0 and the factor still
    // 1.72. The negative start is what an absence longer than the potion leaves behind.
    SCOPED_TRACE(left);
    ShopScene a, b;
    a.gm->MaxStage = b.gm->MaxStage = 250;
    a.Shop().SoulYogaTime = b.Shop().SoulYogaTime = left;
    a.Shop().CountDown(6);
    for (int k = 0; k < 6; ++k) b.Shop().CountDown(1);
    EXPECT_EQ(a.Shop().SoulYogaTime, b.Shop().SoulYogaTime);
    EXPECT_EQ(a.Shop().SoulYogaTimeBonus, b.Shop().SoulYogaTimeBonus);
  }
}

TEST(SoulPotions, TimeTexts) {
  EXPECT_EQ(SoulShopTime::TimeText(86'399), "23:59:59");
  EXPECT_EQ(SoulShopTime::TimeText(86'400), "1 D 0:00:00");
  // 90,061 = 86,400 + 3,600 + 60 + 1. Hours are not padded; minutes are, even when there is no
  // hour, as in "00:59".
  EXPECT_EQ(SoulShopTime::TimeText(90'061), "1 D 1:01:01");
  EXPECT_EQ(SoulShopTime::TimeText(3'600), "1:00:00");
  EXPECT_EQ(SoulShopTime::TimeText(59), "00:59");
  EXPECT_EQ(SoulShopTime::TimeText(0), "00:00");
  EXPECT_EQ(SoulShopTime::TimeText(10 * 86'400 + 5), "10 D 0:00:05");
}

TEST(SoulPotions, TheOfflineAverageCoversTheShareOfTheAbsenceThePotionLasted) {
  ShopScene s;
  s.gm->MaxStage = 250;
  s.Shop().OfflinePots = 1;
  s.Shop().SoulManaTime = 3'600;     // outlasted by the absence
  s.Shop().SoulRewardTime = 10'000;  // outlasts it
  s.Shop().SoulYogaTime = 10;        // too short to count
  s.Shop().SoulArenaTime = 10'000;   // never runs while away
  // A start value of 0 makes it visible that the pass itself writes the 1 checked below.
  s.Shop().SoulGatheringTimeBonusb = 0;
  s.Shop().SoulManaTimeBonus = 1.72;
  s.Shop().SoulPotsAvgBonuses(7'200);
  // The potion covers 3,600 of 7,200 s, so the average is 1 + 0.72 × 0.5 = 1.36.
  EXPECT_DOUBLE_EQ(s.Shop().SoulManaTimeBonusb, 1.36);
  // The whole absence is subtracted, 3,600 − 7,200, and the negative rest stays until the next
  // counted second sets it to 0.
  EXPECT_EQ(s.Shop().SoulManaTime, -3'600);
  // No live factor was set for this kind, so the 1.72 comes from the ladder at stage 250.
  EXPECT_DOUBLE_EQ(s.Shop().SoulRewardTimeBonusb, 1.72);
  EXPECT_EQ(s.Shop().SoulRewardTime, 2'800);
  EXPECT_EQ(s.Shop().SoulYogaTimeBonusb, 1);
  EXPECT_EQ(s.Shop().SoulYogaTime, 10);
  EXPECT_EQ(s.Shop().SoulGatheringTimeBonusb, 1);  // an idle kind averages 1, never 0
  EXPECT_EQ(s.Shop().SoulArenaTime, 10'000);
  EXPECT_EQ(s.Shop().SoulManaTimeBonus, 1);  // the live factors wait for the pass's end
  // Ending the pass gives kinds with time left the flat 1.5, and the ladder value returns with the
  // first counted second, just as after using a potion.
  s.Shop().EndOfflinePotions();
  EXPECT_EQ(s.Shop().SoulRewardTimeBonus, 1.5);
  EXPECT_EQ(s.Shop().SoulArenaTimeBonus, 1.5);
  EXPECT_EQ(s.Shop().SoulManaTimeBonus, 1);
  s.Shop().CountDown(1);
  EXPECT_EQ(s.Shop().SoulManaTime, 0);
  EXPECT_EQ(s.Shop().SoulManaTimeBonus, 1);
  EXPECT_DOUBLE_EQ(s.Shop().SoulRewardTimeBonus, 1.72);
}

TEST(SoulPotions, TheOfflinePassAveragesThePotsOverItsCappedSpan) {
  ShopScene s;
  s.gm->MaxStage = 250;
  s.Shop().OfflinePots = 1;
  s.Shop().SoulManaTime = 3'600;
  s.Shop().SoulManaTimeBonus = 1.72;
  s.Get<TimeSpanComponent>().TimeAway(7'200);
  EXPECT_DOUBLE_EQ(s.Shop().SoulManaTimeBonusb, 1.36);
  EXPECT_EQ(s.Shop().SoulManaTime, -3'600);
  EXPECT_EQ(s.Shop().SoulManaTimeBonus, 1);
  // Beyond 30 days the pass covers 30 days: a 60-day potion then still runs at its ladder value.
  s.Shop().SoulRewardTime = 60 * 86'400;
  // Of the 40 days only 30 are subtracted, so 60 − 30 leaves 30 days. The potion outlasts that
  // span, which keeps the average at the full 1.72.
  s.Get<TimeSpanComponent>().TimeAway(40 * 86'400);
  EXPECT_DOUBLE_EQ(s.Shop().SoulRewardTimeBonusb, 1.72);
  EXPECT_EQ(s.Shop().SoulRewardTime, 30 * 86'400);
}

TEST(SoulPotions, TheTimeAwayRunsDownInWholeSeconds) {
  ShopScene s;
  s.Shop().OfflinePots = 1;
  s.Shop().SoulRewardTime = 10'000;
  // The fraction is dropped: 10,000 − 7,200 = 2,800, where rounding up would leave 2,799.
  s.Shop().SoulPotsAvgBonuses(7'200.9);
  EXPECT_EQ(s.Shop().SoulRewardTime, 2'800);
}

TEST(SoulPotions, WithOfflinePotionsOffNothingRunsDownWhileAway) {
  ShopScene s;
  s.Shop().SoulManaTime = 3'600;
  s.Shop().SoulPotsAvgBonuses(7'200);
  EXPECT_EQ(s.Shop().SoulManaTime, 3'600);
  EXPECT_EQ(s.Shop().SoulManaTimeBonusb, 1);
}

TEST(SoulPotions, TheSwitchTurnsOfflinePotionsOnAndOff) {
  ShopScene s;
  s.Shop().SST.ClickUseOffPots();
  EXPECT_EQ(s.Shop().OfflinePots, 1);
  EXPECT_TRUE(s.Shop().Display.OfflinePotsOn);
  EXPECT_EQ(s.Shop().SST.OfflinePotsText, "Offline\nON");
  EXPECT_EQ(s.Shop().SST.DescriptionText,
            "<size=28>Offline Potion ON</size>\n\nSoul potion offline has been turned ON, you will use them offline.");
  s.Shop().OfflinePots = 7;  // anything but 1 is off
  // The switch tests for 1 and does not flip between zero and non-zero, so 7 goes to 1 and only
  // the next click gives 0.
  s.Shop().SST.ClickUseOffPots();
  EXPECT_EQ(s.Shop().OfflinePots, 1);
  s.Shop().SST.ClickUseOffPots();
  EXPECT_EQ(s.Shop().OfflinePots, 0);
  EXPECT_EQ(s.Shop().SST.OfflinePotsText, "Offline\nOFF");
}

TEST(SoulPotions, DescriptionsNameTheBonusTheKindGivesNow) {
  ShopScene s;
  // The percentage in the text follows the ladder: factor 1.5 reads as 50% here, and 1.72 reads as
  // 72% at stage 250 below.
  s.gm->MaxStage = 99;
  s.Shop().SST.Select(1);
  EXPECT_EQ(s.Shop().SST.DescriptionText,
            "<size=28>Mana Potion (1h)</size>\n\nThis potion give you a 50% bonus to Mana Refill & Power for 60 "
            "minutes\n\nBuy 1 Potion for 5,000 Soul");
  s.gm->MaxStage = 250;
  s.Shop().SST.Select(4);
  EXPECT_EQ(s.Shop().SST.DescriptionText,
            "<size=28>Mana Potion (72h)</size>\n\nThis potion give you a 72% bonus to Mana Refill & Power for 3 "
            "days\n\nBuy 1 Potion for 250,000 Soul");
  s.Shop().SST.Select(16);  // Slime below its threshold of 300
  EXPECT_EQ(s.Shop().SST.DescriptionText,
            "<size=28>Slime Potion (24h)</size>\n\nThis potion give you a 50% bonus to Slimes exp, Slimes Adv Exp & "
            "Slimes Adv Juices for 1 day\n\nBuy 1 Potion for 90,000 Soul");
  EXPECT_EQ(s.Shop().CurrentBuy, 16);
  EXPECT_TRUE(s.Pages().Pages.BuyPotionButton);
  EXPECT_TRUE(s.Pages().Pages.UsePotionButton);
  EXPECT_FALSE(s.Pages().Pages.BuyOthersButton);
}

TEST(SoulPotions, TheLabelsShowStockAndTimeLeftOnlyWhileTheWindowShows) {
  ShopScene s;
  s.Shop().SoulManaTimeQuantity6h = 3;
  s.Shop().SoulManaTime = 3'601;
  s.Frames(40);  // a countdown second passes with the window closed
  EXPECT_EQ(s.Shop().Display.PotionLabels[1], "");
  s.OpenSoulShop();
  s.Frames(40);
  // The time part is built from the current field, so the check does not depend on how many
  // seconds the frames counted.
  EXPECT_EQ(s.Shop().Display.PotionLabels[1], "Mana (6h)\n\n3\n\n" + SoulShopTime::TimeText(s.Shop().SoulManaTime));
  EXPECT_EQ(s.Shop().Display.PotionLabels[0].substr(0, 9), "Mana (1h)");
}

// Buy, use and run down on the game's own clock; the save holds the potion's time, not its factor, and the
// first second after the load gives the factor back.
TEST(SoulPotions, AScriptedRunThroughASaveAndALoad) {
  ShopScene s;
  s.gm->MaxStage = 250;
  s.SetSouls(30'000);
  s.OpenSoulShop();
  s.Buy(6);
  s.Shop().SST.ClickUsePotion();
  EXPECT_EQ(s.Shop().SoulRewardTimeBonus, 1.5);
  // 30 frames of a third of a second take 21,600 down to about 21,590; the tolerance of 1 allows
  // for float thirds that do not add up to exactly ten seconds.
  s.Frames(30, 1.0f / 3);  // 10 s
  EXPECT_NEAR(s.Shop().SoulRewardTime, 21'590, 1);
  EXPECT_DOUBLE_EQ(s.Shop().SoulRewardTimeBonus, 1.72);
  EXPECT_EQ(s.Souls(), 5'000);

  auto& gdm = s.Get<GameDataManager>();
  gdm.SetManagers(s.m);
  const std::shared_ptr<GameData> record = gdm.GetDataSnapshot();
  ASSERT_TRUE(record);
  EXPECT_EQ(record->SoulRewardTimeBonus, 1);
  EXPECT_EQ(record->SoulRewardTime, s.Shop().SoulRewardTime);

  ShopScene b;
  b.gm->MaxStage = 250;
  auto& gdmB = b.Get<GameDataManager>();
  gdmB.SetManagers(b.m);
  // A factor no ladder step gives, so the 1 after the load can only have been written by the load.
  b.Shop().SoulRewardTimeBonus = 3;
  ASSERT_TRUE(gdmB.LoadDataFromSnapshot(*record));
  EXPECT_EQ(b.Shop().SoulRewardTimeBonus, 1);
  EXPECT_EQ(b.Shop().SoulRewardTime, s.Shop().SoulRewardTime);
  // Four thirds of a second are just enough to count one second, which restores the ladder value.
  b.Frames(4, 1.0f / 3);
  EXPECT_DOUBLE_EQ(b.Shop().SoulRewardTimeBonus, 1.72);
}

}  // namespace
}  // namespace vork
