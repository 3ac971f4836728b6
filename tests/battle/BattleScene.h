// A headless game scene for the stage battle's tests, with shorthands for the fight's managers. `Fixed()`
// stops HeroDamage so a test sets the hero itself.
#pragma once

#include <cstdint>

#include "../support/HeadlessScene.h"

namespace vork::test {

struct BattleScene : HeadlessScene {
  explicit BattleScene(std::uint64_t seed = 11) : HeadlessScene(SceneOptions{.seed = seed}) {
    ft = m.Get<Fighting>();
    dg = m.Get<Dungeon>();
    sr = m.Get<StageReward>();
    soul = m.Get<SoulShop>();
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

  Fighting* ft = nullptr;
  Dungeon* dg = nullptr;
  StageReward* sr = nullptr;
  SoulShop* soul = nullptr;
};

}  // namespace vork::test
