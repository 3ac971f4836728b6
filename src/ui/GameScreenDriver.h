// GameScreenDriver: the scene component that runs the game screen each frame until the game scene's
// managers take over: the placeholder numbers, and the "[" (log window) and Escape (exit box) keys.
// Managers reach the screen's elements through it: runtime.FindFirst<GameScreenDriver>()->Screen().
#pragma once

#include "platform/Component.h"

namespace vork::ui {

class GameScreen;

class GameScreenDriver : public platform::Component {
 public:
  explicit GameScreenDriver(GameScreen& screen) : screen_(&screen) {}

  void Update(float deltaTime) override;
  GameScreen& Screen() const { return *screen_; }

  // The "[" key toggles the log window here until the game's log manager takes the window over.
  bool handleLogKey = true;

 private:
  GameScreen* screen_;  // owned by the front-end, outlives the runtime's objects
};

}  // namespace vork::ui
