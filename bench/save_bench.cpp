// The save string of a record with every member set: building it (stream, gzip, MD5, Base64) and reading it
// back (Base64, MD5, gunzip, stream, binding). Goal: each well under 5 ms, the string under 40 KB.
#include <benchmark/benchmark.h>

#include "../tests/save/SaveTestUtil.h"
#include "save/SaveManager.h"
#include "save/format/LoadedGame.h"
#include "save/format/SaveSerializer.h"

namespace {

using vork::GameData;

const vork::platform::DateTime kTime =
    vork::platform::DateTime::FromParts(2026, 12, 27, 14, 0, 0, vork::platform::DateTimeKind::Local);

void BM_BuildSaveString(benchmark::State& state) {
  GameData record = vork::test::MakeFullRecord();
  vork::SaveManager manager;
  std::size_t size = 0;
  for (auto _ : state) {
    const std::string text = manager.BuildSaveString(record, kTime);
    size = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["string_bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_BuildSaveString)->Unit(benchmark::kMillisecond);

void BM_ReadSaveString(benchmark::State& state) {
  GameData record = vork::test::MakeFullRecord();
  vork::SaveManager manager;
  const std::string text = manager.BuildSaveString(record, kTime);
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
  vork::SaveManager manager;
  std::size_t size = 0;
  for (auto _ : state) {
    const std::string text = manager.BuildSaveString(record, kTime);
    size = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["string_bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_BuildNewRecordString)->Unit(benchmark::kMillisecond);

}  // namespace
