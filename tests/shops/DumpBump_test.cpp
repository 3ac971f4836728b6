// The Dump Bump: resource dumps for tokens, the two bonus groups' prices, the 32-bit refusals, the reset and the
// little reset, the quantity field, the max buy on the fake clock and the windows' texts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "ShopScene.h"
#include "platform/Log.h"

namespace vork {
namespace {

using test::ShopScene;

struct DumpScene : ShopScene {
  explicit DumpScene(bool withScreen = false) : ShopScene(withScreen) {
    gm->PetStage = 650;
    Tabs().DumpDumpOpening();
  }
  DumpResMain& d = Get<DumpResMain>();
  FoodProd& food = Get<FoodProd>();
  platform::MemoryLog& log() const { return static_cast<platform::MemoryLog&>(runtime->log()); }
  int Tries() const {
    int n = 0;
    for (const auto& e : log().entries()) n += e.message == "Purchase Tried" ? 1 : 0;
    return n;
  }
  void Quantity(std::int32_t q) const { d.ChangeInput(std::to_string(q), true); }
};

constexpr int kPetFood = 1, kLog = 5, kSin = 8, kManaRefill = 11, kGold = 13, kEssence = 16;

TEST(DumpBump, ANewGameStartsFromTheBasePricesWithEveryFactorAtOne) {
  DumpScene s;
  EXPECT_EQ(s.d.DumpToken, 0);
  EXPECT_EQ(s.d.QtyInputAmount, 1);
  EXPECT_EQ(s.d.DumpResetTimer, 518400);
  EXPECT_EQ(s.d.PetFoodCost, 1e20);
  EXPECT_EQ(s.d.LogCost, 1e60);
  EXPECT_EQ(s.d.SinCost, 1e6);  // the energies start above their formula until the first recomputation
  for (const DumpBonusRow& b : DumpBonuses()) {
    SCOPED_TRACE(b.selector);
    EXPECT_EQ(s.d.*b.cost, b.group == DumpGroup::A ? 1 : 2);
    EXPECT_EQ(s.d.*b.bonus, 1);
    EXPECT_EQ(s.d.*b.ascend, 1);
  }
  EXPECT_EQ(s.d.OffDefDumpBonus, 1);
  EXPECT_EQ(s.d.OffDefDumpBonusAscend, 1);
  EXPECT_EQ(s.d.DEDumpCost, 2);
  EXPECT_EQ(s.d.GoldDumpCost, 1);
}

TEST(DumpBump, ADumpTakesItsPriceAndPaysTheRoundedYieldPerLevel) {
  DumpScene s;
  s.food.CurrentPetFood = 1e21;
  s.d.Select(kPetFood);
  EXPECT_TRUE(s.d.ClickDRPurchase());
  EXPECT_DOUBLE_EQ(s.food.CurrentPetFood, 9e20);
  EXPECT_EQ(s.d.DumpToken, 15);
  EXPECT_EQ(s.d.PetFoodLevelDump, 1);
  EXPECT_DOUBLE_EQ(s.d.PetFoodCost, 2.5e20);

  // Two levels from level 0: 1e20 + 2.5e20, thirty tokens.
  DumpScene two;
  two.food.CurrentPetFood = 1e21;
  two.Quantity(2);
  EXPECT_DOUBLE_EQ(two.d.PetFoodCost, 3.5e20);
  two.d.Select(kPetFood);
  EXPECT_TRUE(two.d.ClickDRPurchase());
  EXPECT_EQ(two.d.DumpToken, 30);
  EXPECT_DOUBLE_EQ(two.food.CurrentPetFood, 6.5e20);
  EXPECT_DOUBLE_EQ(two.d.PetFoodCost, 1e20 * 2.5 * 2.5 * 5.25 / 1.5);

  // One plaza perk level: 15.75 a level is paid as 16 per level (the description's short form of the
  // unrounded yield shows whole numbers below 1e9).
  DumpScene perk;
  perk.Get<PlazaPrestige>().DumpBumpToken = 1;
  perk.food.CurrentPetFood = 1e30;
  perk.Quantity(3);
  perk.d.Select(kPetFood);
  EXPECT_EQ(perk.d.Yield(kPetFood - 1), 15.75);
  EXPECT_NE(perk.d.Display.DescriptionText.find("Get 16 Dump Token"), std::string::npos)
      << perk.d.Display.DescriptionText;
  EXPECT_TRUE(perk.d.ClickDRPurchase());
  EXPECT_EQ(perk.d.DumpToken, 48);

  // Not covered: nothing changes.
  DumpScene poor;
  poor.food.CurrentPetFood = 9e19;
  poor.d.Select(kPetFood);
  EXPECT_NE(poor.d.Display.DescriptionText.find("<color=red>Cost"), std::string::npos);
  EXPECT_FALSE(poor.d.ClickDRPurchase());
  EXPECT_EQ(poor.d.DumpToken, 0);
  EXPECT_EQ(poor.food.CurrentPetFood, 9e19);
}

TEST(DumpBump, AGatheringResourceNeedsThePriceInEveryNode) {
  DumpScene s;
  Gathering& g = s.Get<Gathering>();
  g.VoidRessource1 = 5e60;
  g.AstralRessource1 = 2e60;
  g.DivineRessource1 = 5e59;  // short
  s.d.Select(kLog);
  EXPECT_NE(s.d.Display.DescriptionText.find("Log\n500"), std::string::npos) << s.d.Display.DescriptionText;
  EXPECT_FALSE(s.d.ClickDRPurchase());
  EXPECT_EQ(g.VoidRessource1, 5e60);
  g.DivineRessource1 = 1e60;
  EXPECT_TRUE(s.d.ClickDRPurchase());
  EXPECT_DOUBLE_EQ(g.VoidRessource1, 4e60);
  EXPECT_DOUBLE_EQ(g.AstralRessource1, 1e60);
  EXPECT_DOUBLE_EQ(g.DivineRessource1, 0);
  EXPECT_EQ(s.d.DumpToken, 10);

  // The synergy energies: the new-game price of 1,000,000, then the formula from level 1.
  s.Get<SynergyMain>().SinEnergyCurrent = 1.5e6;
  s.d.Select(kSin);
  EXPECT_TRUE(s.d.ClickDRPurchase());
  EXPECT_EQ(s.Get<SynergyMain>().SinEnergyCurrent, 5e5);
  EXPECT_EQ(s.d.DumpToken, 50);
  EXPECT_EQ(s.d.SinCost, 1e6);
}

TEST(DumpBump, BonusPricesRiseByOneInGroupAAndByTwoInGroupB) {
  struct Case {
    int purchase;
    std::int32_t q;
    std::int64_t firstPrice;
    std::int32_t costAfter;
  };
  const Case cases[] = {{kGold, 1, 1, 2}, {kGold, 3, 6, 4}, {kEssence, 1, 2, 4}, {kEssence, 3, 12, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.purchase * 100 + c.q);
    DumpScene s;
    s.d.DumpToken = 1000;
    s.Quantity(c.q);
    const int k = c.purchase - kFirstDumpBonus;
    EXPECT_EQ(s.d.BonusPrice(k, c.q), c.firstPrice);
    s.d.Select(c.purchase);
    EXPECT_TRUE(s.d.ClickDRPurchase());
    EXPECT_EQ(s.d.DumpToken, 1000 - c.firstPrice);
    EXPECT_EQ(s.d.*DumpBonuses()[static_cast<std::size_t>(k)].cost, c.costAfter);
    EXPECT_EQ(s.d.TotalDumpLevel, c.q);
  }
  // Ten levels: 1.02^10, shown as 21.90 %; the offense-and-defense bonus follows every line's levels.
  DumpScene s;
  s.d.DumpToken = 1000;
  s.d.Select(kManaRefill);
  for (int n = 0; n < 10; ++n) ASSERT_TRUE(s.d.ClickDRPurchase());
  EXPECT_EQ(s.d.DumpToken, 1000 - 55);
  EXPECT_DOUBLE_EQ(s.d.ManaRefillDumpBonus, std::pow(1.02, 10));
  EXPECT_EQ(s.d.BonusStrings[0], "21.90");
  EXPECT_NE(s.d.Display.DescriptionText.find("Bonus\n21.90%"), std::string::npos) << s.d.Display.DescriptionText;
  s.d.Select(kEssence);
  ASSERT_TRUE(s.d.ClickDRPurchase());
  EXPECT_EQ(s.d.TotalDumpLevel, 11);
  EXPECT_DOUBLE_EQ(s.d.OffDefDumpBonus, std::pow(1.02, 11));
}

TEST(DumpBump, APurchaseWhoseCountsDoNotFitIn32BitsIsRefused) {
  // 50,000 levels of group A cost 1,250,025,000 tokens; the sum's product passes 32 bits (it wrapped to a
  // negative price that passed the token test and paid the player).
  DumpScene s;
  s.d.DumpToken = 1'000'000;
  s.Quantity(50'000);
  EXPECT_LT(static_cast<std::int32_t>(static_cast<std::uint32_t>(50'001u * 50'000u)), 0);
  EXPECT_EQ(s.d.BonusPrice(kGold - kFirstDumpBonus, 50'000), 1'250'025'000);
  s.d.Select(kGold);
  EXPECT_FALSE(s.d.ClickDRPurchase());
  EXPECT_EQ(s.d.DumpToken, 1'000'000);
  EXPECT_EQ(s.d.GoldDumpLevel, 0);
  // 70,000 levels cost 2,450,035,000: past any token count.
  s.d.DumpToken = DumpResMain::kMaxTokens;
  s.Quantity(70'000);
  EXPECT_EQ(s.d.BonusPrice(kGold - kFirstDumpBonus, 70'000), 2'450'035'000);
  EXPECT_FALSE(s.d.ClickDRPurchase());
  EXPECT_EQ(s.d.DumpToken, DumpResMain::kMaxTokens);
  EXPECT_EQ(s.d.GoldDumpCost, 1);
  // A level or a cost field at the end of the range takes no more.
  s.Quantity(1);
  s.d.GoldDumpLevel = DumpResMain::kMaxTokens;
  EXPECT_FALSE(s.d.ClickDRPurchase());
  EXPECT_EQ(s.d.DumpToken, DumpResMain::kMaxTokens);
  // Counts only a damaged save holds: a cost field below 1 or a quantity below 1 buy nothing.
  s.d.GoldDumpLevel = 0;
  s.d.GoldDumpCost = 0;
  EXPECT_FALSE(s.d.ClickDRPurchase());
  s.d.GoldDumpCost = 1;
  s.d.QtyInputAmount = -3;
  EXPECT_FALSE(s.d.ClickDRPurchase());
  EXPECT_EQ(s.d.DumpToken, DumpResMain::kMaxTokens);
  s.Quantity(1);
  // A dump whose tokens would pass the range is refused and keeps the stock.
  s.food.CurrentPetFood = 1e21;
  s.d.Select(kPetFood);
  EXPECT_FALSE(s.d.ClickDRPurchase());
  EXPECT_EQ(s.food.CurrentPetFood, 1e21);
  EXPECT_EQ(s.d.PetFoodLevelDump, 0);
}

TEST(DumpBump, TheResetBanksItsShareOnlyOnceTheTimerHasRunOut) {
  DumpScene s;
  s.d.ManaRefillDumpLevel = 50;
  s.d.ManaRefillDumpBonus = std::pow(1.02, 50);
  s.d.ManaRefillDumpCost = 51;
  s.d.TotalDumpLevel = 50;
  s.d.OffDefDumpBonus = std::pow(1.02, 50);
  s.d.DumpToken = 77;
  s.d.PetFoodLevelDump = 4;
  s.Quantity(2);
  s.d.AcceptReset();  // six days left: nothing
  EXPECT_EQ(s.d.DumpToken, 77);
  EXPECT_EQ(s.d.ManaRefillDumpBonusAscend, 1);

  s.d.DumpResetTimer = 0;
  s.Get<ArenaShop>().ATDumpBumpResetTimer = 2;
  s.Get<TrophyMain>().DumpResetTimer6Bonus = 21600;
  s.d.OpenReset();
  EXPECT_EQ(s.d.Display.ResetBonusText.substr(0, 17), "By resetting 2.0%");
  s.d.AcceptReset();
  EXPECT_NEAR(s.d.ManaRefillDumpBonusAscend, 1.0338, 1e-4);
  EXPECT_NEAR(s.d.OffDefDumpBonusAscend, 1.0338, 1e-4);
  EXPECT_EQ(s.d.GoldDumpBonusAscend, 1);
  EXPECT_EQ(s.d.DumpToken, 0);
  EXPECT_EQ(s.d.ManaRefillDumpLevel, 0);
  EXPECT_EQ(s.d.ManaRefillDumpBonus, 1);
  EXPECT_EQ(s.d.ManaRefillDumpCost, 1);
  EXPECT_EQ(s.d.TotalDumpLevel, 0);
  EXPECT_EQ(s.d.OffDefDumpBonus, 1);
  EXPECT_EQ(s.d.PetFoodLevelDump, 0);
  EXPECT_DOUBLE_EQ(s.d.PetFoodCost, 3.5e20);  // level 0 at the current quantity of 2
  EXPECT_EQ(s.d.SinCost, 1.5e6);
  EXPECT_EQ(s.d.DumpResetTimer, 518400 - 7200 - 21600);
  EXPECT_FALSE(s.d.Display.ResetShown);
}

TEST(DumpBump, TheLittleResetBanksAThousandthOfTheShareAndChangesNothingElse) {
  DumpScene s;
  s.d.ExpDumpLevel = 50;
  s.d.ExpDumpBonus = std::pow(1.02, 50);
  s.d.DumpToken = 9;
  s.Get<WorldRaidReward>().Calls.BossLittleReset();  // the world boss's reward reaches it
  EXPECT_NEAR(s.d.ExpDumpBonusAscend - 1, 0.0000338, 1e-7);
  EXPECT_EQ(s.d.ExpDumpBonus, std::pow(1.02, 50));
  EXPECT_EQ(s.d.ExpDumpLevel, 50);
  EXPECT_EQ(s.d.DumpToken, 9);
  EXPECT_EQ(s.d.DumpResetTimer, 518400);
}

TEST(DumpBump, TheQuantityReadsOnlyAPlainWholeNumberAndNeverStaysBelowOne) {
  DumpScene s;
  s.d.ChangeInput("25", true);
  EXPECT_EQ(s.d.QtyInputAmount, 25);
  EXPECT_DOUBLE_EQ(s.d.SinCost, 500000 * (std::pow(2.0, 25) - 1));
  for (const char* text : {"1,000", "1e3", "5K", "2.5", "2147483648", "", "12345678901"}) {
    SCOPED_TRACE(text);
    s.d.ChangeInput(text, true);
    EXPECT_EQ(s.d.QtyInputAmount, 25);
  }
  s.d.ChangeInput("40", false);  // the game's own write
  EXPECT_EQ(s.d.QtyInputAmount, 25);
  s.d.ChangeInput("00000000005", true);  // zero padding is still a number in range
  EXPECT_EQ(s.d.QtyInputAmount, 5);
  s.d.ChangeInput("2147483647", true);
  EXPECT_EQ(s.d.QtyInputAmount, 2147483647);
  // A 0 makes every price 0 until the next frame: nothing may be dumped for free meanwhile or after.
  s.food.CurrentPetFood = 0;
  s.d.Select(kPetFood);
  s.d.ChangeInput("0", true);
  EXPECT_EQ(s.d.QtyInputAmount, 0);
  EXPECT_EQ(s.d.PetFoodCost, 0);
  EXPECT_FALSE(s.d.ClickDRPurchase());
  s.Frames(1);
  EXPECT_EQ(s.d.QtyInputAmount, 1);
  EXPECT_EQ(s.d.PetFoodCost, 1e20);
  EXPECT_FALSE(s.d.ClickDRPurchase());
  s.d.PetFoodCost = 0;  // a damaged save's price: still no free dump
  EXPECT_FALSE(s.d.ClickDRPurchase());
  EXPECT_EQ(s.d.DumpToken, 0);
  EXPECT_EQ(s.d.PetFoodLevelDump, 0);
  s.d.QtyInputAmount = 12345;
  s.d.ExitInput();
  EXPECT_EQ(s.d.QtyFieldText, "12,345");
}

// The scripted max buy: group A from level 0 costs 1, 2, 3, 4 ... a step every 0.02 s, each a logged try.
TEST(DumpBump, TheMaxBuyStopsAtTheFirstUnaffordableStep) {
  DumpScene s;
  s.log().Clear();
  s.d.DumpToken = 12;  // gold 1 + 2 + 3, mana refill 1, then gold 4; gold 5 is short
  s.d.Select(kGold);
  s.d.ClickDRBuyMax();
  s.d.ClickDRBuyMax();  // a click while it runs does nothing
  EXPECT_EQ(s.d.BuyMax, 1);
  s.Frames(1, 0.01f);
  EXPECT_EQ(s.d.GoldDumpLevel, 0);
  s.Frames(1, 0.011f);  // 0.021 s
  EXPECT_EQ(s.d.GoldDumpLevel, 1);
  EXPECT_EQ(s.Tries(), 1);
  s.Frames(2, 0.02f);  // 0.061 s: 3 steps, 6 tokens
  EXPECT_EQ(s.d.GoldDumpLevel, 3);
  EXPECT_EQ(s.d.DumpToken, 6);
  EXPECT_TRUE(s.d.IsInvoking("ClickDRPurchase"));
  s.d.Select(kManaRefill);  // another entry while it runs: the next step buys that one
  s.Frames(1, 0.02f);
  EXPECT_EQ(s.d.ManaRefillDumpLevel, 1);
  EXPECT_EQ(s.d.DumpToken, 5);
  s.d.Select(kGold);
  s.Frames(1, 0.04f);  // two steps due: 4 is paid, 5 is not and stops it
  EXPECT_EQ(s.d.GoldDumpLevel, 4);
  EXPECT_EQ(s.d.DumpToken, 1);
  EXPECT_EQ(s.d.BuyMax, 0);
  EXPECT_FALSE(s.d.IsInvoking("ClickDRPurchase"));
  EXPECT_EQ(s.Tries(), 6);
  s.Frames(5, 0.02f);
  EXPECT_EQ(s.Tries(), 6);

  // The reset ends a running max buy.
  s.d.DumpToken = 1000;
  s.d.Select(kGold);
  s.d.ClickDRBuyMax();
  s.d.DumpResetTimer = 0;
  s.d.AcceptReset();
  EXPECT_EQ(s.d.BuyMax, 0);
  EXPECT_FALSE(s.d.IsInvoking("ClickDRPurchase"));
}

TEST(DumpBump, TheWindowsShowTokensCountdownAndTheBonusList) {
  const std::pair<double, const char*> times[] = {
      {518400, "6 Days 0:00:00"}, {90061.7, "1 Days 1:01:01"}, {3725, "1:02:05"}, {125, "02:05"}, {59.9, "59"}};
  for (const auto& [t, text] : times) EXPECT_EQ(DumpResMain::TimeText(t), text) << t;
  EXPECT_EQ(DumpResMain::BonusString(10.5, StringUtils::DefaultNumberFormat),
            StringUtils::ToShortString(950.0, 9, 3, StringUtils::DefaultNumberFormat));

  DumpScene s;
  s.d.DumpToken = 1234;
  s.d.DumpResetTimer = 3725;
  s.Frames(1);
  EXPECT_EQ(s.d.Display.DumpTokenText, "Dump Token : 1,234");
  EXPECT_EQ(s.d.Display.ResetTimerText, "Next Reset in\n1:02:05");
  EXPECT_EQ(s.d.Display.DescriptionText, "Click a resource or bonus\nfor more info");
  s.d.Select(kEssence);
  EXPECT_EQ(s.d.Display.MainTitleText, "<color=#FF3F39>Essence</color>");
  EXPECT_EQ(s.d.Display.DescriptionText,
            "Multiply Essence by 2% Per level\n\n<color=green>Cost\n2</color>\n\nBonus\n0.00%");
  s.d.GoldDumpBonusAscend = 1.5;
  s.d.OpenBonusList();
  s.Frames(1);
  EXPECT_EQ(s.d.Display.CurrentBonusText.substr(0, 20), "Mana Refill +0.00%\nM");
  EXPECT_NE(s.d.Display.CurrentBonusText.find("%\nDE +0.00%\nClasses"), std::string::npos);
  EXPECT_NE(s.d.Display.CurrentBonusText.find("%\n\nOffense & Defense +0.00%"), std::string::npos);
  EXPECT_NE(s.d.Display.PermanentBonusText.find("Gold +50.00%\n"), std::string::npos);
  // Opening the tab again clears the selection and closes both windows.
  s.d.OpenReset();
  s.Tabs().DumpDumpOpening();
  EXPECT_EQ(s.d.CurrentPurchase, 0);
  EXPECT_FALSE(s.d.Display.BonusListShown);
  EXPECT_FALSE(s.d.Display.ResetShown);
}

TEST(DumpBump, TheTabOpensOnlyFromPetStage600) {
  ShopScene s;
  s.gm->PetStage = 599;
  s.Tabs().DumpDumpOpening();
  EXPECT_FALSE(s.Tabs().Shown(TabObject::DumpDumpFeature));
  s.gm->PetStage = 600;
  s.Tabs().DumpDumpOpening();
  EXPECT_TRUE(s.Tabs().Shown(TabObject::DumpDumpFeature));
}

}  // namespace
}  // namespace vork
