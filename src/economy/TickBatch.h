// Many ticks of a progress bar at once, for the features whose offline pass must match their live tick
// (reproduction, the baby-demon boosts): the live tick is a batch of one. A bar gains `step` a tick and
// completes, at most once a tick, when its progress reaches `length`.
//
// The closed forms give the same completions and progress as the ticks one by one whenever the sums are
// exact (whole numbers below 2^53, as the game's steps and lengths usually are); otherwise they differ from
// the one-by-one sums only by the rounding of those sums. Unusual inputs (a negative or not finite progress,
// step or length, a length of 0 or less) run tick by tick.
#pragma once

#include <cstdint>
#include <limits>

namespace vork::TickBatch {

struct Result {
  double completions = 0;
  double progress = 0;     // after the ticks run
  std::int64_t ticks = 0;  // ticks run: all of them unless a completion limit stopped the batch
};

// Whether `ticks` ticks of a bar add up exactly: progress, step and length whole numbers and the largest sum
// below 2^53. The closed forms then give what the ticks one by one give, to the last bit.
bool WholeSums(double progress, double step, double length, std::int64_t ticks);

// A bar that keeps the excess of a completion (reproduction's first stage).
Result Carrying(double progress, double step, double length, std::int64_t ticks);

// A bar that restarts from 0 at a completion, dropping the excess. With `limit` the batch stops right after
// the limit-th completion (in that tick).
Result Dropping(double progress, double step, double length, std::int64_t ticks,
                double limit = std::numeric_limits<double>::infinity());

}  // namespace vork::TickBatch
