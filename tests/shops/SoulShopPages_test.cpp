// The soul shop window's pages: what the window starts with, the page buttons, the arrows of the sub-pages
// and the selection they clear, the info button, the tab's opening and the cancel.
#include <gtest/gtest.h>

#include "ShopScene.h"

namespace vork {
namespace {

using test::ShopScene;

// The window's state is a set of shown flags, a page index and the shop's CurrentBuy, and the
// tests check how clicks move these together. Select sets the code and shows the matching buy
// buttons, while page openings, arrows, the tab's opening and the cancel set the code back to 0.
// Buttons and selection can disagree: an arrow leaves a buy button visible with nothing selected,
// so a purchase must depend on the code and not on the button.
TEST(SoulShopPages, TheWindowStartsOnTheFirstPotionPageWithoutBuyButtons) {
  ShopScene s;
  const SoulShopPages& p = s.Pages().Pages;
  EXPECT_TRUE(p.MainPotion && p.SoulPotionOne && p.DescriptionPanel);
  EXPECT_FALSE(p.MainItem || p.MainIdler || p.SoulPotionTwo);
  EXPECT_FALSE(p.BuyPotionButton || p.UsePotionButton || p.BuyOthersButton);
  EXPECT_EQ(s.Shop().CurrentBuy, 0);
}

TEST(SoulShopPages, OpeningAPageOrSteppingAnArrowClearsTheSelection) {
  ShopScene s;
  s.SetSouls(1e6);
  using Step = void (SoulShopSwitchPage::*)();
  const Step steps[] = {&SoulShopSwitchPage::OpenPotion,
                        &SoulShopSwitchPage::OpenItem,
                        &SoulShopSwitchPage::OpenIdler,
                        &SoulShopSwitchPage::ClickPotionRightArrow,
                        &SoulShopSwitchPage::ClickPotionLeftArrow,
                        &SoulShopSwitchPage::ClickItemRightArrow,
                        &SoulShopSwitchPage::ClickItemLeftArrow,
                        &SoulShopSwitchPage::ClickIdlerRightArrow,
                        &SoulShopSwitchPage::ClickIdlerLeftArrow};
  for (Step step : steps) {
    // A fresh selection before each step, so that every one of them has something to clear.
    s.Shop().SST.Select(1);
    (s.Pages().*step)();
    EXPECT_EQ(s.Shop().CurrentBuy, 0);
    // The souls would pay for many potions, so only the cleared selection can stop this purchase;
    // souls and stock are checked after the loop.
    s.Shop().SST.ClickBuyPotion();  // buys nothing now
  }
  EXPECT_EQ(s.Souls(), 1e6);
  EXPECT_EQ(s.Shop().SoulManaTimeQuantity1h, 0);
}

TEST(SoulShopPages, AnArrowLeavesTheBuyButtonsAsTheyWere) {
  ShopScene s;
  s.Shop().SST.Select(1);
  s.Pages().ClickPotionRightArrow();
  EXPECT_TRUE(s.Pages().Pages.BuyPotionButton);
  EXPECT_TRUE(s.Pages().Pages.SoulPotionTwo && !s.Pages().Pages.SoulPotionOne);
  EXPECT_TRUE(s.Pages().Pages.PotionLeftArrow && !s.Pages().Pages.PotionRightArrow);
  s.Pages().OpenItem();
  EXPECT_FALSE(s.Pages().Pages.BuyPotionButton);
  EXPECT_TRUE(s.Pages().Pages.MainItem && !s.Pages().Pages.MainPotion);
  EXPECT_EQ(s.Shop().SST.DescriptionText, "Items Shop\n\nClick for more info");
}

TEST(SoulShopPages, TheItemPagesStepThroughThreeSubPagesAndReopenWhereLeft) {
  ShopScene s;
  SoulShopSwitchPage& sw = s.Pages();
  sw.OpenItem();
  sw.ClickItemRightArrow();
  EXPECT_EQ(sw.CurrentItemPage, 1);
  EXPECT_TRUE(sw.Pages.SoulItemTwo && sw.Pages.ItemLeftArrow && sw.Pages.ItemRightArrow);
  sw.ClickItemRightArrow();
  // One click more than there are pages: the index stays at 2 and does not wrap to 0.
  sw.ClickItemRightArrow();
  EXPECT_EQ(sw.CurrentItemPage, 2);
  EXPECT_TRUE(sw.Pages.SoulItemThree && !sw.Pages.SoulItemOne && !sw.Pages.SoulItemTwo);
  EXPECT_FALSE(sw.Pages.ItemRightArrow);
  sw.OpenPotion();
  // Leaving for the potion page and coming back keeps the sub-page; only the arrows move it.
  sw.OpenItem();
  EXPECT_EQ(sw.CurrentItemPage, 2);
  EXPECT_TRUE(sw.Pages.SoulItemThree);
  sw.ClickItemLeftArrow();
  sw.ClickItemLeftArrow();
  // The third click finds the index already at 0 and must leave it there.
  sw.ClickItemLeftArrow();
  EXPECT_EQ(sw.CurrentItemPage, 0);
  EXPECT_TRUE(sw.Pages.SoulItemOne && !sw.Pages.ItemLeftArrow && sw.Pages.ItemRightArrow);
}

TEST(SoulShopPages, InfoHidesTheBuyButtonsAndKeepsTheSelection) {
  ShopScene s;
  s.Shop().SST.Select(40);
  s.Shop().SST.ClickSoulShopInfo();
  EXPECT_FALSE(s.Pages().Pages.BuyOthersButton);
  EXPECT_EQ(s.Shop().CurrentBuy, 40);
  EXPECT_TRUE(s.Shop().SST.DescriptionText.starts_with("<size=28>Soul Shop</size>\n\nSouls are gained playing"));
  // The info text hid the button without touching the code, so selecting the same item again has
  // to bring the button back.
  s.Shop().SST.Select(40);
  EXPECT_TRUE(s.Pages().Pages.BuyOthersButton);
}

TEST(SoulShopPages, TheTabsOpeningAndTheCancelClearTheSelection) {
  ShopScene s;
  s.Shop().SST.Select(3);
  s.OpenSoulShop();
  EXPECT_EQ(s.Shop().CurrentBuy, 0);
  EXPECT_TRUE(s.Shop().WindowVisible());
  s.Shop().SST.Select(3);
  s.Shop().Cancel();
  EXPECT_EQ(s.Shop().CurrentBuy, 0);
  EXPECT_FALSE(s.Shop().Display.ConfirmationShown);
}

}  // namespace
}  // namespace vork
