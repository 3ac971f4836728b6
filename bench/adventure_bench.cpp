// One 0.02 s step of the adventure fight with a full skill bar (goal: under 2 µs): the minion attacks in every
// step, the foe attacks in every step into a re-armed counter, absorb or block charge, the poison, the
// regeneration and the stat buff run, and the skill step of 0.05 s comes twice in every five fight steps.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchScene.h"
#include "game/AllManagers.h"
#include "game/GameScene.h"
#include "platform/Runtime.h"

namespace vork {
namespace {

struct LiveAdventure : BenchScene {
  PetFighting* ptf = nullptr;
  FightAction* fa = nullptr;
  MonsterMain* mm = nullptr;
  MinionMain* pm = nullptr;

  LiveAdventure() : BenchScene(9) {
    ptf = m.Get<PetFighting>();
    fa = m.Get<FightAction>();
    mm = m.Get<MonsterMain>();
    pm = m.Get<MinionMain>();
    m.Get<GameManager>()->PetStage = 500;
    ptf->CancelInvoke("FightTime");
    m.Get<StageMap>()->CurrentMap = 0;
    pm->SetEnabled(false);
    pm->SetPetDamage(1e6);
    pm->SetPetDefense(1e3);
    pm->PetMaxHealth = pm->PetCurrentHealth = 1e12;
    pm->PetAttackSpeed = 1;  // an attack in every step
    ptf->MonsterRoundTickTime = 2;
    mm->MonsterMaxHealth = mm->MonsterCurrentHealth = 1e300;
    mm->MonsterAttack = 5e3;
    mm->MonsterDefense = 10;
  }
};

void BM_AdventureStepFullSkillBar(benchmark::State& state) {
  LiveAdventure a;
  FightAction& fa = *a.fa;
  int k = 0;
  for (auto _ : state) {
    fa.CounterAttackOnOff = k % 3 == 0 ? 1 : 0;
    fa.AbsorbAttackOnOff = k % 3 == 1 ? 1 : 0;
    fa.BlockAttackOnOff = 2;
    fa.PoisonOnOff = fa.PoisonOnOff > 0 ? fa.PoisonOnOff : 1;
    fa.RegenOnOff = 1000;
    fa.IncreaseStatsOnOff = 1000;
    a.ptf->FightTime();
    if (k % 5 == 1 || k % 5 == 3) fa.Skill();
    if (a.mm->MonsterCurrentHealth < 1e200) a.mm->MonsterCurrentHealth = 1e300;
    ++k;
    benchmark::DoNotOptimize(a.mm->MonsterCurrentHealth);
  }
}
BENCHMARK(BM_AdventureStepFullSkillBar);

// The frame step while the fight runs: the outcome tests and the bars (headless: no screen to write).
void BM_AdventureFrameStep(benchmark::State& state) {
  LiveAdventure a;
  for (auto _ : state) {
    a.ptf->Update(1.0f / 30);
    benchmark::DoNotOptimize(a.ptf->TimeRemaining);
  }
}
BENCHMARK(BM_AdventureFrameStep);

}  // namespace
}  // namespace vork
