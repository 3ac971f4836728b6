// Platform log sinks.
#include "platform/Log.h"

#include <cstdio>

namespace vork::platform {

void StderrLog::Write(LogLevel level, std::string_view message) {
  const char* prefix = level == LogLevel::Error ? "Error: " : level == LogLevel::Warning ? "Warning: " : "";
  std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}

bool MemoryLog::Contains(std::string_view part) const {
  for (const Entry& e : entries_) {
    if (e.message.find(part) != std::string::npos) return true;
  }
  return false;
}

}  // namespace vork::platform
