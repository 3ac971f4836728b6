// The arena's fight calls on the live game scene, the arena tab closed. A normal step (goal: under 1 µs): one
// Warrior Monster Pit step, hits and the monster's blows included, against a monster it cannot kill. A
// light-speed call (goal: under 50 µs): one call of 100 Dark Shadow steps with freeze rolls and two won rounds
// (their payments, the stats and the next rounds).
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchScene.h"
#include "game/AllManagers.h"
#include "game/GameScene.h"
#include "platform/Runtime.h"

namespace vork {
namespace {

struct LiveArena : BenchScene {
  ArenaMain* am = nullptr;

  explicit LiveArena(bool light) : BenchScene(5) {
    am = m.Get<ArenaMain>();
    GameManager& gm = *m.Get<GameManager>();
    gm.PetStage = 700;
    gm.QuestToken = 1 << 30;
    if (light) m.Get<ExpShopSpecial>()->ArenaLightSpeed = 1;
  }
};

void BM_ArenaNormalStep(benchmark::State& state) {
  LiveArena a(false);
  a.am->WarriorMonsterPitEntry();
  a.am->CancelInvoke();
  a.am->WarriorMonsterPitHP = a.am->WarriorMonsterPitMaxHP = 1e300;
  for (auto _ : state) {
    a.am->WarriorCurrentHP = 150;  // never lost
    a.am->WarriorMonsterPitFight();
  }
}
BENCHMARK(BM_ArenaNormalStep);

void BM_ArenaLightSpeedCall(benchmark::State& state) {
  LiveArena a(true);
  a.am->DarkShadowMonsterPitEntry();
  a.am->DarkShadowAttack = 1e6;
  a.am->DarkShadowFreezeChance = 0.5;
  for (auto _ : state) {
    a.am->DarkShadowCurrentTimer = 75;  // never lost
    a.am->DarkShadowMonsterPitStage = 1;
    a.am->DarkShadowMonsterPitHP = a.am->DarkShadowMonsterPitMaxHP = 300;
    a.am->CancelInvoke();
    a.am->DarkShadowMonsterPitFight();
    a.am->DarkShadowAttack = 1e6;  // a won round recomputes the stats
    a.am->DarkShadowFreezeChance = 0.5;
  }
}
BENCHMARK(BM_ArenaLightSpeedCall);

}  // namespace
}  // namespace vork
