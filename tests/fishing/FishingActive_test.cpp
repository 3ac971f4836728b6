// Active fishing: a scripted round on the fake clock answered with keys, the grades by the ticks since the
// prompt, the misses, the lost catch, the stops (the window, the endurance, F while typing), and a click on
// the prompt's button whose release is no miss.
#include <gtest/gtest.h>

#include "FishingScene.h"
#include "ui/Canvas.h"

namespace vork::test {
namespace {

using platform::Key;

// The prompt shown, or -1.
int Prompt(const FishingMain& fm) {
  for (int p = 0; p < 4; ++p)
    if (fm.Display.PromptButtons[static_cast<std::size_t>(p)]) return p;
  return -1;
}
constexpr Key kAnswer[4] = {Key::W, Key::S, Key::A, Key::D};

// Runs 0.02 s frames until a prompt shows; false after `limit` frames.
bool UntilPrompt(FishingScene& s, int limit = 600) {
  for (int k = 0; k < limit; ++k) {
    if (Prompt(*s.fm) >= 0) return true;
    s.Ticks(1);
  }
  return Prompt(*s.fm) >= 0;
}

// Level 1, kind 1 of weight 1.0: stamina floor(5 + 1 + 1) = 7, two excellent hits (4 each) land it.
TEST(FishingActive, AScriptedRoundIsCaughtWithTwoQuickAnswers) {
  FishingScene s;
  s.OpenTab();
  s.Ticks(60);                               // past the timers' first second
  s.random.floats = {1.0f, 150.0f, 230.0f};  // the weight, then the bite's and the first prompt's marks
  s.random.ints = {140, 2};                  // the approach's mark, the first prompt (left)
  s.Press(Key::F);
  ASSERT_TRUE(s.fm->Display.FishingActiveBox);
  EXPECT_EQ(s.fm->FishingRound, 0);
  EXPECT_FALSE(s.fm->Display.FishingNukeButton);
  EXPECT_EQ(s.fm->Display.StartStopText, "START") << "the label follows in the next frame";
  s.Ticks(1);
  EXPECT_EQ(s.fm->Display.StartStopText, "STOP");
  ASSERT_TRUE(UntilPrompt(s));
  EXPECT_EQ(s.fm->FishStamina, 7);
  EXPECT_TRUE(s.Logged("\nYou cast your line into the lake."));
  EXPECT_TRUE(s.Logged("\nA fish is approaching your bait."));
  EXPECT_TRUE(s.Logged("\nA 1.00kg Cobalt Jellyfish with 7 stamina bites your bait!!!"));
  EXPECT_EQ(Prompt(*s.fm), 2);
  s.random.floats = {5.0f};  // an excellent hit
  s.random.ints = {60, 3};   // the pause, the next prompt (right)
  s.Press(Key::Q);
  EXPECT_EQ(s.fm->FishStamina, 3);
  EXPECT_EQ(s.fm->FatigueCurrent, 4995);
  EXPECT_EQ(s.LastLog(), "\n'EXCELLENT' Cobalt Jellyfish Stamina left 3.");
  EXPECT_EQ(Prompt(*s.fm), -1);
  ASSERT_TRUE(UntilPrompt(s));
  EXPECT_EQ(Prompt(*s.fm), 3);
  s.random.floats = {0.5f};  // a perfect one
  s.Press(Key::D);
  EXPECT_EQ(s.fm->Fish1, 1);
  EXPECT_EQ(s.fm->FatigueCurrent, 4990);
  EXPECT_TRUE(s.Logged("\n'PERFECT' Cobalt Jellyfish Stamina left 0."));
  EXPECT_TRUE(s.Logged("\nYou Catch 1, 1.00kg Cobalt Jellyfish."));
  EXPECT_EQ(s.Get<GathCraftAchievement>().FishingExcellentHitCurrent, 1);
  EXPECT_EQ(s.Get<GathCraftAchievement>().FishingPerfectHitCurrent, 1);
  EXPECT_TRUE(s.fm->Display.FishingActiveBox) << "the next round follows at once";
  EXPECT_EQ(s.fm->FishingRound, 0);
  EXPECT_FALSE(s.fm->IsInvoking("FishingActionTime"));
}

TEST(FishingActive, AHitIsGradedByTheTicksSinceItsPrompt) {
  FishingScene s;
  FishingMain& fm = *s.fm;
  const struct {
    std::int32_t ticks;
    float roll;
    const char* grade;
    double lost;  // stamina per level
  } cases[] = {{0, 0.99f, "PERFECT", 5},
               {25, 1.0f, "EXCELLENT", 4},
               {26, 0.5f, "GOOD", 3},
               {150, 0.5f, "BAD", 2},
               {151, 0.5f, "MISERABLE", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ticks);
    fm.FishingSkill = 10;
    fm.FishStamina = 1000;
    fm.FishingActionTimer = c.ticks;
    s.random.floats = {c.roll};
    fm.SuccessHit();
    EXPECT_EQ(fm.FishStamina, 1000 - c.lost * 10);
    EXPECT_EQ(s.LastLog().rfind(std::string("\n'") + c.grade + "' ", 0), 0u) << s.LastLog();
    fm.CancelInvoke("FishingActionTime");
  }
}

TEST(FishingActive, AWrongKeyOrAStrayReleaseCostsAFifthAndLeavesTheFish) {
  FishingScene s;
  s.OpenTab();
  FishingMain& fm = *s.fm;
  for (bool mouse : {false, true}) {
    SCOPED_TRACE(mouse);
    fm.FishStamina = 9;
    fm.Display.PromptButtons = {true, false, false, false};  // up
    const double fatigue = fm.FatigueCurrent;
    if (mouse) {
      s.Input().PressButton(platform::PointerButton::Left);
      s.Input().ReleaseButton(platform::PointerButton::Left);
      s.Ticks(1);
    } else {
      s.Press(Key::S);
    }
    EXPECT_EQ(fm.FatigueCurrent, fatigue - 1);
    EXPECT_EQ(fm.FishStamina, 9);
    EXPECT_EQ(s.LastLog(), "\nWhat are you doing !? It is going to escape!!.");
    EXPECT_EQ(Prompt(fm), -1);
    EXPECT_TRUE(fm.IsInvoking("FishingActionTime"));
    fm.CancelInvoke("FishingActionTime");
  }
  fm.Display.PromptButtons = {false, true, false, false};  // down: W misses, a letter of no prompt does nothing
  s.Press(Key::X);
  EXPECT_EQ(Prompt(fm), 1);
  s.Press(Key::W);
  EXPECT_EQ(Prompt(fm), -1);
}

TEST(FishingActive, AnUnansweredPromptLosesTheCatchAfterTwoThousandTicks) {
  FishingScene s;
  s.OpenTab();
  FishingMain& fm = *s.fm;
  fm.StartFishing();
  fm.FishingActionTimer = 1999;
  s.Ticks(1);
  EXPECT_TRUE(fm.Display.FishingActiveBox) << "1,999 ticks still wait";
  fm.FishingActionTimer = 2000;
  s.Ticks(1);
  EXPECT_FALSE(fm.Display.FishingActiveBox);
  EXPECT_EQ(s.LastLog(), "\n<color=black>You lost your catch.</color>");
  EXPECT_EQ(fm.FishingActionTimer, 0);
}

TEST(FishingActive, TheRoundStopsWithTheWindowAndTheEndurance) {
  FishingScene s;
  s.OpenTab();
  FishingMain& fm = *s.fm;
  fm.FatigueCurrent = 4;  // below the cost of a hit: the start is ignored
  fm.StartFishing();
  EXPECT_FALSE(fm.Display.FishingActiveBox);
  EXPECT_TRUE(fm.LogList.empty());
  fm.FatigueCurrent = 5;
  fm.StartFishing();
  ASSERT_TRUE(fm.Display.FishingActiveBox);
  fm.FishingRound = 4;
  fm.FatigueCurrent = 4.9;
  fm.RandomActionBoxPop();  // too tired to answer: the round ends quietly
  EXPECT_FALSE(fm.Display.FishingActiveBox);
  EXPECT_EQ(s.LastLog(), "\nYou start to fish.");
  fm.FatigueCurrent = 5000;
  fm.StartFishing();
  fm.FishingRound = 3;
  s.Get<OpenCloseFeature>().SpellOpening();  // another tab: the fishing window closes
  s.Frames(1);
  EXPECT_FALSE(fm.Display.FishingActiveBox);
  EXPECT_EQ(fm.FishingRound, 0);
  s.OpenTab();
  s.Frames(1);
  EXPECT_FALSE(fm.Display.FishingActiveBox) << "reopening does not resume";
}

TEST(FishingActive, KeysWaitWhileATextFieldHasTheKeyboard) {
  FishingScene s;
  s.OpenTab();
  s.Input().SetTextFieldFocused(true);
  s.Press(Key::F);
  EXPECT_FALSE(s.fm->Display.FishingActiveBox);
  s.Input().SetTextFieldFocused(false);
  s.Press(Key::F);
  EXPECT_TRUE(s.fm->Display.FishingActiveBox);
  s.Press(Key::F);
  EXPECT_FALSE(s.fm->Display.FishingActiveBox);
  EXPECT_EQ(s.LastLog(), "\nYou stopped fishing.");
}

// As the desktop delivers a click: the interface's button first, then the engine's pointer release of the
// same frame. The button answered the prompt, so the release finds none to miss.
TEST(FishingActive, AClickOnThePromptIsAHitAndItsReleaseNoMiss) {
  FishingScene s(true);
  s.OpenTab();
  s.Frames(2);
  FishingMain& fm = *s.fm;
  fm.StartFishing();
  fm.FishStamina = 100;
  fm.Display.PromptButtons = {false, false, true, false};
  s.Frames(1);  // the screen shows the prompt
  const double fatigue = fm.FatigueCurrent;
  s.random.floats = {5.0f};
  s.Click("FishingLeftButton");
  s.Input().PressButton(platform::PointerButton::Left);
  s.Input().ReleaseButton(platform::PointerButton::Left);
  s.Frames(1);
  EXPECT_EQ(fm.FatigueCurrent, fatigue - 5) << "one hit, no miss";
  EXPECT_EQ(s.LastLog(), "\n'EXCELLENT'  Stamina left 96.");  // no cast yet: no name
}

}  // namespace
}  // namespace vork::test
