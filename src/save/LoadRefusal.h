// LoadRefusal: why the save-string reader refused a save, in words a player understands. The reader's own
// log line stays the technical record; these texts are what the player and the runner's user read.
#pragma once

#include <cstdint>
#include <string_view>

#include "save/format/SaveLog.h"

namespace vork {

enum class LoadRefusal : std::uint8_t {
  None,
  NotTwoParts,       // "Combined Failure"
  EmptyPart,         // "metaDataString isNullOrEmtpy"
  BadMetaData,       // "metaData == null after process"
  TestSave,          // "Test Build Save not allowed on non-test builds."
  BadRecordText,     // "exception converting mainSaveBytes"
  ChecksumMismatch,  // "Checksum fail"
  BadRecord,         // "Deserialize fail"
  TimesDiffer,       // "data save times do not match"
  Unreadable,        // the file could not be read at all
};

// The reason as a sentence fragment ("not a save string: expected two parts joined by _").
std::string_view RefusalText(LoadRefusal refusal);
// The refusal behind one of the reader's log lines (None when the line is not a refusal).
LoadRefusal RefusalOfLogLine(std::string_view line);

// While it lives, notes the first refusal among the save system's log lines (the lines still reach the
// sink that was plugged in before).
class RefusalWatch {
 public:
  RefusalWatch();
  ~RefusalWatch();
  RefusalWatch(const RefusalWatch&) = delete;
  RefusalWatch& operator=(const RefusalWatch&) = delete;

  LoadRefusal refusal() const { return refusal_; }

 private:
  SaveLog::Sink previous_;
  LoadRefusal refusal_ = LoadRefusal::None;
};

}  // namespace vork
