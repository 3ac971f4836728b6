// A game scene for the conjuring tests: every manager on a seeded headless runtime, the start frame run, the
// rate derivation stopped so the mana power stays what a test sets; with a screen, the game screen as the
// desktop builds it, for clicking the conjuring tab headless.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "conjuring/ConjuringSpell.h"
#include "conjuring/SpellSet.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "game/AllManagers.h"
#include "game/GameScene.h"
#include "game/TabPanels.h"
#include "platform/Runtime.h"
#include "ui/Canvas.h"

namespace vork::test {

struct ConjuringScene {
  explicit ConjuringScene(bool withScreen = false)
      : runtime(std::make_unique<platform::Runtime>(platform::MakeHeadlessServices(13))) {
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
    spells = SpellsOf(m);
    runtime->Step(0.0f);  // every Start: new-game values, timers, bindings
    m.Get<GameInfo>()->SetEnabled(false);
    // Plenty of mana, the best stage past every stage gate.
    gm->CurrentManaBD = gm->TotalManaBD = BigValue(1, 30);
    gm->MaxStage = 300;
    if (withScreen) {
      // The cover of a scene's first seconds and the tutorial's boxes would take clicks.
      if (ui::Element* cover = canvas.Find("LoadingScreen")) cover->active = false;
      Get<Tutorial>().TutorialCount = Tutorial::kSkippedStep;
      Get<Tutorial>().CloseAllTutorial();
    }
  }
  ~ConjuringScene() { runtime.reset(); }

  template <class T>
  T& Get() const {
    return *m.Get<T>();
  }
  ConjuringSpell& Spell(SpellId id) const { return *spells[static_cast<std::size_t>(IndexOf(id))]; }
  void Frames(int n, float dt = 1.0f / 30) {
    for (int k = 0; k < n; ++k) runtime->Step(dt);
  }
  // Puts `pool` into the spell as the add button would and starts its tick.
  void Place(ConjuringSpell& s, const BigValue& pool) {
    s.Pool() = pool;
    gm->TotalManaSpellBD += pool;
    s.TickOnOff();
  }
  BigValue PoolSum() const {
    BigValue sum;
    for (ConjuringSpell* s : spells) sum += s->Pool();
    return sum;
  }
  // A pointer click in the middle of the shown element `name`.
  void Click(std::string_view name) {
    canvas.Layout();
    const ui::Box box = canvas.Find(name)->WorldBox();
    canvas.ClickAt({box.x + box.w / 2, box.y + box.h / 2});
  }

  ui::Canvas canvas;
  std::unique_ptr<screen::GameScreen> screen;
  std::unique_ptr<platform::Runtime> runtime;
  GameSceneManagers m;
  GameManager* gm = nullptr;
  SpellSet spells{};
};

// |a − b| within `rel` of |b|, for big values.
inline ::testing::AssertionResult NearRel(const BigValue& a, const BigValue& b, double rel) {
  const BigValue d = a > b ? a - b : b - a;
  if (d <= Abs(b) * BigValue(rel)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << a << " is not within " << rel << " of " << b;
}

}  // namespace vork::test
