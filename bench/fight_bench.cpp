// One 0.02 s step of the stage fight (goal: under 2 µs): the exchange of two hits on big values, and the
// same step with kills, rewards and push-mode stage changes among them; the hero's stats of one frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchScene.h"
#include "game/AllManagers.h"
#include "game/GameScene.h"
#include "platform/Runtime.h"

namespace vork {
namespace {

struct LiveFight : BenchScene {
  Fighting* ft = nullptr;

  LiveFight() : BenchScene(9) {
    ft = m.Get<Fighting>();
    m.Get<HeroDamage>()->SetEnabled(false);
    m.Get<GameManager>()->MaxStage = 250;
    m.Get<GameManager>()->ChangeStage(199);  // stage 200: values past the double-only laws
  }
  void Hero(double offense, double defense) {
    ft->PlayerDamageBD = BigValue(offense);
    ft->PlayerDefenseBD = BigValue(defense);
    ft->PlayerMaxHPBD = ft->PlayerDefenseBD * BigValue(5);
    ft->PlayerCurrentHPBD = ft->PlayerMaxHPBD;
  }
};

// Both fighters hit every step and nobody falls: the monster's hit points are out of reach.
void BM_FightStepExchange(benchmark::State& state) {
  LiveFight f;
  f.Hero(1e40, 1e40);
  f.ft->MonsterMaxHPBD = f.ft->MonsterCurrentHPBD = BigValue(1, 300);
  f.ft->MonsterDamageBD = BigValue(2, 40);  // the hero loses a little each step too
  for (auto _ : state) {
    f.ft->FightingMet();
    if (f.ft->PlayerCurrentHPBD < f.ft->PlayerDefenseBD) f.ft->PlayerCurrentHPBD = f.ft->PlayerMaxHPBD;
    benchmark::DoNotOptimize(f.ft->MonsterCurrentHPBD);
  }
}
BENCHMARK(BM_FightStepExchange);

// Push mode with one kill per move: every 101st step a kill pays through the long products, books the
// records and moves a stage; the other steps wait or hit.
void BM_FightStepWithKills(benchmark::State& state) {
  LiveFight f;
  f.Hero(1e60, 1e60);
  f.m.Get<SoulShop>()->StageAutoKill = 1;
  f.m.Get<SoulShop>()->StageAutoOnOff = 3;
  GameManager& gm = *f.m.Get<GameManager>();
  for (auto _ : state) {
    f.ft->FightingMet();
    if (gm.Stage > 280) {
      state.PauseTiming();
      gm.ChangeStage(-100);
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_FightStepWithKills);

void BM_HeroStats(benchmark::State& state) {
  LiveFight f;
  HeroDamage& hd = *f.m.Get<HeroDamage>();
  for (auto _ : state) {
    hd.Recompute();
    benchmark::DoNotOptimize(f.ft->PlayerDamageBD);
  }
}
BENCHMARK(BM_HeroStats);

}  // namespace
}  // namespace vork
