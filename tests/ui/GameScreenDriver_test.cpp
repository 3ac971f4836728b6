// The screen's driver in the engine: shortcut keys act, but not while a text field has the focus.
#include "ui/GameScreenDriver.h"

#include <gtest/gtest.h>

#include "platform/Runtime.h"
#include "ui/GameScreen.h"

namespace vork::ui {
namespace {

struct DriverFixture : ::testing::Test {
  Canvas canvas;
  GameScreen screen{canvas};
  platform::Runtime runtime;
  platform::Input& input = *runtime.services().input;

  void SetUp() override { runtime.CreateObjectWith<GameScreenDriver>("GameScreen", screen); }
  void Tap(platform::Key key) {
    input.PressKey(key);
    runtime.Step(1.0f / 30);
    input.ReleaseKey(key);
    runtime.Step(1.0f / 30);
  }
};

TEST_F(DriverFixture, BracketTogglesTheLogAndEscapeTheExitBox) {
  Tap(platform::Key::LeftBracket);
  EXPECT_TRUE(screen.LogWindowShown());
  Tap(platform::Key::LeftBracket);
  EXPECT_FALSE(screen.LogWindowShown());
  Tap(platform::Key::Escape);
  EXPECT_TRUE(screen.ExitBoxShown());
  EXPECT_FALSE(runtime.QuitRequested());
}

TEST_F(DriverFixture, TypingInAFieldSuppressesTheShortcuts) {
  input.SetTextFieldFocused(true);
  Tap(platform::Key::LeftBracket);
  Tap(platform::Key::Escape);
  EXPECT_FALSE(screen.LogWindowShown());
  EXPECT_FALSE(screen.ExitBoxShown());
}

TEST_F(DriverFixture, ManagersFindTheScreenThroughTheDriver) {
  auto* driver = runtime.FindFirst<GameScreenDriver>();
  ASSERT_NE(driver, nullptr);
  EXPECT_EQ(&driver->Screen().GetCanvas(), &canvas);
}

TEST_F(DriverFixture, QuitFromTheExitBoxAsksTheRuntimeToQuit) {
  screen.ToggleExitBox();
  canvas.Layout();
  const Box quit = canvas.Find("ExitQuitButton")->WorldBox();
  canvas.ClickAt({quit.x + 5, quit.y + 5});
  runtime.Step(1.0f / 30);
  EXPECT_TRUE(runtime.QuitRequested());
}

}  // namespace
}  // namespace vork::ui
