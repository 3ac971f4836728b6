// The late-game save (bench/fixtures/late.txt, the playthrough's months past mid) against the game's goals:
// one 1/30 s frame with the screen on every tab (the heaviest is the goal's, at most 50 us) and headless;
// the save split into snapshot, record stream and codec (gzip, MD5, Base64; at most 5 ms together, the string
// at most 40 KB), the load split the same way (at most 10 ms); the 30-day offline pass (at most 100 ms) and
// the second of frames right after it, while the pass's catch-ups run.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "../tests/support/Fixture.h"
#include "core/OpenCloseFeature.h"
#include "core/screen/Tabs.h"
#include "offline/TimeSpanComponent.h"
#include "save/GameDataManager.h"
#include "save/SaveManager.h"
#include "save/format/Base64.h"
#include "save/format/Compression.h"
#include "save/format/LoadedGame.h"
#include "save/format/Md5.h"
#include "save/format/SaveSerializer.h"

namespace {

using vork::GameData;
using vork::test::HeadlessScene;

constexpr float kFrame = 1.0f / 30;
constexpr const char* kLate = "late.txt";

const vork::platform::DateTime kTime =
    vork::platform::DateTime::FromParts(2026, 12, 27, 14, 0, 0, vork::platform::DateTimeKind::Local);

// The late save loaded and played on for ten seconds, so every timer and cache has settled.
std::unique_ptr<HeadlessScene> Settled(bool screen, std::string_view tab) {
  auto s = std::make_unique<HeadlessScene>(vork::test::SceneOptions{.seed = 3, .withScreen = screen});
  if (!vork::test::LoadFixture(*s, kLate)) return nullptr;
  if (!tab.empty()) s->Get<vork::OpenCloseFeature>().ShowTab(std::string(tab));
  s->Frames(300, kFrame);
  return s;
}

void Frames(benchmark::State& state, bool screen, std::string_view tab) {
  std::unique_ptr<HeadlessScene> s = Settled(screen, tab);
  if (s == nullptr) return state.SkipWithError("bench/fixtures/late.txt does not load");
  for (auto _ : state) s->runtime->Step(kFrame);
}

void BM_LateFrame(benchmark::State& state) { Frames(state, false, ""); }
BENCHMARK(BM_LateFrame)->Unit(benchmark::kMicrosecond);

// One benchmark per tab of the screen's table, named after it: the table grows, the list follows.
const bool kTabBenchmarks = [] {
  for (const vork::screen::TabInfo& tab : vork::screen::Tabs()) {
    const std::string_view name = tab.feature;
    benchmark::RegisterBenchmark(("BM_LateFrameWithScreen/" + std::string(name)).c_str(), [name](
                                                                                              benchmark::State& state) {
      Frames(state, true, name);
    })->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

// ---- save: snapshot, record stream, codec -----------------------------------------------------------------

struct Loaded {
  HeadlessScene scene;
  bool ok = vork::test::LoadFixture(scene, kLate);
  vork::GameDataManager& gdm = scene.Get<vork::GameDataManager>();
};

void BM_LateSaveSnapshot(benchmark::State& state) {
  Loaded l;
  if (!l.ok) return state.SkipWithError("bench/fixtures/late.txt does not load");
  for (auto _ : state) benchmark::DoNotOptimize(l.gdm.GetDataSnapshot().get());
}
BENCHMARK(BM_LateSaveSnapshot)->Unit(benchmark::kMillisecond);

void BM_LateSaveRecord(benchmark::State& state) {
  Loaded l;
  if (!l.ok) return state.SkipWithError("bench/fixtures/late.txt does not load");
  const std::shared_ptr<GameData> record = l.gdm.GetDataSnapshot();
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::vector<std::uint8_t> stream = vork::NrbfSerialize(*record);
    bytes = stream.size();
    benchmark::DoNotOptimize(stream.data());
  }
  state.counters["stream_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_LateSaveRecord)->Unit(benchmark::kMillisecond);

// The record's share of the codec: gzip, its MD5 and Base64 (the metadata's few bytes are left out).
void BM_LateSaveCodec(benchmark::State& state) {
  Loaded l;
  if (!l.ok) return state.SkipWithError("bench/fixtures/late.txt does not load");
  const std::vector<std::uint8_t> stream = vork::NrbfSerialize(*l.gdm.GetDataSnapshot());
  for (auto _ : state) {
    const std::vector<std::uint8_t> zipped = vork::GzipCompress(stream);
    benchmark::DoNotOptimize(vork::Md5(zipped));
    const std::string text = vork::Base64Encode(zipped);
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_LateSaveCodec)->Unit(benchmark::kMillisecond);

// All of it as the game saves: snapshot and the whole save string, whose size is the goal's.
void BM_LateSave(benchmark::State& state) {
  Loaded l;
  if (!l.ok) return state.SkipWithError("bench/fixtures/late.txt does not load");
  vork::SaveManager manager;
  std::size_t size = 0;
  for (auto _ : state) {
    const std::shared_ptr<GameData> record = l.gdm.GetDataSnapshot();
    const std::string text = manager.BuildSaveString(*record, kTime);
    size = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["string_bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_LateSave)->Unit(benchmark::kMillisecond);

// ---- load: codec, record stream, snapshot -----------------------------------------------------------------

// The record part of the string: Base64 and gunzip (the MD5 check is the reader's, in BM_LateLoad).
void BM_LateLoadCodec(benchmark::State& state) {
  const std::string text = vork::test::FixtureText(kLate);
  const std::string record = text.substr(text.find('_') + 1);
  for (auto _ : state) benchmark::DoNotOptimize(vork::GzipDecompress(vork::Base64Decode(record)).data());
}
BENCHMARK(BM_LateLoadCodec)->Unit(benchmark::kMillisecond);

void BM_LateLoadRecord(benchmark::State& state) {
  const std::string text = vork::test::FixtureText(kLate);
  const std::vector<std::uint8_t> stream = vork::GzipDecompress(vork::Base64Decode(text.substr(text.find('_') + 1)));
  for (auto _ : state) benchmark::DoNotOptimize(vork::NrbfDeserialize<GameData>(stream).get());
}
BENCHMARK(BM_LateLoadRecord)->Unit(benchmark::kMillisecond);

void BM_LateLoadSnapshot(benchmark::State& state) {
  vork::LoadedGame slot;
  slot.LoadCombinedSave(vork::test::FixtureText(kLate));
  HeadlessScene s;
  vork::GameDataManager& gdm = s.Get<vork::GameDataManager>();
  gdm.SetManagers(s.m);
  if (!slot.ValidSave()) return state.SkipWithError("bench/fixtures/late.txt does not load");
  for (auto _ : state) {
    // Each copy-in takes a record of its own: the load shares the record's arrays with the managers.
    state.PauseTiming();
    auto record = std::make_shared<GameData>(*slot.mainData);
    state.ResumeTiming();
    if (!gdm.LoadDataFromSnapshot(*record)) return state.SkipWithError("refused");
  }
}
BENCHMARK(BM_LateLoadSnapshot)->Unit(benchmark::kMillisecond);

// All of it as the game loads: the string read and verified, then copied into every manager.
void BM_LateLoad(benchmark::State& state) {
  const std::string text = vork::test::FixtureText(kLate);
  HeadlessScene s;
  vork::GameDataManager& gdm = s.Get<vork::GameDataManager>();
  gdm.SetManagers(s.m);
  for (auto _ : state) {
    vork::LoadedGame slot;
    slot.LoadCombinedSave(text);
    if (!slot.ValidSave() || !gdm.LoadDataFromSnapshot(*slot.mainData)) return state.SkipWithError("refused");
  }
}
BENCHMARK(BM_LateLoad)->Unit(benchmark::kMillisecond);

// ---- the month away ---------------------------------------------------------------------------------------

// The pass over 30 days on the late save, each time on the save freshly loaded.
void BM_LateOfflinePassThirtyDays(benchmark::State& state) {
  std::unique_ptr<HeadlessScene> s;
  for (auto _ : state) {
    state.PauseTiming();
    s.reset();  // the last one's teardown and the new load stay out of the figure
    s = std::make_unique<HeadlessScene>();
    if (!vork::test::LoadFixture(*s, kLate)) return state.SkipWithError("bench/fixtures/late.txt does not load");
    vork::TimeSpanComponent& tsc = s->Get<vork::TimeSpanComponent>();
    state.ResumeTiming();
    tsc.TimeAway(30 * 86400.0);
  }
}
BENCHMARK(BM_LateOfflinePassThirtyDays)->Unit(benchmark::kMillisecond)->Iterations(20);

// The first second of frames after the pass (30 frames with the screen on the spells tab): owed kills,
// conjuring of the banked mana, resets and catch-ups that the pass leaves to the live game.
void BM_LateSecondAfterMonthAway(benchmark::State& state) {
  std::unique_ptr<HeadlessScene> s;
  for (auto _ : state) {
    state.PauseTiming();
    s.reset();
    s = std::make_unique<HeadlessScene>(vork::test::SceneOptions{.seed = 3, .withScreen = true});
    if (!vork::test::LoadFixture(*s, kLate)) return state.SkipWithError("bench/fixtures/late.txt does not load");
    s->Get<vork::OpenCloseFeature>().ShowTab("SpellFeature");
    s->Get<vork::TimeSpanComponent>().TimeAway(30 * 86400.0);
    state.ResumeTiming();
    s->Frames(30, kFrame);
  }
}
BENCHMARK(BM_LateSecondAfterMonthAway)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
