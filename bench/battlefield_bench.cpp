// The battlefield's speed goals: one 0.02 s fight tick of all five types, each striking (goal: under 1 µs;
// with the units page open, when the tick also keeps the five card texts: under 10 µs, the cards as they were
// and made again every tick), and the 0.1 s stats
// recomputation of the five types (goal: under 3 µs); one 0.1 s step of the summon clocks with all five building
// kinds owned, each completing a cycle (goal: under 2 µs); and one frame of the window's refresh, the picked text
// made again and the five DPS values (goal: under 10 µs).
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchScene.h"
#include "game/AllManagers.h"
#include "game/GameScene.h"
#include "platform/Runtime.h"

namespace vork {
namespace {

struct Live : BenchScene {
  BattlefieldMain* bfm = nullptr;

  Live() : BenchScene(5) {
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

void BM_BuildingTickFiveKinds(benchmark::State& state) {
  Live l;
  BattlefieldBuilding& b = *l.m.Get<BattlefieldBuilding>();
  l.m.Get<GameManager>()->HellPowerPerTick = 1;
  l.m.Get<TalentTreeMain>()->NecromancerActiveLevel = 1;  // the lower types' extra on every completion
  for (int k = 1; k <= 5; ++k) b.Quantity(k) = 10;
  for (auto _ : state) {
    for (int k = 1; k <= 5; ++k) b.SummonCurrentTime(k) = 1e9;  // a completion on every step
    b.BuildingTick();
    benchmark::DoNotOptimize(l.bfm->Unit5Quantity);
  }
}
BENCHMARK(BM_BuildingTickFiveKinds);

// 0: the units page with a troop picked (the heaviest text); 1: the buildings page with a building picked.
void BM_BattlefieldPanelRefreshFrame(benchmark::State& state) {
  Live l;
  l.m.Get<OpenCloseFeature>()->BattlefieldOpening();
  BattlefieldTooltip& t = *l.m.Get<BattlefieldTooltip>();
  l.m.Get<GameManager>()->SetManaInputBD(BigValue(1000));
  if (state.range(0) == 1) {
    l.m.Get<MonsterPop>()->DimensionalDead2 = 1;
    l.m.Get<OpenUpgrade>()->OpenBuilding();
    l.m.Get<BattlefieldBuilding>()->Building1Quantity = 3;
    t.MouseOverBuilding1();
  } else {
    t.MouseOverBattlefieldSkeleton();
  }
  for (auto _ : state) {
    t.Refresh();
    benchmark::DoNotOptimize(t.Labels);
  }
}
BENCHMARK(BM_BattlefieldPanelRefreshFrame)->Arg(0)->Arg(1);

}  // namespace
}  // namespace vork
