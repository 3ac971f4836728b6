// The Synergy V2 shop: prices, purchases, descriptions and counters.
#include <gtest/gtest.h>

#include <cmath>

#include "TributeScene.h"
#include "synergy/TributeTables.h"
#include "synergy/TributeTexts.h"

namespace vork::test {
namespace {

// The size check has to come first: with a shorter text the unsigned subtraction would wrap, and
// compare would throw std::out_of_range instead of reporting a mismatch.
bool EndsWith(const std::string& text, std::string_view end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The halves are chosen to go both ways: 8,437.5 rises to the even 8,438 while 126,562.5 falls to
// the even 126,562. Rounding halves away from zero would fail on the second and third rows.
TEST(TributeShop, PricesAreRoundedHalfToEven) {
  struct Case {
    int item;
    double level, price;
  };
  const Case cases[] = {
      {4, 3, 8'438},    // 8,437.5
      {7, 4, 126'562},  // 126,562.5
      {8, 4, 976'562},  // 976,562.5
      {12, 0, 150'000}, {12, 4, 3'110'400'000}, {1, 1, 250'000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    TributeScene s;
    s.trs->Level(c.item) = c.level;
    EXPECT_EQ(s.trs->Price(c.item), c.price);
  }
}

// The rounded price is the one charged, so 8,437 is refused and 8,438 is spent to zero. The index
// into BoughtTexts is the item number less one, here item 4.
TEST(TributeShop, AStockEqualToThePriceBuysAndOneBelowBuysNothing) {
  TributeScene s;
  TributeMain& t = *s.trm;
  TributeShop& shop = *s.trs;
  shop.TSDailyTrophy = 3;
  t.PureComosCurrent = 8'437;
  t.PureComosTotal = 10'000;
  shop.ClickTSDailyTrophy();
  EXPECT_NE(shop.Texts.DescriptionText.find("<color=red>Cost\n8,438 Pure Comos</color>"), std::string::npos)
      << shop.Texts.DescriptionText;
  shop.ClickPurchase();
  EXPECT_EQ(shop.TSDailyTrophy, 3);
  EXPECT_EQ(t.PureComosCurrent, 8'437);

  // Only the stock changes here. The refused purchase has to leave the item selected, since the
  // next one relies on that selection.
  t.PureComosCurrent = 8'438;
  shop.ClickPurchase();
  EXPECT_EQ(shop.TSDailyTrophy, 4);
  EXPECT_EQ(t.PureComosCurrent, 0);
  EXPECT_EQ(t.PureComosTotal, 10'000 - 8'438) << "the total falls with the stock";
  EXPECT_EQ(shop.Texts.BoughtTexts[3], "4/25");
  EXPECT_NE(shop.Texts.DescriptionText.find("<color=red>Cost\n12,656 Pure Comos</color>"), std::string::npos)
      << "the next price at once: " << shop.Texts.DescriptionText;
}

TEST(TributeShop, SoulItemsCostAQuarterMillionForTwoLevels) {
  TributeScene s;
  TributeShop& shop = *s.trs;
  s.gm->SetCurrentSoul(500'000);
  shop.ClickSoulPureBonus();
  EXPECT_TRUE(EndsWith(shop.Texts.DescriptionText, "\n\n<color=green>Cost\n250,000 Soul</color>"));
  shop.ClickPurchase();
  EXPECT_EQ(shop.SoulPureBonus, 1);
  EXPECT_EQ(shop.Texts.BoughtTexts[1], "1/2 Bought");
  shop.ClickPurchase();
  EXPECT_EQ(shop.SoulPureBonus, 2);
  EXPECT_EQ(s.gm->CurrentSoul(), 0);
  // The refill makes a third level affordable, so only the limit of two can refuse it. At the
  // limit the cost shows as 0 and without a colour tag.
  s.gm->SetCurrentSoul(1'000'000);
  shop.ClickPurchase();
  EXPECT_EQ(shop.SoulPureBonus, 2) << "no third level";
  EXPECT_EQ(s.gm->CurrentSoul(), 1'000'000);
  EXPECT_TRUE(EndsWith(shop.Texts.DescriptionText, "\n\nCost\n0 Soul"));
  EXPECT_EQ(shop.Texts.PurchaseButtonText, "<color=red>Bought</color>");
}

TEST(TributeShop, TheLastLevelShowsBoughtAtOnce) {
  TributeScene s;
  TributeShop& shop = *s.trs;
  shop.TSDailyTrophy = 24;
  s.trm->PureComosCurrent = 1e12;
  shop.ClickTSDailyTrophy();
  EXPECT_EQ(shop.Texts.PurchaseButtonText, "Purchase");
  shop.ClickPurchase();
  EXPECT_EQ(shop.TSDailyTrophy, 25);
  EXPECT_EQ(shop.Texts.PurchaseButtonText, "<color=red>Bought</color>");
  EXPECT_TRUE(EndsWith(shop.Texts.DescriptionText, "\n\nCost\n0 Pure Comos"));
  EXPECT_EQ(shop.Texts.MainTitleText, "<color=#FF3F39>Trophy Bonus</color>");
}

// The bonus compounds: 1.05 cubed is 1.157625, shown as 16%, where adding three times 5% would
// give 15%. The second item has to show no bonus section at all.
TEST(TributeShop, TheVatsAndTrainingItemsShowTheirBonus) {
  TributeScene s;
  s.trs->TSAlchemyVats = 3;
  s.trs->ClickTSAlchemyVats();
  EXPECT_NE(s.trs->Texts.DescriptionText.find("Multiply Vats by 5%\n\nBonus\n16%\n\n"), std::string::npos)
      << s.trs->Texts.DescriptionText;
  s.trs->ClickTSDemonsBoost();
  EXPECT_EQ(s.trs->Texts.DescriptionText.find("Bonus\n"), std::string::npos);
}

TEST(TributeShop, NoSelectionBuysNothing) {
  TributeScene s;
  // A stock this large rules out a lack of currency, so the missing selection is what stops the
  // purchase.
  s.trm->PureComosCurrent = 1e12;
  s.trs->ClickPurchase();
  for (int n = 1; n <= tribute::kShopItemCount; ++n) EXPECT_EQ(s.trs->Level(n), 0);
}

// The shadow count is the whole part of log2(spirit / price + 1): a price divided by 8 = 2^3 is three more.
TEST(TributeShop, CheaperShadowStatesTheShadowsItsDivisorGives) {
  EXPECT_NE(TributeTexts::Effect(8).find("+ 3 Shadow per level"), std::string::npos);
  for (const double ratio : {1000.0, 5e6, 123456.0}) {
    const double before = std::floor(std::log2(ratio + 1));
    const double after = std::floor(std::log2(ratio * 8 + 1));
    // The ratios keep clear of powers of two, where the + 1 inside the logarithm costs a shadow: a
    // ratio of 1 gives 1 before and floor(log2(9)) = 3 after, only two more. For 1000 the counts
    // are 9 and 12.
    EXPECT_EQ(after - before, 3) << ratio;
  }
}

TEST(TributeShop, OpeningTheShopClearsTheSelectionAndOnlyPageOneRefreshesCounters) {
  TributeScene s;
  TributeMain& t = *s.trm;
  TributeShop& shop = *s.trs;
  shop.ClickTSMuseumBonus();
  // Writing the fields directly leaves the counter texts stale, which lets the test tell an opener
  // that rewrites them from one that does not.
  shop.TSMuseumBonus = 2;
  shop.SoulRefinedBonus = 1;
  t.OpenTributeShopPage2();
  EXPECT_EQ(shop.CurrentPurchase, 0);
  EXPECT_FALSE(shop.Texts.PurchaseButtonShown);
  EXPECT_EQ(shop.Texts.DescriptionText, "Select an Item for more info");
  EXPECT_TRUE(t.TSPage2Window);
  EXPECT_FALSE(t.TSPage1Window);
  EXPECT_EQ(shop.Texts.BoughtTexts[23], "") << "only the shop's own opener writes the counters";
  t.OpenTributeShop();
  EXPECT_TRUE(t.TSPage1Window && t.ShopWindow && !t.TSPage2Window);
  EXPECT_EQ(shop.Texts.BoughtTexts[23], "2/5");
  EXPECT_EQ(shop.Texts.BoughtTexts[0], "1/2 Bought");
}

TEST(TributeShop, TheShopPageShowsTheStocksWhileTheTabShows) {
  TributeScene s;
  s.trm->PureComosCurrent = 1234567;
  s.gm->SetCurrentSoul(250000);
  s.Get<OpenCloseFeature>().TributeOpening();
  s.trm->OpenTributeShop();
  // The text is compared only after a frame has run with both the tab and the shop open; the
  // openers alone are not relied on to fill it.
  s.Frames(1);
  EXPECT_EQ(s.trm->CurrentResourceText, TributeTexts::Stock(1234567, 250000, s.gm->NumberFormat));
  EXPECT_EQ(s.trm->CurrentResourceText.rfind("Pure Comos\n", 0), 0u);
  EXPECT_NE(s.trm->CurrentResourceText.find("\n\nSoul\n250,000"), std::string::npos) << s.trm->CurrentResourceText;
}

}  // namespace
}  // namespace vork::test
