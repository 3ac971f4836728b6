/*
 * Pins the level-to-triangle formula, level × (level + 1) / 2, its inverse, and the query for a
 * focused text field. The big-number forms are measured against the double ones where both fit,
 * then alone at 10^200, where a double overflows to infinity.
 */
#include "core/base/Utils.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vork {
namespace {

TEST(Triangle, DoubleFormKeepsFractions) {
  struct Case {
    double level;
    double triangle;
  };
  // Fractions go through unrounded: 2.5 × 3.5 / 2 = 4.375. At -1 the second factor is zero, so the
  // result is 0.
  const Case cases[] = {{0, 0}, {1, 1}, {4, 10}, {2.5, 4.375}, {1e6, 500'000'500'000}, {-1, 0}};
  for (const Case& c : cases) EXPECT_EQ(Utils::Triangle(c.level), c.triangle) << c.level;
  EXPECT_TRUE(std::isinf(Utils::Triangle(1e200)));  // past double range; the big form carries on
}

TEST(Triangle, ReverseIsTheFractionalLevel) {
  EXPECT_EQ(Utils::ReverseTriangle(10), 4);
  EXPECT_EQ(Utils::ReverseTriangle(0), 0);
  EXPECT_NEAR(Utils::ReverseTriangle(12), 4.4244289, 1e-7);
  EXPECT_EQ(std::floor(Utils::ReverseTriangle(12)), 4);
  EXPECT_EQ(Utils::ReverseTriangle(500'000'500'000), 1e6);
  // The curve's lowest point is -0.125, at level -0.5. No real level lies below it, so -1 gives
  // NaN.
  EXPECT_EQ(Utils::ReverseTriangle(-0.125), -0.5);
  EXPECT_TRUE(std::isnan(Utils::ReverseTriangle(-1)));
}

TEST(Triangle, BigFormAgreesWithDoubleAndPassesDoubleRange) {
  const double levels[] = {0, 1, 4, 2.5, 123'456.75, 1e15};
  for (double level : levels) {
    const double expected = Utils::Triangle(level);
    // The tolerance scales with the expected value, so at level 0 it is zero and the match must be
    // exact.
    EXPECT_NEAR(Utils::Triangle(BigValue(level)).ToDouble(), expected, expected * 1e-15) << level;
    const double back = Utils::ReverseTriangle(expected);
    EXPECT_NEAR(Utils::ReverseTriangle(BigValue(expected)).ToDouble(), back, 1e-9 + back * 1e-15) << level;
  }
  // 10^200 × (10^200 + 1) / 2 = 5 × 10^399.
  BigValue big = Utils::Triangle(BigValue(1.0, 200));
  EXPECT_EQ(big.exponent, 399);
  EXPECT_NEAR(big.mantissa, 5.0, 1e-12);
  BigValue level = Utils::ReverseTriangle(big);
  EXPECT_EQ(level.exponent, 200);
  EXPECT_NEAR(level.mantissa, 1.0, 1e-12);
  EXPECT_TRUE(Utils::ReverseTriangle(BigValue(-1.0)).IsNaN());
}

TEST(IsUIElementActive, OnlyWhileATextFieldHasTheSelection) {
  platform::Input input;
  EXPECT_FALSE(Utils::IsUIElementActive(input));
  input.SetTextFieldFocused(true);
  EXPECT_TRUE(Utils::IsUIElementActive(input));
  input.SetTextFieldFocused(false);
  EXPECT_FALSE(Utils::IsUIElementActive(input));
}

}  // namespace
}  // namespace vork
