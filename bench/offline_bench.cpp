// The offline pass over 30 days away: the frame and its first five sections (mana and spirit at a 0.1 s
// mana tick, clocks, spell power, stage fights with the push climbing 10,000 stages, training), as a load
// after a month away runs them in one frame. The goal is under 10 ms.
#include <benchmark/benchmark.h>

#include "../tests/offline/HeavyState.h"
#include "BenchScene.h"
#include "adventure/MinionMain.h"
#include "adventure/WorldBoss.h"
#include "battle/Dungeon.h"
#include "battle/Fighting.h"
#include "conjuring/ConjuringSpell.h"
#include "conjuring/SpellSet.h"
#include "core/GameManager.h"
#include "core/Tutorial.h"
#include "economy/TrainingManager.h"
#include "game/AllManagers.h"
#include "game/GameScene.h"
#include "offline/OfflineSections.h"
#include "offline/TimeSpanComponent.h"
#include "platform/Runtime.h"

namespace {

using namespace vork;

void BM_OfflinePassThirtyDays(benchmark::State& state) {
  BenchScene scene(3);
  const GameSceneManagers& m = scene.m;
  GameManager& gm = *m.Get<GameManager>();
  TimeSpanComponent& tsc = *m.Get<TimeSpanComponent>();
  gm.TT->TutorialCount = 100;
  gm.SS->SoulManaSpeedBonus = 0.01;  // a 0.1 s mana tick
  gm.SS->StageAutoKill = 1;
  gm.MaxStage = 1e6;
  gm.PowerPerTick = 1;
  gm.HellManaPerTick = gm.HellPowerPerTick = 1;
  for (ConjuringSpell* spell : SpellsOf(gm)) spell->Pool() = BigValue(1, 6);
  for (TrainingObject& module : m.Get<TrainingManager>()->trainingTypes) module.SetCurrentManaBD(BigValue(1, 6));
  Fighting& ft = *gm.FT;
  for (auto _ : state) {
    state.PauseTiming();
    gm.Stage = 1;
    ft.SetStageMonster(1);
    ft.PlayerDamageBD = ft.PlayerDefenseBD = BigValue(1, 1000000000000);  // strong enough for every stage
    state.ResumeTiming();
    tsc.TimeAway(30 * 86400.0);
    benchmark::DoNotOptimize(gm.Stage);
  }
  state.counters["stage"] = gm.Stage;
}
BENCHMARK(BM_OfflinePassThirtyDays)->Unit(benchmark::kMillisecond);

// The demons-to-bosses sections of the pass over 30 days: meditation and reproduction, the baby demons, the
// generator, the automatic dungeons clearing 10,000 floors, the minion factory and both labs, and six bosses at
// 100 automatic kills each. The goal is under 25 ms.
void BM_OfflineDemonsToBossesThirtyDays(benchmark::State& state) {
  BenchScene scene(3);
  const GameSceneManagers& m = scene.m;
  GameManager& gm = *m.Get<GameManager>();
  TimeSpanComponent& tsc = *m.Get<TimeSpanComponent>();
  const double span = 30 * 86400.0;
  tsc.ConjBonus = 1;
  tsc.Timeoffline = span;
  heavy::DemonsToBosses(m, gm);
  Dungeon& dg = *gm.DG;
  std::int64_t floors = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::string report;
    const OfflinePass pass{tsc, gm, span, report};
    gm.CurrentShadow = 1e6;
    gm.TrainingDamageBD = BigValue(1, 100000000);  // the Attack dungeon clears a floor in no time
    for (int p = 0; p < Dungeon::kCount; ++p) dg.RestartForChallenge(p);
    state.ResumeTiming();
    offline::MeditationAndReproduction(pass);
    offline::BabyDemons(pass);
    offline::Generator(pass);
    floors = offline::DungeonsWithin(pass, 10000);
    offline::MinionFactory(pass);
    offline::MinionLabSection(pass);
    offline::SlimeLabSection(pass);
    offline::AdventureKillsAndWorldBosses(pass);
    benchmark::DoNotOptimize(report.size());
  }
  state.counters["floors"] = static_cast<double>(floors);
}
BENCHMARK(BM_OfflineDemonsToBossesThirtyDays)->Unit(benchmark::kMillisecond);

// The whole pass over 30 days on the heaviest state the tests build (HeavyState.h): every section, 2,592,000
// fish, about 10,000 dungeon floors, the 21 synergy layers at ten cycles a second. The goal is under 100 ms.
// Each run starts from a fresh scene.
void BM_OfflineWholePassHeavyThirtyDays(benchmark::State& state) {
  double floors = 0, fish = 0, synergyLevels = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      BenchScene scene(3);
      const GameSceneManagers& m = scene.m;
      heavy::OpenEveryGate(m);
      TimeSpanComponent& tsc = *m.Get<TimeSpanComponent>();
      const double floorsBefore = m.Get<TrainingAchievement>()->TrainingBossKillCurrent;
      state.ResumeTiming();
      tsc.TimeAway(30 * 86400.0);
      state.PauseTiming();
      floors = m.Get<TrainingAchievement>()->TrainingBossKillCurrent - floorsBefore;
      fish = m.Get<FishingMain>()->FishTotalQty;
      synergyLevels = 0;
      for (int n = 1; n <= SynergyMain::kLayerCount; ++n)
        synergyLevels += m.Get<GameManager>()->SYM->*SynergyMain::FieldsOf(n).level;
      benchmark::DoNotOptimize(tsc.OfflineText.size());
    }
    platform::Runtime::SetCurrent(nullptr);
    state.ResumeTiming();
  }
  state.counters["floors"] = floors;
  state.counters["fish"] = fish;
  state.counters["synergy levels"] = synergyLevels;
}
BENCHMARK(BM_OfflineWholePassHeavyThirtyDays)->Unit(benchmark::kMillisecond);

}  // namespace
