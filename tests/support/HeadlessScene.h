// The game scene the feature tests share: every manager on a seeded headless runtime, the start frame run;
// with a screen, the game screen as the desktop builds it, for clicking the tabs headless. The folders'
// own scenes derive from it and add their shorthands.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "game/AllManagers.h"
#include "game/GameScene.h"
#include "game/TabPanels.h"
#include "platform/Runtime.h"
#include "save/SaveHandOver.h"
#include "ui/Canvas.h"
#include "ui/InputField.h"

namespace vork::test {

struct SceneOptions {
  std::uint64_t seed = 11;  // the seed of the runtime's random
  bool withScreen = false;
  std::string_view sceneName = GameScene::kGameSceneName;  // another name builds the same game scene
  IFileDialogs* fileDialogs = nullptr;                     // handed over to the scene as the desktop hands over its own
  bool skipTutorial = true;                                // with a screen: the guide's boxes would take the clicks
};

struct HeadlessScene {
  explicit HeadlessScene(bool withScreen = false) : HeadlessScene(SceneOptions{.withScreen = withScreen}) {}
  explicit HeadlessScene(const SceneOptions& options)
      : runtime(std::make_unique<platform::Runtime>(platform::MakeHeadlessServices(options.seed))) {
    const bool withScreen = options.withScreen;
    platform::Runtime::SetCurrent(runtime.get());
    if (withScreen) {
      screen = std::make_unique<screen::GameScreen>(canvas, TabPanels());
      auto* driver = runtime->CreateObjectWith<screen::GameScreenDriver>("GameScreen", *screen);
      runtime->DontDestroyOnLoad(driver->gameObject());
    }
    if (options.fileDialogs != nullptr) SaveHandOver::Of(*runtime).fileDialogs = options.fileDialogs;
    GameScene::Register(*runtime);
    const std::string sceneName(options.sceneName);
    if (sceneName != GameScene::kGameSceneName)
      runtime->RegisterScene(sceneName, [](platform::Scene& scene) { GameScene::Build(scene); });
    runtime->LoadScene(sceneName);
    m = GameScene::Find(*runtime);
    gm = m.Get<GameManager>();
    runtime->Step(0.0f);  // every Start: new-game values, timers, bindings
    if (withScreen) {
      // The cover of a scene's first seconds and the tutorial's boxes would take clicks: the cover is lifted
      // at once and the tutorial is over, unless the test follows it.
      if (ui::Element* cover = canvas.Find("LoadingScreen")) cover->active = false;
      if (options.skipTutorial) {
        Get<Tutorial>().TutorialCount = Tutorial::kSkippedStep;
        Get<Tutorial>().CloseAllTutorial();
      }
    }
  }
  ~HeadlessScene() { runtime.reset(); }

  template <class T>
  T& Get() const {
    return *m.Get<T>();
  }
  // Stops the eight achievement refreshes: for runs whose closed forms leave the trophy factor at none.
  void HoldAchievements() const {
    Get<AchievementBattle>().CancelInvoke();
    Get<TrainingAchievement>().CancelInvoke();
    Get<CSTAchievements>().CancelInvoke();
    Get<RCAchievements>().CancelInvoke();
    Get<OtherAchievements>().CancelInvoke();
    Get<GathCraftAchievement>().CancelInvoke();
    Get<BattlefieldAchievements>().CancelInvoke();
    Get<AchievementsWaifu>().CancelInvoke();
  }
  void Frames(int n, float dt = 1.0f / 30) {
    for (int k = 0; k < n; ++k) runtime->Step(dt);
  }
  // A pointer click in the middle of the shown element `name`.
  void Click(std::string_view name, ui::PointerButton button = ui::PointerButton::Left) {
    canvas.Layout();
    const ui::Box box = canvas.Find(name)->WorldBox();
    canvas.ClickAt({box.x + box.w / 2, box.y + box.h / 2}, button);
  }
  // The pointer moved to the middle of the shown element `name` (its hover and tooltip).
  void Hover(std::string_view name) {
    canvas.Layout();
    const ui::Box box = canvas.Find(name)->WorldBox();
    canvas.PointerMove({box.x + box.w / 2, box.y + box.h / 2});
  }
  // Clicks into the field and types `text` over what it held; false when the click did not focus it.
  bool Type(std::string_view field, std::string_view text) {
    Click(field);
    auto* f = canvas.FindAs<ui::InputField>(field);
    if (canvas.FocusedField() != f) return false;
    f->CaretEnd();
    for (std::size_t n = f->Text().size(); n > 0; --n) canvas.EditKeyPressed(ui::Canvas::EditKey::Backspace);
    canvas.TextInput(text);
    return true;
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
};

}  // namespace vork::test
