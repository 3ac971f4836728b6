// The baby-demon, dungeon and generator tabs' detail pages for fixed states: the texts, the locks and the
// figures that switch form.
#include <gtest/gtest.h>

#include <cmath>

#include "PanelScene.h"

namespace vork {
namespace {

// Calls the tooltip's click methods on fixed game values and reads what they leave in Display,
// without the game screen. A click also sets its tab's selection (CurrentBaby, CurrentDungeon,
// CurrentGeneratorV1 or CurrentGeneratorV2), which is 0 after a locked dungeon or generator, while
// a locked baby entry stays selected. The steps of a test build on earlier ones, such as a stage
// already raised or a text left standing, so they cannot be reordered freely.
struct FeaturePages : ::testing::Test {
  test::PanelScene s;
  Tooltip& t = *s.tip;
  GameManager& gm = *s.gm;
  AcceptChallenge& ac = s.Get<AcceptChallenge>();
  BabySlavesBoost& bsb = s.Get<BabySlavesBoost>();
  Dungeon& dg = s.Get<Dungeon>();
  PowerMana& pm = s.Get<PowerMana>();
};

TEST_F(FeaturePages, BabyBarsTimeLabelsUseTheCappedCookingPerma) {
  t.DisplayTimerInBar();
  for (const std::string& label : t.Display.BabyTimers) EXPECT_EQ(label, "Empty");
  bsb.HellSpiritCurrentBaby = 1;
  // 500,000 / 500 = 1,000 seconds, shown as 16:40; with the 20 uncapped it would be half of that.
  gm.CM->Row8Perma = 20;  // the bar speed takes at most 10
  bsb.SynergyEssenceCurrentBaby = 1;
  bsb.SynergyEssenceCurrentTime = bsb.SynergyEssenceTime;  // full
  t.DisplayTimerInBar();
  EXPECT_EQ(t.Display.BabyTimers[0], "16:40");  // 500,000 at 1 x 10 x 50 a second
  // A full bar with a demon on it has 0.0s left; Empty is for a bar without demons.
  EXPECT_EQ(t.Display.BabyTimers[7], "0.0s");
  EXPECT_EQ(t.Display.BabyTimers[1], "Empty");
}

TEST_F(FeaturePages, BabyEntriesAreSilentWhileLocked) {
  // Filled beforehand to show whether an entry writes: a locked one leaves this text alone.
  t.Display.BabyDescriptionText = "Baby Info";
  gm.PetStage = 330;
  t.ClickBabyHellSpiritBoost();
  EXPECT_EQ(t.CurrentBaby, 1);  // selected, and silent without the second portal
  EXPECT_EQ(t.Display.BabyDescriptionText, "Baby Info");
  s.Get<MonsterPop>().DimensionalDead2 = 1;
  gm.RPD->ReproductionMaxBabySlaves = 2.5;  // a half goes to the even neighbour
  t.ClickBabyHellSpiritBoost();
  EXPECT_EQ(t.Display.BabyDescriptionText,
            "<size=28>Hell Spirit</size>\n\nGain 2 Hell Spirit Refill every completion\n\nProcess\n0/500,000");
  // The perma is added to the 1 below: 1 + 20 = 21, where the bar speed's cap would give 11.
  gm.CM->Row8Perma = 20;  // not capped in the gain
  gm.RPD->ReproductionMaxBabySlaves = 1;
  t.ClickBabyHellSpiritBoost();
  EXPECT_TRUE(t.Display.BabyDescriptionText.starts_with("<size=28>Hell Spirit</size>\n\nGain 21 Hell"));

  // 2% of 100.5 is 2.01, which becomes 3. The first click is still at stage 330, so Hell Spirit's
  // text stays although the selection moves to 6.
  gm.AM->WarMonsterPitTotalATWarp = 100.5;  // 2.01 tokens: the ceiling
  t.ClickBabyArenaTokenBoost();
  EXPECT_EQ(t.CurrentBaby, 6);
  EXPECT_EQ(t.Display.BabyDescriptionText,
            "<size=28>Hell Spirit</size>\n\nGain 21 Hell Spirit Refill every "
            "completion\n\nProcess\n0/500,000");  // below 650 still silent
  gm.PetStage = 650;
  t.ClickBabyArenaTokenBoost();
  EXPECT_EQ(t.Display.BabyDescriptionText,
            "<size=28>Arena Token</size>\n\nGain 3 Arena Token every completion (Max 10,000 Baby "
            "Demons)\n\nProcess\n0/" +
                StringUtils::ToShortString(2500000000.0, 9, 3, gm.NumberFormat));
  // A thousandth of each total, with halves going to the even neighbour: 2.5 gives 2, 3.5 gives 4
  // and 0.999 gives 1.
  gm.SYM->SinEnergyTotal = 2500;
  gm.SYM->CosEnergyTotal = 3500;
  gm.SYM->TanEnergyTotal = 999;
  t.ClickBabySynergyEssenceBoost();
  EXPECT_TRUE(t.Display.BabyDescriptionText.starts_with(
      "<size=28>Synergy Energy</size>\n\nGain 2 Sin Energy, 4 Cos Energy & 1 Tan Energy every completion"));
  gm.SA->HighestJPS = 100;
  t.ClickBabyFishingEnduranceBoost();
  EXPECT_EQ(t.Display.BabyDescriptionText,
            "<size=28>Slime Juice</size>\n\nGain 16,000 Slime Juice every completion (Max 5 Baby "
            "Demons)\n\nProcess\n0/100,000");
}

TEST_F(FeaturePages, TheDungeonOverviewListsTheOpenDungeons) {
  // The factor doubles the attack percentage, (105 − 100) × 2 = 10%, but not the conjuring
  // multiplier 1 / 1.5 = 0.6667 nor the gathering's 50%.
  gm.PTO->AdventureSaveLevel = 20;  // the display factor x2
  dg.AttackBonus = 105;
  // The completion opens the conjuring line, as the seventh challenge's opens gathering. A locked
  // line reads 0 in the level column, so both columns keep twelve lines.
  ac.Challenge4Completion = 1;
  dg.ConjuringBonus = 150;
  ac.Challenge7Completion = 1;
  dg.GatheringBonus = 150;
  t.ClickDungeonBonuses();
  EXPECT_EQ(t.CurrentDungeon, 1);
  EXPECT_EQ(t.DungeonBonusTT, 2);
  EXPECT_EQ(t.Display.DungeonTitleText, "Dungeon Bonuses");
  EXPECT_EQ(t.Display.DungeonNameText,
            "Off/Def\nMana Ref/Pow\nConjuring\nLocked\nLocked\nLocked\nGathering\nLocked\nLocked\nLocked\nLocked\n"
            "Locked");
  EXPECT_EQ(t.Display.DungeonLevelText, "10%\n0%\n0.6667\n0\n0\n0\n50%\n0\n0\n0\n0\n0");
  ac.CurrentChallenge = 14;  // the factor is 1 in challenge 14
  t.ClickDungeonBonuses();
  EXPECT_TRUE(t.Display.DungeonLevelText.starts_with("5%\n"));
}

TEST_F(FeaturePages, ADungeonPageTimesItsFloorWithItsShadowsAndWithAll) {
  // 32^(1/5) is 2 and cancels the / 2, so one shadow deals about 5.01 and two deal 10.02. The 100
  // health take 9.98 s, shown as 9.0s because the fraction is dropped. InvestedShadow 2 and
  // CurrentShadow 3 make the five of the second time, 3.99 s, shown as 3.0s.
  gm.TrainingDamageBD = BigValue(16);
  gm.TrainingDefenseBD = BigValue(16);  // the Attack source: 10^0.7 x 32^(1/5) / 2 = 10^0.7
  dg.DungeonDmgBonusBD = BigValue(1);
  dg.AttackShadow = 2;
  dg.InvestedShadow = 2;
  gm.CurrentShadow = 3;
  dg.AttackCurrentHPBD = BigValue(100);
  t.ClickDungeonSTRDEF();
  EXPECT_EQ(t.CurrentDungeon, 2);
  const std::string page =
      "Each Shadow assigned here deals\n5 damage/s\n\nDamage/s\n10\n\nCurrent Bonus\n0%\n\nTime Left\n9.0s\n\nWith "
      "5 Shadows\n3.0s";
  EXPECT_EQ(t.Display.DungeonDescriptionText, page);
  // Challenge 19 lowers the Attack dungeon's two rates, not its damage figures.
  ac.CurrentChallenge = 19;
  // The rates are raised to this power, about 0.4998: 10.02 becomes 3.16 and 25.06 becomes 5.00.
  // The 100 health then take 31.6 s and 19.99 s, again shown without the fraction.
  ac.IFChallenge5Completion = 69;  // 0.99^69 is just below a half
  t.ClickDungeonSTRDEF();
  EXPECT_TRUE(t.Display.DungeonDescriptionText.ends_with("\n\nTime Left\n31.0s\n\nWith 5 Shadows\n19.0s"));
  EXPECT_TRUE(t.Display.DungeonDescriptionText.starts_with("Each Shadow assigned here deals\n5 damage/s"));
  ac.IFChallenge5Completion = 0;
  t.ClickDungeonSTRDEF();
  EXPECT_EQ(t.Display.DungeonDescriptionText, page);

  t.ClickDungeonConj();  // locked
  EXPECT_EQ(t.CurrentDungeon, 0);
  EXPECT_EQ(t.Display.DungeonDescriptionText, "Unlock after beating No Conjuring Challenge");
  ac.Challenge8Completion = 1;
  // This bonus counts from 0, so 100 gives 1 / (1 + 1) = 0.5, while a conjuring bonus of 100 is
  // neutral.
  dg.SpiritusBonus = 100;
  dg.InvestedShadow = 0;  // no shadows at all: both times empty
  gm.CurrentShadow = 0;
  t.ClickDungeonSpiritus();
  EXPECT_TRUE(t.Display.DungeonDescriptionText.ends_with(
      "\n\nCurrent multiplier\n0.5000\n\nTime Left\nEmpty\n\nWith 0 Shadows\nEmpty"));
}

TEST_F(FeaturePages, AGeneratorRowShowsWhatAChargeGives) {
  pm.ManaRefillPermanent = 150;
  pm.ManaRefillCurrent = 120;
  pm.ManaRefillGain = 10;
  // The multiplier is 1.5 × 1.2 = 1.80 now. A charge adds the gain to the permanent part and
  // brings the current part to this value: 1.6 × 1.1 = 1.76, so a release can lower the product.
  pm.ManaRefillNextCharge = 110;
  t.ClickGeneratorManaRefill();
  EXPECT_EQ(t.CurrentGeneratorV1, 1);
  EXPECT_TRUE(t.Display.GenV1SpendCharge);
  EXPECT_EQ(t.Display.GeneratorDescriptionText,
            "<size=28>Mana Refill</size>\n\nYour current bonus is\n20.00%\n\nYour permanent bonus is\n50.00%\n\nIf "
            "you release a charge your permanent bonus will gain\n10.00%\n\nCurrent Multi: 1.80\nAfter Charge: 1.76");
  pm.ManaRefillPermanent = 1000;  // a multiplier of exactly 1,000 is short
  pm.ManaRefillCurrent = 10000;
  pm.ManaRefillGain = 0;
  // 10 × 99.999 = 999.99 stays just below the switch and keeps its decimals, while 10 × 100 above
  // reaches it.
  pm.ManaRefillNextCharge = 9999.9;
  t.ClickGeneratorManaRefill();
  EXPECT_EQ(t.current, "1,000");
  EXPECT_EQ(t.next, "999.99");
  // The base-0 rows add 100 to every percentage of their multipliers; 13 to 15 have none.
  gm.PP->GenPerkI = 1;
  // (100 + 100)% × (0 + 100)% = 2.00 now, and (100 + 100)% × (100 + 100)% = 4.00 after the charge.
  pm.PowerGatheringPermanent = 100;
  pm.PowerGatheringCurrent = 0;
  pm.PowerGatheringNextCharge = 100;
  pm.PowerGatheringGain = 0;
  t.ClickGeneratorGathering();
  EXPECT_TRUE(t.Display.GeneratorDescriptionText.ends_with("Current Multi: 2.00\nAfter Charge: 4.00"));
  gm.PetStage = 375;
  pm.PowerFishingCurrent = 7;
  t.ClickGeneratorFishing();
  EXPECT_EQ(t.Display.GeneratorDescriptionText,
            "<size=28>Fishing Mastery</size>\n\nYour current bonus is\n7.00%\n\nYour permanent bonus is\n0.00%\n\nIf "
            "you release a charge your permanent bonus will gain\n0.00%");
  // A locked row shows its lock text and leaves the button as it was.
  t.ClickGeneratorMeditation();
  EXPECT_EQ(t.CurrentGeneratorV1, 0);
  EXPECT_EQ(t.Display.GeneratorDescriptionText, "Beat Stage 100 to unlock Meditation Exp");
  EXPECT_TRUE(t.Display.GenV1SpendCharge);
}

TEST_F(FeaturePages, GeneratorFiguresTurnShortAtTheSameCurrentOnEveryRow) {
  pm.ManaRefillCurrent = 100100;  // Current − 100 reaches 100,000
  t.ClickGeneratorManaRefill();
  EXPECT_TRUE(t.Display.GeneratorDescriptionText.find("is\n100,000%") != std::string::npos);
  gm.PP->GenPerkI = 1;
  // Above 100,000 as shown and still with decimals: the switch tests the stored current, whichever
  // base the row subtracts.
  pm.PowerGatheringCurrent = 100099.99;  // shown as stored, switched at 100,100
  t.ClickGeneratorGathering();
  EXPECT_TRUE(t.Display.GeneratorDescriptionText.find("is\n100,099.99%") != std::string::npos);
  pm.PowerGatheringCurrent = 100100;
  t.ClickGeneratorGathering();
  EXPECT_TRUE(t.Display.GeneratorDescriptionText.find("is\n100,100%") != std::string::npos);
}

TEST_F(FeaturePages, AGeneratorV2FamilyShowsTheNextReleasesGain) {
  gm.PetStage = 379;
  t.Display.GeneratorV2DescriptionText = "kept";
  t.ClickGeneratorDemonsBonuses();  // below its stage and without a lock text: nothing written
  EXPECT_EQ(t.Display.GeneratorV2DescriptionText, "kept");
  t.ClickGeneratorConjuringBonuses();
  EXPECT_EQ(t.Display.GeneratorV2DescriptionText, "Beat Stage 400 to unlock");
  EXPECT_EQ(t.CurrentGeneratorV2, 0);
  ac.CurrentChallenge = 14;
  t.Display.GeneratorV2DescriptionText = "kept";
  t.ClickGeneratorConjuringBonuses();
  EXPECT_EQ(t.Display.GeneratorV2DescriptionText, "kept");
  ac.CurrentChallenge = 0;

  gm.PetStage = 415;
  // The 1 added to the essence makes this log10(1) = 0, so the gain is 0% and no logarithm of 0 is
  // taken.
  gm.PU->CurrentEssenceBD = BigValue(0);
  t.ClickGeneratorDemonsBonuses();
  EXPECT_EQ(t.CurrentGeneratorV2, 1);
  EXPECT_TRUE(t.Display.GenV2SpendCharge);
  EXPECT_EQ(t.Display.GeneratorV2DescriptionText,
            "<size=28>Demons Bonuses</size>\n\nYour current bonus is\n0%\n\nIf you release a charge you will gain\n0%");
  // The 40 decades give 40 / 10 = 4% for the demons and 40 / 20 = 2% for the dungeons; the
  // dungeons' stored 12 is shown but does not change the gain.
  gm.PU->CurrentEssenceBD = BigValue(1, 40) - BigValue(1);  // 40 decades with the 1 added
  pm.PowerV2DungeonBonusesPermanent = 12;
  t.ClickGeneratorDemonsBonuses();
  EXPECT_TRUE(t.Display.GeneratorV2DescriptionText.ends_with("gain\n4%"));
  t.ClickGeneratorDungeonBonuses();
  EXPECT_EQ(t.Display.GeneratorV2DescriptionText,
            "<size=28>Dungeon Bonuses</size>\n\nYour current bonus is\n12%\n\nIf you release a charge you will "
            "gain\n2%");
}

TEST_F(FeaturePages, TheSpiritPagesHideTheSpendChargeButtons) {
  gm.TotalPower = 50;
  gm.PowerLimit = 100;
  gm.PowerPerTick = 2;
  // Counted in hundredths of a second, so 500 reads 5.00s.
  gm.PowerTickTime = 500;
  gm.TTM->DruidSpiritTimerBonus = 30;
  // 12.7 and the next cap, 100 + 5.5, lose their fractions and read 12 and 105.
  gm.NextLifePowerNeed = 12.7;
  gm.NextLifePower = 5.5;
  // The page prints this text as it stands. The flag after it is raised so that the page has
  // something to clear.
  t.PowerToCapText = "01:40";
  t.Display.GenV1SpendCharge = true;
  t.TTPowerInfo();
  EXPECT_EQ(t.CurrentGeneratorV1, 16);
  EXPECT_FALSE(t.Display.GenV1SpendCharge);
  const std::string page =
      "Current Spirit / Spirit Cap (this life)\n50 / 100\n\nSpirit per refill / Refill time:\n2 / 5.00s (Max "
      "0.20s)\n\nTime to reach cap:\n01:40\n\nNext life's spirit cap increases by\n1 per 12 Spirit "
      "created.\n\nNext life's cap:\n105";
  EXPECT_EQ(t.Display.GeneratorDescriptionText, page);
  t.TTPowerInfo2();
  EXPECT_EQ(t.CurrentGeneratorV2, 7);
  EXPECT_EQ(t.Display.GeneratorV2DescriptionText, page);
}

}  // namespace
}  // namespace vork
