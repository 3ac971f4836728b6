// The runner's services: the headless ones, with a platform log that keeps only the last lines, so that a run's
// memory does not grow with its game time (the autosave alone logs two lines every 15 seconds).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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
    ++written_;
  }
  const std::deque<platform::MemoryLog::Entry>& Lines() const { return lines_; }
  // Lines written so far, kept or not: a mark for Since.
  std::uint64_t Written() const { return written_; }
  // The lines written after `mark` that are still kept, oldest first.
  std::vector<std::string> Since(std::uint64_t mark) const {
    const std::uint64_t newer = written_ - std::min<std::uint64_t>(mark, written_);
    const std::size_t kept = static_cast<std::size_t>(std::min<std::uint64_t>(newer, lines_.size()));
    std::vector<std::string> out;
    for (auto it = lines_.end() - static_cast<std::ptrdiff_t>(kept); it != lines_.end(); ++it)
      out.push_back(it->message);
    return out;
  }

 private:
  std::deque<platform::MemoryLog::Entry> lines_;
  std::uint64_t written_ = 0;
};

// What the runner prints when the game could not make its save at the end: the reason is in the game's lines
// of that attempt (written after `mark`), which --log printed as they came; without it they are printed now.
inline std::string SaveFailedText(const RecentLog& log, std::uint64_t mark, bool logShown) {
  const std::vector<std::string> lines = log.Since(mark);
  if (lines.empty()) return "save failed: the game could not be saved and logged no reason\n";
  std::string text;
  if (!logShown)
    for (const std::string& line : lines) text += line + "\n";
  return text + "save failed: the game could not be saved (see the lines above)\n";
}

inline platform::ServiceBundle MakeRunServices(std::uint64_t seed) {
  platform::ServiceBundle services = platform::MakeHeadlessServices(seed);
  // The share sheet reports to the log it was made with: made again on the new one before the old one goes.
  auto log = std::make_unique<RecentLog>();
  services.share = std::make_unique<platform::ClipboardShareSheet>(*services.clipboard, *log);
  services.log = std::move(log);
  return services;
}

}  // namespace vork::cli
