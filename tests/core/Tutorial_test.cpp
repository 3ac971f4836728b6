// The tutorial: a new game walked from its first step to step 12 through the screen's own buttons and taps,
// with its rewards, the delay before a tap counts, the steps that wait for a panel, the steps other Parts
// move on, the challenge pause, the quest and last-save texts, the skip and the demon choice markers.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "HubScene.h"
#include "ScreenScene.h"
#include "ui/Label.h"

namespace vork {
namespace {

using test::HubScene;
using test::ScreenScene;
using T = TabObject;

std::string Text(ScreenScene& s, std::string_view label) { return s.Element<ui::Label>(label).Text(); }

// Waits out the delay of the current step (it counts down in frames of 1/30 s).
void WaitDelay(ScreenScene& s) { s.Frames(16); }

TEST(TutorialWalk, ANewGameWalksFromTheFirstStepToStepTwelveThroughTheScreen) {
  ScreenScene s(17);
  Tutorial& tt = s.Get<Tutorial>();
  GameManager& gm = *s.gm;
  double swordLevel = 0;
  tt.Calls.TrainingModuleLevel = [&swordLevel](std::string_view name) { return name == "Sword" ? swordLevel : 0; };
  int localSaves = 0;
  gm.Saves.LocalNotExportSave = [&localSaves] { ++localSaves; };

  // The first screen is the spells tab, whose opening started the script.
  EXPECT_EQ(s.screen.OpenTabName(), "SpellFeature");
  EXPECT_EQ(tt.TutorialCount, 0);
  s.Frames(1);
  EXPECT_TRUE(s.Active("TutorialBox"));
  EXPECT_TRUE(s.Active("Tuto0"));
  EXPECT_TRUE(s.Active("OpeningScreen"));
  EXPECT_EQ(Text(s, "ButtonText"), "Continue in 0.5s");
  s.Tap();  // too early: the delay is still running
  EXPECT_EQ(tt.TutorialCount, 0);
  WaitDelay(s);
  EXPECT_EQ(Text(s, "ButtonText"), "Press anywhere to continue");
  platform::Input& input = *s.runtime->services().input;
  input.PressButton(platform::PointerButton::Left);  // step 0 moves on the press
  s.Frames(1);
  EXPECT_EQ(tt.TutorialCount, 1);
  input.ReleaseButton(platform::PointerButton::Left);
  s.Frames(1);

  // Step 1 waits for 25 levels of Magic Missiles, whatever is tapped.
  EXPECT_EQ(Text(s, "ButtonText"), "To continue make 25 level of Magic Missiles.");
  EXPECT_TRUE(s.Active("Tuto1"));
  EXPECT_FALSE(s.Active("Tuto0"));
  s.Tap();
  EXPECT_EQ(tt.TutorialCount, 1);
  swordLevel = 25;
  s.Frames(1);
  EXPECT_EQ(tt.TutorialCount, 2);

  // Steps 2 to 6: a tap each once the delay has passed.
  for (int step = 2; step <= 6; ++step) {
    SCOPED_TRACE(step);
    WaitDelay(s);
    EXPECT_TRUE(s.Active("Tuto" + std::to_string(step)));
    s.Tap();
    EXPECT_EQ(tt.TutorialCount, step + 1);
  }
  WaitDelay(s);
  EXPECT_EQ(Text(s, "TutorialText"),
            "There is much more to learn about gold, experience and everything else. Tap things to read about them, "
            "or open the Info section under “More” in the main menu.");
  EXPECT_EQ(Text(s, "ButtonText"), "Click “More” to continue");
  EXPECT_TRUE(s.Active("Tuto7"));
  s.Tap();  // a fixed prompt: only the info tab moves it on
  EXPECT_EQ(tt.TutorialCount, 7);
  s.Click("MainMoreButton");
  EXPECT_EQ(tt.TutorialCount, 8);
  EXPECT_EQ(s.screen.OpenTabName(), "InfoFeature");
  WaitDelay(s);
  s.Tap();
  EXPECT_EQ(tt.TutorialCount, 9);
  s.Frames(1);
  EXPECT_FALSE(s.Active("TutorialBox"));

  // Step 9: back to the spells tab, with the first reward (the stage fight pays its own gold meanwhile).
  const BigValue gold = gm.GoldCurrentBD, exp = gm.ExpTotalBD;
  s.ClickBeforeFrame("MainSpellsButton");
  EXPECT_EQ(tt.TutorialCount, 10);
  EXPECT_EQ(gm.GoldCurrentBD, gold + BigValue(2500));
  EXPECT_EQ(gm.ExpTotalBD, exp + BigValue(2500));
  s.Frames(1);
  EXPECT_TRUE(s.Active("TutorialBox"));
  EXPECT_TRUE(s.Active("Tuto8"));
  WaitDelay(s);
  s.Tap();
  EXPECT_EQ(tt.TutorialCount, 11);
  s.Frames(1);
  EXPECT_TRUE(s.Active("TutorialBox2"));
  EXPECT_FALSE(s.Active("TutorialBox"));
  EXPECT_EQ(Text(s, "TutorialText2"),
            "You can move through Stages manually using the +/- buttons OR by using the various Autos (tap them for "
            "more information).");
  WaitDelay(s);
  s.Tap();
  EXPECT_EQ(tt.TutorialCount, 12);
  s.Frames(1);
  EXPECT_FALSE(s.Active("TutorialBox2"));
  EXPECT_FALSE(s.Active("Tuto9"));

  // From step 12 on, and once the scene has run 30 s, the autosave writes local saves.
  EXPECT_EQ(localSaves, 0);
  while (gm.GameStartedTime < 31) s.Frames(30);
  EXPECT_EQ(localSaves, 1);
}

TEST(TutorialWalk, TheGateTimerMovesStepNineOnWithoutTheSpellsTabsReward) {
  HubScene s;
  s.Get<Fighting>().SetEnabled(false);  // the stage fight pays gold of its own
  Tutorial& tt = s.Get<Tutorial>();
  tt.TutorialCount = 9;
  s.gm->MaxStage = 4;
  s.runtime->Step(0.3f);
  s.runtime->Step(0.3f);  // the gate timer has run (first after 0.5 s)
  EXPECT_EQ(tt.TutorialCount, 10);
  EXPECT_TRUE(tt.Display.TutorialBox);
  EXPECT_TRUE(s.gm->GoldCurrentBD.IsZero());
}

TEST(TutorialSteps, ConjuringStepsSetTheAmountAndPayTwice) {
  HubScene s;
  s.Get<Fighting>().SetEnabled(false);  // the stage fight pays gold of its own
  Tutorial& tt = s.Get<Tutorial>();
  GameManager& gm = *s.gm;
  OpenCloseFeature& nav = s.Get<OpenCloseFeature>();
  tt.TutorialCount = 13;
  s.Get<AbracaSpell>().AbracaCurrentLevel = 1;
  tt.GameUnlock();  // the catch-up: +7,500 and step 14
  EXPECT_EQ(tt.TutorialCount, 14);
  EXPECT_EQ(gm.GoldCurrentBD, BigValue(7500));
  gm.MaxStage = 4;
  nav.ConjuringOpening();
  ASSERT_TRUE(nav.Shown(T::ConjuringFeature));
  platform::Input& input = *s.runtime->services().input;
  auto tap = [&] {
    for (int k = 0; k < 16; ++k) s.runtime->Step(1.0f / 30);
    input.PressButton(platform::PointerButton::Left);
    s.runtime->Step(1.0f / 30);
    input.ReleaseButton(platform::PointerButton::Left);
    s.runtime->Step(1.0f / 30);
  };
  tap();
  EXPECT_EQ(tt.TutorialCount, 15);
  EXPECT_EQ(gm.ManaInputBD(), BigValue(20));
  s.runtime->Step(1.0f / 30);
  EXPECT_EQ(tt.Display.ButtonText, "To continue make 1 level of Abraca.");
  s.runtime->Step(1.0f / 30);  // the Abraca conjuring already has its level
  EXPECT_EQ(tt.TutorialCount, 16);
  tap();
  EXPECT_EQ(tt.TutorialCount, 17);
  EXPECT_EQ(gm.ManaInputBD(), BigValue(1000));
  EXPECT_EQ(gm.GoldCurrentBD, BigValue(15000));
  EXPECT_EQ(gm.ExpTotalBD, BigValue(15000));
}

TEST(TutorialSteps, AStepWaitsForItsPanelAndTheLastStepShowsNothing) {
  HubScene s;
  Tutorial& tt = s.Get<Tutorial>();
  OpenCloseFeature& nav = s.Get<OpenCloseFeature>();
  nav.DailyOpening();
  tt.CloseAllTutorial();
  tt.TutorialCount = 30;  // the minion factory's step
  s.runtime->Step(1.0f / 30);
  EXPECT_FALSE(tt.Display.TutorialBox);
  s.gm->PetStage = 12;
  nav.MinionOpening();
  s.runtime->Step(1.0f / 30);
  EXPECT_TRUE(tt.Display.TutorialBox);
  EXPECT_TRUE(tt.Display[Tuto::Tuto0]);
  EXPECT_EQ(tt.Display.TutorialText,
            "Say hello to Minion. A small portable lab comes with him and takes care of his every need.");

  tt.TutorialCount = 62;
  tt.TutorialNext = 0;
  platform::Input& input = *s.runtime->services().input;
  for (int k = 0; k < 3; ++k) {
    input.PressButton(platform::PointerButton::Left);
    s.runtime->Step(1.0f / 30);
    input.ReleaseButton(platform::PointerButton::Left);
    s.runtime->Step(1.0f / 30);
  }
  EXPECT_EQ(tt.TutorialCount, 62);
  EXPECT_FALSE(tt.Display.TutorialBox);
  EXPECT_FALSE(tt.Display[Tuto::Tuto0]);
}

// Once the guide is on the screen it follows the player: a box that asks for a press anywhere answers on any
// tab, step after step, until a step hides it or asks for a tab of its own.
TEST(TutorialSteps, APressAnywhereMovesTheGuideOnOnEveryTab) {
  HubScene s;
  Tutorial& tt = s.Get<Tutorial>();
  OpenCloseFeature& nav = s.Get<OpenCloseFeature>();
  platform::Input& input = *s.runtime->services().input;
  auto tap = [&] {
    tt.TutorialNext = 0;
    input.PressButton(platform::PointerButton::Left);
    s.runtime->Step(1.0f / 30);
    input.ReleaseButton(platform::PointerButton::Left);
    s.runtime->Step(1.0f / 30);
  };
  tt.CloseAllTutorial();
  tt.TutorialCount = 19;  // a step of the spells tab
  nav.DailyOpening();
  tap();
  EXPECT_EQ(tt.TutorialCount, 19) << "the guide is not up yet: the step waits for its tab";
  EXPECT_FALSE(tt.Display.TutorialBox);
  nav.SpellOpening();
  s.runtime->Step(1.0f / 30);
  ASSERT_TRUE(tt.Display.TutorialBox);
  nav.DailyOpening();
  ASSERT_FALSE(nav.Shown(T::SpellFeature));
  tap();
  EXPECT_EQ(tt.TutorialCount, 20);
  s.runtime->Step(1.0f / 30);
  EXPECT_TRUE(tt.Display.TutorialBox);
  EXPECT_NE(tt.Display.TutorialText.find("tougher"), std::string::npos) << tt.Display.TutorialText;
  tap();
  EXPECT_EQ(tt.TutorialCount, 21);
  s.runtime->Step(1.0f / 30);
  EXPECT_EQ(tt.Display.ButtonText, "Click \u201cDemons\u201d to continue");
  EXPECT_TRUE(tt.Display[Tuto::Tuto12]);
}

// On a screen, which the texts are built for.
TEST(TutorialSteps, AChallengePausesTheScriptButTheTextsStillFollow) {
  test::ScreenScene s;
  Tutorial& tt = s.Get<Tutorial>();
  GameManager& gm = *s.gm;
  s.runtime->Step(1.0f / 30);
  ASSERT_TRUE(tt.Display.TutorialBox);
  s.Get<AcceptChallenge>().CurrentChallenge = 2;
  s.Get<OpenCloseFeature>().DailyOpening();
  tt.TutorialNext = 0;
  gm.OfflineSaveCount = 42;
  gm.QuestStageGoal = 12;
  gm.QuestCurrentKill = 3;
  gm.AutoQuestChargesTimer = 125;
  gm.AutoQuestCharges = 1500;
  s.Get<OpenCloseFeature>().SpellOpening();
  platform::Input& input = *s.runtime->services().input;
  input.PressButton(platform::PointerButton::Left);
  s.runtime->Step(1.0f / 30);
  EXPECT_EQ(tt.TutorialCount, 0);       // neither advanced
  EXPECT_TRUE(tt.Display.TutorialBox);  // nor hidden
  EXPECT_EQ(tt.Display.SettingsAutoSaveText, "Last saved 42s ago");
  EXPECT_EQ(tt.Display.QuestText, "Quest\nStage 12\nKill : 3 / 75");
  EXPECT_EQ(tt.Display.AutoQuestText, "Next Auto Quest\nCharge in 02:05\n1,500");
}

// On the spells tab the quest boxes show with their texts once the gate timer finds them available, and the
// covers of the presets not bought lie on the presets.
TEST(TutorialGatesOnScreen, TheQuestBoxesAndThePresetCoversShowOnTheSpellsTab) {
  ScreenScene s;
  Tutorial& tt = s.Get<Tutorial>();
  s.Get<OpenCloseFeature>().SpellOpening();
  s.Frames(20);  // past the gate timer's first run
  EXPECT_FALSE(s.canvas.Find("QuestGUI")->active);
  EXPECT_TRUE(s.canvas.Find("SoulInput10")->active);  // a new game owns preset 1 only
  EXPECT_FALSE(s.canvas.Find("SoulInput9")->active);
  EXPECT_EQ(s.canvas.Find("SoulInput10")->Parent()->Name(), "SpellSoulInput2Button");

  tt.TutorialCount = 33;
  s.gm->PetStage = 12;
  s.gm->QuestStageGoal = 12;
  s.Get<SoulShop>().SoulCustomInput = 3;
  s.Frames(10);
  EXPECT_TRUE(s.canvas.Find("QuestGUI")->ActiveInHierarchy());
  EXPECT_TRUE(s.canvas.Find("AutoQuestButton")->ActiveInHierarchy());
  EXPECT_EQ(Text(s, "QuestText").rfind("Quest\nStage 12\nKill : ", 0), 0u);
  EXPECT_FALSE(s.canvas.Find("SoulInput11")->active);
  EXPECT_TRUE(s.canvas.Find("SoulInput12")->active);
}

TEST(TutorialSteps, OpeningsAndFeaturesMoveTheirStepsOn) {
  HubScene s;
  Tutorial& tt = s.Get<Tutorial>();
  // The reincarnation info button and the essence releases use the same rule as the openings.
  tt.TutorialCount = 38;
  tt.TutorialNext = 0.2;
  EXPECT_TRUE(tt.MoveOn(38, 39, -1));
  EXPECT_EQ(tt.TutorialNext, 0.2);
  EXPECT_FALSE(tt.MoveOn(47, 48));
  // Step 42 opens the spells tab itself once stage 50 is reached.
  tt.TutorialCount = 42;
  s.gm->PetStage = 50;
  s.Get<OpenCloseFeature>().DailyOpening();
  s.runtime->Step(1.0f / 30);
  EXPECT_EQ(tt.TutorialCount, 43);
  EXPECT_TRUE(s.Get<OpenCloseFeature>().Shown(T::SpellFeature));
}

TEST(TutorialSkip, ASkipEndsTheScriptForGoodAndGrantsNothing) {
  HubScene s;
  s.Get<Fighting>().SetEnabled(false);  // the stage fight pays gold of its own
  Tutorial& tt = s.Get<Tutorial>();
  s.runtime->Step(1.0f / 30);
  tt.OpenSkip();
  EXPECT_TRUE(tt.Display.TutorialSkipBox);
  tt.CancelSkip();
  EXPECT_FALSE(tt.Display.TutorialSkipBox);
  EXPECT_EQ(tt.TutorialCount, 0);
  tt.OpenSkip();
  tt.ConfirmSkip();
  EXPECT_EQ(tt.TutorialCount, Tutorial::kSkippedStep);
  EXPECT_FALSE(tt.Display.TutorialBox);
  EXPECT_FALSE(tt.Display[Tuto::Tuto0]);
  s.gm->MaxStage = 4;
  s.Get<OpenCloseFeature>().SpellOpening();
  for (int k = 0; k < 30; ++k) s.runtime->Step(1.0f / 30);
  EXPECT_TRUE(s.gm->GoldCurrentBD.IsZero());
  EXPECT_FALSE(tt.Display.TutorialBox);
  EXPECT_TRUE(s.Get<OpenCloseFeature>().Shown(T::SpellFeature));
  s.Get<OpenCloseFeature>().TownOpening();  // the tutorial's own gates are passed
  EXPECT_TRUE(s.Get<OpenCloseFeature>().Shown(T::TownFeature));
}

TEST(TutorialMarkers, TheDemonChoiceShowsOneMarkerAndAnUnknownChoiceChangesNothing) {
  HubScene s;
  Tutorial& tt = s.Get<Tutorial>();
  s.gm->AutoSlavesSelect = 3;
  tt.AutoDemonStates();
  EXPECT_EQ(tt.Display.SlavesSelect, (std::array<bool, 6>{false, false, true, false, false, false}));
  s.gm->AutoSlavesSelect = 7;
  tt.AutoDemonStates();
  EXPECT_EQ(tt.Display.SlavesSelect, (std::array<bool, 6>{false, false, true, false, false, false}));
  s.gm->AutoSlavesSelect = 0;
  tt.AutoDemonStates();
  EXPECT_EQ(tt.Display.SlavesSelect, (std::array<bool, 6>{}));
}

TEST(TutorialMessages, EveryStepThatShowsABoxHasItsMessage) {
  HubScene s;
  Tutorial& tt = s.Get<Tutorial>();
  // Message-less steps hide their boxes; the others say something.
  const int silent[] = {9, 12, 18, 26, 32, 36, 39, 42, 45, 47, 49, 53, 54, 55, 58, 62};
  for (int step = 0; step <= 62; ++step) {
    if (std::find(std::begin(silent), std::end(silent), step) != std::end(silent)) continue;
    SCOPED_TRACE(step);
    tt.Display = TutorialDisplay{};
    tt.TutorialCount = step;
    // Show every panel a step may wait for.
    s.Get<OpenCloseFeature>().ShowTab("SpellFeature");
    for (std::string_view tab : {"SpellFeature", "ConjuringFeature", "DemonFeature", "MinionFeature",
                                 "AdventureFeature", "ReincarnationFeature", "SlimesFeature", "GeneratorFeature",
                                 "ChallengeFeature", "TrophyFeature", "GatheringFeature"}) {
      s.Get<OpenCloseFeature>().ShowTab(tab);
      s.runtime->Step(0.0f);
      if (!tt.Display.TutorialText.empty() || !tt.Display.TutorialText2.empty()) break;
    }
    EXPECT_FALSE(tt.Display.TutorialText.empty() && tt.Display.TutorialText2.empty());
  }
}

}  // namespace
}  // namespace vork
