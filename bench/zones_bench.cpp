// Silent spawns: the offline pass works off up to 500 banked kills per 0.02 s fight step, one silent spawn
// each. One iteration is one such batch on a normal zone, a product-roll zone and a special zone.
#include <benchmark/benchmark.h>

#include "achievements/AchievementBattle.h"
#include "adventure/MonsterMain.h"
#include "adventure/MonsterPop.h"
#include "adventure/PetFighting.h"
#include "adventure/StageMap.h"
#include "platform/Random.h"

namespace {

using namespace vork;

void BM_SilentSpawnBatchOf500(benchmark::State& state) {
  MonsterPop mp;
  MonsterMain mm;
  PetFighting pf;
  StageMap sm;
  AchievementBattle ab;
  platform::XoshiroRandom random(7);
  mp.MM = &mm;
  mp.AB = &ab;
  mp.SM = &sm;
  mp.PTF = &pf;
  mp.Rand = &random;
  pf.SM = &sm;
  pf.MM = &mm;
  sm.CurrentMap = static_cast<int>(state.range(0));
  for (auto _ : state) {
    for (int k = 0; k < 500; ++k) mp.InstaSpawn();
    benchmark::DoNotOptimize(pf.DropRarity);
    benchmark::DoNotOptimize(pf.ExpGained);
  }
  state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_SilentSpawnBatchOf500)->Arg(0)->Arg(44)->Arg(6);

}  // namespace
