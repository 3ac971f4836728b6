// Fishing: the offline batch of 100,000 idle catches (about 70 days of a fast fisherman, past the 30-day cap)
// must take under 2 ms, and one display refresh of the open fishing window (50 a second) under 30 µs. The
// refresh is measured three ways: with a log line each time, with a catch each time (one stock column and the
// mastery and weight texts built again) and with nothing moved (every kept text kept).
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchScene.h"
#include "core/GameManager.h"
#include "core/OpenCloseFeature.h"
#include "fishing/FishingMain.h"
#include "game/GameScene.h"
#include "game/registry/GameSceneManagers.h"
#include "platform/Runtime.h"
#include "platform/SeededRandom.h"
#include "save/SaveManager.h"

namespace {

using namespace vork;

struct Game : BenchScene {
  Game() : BenchScene(5) {
    m.Get<GameManager>()->PetStage = 500;
    fm = m.Get<FishingMain>();
  }
  FishingMain* fm = nullptr;
};

void BM_BulkFishing100000(benchmark::State& state) {
  Game g;
  for (auto _ : state) {
    state.PauseTiming();
    g.fm->FishingSkill = 60;  // every bait-1 kind up to 23 in the draw; levels come on the way
    g.fm->MasteryCurrent = 0;
    g.m.Get<SaveManager>()->fishRand = std::make_shared<platform::SeededRandom>(12345);
    state.ResumeTiming();
    double exp = 0;
    std::int32_t levels = 0;
    benchmark::DoNotOptimize(g.fm->BulkFishing(100'000, exp, levels));
    benchmark::DoNotOptimize(exp);
  }
  state.SetItemsProcessed(state.iterations() * 100'000);
}
BENCHMARK(BM_BulkFishing100000)->Unit(benchmark::kMillisecond);

// The offline pass's batch over 30 days at 60 catches a minute, at a mastery where every kind can bite: at most
// 15 ns a catch (about 39 ms).
void BM_BulkFishingThirtyDays(benchmark::State& state) {
  constexpr std::int32_t kCatches = 2'592'000;
  Game g;
  for (auto _ : state) {
    state.PauseTiming();
    g.fm->FishingSkill = 300;
    g.fm->MasteryCurrent = 0;
    g.m.Get<SaveManager>()->fishRand = std::make_shared<platform::SeededRandom>(12345);
    state.ResumeTiming();
    double exp = 0;
    std::int32_t levels = 0;
    benchmark::DoNotOptimize(g.fm->BulkFishing(kCatches, exp, levels));
    benchmark::DoNotOptimize(exp);
  }
  state.SetItemsProcessed(state.iterations() * kCatches);
  state.counters["ns_per_catch"] = benchmark::Counter(static_cast<double>(state.iterations()) * kCatches,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BulkFishingThirtyDays)->Unit(benchmark::kMillisecond);

void BM_ShownDisplayRefresh(benchmark::State& state) {
  Game g;
  g.m.Get<OpenCloseFeature>()->FishingOpening();
  for (int k = 1; k <= 40; ++k) *g.fm->Stock(k) = 1234.5 * k * k * k;
  g.fm->MasteryCurrent = 123456;
  g.fm->WeightTotal = 9.87e6;
  for (auto _ : state) {
    g.fm->Log("\nThe fisherman casts his line into the lake.");  // a redraw of the log each time
    g.fm->FishingDisplayRefresh();
    benchmark::DoNotOptimize(g.fm->Display.FishQuantityText[5].data());
  }
}
BENCHMARK(BM_ShownDisplayRefresh)->Unit(benchmark::kMicrosecond);

struct ShownWindow : Game {
  ShownWindow() {
    m.Get<OpenCloseFeature>()->FishingOpening();
    for (int k = 1; k <= 40; ++k) *fm->Stock(k) = 1234.5 * k * k * k;
    fm->MasteryCurrent = 123456;
    fm->WeightTotal = 9.87e6;
    fm->FishingDisplayRefresh();
  }
};

void BM_ShownDisplayRefreshACatch(benchmark::State& state) {
  ShownWindow g;
  for (auto _ : state) {
    g.fm->Fish5 += 1;
    g.fm->MasteryCurrent += 250;
    g.fm->WeightTotal += 1.5;
    g.fm->FishingDisplayRefresh();
    benchmark::DoNotOptimize(g.fm->Display.FishQuantityText[0].data());
  }
}
BENCHMARK(BM_ShownDisplayRefreshACatch)->Unit(benchmark::kMicrosecond);

void BM_ShownDisplayRefreshNothingMoved(benchmark::State& state) {
  ShownWindow g;
  for (auto _ : state) {
    g.fm->FishingDisplayRefresh();
    benchmark::DoNotOptimize(g.fm->Display.FishQuantityText[0].data());
  }
}
BENCHMARK(BM_ShownDisplayRefreshNothingMoved)->Unit(benchmark::kNanosecond);

}  // namespace
