// Per-frame driving of the game screen from the engine's input.
#include "ui/GameScreenDriver.h"

#include "platform/Input.h"
#include "platform/Runtime.h"
#include "platform/Services.h"
#include "ui/GameScreen.h"

namespace vork::ui {

void GameScreenDriver::Update(float deltaTime) {
  screen_->Update(deltaTime);
  const platform::Input* input = services().input;
  if (input != nullptr && !input->textFieldFocused()) {
    // Shortcut keys never act while the player types into a field.
    if (handleLogKey && input->GetKeyUp(platform::Key::LeftBracket)) screen_->ToggleLogWindow();
    if (input->GetKeyDown(platform::Key::Escape)) screen_->ToggleExitBox();
  }
  if (screen_->QuitRequested() && !runtime().QuitRequested()) runtime().RequestQuit();
}

}  // namespace vork::ui
