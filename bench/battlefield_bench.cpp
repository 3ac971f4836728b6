// The battlefield's speed goals: one 0.02 s fight tick of all five types, each striking (goal: under 1 µs;
// with the units page open, when the tick also keeps the five card texts: under 10 µs, the cards as they were
// and made again every tick), and the 0.1 s stats
// recomputation of the five types (goal: under 3 µs).
#include <benchmark/benchmark.h>

#include <memory>

#include "game/AllManagers.h"
#include "game/GameScene.h"
#include "platform/Runtime.h"

namespace vork {
namespace {

struct Live {
  std::unique_ptr<platform::Runtime> runtime = std::make_unique<platform::Runtime>(platform::MakeHeadlessServices(5));
  GameSceneManagers m;
  BattlefieldMain* bfm = nullptr;

  Live() {
    platform::Runtime::SetCurrent(runtime.get());
    GameScene::Register(*runtime);
    runtime->LoadScene(GameScene::kGameSceneName);
    m = GameScene::Find(*runtime);
    runtime->Step(0.0f);
    bfm = m.Get<BattlefieldMain>();
    // Every type open and alive, with perks that switch all three skills on.
    m.Get<BattlefieldAchievements>()->BattlefieldUnitBoughtCurrent = 500;
    m.Get<BattlefieldAchievements>()->BattlefieldHighestWaveCurrent = 150;
    bfm->Unit2Bought = 1000;
    PlazaPrestige& pp = *m.Get<PlazaPrestige>();
    pp.GobPerkI = pp.GobPerkII = pp.SucPerkI = pp.SucPerkII = pp.GolPerkI = pp.GolPerkII = 1;
    pp.PlazaPrestigeCount = 1;
    for (int n = 1; n <= 5; ++n) bfm->Quantity(n) = 1000 * n;
    bfm->UnitStats();
  }
};

void BM_UnitFightingTickFiveTypes(benchmark::State& state) {
  Live l;
  // 1: the units page open, the cards as they were; 2: the cards made again every tick.
  if (state.range(0) >= 1) l.m.Get<OpenCloseFeature>()->BattlefieldOpening();
  BattlefieldMain& b = *l.bfm;
  b.TimeWarpOnOff = 1;  // 10 a tick against attack times of 10: every type strikes every tick
  b.BattlefieldTimeWarp = 1e6;
  for (int n = 1; n <= 5; ++n) b.AttackTime(n) = 10;
  const bool moving = state.range(0) == 2;
  for (auto _ : state) {
    if (moving)
      for (int n = 1; n <= 5; ++n) b.Quantity(n) += 1;
    b.UnitFighting(1);
    benchmark::DoNotOptimize(b.BattlefieldCurrentHPBD);
  }
}
BENCHMARK(BM_UnitFightingTickFiveTypes)->Arg(0)->Arg(1)->Arg(2);

void BM_UnitStatsFiveTypes(benchmark::State& state) {
  Live l;
  BattlefieldMain& b = *l.bfm;
  for (auto _ : state) {
    b.UnitStats();
    benchmark::DoNotOptimize(b.Unit5AtkBD);
  }
}
BENCHMARK(BM_UnitStatsFiveTypes);

}  // namespace
}  // namespace vork
