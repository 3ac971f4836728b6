// The arena shop: the 46 items' prices and limits, the purchase and its extra steps, the texts, the counters
// with the daily reset, the windows, and the table's reader.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ArenaScene.h"
#include "arena/ArenaShopPanel.h"
#include "arena/ArenaShopTexts.h"
#include "content/Content.h"
#include "core/base/KeyedTexts.h"
#include "core/base/StringUtils.h"
#include "platform/NumberFormat.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace vork::test {
namespace {

namespace S = arenashop;

// Buys from the arena shop by item number and checks the balances, levels, counters and texts that
// result. An item is a table row whose pointer to a member names the shop field holding its level;
// the price follows from that level, except for the adventure items, whose price is a field of its
// own. Selecting an item writes its texts, and the purchase button then acts on the selection,
// which stays until a window or page is opened. Tokens live in the arena and souls in the game
// manager, so tests set them there before buying.
struct ShopScene : ArenaScene {
  ShopScene() { shop = m.Get<ArenaShop>(); }
  // The pointer is followed unchecked, so n must be a number the table holds, 1 to 46.
  const S::Item& Item(int n) const { return *S::ItemOf(n); }
  // Selects item n and presses the purchase button.
  void Buy(int n) {
    shop->Select(n);
    shop->ClickPurchase();
  }
  ArenaShop* shop = nullptr;
};

// Checks a few rows for the right handler and level field, then prices one or more items of
// several price laws against worked values. A wrong row would charge for one item and raise
// another.
TEST(ArenaShop, TheTableHoldsEachItemsFieldAndPriceLaw) {
  ShopScene s;
  ASSERT_EQ(S::Items().size(), 46u);
  EXPECT_EQ(s.Item(1).handler, "ClickSoulDamageBoost");
  EXPECT_EQ(s.Item(31).level, &ArenaShop::ATOffDefLevel);
  EXPECT_EQ(s.Item(46).level, &ArenaShop::ATMechExpBonus);
  struct Case {
    int item;
    std::vector<double> prices;  // at levels 0, 1, 2, ...
  };
  const Case cases[] = {
      {31, {100, 206, 318.27}},        // (100 L + 100) × 1.03^L
      {9, {50, 55, 61, 67, 73, 81}},   // 50 × 1.1² lies a hair above 60.5 and rounds up
      {23, {5000, 50000}},             // Warrior Damage
      {19, {500, 2000, 8000, 32000}},  // Quest Token
      {20, {500, 1500, 4500, 13500}},  // Arena Point
      {6, {10, 20, 30}},               // Daily Soul Cap
      {18, {50, 75, 112.5}},           // Auto Quest Timer, not rounded
      {1, {250000, 250000}},           // souls
      {43, {5000}},                    // fishing
  };
  for (const Case& c : cases) {
    for (std::size_t L = 0; L < c.prices.size(); ++L) {
      // Writes the level through the item's own member pointer, so the price is read at level L
      // without buying up to it.
      s.shop->*s.Item(c.item).level = static_cast<double>(L);
      EXPECT_NEAR(s.shop->Price(s.Item(c.item)), c.prices[L], 1e-9) << "item " << c.item << " level " << L;
    }
  }
}

// The price is compared with "at least": 100 tokens buy item 31 at its price of 100 and leave 0.
// The next level costs (100 × 1 + 100) × 1.03 = 206.
TEST(ArenaShop, TokensEqualToThePriceBuyTheItemAndLeaveNothing) {
  ShopScene s;
  s.am->ArenaToken = 100;
  s.Buy(31);
  EXPECT_EQ(s.shop->ATOffDefLevel, 1);
  EXPECT_EQ(s.am->ArenaToken, 0);
  // Counters are indexed from 0 and items from 1, so item 31 is counter 30.
  EXPECT_EQ(s.shop->Counters[30], "1");
  // 205.99 tokens do not cover the next price, 206: nothing changes, the selection stays.
  s.am->ArenaToken = 205.99;
  s.shop->ClickPurchase();
  EXPECT_EQ(s.shop->ATOffDefLevel, 1);
  EXPECT_EQ(s.am->ArenaToken, 205.99);
  EXPECT_EQ(s.shop->CurrentPurchase, 31);
  s.am->ArenaToken = 206;
  s.shop->ClickPurchase();  // the selection survives a purchase: the button buys the next level
  EXPECT_EQ(s.shop->ATOffDefLevel, 2);
  // Souls are paid through the hub.
  s.gm->SetCurrentSoul(250000);
  s.Buy(1);
  EXPECT_EQ(s.shop->SoulDamageBoost, 1);
  EXPECT_EQ(s.gm->CurrentSoul(), 0);
  EXPECT_EQ(s.shop->Counters[0], "1/2 Bought");
}

// Zero stands for no selection, and 47 is the first number past the table. Both balances are far
// above the early prices, so an unchanged balance means the number was refused and not the sum.
TEST(ArenaShop, NoSelectionOrAnotherNumberBuysNothing) {
  ShopScene s;
  s.am->ArenaToken = 1e9;
  s.gm->SetCurrentSoul(1e9);
  for (int n : {0, -1, 47, 1000}) {
    s.shop->CurrentPurchase = n;
    s.shop->ClickPurchase();
  }
  EXPECT_EQ(s.am->ArenaToken, 1e9);
  EXPECT_EQ(s.gm->CurrentSoul(), 1e9);
}

// The limit is checked before the money: with 1e9 tokens at hand, item 23 at level 2 takes
// nothing, and its text shows a cost of 0.
TEST(ArenaShop, AnItemAtItsLimitShowsBoughtAndRefuses) {
  ShopScene s;
  s.am->ArenaToken = 1e9;
  s.gm->SetCurrentSoul(1e9);
  s.shop->ATWarriorDamage = 2;
  s.Buy(23);
  EXPECT_EQ(s.shop->ATWarriorDamage, 2);
  EXPECT_EQ(s.am->ArenaToken, 1e9);
  EXPECT_EQ(s.shop->DescriptionText, "Multiply Warrior Damage by 2\n\nCost : 0 Token");
  EXPECT_EQ(s.shop->PurchaseText, "<color=red>Bought</color>");
  // A level that is no whole number is rounded half to even: 1.5 counts as 2, 2.5 as 2.
  s.shop->SoulArenaReward = 1.5;
  s.Buy(3);
  EXPECT_EQ(s.shop->SoulArenaReward, 1.5);
  EXPECT_EQ(s.shop->DescriptionText, "Increases Arena Tokens Reward by 25%\n\nCost : 0 Soul");
  // 1.4 rounds to 1, below the limit of 2, so the purchase goes through. It adds one to the stored
  // value and not to the rounded one, which gives 2.4.
  s.shop->SoulArenaReward = 1.4;
  s.Buy(3);
  EXPECT_EQ(s.shop->SoulArenaReward, 2.4);
  // The level items never refuse for their level.
  s.shop->ATGoldLevel = 5000;
  // At this level the tokens are set to exactly the price, so the purchase tests the missing limit
  // and nothing else.
  s.am->ArenaToken = s.shop->Price(s.Item(35));
  s.Buy(35);
  EXPECT_EQ(s.shop->ATGoldLevel, 5001);
}

// The colour has to follow the same comparison as the purchase. At level 3 the price is about
// 1,092.73, and the bonus is 1.05³ − 1, shown as 15.76%.
TEST(ArenaShop, TheCostShowsGreenExactlyWhenThePurchaseWouldGoThrough) {
  ShopScene s;
  s.shop->ATManaPowLevel = 3;
  const double price = s.shop->Price(s.Item(33));  // 1,000 × 1.03³
  // The largest double below the price is the closest a balance can come without covering it, so a
  // rounded comparison would show green here.
  s.am->ArenaToken = std::nextafter(price, 0.0);
  s.shop->Select(33);
  EXPECT_NE(s.shop->DescriptionText.find("<color=red>Cost : "), std::string::npos);
  s.am->ArenaToken = price;
  // Selecting again rebuilds the text against the new balance.
  s.shop->Select(33);
  EXPECT_EQ(s.shop->DescriptionText,
            "Multiply Mana Power by 5% per level\n\nCurrent Bonus\n15.76%\n\n<color=green>Cost : " +
                StringUtils::ToShortString(price, 9, 3, s.gm->NumberFormat) + " Tokens</color>");
  EXPECT_EQ(s.shop->TitleText, "<color=#FF3F39>Mana Power</color>");
  EXPECT_EQ(s.shop->PurchaseText, "Purchase");
  EXPECT_TRUE(s.shop->PurchaseShown);
  // A soul item writes its fixed price; the daily items' titles are green.
  s.gm->SetCurrentSoul(4999);
  s.shop->Select(5);
  EXPECT_EQ(s.shop->TitleText, "<color=#B0FF39>Auto Quest</color>");
  EXPECT_EQ(s.shop->DescriptionText, "Instantly Earn 500 Auto Quest\n\n<color=red>Cost : 5,000 Soul</color>");
}

// The bonus is (1.025^L − 1) × 100, which is 997.02 at level 97 and about 1,024 at level 98. The
// form changes where the number passes 1,000.
TEST(ArenaShop, PetPointWritesItsBonusInTheShortFormFromLevelNinetyEight) {
  ShopScene s;
  const int nf = s.gm->NumberFormat;
  for (const double L : {97.0, 98.0}) {
    s.shop->ATPetPointLevel = L;
    const double bonus = (std::pow(1.025, L) - 1) * 100;
    EXPECT_EQ(ArenaShopTexts::LevelBonus(s.Item(40), L, nf),
              L < 98 ? FormatDouble(bonus, "N2") : StringUtils::ToShortString(bonus, 9, 3, nf));
  }
  EXPECT_EQ(ArenaShopTexts::LevelBonus(s.Item(40), 97, nf), "997.02");
}

// The price lives in its own field and grows with each purchase: the nth item costs 25 × n × (n +
// 1), so 50, 150, 300 and up to 2,750 for the tenth.
TEST(ArenaShop, AdventureItemsCostTheirKeptPriceWhichASaveKeeps) {
  ShopScene s;
  EXPECT_EQ(s.shop->ATAdvItemsCost, 50);
  // Exactly the sum of the ten prices, so the balance must end at 0.
  s.am->ArenaToken = 11000;
  double paid[10];
  for (double& p : paid) {
    // What was paid is measured from the balance, so the test sees the sum really taken and not
    // the price on show.
    const double before = s.am->ArenaToken;
    s.Buy(8);
    p = before - s.am->ArenaToken;
  }
  const double expected[10] = {50, 150, 300, 500, 750, 1050, 1400, 1800, 2250, 2750};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(paid[i], expected[i]) << i;
  EXPECT_EQ(s.am->ArenaToken, 0);
  EXPECT_EQ(s.shop->ATAdvItems, 10);
  EXPECT_EQ(s.shop->Counters[7], "10/10");
  // A save's price is kept, not derived from the level.
  ShopScene saved;
  saved.shop->ATAdvItems = 3;
  // Three purchases would have led to a price of 500. The odd 77 shows that loading restores the
  // field and does not work it out from the level.
  saved.shop->ATAdvItemsCost = 77;
  auto loaded = saved.SavedAndLoaded();
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->Get<ArenaShop>().ATAdvItemsCost, 77);
  EXPECT_EQ(loaded->Get<ArenaShop>().ATAdvItems, 3);
}

TEST(ArenaShop, ADamagedKeptPriceSellsNothingAndShowsItsCostRed) {
  ShopScene s;
  s.am->ArenaToken = 1000;
  // A negative price passes a plain "tokens cover the cost" check and would add 500 tokens. NaN
  // makes every ordered comparison false, so a check that only refuses when the price is higher
  // would let it through.
  for (const double cost : {-500.0, std::nan("")}) {
    s.shop->ATAdvItemsCost = cost;
    s.Buy(8);
    EXPECT_EQ(s.shop->ATAdvItems, 0);
    EXPECT_EQ(s.am->ArenaToken, 1000);
    // The colour says what the purchase does: no green cost for a price it refuses.
    EXPECT_NE(s.shop->DescriptionText.find("<color=red>Cost : "), std::string::npos) << cost;
  }
}

// Buys both daily soul items past their limits, then runs the reset and buys again. With
// ATQuestToken at 2 a purchase gives 3,000 quest tokens, so 7 becomes 3,007 and, after the reset,
// 6,007.
TEST(ArenaShop, TheDailyQuestTokensAndAutoQuestsRefillAtTheDailyReset) {
  ShopScene s;
  s.gm->SetCurrentSoul(100000);
  s.shop->ATQuestToken = 2;
  s.gm->QuestToken = 7;
  s.shop->Select(4);
  EXPECT_EQ(s.shop->DescriptionText.substr(0, 30), "Instantly Earn 3,000 Quest Tok");
  s.shop->ClickPurchase();
  EXPECT_EQ(s.gm->QuestToken, 3007);
  s.shop->ClickPurchase();  // one a day
  EXPECT_EQ(s.gm->QuestToken, 3007);
  EXPECT_EQ(s.shop->Counters[3], "1/1 Daily");
  s.gm->AutoQuestCharges = 0;
  // The third press is refused at the limit of two, so it adds no charges.
  for (int i = 0; i < 3; ++i) s.Buy(5);
  EXPECT_EQ(s.gm->AutoQuestCharges, 1000);  // two a day, 500 each
  // Only the accepted purchases are paid: one of 10,000 and two of 5,000 leave 80,000 souls.
  EXPECT_EQ(s.gm->CurrentSoul(), 100000 - 10000 - 2 * 5000.0);
  s.Get<DailyReward>().DailyReset();
  EXPECT_EQ(s.shop->SoulDailyQuestToken, 0);
  // The reset also rewrites the counter texts, without the shop being opened again.
  EXPECT_EQ(s.shop->Counters[3], "0/1 Daily");
  EXPECT_EQ(s.shop->Counters[4], "0/2 Daily");
  s.Buy(4);
  EXPECT_EQ(s.gm->QuestToken, 6007);
}

// Buying the item has to recount the shadows itself. The same 3,600 of shadow power holds 2
// shadows before and 3 after, and the extra one is added to the total, the current count and the
// achievement.
TEST(ArenaShop, CheaperShadowRecountsTheShadowsAtOnce) {
  ShopScene s;
  GameManager& g = *s.gm;
  g.PowerShadow = 3600;
  // Counts at the old cost first, so that the third shadow can come only from the purchase.
  g.CountShadows(g.ShadowBaseCost());  // u = 1,000: 2 shadows
  ASSERT_EQ(g.TotalShadow, 2);
  const double created = s.Get<OtherAchievements>().ShadowCreatedCurrent;
  s.am->ArenaToken = 100;
  s.Buy(11);
  EXPECT_EQ(s.shop->ATCheaperShadow, 1);
  EXPECT_EQ(g.TotalShadow, 3);
  EXPECT_EQ(g.CurrentShadow, 3);
  EXPECT_EQ(s.Get<OtherAchievements>().ShadowCreatedCurrent, created + 1);
  EXPECT_EQ(g.ShadowPrice, 3900);
}

TEST(ArenaShop, TheFishingBonusCountsFromFishingLevel351) {
  ShopScene s;
  FishingMain& f = s.Get<FishingMain>();
  // The last level without a bonus: 350 − 350 leaves nothing to count, yet the item can still be
  // bought.
  f.FishingSkill = 350;
  s.am->ArenaToken = 10000;
  s.shop->Select(43);
  EXPECT_EQ(s.shop->DescriptionText,
            "Multiply Off/Def by 2.5% per fishing level above 350 (also multiply result by 5)\n\nBonus if bought\n0.00%"
            "\n\n<color=green>Cost : 5,000 Tokens</color>");
  s.shop->ClickPurchase();
  EXPECT_EQ(s.shop->ATFishingBonusesLevel, 1);
  EXPECT_EQ(f.FishingOffDefBonuses, 0);
  EXPECT_EQ(s.shop->Counters[42], "1/1");
  EXPECT_EQ(s.shop->PurchaseText, "<color=red>Bought</color>");
  s.shop->ClickPurchase();  // once
  // Of 10,000 tokens only one price of 5,000 is gone, so the second press took nothing.
  EXPECT_EQ(s.am->ArenaToken, 5000);
  // Bought at 400, the bonus is 5 × (1.05^50 − 1).
  ShopScene t;
  // The level is set before the purchase, because buying works out the bonus at that moment. At
  // 400, fifty levels count.
  t.Get<FishingMain>().FishingSkill = 400;
  t.am->ArenaToken = 5000;
  t.Buy(43);
  EXPECT_DOUBLE_EQ(t.Get<FishingMain>().FishingOffDefBonuses, (std::pow(1.05, 50) - 1) * 5);
  // Once the item is owned, the heading changes from "Bonus if bought" to "Current Bonus" and the
  // cost reads 0.
  EXPECT_NE(t.shop->DescriptionText.find("\n\nCurrent Bonus\n"), std::string::npos);
  EXPECT_NE(t.shop->DescriptionText.find("%\n\nCost : 0 Token"), std::string::npos);
}

TEST(ArenaShop, ClassesExpReductionRecomputesTheClassTargets) {
  ShopScene s;
  ClassesMain& c = s.Get<ClassesMain>();
  const double before = c.DruidTargetExp;
  s.am->ArenaToken = 3000;
  s.Buy(24);
  EXPECT_EQ(s.shop->ATClassesExpReduction, 1);
  EXPECT_LT(c.DruidTargetExp, before);
  // The target is a stored value, so it must be refreshed by the purchase. Comparing it with the
  // formula at the current level shows it was fully recomputed and not merely lowered.
  EXPECT_EQ(c.DruidTargetExp, c.TargetExpAt(classes::kDruid, c.DruidLevel));
}

// Opening a page or window drops the selection and hides the purchase button, so no press can buy
// an item chosen on another page. The token and soul windows exclude each other.
TEST(ArenaShop, TheWindowsClearTheSelectionAndTheShopOpensOnTheFirstTokenPage) {
  ShopScene s;
  s.shop->Select(12);
  s.shop->OpenTokenShopPage(3);
  EXPECT_EQ(s.shop->TokenPage, 3);
  EXPECT_EQ(s.shop->CurrentPurchase, 0);
  EXPECT_FALSE(s.shop->PurchaseShown);
  EXPECT_EQ(s.shop->DescriptionText, "Click an items\nfor more info");
  s.shop->OpenSoulShopWindow();
  EXPECT_TRUE(s.shop->SoulShopShown);
  EXPECT_FALSE(s.shop->TokenShopShown);
  s.shop->Select(2);
  // Opening the shop from the arena goes back to the token window and page 1, although the soul
  // window was open and page 3 was the last one used.
  s.am->ShopWindowOpening();
  EXPECT_EQ(s.shop->CurrentPurchase, 0);
  EXPECT_TRUE(s.shop->TokenShopShown);
  EXPECT_FALSE(s.shop->SoulShopShown);
  EXPECT_EQ(s.shop->TokenPage, 1);
  EXPECT_EQ(s.shop->Counters[5], "0/100");
}

// Plays the purchase through real clicks on a scene with a screen. A frame is run after each click
// or opening before the elements are read, so that the panels and labels show the new state.
TEST(ArenaShop, ThePointerBuysThroughTheShopWindowWhichShowsOnlyWithTheShop) {
  ArenaScene s(true);
  namespace P = ArenaShopPanel;
  s.Get<OpenCloseFeature>().ArenaOpening();
  s.Frames(2);
  EXPECT_FALSE(s.Element<ui::Panel>(P::Name("Window")).active);
  s.Click("ArenaShopButton");
  s.Frames(1);
  ASSERT_TRUE(s.Element<ui::Panel>(P::Name("Window")).active);
  EXPECT_TRUE(s.Element<ui::Panel>(P::PageName(1)).active);
  EXPECT_FALSE(s.Element<ui::Panel>(P::Name("SoulWindow")).active);
  // Nothing is selected yet, so there is no button to press.
  EXPECT_FALSE(s.Element<ui::Button>(P::Name("PurchaseButton")).active);
  s.am->ArenaToken = 30;
  s.Click(P::ItemName(*S::ItemOf(6), "Button"));
  s.Frames(1);
  EXPECT_EQ(s.Element<ui::Label>(P::Name("TitleText")).Text(), "<color=#FF3F39>Daily Soul Cap</color>");
  for (int i = 0; i < 2; ++i) {
    s.Click(P::Name("PurchaseButton"));
    s.Frames(1);
  }
  EXPECT_EQ(s.Get<ArenaShop>().ATDailySoulCap, 2);  // 10, then 20 tokens
  EXPECT_EQ(s.am->ArenaToken, 0);
  EXPECT_EQ(s.Element<ui::Label>(P::ItemName(*S::ItemOf(6), "Text")).Text(), "2/100");
  EXPECT_EQ(s.Element<ui::Label>(P::Name("TokensText")).Text(), "ARENA TOKEN\n0");
  EXPECT_EQ(s.Element<ui::Label>(P::Name("SoulsText")).Text(),
            "SOUL\n" + StringUtils::ToShortString(s.gm->CurrentSoul(), 9, 3, s.gm->NumberFormat));
  // Going to another arena tab must close the shop window as well.
  s.Click("ArenaWarriorButton");
  s.Frames(1);
  EXPECT_FALSE(s.Element<ui::Panel>(P::Name("Window")).active);
}

// A reincarnation must leave the shop alone, including the kept price, which could not be
// recovered from the level if it were reset.
TEST(ArenaShop, AReincarnationKeepsEveryLevel) {
  ShopScene s;
  s.shop->ATOffDefLevel = 12;
  s.shop->SoulDamageBoost = 2;
  s.shop->ATAdvItemsCost = 300;
  s.Get<AcceptReincarnation>().Reincarnate();
  EXPECT_EQ(s.shop->ATOffDefLevel, 12);
  EXPECT_EQ(s.shop->SoulDamageBoost, 2);
  EXPECT_EQ(s.shop->ATAdvItemsCost, 300);
}

// Spoils the good table in one place at a time: an unknown level field, an unknown price law, a
// value in a column the law leaves empty, a missing opening quote and a number out of sequence.
TEST(ArenaShop, TheTableReaderNamesTheFaultyLine) {
  const std::string good = std::string(*content::File("arena/shop.txt"));
  const auto replaced = [&](const std::string& from, const std::string& to) {
    std::string t = good;
    // If the searched text is no longer in the table, find gives npos and replace throws
    // out_of_range, so the test fails instead of passing an unspoilt table. Changing the table's
    // spacing therefore means changing these strings too.
    t.replace(t.find(from), from.size(), to);
    return t;
  };
  EXPECT_EQ(S::ParseItems("shop.txt", good).size(), 46u);
  const std::string faults[] = {
      replaced("ClickATGold                   ATGoldLevel", "ClickATGold                   ATNoSuchLevel"),
      replaced("token   linear 100    -    50 ", "token   sloped 100    -    50 "),
      replaced("level   grow   250    1.03 -   1.05  50 4 -            \"Gold\"",
               "level   grow   250    1.03 10  1.05  50 4 -            \"Gold\""),
      replaced("\"Mech Exp Bonus\" \"Increase", "\"Mech Exp Bonus\" Increase"),
      replaced("46 ClickATMechExpBonus", "47 ClickATMechExpBonus"),
  };
  // Only a ContentError counts; any other exception type fails the test.
  for (const std::string& f : faults) EXPECT_THROW(S::ParseItems("shop.txt", f), content::ContentError);
}

}  // namespace
}  // namespace vork::test
