// How the snapshot's reader hands a saved array to a manager that indexes it at a fixed length: used by the
// generated copies and by GameDataManager's own restores alike, so every array follows one rule.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "save/format/NetTypes.h"
#include "save/format/SaveLog.h"

namespace vork::snapshot {

inline void LogLength(std::string_view member, std::size_t saved, std::size_t live) {
  SaveLog::LogWarning("Save: " + std::string(member) + " holds " + std::to_string(saved) + " entries where " +
                      std::to_string(live) + " are expected; only the entries both have were restored");
}

// The same length (every record this game writes) or no live array: the manager takes the record's array
// itself, shared. Another length: the live array keeps its length and takes the saved values at the indexes
// both have. A missing saved array keeps the live one.
template <class T>
void TakeArray(NetArray<T>& live, const NetArray<T>& saved, std::string_view member) {
  if (!saved) return;
  if (!live || live->size() == saved->size()) {
    live = saved;
    return;
  }
  LogLength(member, saved->size(), live->size());
  std::copy_n(saved->begin(), std::min(saved->size(), live->size()), live->begin());
}

}  // namespace vork::snapshot
