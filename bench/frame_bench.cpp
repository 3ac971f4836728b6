// One frame of a game well under way (bench/fixtures/mid.txt, the scripted ten-hour play-through) at 30
// frames a second: headless, and with the game screen's model attached and one tab open (every tab of the
// built features, so the heaviest shows). Goal: at most 50 us with the screen and the heaviest tab.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "../tests/support/Fixture.h"
#include "core/OpenCloseFeature.h"

namespace {

using vork::test::HeadlessScene;

constexpr float kFrame = 1.0f / 30;

// The fixture loaded and played on for ten seconds, so every timer and cache has settled.
std::unique_ptr<HeadlessScene> Settled(bool screen, const std::string& tab) {
  auto s = std::make_unique<HeadlessScene>(vork::test::SceneOptions{.seed = 3, .withScreen = screen});
  if (!vork::test::LoadFixture(*s)) return nullptr;
  if (!tab.empty()) s->Get<vork::OpenCloseFeature>().ShowTab(tab);
  s->Frames(300, kFrame);
  return s;
}

void Frames(benchmark::State& state, bool screen, const std::string& tab) {
  std::unique_ptr<HeadlessScene> s = Settled(screen, tab);
  if (s == nullptr) return state.SkipWithError("bench/fixtures/mid.txt does not load");
  for (auto _ : state) s->runtime->Step(kFrame);
  state.SetLabel(tab.empty() ? "headless" : tab);
}

void BM_FixtureFrame(benchmark::State& state) { Frames(state, false, ""); }
BENCHMARK(BM_FixtureFrame)->Unit(benchmark::kMicrosecond);

void BM_FixtureFrameWithScreen(benchmark::State& state, const char* tab) { Frames(state, true, tab); }
BENCHMARK_CAPTURE(BM_FixtureFrameWithScreen, Spells, "SpellFeature")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FixtureFrameWithScreen, Conjuring, "ConjuringFeature")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FixtureFrameWithScreen, Demons, "DemonFeature")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FixtureFrameWithScreen, BabyDemons, "BabyDemonFeature")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FixtureFrameWithScreen, Adventure, "AdventureFeature")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FixtureFrameWithScreen, Minion, "MinionFeature")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FixtureFrameWithScreen, MinionLab, "MinionLabFeature")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FixtureFrameWithScreen, WorldBoss, "WorldBossEntryFeature")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FixtureFrameWithScreen, Generator, "GeneratorFeature")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FixtureFrameWithScreen, Dungeon, "DungeonFeature")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FixtureFrameWithScreen, Reincarnation, "ReincarnationFeature")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FixtureFrameWithScreen, Challenges, "ChallengeFeature")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FixtureFrameWithScreen, Gathering, "GatheringFeature")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FixtureFrameWithScreen, Crafting, "CraftingFeature")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FixtureFrameWithScreen, Fishing, "FishingFeature")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FixtureFrameWithScreen, SoulShop, "SoulShopFeature")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FixtureFrameWithScreen, Trophies, "TrophyFeature")->Unit(benchmark::kMicrosecond);

}  // namespace
