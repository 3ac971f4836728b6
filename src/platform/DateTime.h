// A calendar date-time as the game's original runtime kept it: 100-ns ticks since 0001-01-01 00:00:00
// (proleptic Gregorian calendar) and a kind saying which clock it was read from.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace vork::platform {

enum class DateTimeKind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

struct DateTime {
  static constexpr std::int64_t kTicksPerMillisecond = 10'000;
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr std::int64_t kTicksPerDay = 864'000'000'000;
  // 9999-12-31 23:59:59.9999999, the last representable instant.
  static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

  std::int64_t ticks = 0;  // 100-ns units since 0001-01-01 00:00:00, 0..kMaxTicks
  DateTimeKind kind = DateTimeKind::Unspecified;

  // Builds a date-time from calendar fields. Returns nullopt when a field is out of range
  // (month 1..12, day within the month, hour 0..23, minute and second 0..59, ms 0..999, year 1..9999).
  static std::optional<DateTime> TryFromParts(int year, int month, int day, int hour, int minute, int second,
                                              int millisecond = 0, DateTimeKind kind = DateTimeKind::Unspecified);
  // As TryFromParts, for fields known to be valid (constants, tests); an invalid field gives ticks 0.
  static DateTime FromParts(int year, int month, int day, int hour, int minute, int second, int millisecond,
                            DateTimeKind kind);
  static DateTime FromParts(int year, int month, int day, int hour, int minute, int second,
                            DateTimeKind kind = DateTimeKind::Unspecified);

  int Year() const;
  int Month() const;  // 1..12
  int Day() const;    // 1..31
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Millisecond() const;
  int DayOfYear() const;  // 1..366
  int DayOfWeek() const;  // 0 = Sunday .. 6 = Saturday
  DateTime Date() const;  // midnight of the same day, same kind

  // Adds a span as the original runtime did: the seconds are rounded to whole milliseconds (half away
  // from zero) before they are added. A result outside 0001..9999 is clamped to the nearest end.
  DateTime AddSeconds(double seconds) const;
  DateTime AddTicks(std::int64_t delta) const;  // clamped like AddSeconds
  DateTime AddDays(double days) const;

  // The stored 64-bit form (MS-NRBF DateTime, .NET's internal date data): ticks in the low 62 bits and the
  // kind in the top 2 bits. No time-zone conversion is applied.
  std::uint64_t ToBinary() const;
  // Reads the stored form; ticks above kMaxTicks are rejected. Kind bits 3 (local, ambiguous daylight
  // hour) read as Local, as the original runtime did.
  static std::optional<DateTime> FromBinary(std::uint64_t data);

  std::string ToDateText() const;      // "yyyy-MM-dd"
  std::string ToDateTimeText() const;  // "yyyy-MM-dd HH:mm:ss"

  // Like the original runtime, two date-times compare by their ticks alone; the kind is ignored.
  friend bool operator==(const DateTime& a, const DateTime& b) { return a.ticks == b.ticks; }
  friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) { return a.ticks <=> b.ticks; }
};

// (a - b) in seconds, as the original runtime's TotalSeconds: the tick difference times 1e-7 in double.
double SecondsBetween(const DateTime& a, const DateTime& b);

// Days since 0001-01-01 of a valid calendar date; no range checks.
std::int64_t DaysFromCivil(int year, int month, int day);
bool IsLeapYear(int year);
int DaysInMonth(int year, int month);  // 0 for a month outside 1..12

}  // namespace vork::platform
