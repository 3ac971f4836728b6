#include "platform/RepeatedSum.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <iterator>

namespace vork::cs {
namespace {

constexpr std::uint64_t kSignBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kHidden = std::uint64_t{1} << 52;
constexpr std::uint64_t kFraction = kHidden - 1;
constexpr std::uint64_t kTop = (std::uint64_t{1} << 53) - 1;

// A finite double as sign, binade and significand on that binade's grid. The subnormals share the grid of the
// lowest normal binade and are filed with it, so that grid runs from 0 to 2^53 - 1 units.
struct Parts {
  std::uint64_t sign = 0, exponent = 0, a = 0;
};
bool Split(double v, Parts& p) {
  const auto bits = std::bit_cast<std::uint64_t>(v);
  const std::uint64_t e = (bits >> 52) & 0x7FF;
  if (e == 0x7FF) return false;
  p.sign = bits & kSignBit;
  p.exponent = e == 0 ? 1 : e;
  p.a = e == 0 ? bits & kFraction : (bits & kFraction) | kHidden;
  return true;
}
double Join(std::uint64_t sign, std::uint64_t exponent, std::uint64_t a) {
  const std::uint64_t bits = a >= kHidden ? sign | (exponent << 52) | (a & kFraction) : sign | a;
  return std::bit_cast<double>(bits);
}
// The lowest significand a sum may round to and stay on the grid: on a normal binade one above its floor,
// so the exact sum cannot have been rounded on the finer grid below.
std::uint64_t Floor(std::uint64_t exponent) { return exponent == 1 ? 1 : kHidden + 1; }

bool Same(double x, double y) {
  return std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y) || (std::isnan(x) && std::isnan(y));
}

}  // namespace

double AdditionRun::At(std::uint64_t t) const {
  const auto a_t = static_cast<std::uint64_t>(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(t) * step);
  return Join(sign, exponent, a_t);
}

AdditionRun AdditionRun::From(double start, double addend) {
  AdditionRun run;
  Parts p0, p1, p2;
  if (!Split(start, p0) || p0.a == 0) return run;
  const double y1 = start + addend;
  const double y2 = y1 + addend;
  if (!Split(y1, p1) || !Split(y2, p2)) return run;
  if (p1.sign != p0.sign || p2.sign != p0.sign || p1.exponent != p0.exponent || p2.exponent != p0.exponent) return run;
  const std::uint64_t low = Floor(p0.exponent);
  if (p1.a < low || p2.a < low || p1.a > kTop || p2.a > kTop) return run;
  const auto step = static_cast<std::int64_t>(p1.a) - static_cast<std::int64_t>(p0.a);
  // A tie from an odd significand steps differently once: the next run starts after it.
  if (static_cast<std::int64_t>(p2.a) - static_cast<std::int64_t>(p1.a) != step) return run;
  run.a = p0.a;
  run.sign = p0.sign;
  run.exponent = p0.exponent;
  run.step = step;
  if (step == 0) {
    run.steps = ~std::uint64_t{0};
  } else if (step > 0) {
    run.steps = (kTop - p0.a) / static_cast<std::uint64_t>(step);
  } else {
    run.steps = (p0.a - low) / static_cast<std::uint64_t>(-step);
  }
  return run;
}

namespace {

// The first t in [lo, hi] at which the value crosses `limit` (`pred` holds from there on); hi + 1 when it does
// not cross there. The crossing is guessed from the line through the ends, then settled by its neighbours.
template <class Pred>
std::uint64_t FirstFrom(const AdditionRun& run, std::uint64_t lo, std::uint64_t hi, double limit, Pred pred) {
  if (lo > hi || !pred(run.At(hi))) return hi + 1;
  const double vlo = run.At(lo);
  if (pred(vlo)) return lo;
  // pred fails at lo and holds at hi.
  const double share = (limit - vlo) / (run.At(hi) - vlo);
  if (share > 0 && share < 1) {
    std::uint64_t t = lo + static_cast<std::uint64_t>(share * static_cast<double>(hi - lo));
    t = std::clamp(t, lo + 1, hi);
    if (pred(run.At(t))) {
      if (!pred(run.At(t - 1))) return t;
      hi = t - 1;
    } else {
      if (t + 1 <= hi && pred(run.At(t + 1))) return t + 1;
      lo = t + 1;
    }
  }
  while (lo < hi) {
    const std::uint64_t mid = lo + (hi - lo) / 2;
    if (pred(run.At(mid))) {
      hi = mid;
    } else {
      lo = mid + 1;
    }
  }
  return lo;
}

// Whole numbers below 2^52 in magnitude: every sum of them up to 2^53 is exact, so no addition rounds.
constexpr double kWholeBound = 4503599627370496.0;
bool SmallWhole(double v) { return std::fabs(v) < kWholeBound && v == std::trunc(v); }

}  // namespace

void RepeatedSum::Add(std::uint64_t count) {
  if (count > 0 && SmallWhole(y_) && SmallWhole(d_)) {
    const double total = d_ * static_cast<double>(count);
    if (std::fabs(total) < kWholeBound) {
      y_ += total;
      return;
    }
  }
  while (count > 0) {
    const AdditionRun run = AdditionRun::From(y_, d_);
    if (run.steps == 0) {
      const double next = y_ + d_;
      --count;
      const bool fixed = Same(next, y_);
      y_ = next;
      if (fixed) return;  // the value no longer moves
      continue;
    }
    if (run.step == 0) return;
    const std::uint64_t m = std::min(count, run.steps);
    y_ = run.At(m);
    count -= m;
  }
}

std::uint64_t RepeatedSum::AddUntilAtLeast(std::uint64_t count, double limit) {
  std::uint64_t done = 0;
  while (done < count) {
    const AdditionRun run = AdditionRun::From(y_, d_);
    if (run.steps == 0 || run.step == 0) {
      const double next = y_ + d_;
      ++done;
      const bool fixed = Same(next, y_);
      y_ = next;
      if (y_ >= limit) return done;
      if (fixed) return count;
      continue;
    }
    const std::uint64_t m = std::min(count - done, run.steps);
    const bool rising = run.Rising();
    std::uint64_t t = m + 1;
    if (rising) {
      t = FirstFrom(run, 1, m, limit, [limit](double v) { return v >= limit; });
    } else if (run.At(1) >= limit) {
      t = 1;  // falling: only the first addition can still be at the limit
    }
    if (t <= m) {
      y_ = run.At(t);
      return done + t;
    }
    y_ = run.At(m);
    done += m;
  }
  return done;
}

std::uint64_t RepeatedSum::AddWhileNotBelow(std::uint64_t count, double limit) {
  if (SmallWhole(y_) && SmallWhole(d_) && SmallWhole(limit) && d_ < 0) {
    if (y_ < limit) return 0;
    const auto pool = static_cast<std::int64_t>(y_);
    const auto step = static_cast<std::int64_t>(d_);
    const auto room = static_cast<std::uint64_t>(pool - static_cast<std::int64_t>(limit));
    const std::uint64_t made = std::min(count, room / static_cast<std::uint64_t>(-step) + 1);
    if (made == 0) return 0;  // a pool of -0 stays -0
    // In integers: d × made may pass 2^53 when the limit lies far below zero, the end (at least limit + d) never.
    y_ = static_cast<double>(pool + step * static_cast<std::int64_t>(made));
    return made;
  }
  std::uint64_t done = 0;
  while (done < count) {
    if (y_ < limit) return done;
    const AdditionRun run = AdditionRun::From(y_, d_);
    if (run.steps == 0 || run.step == 0) {
      const double next = y_ + d_;
      ++done;
      const bool fixed = Same(next, y_);
      y_ = next;
      if (fixed) return y_ < limit ? done : count;
      continue;
    }
    const std::uint64_t m = std::min(count - done, run.steps);
    const bool rising = run.Rising();
    // Rising values never fall below a limit the start is not below.
    const std::uint64_t t = rising ? m + 1 : FirstFrom(run, 1, m, limit, [limit](double v) { return v < limit; });
    if (t <= m) {
      y_ = run.At(t);
      return done + t;
    }
    y_ = run.At(m);
    done += m;
  }
  return done;
}

RepeatedSumFromZero::RepeatedSumFromZero(double addend, std::uint64_t most) {
  double y = 0;
  std::uint64_t done = 0;
  while (done < most) {
    const AdditionRun run = AdditionRun::From(y, addend);
    Piece piece{done, 1, run, 0};
    if (run.steps == 0 || run.step == 0) {
      // One addition by itself: a run of one step from y.
      piece.run = AdditionRun{};
      piece.last = y + addend;
    } else {
      piece.length = std::min(most - done, run.steps);
      piece.last = run.At(piece.length);
    }
    const bool fixed = Same(piece.last, y);
    pieces_.push_back(piece);
    done += piece.length;
    y = piece.last;
    if (fixed) break;  // the sum no longer moves
  }
}

std::uint64_t RepeatedSumFromZero::UntilAtLeast(std::uint64_t count, double limit, double& sum) const {
  sum = 0;
  // The sums only grow: the first piece whose last sum reaches the limit holds the answer.
  auto it = std::partition_point(pieces_.begin(), pieces_.end(),
                                 [&](const Piece& p) { return p.first + p.length <= count && !(p.last >= limit); });
  if (it == pieces_.end()) {
    // Every addition asked for is made (a sum that stopped moving stays where it stopped).
    if (!pieces_.empty()) sum = pieces_.back().last;
    return count;
  }
  const Piece& p = *it;
  const std::uint64_t within = std::min(p.length, count - p.first);
  if (within == 0) {  // the count ran out where this piece starts
    sum = it == pieces_.begin() ? 0 : std::prev(it)->last;
    return count;
  }
  if (p.run.steps == 0) {
    sum = p.last;
    return p.first + 1;
  }
  const std::uint64_t t = FirstFrom(p.run, 1, within, limit, [limit](double v) { return v >= limit; });
  const std::uint64_t taken = t <= within ? t : within;
  sum = p.run.At(taken);
  return p.first + taken;
}

}  // namespace vork::cs
