// The soul shop and trophy tabs with the pointer on the game screen: each control the two tabs bind is
// clicked as a player clicks it, and what it did is checked on the shop and on the screen.
#include <gtest/gtest.h>

#include <functional>

#include "ShopScene.h"
#include "shops/SoulShopPanel.h"
#include "shops/TrophyPanel.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Label.h"

namespace vork {
namespace {

using test::ShopScene;

// Finds elements by name on the canvas, clicks them, runs a frame and reads the outcome from the
// shop's fields and the elements' texts. Press is the path for nearly all clicks and refuses an
// element that is not shown, so a control hidden behind the wrong page fails the test. Each of the
// two tests walks through one scene from start to end: a step begins with the selection, page and
// soul or trophies left by the step before, so the steps cannot be reordered or dropped singly.
struct ScreenScene : ShopScene {
  ScreenScene() : ShopScene(true) { Frames(2); }
  // Asks for the state in the hierarchy, so a button whose own flag is on still counts as hidden
  // while the page that holds it is off.
  bool Shown(std::string_view name) { return canvas.Find(name)->ActiveInHierarchy(); }
  std::string Text(std::string_view name) { return canvas.FindAs<ui::Label>(name)->Text(); }
  std::string Caption(std::string_view name) { return canvas.FindAs<ui::Button>(name)->Caption().Text(); }
  void Press(std::string_view name) {
    // A failed ASSERT leaves Press but not the calling test: the click is skipped and the checks
    // after it run on the old state, so read the first failure first.
    ASSERT_TRUE(Shown(name)) << name;
    Click(name);
    // The frame lets the panels bring their texts and visibility up to date before anything is
    // read.
    Frames(1);
  }
  void OpenTab(std::string_view feature) {
    Press("MainMoreButton");
    // The tab's button is named after its feature, SoulShopFeature giving SoulShopFeatureButton,
    // and is reached through the menu opened on the line above.
    Press(std::string(feature) + "Button");
  }
};

// One row per control: what to press, then what it must have done.
struct Control {
  const char* element;
  // The scene is passed in, so the rows capture nothing and can stand in a table built before the
  // walk starts.
  std::function<void(ScreenScene&)> check;
};

TEST(ShopScreens, EveryControlOfTheSoulShopDoesWhatItSays) {
  ScreenScene s;
  s.gm->MaxStage = 250;
  s.gm->PetStage = 500;
  // Enough for every purchase in the walk, so no row fails for want of soul.
  s.SetSouls(1e7);
  s.OpenTab("SoulShopFeature");
  ASSERT_TRUE(s.Tabs().Shown(TabObject::SoulShopFeature));
  EXPECT_EQ(s.Caption(SoulShopPanel::EntryName("ClickManaPots6h")), "Mana (6h)\n\n0\n\n00:00");

  // The rows run in this order. BuyOthersButton occurs four times and buys whatever the row just
  // before it selected; a row put between the two would change what is bought.
  const Control controls[] = {
      {"SoulShopClickManaPots6h",
       [](ScreenScene& s) {
         EXPECT_EQ(s.Shop().CurrentBuy, 2);
         EXPECT_TRUE(s.Text("SoulShopDescriptionText").starts_with("<size=28>Mana Potion (6h)</size>"));
         EXPECT_TRUE(s.Shown("BuyPotionButton") && s.Shown("UsePotionButton") && !s.Shown("BuyOthersButton"));
       }},
      {"BuyPotionButton",
       [](ScreenScene& s) {
         EXPECT_EQ(s.Shop().SoulManaTimeQuantity6h, 1);
         EXPECT_EQ(s.Caption("SoulShopClickManaPots6h"), "Mana (6h)\n\n1\n\n00:00");
       }},
      {"UsePotionButton",
       [](ScreenScene& s) {
         // Six hours are 6 * 3,600 = 21,600 seconds, and the stock bought one row earlier goes
         // back to 0.
         EXPECT_EQ(s.Shop().SoulManaTime, 21'600);
         EXPECT_EQ(s.Shop().SoulManaTimeQuantity6h, 0);
       }},
      {"PotionRightArrow",
       [](ScreenScene& s) {
         // Turning the potion page clears the selection, unlike the info button further down,
         // which hides the buy button but keeps entry 32 selected.
         EXPECT_EQ(s.Shop().CurrentBuy, 0);
         EXPECT_TRUE(s.Shown("SoulShopClickArenaPots24h") && !s.Shown("SoulShopClickManaPots6h"));
         EXPECT_TRUE(s.Shown("PotionLeftArrow") && !s.Shown("PotionRightArrow"));
       }},
      {"PotionLeftArrow", [](ScreenScene& s) { EXPECT_TRUE(s.Shown("SoulShopClickManaPots6h")); }},
      {"SoulShopOfflinePotsButton",
       [](ScreenScene& s) {
         EXPECT_EQ(s.Shop().OfflinePots, 1);
         EXPECT_TRUE(s.Shown("OfflinePotsOn"));
         EXPECT_EQ(s.Caption("SoulShopOfflinePotsButton"), "Offline\nON");
       }},
      {"SoulShopItemPageButton",
       [](ScreenScene& s) {
         EXPECT_TRUE(s.Shown("MainItem") && !s.Shown("MainPotion"));
         EXPECT_EQ(s.Text("SoulShopDescriptionText"), "Items Shop\n\nClick for more info");
         EXPECT_FALSE(s.Shown("BuyPotionButton"));
       }},
      {"SoulShopYumYum",
       [](ScreenScene& s) {
         EXPECT_EQ(s.Shop().CurrentBuy, 32);
         EXPECT_TRUE(s.Shown("BuyOthersButton") && !s.Shown("BuyPotionButton"));
       }},
      {"BuyOthersButton",
       [](ScreenScene& s) {
         EXPECT_EQ(s.Shop().SoulFoodSlot, 1);
         EXPECT_EQ(s.Text("FoodSlotTitleText"), "Yum Yum ! 1/3");
       }},
      {"SoulShopInfoButton",
       [](ScreenScene& s) {
         EXPECT_FALSE(s.Shown("BuyOthersButton"));
         EXPECT_EQ(s.Shop().CurrentBuy, 32);
         EXPECT_TRUE(s.Text("SoulShopDescriptionText").starts_with("<size=28>Soul Shop</size>"));
       }},
      {"ItemRightArrow",
       [](ScreenScene& s) {
         // Pages are counted from 0, so the second item page is 1 and the left arrow later leads
         // back to 0.
         EXPECT_EQ(s.Pages().CurrentItemPage, 1);
         EXPECT_TRUE(s.Shown("SoulShopHaremSlotTT"));
         EXPECT_EQ(s.Text("SoulWaifuSlotPriceText"), "25,000 Soul");
       }},
      {"SoulShopHaremSlotTT", [](ScreenScene& s) { EXPECT_EQ(s.Shop().CurrentBuy, 40); }},
      {"BuyOthersButton",
       [](ScreenScene& s) {
         // A new game already owns one bed, so the first purchase makes two. The next price is the
         // beds owned times 25,000, hence the step from 25,000 to 50,000.
         EXPECT_EQ(s.Shop().WaifuSlot, 2);
         EXPECT_EQ(s.Text("SlimeBedSlotTitleText"), "Slime Bed 2/10");
         EXPECT_EQ(s.Text("SoulWaifuSlotPriceText"), "50,000 Soul");
       }},
      {"ItemLeftArrow", [](ScreenScene& s) { EXPECT_EQ(s.Pages().CurrentItemPage, 0); }},
      {"SoulShopIdlerPageButton", [](ScreenScene& s) { EXPECT_TRUE(s.Shown("MainIdler") && s.Shown("SoulIdlerOne")); }},
      {"SoulShopStageAuto", [](ScreenScene& s) { EXPECT_EQ(s.Shop().CurrentBuy, 54); }},
      {"BuyOthersButton", [](ScreenScene& s) { EXPECT_EQ(s.Text("AutoStageTitleText"), "Stage Auto 1/3"); }},
      {"IdlerRightArrow", [](ScreenScene& s) { EXPECT_TRUE(s.Shown("SoulShopSoulIFChallengeRetry")); }},
      {"SoulShopSoulIFChallengeRetry", [](ScreenScene& s) { EXPECT_EQ(s.Shop().CurrentBuy, 93); }},
      {"BuyOthersButton",
       [](ScreenScene& s) {
         EXPECT_EQ(s.Shop().SoulIFChallengeRetry, 1);
         EXPECT_TRUE(s.Shown("IFChallengeRetrySold"));
       }},
      {"IdlerLeftArrow", [](ScreenScene& s) { EXPECT_TRUE(s.Shown("SoulIdlerOne") && !s.Shown("SoulIdlerTwo")); }},
      {"SoulShopPotionPageButton", [](ScreenScene& s) { EXPECT_TRUE(s.Shown("MainPotion")); }},
  };
  for (const Control& c : controls) {
    SCOPED_TRACE(c.element);
    s.Press(c.element);
    c.check(s);
  }
  // The countdown's texts on the buttons, once a second while the window shows.
  s.Frames(31);
  // The one-hour button shows the time left from the six-hour potion, because both read
  // SoulManaTime, while its own stock is still 0. The expected time is taken from the live field
  // since the countdown has been running during the walk.
  EXPECT_EQ(s.Caption("SoulShopClickManaPots1h"), "Mana (1h)\n\n0\n\n" + SoulShopTime::TimeText(s.Shop().SoulManaTime));
}

TEST(ShopScreens, EveryControlOfTheTrophyTabDoesWhatItSays) {
  ScreenScene s;
  // 160 is enough for page 2, whose button shows its name, but below the 225 of page 3, whose
  // button shows the stage it needs instead.
  s.gm->PetStage = 160;
  s.Trophies().TrophyPoint = 1'000;
  s.OpenTab("TrophyFeature");
  ASSERT_TRUE(s.Tabs().Shown(TabObject::TrophyFeature));
  EXPECT_EQ(s.Text("TrophyCurrentText"), "Trophy : 1000");
  EXPECT_EQ(s.Caption("TrophyPage2Button"), "RARE");
  EXPECT_EQ(s.Caption("TrophyPage3Button"), "<color=white>STAGE 225</color>");
  EXPECT_FALSE(s.Shown("TrophyPurchaseButton"));

  // Goes through the trophy's table index to the cup's element name, so the test does not depend
  // on where the trophy stands on its page.
  const auto cup = [&s](const char* trophy) {
    return s.canvas.FindAs<ui::Image>(TrophyPanel::CupName(TrophyIndexOf(trophy)));
  };
  EXPECT_TRUE(cup("Gold100")->greyscale) << "grey until bought";
  s.Press(TrophyPanel::ButtonName(TrophyIndexOf("Gold100")));
  EXPECT_EQ(s.Text("TrophyCostText"), "<color=green>Cost : 60 Trophy</color>");
  EXPECT_EQ(s.Caption("TrophyPurchaseButton"), "PURCHASE");
  s.Press("TrophyPurchaseButton");
  EXPECT_EQ(s.Trophies().Gold100Bonus, 1);
  EXPECT_FALSE(s.Shown("Gold100NotBought"));
  // A neighbour must stay untouched: buying Gold100 may hide only its own marker and colour only
  // its own cup, which is why Gold25 is checked beside it.
  EXPECT_TRUE(s.Shown("Gold25NotBought"));
  EXPECT_FALSE(cup("Gold100")->greyscale);
  EXPECT_TRUE(cup("Gold25")->greyscale);
  EXPECT_EQ(s.Caption("TrophyPurchaseButton"), "<color=red>BOUGHT</color>");
  // 1000 - 60 = 940; the total on screen follows the purchase in the same frame.
  EXPECT_EQ(s.Text("TrophyCurrentText"), "Trophy : 940");

  s.Press("TrophyPage2Button");
  EXPECT_TRUE(s.Shown("TrophyPage2") && !s.Shown("TrophyPage1"));
  // Turning the page drops the purchase button until a trophy on the new page is chosen, so
  // nothing from page 1 can be bought from here.
  EXPECT_FALSE(s.Shown("TrophyPurchaseButton"));
  s.Press(TrophyPanel::ButtonName(TrophyIndexOf("ReproductionCap1")));
  s.Press("TrophyPurchaseButton");
  // The bonus is 3 although the handler ends in 1, so the amount cannot be read off the name.
  EXPECT_EQ(s.Trophies().ReproductionCap1Bonus, 3);

  s.Click("TrophyPage3Button");  // locked below stage 225: page 2 stays
  s.Frames(1);
  EXPECT_TRUE(s.Shown("TrophyPage2"));
  s.Press("TrophyPage1Button");
  EXPECT_TRUE(s.Shown("TrophyPage1"));
}

}  // namespace
}  // namespace vork
