#include "economy/TickBatch.h"

#include <algorithm>
#include <cmath>

namespace vork::TickBatch {
namespace {

bool Ordinary(double progress, double step, double length) {
  return std::isfinite(progress) && std::isfinite(step) && std::isfinite(length) && progress >= 0 && step >= 0 &&
         length > 0;
}

// The fewest ticks t >= 1 after which progress + t × step reaches length; infinity when it never does.
double TicksToReach(double progress, double step, double length) {
  if (progress + step >= length) return 1;
  if (step == 0) return std::numeric_limits<double>::infinity();
  double t = std::max(1.0, std::ceil((length - progress) / step));
  // The division may round either way; settle on the sums the batch itself uses. Past 2^53 a count of ticks
  // has no neighbour one away (t + 1 == t), so the settling moves to the next count there is instead.
  const auto down = [](double v) { return v - 1 != v ? v - 1 : std::nextafter(v, 0.0); };
  const auto up = [](double v) { return v + 1 != v ? v + 1 : std::nextafter(v, HUGE_VAL); };
  while (t > 1 && progress + down(t) * step >= length) t = down(t);
  while (progress + t * step < length) t = up(t);
  return t;
}

}  // namespace

bool WholeSums(double progress, double step, double length, std::int64_t ticks) {
  constexpr double kExact = 9007199254740992.0;  // 2^53
  const auto whole = [](double v) { return std::isfinite(v) && v >= 0 && v < kExact && std::floor(v) == v; };
  if (!whole(progress) || !whole(step) || !whole(length) || ticks < 0) return false;
  return progress + static_cast<double>(ticks) * step < kExact;
}

Result Carrying(double progress, double step, double length, std::int64_t ticks) {
  Result r{0, progress, std::max<std::int64_t>(ticks, 0)};
  if (ticks <= 0) return r;
  if (!Ordinary(progress, step, length)) {
    for (std::int64_t t = 0; t < ticks; ++t) {
      r.progress += step;
      if (r.progress >= length) {
        r.completions += 1;
        r.progress -= length;
      }
    }
    return r;
  }
  const double k = static_cast<double>(ticks);
  // With at most one completion a tick, k ticks complete min(k, floor((progress + k step) / length)) cycles.
  const double total = progress + k * step;
  r.completions = step >= length ? k : std::min(k, std::floor(total / length));
  r.progress = total - r.completions * length;
  return r;
}

Result Dropping(double progress, double step, double length, std::int64_t ticks, double limit) {
  Result r{0, progress, 0};
  if (ticks <= 0 || !(limit >= 1)) return r;
  if (!Ordinary(progress, step, length)) {
    while (r.ticks < ticks && r.completions < limit) {
      ++r.ticks;
      r.progress += step;
      if (length <= r.progress) {
        r.completions += 1;
        r.progress = 0;
      }
    }
    return r;
  }
  const double k = static_cast<double>(ticks);
  const double first = TicksToReach(progress, step, length);
  if (first > k) {
    r.ticks = ticks;
    r.progress = progress + k * step;
    return r;
  }
  const double cycle = TicksToReach(0, step, length);  // finite: the first completion came from below
  const double natural = 1 + std::floor((k - first) / cycle);
  r.completions = std::min(natural, std::floor(limit));
  // The tick of the last completion (a bar that gains nothing completes only the once: cycle is infinite).
  const double last = r.completions > 1 ? first + (r.completions - 1) * cycle : first;
  if (r.completions >= std::floor(limit)) {
    r.ticks = static_cast<std::int64_t>(last);
    r.progress = 0;
  } else {
    r.ticks = ticks;
    r.progress = (k - last) * step;
  }
  return r;
}

}  // namespace vork::TickBatch
