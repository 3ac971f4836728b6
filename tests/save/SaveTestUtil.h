// Helpers of the save tests: a record with a distinct value in every member, and a log catcher.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "save/format/GameData.h"
#include "save/format/SaveLog.h"

namespace vork::test {

// Collects the save system's log lines while alive.
class LogCatcher {
 public:
  LogCatcher() {
    // SetSink hands back the sink it replaces, and the destructor puts that one back. Catchers can
    // therefore nest, as long as the inner one is destroyed first.
    previous_ = SaveLog::SetSink([this](platform::LogLevel level, std::string_view line) {
      lines.emplace_back(line);
      levels.push_back(level);
    });
  }
  ~LogCatcher() { SaveLog::SetSink(std::move(previous_)); }
  // The sink holds this object's address, so a copy would leave it writing to the wrong catcher.
  // Deleting the copies rules out moves as well.
  LogCatcher(const LogCatcher&) = delete;
  LogCatcher& operator=(const LogCatcher&) = delete;

  std::vector<std::string> lines;
  // Runs parallel to `lines`: the level at an index belongs to the line at that index.
  std::vector<platform::LogLevel> levels;

 private:
  SaveLog::Sink previous_;
};

// A companion whose generators have been drawn from and whose gift list has spare capacity.
inline std::shared_ptr<WaifuData> MakeWaifu(int n) {
  auto w = std::make_shared<WaifuData>();
  // Gives plain members a value by type: for n = 2, doubles become 2.25, 32-bit integers 7 and
  // BigValues BigValue(1.5, 42). Pointers and arrays are left alone here and set below.
  WaifuData::ForEachMember(*w, [&](std::string_view, auto& field) {
    using T = std::decay_t<decltype(field)>;
    if constexpr (std::is_same_v<T, double>) field = n + 0.25;
    if constexpr (std::is_same_v<T, std::int32_t>) field = n * 3 + 1;
    if constexpr (std::is_same_v<T, BigValue>) field = BigValue(1.5, 40 + n);
  });
  w->BonusIDs = MakeNetArray<std::int32_t>({n, n + 1, -n});
  w->BonusValue = MakeNetArray<double>({0.5 * n, 1e300, -0.0});
  w->Wants = std::make_shared<WantsData>(WantsData{3, n});
  w->LastGifts = std::make_shared<NetList<WantsData>>();
  for (int i = 0; i < 3; ++i) w->LastGifts->Add(std::make_shared<WantsData>(WantsData{i, n + i}));
  w->randWant = std::make_shared<platform::SeededRandom>(n);
  w->randLevel = std::make_shared<platform::SeededRandom>(n + 100);
  // 61 draws for n = 1: a reader that restored the seed but not the position would write a
  // different state.
  for (int i = 0; i < 60 + n; ++i) w->randWant->Next();
  w->randLevel->Next();
  return w;
}

// Every member of the record set to a value of its own; OffenseGoal stays a null array.
inline GameData MakeFullRecord() {
  GameData d;
  int n = 0;
  GameData::ForEachMember(d, [&](std::string_view name, auto& field) {
    using T = std::decay_t<decltype(field)>;
    // Counts each member, including those of a type without a branch, so a value follows from the
    // member's position: the third gives 3.75 as a double and -3 as an integer. Inserting a member
    // shifts the values after it.
    ++n;
    if constexpr (std::is_same_v<T, double>)
      field = n * 1.25;
    else if constexpr (std::is_same_v<T, std::int32_t>)
      field = -n;
    else if constexpr (std::is_same_v<T, float>)
      field = static_cast<float>(n) * 0.5f;
    else if constexpr (std::is_same_v<T, bool>)
      field = true;
    else if constexpr (std::is_same_v<T, BigValue>)
      field = BigValue(1.0 + n * 1e-4, 1000 + n);
    else if constexpr (std::is_same_v<T, NetString>)
      field = "text " + std::string(name);
    else if constexpr (std::is_same_v<T, NetArray<double>>)
      field = MakeNetArray<double>({n + 0.5, -1.0, 2e-310});
    else if constexpr (std::is_same_v<T, NetArray<std::int32_t>>)
      field = MakeNetArray<std::int32_t>({n, INT32_MIN, -1});
    else if constexpr (std::is_same_v<T, NetArray<std::uint8_t>>)
      field = MakeNetArray<std::uint8_t>({0, 1, 255, 7});
    else if constexpr (std::is_same_v<T, NetArray<BigValue>>)
      field = MakeNetArray<BigValue>({BigValue(2.5, n), BigValue()});
  });
  // Set after the walk, so the null stands whatever the walk put there.
  d.OffenseGoal = nullptr;
  d.HaremWaifu = MakeNetArray<std::shared_ptr<WaifuData>>({MakeWaifu(1), MakeWaifu(2), nullptr, MakeWaifu(3)});
  d.CurrentWaifu = (*d.HaremWaifu)[1];  // the current companion is one of the harem
  d.MuseumWaifu = MakeNetArray<std::shared_ptr<WaifuData>>({MakeWaifu(7)});
  auto slime = std::make_shared<SlimeData>(SlimeData{4, 5, 6, 7.5, 8.5, 9.5, 10.5, 11, 12});
  // One object in two slots with a run of nulls between them: the stream must keep the sharing,
  // and NRBF writes a run of nulls differently from the single null in the harem.
  d.SAdvSlimePartyData = MakeNetArray<std::shared_ptr<SlimeData>>({slime, nullptr, nullptr, slime});
  d.Training = std::make_shared<NetList<TrainingData>>();
  for (int i = 0; i < 5; ++i) {
    auto t = std::make_shared<TrainingData>();
    t->Name = "Module " + std::to_string(i);
    t->ManaBD = BigValue(3.25, 100 + i);
    t->Level = i;
    d.Training->Add(t);
  }
  d.loadouts = std::make_shared<LoadoutWrapper>();
  d.loadouts->loadouts = MakeNetArray<std::shared_ptr<LoadoutData>>({});
  for (int i = 0; i < 10; ++i) {
    auto l = std::make_shared<LoadoutData>();
    l->loname = "Loadout " + std::to_string(i + 1);
    l->itemIDs = MakeNetArray<std::int32_t>(std::vector<std::int32_t>(10, i == 0 ? 17 : -1));
    d.loadouts->loadouts->push_back(l);
  }
  // BuildSaveString overwrites this time; it stays for tests that serialize or copy the record
  // directly.
  d.SaveTime = platform::DateTime::FromParts(2026, 12, 27, 14, 5, 9, 123, platform::DateTimeKind::Local);
  return d;
}

}  // namespace vork::test
