// The two scenes of the game: the pre-loader (the saves read, shown and chosen) and the game scene with every
// manager.
#pragma once

#include "game/registry/GameSceneManagers.h"
#include "game/registry/SceneNames.h"
#include "platform/Runtime.h"

namespace vork {

class GameScene {
 public:
  static constexpr const char* kPreLoaderSceneName = SceneNames::kPreLoader;
  static constexpr const char* kGameSceneName = SceneNames::kGame;

  // Registers both scene builders with the runtime.
  static void Register(platform::Runtime& runtime);

  static void BuildPreLoader(platform::Scene& scene);

  // Makes one object per manager in the order of game/registry/ManagerList.inc, named after its class, then calls
  // SetSceneReferences(const GameSceneManagers&) on every manager that has one, in the same order. Awake and the later
  // hooks run after this returns (the runtime's rule), so every reference is in place before any manager code runs.
  static GameSceneManagers Build(platform::Scene& scene);

  // The managers of the loaded scenes, each the first of its type on an active object (nullptr where none).
  static GameSceneManagers Find(const platform::Runtime& runtime);

 private:
  static void Wire(const GameSceneManagers& m);
};

}  // namespace vork
