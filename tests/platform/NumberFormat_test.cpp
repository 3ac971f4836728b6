#include "platform/NumberFormat.h"

#include <gtest/gtest.h>

#include <limits>

namespace vork {
namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

struct PatternCase {
  double value;
  const char* pattern;
  const char* text;
};

// Texts as the original runtime printed them: 15 significant digits, then halves away from zero.
constexpr PatternCase kDoubleCases[] = {
    // Group separators and fixed decimals.
    {999999999, "N2", "999,999,999.00"},
    {1234567.891, "N0", "1,234,568"},
    {1234567.891, "N1", "1,234,567.9"},
    {1234567.891, "N3", "1,234,567.891"},
    {1.23456789, "N4", "1.2346"},
    {-1500000000, "N0", "-1,500,000,000"},
    {999.5, "N0", "1,000"},
    {0.125, "N2", "0.13"},
    {1.005, "N2", "1.01"},  // 15 digits read 1.00500000000000, then away from zero
    {0, "N2", "0.00"},
    {-0.001, "N2", "0.00"},  // rounds to zero and drops the sign
    {1e20, "N0", "100,000,000,000,000,000,000"},
    {123456789012345678.0, "N0", "123,456,789,012,346,000"},
    {2.5, "F0", "3"},
    {0.5, "F0", "1"},
    {-2.5, "F0", "-3"},
    {1234567.891, "F0", "1234568"},
    {0.05, "F2", "0.05"},
    {-1234.5678, "F2", "-1234.57"},
    {7, "F1", "7.0"},
    {12345, "E3", "1.235E+004"},
    // General form (the default text).
    {0, "", "0"},
    {-0.0, "", "0"},
    {2.5, "", "2.5"},
    {0.1 + 0.2, "", "0.3"},
    {123456789012345, "", "123456789012345"},
    {1e15, "", "1E+15"},
    {-1.5e300, "", "-1.5E+300"},
    {0.0001, "", "0.0001"},
    {0.00001, "", "1E-05"},
    {1.0 / 3, "", "0.333333333333333"},
    {123456, "G3", "1.23E+05"},
    {999, "G3", "999"},
    {999.5, "G3", "1E+03"},
    {0.000123456, "G3", "0.000123"},
    {0.1 + 0.2, "R", "0.30000000000000004"},
    {0.1, "R", "0.1"},
    // Custom patterns.
    {5, "0#", "05"},
    {0, "0#", "00"},
    {12, "0#", "12"},
    {123, "0#", "123"},
    {59.5, "0#", "60"},
    {999999999, "#,0", "999,999,999"},
    {0.4, "#,0", "0"},
    {-0.4, "#,0", "0"},
    {-1234.5, "#,0", "-1,235"},
    {15.6, "0.0", "15.6"},
    {15.66, "0.0", "15.7"},
    {0.5, "0.00", "0.50"},
    {3, "0.00", "3.00"},
    {12.345, "0", "12"},
    {0, "#", ""},
    {1234567, "#", "1234567"},
    {0.5, "#.##", ".5"},
    {1234567, "#,##0,", "1,235"},  // a comma before the point divides by 1,000
    {42, "0' kg'", "42 kg"},
    {7, "\"#\"0", "#7"},
    // Not-a-number and infinities whatever the pattern.
    {kNaN, "N2", "NaN"},
    {kNaN, "#,0", "NaN"},
    {kInf, "F0", "Infinity"},
    {-kInf, "", "-Infinity"},
};

TEST(NumberFormat, DoublePatterns) {
  for (const PatternCase& c : kDoubleCases) {
    SCOPED_TRACE(std::string(c.pattern) + " of " + std::to_string(c.value));
    EXPECT_EQ(FormatDouble(c.value, c.pattern), c.text);
  }
}

TEST(NumberFormat, IntegerPatternsKeepEveryDigit) {
  EXPECT_EQ(FormatInt(2147483647, "N0"), "2,147,483,647");
  EXPECT_EQ(FormatInt(-2147483648LL), "-2147483648");
  EXPECT_EQ(FormatInt(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
  EXPECT_EQ(FormatInt(1234567890123456789LL, "N0"), "1,234,567,890,123,456,789");
  EXPECT_EQ(FormatInt(7, "0#"), "07");
  EXPECT_EQ(FormatInt(5, "D3"), "005");
  EXPECT_EQ(FormatInt(-5, "D3"), "-005");
  EXPECT_EQ(FormatInt(12, "N2"), "12.00");
  EXPECT_EQ(FormatInt(0, "#"), "");
}

TEST(NumberFormat, FloatsUseSevenDigits) {
  EXPECT_EQ(FormatFloat(0.1f), "0.1");
  EXPECT_EQ(FormatFloat(15.1f, "F2"), "15.10");
  EXPECT_EQ(FormatFloat(16777217.0f), "1.677722E+07");
  EXPECT_EQ(FormatFloat(1.0f / 3), "0.3333333");
  // "R": seven digits when they read back as the same float, else nine.
  EXPECT_EQ(FormatFloat(0.1f, "R"), "0.1");
  EXPECT_EQ(FormatFloat(1.00000012f, "R"), "1.00000012");
  EXPECT_EQ(FormatFloat(16777216.0f, "R"), "16777216");
}

}  // namespace
}  // namespace vork
