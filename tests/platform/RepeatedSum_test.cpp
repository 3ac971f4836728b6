// Repeated additions in runs: every result is the one the additions one by one give, bit for bit.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/RepeatedSum.h"

namespace vork::test {
namespace {

using cs::RepeatedSum;

// Comparing bit patterns tells -0.0 from 0.0, which == treats as equal, and catches a difference
// in the last digit that a tolerance would hide.
std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }

struct Case {
  const char* what;
  double start, addend;
  std::uint64_t count;
};

// From 2^53 up, neighbouring doubles are 2 apart, so adding 1 lands halfway between two of them
// and rounds to the one with the even significand: 2^53 + 1 gives 2^53 again.
const double kTwo53 = 9007199254740992.0;
const double kMin = std::numeric_limits<double>::min();
const double kInf = std::numeric_limits<double>::infinity();

// Each row aims at a change in how a sum rounds. From 2^53 + 2 with an addend of 3, the first tie
// rounds to 2^53 + 4, a step of 2, and the next ones go to + 8 and + 12, steps of 4, so the first
// step cannot stand for the whole run.
const std::vector<Case> kCases = {
    {"a tenth over many binades", 0, 0.1, 1'000'000},
    {"a whole step on whole numbers", 7, 3, 1'000'000},
    {"an exact tie from an even significand stays", kTwo53, 1, 1000},
    {"a tie from an odd significand steps once differently", kTwo53 + 2, 3, 100'000},
    {"ties of a half on a half grid", 4503599627370496.0 + 1, 0.5, 100'000},
    {"a step below half a unit does nothing", 1e20, 1, 1000},
    {"falling through zero and growing below it", 1000.25, -0.3, 1'000'000},
    {"negative start falling", -3.5, -0.7, 500'000},
    {"whole subtraction down binades", 1e15 + 7, -6, 200'000},
    {"subnormals onto the lowest normal binade", 0, 4.9e-324 * 3, 1'000'000},
    {"down from the lowest normals into subnormals", kMin * 2, -kMin / 7, 100'000},
    {"a big step on a small start", 1e-3, 12345.678, 100'000},
    {"over the top to infinity", 1.7e308, 1e303, 20'000},
    {"infinity stays", kInf, 1, 10},
    {"NaN stays", std::nan(""), 1, 10},
    {"zero addend", 5, 0, 10},
    {"whole numbers up to the edge of exact", 4503599627370000.0, 1, 2000},
    {"whole negative steps", 123456789, -7, 1'000'000},
    {"negative zero and a zero addend", -0.0, 0, 3},
};

TEST(RepeatedSum, AddEqualsTheAdditionsOneByOne) {
  for (const Case& c : kCases) {
    double literal = c.start;
    for (std::uint64_t k = 0; k < c.count; ++k) literal += c.addend;
    RepeatedSum sum(c.start, c.addend);
    sum.Add(c.count);
    // NaN has many bit patterns, so these results need only both be NaN.
    if (std::isnan(literal)) {
      EXPECT_TRUE(std::isnan(sum.Value())) << c.what;
    } else {
      EXPECT_EQ(Bits(sum.Value()), Bits(literal)) << c.what << ": " << sum.Value() << " vs " << literal;
    }
  }
}

TEST(RepeatedSum, AddUntilAtLeastStopsAfterTheFirstAdditionAtTheLimit) {
  struct Stop {
    Case c;
    double limit;
  };
  // The limit is tested only after an addition. Falling from 10 by 1 with limit 9 stops at once,
  // since 9 >= 9, and returns 1; with limit 9.5 no sum qualifies, so all 100 additions are made. A
  // NaN limit compares false each time and also uses up the count.
  const std::vector<Stop> stops = {
      {{"reached inside a run", 0, 0.1, 1'000'000}, 31415.9},
      {{"never reached", 0, 0.1, 100'000}, 1e9},
      {{"reached on the last addition", 0, 1, 100}, 100},
      {{"falling: only the first can count", 10, -1, 100}, 9},
      {{"falling below at once", 10, -1, 100}, 9.5},
      {{"a tie that never moves", kTwo53, 1, 100}, kTwo53 + 2},
      {{"NaN limit", 0, 1, 100}, std::nan("")},
  };
  for (const Stop& s : stops) {
    double literal = s.c.start;
    std::uint64_t made = 0;
    while (made < s.c.count) {
      literal += s.c.addend;
      ++made;
      if (literal >= s.limit) break;
    }
    RepeatedSum sum(s.c.start, s.c.addend);
    EXPECT_EQ(sum.AddUntilAtLeast(s.c.count, s.limit), made) << s.c.what;
    EXPECT_EQ(Bits(sum.Value()), Bits(literal)) << s.c.what;
  }
}

TEST(RepeatedSum, AddWhileNotBelowMakesNoAdditionFromBelowTheLimit) {
  struct Pay {
    Case c;
    double limit;
  };
  // The limit is tested before each payment: 1000 paying 6 stops after 166 payments at 4, while 60
  // paying 6 still pays at exactly 6 and ends at 0 after 10. The row with a count of 2^50 is
  // practical only because its pool runs out after 4,285,714 payments, which the plain loop below
  // has to make too.
  const std::vector<Pay> pays = {
      {{"runs out inside a run", 1000, -6, 1000}, 6},
      {{"runs out across binades", 3e7 + 3, -7, 1ull << 50}, 7},
      {{"enough for every addition", 1000, -6, 100}, 6},
      {{"below from the start", 5, -6, 100}, 6},
      {{"a rising value never falls below", 5, 1, 1000}, 5},
      {{"a fractional pool", 100.7, -0.9, 1000}, 0.9},
      {{"whole numbers to exactly the limit", 60, -6, 1000}, 6},
      {{"whole numbers near 2^52", 4503599627370495.0, -2, 3000}, 4503599627364000.0},
      {{"a whole pool past 2^52", 4503599627370496.0 * 4 + 8, -6, 100'000}, 6e15},
      {{"NaN pool pays forever", std::nan(""), -1, 1000}, 1},
      {{"whole numbers paid far below zero, past 2^53 in all", 4503599627370495.0, -4503599627370495.0, 10},
       -4503599627370495.0},
      {{"a pool of -0 asked for no addition", -0.0, -1, 0}, -5},
  };
  for (const Pay& p : pays) {
    double literal = p.c.start;
    std::uint64_t made = 0;
    // Written as "not below" rather than >= because a NaN pool fails both comparisons and must go
    // on paying until the count ends.
    while (made < p.c.count && !(literal < p.limit)) {
      literal += p.c.addend;
      ++made;
    }
    RepeatedSum sum(p.c.start, p.c.addend);
    EXPECT_EQ(sum.AddWhileNotBelow(p.c.count, p.limit), made) << p.c.what;
    if (std::isnan(literal)) {
      EXPECT_TRUE(std::isnan(sum.Value())) << p.c.what;
    } else {
      EXPECT_EQ(Bits(sum.Value()), Bits(literal)) << p.c.what;
    }
  }
}

TEST(RepeatedSum, TheSumsFromZeroLaidOutOnceAnswerLikeTheAdditionsOneByOne) {
  for (const double addend : {0.1, 1.0, 3.7, 25.0, 1e-300}) {
    const std::uint64_t most = 300'000;
    // One table, laid out for the largest count, answers every limit and count below, so no answer
    // may depend on an earlier one.
    const cs::RepeatedSumFromZero table(addend, most);
    for (const double limit : {0.0, 0.05, 10.0, 12345.6, 1e5, 3e6, 1e300, std::nan("")}) {
      for (const std::uint64_t count : {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{777}, most}) {
        double literal = 0;
        std::uint64_t made = 0;
        while (made < count) {
          literal += addend;
          ++made;
          if (literal >= limit) break;
        }
        // Sums from zero with these positive addends are never negative, so -1 shows up a call
        // that leaves the result unwritten. A count of 0 must still write 0.
        double sum = -1;
        EXPECT_EQ(table.UntilAtLeast(count, limit, sum), made) << addend << " " << limit << " " << count;
        EXPECT_EQ(Bits(sum), Bits(literal)) << addend << " " << limit << " " << count;
      }
    }
  }
}

}  // namespace
}  // namespace vork::test
