// SaveMetaData: the first part of the save string. It lets a reader refuse a damaged or mismatched record
// before touching any game state. A new one has every member zero, false or null.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/DateTime.h"
#include "save/format/NetTypes.h"

namespace vork {

struct SaveMetaData {
  static constexpr std::string_view kWireName = "SaveMetaData";

  std::int32_t splitIntoParts = 0;  // pieces of the record part under the legacy backend's keys; always 1
  std::int32_t saveVersion = 0;     // record version of the writing build
  bool testSave = false;            // always written false; a set flag is refused
  platform::DateTime saveTime;      // the save's moment, equal to the record's SaveTime
  NetArray<std::uint8_t> checksum;  // MD5 of the compressed record part, 16 bytes

  template <class Self, class F>
  static void ForEachMember(Self& s, F&& f) {
    f("splitIntoParts", s.splitIntoParts);
    f("saveVersion", s.saveVersion);
    f("testSave", s.testSave);
    f("saveTime", s.saveTime);
    f("checksum", s.checksum);
  }
};

}  // namespace vork
