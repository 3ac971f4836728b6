// The results of saves and loads and the flags of a save request. The numeric values are fixed: they travel
// in log lines and callbacks and other code compares them by value.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vork {

enum class SaveLoadResult : std::int32_t {
  OfflineSaveSuccess = 0,
  OnlineSaveSuccess = 1,
  OfflineSaveFailure = 2,
  OnlineSaveFailure = 3,
  OnlineSaveThrottle = 4,
  InvalidImportVersion = 5,
  LoadSuccess = 6,
  LoadFailure = 7,
  NoSaveFound = 8,
};

// Bit flags; AutoSave and SaveAndExport are the two named combinations.
enum class SaveLoadStatus : std::int32_t {
  Ready = 0,
  WaitingForOfflineSave = 1,
  WaitingForOnlineSave = 2,
  WaitingForExport = 4,
  WaitingForOfflineLoad = 8,
  WaitingForOnlineLoad = 16,
  WaitingForOfflineProgress = 32,
  WaitingForServerTime = 64,
  IsAutoSave = 128,
  AutoSave = 131,
  SaveAndExport = 5,
};

constexpr SaveLoadStatus operator|(SaveLoadStatus a, SaveLoadStatus b) {
  return static_cast<SaveLoadStatus>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr SaveLoadStatus operator&(SaveLoadStatus a, SaveLoadStatus b) {
  return static_cast<SaveLoadStatus>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
constexpr SaveLoadStatus operator~(SaveLoadStatus a) {
  return static_cast<SaveLoadStatus>(~static_cast<std::int32_t>(a));
}
constexpr bool HasFlag(SaveLoadStatus status, SaveLoadStatus flag) {
  return (static_cast<std::int32_t>(status) & static_cast<std::int32_t>(flag)) != 0;
}

// The member name of a result; a value outside the list gives its number, as .NET does.
std::string ToString(SaveLoadResult result);
// The member name of a status. Values that are no single member print as the flag names joined with ", "
// (.NET's text of a flags value), or the number when no combination matches.
std::string ToString(SaveLoadStatus status);

}  // namespace vork
