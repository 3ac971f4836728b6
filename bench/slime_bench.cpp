// The slime adventure's fight step (goal: under 5 µs): eight party slimes hitting a wave of eight, each step
// with hits due, the wave restored before it can fall. And the slime lab's 0.1 s step over six fed labs (goal:
// under 1 µs).
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchScene.h"
#include "companions/AlchemyLab.h"
#include "companions/SlimeAdventures.h"
#include "companions/SlimeLab.h"
#include "game/AllManagers.h"
#include "game/GameScene.h"
#include "platform/Runtime.h"

namespace vork {
namespace {

struct Scene : BenchScene {
  Scene() : BenchScene(5) {}
};

void BM_SlimeAdventureStep(benchmark::State& state) {
  Scene scene;
  SlimeAdventures& sa = *scene.m.Get<SlimeAdventures>();
  sa.CancelInvoke();
  for (int k = 0; k < 8; ++k) {
    auto slime = std::make_shared<SlimeData>();
    slime->SlimeID = k;
    slime->level = 50;
    slime->trainingLevel = 100;
    slime->AttackBonus = 2;
    slime->SpeedBonus = 5;  // the fastest: hits fall due often
    sa.SlimeParty.push_back(slime);
  }
  sa.PartyRestored();
  sa.CurrentStage = sa.MaxStage = 200;
  while (sa.EnemyParty.size() != 8) {  // a wave of eight
    sa.EnemyHealth = 0;
    sa.TimeToSpawn = 100;
    sa.Tick();
  }
  for (auto _ : state) {
    sa.Tick();
    if (sa.EnemyHealth <= 0 || sa.TimeLeft < 1) {
      sa.ResetFight();
      sa.EnemyHealth = sa.EnemyMaxHealth;
    }
    benchmark::DoNotOptimize(sa.EnemyHealth);
  }
}
BENCHMARK(BM_SlimeAdventureStep);

void BM_SlimeLabStep(benchmark::State& state) {
  Scene scene;
  SlimeLab& sl = *scene.m.Get<SlimeLab>();
  AlchemyLab& al = *scene.m.Get<AlchemyLab>();
  sl.CancelInvoke();
  al.USlimeLab = al.USLExp = al.USLJuice = al.USLSlimeEssence = al.USLSlimeBonus = al.USLAlchemyBonus = 1;
  for (const SlimeLab::LabRow& row : SlimeLab::Labs()) sl.*row.food = 1e15;
  for (auto _ : state) {
    sl.SlimeLabSkill(1);
    benchmark::DoNotOptimize(sl.SliAttackLevel);
  }
}
BENCHMARK(BM_SlimeLabStep);

}  // namespace
}  // namespace vork
