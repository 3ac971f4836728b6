// The Synergy V2 frame clock on the live game scene, its tab closed. A frame with nothing banked (goal: under
// 2 µs): the clocks advance by a 30 fps delta with everything invested and parked, so most frames do nothing
// and one in three runs a 0.1 s mech pass. A 6000 s batch frame (goal: under 500 µs): both clocks hold 6000 s,
// so the frame runs 100 passes of the eight refining bars (800 fills) and of the thirty-six mechs (3,600).
// The same batch with the tab open on the converter page, a converter box and a mech selected (goal: under
// 1 ms): every fill keeps the pages current. A mech page refresh (goal: under 20 µs): a frame with nothing
// banked and the Comos mech window shown writes its stock and nine rows.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchScene.h"
#include "game/AllManagers.h"
#include "game/GameScene.h"
#include "platform/Runtime.h"
#include "synergy/TributeTables.h"

namespace vork {
namespace {

struct LiveTribute : BenchScene {
  TributeMain* trm = nullptr;

  LiveTribute() : BenchScene(5) {
    trm = m.Get<TributeMain>();
    m.Get<AcceptChallenge>()->Challenge14Completion = 2;
    TributeMain& t = *trm;
    for (int k = 0; k < tribute::kStageCount; ++k) t.*tribute::StageOf(tribute::StageAt(k)).invested = 1e6;
    for (int k = 0; k < tribute::kMechCount; ++k) t.MechQty(tribute::MechAt(k)) = 1e6;
  }
};

void BM_TributeFrameNothingBanked(benchmark::State& state) {
  LiveTribute c;
  TributeMain& t = *c.trm;
  t.TributeTime = t.TributeTime2 = 0;
  for (auto _ : state) {
    t.Update(1.0f / 30);
    if (t.TributeTime >= 0.9) t.TributeTime = 0;  // keep the refining clock below its 1 s step
    benchmark::DoNotOptimize(t.TributeTime2);
  }
}
BENCHMARK(BM_TributeFrameNothingBanked);

void BM_TributeFrameBatch(benchmark::State& state) {
  LiveTribute c;
  TributeMain& t = *c.trm;
  for (auto _ : state) {
    t.TributeTime = t.TributeTime2 = 6000;
    t.Update(0.0f);
    benchmark::DoNotOptimize(t.PureComosCurrent);
  }
  state.counters["ComosOffDefLevel"] = t.ComosOffDefLevel;
}
BENCHMARK(BM_TributeFrameBatch)->Unit(benchmark::kMicrosecond);

void BM_TributeFrameBatchConverterShown(benchmark::State& state) {
  LiveTribute c;
  TributeMain& t = *c.trm;
  c.m.Get<OpenCloseFeature>()->TributeOpening();
  t.OpenConverter();
  t.ClickRefinedComosBox();
  t.ComosMechWindow = true;
  t.ClickComosOffDef();
  for (auto _ : state) {
    t.TributeTime = t.TributeTime2 = 6000;
    t.Update(0.0f);
    benchmark::DoNotOptimize(t.ConverterInfoBonusText.data());
  }
}
BENCHMARK(BM_TributeFrameBatchConverterShown)->Unit(benchmark::kMicrosecond);

void BM_TributeMechPageRefresh(benchmark::State& state) {
  LiveTribute c;
  TributeMain& t = *c.trm;
  c.m.Get<OpenCloseFeature>()->TributeOpening();
  t.OpenComosMech();
  t.ClickComosOffDef();
  for (auto _ : state) {
    t.TributeTime = t.TributeTime2 = 0;
    t.Update(0.0f);
    benchmark::DoNotOptimize(t.MechRows[0].bonus.data());
  }
}
BENCHMARK(BM_TributeMechPageRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vork
