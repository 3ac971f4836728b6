/*
 * Gives the text of a save result by table index, and of a status by exact match first, then by
 * splitting it into flags. Both fall back to the decimal number.
 */
#include "save/format/SaveEnums.h"

#include <array>
#include <utility>

namespace vork {

std::string ToString(SaveLoadResult result) {
  // The enum value is the index, so the names must stay in the order of the values.
  static constexpr std::array<std::string_view, 9> kNames = {
      "OfflineSaveSuccess",   "OnlineSaveSuccess", "OfflineSaveFailure", "OnlineSaveFailure", "OnlineSaveThrottle",
      "InvalidImportVersion", "LoadSuccess",       "LoadFailure",        "NoSaveFound"};
  const auto index = static_cast<std::int32_t>(result);
  if (index < 0 || index >= static_cast<std::int32_t>(kNames.size())) return std::to_string(index);
  return std::string(kNames[static_cast<std::size_t>(index)]);
}

std::string ToString(SaveLoadStatus status) {
  // Named values first, the combinations before their parts, as .NET prints a flags value.
  static constexpr std::array<std::pair<std::int32_t, std::string_view>, 11> kNames = {{
      {131, "AutoSave"},
      {128, "IsAutoSave"},
      {64, "WaitingForServerTime"},
      {32, "WaitingForOfflineProgress"},
      {16, "WaitingForOnlineLoad"},
      {8, "WaitingForOfflineLoad"},
      {5, "SaveAndExport"},
      {4, "WaitingForExport"},
      {2, "WaitingForOnlineSave"},
      {1, "WaitingForOfflineSave"},
      {0, "Ready"},
  }};
  const auto value = static_cast<std::int32_t>(status);
  for (const auto& [v, name] : kNames) {
    if (v == value) return std::string(name);
  }
  std::int32_t rest = value;
  std::string text;
  for (const auto& [v, name] : kNames) {
    // Zero would match every value, so it is skipped. For 133, 131 fails on bit 2, 128 leaves 5,
    // and 5 matches whole; prepending yields "SaveAndExport, IsAutoSave".
    if (v == 0 || (rest & v) != v) continue;
    rest &= ~v;
    text = text.empty() ? std::string(name) : std::string(name) + ", " + text;
  }
  // One unknown bit discards the names found: 257 prints as "257".
  if (rest != 0 || text.empty()) return std::to_string(value);
  return text;
}

}  // namespace vork
