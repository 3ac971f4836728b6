// The towns' speed goals: one auto-town pass with all fourteen buildings on at quantity 10, every call buying
// (goal: under 200 µs); the plaza's perk gain of one frame, the fifteen-factor bonus with the weighted levels
// (goal: under 3 µs); the offline automatic prestige with every maximum at 2,147,483,647 (goal: under 10 ms),
// and with the default maxima over a month away.
#include <benchmark/benchmark.h>

#include <limits>
#include <memory>

#include "BenchScene.h"
#include "game/AllManagers.h"
#include "game/GameScene.h"
#include "platform/Runtime.h"

namespace vork {
namespace {

struct Live : BenchScene {
  GameManager* gm = nullptr;

  Live() : BenchScene(5) { gm = m.Get<GameManager>(); }
};

void BM_AutoTownPassAllFourteenQty10(benchmark::State& state) {
  Live l;
  AutoTown& at = *l.m.Get<AutoTown>();
  SoulShop& ss = *l.m.Get<SoulShop>();
  ss.SoulAutoTown = 1;
  ss.SoulAutoTownQty = 10;
  l.gm->MaxStage = 300;
  for (int k = 0; k < kTownCount; ++k) at.Toggle(static_cast<TownId>(k));
  const auto towns = TownsOf(*l.gm);
  for (auto _ : state) {
    state.PauseTiming();
    // Gold for every call, and room below the caps, so each of the 140 calls buys a level.
    l.gm->GoldCurrentBD = BigValue(1, 3000);
    for (TownBuilding* b : towns) {
      b->Level() = 0;
      b->Cost() = BigValue(b->Info().startPrice);
    }
    state.ResumeTiming();
    at.TownAuto();
    benchmark::DoNotOptimize(l.gm->TownTotalLevel);
  }
}
BENCHMARK(BM_AutoTownPassAllFourteenQty10)->Unit(benchmark::kMicrosecond);

void BM_PerksBonusWithPerksGain(benchmark::State& state) {
  Live l;
  PlazaPrestige& pp = *l.m.Get<PlazaPrestige>();
  PlazaTown& pt = *l.m.Get<PlazaTown>();
  for (int k = 0; k < kPlazaSaveCount; ++k) pt.Level(static_cast<PlazaId>(k)) = 10 + k;
  for (auto _ : state) {
    pp.RecomputeGain();
    benchmark::DoNotOptimize(pp.PerkGainTotal);
  }
}
BENCHMARK(BM_PerksBonusWithPerksGain);

struct OfflinePlaza : Live {
  AutoPrestige& ap = *m.Get<AutoPrestige>();
  explicit OfflinePlaza(std::int32_t max) {
    m.Get<AcceptChallenge>()->Challenge12Completion = 1;
    ap.AutoPlazaOn = ap.AutoPrestigeOn = 1;
    for (const PlazaInfo& info : PlazaTable()) ap.Max(info.id) = max;
    m.Get<SoulShop>()->PlazaAuto = 5;
  }
  void Fill() const {
    gm->ManaLimitBD = gm->CurrentManaBD = BigValue(1, 200);
    PlazaTown& pt = *m.Get<PlazaTown>();
    for (int kind = 1; kind <= 3; ++kind)
      for (double* s : pt.Stocks(kind)) *s = 1e300;
  }
};

void BM_OfflineAutoPrestigeEveryMaximumAtTheTop(benchmark::State& state) {
  OfflinePlaza o(std::numeric_limits<std::int32_t>::max());
  for (auto _ : state) {
    o.Fill();
    benchmark::DoNotOptimize(o.ap.OfflineAutoPrestige(2592000, BigValue(1, 150)));
  }
}
BENCHMARK(BM_OfflineAutoPrestigeEveryMaximumAtTheTop)->Unit(benchmark::kMicrosecond);

// One maximum far up with the rest at no limit: the sums run until no stock or cap can pay.
void BM_OfflineAutoPrestigeOneLongMaximum(benchmark::State& state) {
  OfflinePlaza o(AutoPrestige::kNoLimit);
  o.ap.MaxHellWell = 4000000;
  for (auto _ : state) {
    o.Fill();
    benchmark::DoNotOptimize(o.ap.OfflineAutoPrestige(2592000, BigValue(1, 150)));
  }
}
BENCHMARK(BM_OfflineAutoPrestigeOneLongMaximum)->Unit(benchmark::kMicrosecond);

void BM_OfflineAutoPrestigeAMonthOfCycles(benchmark::State& state) {
  OfflinePlaza o(AutoPrestige::kNoLimit);
  for (auto _ : state) {
    state.PauseTiming();
    o.Fill();
    state.ResumeTiming();
    benchmark::DoNotOptimize(o.ap.OfflineAutoPrestige(2592000, BigValue(0)));
  }
}
BENCHMARK(BM_OfflineAutoPrestigeAMonthOfCycles)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vork
