// GameScreenDriver: the scene component that runs the game screen's frame each frame: the held-button
// repeaters and fold-out menus step (the exit box and its Escape key are the save system's, ExitGame).
// Features reach the screen through it:
// GameScreenDriver::ScreenOf(runtime) (nullptr when the run has no screen, as headless runs have not).
#pragma once

#include "platform/Component.h"

namespace vork::platform {
class Runtime;
}

namespace vork::screen {

class GameScreen;

class GameScreenDriver : public platform::Component {
 public:
  explicit GameScreenDriver(GameScreen& screen) : screen_(&screen) {}
  ~GameScreenDriver() override;

  void Awake() override;
  void Update(float deltaTime) override;
  GameScreen& Screen() const { return *screen_; }

  // The screen of the runtime's driver, if there is one. Many features ask every frame, and a headless run
  // has none: the drivers keep a list of their own rather than have the runtime search every object.
  static GameScreen* ScreenOf(const platform::Runtime& runtime);

 private:
  GameScreen* screen_;  // owned by the front-end, outlives the runtime's objects
};

}  // namespace vork::screen
