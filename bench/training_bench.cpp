// The mage tower's tick and the conjuring spells' timers on the late-game save (bench/fixtures/late.txt), the
// two that the headless late run spends most of its time in: a headless frame of 1/3 s hands the tower about
// seventeen ticks at once (five modules buy a level on each, the others gather towards theirs) and fires each
// spell's 0.02 s timer as often.
#include <benchmark/benchmark.h>

#include <memory>

#include "../tests/support/Fixture.h"
#include "conjuring/ConjuringSpell.h"
#include "conjuring/SpellSet.h"
#include "core/GameManager.h"
#include "economy/TrainingManager.h"

namespace {

using vork::test::HeadlessScene;

std::unique_ptr<HeadlessScene> Late() {
  auto s = std::make_unique<HeadlessScene>(vork::test::SceneOptions{.seed = 3});
  if (!vork::test::LoadFixture(*s, "late.txt")) return nullptr;
  s->Frames(30, 1.0f / 3);
  return s;
}

// Seventeen ticks in one call, as the timer hands them over.
void BM_LateMageTowerSeventeenTicks(benchmark::State& state) {
  std::unique_ptr<HeadlessScene> s = Late();
  if (s == nullptr) return state.SkipWithError("bench/fixtures/late.txt does not load");
  vork::TrainingManager& tower = s->Get<vork::TrainingManager>();
  for (auto _ : state) tower.Tick(17);
}
BENCHMARK(BM_LateMageTowerSeventeenTicks)->Unit(benchmark::kMicrosecond);

// A frame's ticks of every spell on the late save, each pool short of its cost: what the timer phase calls
// seventeen times a spell in a headless frame of 1/3 s.
void BM_LateSpellTicksShortOfTheirCost(benchmark::State& state) {
  std::unique_ptr<HeadlessScene> s = Late();
  if (s == nullptr) return state.SkipWithError("bench/fixtures/late.txt does not load");
  const vork::SpellSet spells = vork::SpellsOf(s->Get<vork::GameManager>());
  for (auto _ : state)
    for (int t = 0; t < 17; ++t)
      for (vork::ConjuringSpell* spell : spells)
        if (spell != nullptr) spell->Tick();
}
BENCHMARK(BM_LateSpellTicksShortOfTheirCost)->Unit(benchmark::kMicrosecond);

// A whole headless frame of 1/3 s: the tower's batch, the spells' timer phase and everything else.
void BM_LateHeadlessThirdOfASecond(benchmark::State& state) {
  std::unique_ptr<HeadlessScene> s = Late();
  if (s == nullptr) return state.SkipWithError("bench/fixtures/late.txt does not load");
  for (auto _ : state) s->runtime->Step(1.0f / 3);
}
BENCHMARK(BM_LateHeadlessThirdOfASecond)->Unit(benchmark::kMicrosecond);

}  // namespace
