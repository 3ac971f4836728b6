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

std::string SaveLog::Quote(std::string_view text) {
  if (text.size() <= kQuoteLength) return std::string(text);
  return std::string(text.substr(0, kQuoteLength)) + "... (" + std::to_string(text.size() - kQuoteLength) +
         " more characters)";
}

void SaveLog::Write(LogLevel level, std::string_view line) {
  if (const auto& sink = CurrentSink()) sink(level, line);
}

}  // namespace vork
