// The darkness frame on the live game scene, its tab closed. A catch-up frame (goal: under 5 µs): every one of
// the 21 slots holds enough to step and the three clocks each hold a catch-up step, so the frame runs the six
// lab ticks, ten anti-gravity and six black-hole steps at speed 900 and the refill check. Thirty days away
// (goal: under 150 ms): the month added to the clocks and worked off frame by frame at 30 fps until the slot
// clocks are below their catch-up step (28,800 frames).
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchScene.h"
#include "darkness/DarknessTables.h"
#include "game/AllManagers.h"
#include "game/GameScene.h"
#include "platform/Runtime.h"

namespace vork {
namespace {

struct LiveDarkness : BenchScene {
  DarknessMain* dam = nullptr;

  LiveDarkness() : BenchScene(5) {
    dam = m.Get<DarknessMain>();
    m.Get<GameManager>()->PetStage = 820;
    Arrange();
  }
  // Every slot invested, the black holes far above their costs, the refill running below its cap.
  void Arrange() const {
    DarknessMain& d = *dam;
    for (const darkness::LabRow& r : darkness::LabRows()) d.At(r.invested) = 120;
    for (const darkness::AGRow& r : darkness::AGRows()) d.At(r.invested) = 1e6;
    for (const darkness::BHRow& r : darkness::BHRows()) d.At(r.invested) = 1e12;
    d.DarkMatterCap = 1e15;
    d.DarkMatterRefill = 1e3;
  }
};

void BM_DarknessCatchUpFrame(benchmark::State& state) {
  LiveDarkness c;
  DarknessMain& d = *c.dam;
  for (auto _ : state) {
    d.CloningLabTick = 900;
    d.AntiGravityTick = d.BlackHoleTick = 90;
    d.Update(1.0f / 30);
    benchmark::DoNotOptimize(d.OffDefAGLevel);
  }
}
BENCHMARK(BM_DarknessCatchUpFrame);

void BM_DarknessThirtyDaysDrained(benchmark::State& state) {
  LiveDarkness c;
  DarknessMain& d = *c.dam;
  for (auto _ : state) {
    state.PauseTiming();
    c.Arrange();
    d.CloningLabTick = d.AntiGravityTick = d.BlackHoleTick = 0;
    state.ResumeTiming();
    d.AddTimeAway(30 * 86400.0);
    while (d.AntiGravityTick >= 90 || d.BlackHoleTick >= 90 || d.CloningLabTick >= 900) d.Update(1.0f / 30);
    benchmark::DoNotOptimize(d.EssenceAGLevel);
  }
  state.SetLabel("frames of the darkness step only");
}
BENCHMARK(BM_DarknessThirtyDaysDrained)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vork
