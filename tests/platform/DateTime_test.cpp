/*
 * Checks a calendar time held as ticks of 100 ns since 0001-01-01, together with a kind. Known
 * dates go from parts to ticks and back to parts and text, and the packed 64-bit form must return
 * the same ticks and kind. The remaining tests cover refused dates, arithmetic clamped to the
 * calendar, and comparison, which looks at ticks alone.
 */
#include "platform/DateTime.h"

#include <gtest/gtest.h>

namespace vork::platform {
namespace {

struct KnownDate {
  int y, mo, d, h, mi, s, ms;
  // For 2000-06-06 01:01:10 this is 730276 whole days of 864000000000 ticks plus 3670 seconds of
  // 10000000.
  std::int64_t ticks;
  // Milliseconds are cut off, not rounded: the row with 999 ms still reads 23:59:59.
  const char* text;
};

// Tick values worked out independently (Python's datetime from 0001-01-01).
constexpr KnownDate kKnownDates[] = {
    {1, 1, 1, 0, 0, 0, 0, 0, "0001-01-01 00:00:00"},
    {1900, 3, 1, 0, 0, 0, 0, 599317056000000000, "1900-03-01 00:00:00"},
    {1970, 1, 1, 0, 0, 0, 0, 621355968000000000, "1970-01-01 00:00:00"},
    {2000, 1, 1, 0, 0, 0, 0, 630822816000000000, "2000-01-01 00:00:00"},
    {2000, 6, 6, 1, 1, 10, 0, 630958500700000000, "2000-06-06 01:01:10"},
    {2024, 2, 29, 23, 59, 59, 999, 638448479999990000, "2024-02-29 23:59:59"},
    {9999, 12, 31, 23, 59, 59, 0, 3155378975990000000, "9999-12-31 23:59:59"},
};

TEST(DateTime, KnownDatesToTicksAndBack) {
  for (const KnownDate& k : kKnownDates) {
    SCOPED_TRACE(k.text);
    const DateTime t = DateTime::FromParts(k.y, k.mo, k.d, k.h, k.mi, k.s, k.ms, DateTimeKind::Utc);
    EXPECT_EQ(t.ticks, k.ticks);
    EXPECT_EQ(t.Year(), k.y);
    EXPECT_EQ(t.Month(), k.mo);
    EXPECT_EQ(t.Day(), k.d);
    EXPECT_EQ(t.Hour(), k.h);
    EXPECT_EQ(t.Minute(), k.mi);
    EXPECT_EQ(t.Second(), k.s);
    EXPECT_EQ(t.Millisecond(), k.ms);
    EXPECT_EQ(t.ToDateTimeText(), k.text);
  }
}

TEST(DateTime, CalendarDetails) {
  const DateTime t = DateTime::FromParts(2000, 6, 6, 1, 1, 10);
  EXPECT_EQ(t.ToDateText(), "2000-06-06");
  // Tuesday as 2 means the week counts from Sunday as 0.
  EXPECT_EQ(t.DayOfWeek(), 2);  // a Tuesday
  EXPECT_EQ(DateTime::FromParts(2024, 2, 29, 0, 0, 0).DayOfYear(), 60);
  EXPECT_EQ(DateTime::FromParts(2000, 12, 31, 0, 0, 0).DayOfYear(), 366);
  EXPECT_EQ(t.Date().ToDateTimeText(), "2000-06-06 00:00:00");
  EXPECT_FALSE(DateTime::TryFromParts(2023, 2, 29, 0, 0, 0).has_value());
  // 1900 divides by 100 but not by 400, so it has no leap day; 2000 has one.
  EXPECT_FALSE(DateTime::TryFromParts(1900, 2, 29, 0, 0, 0).has_value());
  EXPECT_TRUE(DateTime::TryFromParts(2000, 2, 29, 0, 0, 0).has_value());
  EXPECT_FALSE(DateTime::TryFromParts(2000, 13, 1, 0, 0, 0).has_value());
  // Hour 24 is refused, not carried into the next day.
  EXPECT_FALSE(DateTime::TryFromParts(2000, 1, 1, 24, 0, 0).has_value());
  EXPECT_FALSE(DateTime::TryFromParts(0, 1, 1, 0, 0, 0).has_value());
}

TEST(DateTime, BinaryRoundTripKeepsTicksAndKind) {
  for (DateTimeKind kind : {DateTimeKind::Unspecified, DateTimeKind::Utc, DateTimeKind::Local}) {
    const DateTime t = DateTime::FromParts(2000, 6, 6, 1, 1, 10, 0, kind);
    const std::uint64_t bin = t.ToBinary();
    // The kind fills the top two bits and the ticks the lower 62.
    EXPECT_EQ(bin >> 62, static_cast<std::uint64_t>(kind));
    EXPECT_EQ(bin & 0x3FFFFFFFFFFFFFFFull, 630958500700000000ull);
    const auto back = DateTime::FromBinary(bin);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->ticks, t.ticks);
    EXPECT_EQ(back->kind, kind);
  }
  // Local has the value 2, and 2 shifted up by 62 bits is 0x8000000000000000.
  EXPECT_EQ(DateTime::FromParts(2000, 6, 6, 1, 1, 10, 0, DateTimeKind::Local).ToBinary(),
            0x8000000000000000ull | 630958500700000000ull);
}

TEST(DateTime, FromBinaryRejectsTicksPastTheCalendarAndReadsKind3AsLocal) {
  // This value still fits in 62 bits, so it is the calendar limit that refuses it, not a spill
  // into the kind bits.
  EXPECT_FALSE(DateTime::FromBinary(DateTime::kMaxTicks + 1).has_value());
  EXPECT_FALSE(DateTime::FromBinary(0x3FFFFFFFFFFFFFFFull).has_value());
  // Both kind bits set make 3, which no kind writes. It is accepted as Local, so packing the
  // result again would give different top bits.
  const auto ambiguous = DateTime::FromBinary(0xC000000000000000ull | 5);
  ASSERT_TRUE(ambiguous.has_value());
  EXPECT_EQ(ambiguous->kind, DateTimeKind::Local);
  EXPECT_EQ(ambiguous->ticks, 5);
}

TEST(DateTime, AddSecondsRoundsToMillisecondsAndClamps) {
  const DateTime t = DateTime::FromParts(2000, 6, 6, 1, 1, 10);
  EXPECT_EQ(t.AddSeconds(1.5).ticks - t.ticks, 15'000'000);
  EXPECT_EQ(t.AddSeconds(0.0004).ticks, t.ticks);           // below half a millisecond
  EXPECT_EQ(t.AddSeconds(0.0005).ticks - t.ticks, 10'000);  // half rounds away from zero
  EXPECT_EQ(t.AddSeconds(-0.0005).ticks - t.ticks, -10'000);
  EXPECT_EQ(t.AddSeconds(86400.0 * 2).ToDateText(), "2000-06-08");
  EXPECT_EQ(t.AddSeconds(-1e300).ticks, 0);
  EXPECT_EQ(t.AddSeconds(1e300).ticks, DateTime::kMaxTicks);
  // The plain sum would overflow a signed 64-bit integer, so the clamp cannot simply follow the
  // addition.
  EXPECT_EQ(t.AddTicks(INT64_MAX).ticks, DateTime::kMaxTicks);
  EXPECT_EQ(t.AddTicks(INT64_MIN).ticks, 0);
}

TEST(DateTime, DifferenceAndComparisonIgnoreKind) {
  const DateTime a = DateTime::FromParts(2000, 6, 6, 1, 1, 10, 0, DateTimeKind::Local);
  // One day and half a second before a. The result of 86400.5 shows that no time zone offset is
  // applied between Local and Utc.
  const DateTime b = DateTime::FromParts(2000, 6, 5, 1, 1, 9, 500, DateTimeKind::Utc);
  EXPECT_DOUBLE_EQ(SecondsBetween(a, b), 86400.5);
  EXPECT_DOUBLE_EQ(SecondsBetween(b, a), -86400.5);
  EXPECT_LT(b, a);
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(a, (DateTime{a.ticks, DateTimeKind::Utc}));
}

}  // namespace
}  // namespace vork::platform
