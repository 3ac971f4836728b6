// The save-string benchmarks' rounds: a record (fixed, or a new snapshot each round) built into the save string
// as the game saves it, the string's size kept as the `string_bytes` counter the size goal reads; and a save
// string loaded as the game loads it.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

#include "../tests/support/HeadlessScene.h"
#include "platform/DateTime.h"
#include "save/GameDataManager.h"
#include "save/SaveManager.h"
#include "save/format/LoadedGame.h"

namespace vork {

// The stamp of the benchmarks' saves.
inline const platform::DateTime kBenchSaveTime =
    platform::DateTime::FromParts(2026, 12, 27, 14, 0, 0, platform::DateTimeKind::Local);

// `recordOf()` gives what points to the round's record: a pointer to a fixed one, or a new snapshot.
template <class RecordOf>
void BuildSaveStringEachRound(benchmark::State& state, RecordOf recordOf) {
  SaveManager manager;
  std::size_t size = 0;
  for (auto _ : state) {
    const auto record = recordOf();
    const std::string text = manager.BuildSaveString(*record, kBenchSaveTime);
    size = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["string_bytes"] = static_cast<double>(size);
}

// The string read and verified each round (Base64, MD5, gunzip, stream, binding), then copied into every
// manager of one scene with the load's follow-ups.
inline void LoadSaveStringEachRound(benchmark::State& state, const std::string& text) {
  test::HeadlessScene s;
  GameDataManager& gdm = s.Get<GameDataManager>();
  gdm.SetManagers(s.m);
  for (auto _ : state) {
    LoadedGame slot;
    slot.LoadCombinedSave(text);
    if (!slot.ValidSave() || !gdm.LoadDataFromSnapshot(*slot.mainData)) return state.SkipWithError("refused");
  }
}

}  // namespace vork
