// The experience shop's thirty specials: the one-time buys and what each switches on, the counted ones and
// their growing prices, the locked and full ones, the descriptions and markers, the table's file, and the two
// special pages with the pointer.
#include <gtest/gtest.h>

#include <cmath>

#include "ShopScene.h"
#include "core/base/KeyedTexts.h"
#include "core/base/StringUtils.h"
#include "platform/NumberFormat.h"
#include "ui/Button.h"
#include "ui/Label.h"

namespace vork {
namespace {

using test::ShopScene;

// The scene adds a handle on the specials and shortcuts for the experience balance. SetExp
// replaces the whole balance instead of adding to it, so a test can state exactly what a purchase
// may spend.
struct SpecialScene : ShopScene {
  explicit SpecialScene(bool withScreen = false) : ShopScene(withScreen) {}
  ExpShopSpecial& ess = Get<ExpShopSpecial>();
  void SetExp(double exp) const { gm->CurrentExpBD = BigValue(exp); }
  double Exp() const { return gm->CurrentExpBD.ToDouble(); }
  // Select rebuilds the description and its cost colour, then the click buys whatever is selected.
  // The selection survives the click, so tests repeat a purchase by calling ClickBuyButton alone.
  void Buy(int k) const {
    ess.Select(k);
    ess.ClickBuyButton();
  }
};

TEST(ExpShopSpecials, AOneTimeSpecialSellsOnceForExactlyItsPriceAndSwitchesItsFieldOn) {
  struct Case {
    int k;
    double price;
    // A getter and not a member pointer, because some specials write into other classes, such as
    // Gathering and FishingMain.
    std::function<double(SpecialScene&)> effect;
    double before, after;
  };
  const Case cases[] = {
      {1, 5e4, [](SpecialScene& s) { return s.ess.ExpSpeedBonus; }, 100, 110},
      {2, 2e5, [](SpecialScene& s) { return s.ess.ExpSpecialTraining1; }, 0, 5},
      {3, 3.5e5, [](SpecialScene& s) { return s.ess.ExpSpecialGenerator1; }, 0, 5},
      {7, 1.5e7, [](SpecialScene& s) { return s.ess.ExpSpecialGathering1; }, 0, 1},
      {8, 2.5e7, [](SpecialScene& s) { return s.Get<Gathering>().GatheringOreChance; }, 10, 20},
      {10, 2e8, [](SpecialScene& s) { return s.ess.ExpSpecialDungeon2; }, 0, 1},
      {11, 1e21, [](SpecialScene& s) { return s.ess.ExpMuseumSlot; }, 0, 1},
      {14, 4e8, [](SpecialScene& s) { return s.Get<FishingMain>().FishingBulkTier; }, 0, 1},
      {15, 6e8, [](SpecialScene& s) { return s.ess.ExpSpecialFishingRod9; }, 0, 1},
      {20, 5e22, [](SpecialScene& s) { return s.ess.ExpSpecialFishingBait20; }, 0, 1},
      {26, 1e75, [](SpecialScene& s) { return s.ess.DemoninGathering; }, 0, 1},
      {28, 1e80, [](SpecialScene& s) { return s.ess.ChangeMeditation; }, 0, 1},
      {30, 1e100, [](SpecialScene& s) { return s.ess.ArenaLightSpeed; }, 0, 1},
  };
  // A new scene for each case keeps one purchase from changing the starting figures of the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.k);
    SpecialScene s;
    // The shortfall is relative because the prices run from 5e4 to 1e100: at 1e21 and above,
    // taking 1 off a double would change nothing, while a factor of 1 - 1e-12 still gives a
    // smaller number.
    s.SetExp(c.price * (1 - 1e-12));  // a hair short: nothing
    s.Buy(c.k);
    EXPECT_EQ(c.effect(s), c.before);
    // Too little experience does not hide the buy button; here it goes away once the special is
    // bought.
    EXPECT_TRUE(s.ess.Display.BuyShown);
    s.SetExp(c.price);
    // No new Select is needed, since the refused click left the special selected.
    s.ess.ClickBuyButton();
    EXPECT_EQ(c.effect(s), c.after);
    EXPECT_EQ(s.Exp(), 0);
    EXPECT_TRUE(s.ess.Display.DescriptionText.ends_with("Cost\nBOUGHT"));
    EXPECT_FALSE(s.ess.Display.BuyShown);
    EXPECT_TRUE(s.ess.Display.Bought[static_cast<std::size_t>(c.k - 1)]);
    // Ten times the price rules out a lack of experience as the reason for the refusal, and the
    // untouched balance shows that the click charged nothing either.
    s.SetExp(c.price * 10);  // bought: never again
    s.ess.ClickBuyButton();
    EXPECT_EQ(c.effect(s), c.after);
    EXPECT_EQ(s.gm->CurrentExpBD, BigValue(c.price * 10));
  }
}

// The reincarnation generator's row is locked by the special alone: its purchase opens it at once.
TEST(ExpShopSpecials, TheGeneratorSpecialOpensItsGeneratorRowAtOnce) {
  SpecialScene s;
  Tooltip& tips = s.Get<Tooltip>();
  // This call works out the locks for the first time. It is not repeated after the purchase, so
  // the lock can clear only if buying the special refreshes the row itself.
  tips.GeneratorV1Unlock();
  EXPECT_TRUE(tips.Display.GenV1Locks[2]);
  s.SetExp(3.5e5);
  s.Buy(3);
  EXPECT_FALSE(tips.Display.GenV1Locks[2]);
}

// The speed starts at 100; special 1 adds 10 and special 9 adds 20. The marker fields hold 5 and
// not 1, so code reading them as a bought flag must not compare with 1.
TEST(ExpShopSpecials, BothSpeedSpecialsGive130AndTheirMarkersHold5) {
  SpecialScene s;
  s.SetExp(1e9);
  s.Buy(1);
  s.Buy(9);
  EXPECT_EQ(s.ess.ExpSpeedBonus, 130);
  EXPECT_EQ(s.ess.ExpSpecialSpeed1, 5);
  EXPECT_EQ(s.ess.ExpSpecialSpeed2, 5);
  EXPECT_DOUBLE_EQ(s.Exp(), 1e9 - 5e4 - 5e7);
}

TEST(ExpShopSpecials, NothingIsBoughtWithoutASelection) {
  SpecialScene s;
  s.SetExp(1e30);
  s.ess.ClickBuyButton();
  // 31 is one past the last special. Written straight into the field, it must be ignored just as
  // 0, the value for no selection, was in the click before.
  s.ess.CurrentBuy = 31;
  s.ess.ClickBuyButton();
  EXPECT_EQ(s.Exp(), 1e30);
  s.ess.Select(5);
  s.Tabs().ExpShopOpening();  // the opening drops the selection
  EXPECT_EQ(s.ess.CurrentBuy, 0);
  EXPECT_EQ(s.ess.Display.DescriptionText, "Experience Shop");
  EXPECT_FALSE(s.ess.Display.BuyShown);
  s.ess.ClickBuyButton();
  EXPECT_EQ(s.ess.ExpSpecialChallenge1, 0);
}

TEST(ExpShopSpecials, TheTimeWarpDoublesItsPriceAndAddsTwelveHours) {
  SpecialScene s;
  // The starting limit is read from the scene, so the test checks the growth and does not depend
  // on the default.
  const double cap = s.Get<PetFighting>().AdvTimeWarpLimit;
  // Exactly two purchases: 1e7 + 2e7 = 3e7, which leaves nothing and puts the next price at 4e7.
  // The limit is kept in seconds, so two steps of 12 hours add 2 x 43,200 = 86,400, while the
  // description divides by 3,600 to show hours.
  s.SetExp(3e7);
  s.Buy(21);
  s.ess.ClickBuyButton();
  EXPECT_EQ(s.Get<PetFighting>().AdvTimeWarpLimit, cap + 86400);
  EXPECT_EQ(s.ess.AdvTimeWarpPrice, 4e7);
  EXPECT_EQ(s.Exp(), 0);
  EXPECT_TRUE(s.ess.Display.BuyShown);
  EXPECT_EQ(s.ess.Display.DescriptionText,
            "<size=25>Adventure Time Warp</size>\n\nIncrease Adventure Warp limit by 12 hours\n\nCurrent\n" +
                FormatDouble((cap + 86400) / 3600, "N0") + " hours\n\n<color=red>Cost\n" +
                StringUtils::ToShortString(BigValue(4e7), 9, 3, s.gm->NumberFormat) + "</color>");
}

TEST(ExpShopSpecials, DropAndRarityWaitsForTheFourthFirstStepAndThenGrowsTenfold) {
  SpecialScene s;
  // 1e12 covers the price many times over, so the refusal below comes from the First Step count,
  // which at 3 is one short.
  s.SetExp(1e12);
  s.Get<AcceptChallenge>().FirstStepCompletion = 3;
  s.Buy(22);
  EXPECT_EQ(s.ess.Display.DescriptionText, "<size=25>Drop & Rarity</size>\n\nBeat First Step 4 to unlock");
  EXPECT_FALSE(s.ess.Display.BuyShown);
  EXPECT_EQ(s.ess.AdvDropRarityBonus, 0);
  // The text on the special's own button is built here, apart from the description that Select
  // writes.
  s.ess.ExpSpecialStates();
  EXPECT_EQ(s.ess.Display.AdvDropRarityText, "Beat First Step 4");
  s.Get<AcceptChallenge>().FirstStepCompletion = 4;
  // Three purchases cost 1e7, 1e8 and 1e9, and the fourth would cost 1e10. The description counts
  // 10% for each, so 3 reads as 30%, and its cost is green because about 9.99e11 is left.
  for (int n = 0; n < 3; ++n) s.Buy(22);
  EXPECT_EQ(s.ess.AdvDropRarityBonus, 3);
  EXPECT_EQ(s.ess.AdvDropRarityPrice, 1e10);
  EXPECT_DOUBLE_EQ(s.Exp(), 1e12 - 1e7 - 1e8 - 1e9);
  EXPECT_TRUE(s.ess.Display.DescriptionText.find("Current\n30%\n\n<color=green>Cost\n") != std::string::npos);
}

// Two price rules meet here: a pit slot costs 1,000 times the one before and ends at two, while a
// vat costs ten times the one before and has no end.
TEST(ExpShopSpecials, TheSlimeSlotsStopAtTwoWhileTheVatsGoOnWithoutACap) {
  SpecialScene s;
  const auto exp = [&](double v) { return StringUtils::ToShortString(BigValue(v), 9, 3, s.gm->NumberFormat) + " Exp"; };
  s.ess.ExpSpecialStates();
  EXPECT_EQ(s.ess.Display.SlimesBedPriceText, exp(5e7));
  EXPECT_EQ(s.ess.Display.SlimesPartyPriceText, exp(5e11));
  s.SetExp(5e7);
  s.Buy(23);
  EXPECT_EQ(s.ess.SlimesBedsSlot, 1);
  EXPECT_EQ(s.ess.Price(*ExpSpecialOf(23)), BigValue(5e10));  // slots 5e7, then 5e10
  EXPECT_EQ(s.ess.Display.SlimesBedTitleText, "Slime Pit Slot 1/2");
  EXPECT_EQ(s.ess.Display.SlimesBedPriceText, exp(5e10));
  s.SetExp(5e10);
  s.ess.ClickBuyButton();
  EXPECT_EQ(s.ess.SlimesBedsSlot, 2);
  EXPECT_TRUE(s.ess.Display.DescriptionText.ends_with("Current\n2/2\n\nCost\nBOUGHT"));
  EXPECT_FALSE(s.ess.Display.BuyShown);
  // Bought is indexed from 0, so special 23 has its marker at 22. For a capped special the marker
  // means full, not bought once.
  EXPECT_TRUE(s.ess.Display.Bought[22]);
  s.SetExp(1e20);
  s.ess.ClickBuyButton();  // a third slot is refused
  EXPECT_EQ(s.ess.SlimesBedsSlot, 2);
  EXPECT_EQ(s.Exp(), 1e20);

  // Filling special 23 leaves the price of special 24 where it stood at the start, so the slot
  // kinds do not share one price.
  EXPECT_EQ(s.ess.Price(*ExpSpecialOf(24)), BigValue(5e11));
  // The sum of the first three vat prices, 5.55e13. The fourth price, 5e14, is what the button
  // shows afterwards.
  s.SetExp(5e11 + 5e12 + 5e13);
  for (int n = 0; n < 3; ++n) s.Buy(25);
  EXPECT_EQ(s.ess.SlimesVatsSlot, 3);
  EXPECT_NEAR(s.Exp(), 0, 1e-3);
  // The vats have no cap, so their count stands without "/2".
  EXPECT_TRUE(s.ess.Display.DescriptionText.find("Current\n3\n\n<color=red>Cost\n") != std::string::npos)
      << s.ess.Display.DescriptionText;
  EXPECT_EQ(s.ess.Display.SlimesVatsText,
            StringUtils::ToShortString(BigValue(5e14), 9, 3, s.gm->NumberFormat) + " Exp");
}

TEST(ExpShopSpecials, TheWaveBoostCountsTheBestWaveBetween1000And2000OnlyOnceBought) {
  struct Case {
    double wave, factor;
  };
  // The factor is 1.05 to the power of the waves above 1,000, with the wave held at 2,000: wave
  // 1,001 gives one step, and 2,500 gives the same 1,000 steps as 2,000.
  const Case cases[] = {{1000, 1}, {1001, 1.05}, {2000, std::pow(1.05, 1000)}, {2500, std::pow(1.05, 1000)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wave);
    SpecialScene s;
    s.Get<BattlefieldAchievements>().BattlefieldHighestWaveCurrent = c.wave;
    s.SetExp(1e68);
    s.Buy(29);
    EXPECT_EQ(s.ess.BFWaveBoostOffDef, 1);
    // The field holds the increase and not the factor, so wave 1,001 stores about 0.05 and wave
    // 1,000 stores 0.
    EXPECT_DOUBLE_EQ(1 + s.ess.BFWaveOffDefBonus, c.factor);
  }
}

TEST(ExpShopSpecials, DescriptionsWriteTheFirstTenPricesInFullAndTheRestShort) {
  SpecialScene s;
  s.SetExp(5e4 * (1 - 1e-12));
  s.ess.Select(1);
  EXPECT_EQ(s.ess.Display.DescriptionText,
            "<size=25>Mana Refill Speed</size>\n\nIncrease Mana Refill speed by "
            "10%\n\n<color=red>Cost\n50,000</color>");
  s.SetExp(5e4);  // the colour is decided at the selection, so it waits for the next one
  EXPECT_TRUE(s.ess.Display.DescriptionText.ends_with("<color=red>Cost\n50,000</color>"));
  s.ess.Select(1);
  EXPECT_EQ(s.ess.Display.DescriptionText,
            "<size=25>Mana Refill Speed</size>\n\nIncrease Mana Refill speed by "
            "10%\n\n<color=green>Cost\n50,000</color>");
  // The special's number decides the form, not the size of its price: special 10 writes
  // 200,000,000 in full, while special 12 is shortened although 8e7 is less. The short form also
  // has a space before the amount.
  s.ess.Select(10);
  EXPECT_TRUE(s.ess.Display.DescriptionText.ends_with("<color=red>Cost\n200,000,000</color>"));
  s.ess.Select(12);
  EXPECT_EQ(s.ess.Display.DescriptionText,
            "<size=25>2nd Fishing Rod</size>\n\nUnlock the 2nd Fishing Rod\n\n<color=red>Cost\n " +
                StringUtils::ToShortString(BigValue(8e7), 9, 3, s.gm->NumberFormat) + "</color>");
}

TEST(ExpShopSpecials, OpeningTheShopAfterALoadShowsTheLoadedMarkers) {
  SpecialScene s;
  // The fields are written directly, as loaded values would be, with no purchase to refresh the
  // markers. Opening the shop has to rebuild them from the fields.
  s.ess.ExpSpecialFishingRod9 = 1;
  s.ess.SlimesPartySlot = 2;
  s.Tabs().ExpShopOpening();
  EXPECT_TRUE(s.ess.Display.Bought[14]);  // FishingRod2Bought shows the ninth rod
  EXPECT_TRUE(s.ess.Display.Bought[23]);
  EXPECT_FALSE(s.ess.Display.Bought[0]);
}

TEST(ExpShopSpecials, TheTableFileRefusesWhatItCannotSell) {
  // A valid row; each bad row below differs from it in one place, so each stands for one rule of
  // the parser.
  const std::string good =
      R"(1 BuySpeed1 1 SpeedBought ExpSpecialSpeed1 once 50000 N0 ExpSpeedBonus+10 "Mana" "Faster")";
  const char* bad[] = {
      R"(2 BuySpeed1 1 SpeedBought ExpSpecialSpeed1 once 50000 N0 ExpSpeedBonus+10 "Mana" "Faster")",  // numbering
      R"(1 BuySpeed1 3 SpeedBought ExpSpecialSpeed1 once 50000 N0 ExpSpeedBonus+10 "Mana" "Faster")",  // page
      R"(1 BuySpeed1 1 SpeedBought NoSuchField once 50000 N0 ExpSpeedBonus+10 "Mana" "Faster")",
      R"(1 BuySpeed1 1 SpeedBought ExpSpecialSpeed1 sometimes 50000 N0 ExpSpeedBonus+10 "Mana" "Faster")",
      R"(1 BuySpeed1 1 SpeedBought ExpSpecialSpeed1 once -5 N0 ExpSpeedBonus+10 "Mana" "Faster")",
      R"(1 BuySpeed1 1 SpeedBought ExpSpecialSpeed1 once 50000 N0 ExpSpeedBonus-10 "Mana" "Faster")",
      R"(1 BuySpeed1 1 SpeedBought ExpSpecialSpeed1 once 50000 N0 Nothing() "Mana" "Faster")",
      R"(1 BuySpeed1 1 SpeedBought - once 50000 N0 ExpSpeedBonus+10 "Mana" "Faster")",  // once needs its count
      R"(1 BuySpeed1 1 SpeedBought ExpSpecialSpeed1 once 50000 N0 ExpSpeedBonus+10 "Mana")",
  };
  for (const char* line : bad) {
    SCOPED_TRACE(line);
    EXPECT_THROW(ParseExpSpecials("test.txt", line), content::ContentError);
  }
  try {
    // The row and the comment line are both accepted here, and the error must name the count. That
    // shows the base row is sound and that a table of the wrong length is refused as a whole.
    ParseExpSpecials("test.txt", "# one\n" + good + "\n");
    ADD_FAILURE() << "one special is not thirty";
  } catch (const content::ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("thirty"), std::string::npos);
  }
  // ASSERT stops the test on a wrong size, before row 29 is looked up and dereferenced.
  ASSERT_EQ(ExpSpecials().size(), static_cast<std::size_t>(kExpSpecialCount));
  EXPECT_EQ(ExpSpecialOf(29)->selector, "BuyBFWaveBoostOffDef");
}

struct SpecialScreen : SpecialScene {
  SpecialScreen() : SpecialScene(true) { Frames(2); }
  bool Shown(std::string_view name) { return canvas.Find(name)->ActiveInHierarchy(); }
  std::string Text(std::string_view name) { return canvas.FindAs<ui::Label>(name)->Text(); }
  // A failed ASSERT in a helper returns from Press alone, so the test goes on without the click.
  // The frame after the click lets the screen catch up before its labels are read.
  void Press(std::string_view name) {
    ASSERT_TRUE(Shown(name)) << name;
    Click(name);
    Frames(1);
  }
};

TEST(ExpShopSpecials, TheFourPagesWorkWithThePointer) {
  SpecialScreen s;
  s.SetExp(1e9);
  s.Tabs().ExpShopOpening();
  s.Frames(1);
  EXPECT_TRUE(s.Shown("ExpShopManaPage"));
  EXPECT_FALSE(s.Shown("ExpShopDescription"));
  s.Press("ExpShopSpecialPageButton");
  EXPECT_TRUE(s.Shown("ExpShopSpecialPage") && !s.Shown("ExpShopManaPage") && !s.Shown("ExpShopSpecial2Page"));
  EXPECT_EQ(s.Text("ExpShopDescriptionText"), "Experience Shop");
  EXPECT_FALSE(s.Shown("ExpShopBuyButton"));
  s.Press("BuyGathering2");
  EXPECT_TRUE(s.Text("ExpShopDescriptionText").starts_with("<size=25>Double Gathering Ore Chance</size>"));
  s.Press("ExpShopBuyButton");
  EXPECT_EQ(s.Get<Gathering>().GatheringOreChance, 20);
  EXPECT_EQ(s.Text("ExpShopInfo"), StringUtils::ToShortString(BigValue(1e9 - 2.5e7), 9, 3, s.gm->NumberFormat));
  EXPECT_TRUE(s.Shown("Gathering2Bought"));
  EXPECT_FALSE(s.Shown("ExpShopBuyButton"));
  // Changing the page drops the selection, so the next purchase has to start from a button on the
  // new page.
  s.Press("ExpShopSpecial2PageButton");
  EXPECT_TRUE(s.Shown("ExpShopSpecial2Page") && !s.Shown("ExpShopSpecialPage"));
  EXPECT_EQ(s.ess.CurrentBuy, 0);
  EXPECT_EQ(s.Text("SlimesBedTitleText"), "Slime Pit Slot 0/2");
  s.Press("BuySlimesBedSlot");
  s.Press("ExpShopBuyButton");
  EXPECT_EQ(s.ess.SlimesBedsSlot, 1);
  EXPECT_EQ(s.Text("SlimesBedTitleText"), "Slime Pit Slot 1/2");
  EXPECT_EQ(s.Text("SlimesBedPriceText"),
            StringUtils::ToShortString(BigValue(5e10), 9, 3, s.gm->NumberFormat) + " Exp");
  EXPECT_FALSE(s.Shown("SlimeBedBought"));
  // The second slot fills it: the count and price give way to BOUGHT, the button keeps its title.
  s.SetExp(5e10);
  // Special 23 is still selected from the first slot, so the buy button is pressed again without
  // choosing it anew.
  s.Press("ExpShopBuyButton");
  EXPECT_EQ(s.ess.SlimesBedsSlot, 2);
  EXPECT_TRUE(s.Shown("SlimeBedBought"));
  EXPECT_FALSE(s.Shown("SlimesBedTitleText"));
  EXPECT_FALSE(s.Shown("SlimesBedPriceText"));
  EXPECT_TRUE(s.canvas.FindAs<ui::Button>("BuySlimesBedSlot")->Caption().ActiveInHierarchy());
  // The neighbouring special has no slot yet, so its title and price must stay when those of the
  // full one go.
  EXPECT_TRUE(s.Shown("SlimesPartyTitleText") && s.Shown("SlimesPartyPriceText"));
  s.Press("ExpShopMiscPageButton");
  EXPECT_TRUE(s.Shown("ExpShopMiscPage") && !s.Shown("ExpShopSpecial2Page") && !s.Shown("ExpShopDescription"));
}

}  // namespace
}  // namespace vork
