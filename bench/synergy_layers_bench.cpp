// The synergy chain on the live game scene. A chain tick with all twenty-one layers working (goal: under
// 2 us); the window refresh with the tab shown on the game screen (goal: 50 us); one level-up and one bonus
// refresh (goal: 50 ns each: the time-away replay calls them by millions).
#include <benchmark/benchmark.h>

#include <memory>

#include "../tests/support/HeadlessScene.h"

namespace vork {
namespace {

using test::HeadlessScene;

// Every layer unlocked, working and rich in pow, so every gate passes and bars fill.
std::unique_ptr<HeadlessScene> Chain(bool screen) {
  auto s = std::make_unique<HeadlessScene>(test::SceneOptions{.seed = 5, .withScreen = screen});
  s->Get<AcceptChallenge>().Challenge13Completion = 3;
  SynergyMain& sym = s->Get<SynergyMain>();
  for (int n = 1; n <= SynergyMain::kLayerCount; ++n) {
    const SynergyLayerFields& f = SynergyMain::FieldsOf(n);
    if (f.unlock != nullptr) sym.*f.unlock = 1;
    sym.*f.level = 50 + n;
    sym.*f.babyCurrent = 100 * n;
    sym.*f.powCurrent = 1e12;
    sym.BabyWorking += 100 * n;
  }
  return s;
}

void BM_SynergyChainTick(benchmark::State& state) {
  auto s = Chain(false);
  SynergyMain& sym = s->Get<SynergyMain>();
  for (auto _ : state) {
    sym.SynergyBabyProgress();
    benchmark::DoNotOptimize(sym.SinEnergyTotal);
  }
  state.counters["Layer21Level"] = sym.Layer21Level;
}
BENCHMARK(BM_SynergyChainTick);

void BM_SynergyDisplayShown(benchmark::State& state) {
  auto s = Chain(true);
  SynergyMain& sym = s->Get<SynergyMain>();
  s->Get<OpenCloseFeature>().SynergyOpening();
  for (auto _ : state) {
    sym.SynergyBabyProgress();  // the numbers move, so the labels change
    sym.DisplayUI();
  }
}
BENCHMARK(BM_SynergyDisplayShown)->Unit(benchmark::kMicrosecond);

void BM_SynergyLevelUp(benchmark::State& state) {
  auto s = Chain(false);
  SynergyMain& sym = s->Get<SynergyMain>();
  int n = 0;
  for (auto _ : state) {
    n = n % SynergyMain::kLayerCount + 1;
    sym.LevelUp(n);
    benchmark::DoNotOptimize(sym.Layer1ExpTarget);
  }
  state.counters["Layer1Level"] = sym.Layer1Level;
}
BENCHMARK(BM_SynergyLevelUp);

void BM_SynergyUpBon(benchmark::State& state) {
  auto s = Chain(false);
  SynergyMain& sym = s->Get<SynergyMain>();
  int n = 0;
  for (auto _ : state) {
    n = n % SynergyMain::kLayerCount + 1;
    sym.*SynergyMain::FieldsOf(n).powCurrent += 1;
    sym.UpBon(n);
    benchmark::DoNotOptimize(sym.Layer1Bonus);
  }
}
BENCHMARK(BM_SynergyUpBon);

}  // namespace
}  // namespace vork
