// One frame of the hub with everything live: all four ticks paying every frame with criticals rolled, the
// rate derivation, the needs, the open tab's header texts and a soul conversion.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchScene.h"
#include "game/AllManagers.h"
#include "game/GameScene.h"
#include "platform/Runtime.h"

namespace vork {
namespace {

struct LiveHub : BenchScene {
  GameManager* gm = nullptr;
  GameInfo* info = nullptr;

  LiveHub() : BenchScene(5) {
    gm = m.Get<GameManager>();
    info = m.Get<GameInfo>();
    // Fast ticks of every kind, so each frame pays all four; half of them critical.
    m.Get<SoulShop>()->SoulManaSpeedBonus = 1e-6;
    m.Get<SoulShop>()->SoulPowerSpeedBonus = 1e-6;
    m.Get<TalentTreeMain>()->DruidSpiritTimerBonus = 40;
    m.Get<ClassesMain>()->DruidPerma = 1000000;
    m.Get<PlazaTown>()->HellWellSaveBonus = 5;
    m.Get<BattlefieldUpgrade>()->DemonicUpgradeHellManaSpeedLevel = 1e6;
    PlazaPrestige& pp = *m.Get<PlazaPrestige>();
    pp.ManaRefx10PerkI = pp.HellManaRefx5PerkI = pp.SpiritRefx10PerkI = pp.HellSpiritRefx5PerkI = 5;
    gm->PowerPerTick = 10;
    gm->HellPowerPerTick = 3;
    gm->PowerLimit = 1e300;
    gm->TabShown = [](HubTab tab) { return tab == HubTab::SpellFeature; };
    info->ManaRefresh();
  }
};

void BM_HubFrame(benchmark::State& state) {
  LiveHub hub;
  const float dt = 0.2f;  // long enough that every tick is due each frame
  for (auto _ : state) {
    hub.gm->CurrentSpirit += 1000;  // a soul to convert every frame
    hub.gm->Update(dt);
    hub.info->Update(dt);
    benchmark::DoNotOptimize(hub.gm->CurrentManaBD);
  }
}
BENCHMARK(BM_HubFrame);

void BM_RateDerivation(benchmark::State& state) {
  LiveHub hub;
  for (auto _ : state) {
    hub.info->ManaRefresh();
    benchmark::DoNotOptimize(hub.gm->ManaPerTickBD);
  }
}
BENCHMARK(BM_RateDerivation);

}  // namespace
}  // namespace vork
