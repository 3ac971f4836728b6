// The settings: the number-format and notification groups recolour on a press, the fancy look switches its
// materials and tints, the markers of the settings window, the reload confirmations, and the hidden key
// sequence.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HubScene.h"
#include "ScreenScene.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Label.h"

namespace vork {
namespace {

using test::HubScene;
using test::ScreenScene;

// One press changes two places: the manager's stored choice and the colours of the whole group, so
// all three buttons are checked and not only the pressed one.
TEST(SettingsScreen, ANumberFormatPressStoresItAndMarksItsButton) {
  ScreenScene s;
  s.Click("SettingsButton");
  ASSERT_TRUE(s.screen.SettingsShown());
  EXPECT_EQ(s.screen.OpenTabName(), "SpellFeature");  // the open tab stays beneath
  s.Click("NumberFormatButton1");
  // The digit in a button's name is the stored value: button 1 gives NF_SCIENTIFIC here, and the
  // next test finds NF_ENGINEERING marked on button 2.
  EXPECT_EQ(s.gm->NumberFormat, StringUtils::NF_SCIENTIFIC);
  const ui::Color on{1, 1, 1, 1}, off{0.255f, 0.255f, 0.255f, 1};
  for (int i = 0; i < 3; ++i) {
    const auto& b = s.Element<ui::Button>("NumberFormatButton" + std::to_string(i));
    // Only the resting colour carries the choice, white for button 1 and grey for 0 and 2. The
    // hover colour is white on every button, and the pressed colour stays at the ColorBlock
    // default.
    EXPECT_EQ(b.colors.normal, i == 1 ? on : off) << i;
    EXPECT_EQ(b.colors.highlighted, on) << i;
    EXPECT_EQ(b.colors.pressed, ui::ColorBlock{}.pressed) << i;
  }
  s.Click("NotificationButton0");
  EXPECT_EQ(s.Get<NotificationManager>().NotificationSpeed, 0);
  EXPECT_EQ(s.Element<ui::Button>("NotificationButton0").colors.normal, on);
  EXPECT_EQ(s.Element<ui::Button>("NotificationButton2").colors.normal, off);
  // The last-save line is the tutorial's.
  s.gm->OfflineSaveCount = 7;
  // The count is written straight into the manager, so a frame has to run before the label can
  // show it.
  s.Frames(1);
  EXPECT_EQ(s.Element<ui::Label>("SettingsAutoSaveText").Text(), "Last saved 7s ago");
}

// The settings show the current choices when they open, before any press: a loaded number format, the
// notification speed and the window size are marked.
TEST(SettingsScreen, TheyOpenWithTheCurrentChoicesMarked) {
  ScreenScene s;
  // Both values are set without a press, so the marks checked below can only come from what the
  // window reads for itself.
  s.gm->NumberFormat = StringUtils::NF_ENGINEERING;
  s.Get<NotificationManager>().NotificationSpeed = 2;
  s.Click("SettingsButton");
  ASSERT_TRUE(s.screen.SettingsShown());
  // The mark read here is the button's `selected` flag, which is separate from the colours checked
  // in the test above.
  auto marked = [&s](const std::string& name) { return s.Element<ui::Button>(name).selected; };
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(marked("NumberFormatButton" + std::to_string(i)), i == 2);
    EXPECT_EQ(marked("NotificationButton" + std::to_string(i)), i == 2);
  }
  EXPECT_TRUE(marked("WindowSize0"));  // the window opens at 1400 x 720
  s.Click("WindowSize2");
  EXPECT_TRUE(marked("WindowSize2"));
  EXPECT_FALSE(marked("WindowSize0"));
}

// The stored numbers run against intuition. For the fancy look, 0 is on and 1 is off; for the
// dungeon automation, 1 is running and 2 is owned but switched off.
TEST(SettingsScreen, TheFancyLookAndTheDungeonAutomationMarkers) {
  ScreenScene s;
  SettingOnOff& settings = s.Get<SettingOnOff>();
  s.Click("SettingsButton");
  EXPECT_TRUE(s.Active("FancyButtonOn"));
  EXPECT_FALSE(s.Active("DungeonAuto"));  // not owned
  s.Click("FancyButton");
  EXPECT_EQ(s.Get<FancySlidersOnOff>().Setting, 1);
  EXPECT_FALSE(s.Active("FancyButtonOn"));
  EXPECT_TRUE(s.Active("FancyButtonOff"));
  s.Click("FancyButton");
  EXPECT_EQ(s.Get<FancySlidersOnOff>().Setting, 0);
  int autoRuns = 0;
  settings.Calls.AutoDungeon = [&] { ++autoRuns; };
  settings.DungeonAutoOnOff();  // not owned: nothing, not even a refresh
  EXPECT_EQ(autoRuns, 0);
  s.Get<SoulShop>().DungeonAuto = 2;
  // Ownership was written directly into SoulShop, so CurrentStates has to bring the button and its
  // text in line before the button can be clicked.
  settings.CurrentStates();
  EXPECT_TRUE(s.Active("DungeonAuto"));
  EXPECT_EQ(s.Element<ui::Label>("DungeonAutoText").Text(), "Auto\nOff");
  // The click takes the value from 2 to 1 and runs the AutoDungeon hook once; the earlier call,
  // made while nothing was owned, left the count at 0.
  s.Click("DungeonAuto");
  EXPECT_EQ(s.Get<SoulShop>().DungeonAuto, 1);
  EXPECT_EQ(autoRuns, 1);
  EXPECT_TRUE(s.Active("DungeonAutoOn"));
  EXPECT_EQ(s.Element<ui::Label>("DungeonAutoText").Text(), "Auto\nOn");
}

// The hook counts real reloads. The box goes away in three ways here (cancel, reopening the
// settings, confirm), and only the confirm may raise the count.
TEST(SettingsScreen, TheReloadsAskFirstAndTheSettingsCloseTheBoxes) {
  ScreenScene s;
  SettingOnOff& settings = s.Get<SettingOnOff>();
  int loads = 0;
  settings.Calls.OfflineLoading = [&] { ++loads; };
  s.Click("SettingsButton");
  s.Click("LoadOfflineButton");
  EXPECT_TRUE(s.Active("LoadOfflineConfirmationBox"));
  s.Click("LoadOfflineCancelButton");
  EXPECT_FALSE(s.Active("LoadOfflineConfirmationBox"));
  EXPECT_EQ(loads, 0);
  s.Click("LoadOfflineButton");
  s.Click("CloseSettingsButton");
  s.Click("SettingsButton");  // opening the settings closes both confirmations
  EXPECT_FALSE(s.Active("LoadOfflineConfirmationBox"));
  s.Click("LoadOfflineButton");
  s.Click("LoadOfflineConfirmButton");
  EXPECT_EQ(loads, 1);
  EXPECT_FALSE(s.Active("LoadOfflineConfirmationBox"));
}

// The images live on a canvas of the test's own, and each kind reacts differently: the bar loses
// and regains its material, while the story and meditation images swap a flat tint for white.
TEST(FancyLook, OffThenOnRestoresTheTintsAndTheMaterials) {
  HubScene s;
  FancySlidersOnOff& fancy = s.Get<FancySlidersOnOff>();
  ui::Canvas canvas;
  auto& bar = canvas.Add<ui::Image>("bar", ui::Rect::Sized(10, 10));
  auto& story = canvas.Add<ui::Image>("story", ui::Rect::Sized(10, 10));
  auto& meditation = canvas.Add<ui::Image>("meditation", ui::Rect::Sized(10, 10));
  fancy.AddImage(FancySlidersOnOff::HellSpirit, bar);
  fancy.AddStoryImage(story);
  fancy.AddMeditationImage(meditation);
  fancy.SetOff();
  EXPECT_EQ(fancy.Setting, 1);
  EXPECT_TRUE(bar.material.empty());
  EXPECT_EQ(story.color, (ui::Color{0, 0.7490196f, 0, 1}));
  EXPECT_EQ(meditation.color, (ui::Color{0, 0.592f, 0.592f, 1}));
  fancy.SetOn();
  EXPECT_EQ(fancy.Setting, 0);
  // The material comes back by the kind the image was registered under, here HellSpirit.
  EXPECT_EQ(bar.material, "HellSpiritMaterial");
  EXPECT_EQ(story.color, (ui::Color{1, 1, 1, 1}));
  EXPECT_EQ(meditation.color, (ui::Color{1, 1, 1, 1}));
}

struct SecretCode : ::testing::Test {
  HubScene s;
  SecretCodeInput& code = s.Get<SecretCodeInput>();
  platform::Input& input = *s.runtime->services().input;
  bool waifu = false;
  std::vector<bool> switched;

  SecretCode() {
    code.Calls.WaifuMode = [this] { return waifu; };
    code.Calls.SetWaifuMode = [this](bool on) {
      waifu = on;
      switched.push_back(on);
    };
  }
  // The release gets a frame of its own, so the same key twice in a row arrives as two presses.
  void Type(platform::Key key) {
    input.PressKey(key);
    s.runtime->Step(1.0f / 30);
    input.ReleaseKey(key);
    s.runtime->Step(1.0f / 30);
  }
  void TypeSequence() {
    for (platform::Key key : code.sequence) Type(key);
  }
};

// The second run asks for false because the hook now reports the look as on. Each completed run
// empties `keys`, so the next one starts from nothing.
TEST_F(SecretCode, TheSequenceTwiceFlipsTheLookAndBack) {
  ASSERT_EQ(code.sequence.size(), 10u);
  TypeSequence();
  EXPECT_EQ(switched, (std::vector<bool>{true}));
  EXPECT_TRUE(code.keys.empty());
  EXPECT_EQ(SecretCodeInput::NoticeTitle(true), "Secret Unlocked");
  TypeSequence();
  EXPECT_EQ(switched, (std::vector<bool>{true, false}));
  EXPECT_EQ(SecretCodeInput::NoticeTitle(false), "Secret Locked");
}

TEST_F(SecretCode, AWrongKeyClearsWhatWasTyped) {
  // Half of the ten keys are typed correctly, so five must be held before the wrong one arrives.
  for (int k = 0; k < 5; ++k) Type(code.sequence[static_cast<std::size_t>(k)]);
  EXPECT_EQ(code.keys.size(), 5u);
  Type(platform::Key::A);  // the sixth is right, not A
  EXPECT_TRUE(code.keys.empty());
  for (int k = 5; k < 10; ++k) Type(code.sequence[static_cast<std::size_t>(k)]);  // the rest alone is not it
  EXPECT_TRUE(switched.empty());
  Type(platform::Key::Q);  // not a watched key: ignored
  // A full run still counts exactly once, whatever the failed tries before it left behind.
  TypeSequence();
  EXPECT_EQ(switched.size(), 1u);
}

}  // namespace
}  // namespace vork
