#include "economy/TransferRule.h"

#include <gtest/gtest.h>

#include <limits>

namespace vork {
namespace {

constexpr double kMaxDouble = std::numeric_limits<double>::max();

TEST(TransferRule, MovesTheAmountWhenTheSourceHoldsItElseTheWholeSource) {
  struct Case {
    double held, amount, moved;
  } const cases[] = {
      {100, 30, 30},  // plenty
      {30, 30, 30},   // exactly the amount: it moves
      {29, 30, 29},   // one short: the whole source
      {0, 30, 0},     // empty source
      {1e300, 1e300, 1e300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.held);
    BigValue from(c.held), to(5);
    EXPECT_EQ(TransferRule::Move(from, to, BigValue(c.amount)), BigValue(c.moved));
    EXPECT_EQ(from, BigValue(c.held) - BigValue(c.moved));
    EXPECT_EQ(to, BigValue(5) + BigValue(c.moved));
    double dFrom = c.held, dTo = 5;
    EXPECT_EQ(TransferRule::Move(dFrom, dTo, BigValue(c.amount)), c.moved);
    EXPECT_EQ(dFrom, c.held - c.moved);
  }
}

TEST(TransferRule, AnAmountPastTheDoubleRangeMovesTheLargestDoubleFromADoublePool) {
  const BigValue huge(1, 400);
  EXPECT_EQ(TransferRule::Movable(kMaxDouble, huge), kMaxDouble);  // the source holds the limited amount
  EXPECT_EQ(TransferRule::Movable(1e308, huge), 1e308);            // it does not: the whole source
  // Big pools take the amount as it is.
  EXPECT_EQ(TransferRule::Movable(BigValue(1, 500), huge), huge);
}

}  // namespace
}  // namespace vork
