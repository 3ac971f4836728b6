// A kept result is found only for the very bits it was kept with, and a key longer than its room refuses
// the input instead of dropping it.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>

#include "core/base/KeptResult.h"

namespace vork {
namespace {

using Key = InputKey<4>;

Key Of(double a, const BigValue& b, std::int32_t c) {
  Key k;
  k << a << b << c;
  return k;
}

TEST(KeptResult, FoundOnlyForTheSameBits) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  KeptResult<4, int> kept;
  EXPECT_EQ(kept.Find(Of(1, BigValue(5), 2)), nullptr) << "nothing kept yet";
  EXPECT_EQ(kept.Keep(Of(1, BigValue(5), 2), 7), 7);
  ASSERT_NE(kept.Find(Of(1, BigValue(5), 2)), nullptr);
  EXPECT_EQ(*kept.Find(Of(1, BigValue(5), 2)), 7);

  struct Case {
    const char* input;
    Key key;
  };
  const Case misses[] = {
      {"the double", Of(1.0000000000000002, BigValue(5), 2)},
      {"a big value's exponent alone", Of(1, BigValue(5, 1), 2)},
      {"a big value's mantissa alone", Of(1, BigValue(5.000000000000001), 2)},
      {"the integer", Of(1, BigValue(5), -2)},
  };
  for (const Case& c : misses) EXPECT_EQ(kept.Find(c.key), nullptr) << c.input;
  kept.Keep(Of(0.0, BigValue(5), 2), 1);
  EXPECT_EQ(kept.Find(Of(-0.0, BigValue(5), 2)), nullptr) << "a zero of the other sign (1 / x tells them apart)";

  kept.Keep(Of(nan, BigValue(5), 2), 3);  // the same input that is not a number is the same input
  ASSERT_NE(kept.Find(Of(nan, BigValue(5), 2)), nullptr);
  kept.Forget();
  EXPECT_EQ(kept.Find(Of(nan, BigValue(5), 2)), nullptr);
}

TEST(KeptResult, AKeyWithoutRoomForAnInputThrows) {
  InputKey<3> k;
  k << 1.0 << BigValue(2);  // a big value takes two places
  EXPECT_THROW(k << 3, std::out_of_range);
}

}  // namespace
}  // namespace vork
