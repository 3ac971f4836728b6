// One double added to an accumulator over and over, as many times as asked, with the result of the additions
// done one by one. While the accumulator stays inside one binade every addition rounds to the same step on
// that binade's grid (an exact tie settles on the even neighbour after the first addition), so a whole run of
// additions is one multiplication; a count of millions costs a few steps per binade crossed.
#pragma once

#include <cstdint>

namespace vork::cs {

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
  // A stretch of additions on one grid: after t of them (t <= steps) the value is sign × (a + t × step) × ulp.
  struct Run {
    std::uint64_t a = 0;
    std::int64_t step = 0;
    std::uint64_t steps = 0;  // 0: no stretch, the next addition is done by itself
    std::uint64_t sign = 0;
    std::uint64_t exponent = 0;
    double At(std::uint64_t t) const;
  };
  Run RunFromHere() const;
  // The first t in [lo, hi] at which `pred` holds on the run, for a predicate that holds from some t on; hi + 1
  // when it holds nowhere there.
  template <class Pred>
  static std::uint64_t FirstFrom(const Run& run, std::uint64_t lo, std::uint64_t hi, Pred pred);

  double y_, d_;
};

}  // namespace vork::cs
