// The alchemy lab's tick while it spends time warp (goal: under 50 µs) with the fastest mix, so each of its 50
// warp steps completes a batch and starts the next; and the bonus query the features ask many times a second
// (goal: under 0.2 µs a call).
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchScene.h"
#include "companions/AlchemyLab.h"
#include "companions/RecipeList.h"
#include "companions/WaifuMain.h"
#include "core/GameManager.h"
#include "game/AllManagers.h"
#include "game/GameScene.h"
#include "platform/Runtime.h"

namespace vork {
namespace {

struct LiveLab : BenchScene {
  AlchemyLab* lab = nullptr;
  SlimeRecipe recipe;

  LiveLab() : BenchScene(5) {
    lab = m.Get<AlchemyLab>();
    m.Get<GameManager>()->PetStage = 300;
    (*lab->completedMixes)[WaifuMain::FASTERMIXING] = 1e12;  // mixes take their shortest, 0.1 s
    (*lab->completedMixes)[WaifuMain::GOLDDROP] = 1234;
    RecipeList& book = *m.Get<RecipeList>();
    for (const SlimeRecipe& r : book.slimeRecipes)
      if (r.bonus == WaifuMain::MANAPOWER) recipe = r;
    book.SetRecipeKnown(recipe.juices[0], recipe.juices[1], recipe.juices[2]);
    lab->SlimeJuices->assign(8, 1e300);
    m.Get<GameManager>()->SetManaInputBD(BigValue(1, 300));
    lab->ClickRecipe(recipe.juices[0], recipe.juices[1], recipe.juices[2]);
  }
};

void BM_WarpTickCompletingEveryStep(benchmark::State& state) {
  LiveLab l;
  const double before = (*l.lab->completedMixes)[WaifuMain::MANAPOWER];
  for (auto _ : state) {
    l.lab->TimeWarp = 1000;
    l.lab->Tick();
    benchmark::DoNotOptimize(l.lab->mixProgress);
  }
  state.counters["mixesPerTick"] =
      ((*l.lab->completedMixes)[WaifuMain::MANAPOWER] - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_WarpTickCompletingEveryStep);

void BM_GetBonusValue(benchmark::State& state) {
  LiveLab l;
  for (auto _ : state) benchmark::DoNotOptimize(l.lab->GetBonusValue(WaifuMain::GOLDDROP, false));
}
BENCHMARK(BM_GetBonusValue);

}  // namespace
}  // namespace vork
