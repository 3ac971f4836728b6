// The synergy section of the offline pass over 30 days with all twenty-one layers at ten cycles a second:
// 544 million cycles, each layer's pow enough for every cost. The argument is the experience of a cycle
// (1: a level every few hundred thousand cycles late on; 1,000: about ten thousand levels a layer, the first
// hundred one a cycle). The goal is under 5 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchScene.h"
#include "adventure/MinionMain.h"
#include "core/GameManager.h"
#include "core/Tutorial.h"
#include "economy/PowerMana.h"
#include "game/AllManagers.h"
#include "game/GameScene.h"
#include "offline/OfflineSections.h"
#include "offline/TimeSpanComponent.h"
#include "platform/Runtime.h"
#include "shops/SoulShop.h"
#include "synergy/SynergyMain.h"

namespace {

using namespace vork;

void BM_OfflineSynergyThirtyDays(benchmark::State& state) {
  BenchScene scene(3);
  const GameSceneManagers& m = scene.m;
  GameManager& gm = *m.Get<GameManager>();
  TimeSpanComponent& tsc = *m.Get<TimeSpanComponent>();
  SynergyMain& sm = *gm.SYM;
  gm.TT->TutorialCount = 100;
  gm.PetStage = 1000;
  gm.SS->SoulSynergyTimeBonusb = 1;  // as the pass's frame sets it
  gm.POM->SynergyBonus = static_cast<double>(state.range(0));
  gm.PM->PullSynergyPow = 900;  // ten pow a level a cycle: each layer pays the next one's costs
  std::string report;
  const double span = 30 * 86400.0;
  for (auto _ : state) {
    state.PauseTiming();
    sm.BabyWorking = 0;
    for (int n = 1; n <= SynergyMain::kLayerCount; ++n) {
      const SynergyLayerFields& f = SynergyMain::FieldsOf(n);
      sm.*f.level = 0;
      sm.LevelUp(n);
      sm.*f.babyCurrent = 1e9;
      sm.*f.powCurrent = 1e12;
      sm.BabyWorking += 1e9;
    }
    report.clear();
    tsc.TotalSinEnergy = tsc.TotalCosEnergy = tsc.TotalTanEnergy = 0;
    state.ResumeTiming();
    offline::Synergy(OfflinePass{tsc, gm, span, report});
    benchmark::DoNotOptimize(sm.Layer21Level);
  }
  double levels = 0;
  for (int n = 1; n <= SynergyMain::kLayerCount; ++n) levels += sm.*SynergyMain::FieldsOf(n).level;
  state.counters["levels"] = levels;
  // 1 when every layer ran all its cycles: the Sin page's energy is 25,920,000 × (1 + 3 + ... + 28).
  state.counters["share run"] = tsc.TotalSinEnergy / (84 * 25'920'000.0);
}
BENCHMARK(BM_OfflineSynergyThirtyDays)->Arg(1)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
