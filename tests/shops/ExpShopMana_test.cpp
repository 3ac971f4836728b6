// The experience shop's mana lines: fixed-size buys at the stored price, the count query and the share buys
// by the level rule, their labels, and the challenge start where the two rules part.
#include <gtest/gtest.h>

#include <functional>

#include "ShopScene.h"
#include "content/Content.h"
#include "core/GameInfo.h"
#include "core/base/KeyedTexts.h"
#include "core/base/StringUtils.h"
#include "platform/Clipboard.h"
#include "prestige/AcceptChallenge.h"
#include "prestige/ChallengeCatalogue.h"
#include "save/SaveManager.h"
#include "shops/DailyReward.h"
#include "shops/EventShop.h"
#include "shops/ExpShopPanel.h"
#include "ui/Label.h"

namespace vork {
namespace {

using test::ShopScene;

struct ExpScene : ShopScene {
  explicit ExpScene(bool withScreen = false) : ShopScene(withScreen) {}
  ExpShop& es = Get<ExpShop>();
  void SetExp(double exp) const { gm->CurrentExpBD = BigValue(exp); }
  double Exp() const { return gm->CurrentExpBD.ToDouble(); }
  double Units(const ExpCount& c) const { return c.n.ToDouble(); }
};

TEST(ExpShopMana, AFixedSizeCostsItsUnitsAtTheStoredPriceRisingBy20) {
  ExpScene s;
  s.SetExp(1100);
  s.es.BuySize(ExpLine::Refill, 1);  // x10: 10 x 20 + 900
  EXPECT_EQ(s.Exp(), 0);
  EXPECT_EQ(s.es.ExpRefillBonusBD, BigValue(10));
  EXPECT_EQ(s.es.BuyRefillPriceBD, BigValue(220));
  EXPECT_DOUBLE_EQ(s.es.Cost(ExpLine::Refill, BigValue(100)).ToDouble(), 100 * 220 + 99000);
  s.SetExp(20 * 1000 + 9990000 - 1);  // one short of the mana limit's x1,000
  s.es.BuySize(ExpLine::Limit, 3);
  EXPECT_EQ(s.es.ExpManaLimitBD, BigValue(0));
  s.SetExp(20 * 1000 + 9990000);
  s.es.BuySize(ExpLine::Limit, 3);
  EXPECT_EQ(s.es.ExpManaLimitBD, BigValue(1e6));
  EXPECT_EQ(s.es.BuyLimitPriceBD, BigValue(20020));
  EXPECT_EQ(s.Exp(), 0);
  // The largest size's extra cost is exact: 99,999,999,000,000,000.
  EXPECT_DOUBLE_EQ(s.es.Cost(ExpLine::Power, BigValue(1e8)).ToDouble(), 1e8 * 20 + 99999999000000000.0);
}

TEST(ExpShopMana, TheShareBuysTakeTheMostTheShareAffordsByTheLevelRule) {
  struct Case {
    ExpLine line;
    double exp, limitBefore, share;
    double units, cost;
  };
  const Case cases[] = {
      {ExpLine::Refill, 20, 0, MaxShare(), 0, 0},  // 99.999 % of 20 is short of the first unit
      {ExpLine::Refill, 1000, 0, MaxShare(), 9, 900},   {ExpLine::Refill, 1000, 0, HalfShare(), 6, 420},
      {ExpLine::Refill, 1100, 0, MaxShare(), 9, 900},   {ExpLine::Refill, 1100, 0, 1, 10, 1100},  // a triangle
      {ExpLine::Limit, 1000, 9000, MaxShare(), 4, 920},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.exp);
    ExpScene s;
    s.SetExp(c.exp);
    s.es.ExpManaLimitBD = BigValue(c.limitBefore);
    s.es.BuyLimitPriceBD = BigValue(20 * (c.limitBefore / 1000 + 1));
    const ExpCount q = s.es.CountQuery(c.line, c.share);
    EXPECT_EQ(s.Units(q), c.units);
    EXPECT_NEAR(q.cost.ToDouble(), c.cost, 1e-9);
    s.es.BuyShare(c.line, c.share);
    EXPECT_NEAR(s.Exp(), c.exp - c.cost, 1e-9);
    const double perUnit = c.line == ExpLine::Limit ? 1000 : 1;
    EXPECT_EQ((s.es.*ExpLineOf(c.line).bonus).ToDouble(),
              c.limitBefore * (c.line == ExpLine::Limit) + c.units * perUnit);
  }
}

TEST(ExpShopMana, InChallenge13TheFixedSizesStartAt200AndTheShareBuysAt20) {
  ExpScene s;
  s.Get<StatsSaveChallenge>().ChallengeResetExpShop();
  s.SetExp(200);
  EXPECT_EQ(s.es.Cost(ExpLine::Refill, BigValue(1)), BigValue(200));
  const ExpCount q = s.es.CountQuery(ExpLine::Refill, MaxShare());
  EXPECT_EQ(s.Units(q), 3);
  EXPECT_NEAR(q.cost.ToDouble(), 120, 1e-9);
  s.es.BuyShare(ExpLine::Refill, MaxShare());
  EXPECT_EQ(s.es.BuyRefillPriceBD, BigValue(260));
  EXPECT_NEAR(s.Exp(), 80, 1e-9);
  s.SetExp(200);
  s.es.BuySize(ExpLine::Power, 0);
  EXPECT_EQ(s.es.ExpPowerBonusBD, BigValue(1));
  EXPECT_EQ(s.Exp(), 0);
}

TEST(ExpShopMana, TheLabelsSayWhatTheButtonsBuy) {
  ExpScene s;
  s.Tabs().ExpShopOpening();
  s.Tabs().ExpShopManaOpening();
  s.SetExp(20);
  s.Frames(1);
  // The Max button offers 99.999 %: 20 experience buy nothing, and the label says so.
  EXPECT_EQ(s.es.Display.MaxLabels[1], "0 exp for\n0");
  EXPECT_EQ(s.es.Display.HalfMaxLabels[1], "0 exp for\n0");
  s.SetExp(1000);
  s.es.ExpManaLimitBD = BigValue(9000);
  s.es.BuyLimitPriceBD = BigValue(200);
  s.Frames(1);
  EXPECT_EQ(s.es.Display.MaxLabels[0], "920 exp for\n4,000");
  EXPECT_EQ(s.es.Display.MaxLabels[1], "900 exp for\n9");
  EXPECT_EQ(s.es.Display.HalfMaxLabels[1], "420 exp for\n6");
  EXPECT_EQ(s.es.Display.ExpShopInfo, "1,000");
  EXPECT_EQ(s.es.Display.SpeedBase, "Base Mana Limit\n1.009e6");
  s.es.ExpShopStates();
  EXPECT_EQ(s.es.Display.SizeLabels[1][0], "20 exp for 1");
  EXPECT_EQ(s.es.Display.SizeLabels[1][3], "10.010e6 exp for 1e3");  // the amount: limit 2, no decimals
  EXPECT_EQ(s.es.Display.SizeLabels[0][0], "200 exp for 1,000");
}

TEST(ExpShopUniques, TheTenUpgradesSellInOrderAtFactorialSteps) {
  ExpScene s;
  s.SetExp(10000);
  s.es.BuyUnique(2);  // out of order: nothing, whatever the experience
  EXPECT_EQ(s.es.UniqueBought, 0);
  s.es.BuyUnique(1);
  EXPECT_EQ(s.Exp(), 0);
  EXPECT_EQ(s.es.ExpUniqueBonusBD, BigValue(110));
  EXPECT_EQ(s.es.UniqueBought, 1);
  EXPECT_EQ(s.es.Display.UniqueLabels[0], "BOUGHT");
  EXPECT_EQ(s.es.Display.UniqueLabels[1],
            "Buy 10% for " + StringUtils::ToShortString(BigValue(50000), 6, 3, s.gm->NumberFormat) + " exp");
  for (int k = 3; k <= kUniqueCount; ++k) EXPECT_EQ(s.es.Display.UniqueLabels[k - 1], "Buy Above Upgrade First") << k;
  s.SetExp(0);
  s.es.BuyUnique(3);
  EXPECT_EQ(s.es.UniqueBought, 1);
  EXPECT_DOUBLE_EQ(s.es.UniquePrice(10).ToDouble(), 10000.0 * 5 * 6 * 7 * 8 * 9 * 10 * 11 * 12 * 13);
  s.SetExp(1e20);
  for (int k = 2; k <= kUniqueCount; ++k) s.es.BuyUnique(k);
  EXPECT_EQ(s.es.ExpUniqueBonusBD, BigValue(400));
  for (const std::string& label : s.es.Display.UniqueLabels) EXPECT_EQ(label, "BOUGHT");
}

TEST(ExpShopAuto, TheSwitchesNeedTheSoulShopItemAndKeepOneLineOn) {
  ExpScene s;
  s.es.AutoSwitch(ExpLine::Refill, 3);  // without the item: nothing
  EXPECT_EQ(s.es.AutoRef, 0);
  s.Shop().ExpAuto = 1;
  s.es.AutoSwitch(ExpLine::Refill, 3);
  EXPECT_EQ(s.es.AutoRef, 3);
  EXPECT_TRUE(s.es.Display.AutoOn[1][2]);
  s.es.AutoSwitch(ExpLine::Refill, 3);
  EXPECT_EQ(s.es.AutoRef, 0);
  EXPECT_FALSE(s.es.Display.AutoOn[1][2]);
  s.es.AutoSwitch(ExpLine::Refill, 2);
  s.es.AutoSwitch(ExpLine::Power, 1);  // moved: the refill line goes off
  EXPECT_EQ(s.es.AutoRef, 0);
  EXPECT_EQ(s.es.AutoPow, 1);
  int shown = 0;
  for (const auto& line : s.es.Display.AutoOn)
    for (bool on : line) shown += on;
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(s.es.Display.AutoOn[2][0]);
}

TEST(ExpShopAuto, TheAutoBuyTriesItsPurchaseAt1_3And5Seconds) {
  ExpScene s;
  s.es.AutoCap = 1;  // a save holding two lines: refill first
  s.es.AutoRef = 1;
  s.SetExp(1e9);
  s.Frames(29);
  EXPECT_EQ(s.es.ExpRefillBonusBD, BigValue(0));
  s.Frames(2);
  EXPECT_EQ(s.es.ExpRefillBonusBD, BigValue(1));
  s.Frames(60);  // 3 s
  EXPECT_EQ(s.es.ExpRefillBonusBD, BigValue(2));
  s.Frames(60);  // 5 s
  EXPECT_EQ(s.es.ExpRefillBonusBD, BigValue(3));
  EXPECT_EQ(s.es.ExpManaLimitBD, BigValue(0));
  // Max at level 0 with exactly 20 experience buys nothing; x1 buys the unit.
  s.es.AutoCap = s.es.AutoRef = 0;
  s.es.AutoPow = kAutoMax;
  s.SetExp(20);
  s.es.ExpAuto();
  EXPECT_EQ(s.es.ExpPowerBonusBD, BigValue(0));
  s.es.AutoPow = 1;
  s.es.ExpAuto();
  EXPECT_EQ(s.es.ExpPowerBonusBD, BigValue(1));
}

// The soul shop's Experience Auto tells the player to hold a buy button for 0.5 s: the hold switches the
// button's auto choice and buys nothing; a shorter press is still a purchase.
TEST(ExpShopAuto, AHalfSecondHoldOnABuyButtonSwitchesItsAutoChoice) {
  ExpScene s(true);
  s.Frames(2);
  s.es.CancelInvoke();  // the auto-buy's own timer stays out of it
  s.Shop().ExpAuto = 1;
  s.Tabs().ExpShopOpening();
  s.SetExp(1e9);
  s.Frames(1);
  auto press = [&s](int frames) {
    s.canvas.Layout();
    const ui::Box box = s.canvas.Find("ExpRefill100")->WorldBox();
    s.canvas.PointerMove({box.x + box.w / 2, box.y + box.h / 2});
    s.canvas.PointerDown(ui::PointerButton::Left);
    s.Frames(frames);
    s.canvas.PointerUp(ui::PointerButton::Left);
    s.Frames(1);
  };
  press(16);  // 0.53 s
  EXPECT_EQ(s.es.AutoRef, 3);
  EXPECT_EQ(s.es.ExpRefillBonusBD, BigValue(0));
  EXPECT_TRUE(s.canvas.Find("Refill3AutoOn")->ActiveInHierarchy());
  press(12);  // 0.4 s: a click
  EXPECT_EQ(s.es.AutoRef, 3);
  EXPECT_EQ(s.es.ExpRefillBonusBD, BigValue(100));
  press(16);  // held again: off
  EXPECT_EQ(s.es.AutoRef, 0);
  EXPECT_EQ(s.es.ExpRefillBonusBD, BigValue(100));
  // Dragged off before 0.5 s: no hold, and the release away from the button buys nothing.
  const ui::Box box = s.canvas.Find("ExpRefill100")->WorldBox();
  s.canvas.PointerMove({box.x + box.w / 2, box.y + box.h / 2});
  s.canvas.PointerDown(ui::PointerButton::Left);
  s.Frames(6);
  s.canvas.PointerMove({box.x + box.w / 2, box.y - 40});
  ASSERT_NE(s.canvas.HitTest({box.x + box.w / 2, box.y - 40}), s.canvas.Find("ExpRefill100"));
  s.Frames(12);  // 0.6 s in all
  s.canvas.PointerUp(ui::PointerButton::Left);
  s.Frames(1);
  EXPECT_EQ(s.es.AutoRef, 0);
  EXPECT_EQ(s.es.ExpRefillBonusBD, BigValue(100));
}

// The page's tables come from content/data/shops/expshop.txt: 21 fixed buys, 6 share buys, 27 switches in
// the order the save's choices mean them, ten uniques adding 300 %.
TEST(ExpShopTables, TheFileHoldsTheShopsTablesAndRefusesAnotherShape) {
  EXPECT_EQ(ExpSizes()[5].units, 1e6);  // no 100,000 and no 10,000,000 size
  EXPECT_EQ(ExpSizes()[6].units, 1e8);
  EXPECT_EQ(MaxShare(), 0.99999);
  EXPECT_EQ(HalfShare(), 0.5);
  EXPECT_EQ(ExpShopPanel::BuyName(ExpLine::Limit, 6), "ExpLimit1m");
  EXPECT_EQ(ExpShopPanel::BuyName(ExpLine::Power, 8), "BuyExpPowerHalfMax");
  EXPECT_EQ(ExpShopPanel::LabelName(ExpLine::Refill, 9), "BuyRefMax");
  double added = 0;
  for (const ExpUniqueRow& u : ExpUniques()) added += u.adds;
  EXPECT_EQ(added, 300);

  const std::string file(*content::File("shops/expshop.txt"));
  EXPECT_NO_THROW(ParseExpShop("copy", file));
  auto without = [&file](std::string_view line) {
    std::string t = file;
    t.erase(t.find(line), line.size());
    return t;
  };
  auto swapped = [&file](std::string_view from, std::string_view to) {
    std::string t = file;
    t.replace(t.find(from), from.size(), to);
    return t;
  };
  const std::string bad[] = {
      without("size 1e8   100m  long  \"x100m\"\n"),  // six sizes
      without("unique ExpUnique502nd 50 \"Buy 50% for \"\n"),
      swapped("choice 8 HalfMax", "choice 8 Max"),  // choice 8 is the Half Max button
      swapped("choice 3 100", "choice 3 1000"),
      swapped("choice 5 10000", "choice 5 5000"),  // no such size
      swapped("share Max     0.99999", "share Max     1.5"),
      swapped("size 10    10    short", "size -10   10    short"),
      swapped("unique ExpUnique10    10", "unique ExpUnique10    ten"),
      file + "bonus 5\n",
  };
  for (const std::string& t : bad) EXPECT_THROW(ParseExpShop("copy", t), content::ContentError);
}

// ---- the kept texts -----------------------------------------------------------------------------------------

// The mana page on the screen, with what its labels would show if every text were built afresh now.
struct KeptScene : ExpScene {
  KeptScene() : ExpScene(true) {
    Tabs().ExpShopOpening();
    Tabs().ExpShopManaOpening();
    Frames(1);
  }
  std::string Text(std::string_view name) { return canvas.FindAs<ui::Label>(name)->Text(); }
  // Every kept label of the page, by name.
  std::vector<std::string> Labels() const {
    std::vector<std::string> names = {"ExpShopInfo", "SpeedBase", "SpeedTotal", "RefillBase",
                                      "RefillTotal", "PowerBase", "PowerTotal"};
    for (int l = 0; l < kExpLineCount; ++l) {
      names.push_back(ExpShopPanel::LabelName(static_cast<ExpLine>(l), kAutoHalfMax));
      names.push_back(ExpShopPanel::LabelName(static_cast<ExpLine>(l), kAutoMax));
    }
    return names;
  }
  std::vector<std::string> Shown() {
    std::vector<std::string> texts;
    for (const std::string& name : Labels()) texts.push_back(Text(name));
    return texts;
  }
  // The same labels from a display that keeps nothing: the texts of the figures of now.
  std::vector<std::string> Afresh() {
    const ExpShopDisplay kept = es.Display;
    es.Display = ExpShopDisplay{};
    es.ManaTexts();
    const ExpShopDisplay& d = es.Display;
    std::vector<std::string> texts = {d.ExpShopInfo, d.SpeedBase, d.SpeedTotal, d.RefillBase,
                                      d.RefillTotal, d.PowerBase, d.PowerTotal};
    for (std::size_t l = 0; l < static_cast<std::size_t>(kExpLineCount); ++l) {
      texts.push_back(d.HalfMaxLabels[l]);
      texts.push_back(d.MaxLabels[l]);
    }
    es.Display = kept;
    return texts;
  }
};

// The experience, the six mana texts and the six share labels are built again only when what they show moves.
// Each case changes one input (on top of the cases before it); one frame later the label named moved, and every
// label shows what a build from scratch shows.
TEST(ExpShopKeptTexts, EachTextFollowsEachOfItsInputs) {
  KeptScene s;
  s.SetExp(2e9);
  s.Frames(1);
  ASSERT_EQ(s.Shown(), s.Afresh());
  const std::string halfLimit = ExpShopPanel::LabelName(ExpLine::Limit, kAutoHalfMax);
  const std::string maxPower = ExpShopPanel::LabelName(ExpLine::Power, kAutoMax);
  const std::string halfRefill = ExpShopPanel::LabelName(ExpLine::Refill, kAutoHalfMax);
  struct Case {
    const char* what;
    std::function<void()> change;
    std::vector<std::string> labels;  // each moves
  };
  const Case cases[] = {
      {"the experience", [&] { s.SetExp(3e9); }, {"ExpShopInfo"}},
      {"the experience: what a share buys", [&] { s.SetExp(9e9); }, {halfLimit}},
      {"a fixed-size buy", [&] { s.es.BuySize(ExpLine::Limit, 2); }, {"SpeedBase"}},
      {"a buy: the line's level and the refill a tick",
       [&] { s.es.BuySize(ExpLine::Refill, 3); },
       {halfRefill, "RefillBase", "RefillTotal"}},
      {"a share buy: the mana power (at the rates' next refresh)",
       [&] {
         s.es.BuyShare(ExpLine::Power, HalfShare());
         s.Get<GameInfo>().ManaRefresh();
       },
       {"PowerBase", "PowerTotal"}},
      {"the hub's mana limit", [&] { s.gm->ManaLimitBD = BigValue(4.5e7); }, {"SpeedTotal"}},
      {"the event's base mana", [&] { s.Get<EventShop>().EventBaseMana = 40; }, {"PowerBase"}},
      {"the daily base mana", [&] { s.Get<DailyReward>().DailyBaseMana = 30; }, {"RefillBase"}},
      {"the hardest challenge",
       [&] { s.Get<AcceptChallenge>().CurrentChallenge = challenges::kHardestChallengeEver; },
       {"RefillBase"}},
      {"the number format", [&] { s.gm->NumberFormat = StringUtils::NF_SHORT; }, {"ExpShopInfo", maxPower}},
      {"the shop set aside by a challenge", [&] { s.es.TakeForChallenge(); }, {"SpeedBase"}},
      // Only the fixed-size labels move here, once the rates have settled: the screen must still copy them.
      {"a price with the fixed-size labels rebuilt",
       [&] {
         s.Frames(2);
         s.es.BuyLimitPriceBD = BigValue(777);
         s.es.ExpShopStates();
       },
       {ExpShopPanel::LabelName(ExpLine::Limit, 1)}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> before;
    for (const std::string& label : c.labels) before.push_back(s.Text(label));
    c.change();
    s.Frames(1);
    for (std::size_t k = 0; k < c.labels.size(); ++k) EXPECT_NE(s.Text(c.labels[k]), before[k]) << c.what;
    EXPECT_EQ(s.Shown(), s.Afresh()) << c.what;
  }
}

// The experience stands above every page: on the upgrades page it follows the experience alone, and the mana
// page shows what moved while it was closed as soon as it opens.
TEST(ExpShopKeptTexts, TheOtherPagesKeepTheExperienceAndTheManaPageCatchesUp) {
  KeptScene s;
  s.Tabs().ExpShopMiscOpening();
  s.SetExp(1234);
  s.Frames(1);
  EXPECT_EQ(s.Text("ExpShopInfo"), "1,234");
  s.es.ExpManaLimitBD = BigValue(5000);
  s.gm->NumberFormat = StringUtils::NF_ENGINEERING;
  s.Frames(1);
  s.Tabs().ExpShopManaOpening();
  s.Frames(1);
  EXPECT_EQ(s.Text("SpeedBase"), "Base Mana Limit\n" + StringUtils::ToShortString(BigValue(1005000), 6, 3, 2));
  EXPECT_EQ(s.Shown(), s.Afresh());
}

// A save imported over the running game writes the shop and the experience wholesale (and the number format):
// the labels show the loaded figures, not the ones built before the import.
TEST(ExpShopKeptTexts, TheTextsShowASaveImportedOverTheGame) {
  KeptScene s;
  s.SetExp(5e9);
  s.es.ExpManaLimitBD = BigValue(9000);
  s.Frames(1);
  const std::vector<std::string> saved = s.Shown();
  const std::string save = s.Get<SaveManager>().GetExportData();
  s.SetExp(7);
  s.es.ExpManaLimitBD = BigValue(0);
  s.gm->NumberFormat = StringUtils::NF_SCIENTIFIC;
  s.Frames(1);
  ASSERT_NE(s.Shown(), saved);
  s.runtime->services().clipboard->SetText(save);
  s.Get<SaveManager>().ImportFromClipboard();
  ASSERT_EQ(s.es.ExpManaLimitBD, BigValue(9000));
  s.Frames(1);
  EXPECT_EQ(s.Text("ExpShopInfo"), saved[0]);
  EXPECT_EQ(s.Text("SpeedBase"), saved[1]);
  EXPECT_EQ(s.Shown(), s.Afresh());
}

}  // namespace
}  // namespace vork
