// The companion query the features ask many times a second (goal: under 2 µs a call): a current companion and a
// full museum of ten, every one holding the id in all six slots far above its limit, at the slowest diminishing
// rate (0.998), so each slot crosses thousands of half-limit bands. The single-slot figures show the closed
// form against the literal walk of the bands.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchScene.h"
#include "arena/ArenaShop.h"
#include "classes/TalentTreeMain.h"
#include "companions/WaifuMain.h"
#include "core/GameManager.h"
#include "game/AllManagers.h"
#include "game/GameScene.h"
#include "platform/Runtime.h"
#include "synergy/TributeShop.h"

namespace vork {
namespace {

constexpr int kSlots = 6, kMuseum = 10;
constexpr double kSlotValue = 1e7;  // 2,000 times the mana refill's limit of 5,000

struct LiveCompanions : BenchScene {
  WaifuMain* wm = nullptr;

  LiveCompanions() : BenchScene(5) {
    wm = m.Get<WaifuMain>();
    m.Get<GameManager>()->PetStage = 300;
    // The sources' maxima: 0.85 + 0.075 + 25 × 0.001 + 24 × 0.002 = 0.998.
    m.Get<TalentTreeMain>()->AnimistBuffBonus = 0.075;
    m.Get<ArenaShop>()->ATSlimeDRReduction = 25;
    m.Get<TributeShop>()->TSSlimeDRReduction = 24;
    wm->SetCurrentWaifu(Full());
    for (int k = 0; k < kMuseum; ++k) wm->museum.push_back(Full());
  }
  std::shared_ptr<WaifuData> Full() {
    auto w = wm->CreateWaifu(0, 1, 2, 0);
    w->BonusIDs = MakeNetArray(std::vector<std::int32_t>(kSlots, WaifuMain::MANAREFILL));
    w->BonusValue = MakeNetArray(std::vector<double>(kSlots, kSlotValue));
    return w;
  }
};

void BM_GetBonusMultiMoodSixSlotsMuseumOfTen(benchmark::State& state) {
  LiveCompanions c;
  for (auto _ : state) benchmark::DoNotOptimize(c.wm->GetBonusMultiMood(WaifuMain::MANAREFILL, false));
  state.counters["rate"] = c.wm->DiminishingRate();
  state.counters["value"] = c.wm->GetBonusMultiMood(WaifuMain::MANAREFILL, false);
}
BENCHMARK(BM_GetBonusMultiMoodSixSlotsMuseumOfTen);

void BM_DiminishOneSlot(benchmark::State& state) {
  double effect = kSlotValue;
  for (auto _ : state) {
    benchmark::DoNotOptimize(effect);
    benchmark::DoNotOptimize(WaifuMain::Diminish(5000, 0.998, effect));
  }
}
BENCHMARK(BM_DiminishOneSlot);

void BM_DiminishLoopOneSlot(benchmark::State& state) {
  double effect = kSlotValue;
  for (auto _ : state) {
    benchmark::DoNotOptimize(effect);
    benchmark::DoNotOptimize(WaifuMain::DiminishLoop(5000, 0.998, effect));
  }
}
BENCHMARK(BM_DiminishLoopOneSlot);

}  // namespace
}  // namespace vork
