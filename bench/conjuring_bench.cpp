// One 0.02 s tick of all twenty conjuring spells (goal: under 5 µs): the usual step, where every pool covers
// its cost and gathers power without reaching the threshold; the rare step in which all twenty level at
// once; and one step of offline conjuring granting twenty levels.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "BenchScene.h"
#include "conjuring/ConjuringSpell.h"
#include "conjuring/OfflineConjuring.h"
#include "conjuring/SpellSet.h"
#include "game/AllManagers.h"
#include "game/GameScene.h"
#include "platform/Runtime.h"

namespace vork {
namespace {

struct LiveSpells : BenchScene {
  SpellSet spells{};
  GameManager* gm = nullptr;

  struct Saved {
    double level;
    BigValue cost, threshold;
  };
  std::array<Saved, kSpellCount> saved{};

  LiveSpells() : BenchScene(9) {
    gm = m.Get<GameManager>();
    gm->TotalManaBD = gm->CurrentManaBD = BigValue(1, 300);
    gm->MaxStage = 300;
    m.Get<ExpShopSpecial>()->ExpSpecialConjuring1 = 1;
    m.Get<PlazaPrestige>()->ConPerkI = 1;
    spells = SpellsOf(m);
    // Mid-game spells: level 30 of every law, a pool of ten costs.
    for (std::size_t k = 0; k < spells.size(); ++k) {
      ConjuringSpell& s = *spells[k];
      s.Level() = 30;  // below Bibbidi's stop at 35
      s.Cost() = NextCost(s.Info(), 30, BigValue(1, 12));
      s.Threshold() = NextThreshold(s.Info(), 30, BigValue(1, 20));
      s.Pool() = s.EffectiveCost() * BigValue(10);
      saved[k] = {s.Level(), s.Cost(), s.Threshold()};
    }
  }
  // Every spell one step short of nothing: the power at the threshold, the laws back at level 30.
  void ReadyToLevel() {
    for (std::size_t k = 0; k < spells.size(); ++k) {
      ConjuringSpell& s = *spells[k];
      s.Level() = saved[k].level;
      s.Cost() = saved[k].cost;
      s.Threshold() = saved[k].threshold;
      s.Power() = s.Threshold();
      s.Pool() = s.Cost() * BigValue(10);
    }
  }
};

void BM_TwentySpellTicksGathering(benchmark::State& state) {
  LiveSpells l;
  for (ConjuringSpell* s : l.spells) s->Threshold() = BigValue(1, 9000);  // never reached
  for (auto _ : state) {
    for (ConjuringSpell* s : l.spells) s->Tick();
    benchmark::DoNotOptimize(l.spells[0]->Power());
  }
}
BENCHMARK(BM_TwentySpellTicksGathering);

void BM_TwentySpellTicksAllLevelling(benchmark::State& state) {
  LiveSpells l;
  for (auto _ : state) {
    l.ReadyToLevel();
    for (ConjuringSpell* s : l.spells) s->Tick();
    benchmark::DoNotOptimize(l.gm->ConjuringTotalLevel);
  }
}
BENCHMARK(BM_TwentySpellTicksAllLevelling);

void BM_OfflineStepTwentyLevels(benchmark::State& state) {
  LiveSpells l;
  OfflineConjuring& off = *l.m.Get<OfflineConjuring>();
  for (auto _ : state) {
    l.ReadyToLevel();
    off.ManaOffline = BigValue(1, 300);
    off.Offline();
    benchmark::DoNotOptimize(off.SomethingDone);
  }
}
BENCHMARK(BM_OfflineStepTwentyLevels);

}  // namespace
}  // namespace vork
