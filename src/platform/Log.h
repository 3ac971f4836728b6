// The platform log: normal, warning and error lines.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vork::platform {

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
