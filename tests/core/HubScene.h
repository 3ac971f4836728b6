// A headless game scene for the hub's tests: the shared scene, under another scene name when a test asks.
#pragma once

#include <cstdint>

#include "../support/HeadlessScene.h"

namespace vork::test {

struct HubScene : HeadlessScene {
  explicit HubScene(std::uint64_t seed = 7, const char* sceneName = GameScene::kGameSceneName)
      : HeadlessScene(SceneOptions{.seed = seed, .sceneName = sceneName}) {
    info = m.Get<GameInfo>();
  }
  // Keeps the tick lengths and amounts a test sets: the derivation would rewrite them every 0.05 s.
  void HoldRates() { info->SetEnabled(false); }

  GameInfo* info = nullptr;
};

}  // namespace vork::test
