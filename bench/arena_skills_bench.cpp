// The arena skills on the live game scene, the skills window closed. A skill tick (goal: under 1 µs): one
// second of War Attack with nine other skills trained beside it, its level-up included now and then. A frame's
// experience bonus (goal: under 100 ns): the four-factor product the skills' frame step computes.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchScene.h"
#include "game/AllManagers.h"
#include "game/GameScene.h"
#include "platform/Runtime.h"

namespace vork {
namespace {

struct LiveSkills : BenchScene {
  SkillsMain* sm = nullptr;

  LiveSkills() : BenchScene(5) {
    sm = m.Get<SkillsMain>();
    GameManager& gm = *m.Get<GameManager>();
    gm.PetStage = 700;
    gm.ManaPowerBD = BigValue(1, 200);
    for (int k = 0; k < SkillsMain::kCount; ++k) sm->Mana(k) = BigValue(1, 100);
    sm->SkillActiveProc();
    sm->ComputeExpBonus();
  }
};

void BM_ArenaSkillTick(benchmark::State& state) {
  LiveSkills s;
  for (auto _ : state) {
    s.sm->Tick(0);
    if (s.sm->WarAtkLevel > 40000) s.sm->WarAtkLevel = 0;  // stay in the bands that level
  }
  benchmark::DoNotOptimize(s.sm->WarAtkCurrentExp);
}
BENCHMARK(BM_ArenaSkillTick);

void BM_ArenaSkillsExpBonus(benchmark::State& state) {
  LiveSkills s;
  for (auto _ : state) {
    s.sm->ComputeExpBonus();
    benchmark::DoNotOptimize(s.sm->SkillsExpBonus);
  }
}
BENCHMARK(BM_ArenaSkillsExpBonus);

}  // namespace
}  // namespace vork
