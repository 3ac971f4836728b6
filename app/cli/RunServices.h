// The runner's services: the headless ones, with a platform log that keeps only the last lines, so that a run's
// memory does not grow with its game time (the autosave alone logs two lines every 15 seconds).
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/Shell.h"

namespace vork::cli {

// The last kKeptLines lines written. What --log prints does not come from here: it is told as it happens.
class RecentLog final : public platform::ILog {
 public:
  static constexpr std::size_t kKeptLines = 1000;

  void Write(platform::LogLevel level, std::string_view message) override {
    if (lines_.size() == kKeptLines) lines_.pop_front();
    lines_.push_back({level, std::string(message)});
  }
  const std::deque<platform::MemoryLog::Entry>& Lines() const { return lines_; }

 private:
  std::deque<platform::MemoryLog::Entry> lines_;
};

inline platform::ServiceBundle MakeRunServices(std::uint64_t seed) {
  platform::ServiceBundle services = platform::MakeHeadlessServices(seed);
  // The share sheet reports to the log it was made with: made again on the new one before the old one goes.
  auto log = std::make_unique<RecentLog>();
  services.share = std::make_unique<platform::ClipboardShareSheet>(*services.clipboard, *log);
  services.log = std::move(log);
  return services;
}

}  // namespace vork::cli
