// Time sources: a monotonic clock for frame deltas and the wall clock as local and universal date-times.
#pragma once

#include "platform/DateTime.h"

namespace vork::platform {

class IClock {
 public:
  virtual ~IClock() = default;
  virtual double MonotonicSeconds() const = 0;  // seconds from an arbitrary origin, never decreasing
  virtual DateTime UtcNow() const = 0;          // kind Utc
  virtual DateTime LocalNow() const = 0;        // kind Local
};

// The machine's clocks; local time through the C library's time-zone rules.
class DesktopClock final : public IClock {
 public:
  double MonotonicSeconds() const override;
  DateTime UtcNow() const override;
  DateTime LocalNow() const override;
};

// A clock that moves only when told to: tests and the headless runner.
class FakeClock final : public IClock {
 public:
  // Starts at 2000-01-01 00:00:00 UTC, local time equal to UTC.
  FakeClock() = default;

  double MonotonicSeconds() const override { return monotonic_; }
  DateTime UtcNow() const override { return {utcTicks_, DateTimeKind::Utc}; }
  DateTime LocalNow() const override {
    return DateTime{utcTicks_, DateTimeKind::Local}.AddSeconds(localOffsetSeconds_);
  }

  // Moves the monotonic clock and both wall clocks forward (a negative span moves only the wall clocks back).
  void Advance(double seconds);
  void SetUtcNow(DateTime utc) { utcTicks_ = utc.ticks; }
  // Sets the wall clock from a local time and the zone's offset from UTC in seconds (east positive).
  void SetLocalNow(DateTime local, double offsetFromUtcSeconds);
  void SetLocalOffset(double offsetFromUtcSeconds) { localOffsetSeconds_ = offsetFromUtcSeconds; }

 private:
  double monotonic_ = 0;
  std::int64_t utcTicks_ = 630822816000000000;  // 2000-01-01 00:00:00
  double localOffsetSeconds_ = 0;
};

// Converts a Unix time (seconds and nanoseconds since 1970-01-01 UTC) to a date-time of the given kind.
DateTime FromUnixTime(std::int64_t seconds, std::int64_t nanoseconds, DateTimeKind kind);

}  // namespace vork::platform
