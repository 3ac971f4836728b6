// The class refresh (ClassesMain::ClassesStates, every 0.1 s) on the live game scene with its screen. With
// the class window closed it only takes the two experience multipliers (goal: under 1 µs); with the window
// shown it also fills and writes the window's texts, bars and icons and takes one level step (goal: under
// 50 µs). Main Battle Mage and sub Druid, so both slots and their bonus lists are filled.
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

struct LiveClasses : BenchScene {
  ClassesMain* c = nullptr;

  LiveClasses() : BenchScene(5, WithScreen::Yes) {
    c = m.Get<ClassesMain>();
    c->CancelInvoke();
  }
};

void ClassesStates(benchmark::State& state, bool windowShown) {
  LiveClasses live;
  ClassesMain& c = *live.c;
  c.BattleMageLevel = 250;
  c.DruidLevel = 150;
  c.CurrentMainClass = classes::kBattleMage;
  c.CurrentSubClass = classes::kDruid;
  c.ClassesBonuses();
  c.SubClassesBonuses();
  if (windowShown) {
    live.m.Get<GameManager>()->PetStage = 800;
    live.m.Get<OpenCloseFeature>()->ClassesOpening();
  }
  if (c.WindowShown() != windowShown) {
    state.SkipWithError("the class window is not as the case wants it");
    return;
  }
  for (auto _ : state) {
    c.ClassesStates();
    benchmark::DoNotOptimize(c.SubClassesMulti);
  }
}

void BM_ClassesStatesWindowClosed(benchmark::State& state) { ClassesStates(state, false); }
void BM_ClassesStatesWindowShown(benchmark::State& state) { ClassesStates(state, true); }
BENCHMARK(BM_ClassesStatesWindowClosed);
BENCHMARK(BM_ClassesStatesWindowShown);

}  // namespace
}  // namespace vork
