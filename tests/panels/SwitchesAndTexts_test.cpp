// The clearers, switches and toggles, the spend-charge dispatch, and the info box and fixed texts.
#include <gtest/gtest.h>

#include "PanelScene.h"
#include "content/Content.h"
#include "core/base/KeyedTexts.h"
#include "panels/PanelTexts.h"

namespace vork {
namespace {

// Presses the panel handlers one after another on a fresh scene and checks what each press leaves
// behind. A handler's effect shows up in three places: selection and toggle fields on the Tooltip,
// the texts and flags in its Display, and game state owned by other objects. Many handlers flip
// what the previous press left, so the order of calls inside a test matters, while nothing carries
// over between tests because each one builds its own scene. The last test needs no scene and feeds
// the help-text parser directly.
struct Switches : ::testing::Test {
  test::PanelScene s;
  Tooltip& t = *s.tip;
  GameManager& gm = *s.gm;
};

TEST_F(Switches, TheFirstPressOfATierSwitchShowsPageTwo) {
  // Pointers to members let one loop run the same two presses on four switches, each with its own
  // tier field and page flag.
  struct Case {
    void (Tooltip::*press)();
    std::int32_t Tooltip::*tier;
    bool TooltipDisplay::*page2;
  };
  const Case cases[] = {{&Tooltip::SwitchSpellTier, &Tooltip::SpellTier, &TooltipDisplay::SpellTier2},
                        {&Tooltip::SwitchConjuringTier, &Tooltip::ConjuringTier, &TooltipDisplay::ConjuringTier2},
                        {&Tooltip::ClickDungeonTierSwitch, &Tooltip::DungeonTier, &TooltipDisplay::DungeonTier2},
                        {&Tooltip::ClickGeneratorV1TierSwitch, &Tooltip::GeneratorV1Tier, &TooltipDisplay::GenV1Tier2}};
  for (const Case& c : cases) {
    (t.*c.press)();
    // The tier counts from zero, so 1 is page two, and the second press must bring both the tier
    // and the flag back.
    EXPECT_EQ(t.*c.tier, 1);
    EXPECT_TRUE(t.Display.*c.page2);
    (t.*c.press)();
    EXPECT_EQ(t.*c.tier, 0);
    EXPECT_FALSE(t.Display.*c.page2);
  }
}

TEST_F(Switches, AutoSpellTurnsOnFromANewGameAndExplainsItself) {
  ASSERT_EQ(gm.AutoSpellOn, 1);  // a new game: off
  // A selection and a title are planted first, otherwise the checks that the press clears them
  // would pass on a handler that clears nothing.
  t.CurrentSpell = 24;
  t.Display.SpellTitleText = "Spell Level";
  t.AutoSpellFunc();
  // The game's flag is inverted, 0 for on and 1 for off, while the Display flag is true for on.
  EXPECT_EQ(gm.AutoSpellOn, 0);
  EXPECT_TRUE(t.Display.AutoSpellOn);
  EXPECT_EQ(t.Display.AutoSpellText, "Auto Spell\nOn");
  EXPECT_EQ(t.CurrentSpell, 0);
  EXPECT_EQ(t.Display.SpellTitleText, "");
  EXPECT_TRUE(t.Display.SpellDescriptionText.starts_with("<size=28>Auto Spell</size>"));
  t.AutoSpellFunc();
  EXPECT_EQ(gm.AutoSpellOn, 1);
  EXPECT_FALSE(t.Display.AutoSpellOn);
  EXPECT_EQ(t.Display.AutoSpellText, "Auto Spell\nOff");
}

TEST_F(Switches, TheConjuringSetupAndTheDemonHoverFlag) {
  t.AutoConjSettingFunc();
  EXPECT_EQ(t.AutoConjSetting, 1);
  EXPECT_TRUE(t.Display.AutoConjOn);
  EXPECT_EQ(t.Display.ConjuringTitleText, "Conjuring Setup ON");
  t.AutoConjSettingFunc();
  EXPECT_EQ(t.Display.ConjuringDescriptionText,
            "You desactivated the auto conjuring setup\n\nClick again to turn it on");
  t.DemonTTOnOff();
  EXPECT_EQ(t.DemonToolTipOnOff, 1);
  t.DemonTTOnOff();
  EXPECT_EQ(t.DemonToolTipOnOff, 0);
  t.DemonToolTipOnOff = 2;  // from an edited save: left alone
  t.DemonTTOnOff();
  EXPECT_EQ(t.DemonToolTipOnOff, 2);
  // Despite the similar name this does not flip DemonToolTipOnOff; it shows the hover text that
  // describes that switch.
  t.TTDemonOnOff();
  EXPECT_TRUE(t.Display.SlavesWorkTooltip);
  EXPECT_EQ(t.Display.BoostDefenseText, "Turn on/off Boost Offense & Boost Defense tooltip");
  t.HideToolTipSlavesWork();
  EXPECT_FALSE(t.Display.SlavesWorkTooltip);
}

TEST_F(Switches, TheSpendChargeButtonsReleaseOnlyIntoASelectedRow) {
  PowerTimer& timer = s.Get<PowerTimer>();
  gm.PU->CurrentEssenceBD = BigValue(1000);
  timer.CurrentCharge = 2;
  // Neither value counts as a selected row, and the charge is checked after both presses, so a
  // spend by either one would show.
  for (int selection : {0, 16}) {
    t.CurrentGeneratorV1 = selection;
    t.ClickGeneratorV1SpendCharge();
  }
  EXPECT_EQ(timer.CurrentCharge, 2);
  // One release takes the charges from 2 to 1 and, with 1000 current essence, leaves 500 in mana
  // power.
  t.CurrentGeneratorV1 = 2;  // mana power
  t.ClickGeneratorV1SpendCharge();
  EXPECT_EQ(timer.CurrentCharge, 1);
  EXPECT_EQ(gm.POM->ManaPowerEssenceBD, BigValue(500));
  timer.CurrentV2Charge = 1;
  // The second generator has its own charge counter and selection, and 7 is refused there, so its
  // single charge stays.
  t.CurrentGeneratorV2 = 7;
  t.ClickGeneratorV2SpendCharge();
  EXPECT_EQ(timer.CurrentV2Charge, 1);
}

TEST_F(Switches, TheDungeonDisplayFactorIsOneInChallengeFourteen) {
  t.TTDungeonBonusBonus();
  EXPECT_EQ(t.DungeonBonusTT, 1);
  // Together these two bonuses lift the factor from 1 to 3.
  gm.PTO->AdventureSaveLevel = 20;
  gm.CM->SRow3Buff = 0.5;
  t.TTDungeonBonusBonus();
  EXPECT_EQ(t.DungeonBonusTT, 3);
  // The bonuses stay set, so the 1 below proves that the challenge overrides them.
  s.Get<AcceptChallenge>().CurrentChallenge = 14;
  t.TTDungeonBonusBonus();
  EXPECT_EQ(t.DungeonBonusTT, 1);
}

TEST_F(Switches, TheMonsterInfoSwitchSelectsTheAdventurePage) {
  t.ClickOpenMonsterInfo();
  EXPECT_TRUE(t.Display.AdventureMonsterInfo);
  EXPECT_EQ(t.CurrentAdventure, 1);
  t.ClickOpenMonsterInfo();
  // Closing the page also resets the selection to 0, the value for nothing selected.
  EXPECT_EQ(t.CurrentAdventure, 0);
}

TEST_F(Switches, TheInfoBoxTogglesAndAlwaysWritesItsText) {
  t.ClickDungeonInfo();
  EXPECT_TRUE(t.Display.InfoBox);
  EXPECT_TRUE(t.Display.InfoText.starts_with("<size=28>Dungeon</size>\n\nShadows"));
  // All info buttons share one box and one open state, so a different button's press also counts
  // as the second one.
  t.ClickChallengeInfo();  // a second press closes the box, with the new text written
  EXPECT_FALSE(t.Display.InfoBox);
  EXPECT_EQ(t.InfoBoxOnOff, 0);
  // This section has a heading and no prose, so it would fail the length check in the table of
  // info buttons below.
  EXPECT_EQ(t.Display.InfoText, "<size=28>Challenge</size>\n\n");
  t.ClickSpellInfo();
  EXPECT_TRUE(t.Display.InfoBox);
  // Closing from outside must reset the Display flag and InfoBoxOnOff together, since both record
  // whether the box is open.
  s.Get<OpenCloseFeature>().CloseAll();  // the navigation closes it
  EXPECT_FALSE(t.Display.InfoBox);
  EXPECT_EQ(t.InfoBoxOnOff, 0);
}

TEST_F(Switches, TheReincarnationInfoMovesTheTutorialOnOnlyAtStep38) {
  Tutorial& tt = s.Get<Tutorial>();
  gm.StartingPlatform = 1;
  // The steps on either side of 38 catch a handler that tests for a range instead of the exact
  // step.
  for (double step : {37.0, 39.0}) {
    tt.TutorialCount = step;
    t.ClickReincarnationInfo();
    EXPECT_EQ(tt.TutorialCount, step);
  }
  tt.TutorialCount = 38;
  t.ClickReincarnationInfo();
  EXPECT_EQ(tt.TutorialCount, 39);
  EXPECT_TRUE(t.Display.InfoText.starts_with("<size=28>Reincarnation</size>\n\n"));
}

TEST_F(Switches, EveryInfoButtonHasItsHelpTextUnderItsHeading) {
  // Successive presses open and close the shared box in turn, so the loop checks only the text,
  // which is written either way.
  const std::pair<void (Tooltip::*)(), const char*> infos[] = {
      {&Tooltip::ClickSpellInfo, "Spell"},
      {&Tooltip::ClickConjuringInfo, "Conjuring Info"},
      {&Tooltip::ClickDemonsInfo, "Demons Info"},
      {&Tooltip::ClickBabyDemonsInfo, "Baby Demons"},
      {&Tooltip::ClickDungeonInfo, "Dungeon"},
      {&Tooltip::ClickGeneratorInfo, "Generator"},
      {&Tooltip::ClickGeneratorV2Info, "Generator V2"},
      {&Tooltip::ClickMinionLabInfo2, "Minion Lab"},
      {&Tooltip::ClickReincarnationInfo, "Reincarnation"},
      {&Tooltip::ClickExpShopInfo, "Exp Shop"},
      {&Tooltip::ClickClassesInfo, "Classes"},
      {&Tooltip::ClickClassesTalentInfo, "Classes Talent"},
      {&Tooltip::ClickPlazaInfo, "Plaza"},
      {&Tooltip::ClickCraftingInfo, "Crafting"},
      {&Tooltip::ClickFishingInfo, "Fishing"},
      {&Tooltip::ClickBattlefieldInfo, "Battlefield"},
      {&Tooltip::ClickSynergyInfo, "Synergy"},
      {&Tooltip::ClickSlimeInfo, "Slime"},
      {&Tooltip::ClickSlimeAlchemyInfo, "Alchemy"},
      {&Tooltip::ClickDarknessInfo, "Darkness"},
  };
  for (const auto& [press, heading] : infos) {
    (t.*press)();
    const std::string head = "<size=28>" + std::string(heading) + "</size>\n\n";
    EXPECT_TRUE(t.Display.InfoText.starts_with(head)) << heading;
    // For "Spell" the head is 23 characters long, so the whole text must exceed 63.
    EXPECT_GT(t.Display.InfoText.size(), head.size() + 40) << heading;  // followed by its prose
    EXPECT_FALSE(t.Display.InfoText.ends_with("\n")) << heading;
  }
  // These two checks read the text left by the last table entry, Darkness, so that entry has to
  // stay last.
  EXPECT_NE(t.Display.InfoText.find("Black Hole:"), std::string::npos);
  EXPECT_NE(t.Display.InfoText.find("Upgrades:"), std::string::npos);
}

TEST_F(Switches, FixedTextsStopTheirPanelsRefresh) {
  // A nonzero selection makes the frame update rewrite that page, which would replace a fixed
  // text; each press must therefore set its panel's selection to 0.
  t.CurrentDungeon = 5;
  t.Display.DungeonTitleText = "Dungeon Bonuses";
  t.ClickShadowIcon();
  EXPECT_EQ(t.CurrentDungeon, 0);
  EXPECT_EQ(t.Display.DungeonTitleText, "");
  EXPECT_EQ(t.Display.DungeonDescriptionText,
            "Where there’s light, there’s bound to be a Shadow.\n\nThis is the number of Shadows your Spirit has "
            "created in this Reincarnation.");
  t.CurrentGeneratorV1 = 3;
  // The spend button belongs to a selected row, so it has to go when the selection does.
  t.Display.GenV1SpendCharge = true;
  t.ClickingEssenceGenerated();
  EXPECT_EQ(t.CurrentGeneratorV1, 0);
  EXPECT_FALSE(t.Display.GenV1SpendCharge);
  EXPECT_EQ(t.Display.GeneratorDescriptionText, "Essence Generated");
  t.CurrentBaby = 2;
  t.ClickBabyMonk();
  EXPECT_EQ(t.CurrentBaby, 0);
  EXPECT_EQ(t.Display.BabyDescriptionText, "This Monk is meditating so please leave him alone, THANK YOU!!!");
  t.ClickOpenAutoPlaza();
  EXPECT_EQ(t.Display.PlazaAutoDescriptionText,
            "<size=25>Plaza Auto</size>\n\n-1 = No Limit\n0 = Do not build\nX = Build up to level X limit");
  // The kill count is inserted in two places, and the word "kill" stays singular for 25 as well.
  for (std::int32_t kills : {1, 25}) {
    gm.SS->StageAutoKill = kills;
    t.ClickStageAuto();
    const std::string k = std::to_string(kills);
    EXPECT_EQ(t.Display.SpellDescriptionText,
              "Push (1st icon) go up a\nstage every " + k +
                  " kill\n\nExp/s (2nd icon) go to the best exp per second stage\n\nGold/s (3rd icon) go to the "
                  "best gold per second stage\n\nExp/s & Gold/s also require " +
                  k +
                  " kill to move to the next stage\n\nAuto Quest (4th icon) will go to the Quest stage if there "
                  "is charge left");
  }
}

TEST(PanelTexts, ASectionWithoutItsHeadingIsRefusedNamingTheLine) {
  // Prose directly after the section line is refused because a heading must come first.
  EXPECT_THROW(PanelTexts::ParseSections("x.txt", "@section A\nprose\n"), content::ContentError);
  // Here the section is well formed, and the text in front of it causes the refusal.
  EXPECT_THROW(PanelTexts::ParseSections("x.txt", "stray\n@section A\n@heading B\n"), content::ContentError);
  // The note and the blank lines before the section are dropped, blank lines between paragraphs
  // are kept, and trailing ones are trimmed, so the result ends at "two".
  const auto ok = PanelTexts::ParseSections("x.txt", "# note\n\n@section A\n@heading B\n\none\n\ntwo\n\n\n");
  EXPECT_EQ(ok.at("A"), "<size=28>B</size>\n\none\n\ntwo");
  // Asking for an unknown key throws instead of returning an empty text.
  EXPECT_THROW(PanelTexts::Description("NoSuchText"), content::ContentError);
}

}  // namespace
}  // namespace vork
