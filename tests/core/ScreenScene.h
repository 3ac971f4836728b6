// The game scene on a headless game screen, as the desktop runs it: a seeded runtime on a fake clock, the
// screen with every panel, clicks that reach both the interface and the engine's pointer state (as the
// desktop feeds them), and taps anywhere.
#pragma once

#include <memory>
#include <string_view>

#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "game/AllManagers.h"
#include "game/GameScene.h"
#include "game/TabPanels.h"
#include "platform/Runtime.h"
#include "ui/Canvas.h"

namespace vork::test {

struct ScreenScene {
  explicit ScreenScene(std::uint64_t seed = 7)
      : runtime(std::make_unique<platform::Runtime>(platform::MakeHeadlessServices(seed))) {
    platform::Runtime::SetCurrent(runtime.get());
    auto* driver = runtime->CreateObjectWith<screen::GameScreenDriver>("GameScreen", screen);
    runtime->DontDestroyOnLoad(driver->gameObject());
    GameScene::Register(*runtime);
    runtime->LoadScene(GameScene::kGameSceneName);
    m = GameScene::Find(*runtime);
    gm = m.Get<GameManager>();
    runtime->Step(0.0f);  // every Start: new-game values, timers, bindings
  }
  ~ScreenScene() { runtime.reset(); }

  template <class T>
  T& Get() const {
    return *m.Get<T>();
  }
  template <class T>
  T& Element(std::string_view name) {
    return *canvas.FindAs<T>(name);
  }
  void Frames(int n, float dt = 1.0f / 30) {
    for (int k = 0; k < n; ++k) runtime->Step(dt);
  }
  // Frames until the scene's loading cover has gone (what it hides takes no hover while it stands).
  void PastLoadingCover() {
    const ui::Element* cover = canvas.Find("LoadingScreen");
    for (int k = 0; k < 30 * 60 && cover != nullptr && cover->active; ++k) Frames(1);
  }
  // A click on the shown element `name`, then a frame: the interface gets the pointer events, the engine
  // the press and release of this frame.
  void Click(std::string_view name) {
    ClickBeforeFrame(name);
    Frames(1);
  }
  // The same click, its frame not run yet (the button's handler has run).
  void ClickBeforeFrame(std::string_view name) {
    canvas.Layout();
    const ui::Box box = canvas.Find(name)->WorldBox();
    canvas.ClickAt({box.x + box.w / 2, box.y + box.h / 2});
    platform::Input& input = *runtime->services().input;
    input.PressButton(platform::PointerButton::Left);
    input.ReleaseButton(platform::PointerButton::Left);
  }
  // A press in one frame and its release in the next, on nothing in particular.
  void Tap() {
    platform::Input& input = *runtime->services().input;
    input.PressButton(platform::PointerButton::Left);
    Frames(1);
    input.ReleaseButton(platform::PointerButton::Left);
    Frames(1);
  }
  bool Active(std::string_view name) { return canvas.Find(name)->ActiveInHierarchy(); }

  ui::Canvas canvas;
  screen::GameScreen screen{canvas, TabPanels()};
  std::unique_ptr<platform::Runtime> runtime;
  GameSceneManagers m;
  GameManager* gm = nullptr;
};

}  // namespace vork::test
