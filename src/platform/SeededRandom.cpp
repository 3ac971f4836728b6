// Knuth's subtractive generator as .NET's System.Random has it. .NET works on 32-bit ints that wrap
// silently; every subtraction here goes through unsigned arithmetic to keep that without undefined behaviour.
#include "platform/SeededRandom.h"

namespace vork::platform {
namespace {

std::int32_t WrapSub(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

}  // namespace

SeededRandom::SeededRandom(std::int32_t seed) {
  auto& s = state_.seedArray;
  const std::int32_t subtraction = seed == INT32_MIN ? INT32_MAX : (seed < 0 ? -seed : seed);
  std::int32_t mj = WrapSub(kMSeed, subtraction);
  s[55] = mj;
  std::int32_t mk = 1;
  for (int i = 1; i < 55; ++i) {
    const int ii = (21 * i) % 55;
    s[ii] = mk;
    mk = WrapSub(mj, mk);
    if (mk < 0) mk = WrapAdd(mk, kMBig);
    mj = s[ii];
  }
  for (int k = 1; k < 5; ++k) {
    for (int i = 1; i < 56; ++i) {
      s[i] = WrapSub(s[i], s[1 + (i + 30) % 55]);
      if (s[i] < 0) s[i] = WrapAdd(s[i], kMBig);
    }
  }
  state_.inext = 0;
  state_.inextp = 21;
}

std::optional<SeededRandom> SeededRandom::FromState(const State& state) {
  if (state.inext < 0 || state.inext >= kStateSize) return std::nullopt;
  if (state.inextp < 0 || state.inextp >= kStateSize) return std::nullopt;
  SeededRandom r;
  r.state_ = state;
  return r;
}

double SeededRandom::SampleForLargeRange() {
  std::int32_t result = InternalSample();
  const bool negative = InternalSample() % 2 == 0;
  if (negative) result = -result;  // result < MBig, so the negation cannot overflow
  double d = result;
  d += kMBig - 1;
  d /= 2.0 * static_cast<std::uint32_t>(kMBig) - 1;
  return d;
}

std::int32_t SeededRandom::Next() { return InternalSample(); }

std::int32_t SeededRandom::Next(std::int32_t maxValue) {
  if (maxValue < 0) return 0;  // .NET throws; no caller passes a negative bound
  return static_cast<std::int32_t>(Sample() * maxValue);
}

std::int32_t SeededRandom::Next(std::int32_t minValue, std::int32_t maxValue) {
  if (minValue > maxValue) return minValue;  // .NET throws; no caller passes such bounds
  const std::int64_t range = static_cast<std::int64_t>(maxValue) - minValue;
  if (range <= INT32_MAX) {
    return WrapAdd(static_cast<std::int32_t>(Sample() * static_cast<double>(range)), minValue);
  }
  return static_cast<std::int32_t>(static_cast<std::int64_t>(SampleForLargeRange() * static_cast<double>(range)) +
                                   minValue);
}

}  // namespace vork::platform
