/*
 * Tests BigValue, a number held as a double mantissa and a 64-bit exponent of ten. The first part
 * feeds tables of inputs to conversion, arithmetic, comparison, powers, rounding, parsing and
 * printing, and checks most results through ExpectParts, which also demands the normal form. The
 * second part holds the faster paths against plain reference forms kept here or against the C
 * library, mostly bit for bit through ExpectSameBits. Random inputs come from fixed seeds, and the
 * tests share nothing but constants. Including the header first shows that it compiles on its own.
 */
#include "platform/BigValue.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

namespace vork {
namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();
const double kMaxDouble = std::numeric_limits<double>::max();
// The two ends of the exponent. Results past the upper one are expected as infinity and those past
// the lower one as zero, not as a wrapped integer.
constexpr std::int64_t kMaxExp = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMinExp = std::numeric_limits<std::int64_t>::min();

// Checks the normal form and the two members.
void ExpectParts(const BigValue& v, double mantissa, std::int64_t exponent) {
  // NaN is unequal even to itself, so it needs a test of its own in place of EXPECT_EQ.
  if (std::isnan(mantissa)) {
    EXPECT_TRUE(std::isnan(v.mantissa));
  } else {
    EXPECT_EQ(v.mantissa, mantissa);
    // EXPECT_EQ accepts -0 for 0, so the sign bit is looked at separately.
    EXPECT_FALSE(std::signbit(v.mantissa) && v.mantissa == 0) << "zero must be canonical";
  }
  EXPECT_EQ(v.exponent, exponent);
  // Zero, infinity and NaN have no leading digit, so the range from 1 up to but not including 10
  // applies to the other values alone.
  if (std::isfinite(v.mantissa) && v.mantissa != 0) {
    EXPECT_GE(std::fabs(v.mantissa), 1.0);
    EXPECT_LT(std::fabs(v.mantissa), 10.0);
  }
}

TEST(BigValue, IsASixteenByteValue) {
  // These two are checked while compiling, so a member that adds size or a copy constructor that
  // does work breaks the build instead of a test run.
  static_assert(sizeof(BigValue) == 16);
  static_assert(std::is_trivially_copyable_v<BigValue>);
  BigValue zero;
  ExpectParts(zero, 0, 0);
}

TEST(BigValue, NormalFormFromDoublesAndParts) {
  struct Case {
    double m;
    std::int64_t e;
    double wantM;
    std::int64_t wantE;
  };
  // The e column is unused in this table, as the value goes in as one double. 999 becomes 9.99
  // with exponent 2; zero, infinity and NaN all carry exponent 0.
  const Case fromDouble[] = {
      {0, 0, 0, 0},
      {-0.0, 0, 0, 0},
      {1, 0, 1, 0},
      {10, 0, 1, 1},
      {999, 0, 9.99, 2},
      {0.001, 0, 1, -3},
      {-2.5e300, 0, -2.5, 300},
      {1e23, 0, 1, 23},
      {kMaxDouble, 0, 1.7976931348623157, 308},
      {kInf, 0, kInf, 0},
      {-kInf, 0, -kInf, 0},
      {kNaN, 0, kNaN, 0},
  };
  for (const Case& c : fromDouble) {
    SCOPED_TRACE(c.m);
    ExpectParts(BigValue(c.m), c.wantM, c.wantE);
  }
  // The smallest positive double, whose exact value is near 4.94e-324. The tolerance is there
  // because the expected mantissa is written with twelve digits.
  const BigValue subnormal(5e-324);
  EXPECT_NEAR(subnormal.mantissa, 4.94065645841, 1e-10);
  EXPECT_EQ(subnormal.exponent, -324);
  // 123 with exponent 5 moves two places to 1.23 with 7. At the ends there is no room to move: 10
  // at the largest exponent becomes infinity, and 0.1 at the smallest becomes 0.
  const Case fromParts[] = {
      {123, 5, 1.23, 7},        {0, 5, 0, 0},           {0.05, 0, 5, -2},         {-450, -10, -4.5, -8},
      {1, kMaxExp, 1, kMaxExp}, {10, kMaxExp, kInf, 0}, {-10, kMaxExp, -kInf, 0}, {0.1, kMinExp, 0, 0},
      {kNaN, 7, kNaN, 0},       {kInf, 7, kInf, 0},
  };
  for (const Case& c : fromParts) {
    SCOPED_TRACE(std::to_string(c.m) + "e" + std::to_string(c.e));
    ExpectParts(BigValue(c.m, c.e), c.wantM, c.wantE);
    // Raw stores the parts as they are, so Normalized has to reach the same result as the
    // constructor does in one step.
    ExpectParts(BigValue::Raw(c.m, c.e).Normalized(), c.wantM, c.wantE);
  }
}

TEST(BigValue, ToDoubleRoundTripsWholeNumbersAndClampsAtTheEnds) {
  // Counts pass through big values and back all over the game: whole numbers below 2^52 come back exactly.
  std::mt19937_64 rng(7);
  for (int i = 0; i < 200000; ++i) {
    // The shift runs from 12 to 51, leaving between 52 and 13 random bits, so small and large
    // whole numbers are both covered and all lie below 2^52.
    double n = static_cast<double>(rng() >> (12 + i % 40));
    ASSERT_EQ(BigValue(n).ToDouble(), n);
    ASSERT_EQ(BigValue(-n).ToDouble(), -n);
  }
  for (double v : {123456789.0, 0.5, 2.5, 0.1, 1234.5, 1e-300, 1e300, kMaxDouble, -kMaxDouble}) {
    SCOPED_TRACE(v);
    EXPECT_EQ(BigValue(v).ToDouble(), v);
  }
  // Converting back goes to the nearest end instead of failing: 1e309 is above the largest double
  // and gives infinity, 1e-400 is below the smallest and gives 0.
  EXPECT_EQ(BigValue(1, 309).ToDouble(), kInf);
  EXPECT_EQ(BigValue(-1.5, 400).ToDouble(), -kInf);
  EXPECT_EQ(BigValue(1, -400).ToDouble(), 0.0);
  EXPECT_EQ(BigValue(1, kMinExp).ToDouble(), 0.0);
  EXPECT_EQ(BigValue::MaxDouble(), BigValue(kMaxDouble));
  // Capping with Min before the conversion is how a caller gets the largest finite double where
  // the plain conversion would give infinity.
  EXPECT_EQ(Min(BigValue(1.5, 400), BigValue::MaxDouble()).ToDouble(), kMaxDouble);
  EXPECT_TRUE(std::isnan(BigValue::NaN().ToDouble()));
}

struct ArithCase {
  const char* name;
  BigValue a, b;
  char op;
  double wantM;
  std::int64_t wantE;
};

// Any character other than the first three divides, so a mistyped operator in the table would not
// be reported as such.
BigValue Apply(const BigValue& a, char op, const BigValue& b) {
  switch (op) {
    case '+': return a + b;
    case '-': return a - b;
    case '*': return a * b;
    default: return a / b;
  }
}

TEST(BigValue, ArithmeticEdgeCases) {
  const BigValue huge = BigValue::Raw(1, kMaxExp);  // the dungeons' marker value
  // The addend rows show where a term stops counting. Doubles just above 1 lie about 2.2e-16
  // apart, so 9e-16 still moves the mantissa to 1.0000000000000009, while 9e-17 is under half a
  // step and is lost. In the partial cancel row the digits after 5 are rounding error that the
  // subtraction brings to the front.
  const ArithCase cases[] = {
      {"tiny addend vanishes", BigValue(1, 20), BigValue(1), '+', 1, 20},
      {"far apart keeps larger", BigValue(1), BigValue(1, 400), '+', 1, 400},
      {"sixteen apart still adds", BigValue(1, 16), BigValue(9, 0), '+', 1.0000000000000009, 16},
      {"seventeen apart vanishes", BigValue(1, 17), BigValue(9, 0), '+', 1, 17},
      {"big sum", BigValue(1.5, 400), BigValue(2.5, 399), '+', 1.75, 400},
      {"carry", BigValue(9.5), BigValue(0.5), '+', 1, 1},
      {"equal cancel to canonical zero", BigValue(1.5, 400), BigValue(1.5, 400), '-', 0, 0},
      {"partial cancel", BigValue(1.25, 10), BigValue(1.2, 10), '-', 5.0000000000000044, 8},
      {"zero plus", BigValue(), BigValue(-3, 50), '+', -3, 50},
      {"negative sum", BigValue(-2), BigValue(-9), '+', -1.1, 1},
      {"product", BigValue(2, 5), BigValue(5, 5), '*', 1, 11},
      {"negative product", BigValue(-3), BigValue(4), '*', -1.2, 1},
      {"product overflows to infinity", BigValue(5, kMaxExp / 2 + 1), BigValue(5, kMaxExp / 2 + 1), '*', kInf, 0},
      {"product underflows to zero", BigValue(5, kMinExp / 2), BigValue(5, kMinExp / 2 - 1), '*', 0, 0},
      {"huge times two", huge, BigValue(2), '*', 2, kMaxExp},
      {"huge times ten", huge, BigValue(10), '*', kInf, 0},
      {"zero times infinity", BigValue(), BigValue::PositiveInfinity(), '*', kNaN, 0},
      {"quotient", BigValue(1), BigValue(4), '/', 2.5, -1},
      {"big quotient", BigValue(3, 400), BigValue(1.5, -400), '/', 2, 800},
      {"divide by zero", BigValue(-1), BigValue(), '/', -kInf, 0},
      {"zero over zero", BigValue(), BigValue(), '/', kNaN, 0},
      {"quotient underflows", BigValue(1, kMinExp + 5), BigValue(1, 10), '/', 0, 0},
      {"quotient overflows", BigValue(1, kMaxExp - 5), BigValue(1, -10), '/', kInf, 0},
      {"infinity minus infinity", BigValue::PositiveInfinity(), BigValue::PositiveInfinity(), '-', kNaN, 0},
      {"infinity plus big", BigValue::PositiveInfinity(), BigValue(1, 400), '+', kInf, 0},
      {"NaN spreads", BigValue::NaN(), BigValue(1), '+', kNaN, 0},
  };
  for (const ArithCase& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectParts(Apply(c.a, c.op, c.b), c.wantM, c.wantE);
  }
  BigValue x(100);
  // Runs the compound operators with plain doubles on the right: 100, 150, 120, 240 and then 30.
  x += 50;
  x -= 30;
  x *= 2;
  x /= 8;
  EXPECT_EQ(x.ToDouble(), 30.0);
  // Negating zero has to give plain zero, or the sign bit would break the canonical form that
  // ExpectParts checks.
  ExpectParts(-BigValue(), 0, 0);
  ExpectParts(-BigValue(2, 9), -2, 9);
}

TEST(BigValue, SumsMatchDoublesInDoubleRange) {
  std::mt19937_64 rng(3);
  std::uniform_real_distribution<double> dist(-1e6, 1e6);
  for (int i = 0; i < 20000; ++i) {
    // Scaling b by 1e-4 or 1e4 in turn makes either operand the smaller one, so aligning the
    // exponents is exercised in both directions.
    double a = dist(rng), b = dist(rng) * (i % 2 ? 1e-4 : 1e4);
    // The absolute 1e-9 is for sums that nearly cancel: there a + b is tiny, and a tolerance
    // relative to it alone would be smaller than the rounding of the operands.
    ASSERT_NEAR((BigValue(a) + BigValue(b)).ToDouble(), a + b, std::fabs(a + b) * 1e-15 + 1e-9);
    ASSERT_NEAR((BigValue(a) * BigValue(b)).ToDouble(), a * b, std::fabs(a * b) * 1e-15);
    ASSERT_NEAR((BigValue(a) / BigValue(b)).ToDouble(), a / b, std::fabs(a / b) * 1e-15);
  }
}

TEST(BigValue, ComparisonsOrderSignsExponentsAndInfinities) {
  // Ascending; each value compares below every later one.
  const BigValue ordered[] = {
      BigValue::NegativeInfinity(),
      BigValue(-1, 400),
      BigValue(-9.9, 20),
      BigValue(-1),
      BigValue(-1, -400),
      BigValue(),
      BigValue(1, -400),
      BigValue(0.5),
      BigValue(1),
      BigValue(9.99, 307),
      BigValue::MaxDouble(),
      BigValue(1, 309),
      BigValue::Raw(1, kMaxExp),
      BigValue::PositiveInfinity(),
  };
  const int n = static_cast<int>(std::size(ordered));
  // The expected answers come from the positions alone, so all six operators are checked on each
  // pair in both orders, including each value with itself. Among the negatives the larger exponent
  // comes first, as -1e400 is below -1.
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      SCOPED_TRACE(std::to_string(i) + " vs " + std::to_string(j));
      EXPECT_EQ(ordered[i] < ordered[j], i < j);
      EXPECT_EQ(ordered[i] <= ordered[j], i <= j);
      EXPECT_EQ(ordered[i] > ordered[j], i > j);
      EXPECT_EQ(ordered[i] >= ordered[j], i >= j);
      EXPECT_EQ(ordered[i] == ordered[j], i == j);
      EXPECT_EQ(ordered[i] != ordered[j], i != j);
    }
  }
  const BigValue nan = BigValue::NaN();
  for (const BigValue& v : ordered) {
    // NaN is unordered: every comparison with it is false except !=. Code that negates a
    // comparison, such as !(a < b), therefore takes the other branch for NaN.
    EXPECT_FALSE(nan < v || nan <= v || nan > v || nan >= v || nan == v);
    EXPECT_FALSE(v < nan || v <= nan || v > nan || v >= nan || v == nan);
    EXPECT_TRUE(nan != v);
  }
  EXPECT_FALSE(nan == nan);
  // Conversion keeps the order of doubles (never reverses it; two doubles may meet in one big value),
  // and whole numbers below 2^52 stay apart.
  std::mt19937_64 rng(11);
  std::uniform_real_distribution<double> logs(-320, 308);
  for (int i = 0; i < 100000; ++i) {
    // Drawing the logarithm evenly spreads the values over the whole double range, subnormals
    // included, where an even draw of the values themselves would nearly all be huge.
    double a = std::pow(10.0, logs(rng)) * (i % 3 == 0 ? -1 : 1), b = std::pow(10.0, logs(rng));
    // Every other pair is two neighbouring doubles, the closest case for the order to hold.
    if (i % 2) b = std::nextafter(a, kInf);
    ASSERT_FALSE(a < b && BigValue(b) < BigValue(a)) << a << " " << b;
    // The shift leaves 52 bits, so n and n + 1 are both exact doubles and have to stay distinct as
    // big values.
    double n = static_cast<double>(rng() >> 12);
    ASSERT_TRUE(BigValue(n) < BigValue(n + 1)) << n;
  }
  EXPECT_TRUE(BigValue(1000) == 1000);  // a double converts for the comparison
  EXPECT_TRUE(BigValue(2, 3) >= 1999.5);
}

TEST(BigValue, MinMaxAbsAndTests) {
  EXPECT_EQ(Min(BigValue(3), BigValue(1, 400)), BigValue(3));
  EXPECT_EQ(Max(BigValue(3), BigValue(1, 400)), BigValue(1, 400));
  EXPECT_EQ(Min(BigValue(-1, 400), BigValue(-3)), BigValue(-1, 400));
  // NaN wins from either side, so a bad value isn't hidden by taking a minimum or maximum.
  EXPECT_TRUE(Min(BigValue::NaN(), BigValue(1)).IsNaN());
  EXPECT_TRUE(Max(BigValue(1), BigValue::NaN()).IsNaN());
  EXPECT_EQ(Abs(BigValue(-2.5, 400)), BigValue(2.5, 400));
  EXPECT_TRUE(BigValue::PositiveInfinity().IsPositiveInfinity());
  EXPECT_TRUE(BigValue::NegativeInfinity().IsNegativeInfinity());
  EXPECT_TRUE(BigValue::NegativeInfinity().IsInfinity());
  EXPECT_FALSE(BigValue::NaN().IsFinite());
  EXPECT_TRUE(BigValue(1, 400).IsFinite());
  EXPECT_TRUE(BigValue().IsZero());
  EXPECT_EQ(BigValue(-4, 9).Sign(), -1);
  // A sign of 0 covers NaN as well as zero, so IsZero is the test for zero.
  EXPECT_EQ(BigValue::NaN().Sign(), 0);
}

TEST(BigValue, PowersAndLogarithms) {
  // An infinite power of either sign is 0: an empty pool's -inf logarithm yields nothing.
  ExpectParts(Pow(BigValue(3), -kInf), 0, 0);
  // This differs from std::pow, where 3 to the power of infinity is infinity; code moved over from
  // doubles has to allow for it.
  ExpectParts(Pow(BigValue(3), kInf), 0, 0);
  // Log10 of zero is -inf, which stays -inf after dividing by 5 and adding 0.7, and 10 to that
  // power is 0.
  ExpectParts(Pow(BigValue(10), Log10(BigValue()) / 5 + 0.7), 0, 0);
  ExpectParts(Pow(BigValue(2), 10), 1.024, 3);
  ExpectParts(Pow(BigValue(1, 100), 5), 1, 500);
  ExpectParts(Pow(BigValue(10), 1e6), 1, 1000000);
  ExpectParts(Pow(BigValue(-2), 3), -8, 0);
  ExpectParts(Pow(BigValue(-2), 2), 4, 0);
  ExpectParts(Pow(BigValue(5, 300), 0), 1, 0);
  ExpectParts(Pow(BigValue(), 2), 0, 0);
  ExpectParts(Pow(BigValue(), -1), kInf, 0);
  // The exponent, about a quarter of the largest, times 100 is far past either end, so the result
  // must be infinity or 0 and not a wrapped number.
  ExpectParts(Pow(BigValue(2, kMaxExp / 4), 100), kInf, 0);
  ExpectParts(Pow(BigValue(2, kMaxExp / 4), -100), 0, 0);
  // A negative base works for the whole powers above; a fractional power of it has no real value
  // and gives NaN.
  EXPECT_TRUE(Pow(BigValue(-2), 0.5).IsNaN());
  EXPECT_TRUE(Pow(BigValue(2), kNaN).IsNaN());
  // In double range the power agrees with the double one (worked cost values use these).
  for (double base : {1.2e8, 4.1e8, 250000.0, 1.01, 0.37, 3.0}) {
    for (double p : {1.03, 1.32, 0.2, 2.0, 1.95, 0.9, -0.5}) {
      // The tolerance scales with the expected value, since the results reach from well below 1 to
      // beyond 1e15.
      double want = std::pow(base, p);
      EXPECT_NEAR(Pow(BigValue(base), p).ToDouble(), want, want * 4e-15) << base << "^" << p;
    }
  }
  // (4.2e8^1.33)^1.01 past double range of neither step, and a power past it.
  EXPECT_NEAR(Log10(Pow(Pow(BigValue(4.2e8), 1.33), 1.01)), std::log10(4.2e8) * 1.33 * 1.01, 1e-12);
  // 250000 to the 70th is about 1e378, past any double, so its logarithm is compared instead.
  EXPECT_NEAR(Log10(Pow(BigValue(250000), 70)), 70 * std::log10(250000.0), 1e-10);

  EXPECT_EQ(Log10(BigValue()), -kInf);
  EXPECT_TRUE(std::isnan(Log10(BigValue(-1))));
  EXPECT_EQ(Log10(BigValue::PositiveInfinity()), kInf);
  // The exponent is added to the logarithm of the mantissa: 400 plus log10(1.5), about 0.176.
  EXPECT_NEAR(Log10(BigValue(1.5, 400)), 400.17609125905568, 1e-12);
  EXPECT_NEAR(Log(BigValue(8), 2), 3.0, 1e-15);
  EXPECT_EQ(Log(BigValue(), 3), -kInf);
  EXPECT_NEAR(Ln(BigValue(std::exp(1.0))), 1.0, 1e-15);
  // The factor is log10(e), which turns the natural exponent 1000 into a decimal one of about
  // 434.3.
  EXPECT_NEAR(Log10(Exp(1000)), 1000 * 0.43429448190325182, 1e-10);
  EXPECT_EQ(Exp(0).ToDouble(), 1.0);
}

TEST(BigValue, SquareRoot) {
  ExpectParts(Sqrt(BigValue(4, 400)), 2, 200);
  EXPECT_NEAR(Sqrt(BigValue(1, 401)).mantissa, 3.1622776601683795, 1e-15);
  EXPECT_EQ(Sqrt(BigValue(1, 401)).exponent, 200);
  EXPECT_NEAR(Sqrt(BigValue(1, -401)).mantissa, 3.1622776601683795, 1e-15);
  // An odd exponent is halved downwards: 1e-401 is 10e-402, whose root is 3.162e-201. Halving
  // toward zero would give -200 and a mantissa below 1.
  EXPECT_EQ(Sqrt(BigValue(1, -401)).exponent, -201);
  EXPECT_EQ(Sqrt(BigValue(2.25)).ToDouble(), 1.5);
  EXPECT_TRUE(Sqrt(BigValue(-1)).IsNaN());
  ExpectParts(Sqrt(BigValue()), 0, 0);
  // The inverse triangle of 55 (levels 1..10) is 10.
  EXPECT_EQ(Floor(Sqrt(BigValue(55) * 2 + 0.25) - 0.5).ToDouble(), 10.0);
}

TEST(BigValue, WholeNumberRounding) {
  struct Case {
    double in, floor, ceiling, round;
  };
  // Round sends halves to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The -0.5 row expects
  // a plain zero from Ceiling and Round, not a negative one.
  const Case cases[] = {
      {2.5, 2, 3, 2},
      {3.5, 3, 4, 4},
      {-2.5, -3, -2, -2},
      {12.5, 12, 13, 12},
      {13.5, 13, 14, 14},
      {0.5, 0, 1, 0},
      {-0.5, -1, 0, 0},
      {1.2, 1, 2, 1},
      {0.001, 0, 1, 0},
      {123456789, 123456789, 123456789, 123456789},
      {1234.6, 1234, 1235, 1235},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(Floor(BigValue(c.in)), BigValue(c.floor));
    EXPECT_EQ(Ceiling(BigValue(c.in)), BigValue(c.ceiling));
    EXPECT_EQ(Round(BigValue(c.in)), BigValue(c.round));
  }
  // ExpectParts is used here because it rejects -0, which the EXPECT_EQ checks above would let
  // through.
  ExpectParts(Round(BigValue(-0.4)), 0, 0);
  // Past the double's whole-number range values are whole already and stay exactly as they are.
  const BigValue big(1.2345678901234567, 20);
  EXPECT_EQ(Floor(big), big);
  EXPECT_EQ(Round(BigValue(1.5, 400)), BigValue(1.5, 400));
  EXPECT_TRUE(Floor(BigValue::NaN()).IsNaN());
  EXPECT_TRUE(Ceiling(BigValue::NegativeInfinity()).IsNegativeInfinity());
}

struct ParseCase {
  const char* text;
  double m;
  std::int64_t e;
};

TEST(BigValue, ParseReadsDecimalAndMantissaExponentTexts) {
  // Commas between digits are dropped, either case of the exponent letter is read, and spaces
  // around the number are ignored. The mantissa is brought to normal form as well, so 15e399 and
  // 1.5e400 read the same.
  const ParseCase good[] = {
      {"123", 1.23, 2},
      {"1,000", 1, 3},
      {"1.5", 1.5, 0},
      {"-1,234.5", -1.2345, 3},
      {"3e50", 3, 50},
      {"1.5e400", 1.5, 400},
      {"15e399", 1.5, 400},
      {"2.5e-7", 2.5, -7},
      {"1e+5", 1, 5},
      {"1E+20", 1, 20},
      {"1.5E400", 1.5, 400},
      {"-1E400", -1, 400},
      {"1E-400", 1, -400},
      {" 42 ", 4.2, 1},
      {".5", 5, -1},
      {"5.", 5, 0},
      {"0", 0, 0},
      {"-0", 0, 0},
      {"0.000e9", 0, 0},
      {"Infinity", kInf, 0},
      {"-Infinity", -kInf, 0},
      {"NaN", kNaN, 0},
  };
  for (const ParseCase& c : good) {
    SCOPED_TRACE(c.text);
    auto v = BigValue::Parse(c.text);
    // ASSERT stops the test here, since the next line reads the optional's value.
    ASSERT_TRUE(v.has_value());
    ExpectParts(*v, c.m, c.e);
  }
  // Thirty digits are more than a double holds: the mantissa keeps the leading ones, and the
  // exponent still counts all of them, giving 29.
  const BigValue longText = *BigValue::Parse("123456789012345678901234567890");
  EXPECT_NEAR(longText.mantissa, 1.2345678901234568, 1e-15);
  EXPECT_EQ(longText.exponent, 29);
  // A typed amount that reads as a double reads as that same double.
  EXPECT_EQ(*BigValue::Parse("0.3"), BigValue(0.3));
  EXPECT_EQ(*BigValue::Parse("1234.56"), BigValue(1234.56));
  // The whole text has to be a number, so a suffix or a second point refuses it. A comma is
  // refused at the front and a space between digits, and an exponent too large for 64 bits gives
  // no value instead of infinity.
  const char* bad[] = {"",
                       "  ",
                       "abc",
                       "2.5k",
                       "5d",
                       "1e",
                       "e5",
                       "1.2.3",
                       ",5",
                       "1e5.5",
                       "1E5e3",
                       "--1",
                       "1e+-5",
                       "1e+",
                       "1e99999999999999999999",
                       "1E99999999999999999999",
                       "0x10",
                       "1 000"};
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(BigValue::Parse(text).has_value());
  }
}

struct TextCase {
  BigValue value;
  const char* format;
  const char* text;
};

TEST(BigValue, TextForms) {
  // An empty format prints plain digits from 0.0001 up to below 1e15 and mantissa with exponent
  // outside that. Fixed formats round halves away from zero, so 2.5 in F0 gives 3 although Round
  // gives 2. In the N0 row for 1.23456789012345678e17, fifteen digits are kept and the rest are
  // zeros.
  const TextCase cases[] = {
      {BigValue(1.5, 400), "", "1.5e400"},
      {BigValue(1.5, 400), "G3", "1.5e400"},
      {BigValue(1.234, 305), "G3", "1.23e305"},
      {BigValue(9.996, 305), "G3", "1e306"},  // the rounded mantissa carries into the exponent
      {BigValue(-2, 500), "", "-2e500"},
      {BigValue(1, -400), "", "1e-400"},
      {BigValue(1000), "", "1000"},
      {BigValue(1234.5), "", "1234.5"},
      {BigValue(123456789012345.0), "", "123456789012345"},
      {BigValue(1, 15), "", "1e15"},
      {BigValue(0.001), "", "0.001"},
      {BigValue(0.0001), "", "0.0001"},
      {BigValue(0.00001), "", "1e-5"},
      {BigValue(), "", "0"},
      {BigValue(), "G3", "0"},
      {BigValue::NaN(), "N2", "NaN"},
      {BigValue::PositiveInfinity(), "", "Infinity"},
      {BigValue::NegativeInfinity(), "F0", "-Infinity"},
      {BigValue(999999999), "N2", "999,999,999.00"},  // below 1e17 as the equal double
      {BigValue(1234.6), "F0", "1235"},
      {BigValue(2.5), "F0", "3"},
      {BigValue(0.125), "N2", "0.13"},
      {BigValue(1.5, 20), "N0", "150,000,000,000,000,000,000"},
      {BigValue(1.5, 20), "F0", "150000000000000000000"},
      {BigValue(1.5, 20), "N2", "150,000,000,000,000,000,000.00"},
      {BigValue(-1.23456789012345678, 17), "N0", "-123,456,789,012,346,000"},
      {BigValue(9.9999999999999995, 17), "F0", "1000000000000000000"},
      {BigValue(1.5, 1000), "F0", "1.5e1000"},  // fixed digits stop at a thousand
      {BigValue(1.5, 400), "E2", "1.50E+400"},
      {BigValue(1234567), "#,0", "1,234,567"},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " in '" + c.format + "'");
    EXPECT_EQ(c.value.ToString(c.format), c.text);
  }
}

TEST(BigValue, TextReadsBack) {
  // These values have short mantissas, so their text holds every digit and reads back as the same
  // value.
  for (BigValue v : {BigValue(1.5, 400), BigValue(-2.25, -300), BigValue(1000), BigValue(0.4), BigValue(1, 15),
                     BigValue(123456789), BigValue::PositiveInfinity(), BigValue()}) {
    SCOPED_TRACE(v.ToString());
    EXPECT_EQ(*BigValue::Parse(v.ToString()), v);
    EXPECT_EQ(*BigValue::Parse(v.ToString("F0")), Round(v));  // a preset recall: nearest whole number
  }
  // A half is the one place where the text and Round part: Round(2.5) is 2 but the text is 3, so
  // halves are kept out of the loop above.
  EXPECT_EQ(*BigValue::Parse(BigValue(2.5).ToString("F0")), BigValue(3));  // the text rounds halves up
}

}  // namespace
}  // namespace vork

namespace vork {
namespace {

// The conversion from a double as it stood before its fast paths (one test of the divisor per sign, the
// tables read from decimal text): the reference the shortcuts must match bit for bit.
struct ReferenceTables {
  // pos[k] holds 10^k and neg[k] holds 10^-k. The sizes cover the exponents of the double range,
  // 308 upwards and 323 downwards.
  double pos[309], neg[324];
  ReferenceTables() {
    for (int k = 0; k < 309; ++k) pos[k] = std::strtod(("1e" + std::to_string(k)).c_str(), nullptr);
    for (int k = 0; k < 324; ++k) neg[k] = std::strtod(("1e-" + std::to_string(k)).c_str(), nullptr);
  }
};
// Filled once before main runs, so the tests can read it without any setup.
const ReferenceTables kRef;

// Declared ahead because ReferenceConvert, which comes first, calls it for subnormal values.
BigValue ReferenceDivide(const BigValue& a, const BigValue& b);

// Estimates the decimal exponent from the binary one, raises it by one where the next power of ten
// already fits, scales the value by that power, and shifts the mantissa once if rounding took it
// out of range.
BigValue ReferenceConvert(double value) {
  // Catches -0 as well, which compares equal to 0, and returns the canonical zero.
  if (value == 0) return BigValue();
  if (!std::isfinite(value)) return BigValue::Raw(value, 0);
  double magnitude = std::fabs(value);
  // fabs has cleared the sign bit, so the shift leaves just the eleven exponent bits.
  int biased = static_cast<int>(std::bit_cast<std::uint64_t>(magnitude) >> 52);
  // An exponent field of 0 marks a subnormal, whose size the field doesn't show. Multiplying by
  // 2^64 makes even the smallest one normal, so the recursion goes one level deep, and the
  // division takes the factor out again.
  if (biased == 0)
    return ReferenceDivide(ReferenceConvert(value * 18446744073709551616.0), ReferenceConvert(18446744073709551616.0));
  // The product and shift multiply the binary exponent by about 0.30103, the decimal logarithm of
  // 2, and round down. For 1000 the binary exponent is 9, which gives 2; the next line finds that
  // 10^3 fits and makes it 3.
  int e10 = static_cast<int>((static_cast<std::int64_t>(biased - 1023) * 1292913986) >> 32);
  // The limit of 308 keeps the lookup inside the table for the largest doubles; negative exponents
  // are looked up in the other table.
  if (e10 + 1 >= 0 ? (e10 + 1 <= 308 && magnitude >= kRef.pos[e10 + 1]) : magnitude >= kRef.neg[-(e10 + 1)]) ++e10;
  // For a negative exponent the value is multiplied by the positive power instead of divided by
  // the inexact negative one. The choice affects the last bit, so it belongs to what is being
  // compared.
  double m = e10 >= 0 ? value / kRef.pos[e10] : value * kRef.pos[-e10];
  if (std::fabs(m) >= 10) {
    m /= 10;
    ++e10;
  } else if (std::fabs(m) < 1) {
    m *= 10;
    --e10;
  }
  return BigValue::Raw(m, e10);
}

// Two mantissas from 1 up to 10 have a quotient above 0.1 and below 10, so one shift is enough: 3
// / 4 is 0.75 and becomes 7.5 with the exponent one lower. Zero, infinity and NaN are not handled,
// so callers pass finite, nonzero operands.
BigValue ReferenceDivide(const BigValue& a, const BigValue& b) {
  double m = a.mantissa / b.mantissa;
  if (std::fabs(m) < 1) return BigValue::Raw(m * 10, a.exponent - b.exponent - 1);
  return BigValue::Raw(m, a.exponent - b.exponent);
}

// ASSERT in a helper leaves just the helper, so a loop that calls it carries on and one fault can
// be reported many times.
void ExpectSameBits(const BigValue& got, const BigValue& want, double from) {
  ASSERT_EQ(std::bit_cast<std::uint64_t>(got.mantissa), std::bit_cast<std::uint64_t>(want.mantissa))
      << from << ": " << got << " instead of " << want;
  ASSERT_EQ(got.exponent, want.exponent) << from;
}

TEST(BigValueSpeedUps, ConversionIsBitIdenticalToTheTableFreeForm) {
  // Every power of ten of the double range and its neighbours, where the exponent estimate and the divisor
  // matter most; then random bit patterns over the whole range, subnormals included.
  for (int k = -323; k <= 308; ++k) {
    double p = std::strtod(("1e" + std::to_string(k)).c_str(), nullptr);
    double below = p, above = p;
    // The first round tests the power itself and the other three its neighbours on both sides.
    // 1e-323 is two steps above zero, so its last two rounds test zero with either sign.
    for (int step = 0; step < 4; ++step) {
      for (double v : {below, above, -below, -above}) ExpectSameBits(BigValue(v), ReferenceConvert(v), v);
      below = std::nextafter(below, 0.0);
      above = std::nextafter(above, kInf);
    }
  }
  std::mt19937_64 rng(2024);
  for (int i = 0; i < 2000000; ++i) {
    double v = std::bit_cast<double>(rng());
    // Random bits give infinity or NaN whenever the exponent field is all ones, about once in
    // 2048; those are left out.
    if (!std::isfinite(v)) continue;
    ExpectSameBits(BigValue(v), ReferenceConvert(v), v);
  }
  std::uniform_real_distribution<double> small(-20, 20), fraction(0.09, 1.01);
  for (int i = 0; i < 200000; ++i) {
    double v = small(rng);
    ExpectSameBits(BigValue(v), ReferenceConvert(v), v);
    v = i % 2 == 0 ? fraction(rng) : -fraction(rng);  // a logarithm's size, around the tenth and one
    ExpectSameBits(BigValue(v), ReferenceConvert(v), v);
  }
}

TEST(BigValueSpeedUps, QuotientNormalisesAsBeforeAtTheEdgeOfOne) {
  // The quotient is shifted by the operands' order; a dividend one ulp below the divisor is the closest call.
  std::mt19937_64 rng(99);
  std::uniform_real_distribution<double> mantissa(1, 10);
  for (int i = 0; i < 500000; ++i) {
    BigValue b(mantissa(rng), i % 7);
    // A third of the dividends are one step below the divisor, a third equal it, and the rest are
    // unrelated, so both sides of a quotient of one are tested.
    double am = i % 3 == 0 ? std::nextafter(b.mantissa, 0.0) : (i % 3 == 1 ? b.mantissa : mantissa(rng));
    // A divisor mantissa of exactly 1 would put the dividend just below 1, which is not in normal
    // form.
    if (am < 1) am = 1;
    BigValue a = BigValue::Raw(i % 5 == 0 ? -am : am, 3);
    ExpectSameBits(a / b, ReferenceDivide(a, b), am);
  }
}

TEST(BigValueSpeedUps, SquareRootPowerIsTheCorrectlyRoundedRoot) {
  EXPECT_EQ(bigvalue_detail::kHalfPowersOfTen[1], std::sqrt(10.0));
  EXPECT_EQ(bigvalue_detail::kHalfPowersOfTen[1], std::pow(10.0, 0.5));  // what the general power multiplied by
  std::mt19937_64 rng(5);
  std::uniform_real_distribution<double> mantissa(1, 10);
  for (int i = 0; i < 200000; ++i) {
    const std::int64_t e = static_cast<std::int64_t>(rng() % 2001) - 1000;
    const BigValue v = BigValue::Raw(mantissa(rng), e);
    const BigValue r = Pow(v, 0.5);
    // Integer division rounds toward zero, so the negative side is worked out separately: -7 gives
    // -(8 / 2) = -4 and -6 gives -(7 / 2) = -3.
    const std::int64_t half = e >= 0 ? e / 2 : -((1 - e) / 2);  // floor(e / 2)
    ASSERT_EQ(r.exponent, half) << v;
    // For an odd exponent the left-over power of ten goes into the mantissa as the root of 10. The
    // remainder of a negative odd number is -1, so the test is against 0 and not 1.
    ASSERT_EQ(r.mantissa, std::sqrt(v.mantissa) * (e % 2 == 0 ? 1.0 : std::sqrt(10.0))) << v;
  }
  ExpectParts(Pow(BigValue(4, 400), 0.5), 2, 200);
  ExpectParts(Pow(BigValue(9, -7), 0.5), 3 * std::sqrt(10.0), -4);
  EXPECT_TRUE(Pow(BigValue(-4), 0.5).IsNaN());
  ExpectParts(Pow(BigValue(), 0.5), 0, 0);
  ExpectParts(Pow(BigValue::PositiveInfinity(), 0.5), kInf, 0);
  EXPECT_TRUE(Pow(BigValue::NaN(), 0.5).IsNaN());
}

TEST(BigValueSpeedUps, WholeResultExponentsTakeTheSamePowerAsBefore) {
  // A value below ten under any power, and any value squared, has a whole result exponent: the factor
  // 10^0 that was a call is 1 now, with the same result bits (the generator's 3^(s × log + c) is one).
  std::mt19937_64 rng(8);
  std::uniform_real_distribution<double> mantissa(1, 10), power(-40, 40);
  for (int i = 0; i < 100000; ++i) {
    const double m = mantissa(rng), p = power(rng);
    const BigValue got = Pow(BigValue(m), p);
    const BigValue want = ReferenceConvert(std::pow(m, p) * std::pow(10.0, 0.0));
    ExpectSameBits(got, want, m);
    const volatile double two = 2;  // a call of pow, as in the game's code, not the compiler's m × m
    const BigValue squared = Pow(BigValue::Raw(m, 40), two);
    // The square of the mantissa is converted by itself and then moved up by 80, twice the
    // exponent of 40 that went in.
    ExpectSameBits(squared, ReferenceConvert(std::pow(m, two) * std::pow(10.0, 0.0)) * BigValue(1, 80), m);
  }
}

// A power of ten as divisor skips the division, and one test of the mantissas' sum stands for both finiteness
// tests of an addition and a comparison: the same bits and answers as the general forms, specials included.
TEST(BigValueSpeedUps, ShortcutsOfDivisionAdditionAndComparisonGiveTheGeneralResults) {
  std::mt19937_64 rng(31);
  std::uniform_real_distribution<double> mantissa(1, 10);
  const double specials[] = {kInf, -kInf, std::numeric_limits<double>::quiet_NaN(), 0.0};
  // Every eleventh index gives infinity of either sign, NaN or zero in turn, and some of the
  // others a mantissa of exactly 1, which is the case the division shortcut looks for. The
  // exponents run from -20 to 20.
  const auto pick = [&](int i) {
    if (i % 11 == 0) return BigValue::Raw(specials[(i / 11) % 4], 0);
    const double m = i % 2 == 0 ? mantissa(rng) : -mantissa(rng);
    return BigValue::Raw(i % 13 == 0 ? 1.0 : m, static_cast<std::int64_t>(rng() % 41) - 20);
  };
  for (int i = 0; i < 300000; ++i) {
    // The second index runs differently from the first, so special and ordinary values meet in
    // many pairings.
    const BigValue a = pick(i), b = pick(i * 7 + 3);
    const BigValue tens = BigValue::Raw(1.0, static_cast<std::int64_t>(rng() % 61) - 30);
    // ReferenceDivide has no handling for special values, so just finite, nonzero dividends are
    // compared.
    if (a.IsFinite() && !a.IsZero()) ExpectSameBits(a / tens, ReferenceDivide(a, tens), a.mantissa);
    const bool unordered = bigvalue_detail::Unordered(a, b);
    // Compare is asked for an order when there is one; with a NaN on either side both operators
    // must answer false.
    const int order = unordered ? 0 : bigvalue_detail::Compare(a, b);
    ASSERT_EQ(a < b, !unordered && order < 0) << a << " < " << b;
    ASSERT_EQ(a <= b, !unordered && order <= 0) << a << " <= " << b;
    const BigValue sum = a + b;
    if (!a.IsFinite() || !b.IsFinite()) {
      // With a special value involved, adding the mantissas as doubles gives the right answer
      // whatever the exponents: infinity plus a finite value is infinity, and opposite infinities
      // give NaN.
      const double want = a.mantissa + b.mantissa;
      ASSERT_EQ(std::isnan(sum.mantissa), std::isnan(want)) << a << " + " << b;
      if (!std::isnan(want)) ExpectParts(sum, want, 0);
    }
  }
}

// log10 of a mantissa may be composed from std::log as the C library composes its own log10; whichever form
// start-up picked, it must be the library's log10 bit for bit: around every power of two and of ten of the
// double range, and on random mantissas of every binade from 1 to 10. A difference here is a moved result.
TEST(BigValueSpeedUps, LogarithmOfAMantissaIsTheLibrarysLog10) {
  const auto expectSame = [](double m) {
    ASSERT_EQ(std::bit_cast<std::uint64_t>(bigvalue_detail::Log10AtLeastOne(m)),
              std::bit_cast<std::uint64_t>(std::log10(m)))
        << std::hexfloat << m << " (composed from log: " << bigvalue_detail::kComposedLog10InUse << ")";
  };
  for (int k = 0; k <= 1023; ++k) {
    double p = std::ldexp(1.0, k), below = p, above = p;
    for (int step = 0; step < 3; ++step) {
      // The function is meant for arguments of at least 1, so the neighbours just below 1 are
      // skipped.
      if (below >= 1) expectSame(below);
      if (above < kInf) expectSame(above);
      below = std::nextafter(below, 0.0);
      above = std::nextafter(above, kInf);
    }
  }
  for (int k = 0; k <= 308; ++k) {
    double p = std::strtod(("1e" + std::to_string(k)).c_str(), nullptr);
    expectSame(p);
    expectSame(std::nextafter(p, kInf));
    if (k > 0) expectSame(std::nextafter(p, 0.0));
  }
  std::mt19937_64 rng(17);
  for (int i = 0; i < 2000000; ++i) {
    // The exponent fields 1023 to 1026 pick the four binades in turn, so [1, 2) gets as many
    // samples as [8, 16). The last reaches past 10, and the check below drops what no mantissa can
    // be.
    const std::uint64_t binade = 1023 + static_cast<std::uint64_t>(i % 4);  // [1, 2) up to [8, 16)
    const double m = std::bit_cast<double>((rng() & 0x000fffffffffffffULL) | (binade << 52));
    if (m < 10) expectSame(m);
  }
  // Through Log10: the exponent added to the mantissa's logarithm, the special mantissas as before, and a
  // raw mantissa below one (left by Raw) still counted with its exponent.
  EXPECT_EQ(Log10(BigValue(3, 7)), 7 + std::log10(3.0));
  EXPECT_EQ(Log10(BigValue(1, -4)), -4.0);
  // Raw leaves 0.5 unnormalised, so Log10 cannot assume a mantissa of at least 1 and must still
  // give 3 + log10(0.5).
  EXPECT_EQ(Log10(BigValue::Raw(0.5, 3)), 3 + std::log10(0.5));
  EXPECT_EQ(Log10(BigValue::Raw(123, 3)), 3 + std::log10(123.0));
  EXPECT_EQ(Log10(BigValue()), -kInf);
  EXPECT_EQ(Log10(BigValue::PositiveInfinity()), kInf);
  EXPECT_TRUE(std::isnan(Log10(BigValue(-2, 5))));
  EXPECT_TRUE(std::isnan(Log10(BigValue::NaN())));
  EXPECT_TRUE(std::isnan(Log10(BigValue::NegativeInfinity())));
}

// The composed form is taken only where it is the loaded library's log10: a library that composes it
// another way (here one that fuses the first product and sum, as a build with fused multiply-adds may) is
// refused, and then Log10 is std::log10 itself.
TEST(BigValueSpeedUps, ComposedLogarithmIsRefusedWhereTheLibraryDiffers) {
  // The check has to accept the form it is built around, or the refusals below would prove
  // nothing.
  EXPECT_TRUE(bigvalue_detail::ComposedLog10Agrees(bigvalue_detail::ComposedLog10));
  const auto fused = [](double m) {
    // Splits m into 2^k times a rest from 1 up to 2. The result is the rest's logarithm plus k
    // times log10(2), whose value is given in a large and a small part to keep more digits.
    const double k = std::floor(std::log2(m)), r = m / std::exp2(k);
    return std::fma(4.34294481903251816668e-01, std::log(r), k * 3.69423907715893078616e-13) +
           k * 3.01029995663611771306e-01;
  };
  EXPECT_FALSE(bigvalue_detail::ComposedLog10Agrees(fused));
  // Differs from the accepted form at one argument and by one step, so the check has to compare
  // exact bits and include 2 among its arguments.
  const auto oneUlpOffAtTwo = [](double m) {
    return m == 2 ? std::nextafter(bigvalue_detail::ComposedLog10(m), 1.0) : bigvalue_detail::ComposedLog10(m);
  };
  EXPECT_FALSE(bigvalue_detail::ComposedLog10Agrees(oneUlpOffAtTwo));
#if defined(__GLIBC__)
  // With glibc, the choice made at start-up must be what the same check says about the log10 that
  // is loaded now.
  EXPECT_EQ(bigvalue_detail::kComposedLog10InUse,
            bigvalue_detail::ComposedLog10Agrees([](double m) { return std::log10(m); }));
#endif
}

TEST(BigValueSpeedUps, FloorAndCeilingOfTinyValuesKeepTheirSign) {
  struct Case {
    BigValue in;
    double floor, ceiling;
  };
  // Values such as -1e-400 turn into 0 as a double, so their sign has to decide: the floor is -1
  // and the ceiling 0, while 1e-400 gives 0 and 1. The rows with exponent -1 are the largest
  // values that still lie between -1 and 1.
  const Case cases[] = {
      {BigValue(1, -330), 0, 1},    {BigValue(1, -400), 0, 1},
      {BigValue(-1, -330), -1, 0},  {BigValue(-1, -400), -1, 0},
      {BigValue(5, -1), 0, 1},      {BigValue(-5, -1), -1, 0},
      {BigValue(9.99, -1), 0, 1},   {BigValue(-9.99, -1), -1, 0},
      {BigValue(1, kMinExp), 0, 1}, {BigValue::Raw(-2, kMinExp), -1, 0},
      {BigValue(), 0, 0},           {BigValue(1.5), 1, 2},
      {BigValue(-1.5), -2, -1},     {BigValue(2.5, 3), 2500, 2500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in.ToString());
    // The expected double goes through BigValue to get its parts, so 2500 is compared as 2.5 with
    // exponent 3.
    ExpectParts(Floor(c.in), BigValue(c.floor).mantissa, BigValue(c.floor).exponent);
    ExpectParts(Ceiling(c.in), BigValue(c.ceiling).mantissa, BigValue(c.ceiling).exponent);
  }
  // Rounding takes the same tiny negative to zero, and that zero must carry no sign.
  ExpectParts(Round(BigValue(-1, -400)), 0, 0);
}

}  // namespace
}  // namespace vork
