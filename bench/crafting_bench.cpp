// Gathering and crafting on the live game scene, their tabs closed as they are most of the time.
// A gathering tick with the three nodes working (goal: under 2 µs): 30,000 demons on each finish a gather every
// ten ticks, so one tick in ten per node pays, yields and levels. A crafting tick that finishes a craft (goal:
// under 5 µs): gem 1 at a one-second craft time, with its skill roll, the bag's stack, the locks' skill total
// and the gem-max pass over the 89 gems. The gem's new level refreshes its bag cell, and every cell refresh
// recomputes the minion's equipment sums (InventoryScript::Calls.UpdateStats); the second figure leaves that
// recomputation out, to show the crafting's own share.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchScene.h"
#include "game/AllManagers.h"
#include "game/GameScene.h"
#include "platform/Runtime.h"

namespace vork {
namespace {

struct LiveCrafting : BenchScene {
  Gathering* gt = nullptr;
  Crafting* cr = nullptr;

  LiveCrafting() : BenchScene(5) {
    gt = m.Get<Gathering>();
    cr = m.Get<Crafting>();
    for (int k = 0; k < 4; ++k) runtime->Step(1.0f / 3);  // past the generator's first pass
    gt->CancelInvoke();
    cr->CancelInvoke();
  }
};

void BM_GatheringTickThreeNodes(benchmark::State& state) {
  LiveCrafting c;
  Gathering& gt = *c.gt;
  gt.VoidSlaves = gt.AstralSlaves = gt.DivineSlaves = 30'000;
  gt.PowerBank = 1e300;
  for (auto _ : state) {
    gt.GatheringRun();
    benchmark::DoNotOptimize(gt.VoidRessource1);
  }
  state.counters["logs"] = gt.VoidRessource1 + gt.AstralRessource1 + gt.DivineRessource1;
}
BENCHMARK(BM_GatheringTickThreeNodes);

void CraftingTick(benchmark::State& state, bool equipmentSums) {
  LiveCrafting c;
  Crafting& cr = *c.cr;
  if (!equipmentSums) c.m.Get<InventoryScript>()->Calls.UpdateStats = {};
  c.m.Get<CookingMain>()->Line22Buff = 4;  // five seconds down to one: every tick finishes a craft
  c.m.Get<GameManager>()->SetManaInputBD(BigValue(1e9));
  cr.Select(1);
  cr.GemMaxOnOff = 1;
  c.gt->VoidRessource1 = 1e300;
  for (auto _ : state) {
    cr.CraftItem();
    benchmark::DoNotOptimize(cr.CraftingQueue);
  }
  state.counters["level"] = cr.Level(1);
}

void BM_CraftingTickFinishingACraft(benchmark::State& state) { CraftingTick(state, true); }
BENCHMARK(BM_CraftingTickFinishingACraft);

void BM_CraftingTickFinishingACraftWithoutEquipmentSums(benchmark::State& state) { CraftingTick(state, false); }
BENCHMARK(BM_CraftingTickFinishingACraftWithoutEquipmentSums);

}  // namespace
}  // namespace vork
