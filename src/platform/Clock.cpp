// Desktop and fake clocks.
#include "platform/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace vork::platform {
namespace {
// 719,162 days of 864,000,000,000 ticks, a tick being 100 ns.
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 00:00:00
}

DateTime FromUnixTime(std::int64_t seconds, std::int64_t nanoseconds, DateTimeKind kind) {
  constexpr std::int64_t kMaxUnixSeconds = (DateTime::kMaxTicks - kUnixEpochTicks) / DateTime::kTicksPerSecond;
  constexpr std::int64_t kMinUnixSeconds = -kUnixEpochTicks / DateTime::kTicksPerSecond;
  // Both bounds are tested before the multiplication below, which could overflow for extreme
  // seconds.
  if (seconds > kMaxUnixSeconds) return {DateTime::kMaxTicks, kind};
  if (seconds < kMinUnixSeconds) return {0, kind};
  const std::int64_t ticks = kUnixEpochTicks + seconds * DateTime::kTicksPerSecond + nanoseconds / 100;
  // Adding onto tick 0 sends the sum through AddTicks' clamp, in case the nanoseconds carry it
  // past an end.
  return DateTime{0, kind}.AddTicks(ticks);
}

double DesktopClock::MonotonicSeconds() const {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration<double>(now).count();
}

DateTime DesktopClock::UtcNow() const {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  return FromUnixTime(ts.tv_sec, ts.tv_nsec, DateTimeKind::Utc);
}

DateTime DesktopClock::LocalNow() const {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  const time_t seconds = ts.tv_sec;
  tm local{};
  if (localtime_r(&seconds, &local) == nullptr) return FromUnixTime(ts.tv_sec, ts.tv_nsec, DateTimeKind::Local);
  // tm_gmtoff counts seconds east of UTC, with daylight saving included; at UTC+2 it adds 7200.
  return FromUnixTime(ts.tv_sec + local.tm_gmtoff, ts.tv_nsec, DateTimeKind::Local);
}

void FakeClock::Advance(double seconds) {
  // NaN fails both range tests below and would reach the integer cast, which is undefined for it.
  if (std::isnan(seconds)) return;
  if (seconds > 0) monotonic_ += seconds;
  const double ticks = std::round(seconds * static_cast<double>(DateTime::kTicksPerSecond));
  constexpr double kLimit = static_cast<double>(DateTime::kMaxTicks);
  // Clamping first keeps infinite or huge spans out of the cast; AddTicks then holds the sum
  // within the calendar.
  const std::int64_t delta = ticks > kLimit    ? DateTime::kMaxTicks
                             : ticks < -kLimit ? -DateTime::kMaxTicks
                                               : static_cast<std::int64_t>(ticks);
  utcTicks_ = DateTime{utcTicks_, DateTimeKind::Utc}.AddTicks(delta).ticks;
}

void FakeClock::SetLocalNow(DateTime local, double offsetFromUtcSeconds) {
  localOffsetSeconds_ = offsetFromUtcSeconds;
  // 14:00 local at offset 7200 is stored as 12:00 UTC, and LocalNow adds the offset back.
  utcTicks_ = DateTime{local.ticks, DateTimeKind::Utc}.AddSeconds(-offsetFromUtcSeconds).ticks;
}

}  // namespace vork::platform
