// SaveLog: where the save system writes its log lines; until a sink is plugged in they go nowhere.
// Main thread only.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/Log.h"

namespace vork {

// The save system's lines go to the game's log window (DebugWindowManager), which mirrors them to the
// platform log; this seam is where that window plugs in.
class SaveLog {
 public:
  using LogLevel = platform::LogLevel;
  using Sink = std::function<void(LogLevel, std::string_view)>;

  // Replaces the sink; returns the previous one so a caller (a test) can put it back.
  static Sink SetSink(Sink sink);

  static void Log(std::string_view line) { Write(LogLevel::Info, line); }
  static void LogWarning(std::string_view line) { Write(LogLevel::Warning, line); }
  static void LogError(std::string_view line) { Write(LogLevel::Error, line); }

  // Outside input quoted in a line (a save string, a file's text): made safe (platform::SafeText: control
  // characters escaped, one line), at most kQuoteLength characters, then how many more there were, so a
  // damaged 50 MB file never becomes a 50 MB log line.
  static constexpr std::size_t kQuoteLength = 200;
  static std::string Quote(std::string_view text);

 private:
  static void Write(LogLevel level, std::string_view line);
};

}  // namespace vork
