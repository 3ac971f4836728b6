/*
 * Pins the exact strings shown for time away, for the resume notice and for large counts. Each
 * test feeds fixed numbers to one formatter and compares the whole text. No scene or state is
 * shared, so their order doesn't matter.
 */
#include <gtest/gtest.h>

#include <string>

#include "offline/OfflineTexts.h"

namespace vork::offline {
namespace {

TEST(OfflineTexts, TheTimeAwayReadsInItsLargestUnit) {
  struct Case {
    double seconds;
    const char* text;
  };
  const Case cases[] = {
      {2592000.5, "30 Days 0:00:00"},  // the head shows the time before the cap
      {31 * 86400.0, "31 Days 0:00:00"},
      {86400, "1 Day 0:00:00"},
      {90061, "1 Day 1:01:01"},
      {7507, "2 Hours 05:07"},
      {3600, "1 Hour 00:00"},
      {61, "1:01 minutes"},
      {59.7, "59 seconds"},
      {0, "0 seconds"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(AwayTimeOf(c.seconds).text, c.text);
  }
  // 86,400 + 3,600 + 60 + 1.9: the fraction is cut, not rounded up to 2 seconds.
  const AwayTime t = AwayTimeOf(90061.9);
  EXPECT_EQ(t.Day, 1);
  EXPECT_EQ(t.Hour, 1);
  EXPECT_EQ(t.Minute, 1);
  EXPECT_EQ(t.Second, 1);
}

TEST(OfflineTexts, TheResumeNoticeWritesTheStandardSpanForm) {
  EXPECT_EQ(SpanText(299), "00:04:59");
  EXPECT_EQ(SpanText(300), "00:05:00");
  // The seven decimals appear only when the seconds have a fraction, and the day part only from a
  // full day.
  EXPECT_EQ(SpanText(245.5), "00:04:05.5000000");
  EXPECT_EQ(SpanText(93784), "1.02:03:04");
  EXPECT_EQ(SpanText(-5), "-00:00:05");
  EXPECT_EQ(SpanText(0), "00:00:00");
}

TEST(OfflineTexts, CountsAreGroupedWhileADoubleHoldsTheirDigitsAndWrittenShortBeyond) {
  EXPECT_EQ(Grouped(BigValue(0)), "0");
  EXPECT_EQ(Grouped(BigValue(35407)), "35,407");
  EXPECT_EQ(Grouped(BigValue(123456789012345.0)), "123,456,789,012,345");
  EXPECT_EQ(Grouped(BigValue(1234567890123456.0)), "1,234,567,890,123,460");  // a double's 15 digits
  EXPECT_EQ(Grouped(BigValue(1.5, 20)), "1.5e20");
  EXPECT_EQ(Grouped(BigValue(2, 400)), "2e400");
}

}  // namespace
}  // namespace vork::offline
