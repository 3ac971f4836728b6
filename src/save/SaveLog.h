// SaveLog: where the save system writes its log lines. The game's log window plugs its sink in at start-up;
// until then lines go nowhere. Main thread only.
#pragma once

#include <functional>
#include <string_view>

namespace vork {

enum class LogLevel { Normal, Warning, Error };

class SaveLog {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    // Replaces the sink; returns the previous one so a caller (a test) can put it back.
    static Sink SetSink(Sink sink);

    static void Log(std::string_view line) { Write(LogLevel::Normal, line); }
    static void LogWarning(std::string_view line) { Write(LogLevel::Warning, line); }
    static void LogError(std::string_view line) { Write(LogLevel::Error, line); }

private:
    static void Write(LogLevel level, std::string_view line);
};

}  // namespace vork
