// Cost of one frame of the scene runtime with a game-sized scene: a few hundred managers, a third of them
// with a per-frame step, and a hundred repeating timers (many at 0.02 s).
#include <benchmark/benchmark.h>

#include "platform/Runtime.h"

namespace {

using vork::platform::Component;
using vork::platform::Runtime;

class Stepping : public Component {
 public:
  void Update(float dt) override { total += dt; }
  float total = 0;
};

class Idle : public Component {};

class Ticking : public Component {
 public:
  explicit Ticking(float period) : period_(period) {}
  void Start() override {
    InvokeRepeating("Tick", period_, period_, [this] { ++ticks; });
  }
  long ticks = 0;

 private:
  float period_;
};

void BM_FrameOfAGameSizedScene(benchmark::State& state) {
  Runtime rt;
  for (int i = 0; i < 300; ++i) {
    if (i % 3 == 0)
      rt.CreateObjectWith<Stepping>("Stepping");
    else
      rt.CreateObjectWith<Idle>("Idle");
  }
  constexpr float kPeriods[] = {0.02f, 0.05f, 0.25f, 1.0f, 5.0f};
  for (int i = 0; i < 100; ++i) rt.CreateObjectWith<Ticking>("Ticking", kPeriods[i % 5]);
  for (auto _ : state) rt.Step(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FrameOfAGameSizedScene);

// The headless runner's frame (5 fps): a dozen timers at 0.02 s come due ten times each, a few at 0.05 s and
// 0.1 s several times, the rest once or not at all. The timer phase orders about 140 due times a frame.
void BM_TimerPhaseOfAHeadlessFrame(benchmark::State& state) {
  Runtime rt;
  constexpr float kPeriods[] = {0.02f, 0.02f, 0.02f, 0.02f, 0.02f, 0.02f, 0.02f, 0.02f, 0.02f, 0.02f,
                                0.02f, 0.02f, 0.05f, 0.05f, 0.1f,  0.1f,  0.1f,  0.1f,  0.2f,  0.2f,
                                0.25f, 0.5f,  0.5f,  1.0f,  1.0f,  1.0f,  1.0f,  1.0f,  5.0f,  60.0f};
  for (float period : kPeriods) rt.CreateObjectWith<Ticking>("Ticking", period);
  for (int i = 0; i < 20; ++i) rt.Step(0.01f * static_cast<float>(i % 3));  // different phases
  for (auto _ : state) rt.Step(0.2f);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TimerPhaseOfAHeadlessFrame);

// The late game's longest headless frame (3 fps, a third of a second): 83 timers, 56 of them at 0.02 s in
// different phases (sixteen or seventeen due times each a frame), the rest slower. Nearly a thousand due
// times a frame to order and call.
void BM_TimerPhaseOfALongHeadlessFrame(benchmark::State& state) {
  Runtime rt;
  constexpr float kSlow[] = {0.05f, 0.05f, 0.1f, 0.1f, 0.1f, 0.1f, 0.2f, 0.2f, 0.25f, 0.5f, 0.5f, 0.5f, 1.0f, 1.0f,
                             1.0f,  1.0f,  1.0f, 1.0f, 1.0f, 2.0f, 2.0f, 5.0f, 5.0f,  5.0f, 10.f, 15.f, 60.f};
  for (int i = 0; i < 56; ++i) {
    if (i % 7 == 0) rt.Step(0.003f * static_cast<float>(i % 5));  // different phases
    rt.CreateObjectWith<Ticking>("Ticking", 0.02f);
  }
  for (float period : kSlow) rt.CreateObjectWith<Ticking>("Ticking", period);
  for (int i = 0; i < 20; ++i) rt.Step(1.0f / 3.0f);
  for (auto _ : state) rt.Step(1.0f / 3.0f);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TimerPhaseOfALongHeadlessFrame);

// The per-frame walk of a scene of two thousand components, one in twenty with an Update.
void BM_UpdateWalkOfAFewUpdatersAmongMany(benchmark::State& state) {
  Runtime rt;
  for (int i = 0; i < 2000; ++i) {
    if (i % 20 == 0)
      rt.CreateObjectWith<Stepping>("Stepping");
    else
      rt.CreateObjectWith<Idle>("Idle");
  }
  for (auto _ : state) rt.Step(1.0f / 30.0f);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_UpdateWalkOfAFewUpdatersAmongMany);

void BM_FindFirstOfTheLastComponent(benchmark::State& state) {
  Runtime rt;
  for (int i = 0; i < 400; ++i) rt.CreateObjectWith<Idle>("Idle");
  rt.CreateObjectWith<Stepping>("Target");
  for (auto _ : state) benchmark::DoNotOptimize(rt.FindFirst<Stepping>());
}
BENCHMARK(BM_FindFirstOfTheLastComponent);

}  // namespace
