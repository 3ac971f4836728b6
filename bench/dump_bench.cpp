// The Dump Bump's max buy: one step of the repeating purchase (goal: under 10 µs) on the game screen with the
// tab shown, as a player runs it: the logged try, the bonus purchase in 64-bit price arithmetic, and the
// selection's description built again. A dump step of a gathering resource (three nodes) is measured beside it.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchScene.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "game/AllManagers.h"
#include "game/GameScene.h"
#include "game/TabPanels.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "ui/Canvas.h"

namespace vork {
namespace {

struct LiveDump : BenchScene {
  DumpResMain* d = nullptr;

  LiveDump() : BenchScene(5, WithScreen::Yes) {
    m.Get<GameManager>()->PetStage = 650;
    m.Get<OpenCloseFeature>()->DumpDumpOpening();
    d = m.Get<DumpResMain>();
  }
  void ClearLog() { static_cast<platform::MemoryLog&>(runtime->log()).Clear(); }
};

void BM_DumpMaxBuyStepBonus(benchmark::State& state) {
  LiveDump live;
  DumpResMain& d = *live.d;
  d.Select(13);
  int n = 0;
  for (auto _ : state) {
    d.DumpToken = 2'000'000'000;
    d.GoldDumpLevel = d.TotalDumpLevel = 1000;
    d.GoldDumpCost = 1001;
    benchmark::DoNotOptimize(d.ClickDRPurchase());
    if (++n == 4096) {
      state.PauseTiming();
      live.ClearLog();  // the in-memory log of the headless run would grow without end
      n = 0;
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_DumpMaxBuyStepBonus);

void BM_DumpMaxBuyStepGatheringResource(benchmark::State& state) {
  LiveDump live;
  DumpResMain& d = *live.d;
  Gathering& g = *live.m.Get<Gathering>();
  d.Select(5);
  int n = 0;
  for (auto _ : state) {
    d.DumpToken = 0;
    d.LogLevel = 0;
    d.LogCost = 1e60;
    g.VoidRessource1 = g.AstralRessource1 = g.DivineRessource1 = 1e70;
    benchmark::DoNotOptimize(d.ClickDRPurchase());
    if (++n == 4096) {
      state.PauseTiming();
      live.ClearLog();
      n = 0;
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_DumpMaxBuyStepGatheringResource);

}  // namespace
}  // namespace vork
