// The save string of a record with every member set: building it (stream, gzip, MD5, Base64) and reading it
// back (Base64, MD5, gunzip, stream, binding). Goal: each well under 5 ms, the string under 40 KB.
#include <benchmark/benchmark.h>

#include "../tests/save/SaveTestUtil.h"
#include "../tests/support/Fixture.h"
#include "SaveRounds.h"
#include "save/GameDataManager.h"
#include "save/SaveManager.h"
#include "save/format/LoadedGame.h"
#include "save/format/SaveSerializer.h"

namespace {

using vork::GameData;

void BM_BuildSaveString(benchmark::State& state) {
  GameData record = vork::test::MakeFullRecord();
  vork::BuildSaveStringEachRound(state, [&] { return &record; });
}
BENCHMARK(BM_BuildSaveString)->Unit(benchmark::kMillisecond);

void BM_ReadSaveString(benchmark::State& state) {
  GameData record = vork::test::MakeFullRecord();
  vork::SaveManager manager;
  const std::string text = manager.BuildSaveString(record, vork::kBenchSaveTime);
  for (auto _ : state) {
    vork::LoadedGame slot;
    slot.LoadCombinedSave(text);
    if (!slot.ValidSave()) state.SkipWithError("the save was refused");
    benchmark::DoNotOptimize(slot.mainData.get());
  }
}
BENCHMARK(BM_ReadSaveString)->Unit(benchmark::kMillisecond);

// The stream alone, without compression and text: where the time goes.
void BM_StreamWriteAndRead(benchmark::State& state) {
  GameData record = vork::test::MakeFullRecord();
  for (auto _ : state) {
    const auto stream = vork::NrbfSerialize(record);
    auto back = vork::NrbfDeserialize<GameData>(stream);
    benchmark::DoNotOptimize(back.get());
  }
}
BENCHMARK(BM_StreamWriteAndRead)->Unit(benchmark::kMillisecond);

// A new game's record: most members zero, the size a young save has.
void BM_BuildNewRecordString(benchmark::State& state) {
  GameData record;
  vork::BuildSaveStringEachRound(state, [&] { return &record; });
}
BENCHMARK(BM_BuildNewRecordString)->Unit(benchmark::kMillisecond);

// The fixture (bench/fixtures/mid.txt, a ten-hour play-through) saved as the game saves it: the snapshot of
// every manager, the record's stream, gzip, MD5 and Base64. Goal: at most 5 ms.
void BM_FixtureSave(benchmark::State& state) {
  vork::test::HeadlessScene s;
  if (!vork::test::LoadFixture(s)) return state.SkipWithError("bench/fixtures/mid.txt does not load");
  vork::GameDataManager& gdm = s.Get<vork::GameDataManager>();
  vork::BuildSaveStringEachRound(state, [&] { return gdm.GetDataSnapshot(); });
}
BENCHMARK(BM_FixtureSave)->Unit(benchmark::kMillisecond);

// The fixture loaded as the game loads it: the string read and verified (Base64, MD5, gunzip, stream,
// binding), then the record copied into every manager with the load's follow-ups. Goal: at most 5 ms.
void BM_FixtureLoad(benchmark::State& state) { vork::LoadSaveStringEachRound(state, vork::test::FixtureText()); }
BENCHMARK(BM_FixtureLoad)->Unit(benchmark::kMillisecond);

}  // namespace
