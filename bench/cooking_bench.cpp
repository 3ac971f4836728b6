// Cooking on the live game scene with its screen: one frame's label refresh of the open cooking window (the
// 150 labels built and copied to the screen; goal: under 40 µs) and one second of the buffs' countdown with
// every line and special row running (goal: under 1 µs).
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchScene.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "game/AllManagers.h"
#include "game/GameScene.h"
#include "game/TabPanels.h"
#include "platform/Runtime.h"
#include "ui/Canvas.h"

namespace vork {
namespace {

struct LiveKitchen : BenchScene {
  CookingMain* cm = nullptr;

  LiveKitchen() : BenchScene(5, WithScreen::Yes) {
    cm = m.Get<CookingMain>();
    cm->CancelInvoke();
    // A player well on: levels, experience and bonuses on every row, every buff running.
    cm->CookingLevel = 57;
    cm->CookingExpCurrent = 412;
    cm->CookingExpMax = 855;
    RunAll(1e9);  // long enough never to run out while measured
    cm->Row4Perma = 0.1234;
  }
  void RunAll(double seconds) const {
#define VORK_RUN(n) cm->Line##n##Timer = seconds + n;
    VORK_COOK_LINES(VORK_RUN)
#undef VORK_RUN
    cm->SRow1Timer = cm->SRow2Timer = cm->SRow3Timer = cm->SRow4Timer = cm->SRow5Timer = cm->SRow6Timer = seconds;
  }
};

void BM_CookingWindowFrame(benchmark::State& state) {
  LiveKitchen live;
  live.m.Get<GameManager>()->PetStage = 500;
  live.m.Get<FishingMain>()->FishingSkill = 1000;
  live.m.Get<FishingMain>()->OpenCookInventory();
  if (!live.cm->WindowShown()) {
    state.SkipWithError("the cooking window does not show");
    return;
  }
  live.cm->CookingTimer();
  for (auto _ : state) {
    live.cm->Update(1.0f / 30);
    benchmark::DoNotOptimize(live.cm->Display.LineBuffText[36].data());
  }
}
BENCHMARK(BM_CookingWindowFrame)->Unit(benchmark::kMicrosecond);

void BM_CheckCookingBuff(benchmark::State& state) {
  LiveKitchen live;
  for (auto _ : state) {
    live.cm->CheckCookingBuff();
    benchmark::DoNotOptimize(live.cm->Line36Buff);
  }
}
BENCHMARK(BM_CheckCookingBuff)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace vork
