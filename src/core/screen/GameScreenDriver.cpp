#include "core/screen/GameScreenDriver.h"

#include <algorithm>
#include <vector>
#include "core/screen/GameScreen.h"

#include "platform/GameObject.h"
#include "platform/Runtime.h"

namespace vork::screen {
namespace {

// The drivers that have woken, in waking order (one per runtime in practice).
std::vector<GameScreenDriver*>& Awake() {
  static std::vector<GameScreenDriver*> drivers;
  return drivers;
}

}  // namespace

GameScreenDriver::~GameScreenDriver() { std::erase(vork::screen::Awake(), this); }

void GameScreenDriver::Awake() { vork::screen::Awake().push_back(this); }

void GameScreenDriver::Update(float deltaTime) { screen_->StepWidgets(deltaTime); }

GameScreen* GameScreenDriver::ScreenOf(const platform::Runtime& runtime) {
  // As Runtime::FindFirst would find it: on an active object and not being destroyed.
  for (GameScreenDriver* driver : vork::screen::Awake())
    if (&driver->runtime() == &runtime && !driver->destroyRequested() && driver->gameObject().activeInHierarchy())
      return &driver->Screen();
  return nullptr;
}

}  // namespace vork::screen
