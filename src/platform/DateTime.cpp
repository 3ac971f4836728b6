// Calendar arithmetic of DateTime: days since 0001-01-01 to and from year, month and day.
#include "platform/DateTime.h"

#include <cmath>
#include <cstdio>

namespace vork::platform {
namespace {

// The low 62 bits hold the ticks and the top two the kind.
constexpr std::uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFull;
constexpr int kKindShift = 62;

struct Civil {
  int year;
  int month;
  int day;
};

// Inverse of DaysFromCivil, by 400-, 100-, 4- and 1-year cycles.
Civil CivilFromDays(std::int64_t days) {
  // Each cycle is 365 days a year plus its leap days: 97 in 400 years, 24 in 100, 1 in 4.
  constexpr std::int64_t kDaysPer400 = 146'097;
  constexpr std::int64_t kDaysPer100 = 36'524;
  constexpr std::int64_t kDaysPer4 = 1'461;
  std::int64_t n400 = days / kDaysPer400;
  days -= n400 * kDaysPer400;
  std::int64_t n100 = days / kDaysPer100;
  // Day 146,096 divides to 4, but a cycle has only centuries 0 to 3; uncorrected, 0400-12-31 would
  // come out as 0401-01-01.
  if (n100 == 4) n100 = 3;  // last day of a 400-year cycle
  days -= n100 * kDaysPer100;
  std::int64_t n4 = days / kDaysPer4;
  days -= n4 * kDaysPer4;
  std::int64_t n1 = days / 365;
  // Day 1,460 divides to 4 as well; with 3 the remainder is 365, which is 31 December of year 4.
  if (n1 == 4) n1 = 3;  // last day of a leap year
  days -= n1 * 365;
  const int year = static_cast<int>(n400 * 400 + n100 * 100 + n4 * 4 + n1 + 1);
  int month = 1;
  // days is now zero-based within the year, so 59 in a common year passes January and February and
  // leaves 0, 1 March. The remainder is always shorter than the year, which ends the loop by
  // December; beyond that DaysInMonth returns 0 and the test would stay true.
  while (days >= DaysInMonth(year, month)) {
    days -= DaysInMonth(year, month);
    ++month;
  }
  return {year, month, static_cast<int>(days) + 1};
}

std::int64_t ClampTicks(std::int64_t ticks) {
  if (ticks < 0) return 0;
  if (ticks > DateTime::kMaxTicks) return DateTime::kMaxTicks;
  return ticks;
}

// Adds without signed overflow; the operands are far inside int64 once clamped.
std::int64_t AddClamped(std::int64_t ticks, std::int64_t delta) {
  constexpr std::int64_t kLimit = DateTime::kMaxTicks;
  // A delta longer than the whole calendar passes its end from any clamped start, so the answer is
  // known without adding.
  if (delta > kLimit) return kLimit;
  if (delta < -kLimit) return 0;
  return ClampTicks(ClampTicks(ticks) + delta);
}

}  // namespace

// Century years are leap only when divisible by 400: 2000 is, 1900 is not.
bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Guards the table index; a month that does not exist has no days.
  if (month < 1 || month > 12) return 0;
  if (month == 2 && IsLeapYear(year)) return 29;
  return kDays[month - 1];
}

// Zero-based, so 0001-01-01 gives 0. Leap days are counted over the full years before this one:
// for 2000-01-01, 1999 * 365 + 499 - 19 + 4 = 730,119. Nothing is validated here; TryFromParts
// checks the parts first.
std::int64_t DaysFromCivil(int year, int month, int day) {
  const std::int64_t y = year - 1;
  std::int64_t days = y * 365 + y / 4 - y / 100 + y / 400;
  for (int m = 1; m < month && m <= 12; ++m) days += DaysInMonth(year, m);
  return days + day - 1;
}

std::optional<DateTime> DateTime::TryFromParts(int year, int month, int day, int hour, int minute, int second,
                                               int millisecond, DateTimeKind kind) {
  if (year < 1 || year > 9999 || month < 1 || month > 12) return std::nullopt;
  // Days that do not exist are refused, not rolled over: 30 February yields nullopt instead of a
  // date in March.
  if (day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
  if (millisecond < 0 || millisecond > 999) return std::nullopt;
  // DaysFromCivil returns 64 bits, which widens the whole sum; the seconds up to year 9999, about
  // 3.2e11, would not fit an int.
  const std::int64_t seconds = (DaysFromCivil(year, month, day) * 24 + hour) * 3600 + minute * 60 + second;
  return DateTime{seconds * kTicksPerSecond + millisecond * kTicksPerMillisecond, kind};
}

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second, int millisecond,
                             DateTimeKind kind) {
  // Invalid parts become tick 0 with the requested kind, the same value as a real 0001-01-01
  // 00:00; use TryFromParts where the two must be told apart.
  return TryFromParts(year, month, day, hour, minute, second, millisecond, kind).value_or(DateTime{0, kind});
}

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
  return FromParts(year, month, day, hour, minute, second, 0, kind);
}

// The getters clamp before dividing, so out-of-range ticks read as the nearest end of the calendar
// and CivilFromDays never sees a negative day.
int DateTime::Year() const { return CivilFromDays(ClampTicks(ticks) / kTicksPerDay).year; }
int DateTime::Month() const { return CivilFromDays(ClampTicks(ticks) / kTicksPerDay).month; }
int DateTime::Day() const { return CivilFromDays(ClampTicks(ticks) / kTicksPerDay).day; }
int DateTime::Hour() const { return static_cast<int>(ClampTicks(ticks) / (kTicksPerSecond * 3600) % 24); }
int DateTime::Minute() const { return static_cast<int>(ClampTicks(ticks) / (kTicksPerSecond * 60) % 60); }
int DateTime::Second() const { return static_cast<int>(ClampTicks(ticks) / kTicksPerSecond % 60); }
int DateTime::Millisecond() const { return static_cast<int>(ClampTicks(ticks) / kTicksPerMillisecond % 1000); }

// One-based: 1 March is day 60 in a common year and 61 in a leap year.
int DateTime::DayOfYear() const {
  const std::int64_t days = ClampTicks(ticks) / kTicksPerDay;
  const Civil c = CivilFromDays(days);
  return static_cast<int>(days - DaysFromCivil(c.year, 1, 1)) + 1;
}

// 0001-01-01 was a Monday.
int DateTime::DayOfWeek() const { return static_cast<int>((ClampTicks(ticks) / kTicksPerDay + 1) % 7); }

// The remainder is the time of day; removing it leaves midnight of the same day, with the kind
// kept.
DateTime DateTime::Date() const { return {ClampTicks(ticks) - ClampTicks(ticks) % kTicksPerDay, kind}; }

DateTime DateTime::AddTicks(std::int64_t delta) const { return {AddClamped(ticks, delta), kind}; }

DateTime DateTime::AddSeconds(double seconds) const {
  if (std::isnan(seconds)) return *this;
  // Rounds to whole milliseconds, halves away from zero, once the cast below truncates: 1.2346 s
  // becomes 1235.1 and then 1235 ms. A span under half a millisecond therefore changes nothing;
  // use AddTicks for finer steps.
  const double millis = seconds * 1000.0 + (seconds >= 0 ? 0.5 : -0.5);
  // Beyond ±1e15 ms the result is past either end of the calendar anyway.
  constexpr double kMillisLimit = 1e15;
  if (millis >= kMillisLimit) return {kMaxTicks, kind};
  if (millis <= -kMillisLimit) return {0, kind};
  return AddTicks(static_cast<std::int64_t>(millis) * kTicksPerMillisecond);
}

DateTime DateTime::AddDays(double days) const { return AddSeconds(days * 86400.0); }

std::uint64_t DateTime::ToBinary() const {
  // Clamping comes first so that negative or oversized ticks are not cut down by the mask to an
  // unrelated date.
  return (static_cast<std::uint64_t>(ClampTicks(ticks)) & kTicksMask) |
         (static_cast<std::uint64_t>(kind) << kKindShift);
}

std::optional<DateTime> DateTime::FromBinary(std::uint64_t data) {
  const auto raw = static_cast<std::int64_t>(data & kTicksMask);
  // The mask has already cleared the sign, so only the upper end needs a test; 62 bits can hold
  // more than kMaxTicks.
  if (raw > kMaxTicks) return std::nullopt;
  const auto bits = static_cast<unsigned>(data >> kKindShift);
  // Two bits allow four values, and both 2 and 3 are read as Local.
  const DateTimeKind kind = bits == 0 ? DateTimeKind::Unspecified : bits == 1 ? DateTimeKind::Utc : DateTimeKind::Local;
  return DateTime{raw, kind};
}

std::string DateTime::ToDateText() const {
  const Civil c = CivilFromDays(ClampTicks(ticks) / kTicksPerDay);
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", c.year, c.month, c.day);
  return text;
}

std::string DateTime::ToDateTimeText() const {
  char text[16];
  // The leading space separates date and time when joined, as in 2000-01-01 00:00:00.
  std::snprintf(text, sizeof text, " %02d:%02d:%02d", Hour(), Minute(), Second());
  return ToDateText() + text;
}

// Positive when a is the later one. Kinds are ignored, so a Utc and a Local value differ by the
// zone offset too.
double SecondsBetween(const DateTime& a, const DateTime& b) {
  // Wrapping subtraction: ticks of valid date-times never overflow, damaged ones must not be UB.
  const auto diff =
      static_cast<std::int64_t>(static_cast<std::uint64_t>(a.ticks) - static_cast<std::uint64_t>(b.ticks));
  constexpr double kSecondsPerTick = 1.0 / 10'000'000.0;
  return static_cast<double>(diff) * kSecondsPerTick;
}

}  // namespace vork::platform
