// The screen's driver in the engine: Escape opens the exit box, but not while a text field has the focus.
#include "core/screen/GameScreenDriver.h"

#include <gtest/gtest.h>

#include "core/screen/GameScreen.h"
#include "platform/Runtime.h"

namespace vork::screen {
namespace {

struct DriverFixture : ::testing::Test {
  ui::Canvas canvas;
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

TEST_F(DriverFixture, EscapeTogglesTheExitBox) {
  Tap(platform::Key::Escape);
  EXPECT_TRUE(screen.ExitBoxShown());
  EXPECT_FALSE(runtime.QuitRequested());
  Tap(platform::Key::Escape);
  EXPECT_FALSE(screen.ExitBoxShown());
}

TEST_F(DriverFixture, TypingInAFieldSuppressesTheShortcuts) {
  input.SetTextFieldFocused(true);
  Tap(platform::Key::Escape);
  EXPECT_FALSE(screen.ExitBoxShown());
}

TEST_F(DriverFixture, ManagersFindTheScreenThroughTheDriver) {
  EXPECT_EQ(GameScreenDriver::ScreenOf(runtime), &screen);
  platform::Runtime headless;
  EXPECT_EQ(GameScreenDriver::ScreenOf(headless), nullptr);
}

TEST_F(DriverFixture, QuitFromTheExitBoxAsksTheRuntimeToQuit) {
  screen.ToggleExitBox();
  canvas.Layout();
  const ui::Box quit = canvas.Find("ExitQuitButton")->WorldBox();
  canvas.ClickAt({quit.x + 5, quit.y + 5});
  runtime.Step(1.0f / 30);
  EXPECT_TRUE(runtime.QuitRequested());
}

}  // namespace
}  // namespace vork::screen
