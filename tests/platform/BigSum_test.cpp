// A big sum fed the same terms again and again: every result is the one `sum = sum + term` gives one
// addition after the other, bit for bit, whichever path an addition takes.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "platform/BigSum.h"
#include "platform/BigValue.h"

namespace vork::test {
namespace {

// The largest exponent a BigValue can hold; one carry past it has to become infinity.
constexpr std::int64_t kMaxExp = std::numeric_limits<std::int64_t>::max();

// Comparing the bits also tells 0 from -0, which == does not. NaN can have many bit patterns, so
// two NaN mantissas count as equal whatever their bits and exponents.
bool SameBits(const BigValue& a, const BigValue& b) {
  if (std::isnan(a.mantissa) || std::isnan(b.mantissa)) return std::isnan(a.mantissa) && std::isnan(b.mantissa);
  return std::bit_cast<std::uint64_t>(a.mantissa) == std::bit_cast<std::uint64_t>(b.mantissa) &&
         a.exponent == b.exponent;
}

// `count` rounds of adding each term in turn, through BigSum and through operator+; true when every
// round's sums agree.
::testing::AssertionResult AgreesRoundByRound(const BigValue& start, const std::vector<BigValue>& terms, int count) {
  BigSum sum(start);
  // Each term has a slot of its own, and slots[k] goes with terms[k] in every round.
  std::vector<BigSum::Slot> slots(terms.size());
  BigValue literal = start;
  for (int r = 0; r < count; ++r) {
    for (std::size_t k = 0; k < terms.size(); ++k) {
      sum.Add(terms[k], slots[k]);
      literal = literal + terms[k];
    }
    // The sums are compared once a round, after all terms are in. A wrong addition carries on into
    // later ones, so the first round reported is the place to start looking.
    if (!SameBits(sum.Value(), literal))
      return ::testing::AssertionFailure() << "round " << r << ": " << sum.Value() << " against " << literal;
  }
  return ::testing::AssertionSuccess();
}

// Each row aims at one way an addition can go: a carry, a term too small to count, a term larger
// than the sum, a sign, or a value that is not finite.
TEST(BigSum, EachAdditionGivesWhatOperatorPlusGives) {
  struct Case {
    const char* what;
    BigValue start;
    std::vector<BigValue> terms;
    int count;
  };
  // In the last row the term is half the spacing of doubles just below 8 and a quarter of the
  // spacing just above it. Rounding therefore changes as the sum passes 8, and a shortcut that
  // keeps using the old step would differ there.
  const Case cases[] = {
      {"a term eight powers of ten below, across many carries", BigValue(4.59, 65), {BigValue(5.02, 57)}, 5000},
      {"two terms in turn, one far below", BigValue(1.4, 62), {BigValue(3.3, 55), BigValue(7.7, 20)}, 3000},
      {"the same exponent: a carry nearly every addition", BigValue(9.5), {BigValue(7.25)}, 200},
      {"a term 17 powers of ten below (the last that counts)", BigValue(9.999999999999998), {BigValue(9.9, -17)}, 50},
      {"a term 18 powers of ten below leaves the sum", BigValue(1.5, 30), {BigValue(9.9, 12)}, 50},
      {"a term above the sum until the sum passes it", BigValue(2.0), {BigValue(3.0, 4)}, 50},
      {"a sum starting at zero", BigValue(), {BigValue(1.25, 3)}, 50},
      {"a zero term", BigValue(3.0, -7), {BigValue()}, 10},
      {"a zero term and a real one", BigValue(3.0, -7), {BigValue(), BigValue(5.0, -9)}, 300},
      {"a negative term, down across powers of ten", BigValue(1.0, 3), {BigValue(-7.0)}, 300},
      {"a negative sum", BigValue(-5.0, 10), {BigValue(1.0, 9)}, 100},
      {"a term that is not a number", BigValue(5.0), {BigValue::NaN()}, 3},
      {"a term of infinity", BigValue(5.0), {BigValue::PositiveInfinity()}, 3},
      {"a sum of infinity", BigValue::PositiveInfinity(), {BigValue(1.0)}, 3},
      {"a carry at the largest exponent gives infinity",
       BigValue::Raw(9.99, kMaxExp),
       {BigValue::Raw(5.0, kMaxExp - 1)},
       5},
      {"halves at the edge of a binade", BigValue(7.999999999999999), {BigValue(4.440892098500626e-16)}, 20},
  };
  for (const Case& c : cases) EXPECT_TRUE(AgreesRoundByRound(c.start, c.terms, c.count)) << c.what;
}

// AddTimes gets the whole count in one call and must still round as that many single additions do.
// Start plus count times term, rounded once, would in general give other bits.
TEST(BigSum, ATermAddedManyTimesAtOnceGivesTheAdditionsOneByOne) {
  struct Case {
    const char* what;
    BigValue start, term;
    std::int64_t count;
  };
  // The count of 0 has to leave the start untouched, and the row at the largest exponent has to
  // reach infinity just as the single additions do.
  const Case cases[] = {
      {"eight powers of ten below, across carries", BigValue(4.59, 65), BigValue(5.02, 57), 20000},
      {"the same exponent: a carry every other addition", BigValue(9.5), BigValue(7.25), 100},
      {"from zero", BigValue(), BigValue(1.25, 3), 40},
      {"a negative term", BigValue(1.0, 3), BigValue(-7.0), 300},
      {"not a number", BigValue(5.0), BigValue::NaN(), 3},
      {"at the largest exponent", BigValue::Raw(9.99, kMaxExp), BigValue::Raw(5.0, kMaxExp - 1), 4},
      {"none", BigValue(2.5, 7), BigValue(1.0), 0},
  };
  for (const Case& c : cases) {
    BigSum sum(c.start);
    // A new slot for each row, so the call starts with nothing remembered from another term.
    BigSum::Slot slot;
    sum.AddTimes(c.term, slot, c.count);
    BigValue literal = c.start;
    for (std::int64_t k = 0; k < c.count; ++k) literal = literal + c.term;
    EXPECT_TRUE(SameBits(sum.Value(), literal)) << c.what << ": " << sum.Value() << " against " << literal;
  }
}

TEST(BigSum, RandomSumsAgreeWithOperatorPlus) {
  // The fixed seed gives a build the same trials on every run, so a reported trial number can be
  // run again.
  std::mt19937_64 rng(66);
  std::uniform_real_distribution<double> mantissa(1.0, 10.0);
  std::uniform_int_distribution<int> exponent(-40, 80), gap(-2, 20), terms(1, 3), rounds(1, 120);
  for (int trial = 0; trial < 2000; ++trial) {
    const BigValue start = BigValue::Raw(mantissa(rng), exponent(rng));
    std::vector<BigValue> t;
    // The gap sets how far a term lies below the start: with a start exponent of 30, a gap of 20
    // gives 10, where the term no longer counts, and a gap of -2 gives 32, where it is the larger
    // one.
    for (int k = terms(rng); k > 0; --k) t.push_back(BigValue::Raw(mantissa(rng), start.exponent - gap(rng)));
    ASSERT_TRUE(AgreesRoundByRound(start, t, rounds(rng))) << "trial " << trial;
  }
}

}  // namespace
}  // namespace vork::test
