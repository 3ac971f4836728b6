// The screen's driver in the engine: features find the screen through it. (The exit box and its Escape
// key are the save system's: tests/save/ExitGame_test.cpp.)
#include "core/screen/GameScreenDriver.h"

#include <gtest/gtest.h>

#include "core/screen/GameScreen.h"
#include "platform/Runtime.h"

namespace vork::screen {
namespace {

TEST(GameScreenDriver, ManagersFindTheScreenThroughTheDriver) {
  ui::Canvas canvas;
  GameScreen screen{canvas};
  platform::Runtime runtime;
  runtime.CreateObjectWith<GameScreenDriver>("GameScreen", screen);
  EXPECT_EQ(GameScreenDriver::ScreenOf(runtime), &screen);
  platform::Runtime headless;
  EXPECT_EQ(GameScreenDriver::ScreenOf(headless), nullptr);
}

}  // namespace
}  // namespace vork::screen
