// The Synergy V2 pages: the exchange, the converter's panels and tiers, the mech panels with their locks,
// investment and sliders, and the page openers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "TributeScene.h"
#include "content/TributePages.h"
#include "core/base/StringUtils.h"
#include "synergy/SynergyMain.h"
#include "synergy/TributePageTexts.h"
#include "synergy/TributePanel.h"
#include "synergy/TributeTables.h"
#include "ui/Label.h"

namespace vork::test {
namespace {

using tribute::MechId;
using R = tribute::Resource;

// A fragment is enough for most panel checks, so a case can pin one phrase without repeating the
// whole text around it.
bool Has(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }
// Expected numbers pass through the shared formatter, so a case checks which value, limit and
// decimals a page uses and does not depend on how the formatter spells them.
std::string Short(double x, int limit, int dec) {
  return StringUtils::ToShortString(x, limit, dec, StringUtils::DefaultNumberFormat);
}

// ---- the exchange ----------------------------------------------------------------------------------------------

TEST(TributeExchange, BuysWhenTheEnergyCoversTheWholeCost) {
  struct Case {
    double sin;
    bool buys;
  };
  // A Comos costs 5,000,000 Sin, so three cost 15,000,000. One unit of energy less buys nothing at
  // all: there is no partial purchase of two, and the energy stays untouched.
  for (const Case c : {Case{15'000'000, true}, Case{14'999'999, false}}) {
    SCOPED_TRACE(c.sin);
    TributeScene s;
    TributeMain& t = *s.trm;
    s.Get<SynergyMain>().SinEnergyCurrent = c.sin;
    t.ExchangeInputAmount = 3;
    t.ClickComos();
    t.ClickSin();
    t.ClickExchange();
    EXPECT_EQ(t.ComosCurrent, c.buys ? 3 : 0);
    EXPECT_EQ(t.ComosTotal, c.buys ? 3 : 0);
    EXPECT_EQ(s.Get<SynergyMain>().SinEnergyCurrent, c.buys ? 0 : c.sin);
  }
}

TEST(TributeExchange, TheDescriptionNamesCostEnergyAndUnitsAndStaysAfterBuying) {
  TributeScene s;
  TributeMain& t = *s.trm;
  t.ExchangeInputAmount = 2;
  t.ClickTan();
  EXPECT_EQ(t.ExchangeDescription, "Select a resource & an energy") << "an energy alone";
  EXPECT_FALSE(t.ExchangeInputShown);
  EXPECT_FALSE(t.ExchangeButtonShown);
  t.ClickPomos();
  EXPECT_EQ(t.ExchangeDescription, "Exchange " + Short(2e9, 6, 2) + " Tan Energy for " + Short(2, 9, 3) + " Pomos");
  EXPECT_TRUE(t.ExchangeInputShown && t.ExchangeButtonShown);
  EXPECT_EQ(t.PriceTexts[2], Short(1e9, 3, 3) + "/1");
  // The selection arrays count from 0, with Pomos fourth among the resources and Tan third among
  // the energies. The Current fields differ: they count from 1 and use 0 for no selection.
  EXPECT_TRUE(t.ResourceSelected[3] && !t.ResourceSelected[0] && t.EnergySelected[2]);

  s.Get<SynergyMain>().TanEnergyCurrent = 4e9;
  const std::string before = t.ExchangeDescription;
  // The amount is changed behind the page's back. If buying rebuilt the description, it would now
  // speak of one Pomos and 1e9 energy instead of two and 2e9.
  t.ExchangeInputAmount = 1;
  t.ClickExchange();
  EXPECT_EQ(t.PomosCurrent, 1);
  EXPECT_EQ(t.ExchangeDescription, before) << "buying redraws nothing";
}

TEST(TributeExchange, TheAmountReadsOnlyAPlainRunOfDigitsWhileEditing) {
  TributeScene s;
  TributeMain& t = *s.trm;
  t.ClickComos();
  t.ClickSin();
  // Stands in for a keystroke. The editing flag has to be set before ChangeInput runs, because a
  // text that arrives while the field is not being edited is ignored.
  auto type = [&](std::string text) {
    t.ExchangeInputEditing = true;
    t.ExchangeInputText = std::move(text);
    t.ChangeInput();
  };
  type("1000");
  t.ExchangeInputEditing = false;
  t.ExitInput();
  EXPECT_EQ(t.ExchangeInputText, "1,000");
  struct Case {
    const char* text;
    std::int32_t amount;
  };
  // The rows share one scene, so their order matters: the rejected texts must come while the
  // amount is still 1,000. The rows beyond the 32-bit limit leave it at 2,147,483,647, and the
  // zero-padded 7 shows that the value decides, not the number of characters.
  const Case cases[] = {
      {"1,0005", 1000},
      {"", 1000},
      {"2.5", 1000},
      {"3e2", 1000},
      {"5k", 1000},
      {"2147483647", 2'147'483'647},
      {"2147483648", 2'147'483'647},
      {"12345678901", 2'147'483'647},
      {"0000000000002147483648", 2'147'483'647},
      {"000000000007", 7},
      {"0042", 42},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    type(c.text);
    EXPECT_EQ(t.ExchangeInputAmount, c.amount);
  }
  EXPECT_TRUE(Has(t.ExchangeDescription, " Sin Energy for 42 Comos"));
  t.ExchangeInputEditing = false;
  t.ExchangeInputText = "99";
  t.ChangeInput();
  EXPECT_EQ(t.ExchangeInputAmount, 42) << "not read unless the field is being edited";
  // Works in the other direction from ChangeInput: the amount is written back into the text, so
  // the unread 99 gives way to 42.
  t.InputUpdated();
  EXPECT_EQ(t.ExchangeInputText, "42");
  EXPECT_EQ(TributeMain::ValidateInput("12", 2, 'x'), StringUtils::ValidateInput("12", 2, 'x'));
  EXPECT_EQ(TributeMain::ValidateInput("12", 2, '7'), '7');
}

// Through the field on the screen: typing is read and left as typed; a text set while the field is not
// edited is not read and gives way to the amount.
TEST(TributeExchange, TheFieldReadsTypingAndRewritesATextSetWhileNotEdited) {
  TributeScene s(/*withScreen=*/true);
  TributeMain& t = *s.trm;
  s.Get<OpenCloseFeature>().TributeOpening();
  t.ClickComos();
  t.ClickSin();
  s.Frames(1);
  // Asserted and not just expected, because the amounts below mean nothing unless the typing
  // reached the field.
  ASSERT_TRUE(s.Type(TributePanel::kExchangeInput, "2500"));
  EXPECT_EQ(t.ExchangeInputAmount, 2500);
  EXPECT_EQ(t.ExchangeInputText, "2500") << "no rewrite while editing";
  auto& field = s.Element<ui::InputField>(TributePanel::kExchangeInput);
  // Leaving the field is what brings in the thousands separator. Doing it during typing would
  // change the text under the player's cursor, and a text with a comma is not read as an amount.
  field.EndEdit();
  EXPECT_EQ(t.ExchangeInputText, "2,500");
  s.Frames(1);
  field.SetText("9");
  EXPECT_EQ(t.ExchangeInputAmount, 2500);
  EXPECT_EQ(t.ExchangeInputText, "2,500");
}

TEST(TributeExchange, ThePageLiftsAnAmountBelowOneAndANegativeOneBuysNothing) {
  TributeScene s;
  TributeMain& t = *s.trm;
  s.Get<SynergyMain>().SinEnergyCurrent = 1e9;
  t.ClickComos();
  t.ClickSin();
  t.ExchangeInputAmount = -5;  // only a damaged save holds this
  // Five units below zero would cost −25,000,000, which any stock of energy covers. The cost test
  // alone would therefore pass, adding energy and taking Comos away, so the sign has to be ruled
  // out as well.
  t.ClickExchange();
  EXPECT_EQ(t.ComosCurrent, 0);
  EXPECT_EQ(s.Get<SynergyMain>().SinEnergyCurrent, 1e9);
  s.Get<OpenCloseFeature>().TributeOpening();
  s.Frames(1);
  EXPECT_EQ(t.ExchangeInputAmount, 1);
  EXPECT_EQ(t.ExchangeInputText, "1");
  EXPECT_EQ(t.ExchangeStockTexts[0], "Comos\n0");
  EXPECT_EQ(t.ExchangeEnergyTexts[0], "Sin\n" + Short(1e9, 6, 2));
}

// ---- the converter ---------------------------------------------------------------------------------------------

TEST(TributeConverter, TiersCostFiveTimesMoreEachAndPayFromStockThenInvestment) {
  TributeScene s;
  TributeMain& t = *s.trm;
  t.ClickComosTierLevel();
  // The cost is 10 × 5 ^ tier, so this stock pays for three tiers to the last unit: 10, 50 and
  // 250. The panel then has to name the fourth cost, 1,250, without another click on it.
  t.ComosCurrent = 10 + 50 + 250;
  for (double tier = 1; tier <= 3; ++tier) {
    t.ClickTieringUp();
    EXPECT_EQ(t.ComosTier, tier);
  }
  EXPECT_EQ(t.ComosCurrent, 0);
  EXPECT_TRUE(Has(t.ConverterInfoBonusText, "Tiering Up cost " + Short(1250, 6, 2) + " Comos"));

  t.ClickRefinedComosTierLevel();
  // Refined tiers start at 500 and grow by the same factor of five, so 3,000 invested is used up
  // by two of them.
  t.RefinedComosInvested = 500 + 2'500;
  t.ClickTieringUp();
  t.ClickTieringUp();
  EXPECT_EQ(t.RefinedComosTier, 2);
  EXPECT_EQ(t.RefinedComosInvested, 0);
  EXPECT_EQ(t.RefinedComosTotal, 0) << "only the invested amount pays";

  // 4 in stock and 10 invested pay the first tier's 10: the stock first, the rest from the investment.
  TributeScene u;
  TributeMain& v = *u.trm;
  v.RomosCurrent = 4;
  v.RomosInvested = 10;
  // Panel numbers advance by five from one resource to the next: the raw tier panels of Comos,
  // Romos and Atomos are 2, 7 and 12, and the raw boxes sit one place before them, at 1, 6 and 11.
  v.ClickConverter(7);
  v.ClickTieringUp();
  EXPECT_EQ(v.RomosCurrent, 0);
  // The stock gave its 4 and the investment the missing 6 of the cost of 10, which leaves 4
  // invested.
  EXPECT_EQ(v.RomosInvested, 4);
  EXPECT_EQ(v.RomosTier, 1);

  v.AtomosCurrent = 4.99;
  v.AtomosInvested = 5;
  v.ClickConverter(12);
  v.ClickTieringUp();
  EXPECT_EQ(v.AtomosTier, 0) << "9.99 is short of 10";
  EXPECT_EQ(v.AtomosCurrent + v.AtomosInvested, 9.99);
  v.ClickConverter(11);
  // With far more than enough in stock, the selected panel is the one thing that can stop this
  // purchase.
  v.AtomosCurrent = 1e9;
  v.ClickTieringUp();
  EXPECT_EQ(v.AtomosTier, 0) << "a box selected: nothing to tier";
}

TEST(TributeConverter, TierPanelsShowTheirBonusAndCountForms) {
  TributeScene s;
  TributeMain& t = *s.trm;
  struct Case {
    double tier, level;
    const char* bonus;
  };
  for (const Case c : {Case{1, 0, "Bonus: 10.00%"}, Case{0, 1, "Bonus: 2.50%"}}) {
    // One tier alone is worth 10% and one level alone 2.5%. Keeping the other at 0 in each case
    // shows the two shares separately.
    t.ComosTier = c.tier;
    t.ComosLevel = c.level;
    t.ClickComosTierLevel();
    EXPECT_TRUE(Has(t.ConverterInfoBonusText, c.bonus)) << t.ConverterInfoBonusText;
  }
  EXPECT_EQ(t.ConverterTitleText, "Comos Tier & Level");
  EXPECT_TRUE(t.UpgradeButton);
  EXPECT_EQ(t.UpgradeButtonText, "Tier Up");
  EXPECT_TRUE(t.ConverterSelected[1]);

  t.RefinedPomosTier = 2;
  // At 2.5% a level, 1,234 levels carry the bonus far beyond 1,000%, so tier and level are
  // expected in the short form. The 3 levels set further down bring it back below the limit and
  // the plain whole numbers return.
  t.RefinedPomosLevel = 1234;
  t.ClickConverter(19);
  // The refined panel writes tier and level whole below a 1,000 % bonus ... and short from there.
  EXPECT_TRUE(Has(t.ConverterInfoBonusText, "Tier\n" + Short(2, 9, 3) + "\nLevel\n" + Short(1234, 9, 3)));
  EXPECT_TRUE(Has(t.ConverterInfoBonusText, " Refined Pomos")) << t.ConverterInfoBonusText;
  t.RefinedPomosLevel = 3;
  t.ClickConverter(19);
  EXPECT_TRUE(Has(t.ConverterInfoBonusText,
                  "Tier\n2\nLevel\n3\n\nTier give 10% & Level give 2,5% (multi) bonus to "
                  "Pure Pomos generated"))
      << t.ConverterInfoBonusText;
}

TEST(TributeConverter, BoxesStateTheirOutputAndSwitchToTheShortFormAtAThousand) {
  TributeScene s;
  TributeMain& t = *s.trm;
  // The box must state what a fill would really pay: log10(1000) = 3 gives 3 ^ 3 = 27 refined
  // Comos and 2 ^ 3 = 8 experience, the same figures the bar produces.
  t.ComosInvested = 1000;
  t.ClickComosBox();
  EXPECT_EQ(t.ConverterInfoBonusText, "You have " + Short(1000, 6, 2) +
                                          " Comos\n\nComos generate 27.00 Refined Comos and gain 8.00 Experience each "
                                          "time the bar fill.\n\n");
  EXPECT_FALSE(t.UpgradeButton);
  // The output decides the form for the whole sentence: the experience of 2 ^ 7 = 128 goes through
  // the short form too, although it is below a thousand itself.
  t.ComosInvested = 10'000'000;  // 3^7 = 2187
  t.ClickComosBox();
  EXPECT_TRUE(Has(t.ConverterInfoBonusText,
                  "generate " + Short(2187, 6, 2) + " Refined Comos and gain " + Short(128, 6, 2) + " Experience"))
      << t.ConverterInfoBonusText;
  // The text follows the trophies as the fill does, 2 × 2187 = 4374, so the two calculations have
  // to be changed together.
  s.Get<TrophyMain>().SynV2RefBonus30Bonus = 1;
  s.Get<TrophyMain>().SynV2RefBonus70Bonus = 1;
  t.ClickComosBox();
  EXPECT_TRUE(Has(t.ConverterInfoBonusText, "generate " + Short(4374, 6, 2) + " Refined")) << "twice with both";

  t.PureRomosCurrent = 12.5;
  t.ClickPureRomosBox();
  EXPECT_EQ(t.ConverterInfoBonusText,
            "You have 12.50 Pure Romos\n\nPure Romos is used in the bottom Romos Mech feature to gain various bonuses");
}

TEST(TributeConverter, AddAndRemoveMoveTheAmountUnroundedAndSelectTheRawBox) {
  TributeScene s;
  TributeMain& t = *s.trm;
  t.ComosCurrent = 10;
  // The shared mana input holds the amount that add and remove buttons move. A fraction shows that
  // nothing is rounded on the way: 10 becomes 7.5 in stock and 2.5 invested.
  s.gm->SetManaInputBD(BigValue(2.5));
  t.AddComos();
  EXPECT_EQ(t.ComosCurrent, 7.5);
  EXPECT_EQ(t.ComosInvested, 2.5);
  EXPECT_EQ(t.CurrentConverter, 1);
  // 1e400 does not fit in a double. The removal still has to end at what is invested, so 2.5 comes
  // back and the stock is exactly 10 again, with no infinity left in either field.
  s.gm->SetManaInputBD(BigValue(1, 400));
  t.RemoveComos();
  EXPECT_EQ(t.ComosInvested, 0);
  EXPECT_EQ(t.ComosCurrent, 10);
}

TEST(TributeConverter, ThePageSummarisesTheUnlockedResources) {
  TributeScene s;
  TributeMain& t = *s.trm;
  t.ComosCurrent = 1;
  t.RomosCurrent = 2;
  t.AtomosCurrent = 3;
  t.PomosCurrent = 4;
  s.Get<OpenCloseFeature>().TributeOpening();
  t.OpenConverter();
  s.Frames(1);
  EXPECT_EQ(t.ConverterSummaryText, "Comos: 1");
  EXPECT_TRUE(t.ConverterRows[1].raw.empty()) << "a locked row is not written";
  // Each of these is the mech whose level 100 opens the next resource: Romos, Atomos and Pomos in
  // turn. No page is reopened, so the next frame alone has to bring in the new rows and summary
  // lines.
  t.ComosEssenceLevel = t.RomosDungeonBonusesLevel = t.AtomosSlimeBonusesLevel = 100;
  s.Frames(1);
  EXPECT_EQ(t.ConverterSummaryText, "Comos: 1\nRomos: 2\nAtomos: 3\nPomos: 4");
  EXPECT_EQ(t.ConverterRows[3].pure, "Pure Pomos\n0");
  EXPECT_EQ(t.ConverterRows[0].rawTierLevel, "T0   L0");
  EXPECT_EQ(t.ConverterRows[0].rawExpText, "0 / 100");
}

// ---- the mechs -------------------------------------------------------------------------------------------------

TEST(TributeMechs, APanelStatesBonusRateExperienceAndTimeLeft) {
  struct Case {
    double qty, pureTotal;
    const char* rate;
    const char* left;
  };
  // With 1,000 invested the rate is 1000 / 500 × 50 = 100 a second, and 500 experience takes 5
  // seconds. With nothing invested but a pure total of 1,000 the stated rate stays 0.00, yet the
  // time is what investing 1,000 would give. With neither, a rate of 0.1 gives 5,000 seconds, or
  // 1:23:20.
  const Case cases[] = {{0, 0, "0.00", "1:23:20"}, {0, 1000, "0.00", "5"}, {1000, 0, "100.00", "5"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.left);
    TributeScene s;
    TributeMain& t = *s.trm;
    t.MechExpBonus = 1;
    t.ComosOffDefQty = c.qty;
    t.PureComosTotal = c.pureTotal;
    t.ClickComosOffDef();
    EXPECT_EQ(t.CurrentComosMech, 1);
    EXPECT_EQ(t.MechTitle[0], "Offense & Defense");
    EXPECT_EQ(t.MechDescription[0], "Multiply Off & Def by 1% per level.\n\nCurrent Bonus\n0.00%\n\nYou gain " +
                                        std::string(c.rate) + " Exp per second.\n\nExp: 0 / " + Short(500, 6, 2) +
                                        "\n\n" + c.left);
  }
}

TEST(TributeMechs, BonusesAtLevelHundredAndTheGatheringFactor) {
  TributeScene s;
  TributeMain& t = *s.trm;
  struct Case {
    MechId mech;
    double level;
    const char* bonus;
  };
  // Bonuses compound per level, they do not add up: 1.01 ^ 100 − 1 is 170.48%, where adding would
  // give 100%. The gold and mana rows match 1.005 and 1.0025 a level in the same way.
  const Case cases[] = {{MechId::ComosOffDef, 100, "170.48%"},
                        {MechId::ComosGold, 100, "64.67%"},
                        {MechId::ComosManaRef, 100, "28.36%"},
                        // The gathering runs take 1.05 a level, and so does its panel.
                        {MechId::RomosGathExp, 1, "Multiply Gathering Exp by 5% per level.\n\nCurrent Bonus\n5.00%"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bonus);
    t.MechLevel(c.mech) = c.level;
    t.ClickMech(c.mech);
    // Each resource has its own mech window with its own title and description, so the text is
    // looked up by the resource the mech belongs to.
    EXPECT_TRUE(Has(t.MechDescription[static_cast<std::size_t>(tribute::ResourceOf(c.mech))], c.bonus));
  }
  t.MechLevel(MechId::RomosGathExp) = 10;
  s.Get<OpenCloseFeature>().TributeOpening();
  t.OpenRomosMech();
  s.Frames(1);
  EXPECT_EQ(t.MechRows[static_cast<std::size_t>(MechId::RomosGathExp)].bonus,
            Short((std::pow(1.05, 10) - 1) * 100, 6, 2));
}

TEST(TributeMechs, TimeLeftTexts) {
  struct Case {
    double seconds;
    const char* text;
  };
  // Fractions of a second are cut off, so 59.9 reads 59. The form changes at a minute, an hour and
  // a day: 90,061 seconds are 86,400 + 3,600 + 60 + 1, hence 1 Days 1:01:01.
  const Case cases[] = {{59.9, "59"},
                        {60, "01:00"},
                        {3'599, "59:59"},
                        {3'600, "1:00:00"},
                        {86'399, "23:59:59"},
                        {86'400, "1 Days 0:00:00"},
                        {90'061, "1 Days 1:01:01"},
                        {0, "0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(TributePageTexts::TimeLeft(c.seconds), c.text);
  }
  TributeScene s;
  TributeMain& t = *s.trm;
  t.MechExpBonus = 1;
  EXPECT_EQ(t.TributeTimeleft(0, 0, 500, 0), "1:23:20") << "the rate is at least 0.1";
  // Experience above the target: the level comes with the next fill, so nothing is left to wait.
  EXPECT_EQ(t.TributeTimeleft(1000, 0, 500, 20'000), "0");
}

TEST(TributeMechs, LocksOpenAtLevelHundredOfTheMechBefore) {
  TributeScene s;
  TributeMain& t = *s.trm;
  t.ComosOffDefLevel = 99;
  t.OpenComosMech();
  EXPECT_TRUE(t.MechLocked(MechId::ComosGold));
  t.ComosOffDefLevel = 100;
  // The level was written directly, which leaves the stored locks as they were, so an opener is
  // called to work them out again before they are read.
  t.OpenComosMech();
  EXPECT_FALSE(t.MechLocked(MechId::ComosGold));
  // Locks look one mech back and no further: the gold mech has just opened but is still at level
  // 0, so the one after it stays shut.
  EXPECT_TRUE(t.MechLocked(MechId::ComosManaPow));
  EXPECT_TRUE(t.ResourceLocked(R::Romos));
  t.ComosEssenceLevel = 100;
  t.OpenExchange();
  EXPECT_FALSE(t.ResourceLocked(R::Romos)) << "whatever the other Comos levels";
  EXPECT_TRUE(t.ResourceLocked(R::Atomos));

  // A fill that reaches 100 refreshes the locks; one from 100 to 101 does not.
  TributeScene u;
  TributeMain& v = *u.trm;
  v.MechExpBonus = 1;
  v.ComosOffDefLevel = 99;
  // Exactly the target for level 99, so a fill that gains nothing still makes the step to 100, and
  // the lock change can be put down to that level-up alone.
  v.ComosOffDefExpCurrent = tribute::MechTarget(MechId::ComosOffDef, 99);
  v.ComosOffDefQty = 1;
  v.OpenComosMech();
  v.ComosOffDefBarFill(0);
  EXPECT_EQ(v.ComosOffDefLevel, 100);
  EXPECT_FALSE(v.MechLocked(MechId::ComosGold));
  v.ComosEssenceLevel = 99;
  v.ComosEssenceExpCurrent = tribute::MechTarget(MechId::ComosEssence, 99);
  v.ComosEssenceBarFill(0);
  EXPECT_FALSE(v.ResourceLocked(R::Romos)) << "mech 9 at 100 opens Romos";
  v.ComosGoldLevel = 0;
  v.MechLocks[static_cast<std::size_t>(MechId::ComosManaPow)] = true;
  v.ComosOffDefExpCurrent = tribute::MechTarget(MechId::ComosOffDef, 100);
  v.ComosOffDefBarFill(0);
  EXPECT_EQ(v.ComosOffDefLevel, 101);
  EXPECT_TRUE(v.MechLocked(MechId::ComosManaPow)) << "101 runs no refresh";
}

TEST(TributeMechs, ThePageShowsLevelQuantityAndBonusOfEachRow) {
  TributeScene s(true);
  TributeMain& t = *s.trm;
  s.Get<OpenCloseFeature>().TributeOpening();
  t.OpenComosMech();
  t.PureComosCurrent = 5;
  struct Case {
    double level;
    const char* bonus;
  };
  // The bonus loses its decimals as it grows: 1.01 ^ 10 gives 10.46 with two places, while 1.01 ^
  // 20 gives 22.02 and is shown as 22. The level is set directly, so a frame has to pass before
  // the row is read.
  for (const Case c : {Case{0, "0.00"}, Case{10, "10.46"}, Case{20, "22"}, Case{100, "170"}}) {
    t.ComosOffDefLevel = c.level;
    s.Frames(1);
    EXPECT_EQ(t.MechRows[0].bonus, c.bonus);
  }
  EXPECT_EQ(t.MechStockTexts[0], "Pure Comos\n5");
  EXPECT_EQ(t.MechRows[0].level, "100");
  // On the screen the level and the quantity are the bare short forms; the words are captions of their own.
  t.ComosOffDefQty = 1234567;
  s.Frames(1);
  using TributePanel::MechName;
  EXPECT_EQ(s.Element<ui::Label>(MechName(MechId::ComosOffDef, "LevelText")).Text(), Short(100, 6, 2));
  EXPECT_EQ(s.Element<ui::Label>(MechName(MechId::ComosOffDef, "QtyText")).Text(), Short(1234567, 6, 2));
  EXPECT_EQ(s.Element<ui::Label>(MechName(MechId::ComosOffDef, "LevelCaption")).Text(), "Lv");
  EXPECT_EQ(s.Element<ui::Label>(MechName(MechId::ComosOffDef, "QtyCaption")).Text(), "Qty");
}

TEST(TributeMechs, MovesAreUnroundedAndCappedAtTheSource) {
  struct Case {
    double stock, amount, stockAfter, qtyAfter;
  };
  const double big = 3e300;
  // The rows cover an ordinary move, an amount above the stock, one equal to it, a fraction, and
  // zero against a huge stock. Stock and quantity together must come to the starting stock in
  // every row.
  const Case cases[] = {
      {100, 25, 75, 25}, {40, 100, 0, 40}, {100, 100, 0, 100}, {100, 0.5, 99.5, 0.5}, {big, 0, big, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    TributeScene s;
    TributeMain& t = *s.trm;
    t.PureAtomosCurrent = c.stock;
    s.gm->SetManaInputBD(BigValue(c.amount));
    t.AddMech(MechId::AtomosMCR);
    EXPECT_EQ(t.PureAtomosCurrent, c.stockAfter);
    EXPECT_EQ(t.AtomosMCRQty, c.qtyAfter);
    // A move also acts as a click on the mech: it selects the place and fills in the title, even
    // in the row where nothing is moved.
    EXPECT_EQ(t.CurrentAtomosMech, 3) << "the mech is selected in every case";
    EXPECT_EQ(t.MechTitle[2], "MCR");
  }
  TributeScene s;
  TributeMain& t = *s.trm;
  t.PureComosCurrent = big;
  s.gm->SetManaInputBD(BigValue(1, 400));
  t.AddMech(MechId::ComosGold);
  EXPECT_EQ(t.ComosGoldQty, big) << "an amount past the double range moves the whole stock";
  // The input still holds 1e400, so the removal is capped at the quantity just as the addition was
  // capped at the stock, and 3e300 makes the round trip without loss.
  t.RemoveMech(MechId::ComosGold);
  EXPECT_EQ(t.ComosGoldQty, 0);
  EXPECT_EQ(t.PureComosCurrent, big);
}

TEST(TributeMechs, ARemovalKeepsLevelAndExperience) {
  TributeScene s;
  TributeMain& t = *s.trm;
  t.ComosExpLevel = 12;
  t.ComosExpExpCurrent = 300;
  t.ComosExpQty = 50;
  // Far more than the 50 invested, so the mech is emptied completely. That matters for the frames
  // that follow, where a remainder would gain experience.
  s.gm->SetManaInputBD(BigValue(1e9));
  t.RemoveMech(MechId::ComosExp);
  EXPECT_EQ(t.PureComosCurrent, 50);
  EXPECT_EQ(t.ComosExpLevel, 12);
  EXPECT_EQ(t.ComosExpExpCurrent, 300);
  s.Frames(60);
  EXPECT_EQ(t.ComosExpExpCurrent, 300) << "an empty mech gains nothing";
}

TEST(TributeMechs, OpeningAWindowSetsItsSliders) {
  TributeScene s;
  TributeMain& t = *s.trm;
  t.ComosOffDefExpCurrent = 250;
  t.ComosGoldLevel = 1;
  t.ComosGoldExpCurrent = 1503;  // Comos mech 2 at level 1: 3 × 1000 × 1.0025 = 3007.5 → 3008
  // Far beyond this mech's target; the slider is a share of the full bar and has to stop at 1.
  t.ComosManaPowExpCurrent = 1e9;
  t.AntiFlickering = 1;  // the opener sets them regardless
  t.OpenComosMech();
  EXPECT_EQ(t.ExpSlider(MechId::ComosOffDef), 0.5f);
  // Sliders are stored in single precision, so the expected share is divided as a double and then
  // narrowed, which makes the exact comparison possible.
  EXPECT_EQ(t.ExpSlider(MechId::ComosGold), static_cast<float>(1503.0 / 3008));
  EXPECT_EQ(t.ExpSlider(MechId::ComosManaPow), 1.0f);
  EXPECT_EQ(tribute::MechTarget(MechId::ComosOffDef, 1), 1503);
  t.ComosOffDefLevel = 1;
  t.ComosOffDefExpCurrent = 751.5;
  t.OpenComosMech();
  EXPECT_EQ(t.ExpSlider(MechId::ComosOffDef), 0.5f) << "half of the level-1 target, 1503";
}

// ---- the window ------------------------------------------------------------------------------------------------

TEST(TributeWindow, TheTabOpensOnTheExchangePage) {
  TributeScene s;
  TributeMain& t = *s.trm;
  // Fills the state with another window, an exchange choice, a converter box and a mech selection,
  // so that the opening has something to clear in each place checked below.
  t.OpenPomosMech();
  t.ClickComos();
  t.ClickSin();
  t.ClickComosBox();
  // Set by hand as a marker: a reset that reached beyond the Comos mechs would turn this 4 into 0.
  t.CurrentRomosMech = 4;
  s.Get<OpenCloseFeature>().TributeOpening();
  EXPECT_TRUE(t.ExchangeWindow);
  EXPECT_FALSE(t.ConverterWindow || t.ComosMechWindow || t.RomosMechWindow || t.AtomosMechWindow || t.PomosMechWindow ||
               t.ShopWindow);
  EXPECT_EQ(t.CurrentResource, 0);
  EXPECT_EQ(t.CurrentEnergy, 0);
  EXPECT_EQ(t.CurrentConverter, 0);
  EXPECT_EQ(t.CurrentRomosMech, 4) << "only the Comos selection is cleared";
  EXPECT_FALSE(t.ExchangeInputShown || t.ExchangeButtonShown || t.ResourceSelected[0] || t.ConverterSelected[0]);
  EXPECT_EQ(t.ExchangeDescription, "Select a resource & an energy");
  EXPECT_TRUE(t.PriceTexts[0].empty());
  EXPECT_EQ(t.ExchangeInputText, "1");
}

TEST(TributeWindow, AMechOpenerClearsItsOwnSelection) {
  TributeScene s;
  TributeMain& t = *s.trm;
  t.OpenComosMech();
  t.ClickComosMeditation();
  EXPECT_EQ(t.CurrentComosMech, 4);
  // Selects a mech whose own window is closed. Reopening the Comos window must leave this choice
  // alone, since each mech window remembers its own.
  t.ClickAtomosMCR();
  t.OpenConverter();
  EXPECT_TRUE(t.ConverterWindow && !t.ComosMechWindow);
  EXPECT_EQ(t.ConverterInfoBonusText, "Select a Converter for more info");
  t.OpenComosMech();
  EXPECT_EQ(t.CurrentComosMech, 0);
  EXPECT_EQ(t.MechDescription[0], "Select a Mech for more info");
  EXPECT_TRUE(t.MechTitle[0].empty());
  EXPECT_EQ(t.CurrentAtomosMech, 3) << "the other windows keep theirs";
}

TEST(TributeWindow, ShopPagesAndTheShopOpener) {
  TributeScene s;
  TributeMain& t = *s.trm;
  t.OpenTributeShop();
  // Puts a purchase in place first, since the page change has to drop it: a purchase button left
  // over from another page would act on something no longer in view.
  s.trs->ClickTSDailyTrophy();
  t.OpenTributeShopPage2();
  EXPECT_TRUE(t.TSPage2Window && !t.TSPage1Window && !t.TSPage3Window && t.ShopWindow);
  EXPECT_EQ(s.trs->CurrentPurchase, 0);
  EXPECT_FALSE(s.trs->Texts.PurchaseButtonShown);
  // Coming from page 2, the opener must go back to page 1 and not to the page last seen.
  t.OpenTributeShop();
  EXPECT_TRUE(t.TSPage1Window && !t.TSPage2Window);
  EXPECT_FALSE(t.ExchangeWindow);
}

// ---- played through --------------------------------------------------------------------------------------------

// Energy buys Comos, the Comos is invested and tiered up, its bars refine it into pure Comos, a mech fed with
// it reaches level 100 and the next mech opens; all on the frame clock.
TEST(TributePlay, FromEnergyToTheSecondMech) {
  TributeScene s;
  TributeMain& t = *s.trm;
  s.HoldAchievements();
  s.Get<SynergyMain>().SinEnergyCurrent = 5e6 * 1'000'010;
  s.Get<OpenCloseFeature>().TributeOpening();
  t.ClickComos();
  t.ClickSin();
  // The 10 beyond a million are meant for the first tier. Once 1e6 is invested they are what
  // remains in stock, and as the stock pays first, the tier costs exactly them and leaves the
  // investment whole.
  t.ExchangeInputAmount = 1'000'010;
  t.ClickExchange();
  EXPECT_EQ(t.ComosCurrent, 1'000'010);
  EXPECT_EQ(s.Get<SynergyMain>().SinEnergyCurrent, 0);

  t.OpenConverter();
  s.gm->SetManaInputBD(BigValue(1e6));
  t.AddComos();
  t.ClickComosTierLevel();
  t.ClickTieringUp();
  EXPECT_EQ(t.ComosTier, 1);
  EXPECT_EQ(t.ComosCurrent, 0);
  // One batch is 100 passes of 60 seconds, long enough for the raw bars to feed the refined stage
  // and for that stage to pay pure Comos within a single frame.
  t.TributeTime = 6000;
  s.Frames(1);
  EXPECT_GT(t.PureComosCurrent, 0);
  EXPECT_GT(t.ConverterRows[0].rawExp, 0.0f);

  t.OpenComosMech();
  // Replaces the refined yield with a round sum so that the mech part does not depend on how much
  // the bars produced.
  t.PureComosCurrent = 1e9;
  s.gm->SetManaInputBD(BigValue(1e9));
  t.AddMech(MechId::ComosOffDef);
  EXPECT_EQ(t.ComosOffDefQty, 1e9);
  t.ClickComosOffDef();
  // A pass gains 1e9 / 500 × 3,000 = 6e9 experience, far above the level-99 target of 3,077,271,
  // but a fill raises one level at most, so the levels come from the 100 passes a frame. The limit
  // of 40 frames makes a stalled mech fail the test instead of hanging it.
  for (int frame = 0; frame < 40 && t.ComosOffDefLevel < 100; ++frame) {
    t.TributeTime2 = 6000;
    s.Frames(1);
  }
  EXPECT_GE(t.ComosOffDefLevel, 100);
  EXPECT_FALSE(t.MechLocked(MechId::ComosGold));
  EXPECT_TRUE(t.MechLocked(MechId::ComosManaPow));
  EXPECT_TRUE(Has(t.MechDescription[0],
                  "Current Bonus\n" + TributePageTexts::Percent((std::pow(1.01, t.ComosOffDefLevel) - 1) * 100, 0)))
      << "the selected panel follows its fills";
}

// A 6000 s batch with the converter shown and a mech selected ends with the texts one handler call gives.
// Which fills rewrite a selected panel, and when the converter sliders move: a level rewrites the stage's
// selected box whether the page shows or not; a full bar rewrites the receiving box and every fill moves the
// sliders only with the page shown. A mech's fill rewrites its window's panel only with the window open and
// that mech selected.
TEST(TributePlay, FillsRewriteASelectedPanelOnlyWhenThePageAndTheSelectionAllow) {
  struct ConverterCase {
    const char* name;
    bool shown;
    int selected;  // 1 the Comos box, 3 the refined Comos box (the raw bar's receiver), 4 another panel
    bool levels, panel, sliders;
  };
  const ConverterCase converterCases[] = {
      {"hidden, a level", false, 1, true, true, false},      {"shown, a level", true, 1, true, true, true},
      {"hidden, a full bar", false, 3, false, false, false}, {"shown, a full bar", true, 3, false, true, true},
      {"shown, another panel", true, 4, true, false, true},
  };
  const tribute::StageRow& raw = tribute::StageOf(tribute::Stage::ComosRaw);
  for (const ConverterCase& c : converterCases) {
    SCOPED_TRACE(c.name);
    TributeScene s;
    TributeMain& t = *s.trm;
    t.TributeTime = t.TributeTime2 = 0;  // no pass of the frame's own
    t.*raw.invested = 1;
    // Experience is 2 ^ 0 = 1 for the bar that follows. Starting from the full level-0 target
    // makes that bar raise a level; starting from 0 it stays far short of 100, so the same fill
    // serves both kinds of case.
    t.*raw.exp = c.levels ? tribute::StageTarget(tribute::Stage::ComosRaw, 0) : 0;
    t.OpenConverter();
    t.ClickConverter(c.selected);
    // Switching to the exchange hides the converter but keeps its selected panel, which is the
    // combination the hidden cases need.
    if (!c.shown) t.OpenExchange();
    // Neither this text nor a timer of −1 is something a redraw would produce, so any change from
    // them proves that the panel or the sliders were written.
    t.ConverterInfoBonusText = "stale";
    t.ConverterRows[0].rawTimer = -1;
    t.ComosBarfill(static_cast<float>(raw.length));
    ASSERT_EQ(t.*raw.level, c.levels ? 1 : 0);
    // The results are read after a frame and not right after the fill, so a redraw that waits for
    // the end of the frame counts too. With both clocks at 0 the frame adds no bar of its own.
    s.Frames(1);
    EXPECT_EQ(t.ConverterInfoBonusText != "stale", c.panel) << t.ConverterInfoBonusText;
    // Checked apart from the panel text, as the two follow different rules: a hidden page can have
    // its panel rewritten without its sliders, and a shown one its sliders without the panel.
    EXPECT_EQ(t.ConverterRows[0].rawTimer != -1, c.sliders);
  }

  struct MechCase {
    const char* name;
    bool open;
    int selected;  // the Comos window's selected place; the fill is mech 1's
    bool panel;
  };
  const MechCase mechCases[] = {
      {"open, selected", true, 1, true},
      {"open, another selected", true, 2, false},
      {"open, none selected", true, 0, false},
      {"closed, selected", false, 1, false},
  };
  for (const MechCase& c : mechCases) {
    SCOPED_TRACE(c.name);
    TributeScene s;
    TributeMain& t = *s.trm;
    t.TributeTime = t.TributeTime2 = 0;
    // The flag is set directly because the opener would clear the selection the case is about.
    t.ComosMechWindow = c.open;
    t.CurrentComosMech = c.selected;
    t.MechDescription[0] = "stale";
    // The quantity and the span are both 0, so nothing is gained. In the open and selected case
    // the panel is still rewritten, which ties the redraw to the fill itself and not to a change
    // in experience.
    t.ComosOffDefBarFill(0);
    s.Frames(1);
    EXPECT_EQ(t.MechDescription[0] != "stale", c.panel) << t.MechDescription[0];
  }
}

TEST(TributePlay, ABatchFrameEndsWithTheLastFillsTexts) {
  TributeScene s;
  TributeMain& t = *s.trm;
  s.HoldAchievements();
  // Gives each stage something to refine, so bars of many stages finish during the batch and an
  // outdated text from an early pass would differ from the final one.
  for (int k = 0; k < tribute::kStageCount; ++k) t.*tribute::StageOf(tribute::StageAt(k)).invested = 1e6;
  t.ComosOffDefQty = 1e6;
  s.Get<OpenCloseFeature>().TributeOpening();
  t.OpenConverter();
  t.ClickRefinedComosBox();
  t.ComosMechWindow = true;  // a window open by its own flag while another page shows
  t.ClickComosOffDef();
  t.TributeTime = t.TributeTime2 = 6000;
  s.Frames(1);
  const std::string converter = t.ConverterInfoBonusText, mech = t.MechDescription[0];
  const float slider = t.ConverterRows[0].rawTimer;
  // Builds the same panels afresh from the state the batch left behind. If they match the copies
  // taken before, the frame ended on the last fill's figures and not on those of some earlier
  // pass.
  t.ClickRefinedComosBox();
  t.ClickComosOffDef();
  EXPECT_EQ(t.ConverterInfoBonusText, converter);
  EXPECT_EQ(t.MechDescription[0], mech);
  t.ConverterUISlider();
  EXPECT_EQ(t.ConverterRows[0].rawTimer, slider);
  EXPECT_GT(t.ComosOffDefLevel, 0);
}

}  // namespace
}  // namespace vork::test
