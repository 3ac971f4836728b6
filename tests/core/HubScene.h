// A headless game scene for the hub's tests: a seeded runtime, every manager, and the start frame run.
#pragma once

#include <cstdint>
#include <memory>

#include "game/AllManagers.h"
#include "game/GameScene.h"
#include "platform/Runtime.h"

namespace vork::test {

struct HubScene {
  explicit HubScene(std::uint64_t seed = 7, const char* sceneName = GameScene::kGameSceneName)
      : runtime(std::make_unique<platform::Runtime>(platform::MakeHeadlessServices(seed))) {
    platform::Runtime::SetCurrent(runtime.get());
    GameScene::Register(*runtime);
    if (std::string_view(sceneName) != GameScene::kGameSceneName)
      runtime->RegisterScene(sceneName, [](platform::Scene& scene) { GameScene::Build(scene); });
    runtime->LoadScene(sceneName);
    m = GameScene::Find(*runtime);
    gm = m.Get<GameManager>();
    info = m.Get<GameInfo>();
    runtime->Step(0.0f);  // the start frame: new-game values and the first derivation, no time passed
  }
  // Keeps the tick lengths and amounts a test sets: the derivation would rewrite them every 0.05 s.
  void HoldRates() { info->SetEnabled(false); }
  template <class T>
  T& Get() const {
    return *m.Get<T>();
  }

  std::unique_ptr<platform::Runtime> runtime;
  GameSceneManagers m;
  GameManager* gm = nullptr;
  GameInfo* info = nullptr;
};

}  // namespace vork::test
