/*
 * Holds the numeric helpers to exact results for rounding, wrapping arithmetic, casts, clamping
 * and single precision. The three ways from double to a 32-bit integer differ at the edges: for
 * NaN, ToInt32Truncate gives the minimum value, TryConvertToInt32 returns false and ClampToInt32
 * gives 0. Table cases run under SCOPED_TRACE, so a failure names its input.
 */
#include "platform/CsNumeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vork::cs {
namespace {

constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

TEST(CsNumeric, RoundHalvesToEven) {
  struct Case {
    double in, out;
  };
  // 0.49999999999999994 is the largest double below one half, and adding 0.5 to it gives 1.0, so
  // floor(x + 0.5) would fail here. 4503599627370497 is 2^52 + 1, where doubles have no fraction
  // bits and that addition would move the value.
  const Case cases[] = {
      {0.5, 0},
      {1.5, 2},
      {2.5, 2},
      {3.5, 4},
      {-0.5, 0},
      {-2.5, -2},
      {-3.5, -4},
      {12.5, 12},
      {13.5, 14},
      {2.4, 2},
      {2.6, 3},
      {-2.6, -3},
      {0.49999999999999994, 0},
      {4503599627370497.0, 4503599627370497.0},
      {1e300, 1e300},
      {-7, -7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    // Negative zero compares equal to 0, so the -0.5 case does not check the sign.
    EXPECT_EQ(Round(c.in), c.out);
  }
  EXPECT_TRUE(std::isnan(Round(kNaN)));
  EXPECT_EQ(Round(kInf), kInf);
  EXPECT_EQ(Round(2.5f), 2.0f);
  EXPECT_EQ(Round(3.5f), 4.0f);
}

TEST(CsNumeric, RoundWithDecimalsScalesThenRoundsToEven) {
  EXPECT_EQ(Round(999.9996, 3), 1000.0);
  EXPECT_EQ(Round(1.125, 2), 1.12);  // exact tie: even neighbour
  EXPECT_EQ(Round(1.375, 2), 1.38);
  EXPECT_EQ(Round(12.3456, 0), 12.0);
  EXPECT_EQ(Round(-1.125, 2), -1.12);
  EXPECT_EQ(Round(1e17 + 0.0, 3), 1e17);  // past 1e16 left untouched
}

TEST(CsNumeric, ThirtyTwoBitArithmeticWraps) {
  EXPECT_EQ(WrapAdd(kIntMax, 1), kIntMin);
  EXPECT_EQ(WrapAdd(kIntMin, -1), kIntMax);
  EXPECT_EQ(WrapSub(kIntMin, 1), kIntMax);
  EXPECT_EQ(WrapSub(0, kIntMin), kIntMin);
  EXPECT_EQ(WrapMul(65536, 65536), 0);
  // The true product is 2147488281, and taking away 2^32 leaves -2147479015.
  EXPECT_EQ(WrapMul(46341, 46341), -2147479015);
  EXPECT_EQ(WrapMul(-1, kIntMin), kIntMin);
  EXPECT_EQ(WrapNeg(kIntMin), kIntMin);
  EXPECT_EQ(WrapNeg(5), -5);
  EXPECT_EQ(WrapAdd64(std::numeric_limits<std::int64_t>::max(), 1), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(WrapMul64(std::int64_t{1} << 62, 4), 0);
}

TEST(CsNumeric, UncheckedCastsTruncateAndGiveMinValueOutOfRange) {
  struct Case {
    double in;
    std::int32_t out;
  };
  // The limit applies after the fraction is dropped: 2147483647.9 still fits, 2147483648.0 does
  // not.
  const Case cases[] = {
      {2.9, 2},
      {-2.9, -2},
      {0.999, 0},
      {2147483647.9, kIntMax},
      {-2147483648.9, kIntMin},
      {2147483648.0, kIntMin},
      {-2147483649.0, kIntMin},
      {1e20, kIntMin},
      {kNaN, kIntMin},
      {kInf, kIntMin},
      {-kInf, kIntMin},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(ToInt32Truncate(c.in), c.out);
  }
  EXPECT_EQ(ToInt64Truncate(-3.7), -3);
  EXPECT_EQ(ToInt64Truncate(9.3e18), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(ToInt64Truncate(kNaN), std::numeric_limits<std::int64_t>::min());
  // 2^53 + 1 has no double of its own, so the literal is already 9007199254740992 before the call.
  EXPECT_EQ(ToInt64Truncate(9007199254740993.0), 9007199254740992);
}

TEST(CsNumeric, ConvertToInt32RoundsToEvenAndRefusesOverflow) {
  struct Case {
    double in;
    bool ok;
    std::int32_t out;
  };
  // Rounding comes before the range check: 2147483647.5 ties to the even 2147483648 and is
  // refused, while -2147483648.5 ties to -2147483648 and fits.
  const Case cases[] = {
      {2.5, true, 2},
      {3.5, true, 4},
      {-2.5, true, -2},
      {-3.5, true, -4},
      {2.51, true, 3},
      {2147483647.4, true, kIntMax},
      {2147483647.5, false, 0},
      {-2147483648.5, true, kIntMin},
      {-2147483648.6, false, 0},
      {kNaN, false, 0},
      {kInf, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    // A value no case expects, showing that a refused conversion leaves the output untouched.
    std::int32_t out = 77;
    EXPECT_EQ(TryConvertToInt32(c.in, out), c.ok);
    EXPECT_EQ(out, c.ok ? c.out : 77);
  }
}

TEST(CsNumeric, ClampSaturatesToTheIntRange) {
  EXPECT_EQ(ClampToInt32(3e12), kIntMax);
  EXPECT_EQ(ClampToInt32(2147483647.0), kIntMax);
  EXPECT_EQ(ClampToInt32(-3e12), kIntMin);
  EXPECT_EQ(ClampToInt32(kNaN), 0);
  EXPECT_EQ(ClampToInt32(-12.7), -12);
  EXPECT_EQ(ClampToInt32(Single(1e10)), kIntMax);
}

TEST(CsNumeric, SingleFactorsKeepFloatPrecision) {
  float a = Single(15.1);
  EXPECT_EQ(static_cast<double>(a), 15.100000381469727);
  float product = a * Single(3.0);  // float × float stays float
  // In double the product would stay 45.30000114440918; the float result is rounded once more.
  EXPECT_EQ(static_cast<double>(product), 45.30000305175781);
  double promoted = 2.0 * a;  // double × float promotes
  EXPECT_EQ(promoted, 30.200000762939453);
}

}  // namespace
}  // namespace vork::cs
