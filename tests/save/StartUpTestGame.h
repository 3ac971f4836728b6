// A headless game for the start-up and saving tests: the in-memory services, the whole start-up as a player
// meets it, and frames that move the clock with game time.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/GameManager.h"
#include "core/Tutorial.h"
#include "game/GameScene.h"
#include "game/StartUpRun.h"
#include "game/registry/GameSceneManagers.h"
#include "offline/TimeSpanComponent.h"
#include "platform/Clock.h"
#include "platform/Runtime.h"
#include "platform/Services.h"
#include "save/PreLoaderControls.h"
#include "save/SaveManager.h"

namespace vork::test {

// File dialogs that answer with what the test says, and remember what they were asked.
struct ScriptedDialogs final : IFileDialogs {
  std::optional<std::string> answer;  // nullopt: the player cancels
  bool deferred = false;              // keep the callback for the test to call
  std::vector<std::string> asked;     // "title|proposed name"
  std::function<void(std::optional<std::string>)> pending;

  void SaveFile(std::string_view title, std::string_view fileName, std::string_view /*extension*/,
                std::function<void(std::optional<std::string>)> done) override {
    asked.push_back(std::string(title) + "|" + std::string(fileName));
    Answer(std::move(done));
  }
  void OpenFile(std::string_view title, std::string_view /*extension*/,
                std::function<void(std::optional<std::string>)> done) override {
    asked.push_back(std::string(title) + "|");
    Answer(std::move(done));
  }
  void Answer(std::function<void(std::optional<std::string>)> done) {
    if (deferred)
      pending = std::move(done);
    else
      done(answer);
  }
};

// The game on any files (the other services headless).
struct StartUpRun {
  platform::Runtime runtime;
  platform::FakeClock& clock = static_cast<platform::FakeClock&>(*runtime.services().clock);
  static constexpr float kDelta = 1.0f / 30;

  explicit StartUpRun(platform::ServiceBundle services = platform::MakeHeadlessServices())
      : runtime(std::move(services)) {
    platform::Runtime::SetCurrent(&runtime);
    clock.SetLocalNow(platform::DateTime::FromParts(2026, 3, 5, 10, 0, 0, platform::DateTimeKind::Local), 3600);
  }

  StartUpShown Start() {
    return RunStartUp(runtime, kDelta, [this] { clock.Advance(kDelta); });
  }
  void Frame() {
    runtime.Step(kDelta);
    clock.Advance(kDelta);
  }
  void Run(double seconds) {
    for (int f = 0; f < static_cast<int>(seconds * 30 + 0.5); ++f) Frame();
  }

  // The pre-loader scene, run until it shows the saves it found: its controls.
  PreLoaderControls& PreLoaderShowingSaves() {
    GameScene::Register(runtime);
    runtime.LoadScene(GameScene::kPreLoaderSceneName);
    PreLoaderControls& controls = *runtime.FindFirst<PreLoaderControls>();
    while (!controls.SavesShown()) Frame();
    return controls;
  }
  // The pre-loader's Load Latest, and frames until the game scene is up (the copy into it not yet begun).
  void LoadLatestUpToTheGameScene() {
    PreLoaderShowingSaves().LoadLatest();
    while (GameSceneSaves(runtime) == nullptr) Frame();
  }

  SaveManager& Saves() { return *GameSceneSaves(runtime); }
  GameSceneManagers Managers() const { return GameScene::Find(runtime); }
  GameManager& Hub() const { return *Managers().Get<GameManager>(); }
  TimeSpanComponent& Offline() const { return *Managers().Get<TimeSpanComponent>(); }
};

// The game on files in memory.
struct StartUpGame : StartUpRun {
  platform::MemoryFileSystem& files = static_cast<platform::MemoryFileSystem&>(*runtime.services().files);
  std::string SaveFileText() const { return files.ReadText("VORKSave.txt").text; }
};

}  // namespace vork::test
