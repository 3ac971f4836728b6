// The platform log: normal, warning and error lines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vork::platform {

// Outside text (a server's message, a file's words) made fit for one log line, one label or one terminal line:
// control characters (C0, DEL, C1), the line and paragraph separators and the bidirectional controls are
// shown as escapes ("\n", "\x1B", "\u202E"), a byte that is not UTF-8 as "\xNN", and a text of more than
// `maxChars` characters is cut there, followed by how many more there were. Nothing it returns can start a
// line, move the cursor or turn the text around.
inline constexpr std::size_t kSafeTextChars = 200;
std::string SafeText(std::string_view text, std::size_t maxChars = kSafeTextChars);

enum class LogLevel : std::uint8_t { Info, Warning, Error };

class ILog {
 public:
  virtual ~ILog() = default;
  virtual void Write(LogLevel level, std::string_view message) = 0;

  void Info(std::string_view message) { Write(LogLevel::Info, message); }
  void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
  void Error(std::string_view message) { Write(LogLevel::Error, message); }
};

// One line per message on stderr; warnings and errors carry a prefix.
class StderrLog final : public ILog {
 public:
  void Write(LogLevel level, std::string_view message) override;
};

// Keeps every line: tests read them back, the headless runner prints them when it likes.
class MemoryLog final : public ILog {
 public:
  struct Entry {
    LogLevel level;
    std::string message;
  };
  void Write(LogLevel level, std::string_view message) override { entries_.push_back({level, std::string(message)}); }
  const std::vector<Entry>& entries() const { return entries_; }
  bool Contains(std::string_view part) const;
  void Clear() { entries_.clear(); }

 private:
  std::vector<Entry> entries_;
};

}  // namespace vork::platform
