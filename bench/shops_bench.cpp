// The two shops' recurring work. The potion countdown's second with the window hidden (goal: under 1 µs): the
// nine kinds' arithmetic, five of them running, and no text. A frame of the open trophy tab on the game screen
// (goal: under 20 µs): the points, the info text and the nine page labels built and written. A frame of the
// daily clock's pacing and of the event's per-frame work, their tabs closed (goal: under 1 µs): the frame's
// time added, a clock step once a second, the event point level recomputed. A shown frame of the experience
// shop's mana page (goal: under 20 µs): six count queries and thirteen labels built and written.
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

struct LiveShops : BenchScene {
  explicit LiveShops(bool withScreen) : BenchScene(5, withScreen ? WithScreen::Yes : WithScreen::No) {
    m.Get<GameManager>()->MaxStage = 640;
    m.Get<GameManager>()->PetStage = 650;
  }
};

void BM_PotionCountdownWindowHidden(benchmark::State& state) {
  LiveShops live(false);
  SoulShop& shop = *live.m.Get<SoulShop>();
  for (auto _ : state) {
    shop.SoulManaTime = shop.SoulRewardTime = shop.SoulYogaTime = 1'000'000;
    shop.SoulSynergyTime = shop.SoulArenaTime = 1'000'000;
    shop.SST.PotionTime();
    benchmark::DoNotOptimize(shop.SoulManaTimeBonus);
  }
}
BENCHMARK(BM_PotionCountdownWindowHidden);

void BM_TrophyPanelFrame(benchmark::State& state) {
  LiveShops live(true);
  live.m.Get<OpenCloseFeature>()->TrophyOpening();
  TrophyMain& trophies = *live.m.Get<TrophyMain>();
  trophies.Update(1.0f / 30);
  std::int32_t points = 0;
  for (auto _ : state) {
    trophies.TrophyPoint = ++points;  // a new points text every frame
    trophies.Update(1.0f / 30);
    benchmark::DoNotOptimize(trophies.Display.TrophyInfoText);
  }
}
BENCHMARK(BM_TrophyPanelFrame);

void BM_DailyAndEventFrame(benchmark::State& state) {
  LiveShops live(true);
  live.m.Get<OpenCloseFeature>()->SpellOpening();
  DailyReward& daily = *live.m.Get<DailyReward>();
  GameEvent& event = *live.m.Get<GameEvent>();
  EventShop& points = *live.m.Get<EventShop>();
  daily.DailyTotalClaim = 1;
  for (auto _ : state) {
    if (daily.DailyTimer < 100) daily.DailyTimer = 80000;  // never a reset: the clock's own work
    daily.Update(1.0f / 30);
    event.Update(1.0f / 30);
    points.EventPointTotal += 1;
    points.Update(1.0f / 30);
    benchmark::DoNotOptimize(daily.DailyTimer);
    benchmark::DoNotOptimize(points.EventPointBonus);
  }
}
BENCHMARK(BM_DailyAndEventFrame);

void BM_ExpShopManaFrame(benchmark::State& state) {
  LiveShops live(true);
  live.m.Get<OpenCloseFeature>()->ExpShopOpening();
  live.m.Get<OpenCloseFeature>()->ExpShopManaOpening();
  ExpShop& shop = *live.m.Get<ExpShop>();
  GameManager& gm = *live.m.Get<GameManager>();
  gm.CurrentExpBD = BigValue(1e40);
  shop.ExpManaLimitBD = BigValue(1e15);
  shop.ExpRefillBonusBD = BigValue(1e12);
  double exp = 1e40;
  for (auto _ : state) {
    exp *= 1.0001;  // new texts every frame
    gm.CurrentExpBD = BigValue(exp);
    shop.Update(1.0f / 30);
    benchmark::DoNotOptimize(shop.Display.MaxLabels);
  }
}
BENCHMARK(BM_ExpShopManaFrame);

}  // namespace
}  // namespace vork
