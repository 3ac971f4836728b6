// The darkness shop (prices, caps, rounding, the bought labels) and the info box's texts and times.
#include <gtest/gtest.h>

#include <limits>

#include "DarknessScene.h"
#include "darkness/DarknessTexts.h"

namespace vork::test {
namespace {

TEST(DarknessShop, ARefillThatRoundsBelowThePriceBuysNothingAndABuyNeverLeavesADebt) {
  struct Case {
    double refill, left, count;
  };
  // The first upgrade costs 25, and the refill is rounded, halves to even, before the comparison:
  // 24.5 counts as 24 and is refused, 24.6 counts as 25 and buys. The price then comes off the
  // unrounded refill, so 25.5 leaves 0.5, while 24.6 - 25 would be -0.4 and is held at 0.
  for (const Case& c : {Case{24.5, 24.5, 0}, Case{25.5, 0.5, 1}, Case{24.6, 0, 1}, Case{25, 0, 1}}) {
    SCOPED_TRACE(c.refill);
    DarknessScene s;
    s.dam->DarkMatterRefill = c.refill;
    s.das->ClickOffDefUpgrade();
    s.das->ClickPurchase();
    EXPECT_EQ(s.dam->DarkMatterRefill, c.left);
    EXPECT_EQ(s.das->OffDefDAUpgrade, c.count);
  }
  DarknessScene s;
  // Souls follow the same rule: 249,999.6 rounds to the price of 250,000 and ends at 0.
  s.gm->SetCurrentSoul(249999.6);
  s.das->ClickShadowBoostUpgrade();
  s.das->ClickPurchase();
  EXPECT_EQ(s.das->ShadowDABoost, 1);
  EXPECT_EQ(s.gm->CurrentSoul(), 0);
}

TEST(DarknessShop, TheTenthUpgradeIsTheLastAndTheLabelsCountEachItem) {
  DarknessScene s;
  s.dam->DarkMatterRefill = 1e6;
  s.das->EssenceDAUpgrade = 9;
  s.das->ClickEssenceUpgrade();
  EXPECT_NE(s.das->DescriptionText.find("Cost\n50,000"), std::string::npos) << s.das->DescriptionText;
  s.das->ClickPurchase();
  EXPECT_EQ(s.dam->DarkMatterRefill, 1e6 - 50000);
  EXPECT_EQ(s.das->BoughtTexts[9], "10/10 Bought");
  // The purchase rewrites the text without a new click. The price shown follows the count, here
  // 5,000 × (10 + 1), even at the limit. The next press is refused by the limit and not for lack
  // of refill, as 950,000 is left.
  EXPECT_NE(s.das->DescriptionText.find("Current Bonus\n100%\n\nCost\n55,000"), std::string::npos);
  s.das->ClickPurchase();
  EXPECT_EQ(s.das->EssenceDAUpgrade, 10);
  EXPECT_EQ(s.dam->DarkMatterRefill, 1e6 - 50000);
  EXPECT_EQ(s.das->BoughtTexts[10], "0/1 Bought");
  EXPECT_EQ(s.das->BoughtTexts[14], "0/2 Bought");

  // Souls: 250,000 buys a boost; the third of one boost is refused whatever the souls.
  s.gm->SetCurrentSoul(1e9);
  s.das->ClickAntigravityBoostUpgrade();
  for (int k = 0; k < 3; ++k) s.das->ClickPurchase();
  EXPECT_EQ(s.das->AntigravityDABoost, 2);
  EXPECT_EQ(s.gm->CurrentSoul(), 1e9 - 500000);
  EXPECT_EQ(s.das->TitleText, "Antigravity Boost");
  EXPECT_NE(s.das->DescriptionText.find("effectivness of Dark Matter in Antigravity"), std::string::npos);

  // Nothing selected: the press only rewrites the labels.
  s.dam->OpenShopWindow();
  // Opening the window puts the selection back to 0, so the item chosen before can't be bought by
  // the next press.
  EXPECT_EQ(s.das->CurrentPurchase, 0);
  EXPECT_FALSE(s.das->PurchaseShown);
  EXPECT_EQ(s.das->DescriptionText, "Info Box");
  s.das->ClickPurchase();
  EXPECT_EQ(s.gm->CurrentSoul(), 1e9 - 500000);
}

TEST(DarknessTexts, TheTimeLeftReadsDaysHoursMinutesAndSecondsAndNeverBelowZero) {
  struct Case {
    double seconds;
    const char* text;
  };
  // Parts of a second are cut off, not rounded, so 59.9 gives 59. Minutes are padded to two digits
  // but hours are not, and once there are days the hours appear even at 0, as in the case of 12
  // days and 59 seconds.
  const Case cases[] = {{61, "01:01"},
                        {59.9, "59"},
                        {3600, "1:00:00"},
                        {90061, "1 Days 1:01:01"},
                        {0.5, "0"},
                        {-30, "0"},
                        {600, "10:00"},
                        {86400 * 12 + 59, "12 Days 0:00:59"},
                        {std::numeric_limits<double>::infinity(), "Infinity"}};
  for (const Case& c : cases) EXPECT_EQ(DarknessTexts::TimeLeft(c.seconds), std::string("Timeleft\n") + c.text);
}

TEST(DarknessTexts, TheTimeToCapCountsWholeRefillsLessTheCycleRun) {
  DarknessScene s;
  DarknessMain& d = *s.dam;
  d.TotalDarkMatter = d.DarkMatterCap = 100;
  EXPECT_EQ(s.dai->DarkMatterToCap(), "CAPPED");
  d.TotalDarkMatter = 90;
  // With a refill of 0 the cap is never reached, and the answer is the bare word without the
  // Timeleft heading.
  EXPECT_EQ(s.dai->DarkMatterToCap(), "Infinity");
  d.DarkMatterRefill = 4;
  d.DarkMatterRefillTimerCurrent = 30;
  // The missing 10 at 4 a refill is 2.5, counted as 3 refills: 3 × 120 s less the 30 s already run
  // is 330 s. With 780 s on the timer the same sum is negative and reads as 0.
  EXPECT_EQ(s.dai->DarkMatterToCap(), "Timeleft\n05:30");
  d.DarkMatterRefillTimerCurrent = 780;  // a catch-up step ran the cycle past its length
  EXPECT_EQ(s.dai->DarkMatterToCap(), "Timeleft\n0");
  s.dai->ClickDarkMatterRefill();
  EXPECT_EQ(d.CurrentSelection, 100);
  EXPECT_EQ(s.dai->CloningLabTitleText, "Dark Matter");
  EXPECT_NE(s.dai->CloningLabDescriptionText.find("Refill Time\n120s\n\nTime To Cap\nTimeleft\n0"), std::string::npos);
}

TEST(DarknessTexts, EachSlotTextStatesItsGainBonusAndTime) {
  DarknessScene s;
  DarknessMain& d = *s.dam;
  // Nothing invested: the time at the rate of everything available, at least 0.01 a second.
  s.dai->ClickBoostAntigravity();
  EXPECT_EQ(d.CurrentSelection, 5);
  EXPECT_EQ(s.dai->CloningLabTitleText, "Anti Gravity Boost");
  // 2,000,000 experience at the floor of 0.01 a second takes 200,000,000 s, which is 2,314 days
  // and 70,400 s. The floor serves the time alone; the gain line still shows the true 0.00.
  EXPECT_EQ(s.dai->CloningLabDescriptionText,
            "Baby Shadows work together to increase the effect of Dark Matter in Anti Gravity by 1%\n\nYou gain 0.00 "
            "Exp per second\n\nBonus\n0%\n\nExp\n0 / 2,000,000\n\nTimeleft\n2314 Days 19:33:20");
  d.BabyCreationCurrentShadow = 150;  // 2^10 = 1,024 a second
  d.BabyCreationCurrentExp = 24;
  s.dai->ClickBabyCreation();
  // (1,000 - 24) / 1,024 is about 0.95 s, which is cut to 0.
  EXPECT_NE(s.dai->CloningLabDescriptionText.find("You gain 1,024 Exp per second\n\nTimeleft\n0"), std::string::npos)
      << s.dai->CloningLabDescriptionText;
  d.BabyCreationCurrentShadow = 145;
  s.dai->ClickBabyCreation();
  EXPECT_NE(s.dai->CloningLabDescriptionText.find("You gain 512.00 Exp per second"), std::string::npos);

  d.ExpAGLevel = 10000;
  d.ExpCurrentDarkMatter = 10;
  s.dai->ClickExp();
  EXPECT_EQ(d.CurrentSelection, 9);
  EXPECT_EQ(s.dai->CloningLabTitleText, "Exp Boost");
  // Setting the level by hand leaves the required experience at its starting 1,000, hence 1,000 /
  // 10 = 100 s. A bonus of exactly 1,000 still shows a decimal; 1,001 no longer does.
  EXPECT_EQ(s.dai->CloningLabDescriptionText,
            "Increase Exp by 0.1% per level\n\nCurrent Bonus\n1,000.0%\n\nYou gain 10 Exp per second.\n\nTimeleft\n"
            "01:40");
  d.ExpAGLevel = 10010;
  s.dai->ClickExp();
  EXPECT_NE(s.dai->CloningLabDescriptionText.find("Current Bonus\n1,001%"), std::string::npos);

  d.DemonsBonusAGLevel = 2;
  s.dai->ClickDemonsBonus();
  EXPECT_EQ(d.CurrentSelection, 16);
  EXPECT_EQ(s.dai->CloningLabTitleText, "Demons Bonuses");
  EXPECT_NE(s.dai->CloningLabDescriptionText.find("This will consume 1,000 Dark Matter Cap"), std::string::npos);
  EXPECT_NE(s.dai->CloningLabDescriptionText.find("Increase Demons Bonuses by 5% per level\n\nCurrent Bonus\n10.0%"),
            std::string::npos);

  s.dai->ClickShadow();
  EXPECT_EQ(d.CurrentSelection, 0);
  EXPECT_EQ(s.dai->CloningLabDescriptionText, "This shows the Current Shadow / Total Shadow you have");
}

}  // namespace
}  // namespace vork::test
