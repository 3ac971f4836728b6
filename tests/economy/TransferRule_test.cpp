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

// A move changes something where either pool changes: the destination counts as much as the source.
TEST(TransferRule, AMoveChangesSomethingWhereEitherPoolChanges) {
  struct Case {
    double from, to, amount;
    bool changes;
  } const cases[] = {
      {1e20, 0, 1000, true},   // the source keeps its value by rounding, the destination gains all of it
      {1e17, 0, 1, true},      // the same for doubles
      {0, 5e17, 1e17, false},  // nothing to move
      {50, 5, 0, false},       // no amount
      {1e20, 1e20, 1, false},  // below the rounding of both pools
      {100, 1e20, 30, true},   // the source changes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    EXPECT_EQ(TransferRule::Changes(BigValue(c.from), BigValue(c.to), BigValue(c.amount)), c.changes);
    EXPECT_EQ(TransferRule::Changes(c.from, c.to, BigValue(c.amount)), c.changes);
  }
  EXPECT_EQ(TransferRule::WhyNothingMoves(true, BigValue(5), "No free demons"), "No free demons");
  EXPECT_EQ(TransferRule::WhyNothingMoves(true, BigValue(0), "No free demons"), "The transfer amount is 0");
}

}  // namespace
}  // namespace vork
