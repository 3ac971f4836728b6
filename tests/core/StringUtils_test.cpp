/*
 * Checks the text the game makes of numbers, and the numbers it makes of typed text, against
 * tables of exact results. Two parameterised suites put doubles and BigValues through the same
 * three formats; below 10^300 both are expected to give the same text. The other tests walk a
 * local table or make single calls, covering the shorter forms, suffix lookup, reading and
 * screening of typed amounts, potion letters and the StringMillion format. No test leaves anything
 * behind for another, so rows can be added or moved freely.
 */
#include "core/base/StringUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace vork {
namespace {

using StringUtils::NF_ENGINEERING;
using StringUtils::NF_SCIENTIFIC;
using StringUtils::NF_SHORT;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One row holds a number, the power of ten from which it is shortened, the decimals of the
// shortened form, and the expected text for each format.
struct FormatCase {
  double number;
  int limit;
  int dec;
  const char* suffixes;
  const char* engineering;
  const char* scientific;
};

// One number in the three formats the player can choose.
class ShortStringDouble : public ::testing::TestWithParam<FormatCase> {};

// Runs once per row. The checks do not stop at the first mismatch, so a failing row shows all the
// formats that differ.
TEST_P(ShortStringDouble, InEveryFormat) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(StringUtils::ToShortString(c.number, c.limit, c.dec, NF_SHORT), c.suffixes);
  EXPECT_EQ(StringUtils::ToShortString(c.number, c.limit, c.dec, NF_ENGINEERING), c.engineering);
  EXPECT_EQ(StringUtils::ToShortString(c.number, c.limit, c.dec, NF_SCIENTIFIC), c.scientific);
}

// The suffix and engineering formats divide by the largest power of 1000, the scientific one by
// the largest power of ten. So 12,345,678,901 becomes 12.346 with B or e9, but 1.235 with e10. The
// group is chosen before rounding: 999,999.6 belongs to the thousands, its 999.9996 rounds up to
// 1,000.000k, and the scientific mantissa likewise becomes 10.000e5. With limit 2, 150 is already
// shortened although its group is 10^0, which gives 150e0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShortStringDouble,
    ::testing::Values(
        // The test is log10 against the limit: the last full number and the first short one.
        FormatCase{999'999'999, 9, 3, "999,999,999", "999,999,999", "999,999,999"},
        FormatCase{1'000'000'000, 9, 3, "1.000B", "1.000e9", "1.000e9"},
        FormatCase{12'345'678'901, 9, 3, "12.346B", "12.346e9", "1.235e10"},
        FormatCase{1'234'000, 6, 2, "1.23M", "1.23e6", "1.23e6"},
        // Exact powers of ten open their group.
        FormatCase{1e3, 3, 3, "1.000k", "1.000e3", "1.000e3"}, FormatCase{1e12, 9, 3, "1.000T", "1.000e12", "1.000e12"},
        FormatCase{1e15, 9, 3, "1.000Qa", "1.000e15", "1.000e15"},
        FormatCase{1e63, 9, 3, "1.000Vi", "1.000e63", "1.000e63"},
        FormatCase{1e66, 9, 3, "1.000e66", "1.000e66", "1.000e66"},
        // A mantissa rounded up to 1000 stays in its group.
        FormatCase{999'999.6, 3, 3, "1,000.000k", "1,000.000e3", "10.000e5"},
        // The suffix table ends below 10^66; past it the suffix format writes scientific text.
        FormatCase{9.99e65, 9, 3, "999.000Vi", "999.000e63", "9.990e65"},
        FormatCase{2e66, 9, 3, "2.000e66", "2.000e66", "2.000e66"},
        FormatCase{1.5e300, 9, 3, "1.500e300", "1.500e300", "1.500e300"},
        // Decimals: 0 has no separators, 1 and 2 round the 3-decimal mantissa again (halves away from zero),
        // anything outside 0..3 means 3.
        FormatCase{12'345'678'901, 9, 0, "12B", "12e9", "1e10"},
        FormatCase{12'345'678'901, 9, 1, "12.3B", "12.3e9", "1.2e10"},
        FormatCase{1.125e9, 9, 2, "1.13B", "1.13e9", "1.13e9"},
        FormatCase{1'234'567'890'123, 9, 0, "1T", "1e12", "1e12"},
        FormatCase{999'500'000'000, 9, 0, "1000B", "1000e9", "10e11"},
        FormatCase{12'345'678'901, 9, 7, "12.346B", "12.346e9", "1.235e10"},
        FormatCase{12'345'678'901, 9, -1, "12.346B", "12.346e9", "1.235e10"},
        // Below the limit, and values whose log10 never reaches it, print in full.
        FormatCase{0, 9, 3, "0", "0", "0"}, FormatCase{0.4, 9, 3, "0", "0", "0"},
        FormatCase{1234.5, 9, 3, "1,235", "1,235", "1,235"},
        FormatCase{-1'500'000'000, 9, 3, "-1,500,000,000", "-1,500,000,000", "-1,500,000,000"},
        FormatCase{-1e20, 9, 3, "-100,000,000,000,000,000,000", "-100,000,000,000,000,000,000",
                   "-100,000,000,000,000,000,000"},
        // Limit 2, 0 decimals (the smallest pair in use).
        FormatCase{150, 2, 0, "150", "150e0", "2e2"}, FormatCase{99, 2, 0, "99", "99", "99"},
        // Not-a-number never reaches the limit; infinity prints as text rather than as a broken mantissa.
        FormatCase{kNaN, 9, 3, "NaN", "NaN", "NaN"}, FormatCase{kInf, 9, 3, "Infinity", "Infinity", "Infinity"},
        FormatCase{-kInf, 9, 3, "-Infinity", "-Infinity", "-Infinity"}));

// 7, -1 and 3 are none of the three known formats. From the limit on, such a value gives
// scientific text; below it, the number gets at most two decimals, no separators and no padding
// zeros, so -2.5 stays -2.5.
TEST(ShortString, OtherFormatValuesWriteScientificOrTwoDecimals) {
  EXPECT_EQ(StringUtils::FormatNumber(12'345'678'901.0, 7, 9, 3), "1.235e10");
  EXPECT_EQ(StringUtils::FormatNumber(1234.5678, 7, 9, 3), "1234.57");
  EXPECT_EQ(StringUtils::FormatNumber(0.125, -1, 9, 3), "0.12");  // halves to even
  EXPECT_EQ(StringUtils::FormatNumber(-2.5, 3, 9, 3), "-2.5");
}

// With limit 4 the change comes at 10,000: 9,999 is still written in full, while 12,345 is
// shortened to three decimals.
TEST(ShortString, ShorterUsesLimitFourAndThePlayersFormat) {
  EXPECT_EQ(StringUtils::ToShorterString(9'999, NF_ENGINEERING), "9,999");
  EXPECT_EQ(StringUtils::ToShorterString(12'345, NF_ENGINEERING), "12.345e3");
  EXPECT_EQ(StringUtils::ToShorterString(12'345, NF_SCIENTIFIC), "1.234e4");  // 1.2345: half to even
  EXPECT_EQ(StringUtils::ToShorterString(12'345, NF_SHORT), "12.345k");
}

// Takes no format at all: one decimal and a suffix from 1,000 on. 1,250 is 1.25 thousand and
// rounds up to 1.3k; 999,999 rounds to 1000.0k and does not move on to millions. From 10^66 on,
// infinity included, there is no suffix and no scientific fallback, so callers get an empty
// string. NaN and negative numbers never count as large and are written out.
TEST(ShortString, ShortestIgnoresTheFormat) {
  struct Case {
    double number;
    const char* text;
  };
  const Case cases[] = {
      {999, "999"},   {1234, "1.2k"},       {15'600'000, "15.6M"},
      {1250, "1.3k"}, {999'999, "1000.0k"}, {9.99e65, "999.0Vi"},
      {2e66, ""},     {1e66, ""},           {kInf, ""},
      {kNaN, "NaN"},  {-5000, "-5,000"},
  };
  for (const Case& c : cases) EXPECT_EQ(StringUtils::ToShortestString(c.number), c.text) << c.number;
}

// The same row with a BigValue, given as mantissa and power of ten. BigValue(1.5, 400) is 1.5e400,
// which no double can hold.
struct BigCase {
  BigValue number;
  int limit;
  int dec;
  const char* suffixes;
  const char* engineering;
  const char* scientific;
};

class ShortStringBig : public ::testing::TestWithParam<BigCase> {};

TEST_P(ShortStringBig, InEveryFormat) {
  const BigCase& c = GetParam();
  EXPECT_EQ(StringUtils::ToShortString(c.number, c.limit, c.dec, NF_SHORT), c.suffixes);
  EXPECT_EQ(StringUtils::ToShortString(c.number, c.limit, c.dec, NF_ENGINEERING), c.engineering);
  EXPECT_EQ(StringUtils::ToShortString(c.number, c.limit, c.dec, NF_SCIENTIFIC), c.scientific);
}

// The border lies at 10^300, not where doubles end: 2e299 still gets three decimals and differs by
// format, while 1e300 reads the same in all three. Above it the limit still matters even though
// the decimals do not: 1.234e305 with limit 9 is cut to 1.23e305, but 1.23456789e350 lies below
// its limit of 400 and keeps every digit.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShortStringBig,
    ::testing::Values(
        // Below 10^300 the double path, with everything it does.
        BigCase{BigValue(999'999'999.0), 9, 3, "999,999,999", "999,999,999", "999,999,999"},
        BigCase{BigValue(1.0, 9), 9, 3, "1.000B", "1.000e9", "1.000e9"},
        BigCase{BigValue(12'345'678'901.0), 9, 3, "12.346B", "12.346e9", "1.235e10"},
        BigCase{BigValue(9.99, 65), 9, 3, "999.000Vi", "999.000e63", "9.990e65"},
        BigCase{BigValue(2.0, 66), 9, 3, "2.000e66", "2.000e66", "2.000e66"},
        BigCase{BigValue(2.0, 299), 9, 3, "2.000e299", "200.000e297", "2.000e299"},
        BigCase{BigValue(), 9, 3, "0", "0", "0"},
        BigCase{BigValue(-1'500'000'000.0), 9, 3, "-1,500,000,000", "-1,500,000,000", "-1,500,000,000"},
        // From 10^300 on, the big value's own general text in every format, decimals ignored.
        BigCase{BigValue(1.0, 300), 9, 3, "1e300", "1e300", "1e300"},
        BigCase{BigValue(1.5, 400), 9, 3, "1.5e400", "1.5e400", "1.5e400"},
        BigCase{BigValue(1.5, 400), 6, 0, "1.5e400", "1.5e400", "1.5e400"},
        BigCase{BigValue(1.234, 305), 9, 3, "1.23e305", "1.23e305", "1.23e305"},
        BigCase{BigValue(1.23456789, 350), 400, 3, "1.23456789e350", "1.23456789e350", "1.23456789e350"},
        BigCase{BigValue::NaN(), 9, 3, "NaN", "NaN", "NaN"},
        BigCase{BigValue::PositiveInfinity(), 9, 3, "Infinity", "Infinity", "Infinity"},
        BigCase{BigValue::NegativeInfinity(), 9, 3, "-Infinity", "-Infinity", "-Infinity"}));

// The argument is a power of ten, not the number itself. A suffix covers three powers, so 10 falls
// to B like 9 and 11, and anything under 3 has no name. The shorter names are not the first letter
// throughout: T becomes t, because the capital T is used for TD.
TEST(LookUpName, SuffixForAPowerOfTen) {
  struct Case {
    int scale;
    const char* name;
    const char* shorter;
  };
  const Case cases[] = {{-5, "", ""},   {0, "", ""},     {2, "", ""},     {3, "k", "k"},      {10, "B", "B"},
                        {12, "T", "t"}, {44, "TD", "T"}, {65, "Vi", "V"}, {66, "e66", "e65"}, {300, "e300", "e299"}};
  for (const Case& c : cases) {
    EXPECT_EQ(StringUtils::lookUpName(c.scale), c.name) << c.scale;
    EXPECT_EQ(StringUtils::lookUpShorterName(c.scale), c.shorter) << c.scale;
  }
}

// A trailing letter multiplies what stands before it, and only then is the result rounded to a
// whole number, halves to even: 0.0035k is 3.5 and gives 4, 1.2345k is 1234.5 and gives 1234. Case
// matters, as q is 10^15 and Q is 10^18, while m is a million and M cannot be read. An exponent
// may be combined with a letter, so 2.5e3k is 2,500 thousands, or 2.5 million.
TEST(CustomParse, ReadsTypedAmounts) {
  struct Case {
    const char* text;
    BigValue value;
  };
  const Case cases[] = {
      {"1,000", BigValue(1000.0)},
      {"1.5", BigValue(1.5)},  // whole-text reads are not rounded
      {"1E5", BigValue(100'000.0)},
      {"3e50", BigValue(3.0, 50)},
      {"1E400", BigValue(1.0, 400)},
      {"2.5k", BigValue(2500.0)},
      {"1.2345k", BigValue(1234.0)},  // 1234.5 rounds to the even neighbour
      {"0.0035k", BigValue(4.0)},
      {"12m", BigValue(12'000'000.0)},
      {"7b", BigValue(7e9)},
      {"1t", BigValue(1e12)},
      {"1q", BigValue(1e15)},
      {"1.5Q", BigValue(1.5e18)},
      {"2s", BigValue(2e21)},
      {"2S", BigValue(2e24)},
      {"3o", BigValue(3e27)},
      {"1n", BigValue(1e30)},
      {"2.5e3k", BigValue(2.5e6)},
      {"1e400k", BigValue(1.0, 403)},
      // Unreadable text gives 1.
      {"", BigValue(1.0)},
      {"abc", BigValue(1.0)},
      {"5d", BigValue(1.0)},  // "d" passes the character screen but has no factor
      {"5M", BigValue(1.0)},
      {"k", BigValue(1.0)},
      {"1.2.3k", BigValue(1.0)},
      {"3e", BigValue(1.0)},
  };
  for (const Case& c : cases) {
    BigValue got = StringUtils::CustomParse(c.text);
    // Exponent and mantissa are compared separately, so values beyond a double such as 1e403 can
    // be checked too; only the mantissa is given room for rounding error.
    EXPECT_EQ(got.exponent, c.value.exponent) << '"' << c.text << '"';
    EXPECT_DOUBLE_EQ(got.mantissa, c.value.mantissa) << '"' << c.text << '"';
  }
}

// The character is judged by the text so far and the position it would be inserted at. For a
// suffix letter that position must equal the text's length, so with "12" only index 2 will do, and
// 1, 5 and -1 are refused. Passing does not make the whole text readable: an "e" is accepted after
// "3", yet CustomParse gives 1 for "3e".
TEST(ValidateInput, ScreensEachTypedCharacter) {
  struct Case {
    const char* text;
    int charIndex;
    char added;
    bool accepted;
  };
  const Case cases[] = {
      // Digits and "E" go anywhere, any number of times.
      {"", 0, '0', true},
      {"12k", 1, '9', true},
      {"1E5E", 4, 'E', true},
      {"E", 0, 'E', true},
      // "e", "," and "." at most once each.
      {"15", 2, '.', true},
      {"1.5", 3, '.', false},
      {"1,000", 5, ',', false},
      {"1000", 1, ',', true},
      {"3e", 2, 'e', false},
      {"3", 1, 'e', true},
      {"1.5", 3, 'e', true},
      // Suffix letters only at the end, right after a digit.
      {"12", 2, 'k', true},
      {"12", 1, 'k', false},
      {"12k", 3, 'k', false},
      {"", 0, 'k', false},
      {"1.", 2, 'k', false},
      {"12", 5, 'k', false},
      {"12", -1, 'k', false},
      {"9", 1, 'd', true},
      {"9", 1, 'm', true},
      {"9", 1, 'b', true},
      {"9", 1, 't', true},
      {"9", 1, 'q', true},
      {"9", 1, 'Q', true},
      {"9", 1, 's', true},
      {"9", 1, 'S', true},
      {"9", 1, 'o', true},
      {"9", 1, 'n', true},
      // Everything else is refused.
      {"9", 1, 'M', false},
      {"9", 1, 'x', false},
      {"", 0, '-', false},
      {"1", 1, ' ', false},
      {"1", 1, '+', false},
      {"1", 1, '\0', false},
  };
  for (const Case& c : cases) {
    char got = StringUtils::ValidateInput(c.text, c.charIndex, c.added);
    // An accepted character is returned as it is, and a refused one becomes the null character.
    // The table's last row adds the null character itself, where both outcomes look alike.
    EXPECT_EQ(got, c.accepted ? c.added : '\0') << '"' << c.text << "\" at " << c.charIndex << " + " << c.added;
  }
}

// Only 0 to 7 have a letter; an index on either side gives a question mark.
TEST(PotionLetter, ColoursAToH) {
  EXPECT_EQ(StringUtils::PotionLetter(0), "A");
  EXPECT_EQ(StringUtils::PotionLetter(3), "D");
  EXPECT_EQ(StringUtils::PotionLetter(7), "H");
  EXPECT_EQ(StringUtils::PotionLetter(8), "?");
  EXPECT_EQ(StringUtils::PotionLetter(-1), "?");
}

// Unlike the formats above, this one cuts the decimals: 1,999,999 is 1.999m, not 2.000m. A
// fraction is rounded to a whole number first, which is why 1,999,999.6 does become 2.000m.
// Shortening starts at one million, and negative numbers are written in full. The text cannot be
// turned back into a number, as 1e30 and 1e87 both read 1.000n.
TEST(StringMillion, CutsDigitsBeforeTheUnit) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      {999'999, "999,999"},
      {1'000'000, "1.000m"},
      {1'999'999, "1.999m"},
      {123'456'789, "123.456m"},
      {12'345'678'901, "12.345b"},
      {1'999'999.6, "2.000m"},
      {1e30, "1.000n"},
      {1e87, "1.000n"},
      {1e120, "1.000Z"},
      {1e123, "1.000aa"},
      {1e126, "1.000ab"},
      {-5e6, "-5,000,000"},
      {kInf, "Inf"},
      {kNaN, "NaN"},
  };
  for (const Case& c : cases) EXPECT_EQ(StringMillion::ToShortStringM(c.value), c.text) << c.value;
  // The two-letter units count up in their last letter: index 0 is aa, the unit of 1e123, and the
  // next, ab, belongs to 1e126. After 26 units the first letter moves on, so 27 is bb.
  EXPECT_EQ(StringMillion::GetNewIndex(0), "aa");
  EXPECT_EQ(StringMillion::GetNewIndex(27), "bb");
}

}  // namespace
}  // namespace vork
