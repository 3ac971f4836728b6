// The spells tab's and the demons tab's detail pages: each page's text for a fixed state, its hints and
// challenge bars, and the number forms that switch at their thresholds.
#include <gtest/gtest.h>

#include "PanelScene.h"

namespace vork {
namespace {

// Puts fixed values on the managers, calls the spell and demon page methods of the tooltip and
// compares the texts in Display, without the game screen. CurrentSpell and CurrentDemons hold the
// number of the open page and are 0 after a hint or a challenge bar. Several tests walk one scene
// through a row of states, so completions, levels and challenges set early still count in the
// later steps.
struct CorePages : ::testing::Test {
  test::PanelScene s;
  Tooltip& t = *s.tip;
  GameManager& gm = *s.gm;
  AcceptChallenge& ac = s.Get<AcceptChallenge>();
};

TEST_F(CorePages, ASpellPageShowsItsModuleOrWhatOpensIt) {
  // Methods and modules go by weapon names and the pages by spell names: the module "Sword" has
  // the heading Magic Missile. The body is compared with FormatTrainingTT itself, so a change in
  // that text does not break this test.
  t.ClickSwordTraining();
  EXPECT_EQ(t.CurrentSpell, 1);
  EXPECT_EQ(t.Display.SpellDescriptionText, "<size=28>Magic Missile</size>\n\n" + t.FormatTrainingTT("Sword"));
  // Filled beforehand to show that the hint clears the title.
  t.Display.SpellTitleText = "Spell Level";
  t.ClickCrossbowTraining();
  EXPECT_EQ(t.CurrentSpell, 0);  // a hint is not refreshed
  EXPECT_EQ(t.Display.SpellTitleText, "");
  EXPECT_EQ(t.Display.SpellDescriptionText, "Buy this Spell in the Exp Shop");
  t.ClickKatanaTraining();
  EXPECT_EQ(t.Display.SpellDescriptionText, "Complete Inferno Challenge");
  t.ClickClaymore2Training();
  EXPECT_EQ(t.Display.SpellDescriptionText, "Complete OPM Challenge");
  ac.Challenge10Completion = 2;
  t.ClickClaymore2Training();
  EXPECT_EQ(t.CurrentSpell, 16);
  EXPECT_TRUE(t.Display.SpellDescriptionText.starts_with("<size=28>Devil's Fork</size>\n\nIncrease your offense"));
  t.ClickPartisanTraining();
  EXPECT_TRUE(t.Display.SpellDescriptionText.starts_with("<size=28>Firewall</size>"));
}

TEST_F(CorePages, TierTwoTestsItsCompletionsBeforeTheChallengeBarTierOneAfter) {
  const std::string cantUse = "</size>\n\nCan't use in this Challenge";
  ac.CurrentChallenge = 10;
  t.ClickSwordTraining();
  EXPECT_EQ(t.Display.SpellDescriptionText, "<size=28>Magic Missile" + cantUse);
  EXPECT_EQ(t.CurrentSpell, 0);
  t.ClickKatanaTraining();  // not opened, but barred first
  EXPECT_EQ(t.Display.SpellDescriptionText, "<size=28>Animated Blades" + cantUse);
  t.ClickSword2Training();  // not opened: the hint first
  EXPECT_EQ(t.Display.SpellDescriptionText, "Complete OPM Challenge");
  // Two completions leave Summon Hydra locked, as the second level list shows. With four its hint
  // is out of the way and the challenge bar comes through.
  ac.Challenge10Completion = 4;
  t.ClickHammer2Training();
  EXPECT_EQ(t.Display.SpellDescriptionText, "<size=28>Summon Hydra" + cantUse);
  ac.CurrentChallenge = 14;  // tier 2 barred, tier 1 usable
  t.ClickHammer2Training();
  EXPECT_EQ(t.Display.SpellDescriptionText, "<size=28>Summon Hydra" + cantUse);
  t.ClickBowTraining();
  EXPECT_EQ(t.CurrentSpell, 3);
}

TEST_F(CorePages, TheLevelListsHaveElevenLines) {
  t.ClickSpellLevel();
  EXPECT_EQ(t.CurrentSpell, 24);
  EXPECT_EQ(t.Display.SpellTitleText, "Spell Level");
  EXPECT_EQ(t.Display.SpellNameText,
            "Magic Missile\nFire Bolt\nLightning Bolt\nPoison Cloud\nIce Lance\nSleep\nFire Wall\nLocked\nLocked\n"
            "Locked\nLocked");
  // Names and levels are two strings paired line by line, so a locked spell keeps its line and
  // reads 0.
  EXPECT_EQ(t.Display.SpellLevelText, "0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0");
  ac.SecondChallengeCompletion = 1;
  // Katana's level has to land on the ninth line, beside Animated Blades.
  s.Get<TrainingManager>().GetModule("Katana")->SetCurrentLevel(12);
  t.ClickSpellLevel();
  EXPECT_EQ(t.Display.SpellNameText,
            "Magic Missile\nFire Bolt\nLightning Bolt\nPoison Cloud\nIce Lance\nSleep\nFire Wall\nLocked\n"
            "Animated Blades\nLocked\nLocked");
  EXPECT_EQ(t.Display.SpellLevelText, "0\n0\n0\n0\n0\n0\n0\n0\n12\n0\n0");

  ac.Challenge10Completion = 2;
  t.ClickSpellLevel2();
  EXPECT_EQ(t.CurrentSpell, 25);
  EXPECT_EQ(t.Display.SpellTitleText, "Spell Level T2");
  EXPECT_EQ(t.Display.SpellNameText,
            "Disintegrate Water\nFire Ball\nChain Lightning\nAcid Bath\nDevil's Fork\nComa\nBlazing "
            "Invocation\nLocked\nLocked\nLocked\nLocked");
  // The two completions still stand, yet challenge 13 locks this list whole.
  ac.CurrentChallenge = 13;
  t.ClickSpellLevel2();
  EXPECT_EQ(t.Display.SpellNameText,
            "Locked\nLocked\nLocked\nLocked\nLocked\nLocked\nLocked\nLocked\nLocked\n"
            "Locked\nLocked");
  t.ClickSpellLevel();  // tier 1 has no bar in challenges 13 and 14
  EXPECT_TRUE(t.Display.SpellNameText.starts_with("Magic Missile"));
  ac.CurrentChallenge = 10;
  for (void (Tooltip::*list)() : {&Tooltip::ClickSpellLevel, &Tooltip::ClickSpellLevel2}) {
    (t.*list)();
    EXPECT_EQ(t.Display.SpellNameText,
              "Locked\nLocked\nLocked\nLocked\nLocked\nLocked\nLocked\nLocked\nLocked\n"
              "Locked\nLocked");
    // Katana's module still has its level 12 from above; a locked line reads 0 whatever the module
    // holds.
    EXPECT_EQ(t.Display.SpellLevelText, "0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0");
  }
}

TEST_F(CorePages, TheManaPageSwitchesToTheShortFormAtItsThresholds) {
  // Zero, so the cap is ManaLimitBD alone. That is set one below the switch, and with the next
  // life's 10 the last figure reads 100,000,009.00, still in the long form.
  gm.ES->ExpManaLimitBD = BigValue(0);
  gm.ManaLimitBD = BigValue(99999999);
  gm.TotalManaBD = BigValue(1234.5);
  gm.ManaPerTickBD = BigValue(999999999);
  // Counted in hundredths of a second, so 5 reads 0.05s.
  gm.ManaTickTime = 5;
  gm.ManaPowerBD = BigValue(2);
  gm.NextLifeManaNeedBD = BigValue(1000);
  gm.NextLifeManaBD = BigValue(10);
  t.ManaToCapText = "42";
  t.ClickManaInfo();
  EXPECT_EQ(t.CurrentSpell, 23);
  EXPECT_EQ(t.Display.SpellDescriptionText,
            "Current Mana / Mana Cap\n1,234.50 / 99,999,999.00\n\nMana per refill / Refill time:\n999,999,999.00 / "
            "0.05s (Max 0.10s)\n\nTime to reach cap:\n42\n\nMana Power:\n2.00\n\nNext life's mana cap increases by 1 "
            "per 1,000.00 Mana created.\n\nNext life's cap:\n100,000,009.00");
  // The cap decides for the whole page: 1,234.50 turns into 1,235 and 2.00 into 2, though those
  // values have not changed.
  gm.ManaLimitBD = BigValue(100000000);  // every big value in the short form now
  t.ClickManaInfo();
  EXPECT_EQ(t.Display.SpellDescriptionText,
            "Current Mana / Mana Cap\n1,235 / 100,000,000\n\nMana per refill / Refill time:\n999,999,999 / 0.05s "
            "(Max 0.10s)\n\nTime to reach cap:\n42\n\nMana Power:\n2\n\nNext life's mana cap increases by 1 per 1,000 "
            "Mana created.\n\nNext life's cap:\n100,000,010");
  // Far below the switch, so the short form that follows comes from challenge 14.
  gm.ManaLimitBD = BigValue(10);
  ac.CurrentChallenge = 14;
  t.ClickManaInfo();
  EXPECT_TRUE(t.Display.SpellDescriptionText.starts_with("Current Mana / Mana Cap\n1,235 / 10\n"));
}

TEST_F(CorePages, SingleBoostsInFixedDecimalsBelowMinionStage400) {
  // 10 × 2.00 = 20.00 and 10 × 0.100% = 1.00%. DemonBonus keeps the percentage total as a number,
  // here 1.
  gm.BM->BoostManaRefillCurrentSlaves = 10;
  t.ClickBoostManaRefill();
  EXPECT_EQ(t.CurrentDemons, 1);
  EXPECT_EQ(t.Display.DemonsDescriptionText,
            "<size=28>Boost Mana Refill</size>\n\nFor each demon here, increase Mana Refill by 2.00 and "
            "0.100%\n\nTotal Bonus\n20.00 and 1.00%\n\nDemons\n10");
  EXPECT_EQ(t.DemonBonus, BigValue(1));
  // 150 scales the base of 0.5% by 1.5, hence 0.750% for one demon; with nobody assigned the total
  // stays 0.
  gm.MD->StatsMeditationBonus = 150;  // the stats boosts' factor
  t.ClickBoostOffense();
  EXPECT_EQ(t.Display.DemonsDescriptionText,
            "<size=28>Boost Offense</size>\n\nFor each demon here, increase Offense by 0.750%\n\nTotal "
            "Bonus\n0.00%\n\nDemons\n0");
  // From this stage on the decimals are dropped from the text but not from the calculation: 0.05%
  // for one demon reads 0%, while 40,000 × 0.05% gives 2,000%.
  gm.PetStage = 400;
  gm.BI->BoostGoldCurrentSlaves = 40000;
  t.ClickBoostGold();
  EXPECT_EQ(t.Display.DemonsDescriptionText,
            "<size=28>Boost Gold</size>\n\nFor each demon here, increase Gold by 0%\n\nTotal Bonus\n2,000%\n\nDemons\n"
            "40,000");
}

TEST_F(CorePages, BoostAllCountsTheTemporaryDemonsButShowsThemApart) {
  // 20 + 5 + 3 + 2 = 30 demons count: 30 × 0.4 = 12.00, 30 × 0.02% = 0.60%, 30 × 0.1% = 3.00% and
  // 30 × 0.01% = 0.30%. The 20 of PermaSlaves is what stands under Temporary Demons.
  gm.PermaSlaves = 20;
  gm.BA->BoostAllCurrentSlaves = 5;
  gm.EVS->EventPermaSlaves = 3;
  gm.DR->DailyPermaSlaves = 2;
  t.ClickBoostAll();
  EXPECT_EQ(t.CurrentDemons, 7);
  EXPECT_EQ(t.Display.DemonsDescriptionText,
            "<size=28>Boost All</size>\n\nFor each demon here, increase\nMana Refill & Power by\n0.400 and "
            "0.020%\n(12.00 and 0.60%)\nOffense & Defense by\n0.100% (3.00%)\nGold & Exp by\n0.0100% "
            "(0.30%)\n\nTemporary Demons\n20\n\nPermanent Demons\n5");
}

TEST_F(CorePages, MeditationAndReproductionPages) {
  t.ClickManaMeditation();
  EXPECT_EQ(t.CurrentDemons, 8);
  EXPECT_EQ(t.Display.DemonsDescriptionText,
            "<size=28>Mana Meditation</size>\n\nIncrease Demons Mana Refill and Power by 1% for each level\n\nCurrent "
            "Bonus: 0%\n\nExp: 0/5,000\n\nTime Left\nEmpty");

  // 49 and 50 are the two sides of the gate, which is tested on MaxStageLife. Page 11 is selected
  // beforehand so that the 0 shows the hint clearing it.
  gm.MaxStageLife = 49;
  t.CurrentDemons = 11;
  t.ClickDemonsReproduction();
  EXPECT_EQ(t.CurrentDemons, 0);
  EXPECT_EQ(t.Display.DemonsDescriptionText, "Beat Stage 50 to Unlock");
  gm.MaxStageLife = 50;
  t.ClickDemonsReproduction();
  EXPECT_EQ(t.CurrentDemons, 11);
  EXPECT_TRUE(t.Display.DemonsDescriptionText.ends_with(
      "Each completion increases your Spirit refill by +1\n\nYou can have a maximum of 5 Demons "
      "reproducing\n\nProcess\n0/300,000\n\nTime Left\nEmpty"));

  // The stage alone is not enough: the page stays closed until DimensionalDead2 is set as well.
  gm.PetStage = 330;
  t.ClickDemonsReproductionV2();
  EXPECT_EQ(t.CurrentDemons, 0);
  EXPECT_EQ(t.Display.DemonsDescriptionText, "Beat Stage 330 and defeat 2nd Dimensional Portal to Unlock");
  s.Get<MonsterPop>().DimensionalDead2 = 1;
  // 500,000,000 − 150,000 = 499,850,000, and at 200 a second that takes 2,499,250 s. 28 days are
  // 2,419,200 s, and the remaining 80,050 s read 22:14:10.
  gm.TM->ReprodV2Timer1Bonus = gm.TM->ReprodV2Timer2Bonus = 1;  // the cycle 150,000 shorter
  gm.RPD->ReproductionV2CurrentSlaves = 2;                      // 200 progress a second
  t.ClickDemonsReproductionV2();
  EXPECT_EQ(t.CurrentDemons, 12);
  EXPECT_EQ(t.Display.DemonsDescriptionText,
            "Demons will give a new try at reproducing harder\n\nEach completion increases your Spirit refill by "
            "+100\n\nReproduce 50 times to make a new baby!!!\n\nProcess\n0/499,850,000\n\nTime Left\n28 Days "
            "22:14:10");
}

}  // namespace
}  // namespace vork
