#include "core/screen/GameScreenDriver.h"

#include "core/screen/GameScreen.h"
#include "platform/Runtime.h"

namespace vork::screen {

void GameScreenDriver::Update(float deltaTime) { screen_->StepWidgets(deltaTime); }

GameScreen* GameScreenDriver::ScreenOf(const platform::Runtime& runtime) {
  auto* driver = runtime.FindFirst<GameScreenDriver>();
  return driver != nullptr ? &driver->Screen() : nullptr;
}

}  // namespace vork::screen
