// The offline pass over 30 days away: the frame and its first five sections (mana and spirit at a 0.1 s
// mana tick, clocks, spell power, stage fights with the push climbing 10,000 stages, training), as a load
// after a month away runs them in one frame. The goal is under 10 ms.
#include <benchmark/benchmark.h>

#include "battle/Fighting.h"
#include "conjuring/ConjuringSpell.h"
#include "conjuring/SpellSet.h"
#include "core/GameManager.h"
#include "core/Tutorial.h"
#include "economy/TrainingManager.h"
#include "game/AllManagers.h"
#include "game/GameScene.h"
#include "offline/TimeSpanComponent.h"
#include "platform/Runtime.h"

namespace {

using namespace vork;

void BM_OfflinePassThirtyDays(benchmark::State& state) {
  platform::Runtime runtime(platform::MakeHeadlessServices(3));
  platform::Runtime::SetCurrent(&runtime);
  GameScene::Register(runtime);
  runtime.LoadScene(GameScene::kGameSceneName);
  runtime.Step(0.0f);
  const GameSceneManagers m = GameScene::Find(runtime);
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

}  // namespace
