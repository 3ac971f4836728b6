// The conjuring tab's detail pages for fixed states: the two level lists, the rituals' gates and hints, the
// left and right pages' figures, the cost's two forms and its rounding, the time text and the frame refresh.
#include <gtest/gtest.h>

#include "PanelScene.h"

namespace vork {
namespace {

// Drives the conjuring pages without the game screen: a case sets figures on the managers, calls a
// page method of the tooltip and compares the strings left in Display and the number in
// CurrentConjuring. The fixture first makes the cost factors and the bonus total neutral, so a
// changed factor can be seen alone. State carries over from step to step inside a test, so the
// order of its lines matters, while the next test starts on a new scene. Texts are built on the
// click; the cases about the refresh also show the tab and run frames.
struct ConjuringPages : ::testing::Test {
  test::PanelScene s;
  // The references are bound through s, so s has to stay declared above them: members are
  // initialised in declaration order.
  Tooltip& t = *s.tip;
  GameManager& gm = *s.gm;
  // A reference and not a copy, so it reads the latest page's text after a click or a frame.
  const std::string& body = t.Display.ConjuringDescriptionText;

  void SetUp() override {
    // Every cost factor and the bonus total at their neutral values.
    s.Get<SanctuaryTown>().SanctuaryBonus = 100;
    s.Get<Dungeon>().ConjuringBonus = 100;
    // A count, so its neutral value is 0, while the percentages around it are neutral at 100; a
    // count of 1 already halves the cost.
    gm.CLM->ConjurerConjuringCost = 0;
    gm.Challenge4Bonus = 100;
    gm.ATC->ConjuringBonusTotal = 1;
  }
  std::string Short(double v) const { return StringUtils::ToShortString(v, 9, 3, gm.NumberFormat); }
  std::string Short(const BigValue& v) const { return StringUtils::ToShortString(v, 9, 3, gm.NumberFormat); }
};

TEST_F(ConjuringPages, TheLevelListsNameEveryOpenSpellAndLockTheRest) {
  // Four digits, to see the separator in 1,234. This list has the left spells, an empty line and
  // then the right ones; the level column repeats the empty line so that the rows stay side by
  // side.
  gm.ABS->AbracaCurrentLevel = 1234;
  gm.LAS->LabalaLevel = 7;  // closed: its level is not shown
  t.ClickConjuringLevel();
  EXPECT_EQ(t.CurrentConjuring, 1);
  EXPECT_EQ(t.Display.ConjuringTitleText, "Conjuring Level");
  EXPECT_EQ(t.Display.ConjuringNameText,
            "Abraca\nHocus\nOpen\nIzzy\nSimsa\nAlak\nLocked\nLocked\nLocked\nLocked\n\nDabra\nPocus\nSesame\nLocked\n"
            "Locked\nLocked\nLocked\nLocked\nLocked\nLocked");
  EXPECT_EQ(t.Display.ConjuringLevelText, "1,234\n0\n0\n0\n0\n0\n0\n0\n0\n0\n\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0");

  // 225 is the highest stage gate tested here. Crappis and Labala need a purchase instead of a
  // stage, so with the three values set no line stays locked and Labala's level 7 appears.
  gm.MaxStage = 225;
  gm.ESS->ExpSpecialConjuring1 = 1;
  gm.PP->ConPerkI = 1;
  t.ClickConjuringLevel2();
  EXPECT_EQ(t.CurrentConjuring, 2);
  EXPECT_EQ(t.Display.ConjuringTitleText, "Conjuring Level Right");
  EXPECT_EQ(t.Display.ConjuringNameText,
            "Dabra\nPocus\nSesame\nWizzy\nLabim\nAzam\nCrappis\nBobbidi\nJadu Mantar\nLabala");
  EXPECT_EQ(t.Display.ConjuringLevelText, "0\n0\n0\n0\n0\n0\n0\n0\n0\n7");

  // Challenge 4 locks both lists whole; the ritual pages do not test it.
  gm.AC->CurrentChallenge = 4;
  t.ClickConjuringLevel();
  EXPECT_EQ(t.Display.ConjuringNameText,
            "Locked\nLocked\nLocked\nLocked\nLocked\nLocked\nLocked\nLocked\nLocked\nLocked\n\nLocked\nLocked\nLocked\n"
            "Locked\nLocked\nLocked\nLocked\nLocked\nLocked\nLocked");
  EXPECT_EQ(t.Display.ConjuringLevelText, "0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0");
  t.ClickConjuringLevel2();
  EXPECT_EQ(t.Display.ConjuringNameText,
            "Locked\nLocked\nLocked\nLocked\nLocked\nLocked\nLocked\nLocked\nLocked\nLocked");
  // Labala was bought above, so 22 is its page; the hint would have left 0.
  t.ClickLabala();
  EXPECT_EQ(t.CurrentConjuring, 22);
}

TEST_F(ConjuringPages, AClosedRitualShowsItsHintUntilTheNextPick) {
  // number is what CurrentConjuring becomes once the page opens, and stage is the first one that
  // opens it.
  struct Gate {
    void (Tooltip::*page)();
    int number;
    double stage;
    const char* hint;
  };
  const Gate gates[] = {
      {&Tooltip::ClickHappis, 9, 60, "Beat Stage 60"},        {&Tooltip::ClickBibbidi, 10, 60, "Beat Stage 60"},
      {&Tooltip::ClickWizzy, 16, 60, "Beat Stage 60"},        {&Tooltip::ClickJantarMantar, 11, 80, "Beat Stage 80"},
      {&Tooltip::ClickShaba, 12, 80, "Beat Stage 80"},        {&Tooltip::ClickLabim, 17, 80, "Beat Stage 80"},
      {&Tooltip::ClickAzam, 18, 120, "Beat Stage 120"},       {&Tooltip::ClickBobbidi, 20, 160, "Beat Stage 160"},
      {&Tooltip::ClickJaduMantar, 21, 225, "Beat Stage 225"},
  };
  for (const Gate& g : gates) {
    SCOPED_TRACE(g.hint + std::string(" ") + std::to_string(g.number));
    // One stage short, then the exact stage: Happis gives its hint at 59 and its page at 60. The
    // title is filled in between to show that the closed page clears it.
    gm.MaxStage = g.stage - 1;
    t.Display.ConjuringTitleText = "Conjuring Level";
    (t.*g.page)();
    EXPECT_EQ(t.CurrentConjuring, 0);
    EXPECT_EQ(body, g.hint);
    EXPECT_EQ(t.Display.ConjuringTitleText, "");
    gm.MaxStage = g.stage;
    (t.*g.page)();
    EXPECT_EQ(t.CurrentConjuring, g.number);
    EXPECT_TRUE(body.starts_with("<size=28>")) << body;
  }
  // The stage is 225 by now and both rituals are still closed: their gates do not look at it.
  t.ClickCrappis();
  EXPECT_EQ(body, "Buy in the Exp Shop");
  t.ClickLabala();
  EXPECT_EQ(body, "Buy in the Perk Shop");
  gm.ESS->ExpSpecialConjuring1 = 1;
  gm.PP->ConPerkI = 1;
  t.ClickCrappis();
  EXPECT_EQ(t.CurrentConjuring, 19);
  t.ClickLabala();
  EXPECT_EQ(t.CurrentConjuring, 22);

  // The hint's selection is 0: the frame leaves it alone, also once the ritual opens.
  gm.MaxStage = 0;
  s.Show("ConjuringFeature");
  t.ClickHappis();
  gm.MaxStage = 60;
  s.Frames(2);
  EXPECT_EQ(body, "Beat Stage 60");
  // A page whose ritual closes again (a new life) shows its hint on the next frame.
  t.ClickHappis();
  // Page 9 is selected here, so the frame runs it again, finds the gate closed and falls back to
  // the hint and selection 0.
  gm.MaxStage = 0;
  s.Frames(1);
  EXPECT_EQ(body, "Beat Stage 60");
  EXPECT_EQ(t.CurrentConjuring, 0);
}

TEST_F(ConjuringPages, AbracasPageReadsItsSixBlocks) {
  AbracaSpell& a = *gm.ABS;
  gm.DS->DabraPower = 3;
  a.AbracaPower = 10;
  gm.ATC->ConjuringBonusTotal = 1.5;
  // One below the switch, so the cost is written out with two decimals. The gain of a level is
  // DabraPower alone, 3%, while the current bonus is 10 × 3 × 1.5 = 45%. The missing 250 over the
  // 5 in the pool give 50 s at a mana power of 1.
  a.AbracaManaCostBD = BigValue(999999999);
  a.AbracaCurrentPowerBD = BigValue(0);
  a.AbracaPowerToLevelBD = BigValue(250);
  a.AbracaCurrentManaBD = BigValue(5);
  gm.ManaPowerBD = BigValue(1);
  t.ClickAbraca();
  EXPECT_EQ(t.CurrentConjuring, 3);
  EXPECT_EQ(body,
            "<size=28>Abraca</size>\n\nSacrifice 999,999,999.00 Mana to gain 3% Mana Refill\n\nYou will also get " +
                Short(1.0) + " Demons\n\nCurrent Bonus\n" + Short(45.0) + "%\n\nExp\n" + Short(0.0) + "/" +
                Short(250.0) + "\n\nTime Left\n50.0s");

  // The demons of a level: the market, the third challenge's count with the base, the conjurer, two trophies.
  gm.PTO->DemonMarketLevel = 2;
  gm.AC->Challenge3Slaves = 3;
  gm.CLM->ConjurerPerma = 4;
  gm.TM->ConjuringDemons1Bonus = 5;
  gm.TM->ConjuringDemons3Bonus = 6;
  t.ClickIzzy();  // base 2
  // 2 + 2 + 3 + 4 + 5 + 6 = 22. The base belongs to the spell: Abraca's page above gave 1.
  EXPECT_NE(body.find("You will also get " + Short(22.0) + " Demons"), std::string::npos) << body;

  // From a base cost of 1,000,000,000 the cost reads in short form.
  a.AbracaManaCostBD = BigValue(1e9);
  t.ClickAbraca();
  EXPECT_TRUE(body.starts_with("<size=28>Abraca</size>\n\nSacrifice " + Short(BigValue(1e9)) + " Mana")) << body;
}

TEST_F(ConjuringPages, TheCostIsFactoredRoundedToEvenAndItsFormFollowsTheBaseCost) {
  AbracaSpell& a = *gm.ABS;
  // Builds the page anew and cuts out what stands between "Sacrifice " (10 characters) and " Mana
  // to", so rewording that sentence breaks the helper.
  auto cost = [&] {
    t.ClickAbraca();
    const std::size_t from = body.find("Sacrifice ") + 10;
    return body.substr(from, body.find(" Mana to") - from);
  };
  s.Get<SanctuaryTown>().SanctuaryBonus = 50;
  a.AbracaManaCostBD = BigValue(25);
  // 12.5 goes to 12 here and 13.5 to 14 below. Rounding halves up would give 13 here and cutting
  // them off 13 there, so both cases are needed.
  EXPECT_EQ(cost(), "12.00");
  a.AbracaManaCostBD = BigValue(27);
  EXPECT_EQ(cost(), "14.00");
  // The factored cost is below the switch, the base cost is not: still the short form.
  a.AbracaManaCostBD = BigValue(1e9);
  EXPECT_EQ(cost(), Short(BigValue(5e8)));
  s.Get<SanctuaryTown>().SanctuaryBonus = 100;
  // The dungeon bonus and the conjurer's count divide the cost, while the challenge bonus
  // multiplies it as the sanctuary's does. Used as a factor, the dungeon's 200 would give 4,000.
  s.Get<Dungeon>().ConjuringBonus = 200;
  gm.CLM->ConjurerConjuringCost = 1;
  gm.Challenge4Bonus = 400;
  a.AbracaManaCostBD = BigValue(1000);
  EXPECT_EQ(cost(), "1,000.00");  // / 2 / 2 × 4

  // Bobbidi, Jadu Mantar and Labala switch at 100,000,000.
  gm.MaxStage = 225;
  // Neutral again, so the shown cost equals the base cost down to the last digit below the switch.
  gm.Challenge4Bonus = 100;
  s.Get<Dungeon>().ConjuringBonus = 100;
  gm.CLM->ConjurerConjuringCost = 0;
  gm.BOS->BobbidiManaCostBD = BigValue(99999999);
  t.ClickBobbidi();
  EXPECT_TRUE(body.starts_with("<size=28>Bobbidi</size>\n\nSacrifice 99,999,999.00 Mana")) << body;
  gm.BOS->BobbidiManaCostBD = BigValue(1e8);
  t.ClickBobbidi();
  EXPECT_TRUE(body.starts_with("<size=28>Bobbidi</size>\n\nSacrifice " + Short(BigValue(1e8)) + " Mana")) << body;
}

TEST_F(ConjuringPages, EachLeftFigureHasItsOwnForm) {
  gm.MaxStage = 80;
  // Wizzy's power scales Bibbidi and Happis, and Labim's scales Shaba, both in the gain of a level
  // and in the current figure.
  gm.WS->WizzyPower = 2;
  gm.BIS->BibbidiPower = 100;
  t.ClickBibbidi();
  EXPECT_TRUE(body.starts_with("<size=28>Bibbidi</size>\n(level 35 max)\n\nSacrifice ")) << body;
  EXPECT_NE(body.find(" Mana to divide Spirit refill timer by 1 + 0.02 * level\n\nYou will also get "),
            std::string::npos);
  EXPECT_NE(body.find(" Demons\n\nCurrent Multiplier\n1.0000\n\nExp\n"), std::string::npos) << body;
  gm.BIS->BibbidiPower = 110;
  t.ClickBibbidi();
  // The 10 above 100 times Wizzy's 2 make 20%, shown as 1 / 1.2 = 0.8333.
  EXPECT_NE(body.find("Current Multiplier\n0.8333\n\nExp\n"), std::string::npos) << body;

  gm.HAS->HappisPower = 1.25;  // 1.25 × 2 × 1 = 2.5: to the even neighbour, no "%"
  t.ClickHappis();
  EXPECT_NE(body.find(" Mana to gain 2 Spirit refill (Demons reproduction)\n\nYou will also get "), std::string::npos);
  EXPECT_NE(body.find("Current Bonus\n" + Short(2.0) + "\n\nExp\n"), std::string::npos) << body;

  gm.LBS->LabimPower = 1.5;
  gm.SHS->ShabaPower = 110;
  gm.ATC->ConjuringBonusTotal = 2;
  t.ClickShaba();
  // A level gives 5 × 1.5 = 7.5% without the bonus total; the current bonus includes it: (110 −
  // 100) × 1.5 × 2 = 30%.
  EXPECT_NE(body.find(" Mana to increase Demons meditation by 7.5%\n\nYou will also get "), std::string::npos) << body;
  EXPECT_NE(body.find("Current Bonus\n" + Short(30.0) + "%\n\nExp\n"), std::string::npos) << body;
}

TEST_F(ConjuringPages, RightPagesShowOneFieldOfTheirOwnSpell) {
  gm.MaxStage = 225;
  gm.ESS->ExpSpecialConjuring1 = 1;
  gm.PP->ConPerkI = 1;
  gm.ATC->ConjuringBonusTotal = 3;  // the right side does not use it
  gm.DS->DabraPower = 2.5;
  t.ClickDabra();
  EXPECT_TRUE(body.starts_with("<size=28>Dabra</size>\n\nSacrifice ")) << body;
  EXPECT_NE(body.find(" Mana to increase Abraca Base Mana Refill\nand Hocus Base Mana Power by 1%\n\nYou will also get "
                      "10 Temporary Demons (Assigned to Boost All)\n\nCurrent Bonus\n2.5x\n\nExp\n"),
            std::string::npos)
      << body;
  // level points into the live spell. The text is built on the click, so the loop has to write the
  // level first.
  struct Case {
    void (Tooltip::*page)();
    double* level;
    double value;
    const char* figure;
  };
  // Azam's figure falls with its level, from 1 at 0 to a half at 20. The others rise: 3 levels of
  // Crappis give 30%, 4 of Bobbidi give 8.
  const Case cases[] = {
      {&Tooltip::ClickAzam, &gm.AZS->AzamCurrentLevel, 0, "Current Multiplier\n1.0000\n\nExp\n"},
      {&Tooltip::ClickAzam, &gm.AZS->AzamCurrentLevel, 20, "Current Multiplier\n0.5000\n\nExp\n"},
      {&Tooltip::ClickCrappis, &gm.CS->CrappisCurrentLevel, 3, "Current Bonus\n30%\n\nExp\n"},
      {&Tooltip::ClickBobbidi, &gm.BOS->BobbidiLevel, 4, "Current Bonus\n8\n\nExp\n"},
      {&Tooltip::ClickJaduMantar, &gm.JAS->JaduMantarLevel, 5, "Current Bonus\n50%\n\nExp\n"},
      {&Tooltip::ClickLabala, &gm.LAS->LabalaLevel, 6, "Current Bonus\n60%\n\nExp\n"},
  };
  for (const Case& c : cases) {
    *c.level = c.value;
    (t.*c.page)();
    EXPECT_NE(body.find(c.figure), std::string::npos) << body;
  }
}

TEST_F(ConjuringPages, TheTimeTextFollowsThePoolAndTheNeed) {
  AbracaSpell& a = *gm.ABS;
  gm.ManaPowerBD = BigValue(1);
  a.AbracaPowerToLevelBD = BigValue(250);
  a.AbracaCurrentPowerBD = BigValue(0);
  // 250 are still missing, but an empty pool has no rate to divide by, so the page says Empty.
  a.AbracaCurrentManaBD = BigValue(0);
  t.ClickAbraca();
  EXPECT_TRUE(body.ends_with("\n\nTime Left\nEmpty")) << body;
  a.AbracaCurrentManaBD = BigValue(5);
  a.AbracaCurrentPowerBD = BigValue(250);
  t.ClickAbraca();
  EXPECT_TRUE(body.ends_with("\n\nTime Left\n0.0s")) << body;
  a.AbracaCurrentPowerBD = BigValue(0);
  // Over the pool of 5 this takes 1001 × 86,400 seconds, that is 1001 days, and a phrase replaces
  // the time.
  a.AbracaPowerToLevelBD = BigValue(5.0 * 86400 * 1001);
  t.ClickAbraca();
  EXPECT_TRUE(body.ends_with("\n\nTime Left\nThe never ending story")) << body;
}

TEST_F(ConjuringPages, TheFrameKeepsTheSelectedPageLiveAndTheManaPageIsTheSpellsOne) {
  s.Show("ConjuringFeature");
  gm.ABS->AbracaCurrentLevel = 1;
  t.ClickConjuringLevel();
  // Changed after the click, so the new level can reach the text only through the frame.
  gm.ABS->AbracaCurrentLevel = 2;
  s.Frames(1);
  EXPECT_TRUE(t.Display.ConjuringLevelText.starts_with("2\n"));
  t.ClickSimsa();
  gm.SIS->SimsaPower = 77;
  s.Frames(1);
  EXPECT_NE(body.find("Current Bonus\n" + Short(77.0 * gm.SES->SesamePower) + "%"), std::string::npos) << body;
  t.ClickManaInfo2();
  EXPECT_EQ(t.CurrentConjuring, 23);
  EXPECT_EQ(body, t.ManaInfoText());
  EXPECT_EQ(t.Display.ConjuringNameText, "");
}

}  // namespace
}  // namespace vork
