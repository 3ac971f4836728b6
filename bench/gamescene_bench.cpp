// Cost of building a whole game scene (every test that needs the game pays it) and of a cached lookup
// (GameManager::i() sits in per-frame work all over the game).
#include <benchmark/benchmark.h>

#include "core/GameManager.h"
#include "game/GameScene.h"

namespace {

void BM_BuildGameScene(benchmark::State& state) {
  for (auto _ : state) {
    vork::platform::Runtime runtime;
    vork::platform::Runtime::SetCurrent(&runtime);
    vork::GameScene::Register(runtime);
    runtime.LoadScene(vork::GameScene::kGameSceneName);
    benchmark::DoNotOptimize(runtime.ActiveScene().objects().size());
  }
}
BENCHMARK(BM_BuildGameScene)->Unit(benchmark::kMillisecond);

void BM_CachedHubLookup(benchmark::State& state) {
  vork::platform::Runtime runtime;
  vork::platform::Runtime::SetCurrent(&runtime);
  vork::GameScene::Register(runtime);
  runtime.LoadScene(vork::GameScene::kGameSceneName);
  vork::GameManager::i();
  for (auto _ : state) benchmark::DoNotOptimize(vork::GameManager::i());
}
BENCHMARK(BM_CachedHubLookup);

}  // namespace
