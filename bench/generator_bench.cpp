// The generator's percentages pass (PowerMana::GeneratorStates): every second and after every release it
// works out fifteen stats and six V2 gains, about a hundred big-value logarithms and powers. Goal: under
// 50 µs a call. Measured with every stat unlocked and every pool, the essence and the charges filled, and
// once more with the generator tab open, when the texts are written too.
#include <benchmark/benchmark.h>

#include "BenchScene.h"
#include "game/AllManagers.h"
#include "game/GameScene.h"
#include "platform/Runtime.h"

namespace {

struct Scene : vork::BenchScene {
  Scene() : vork::BenchScene(3) {
    vork::GameManager& gm = *m.Get<vork::GameManager>();
    gm.PetStage = gm.MaxStageLife = 500;
    m.Get<vork::ExpShopSpecial>()->ExpSpecialGenerator1 = 5;
    m.Get<vork::PlazaPrestige>()->GenPerkI = 1;
    m.Get<vork::PowerTimer>()->CurrentCharge = 3;
    m.Get<vork::PowerUse>()->CurrentEssenceBD = vork::BigValue(4.2, 47);
    vork::PowerMana& pm = *m.Get<vork::PowerMana>();
    int k = 0;
    for (vork::BigValue* pool :
         {&pm.ManaRefillEssenceBD, &pm.ManaPowerEssenceBD, &pm.PowerStrengthEssenceBD, &pm.PowerDefenseEssenceBD,
          &pm.PowerGoldEssenceBD, &pm.PowerExpEssenceBD, &pm.PowerMeditationEssenceBD, &pm.PowerDungeonEssenceBD,
          &pm.PowerReincarnateEssenceBD, &pm.PowerGatheringEssenceBD, &pm.PowerBattlefieldEssenceBD,
          &pm.PowerSlimesExpEssenceBD, &pm.PowerFishingEssenceBD, &pm.PowerClassesEssenceBD, &pm.PowerSynergyEssenceBD})
      *pool = vork::BigValue(1.5, 20 + 3 * k++);
  }
};

void BM_GeneratorStates(benchmark::State& state) {
  Scene s;
  vork::PowerMana& pm = *s.m.Get<vork::PowerMana>();
  if (state.range(0) != 0) {
    s.m.Get<vork::GameManager>()->PowerPerTick = 1;
    s.m.Get<vork::OpenCloseFeature>()->GeneratorOpening();
  }
  for (auto _ : state) {
    pm.GeneratorStates();
    benchmark::DoNotOptimize(pm.PowerSynergyGain);
  }
}
BENCHMARK(BM_GeneratorStates)->Arg(0)->Arg(1)->ArgName("tabOpen")->Unit(benchmark::kMicrosecond);

}  // namespace
