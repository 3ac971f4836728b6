// The game scene as the benchmarks open it: a headless runtime with its seed, made current, the game scene
// loaded and started (one frame of no time), and its managers found. With a screen, the screen model is
// built first and its driver kept across the scene change, as the desktop does.
#pragma once

#include <cstdint>
#include <memory>

#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "game/GameScene.h"
#include "game/TabPanels.h"
#include "game/registry/GameSceneManagers.h"
#include "platform/Runtime.h"
#include "platform/Services.h"
#include "ui/Canvas.h"

namespace vork {

enum class WithScreen : bool { No, Yes };

struct BenchScene {
  std::unique_ptr<ui::Canvas> canvas;  // with a screen only
  std::unique_ptr<screen::GameScreen> screen;
  std::unique_ptr<platform::Runtime> runtime;
  GameSceneManagers m;

  explicit BenchScene(std::uint64_t seed, WithScreen withScreen = WithScreen::No)
      : runtime(std::make_unique<platform::Runtime>(platform::MakeHeadlessServices(seed))) {
    platform::Runtime::SetCurrent(runtime.get());
    if (withScreen == WithScreen::Yes) {
      canvas = std::make_unique<ui::Canvas>();
      screen = std::make_unique<screen::GameScreen>(*canvas, TabPanels());
      auto* driver = runtime->CreateObjectWith<screen::GameScreenDriver>("GameScreen", *screen);
      runtime->DontDestroyOnLoad(driver->gameObject());
    }
    GameScene::Register(*runtime);
    runtime->LoadScene(GameScene::kGameSceneName);
    m = GameScene::Find(*runtime);
    runtime->Step(0.0f);
  }
  // The scene goes before the screen it draws on.
  ~BenchScene() { runtime.reset(); }
  BenchScene(const BenchScene&) = delete;
  BenchScene& operator=(const BenchScene&) = delete;
};

}  // namespace vork
