// One double added to an accumulator over and over, as many times as asked, with the result of the additions
// done one by one. While the accumulator stays inside one binade every addition rounds to the same step on
// that binade's grid (an exact tie settles on the even neighbour after the first addition), so a whole run of
// additions is one multiplication; a count of millions costs a few steps per binade crossed.
#pragma once

#include <cstdint>
#include <vector>

namespace vork::cs {

// A stretch of additions on one grid: after t of them (t <= steps) the value is sign × (a + t × step) × ulp.
struct AdditionRun {
  std::uint64_t a = 0;
  std::int64_t step = 0;
  std::uint64_t steps = 0;  // 0: no stretch, the next addition is done by itself
  std::uint64_t sign = 0;
  std::uint64_t exponent = 0;
  double At(std::uint64_t t) const;
  bool Rising() const { return (sign == 0) == (step > 0); }
  // The stretch of additions of `addend` from `start`.
  static AdditionRun From(double start, double addend);
};

class RepeatedSum {
 public:
  RepeatedSum(double start, double addend) : y_(start), d_(addend) {}
  double Value() const { return y_; }

  // `count` additions.
  void Add(std::uint64_t count);
  // Additions until one leaves the value at `limit` or above, at most `count`: the additions made.
  std::uint64_t AddUntilAtLeast(std::uint64_t count, double limit);
  // Additions while the value before each is not below `limit`, at most `count`: the additions made.
  std::uint64_t AddWhileNotBelow(std::uint64_t count, double limit);

 private:
  double y_, d_;
};

// The additions of one positive addend from 0, laid out once as their stretches, for asking again and again
// how many of them first reach a limit (a counter that starts from 0 after every level, say).
class RepeatedSumFromZero {
 public:
  RepeatedSumFromZero(double addend, std::uint64_t most);
  // The additions, at most `count` (no more than `most`), until one leaves the sum at `limit` or above, and the
  // sum then.
  std::uint64_t UntilAtLeast(std::uint64_t count, double limit, double& sum) const;

 private:
  struct Piece {
    std::uint64_t first;  // additions before the piece
    std::uint64_t length;
    AdditionRun run;  // at(t) is the sum after first + t additions
    double last;      // the sum after first + length additions
  };
  std::vector<Piece> pieces_;
};

}  // namespace vork::cs
