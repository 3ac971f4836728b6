#include "game/GameScene.h"

#include "game/AllManagers.h"
#include "save/PreLoaderControls.h"

namespace vork {
namespace {

template <class T>
void SetReferences(T& manager, const GameSceneManagers& m) {
  if constexpr (requires { manager.SetSceneReferences(m); }) manager.SetSceneReferences(m);
}

}  // namespace

void GameScene::Register(platform::Runtime& runtime) {
  runtime.RegisterScene(kPreLoaderSceneName, [](platform::Scene& scene) { BuildPreLoader(scene); });
  runtime.RegisterScene(kGameSceneName, [](platform::Scene& scene) { Build(scene); });
}

void GameScene::BuildPreLoader(platform::Scene& scene) {
  // The log window, the save manager that reads and shows the saves, the screen that lets the player choose,
  // and the exit box. The server link and the hand-over to the game scene live in the persistent scene.
  scene.CreateObjectWith<DebugWindowManager>("DebugWindowManager");
  scene.CreateObjectWith<SaveManager>("SaveManager");
  scene.CreateObjectWith<PreLoaderControls>("PreLoaderControls");
  scene.CreateObjectWith<ExitGame>("ExitGame");
}

GameSceneManagers GameScene::Build(platform::Scene& scene) {
  GameSceneManagers m;
#define VORK_MANAGER(Class, Folder) m.Set(scene.CreateObjectWith<Class>(#Class));
#define VORK_CHILD_MANAGER(Class, Folder, Parent) \
  m.Set(scene.CreateObject(#Class, &m.Get<Parent>()->gameObject()).AddComponent<Class>());
#include "game/registry/ManagerList.inc"
#undef VORK_MANAGER
#undef VORK_CHILD_MANAGER
  Wire(m);
  return m;
}

GameSceneManagers GameScene::Find(const platform::Runtime& runtime) {
  GameSceneManagers m;
#define VORK_MANAGER(Class, Folder) m.Set(runtime.FindFirst<Class>());
#define VORK_CHILD_MANAGER(Class, Folder, Parent) VORK_MANAGER(Class, Folder)
#include "game/registry/ManagerList.inc"
#undef VORK_MANAGER
#undef VORK_CHILD_MANAGER
  return m;
}

void GameScene::Wire(const GameSceneManagers& m) {
  // A manager with scene references sets them itself from the full set, in creation order.
#define VORK_MANAGER(Class, Folder) SetReferences(*m.Get<Class>(), m);
#define VORK_CHILD_MANAGER(Class, Folder, Parent) VORK_MANAGER(Class, Folder)
#include "game/registry/ManagerList.inc"
#undef VORK_MANAGER
#undef VORK_CHILD_MANAGER
}

}  // namespace vork
