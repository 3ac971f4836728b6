#include "core/screen/GameScreenDriver.h"

#include "core/screen/GameScreen.h"
#include "platform/Input.h"
#include "platform/Runtime.h"
#include "platform/Services.h"

namespace vork::screen {

void GameScreenDriver::Update(float /*deltaTime*/) {
  const platform::Input* input = services().input;
  // Shortcut keys never act while the player types into a field.
  if (input != nullptr && !input->textFieldFocused() && input->GetKeyDown(platform::Key::Escape))
    screen_->ToggleExitBox();
  if (screen_->QuitRequested() && !runtime().QuitRequested()) runtime().RequestQuit();
}

GameScreen* GameScreenDriver::ScreenOf(const platform::Runtime& runtime) {
  auto* driver = runtime.FindFirst<GameScreenDriver>();
  return driver != nullptr ? &driver->Screen() : nullptr;
}

}  // namespace vork::screen
