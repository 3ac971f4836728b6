#include "save/format/SaveLog.h"

#include <utility>

namespace vork {
namespace {

SaveLog::Sink& CurrentSink() {
  static SaveLog::Sink sink;
  return sink;
}

}  // namespace

SaveLog::Sink SaveLog::SetSink(Sink sink) { return std::exchange(CurrentSink(), std::move(sink)); }

// A save string may come from the game server: the same safe form as every other outside text.
std::string SaveLog::Quote(std::string_view text) { return platform::SafeText(text, kQuoteLength); }

void SaveLog::Write(LogLevel level, std::string_view line) {
  if (const auto& sink = CurrentSink()) sink(level, line);
}

}  // namespace vork
