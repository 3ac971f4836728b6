// A headless game scene for the stage battle's tests: a seeded runtime, every manager, the start frame
// run, and shorthands for the fight's managers. `Fixed()` stops HeroDamage so a test sets the hero itself.
#pragma once

#include <cstdint>
#include <memory>

#include "game/AllManagers.h"
#include "game/GameScene.h"
#include "platform/Runtime.h"

namespace vork::test {

struct BattleScene {
  explicit BattleScene(std::uint64_t seed = 11)
      : runtime(std::make_unique<platform::Runtime>(platform::MakeHeadlessServices(seed))) {
    platform::Runtime::SetCurrent(runtime.get());
    GameScene::Register(*runtime);
    runtime->LoadScene(GameScene::kGameSceneName);
    m = GameScene::Find(*runtime);
    gm = m.Get<GameManager>();
    ft = m.Get<Fighting>();
    dg = m.Get<Dungeon>();
    sr = m.Get<StageReward>();
    soul = m.Get<SoulShop>();
    runtime->Step(0.0f);  // the start frame: new-game values, no time passed
  }
  template <class T>
  T& Get() const {
    return *m.Get<T>();
  }
  // The hero of fixed stats: HeroDamage no longer rewrites them.
  void Fixed(double offense, double defense) {
    Get<HeroDamage>().SetEnabled(false);
    ft->PlayerDamageBD = BigValue(offense);
    ft->PlayerDefenseBD = BigValue(defense);
    ft->PlayerMaxHPBD = ft->PlayerDefenseBD * BigValue(5);
    ft->PlayerCurrentHPBD = ft->PlayerMaxHPBD;
  }
  // One fight step a frame: frames of exactly the step's length.
  void Steps(int n) {
    for (int k = 0; k < n; ++k) runtime->Step(0.02f);
  }

  std::unique_ptr<platform::Runtime> runtime;
  GameSceneManagers m;
  GameManager* gm = nullptr;
  Fighting* ft = nullptr;
  Dungeon* dg = nullptr;
  StageReward* sr = nullptr;
  SoulShop* soul = nullptr;
};

}  // namespace vork::test
