// Silent loot rolls: the fight step works off up to 500 banked kills, one silent loot roll each. One iteration
// is such a batch in which every kill wins (the worst case: a four-tier zone gives four items a kill, each
// placed through the inventory), or in which none does.
#include <benchmark/benchmark.h>

#include "BenchScene.h"
#include "adventure/MinionMain.h"
#include "adventure/PetFighting.h"
#include "classes/ClassesMain.h"
#include "game/AllManagers.h"
#include "game/GameScene.h"
#include "items/ZoneLoot.h"
#include "platform/Random.h"
#include "platform/Runtime.h"

namespace {

using namespace vork;

void BM_SilentLootBatchOf500(benchmark::State& state) {
  BenchScene scene(1);
  const GameSceneManagers& m = scene.m;
  ZoneLoot& loot = *m.Get<ZoneLoot>();
  platform::XoshiroRandom random(7);
  loot.Rand = &random;
  m.Get<ClassesMain>()->BeastmasterPerma = 1;
  m.Get<PetFighting>()->DropRarity = 4;
  m.Get<PetFighting>()->OfflineMobKilled = 1e6;  // a large batch waits: the cells skip the equipment sums
  m.Get<MinionMain>()->PetDropChance = state.range(0) != 0 ? 1e9 : 0;
  for (auto _ : state) {
    for (int k = 0; k < 500; ++k) loot.Roll(5, true);
    benchmark::DoNotOptimize(m.Get<PetFighting>()->Drop);
  }
  state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_SilentLootBatchOf500)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
