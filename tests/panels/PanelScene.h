// The game scene for the detail panels' tests: every manager on a seeded headless runtime with the start
// frame run, optionally on the game screen as the desktop builds it (with the loading cover lifted and the
// tutorial over, so that clicks reach the tabs).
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

struct PanelScene {
  explicit PanelScene(bool withScreen = false)
      : runtime(std::make_unique<platform::Runtime>(platform::MakeHeadlessServices(5))) {
    platform::Runtime::SetCurrent(runtime.get());
    if (withScreen) {
      screen = std::make_unique<screen::GameScreen>(canvas, TabPanels());
      auto* driver = runtime->CreateObjectWith<screen::GameScreenDriver>("GameScreen", *screen);
      runtime->DontDestroyOnLoad(driver->gameObject());
    }
    GameScene::Register(*runtime);
    runtime->LoadScene(GameScene::kGameSceneName);
    m = GameScene::Find(*runtime);
    gm = m.Get<GameManager>();
    tip = m.Get<Tooltip>();
    runtime->Step(0.0f);
    if (withScreen) {
      if (ui::Element* cover = canvas.Find("LoadingScreen")) cover->active = false;
      Get<Tutorial>().TutorialCount = Tutorial::kSkippedStep;
      Get<Tutorial>().CloseAllTutorial();
    }
  }
  ~PanelScene() { runtime.reset(); }

  template <class T>
  T& Get() const {
    return *m.Get<T>();
  }
  void Frames(int n, float dt = 1.0f / 30) {
    for (int k = 0; k < n; ++k) runtime->Step(dt);
  }
  // Shows one tab as the navigation records it, without its opening.
  void Show(std::string_view feature) { Get<OpenCloseFeature>().ShowTab(feature); }
  void Click(std::string_view name) {
    canvas.Layout();
    const ui::Box box = canvas.Find(name)->WorldBox();
    canvas.ClickAt({box.x + box.w / 2, box.y + box.h / 2});
  }
  template <class T>
  T& Element(std::string_view name) {
    return *canvas.FindAs<T>(name);
  }

  ui::Canvas canvas;
  std::unique_ptr<screen::GameScreen> screen;
  std::unique_ptr<platform::Runtime> runtime;
  GameSceneManagers m;
  GameManager* gm = nullptr;
  Tooltip* tip = nullptr;
};

}  // namespace vork::test
