/*
 * Checks that a seeded generator yields the .NET number stream and can resume it from a captured
 * state. Known first draws anchor the stream; the other tests compare two generators drawn in
 * lockstep, watch the bounds of the draws, or hand back a spoiled state.
 */
#include "platform/SeededRandom.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace vork::platform {
namespace {

// First draws of .NET's System.Random, as published for these seeds.
TEST(SeededRandomTest, FirstDrawsMatchDotNet) {
  struct Case {
    std::int32_t seed;
    std::int32_t first;
  };
  const Case cases[] = {{0, 1559595546}, {1, 534011718}, {42, 1434747710}};
  for (const auto& c : cases) {
    SeededRandom r(c.seed);
    EXPECT_EQ(r.Next(), c.first) << "seed " << c.seed;
  }
}

TEST(SeededRandomTest, SeedSignAndMostNegativeSeed) {
  // The seed's magnitude is used, and the most negative int stands for the largest.
  SeededRandom a(12345), b(-12345), c(INT32_MIN), d(INT32_MAX);
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(a.Next(), b.Next());
    EXPECT_EQ(c.Next(), d.Next());
  }
}

TEST(SeededRandomTest, DrawsStayInRange) {
  SeededRandom r(7);
  for (int i = 0; i < 10000; ++i) {
    const double d = r.NextDouble();
    ASSERT_GE(d, 0.0);
    ASSERT_LT(d, 1.0);
    const std::int32_t n = r.Next(10);
    ASSERT_GE(n, 0);
    ASSERT_LT(n, 10);
    const std::int32_t m = r.Next(-5, 5);
    ASSERT_GE(m, -5);
    ASSERT_LT(m, 5);
    // This span is 4294967295 wide, more than a 32-bit int can hold, so a width worked out in int
    // would overflow here.
    const std::int32_t big = r.Next(INT32_MIN, INT32_MAX);
    ASSERT_LT(big, INT32_MAX);
  }
}

TEST(SeededRandomTest, DoubleIsTheIntDrawScaled) {
  SeededRandom a(99), b(99);
  // Compared exactly, so the double has to come from multiplying by the reciprocal; a division can
  // round differently. Both sides use up one draw per turn, which keeps a and b in step.
  for (int i = 0; i < 100; ++i) EXPECT_EQ(a.NextDouble(), b.Next() * (1.0 / 2147483647));
}

TEST(SeededRandomTest, StateResumesTheStreamExactly) {
  SeededRandom r(2024);
  for (int i = 0; i < 70; ++i) r.Next();  // past one turn of the 55-entry table
  auto resumed = SeededRandom::FromState(r.GetState());
  ASSERT_TRUE(resumed.has_value());
  for (int i = 0; i < 200; ++i) EXPECT_EQ(resumed->Next(), r.Next());
}

TEST(SeededRandomTest, StateWithIndexOutsideTheTableIsRefused) {
  SeededRandom::State s = SeededRandom(1).GetState();
  s.inext = 56;
  EXPECT_FALSE(SeededRandom::FromState(s).has_value());
  // Back to 0, so that the second refusal turns on inextp.
  s.inext = 0;
  s.inextp = -1;
  EXPECT_FALSE(SeededRandom::FromState(s).has_value());
}

}  // namespace
}  // namespace vork::platform
