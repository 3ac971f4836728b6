// xoshiro128** with splitmix64 seeding, and the game's two range draws on top of it.
#include "platform/Random.h"

#include <random>

namespace vork::platform {
namespace {

std::uint64_t SplitMix64(std::uint64_t& state) {
  // Each call moves the caller's state on, so two calls in a row on one seed give two different
  // words.
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// k must lie in 1 to 31: with 0 the right shift would be by 32, which is undefined for a 32-bit
// value.
std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

}  // namespace

XoshiroRandom::XoshiroRandom(std::uint64_t seed) {
  std::uint64_t s = seed;
  const std::uint64_t a = SplitMix64(s);
  const std::uint64_t b = SplitMix64(s);
  state_ = {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(a >> 32), static_cast<std::uint32_t>(b),
            static_cast<std::uint32_t>(b >> 32)};
  if ((state_[0] | state_[1] | state_[2] | state_[3]) == 0) state_[0] = 1;  // the all-zero state never leaves zero
}

XoshiroRandom XoshiroRandom::FromEntropy() {
  std::random_device device;
  // The first word is widened before the shift, because shifting a 32-bit value by 32 is
  // undefined.
  const std::uint64_t seed = (static_cast<std::uint64_t>(device()) << 32) ^ device();
  return XoshiroRandom(seed);
}

XoshiroRandom XoshiroRandom::FromState(std::array<std::uint32_t, 4> state) {
  XoshiroRandom random(0);
  random.state_ = state;
  if ((state[0] | state[1] | state[2] | state[3]) == 0) random.state_[0] = 1;
  return random;
}

std::uint32_t XoshiroRandom::NextUInt32() {
  const std::uint32_t result = Rotl(state_[1] * 5u, 7) * 9u;
  // Taken before the xors below change state_[1]; the order of these updates fixes the sequence
  // that a seed gives.
  const std::uint32_t t = state_[1] << 9;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = Rotl(state_[3], 11);
  return result;
}

// Rejection keeps every value equally likely.
std::uint32_t XoshiroRandom::Below(std::uint32_t bound) {
  // Equals 2^32 mod bound. For bound 10 it is 6: draws 0 to 5 are rejected and the 4294967290 left
  // divide evenly by 10. A power of two gives 0 and rejects nothing.
  const std::uint32_t threshold = (0u - bound) % bound;
  for (;;) {
    const std::uint32_t r = NextUInt32();
    if (r >= threshold) return r % bound;
  }
}

float XoshiroRandom::Range(float min, float max) {
  const float lo = min < max ? min : max;
  const float hi = min < max ? max : min;
  constexpr std::uint32_t kSteps = 1u << 24;  // 2^24 + 1 equally likely points of [0, 1], both ends included
  // Below returns at most 2^24, which a float holds exactly, so u can be exactly 1. Equal ends
  // still use up a draw.
  const float u = static_cast<float>(Below(kSteps + 1)) * (1.0f / static_cast<float>(kSteps));
  const float value = lo + (hi - lo) * u;
  // Rounding of the single-precision sum must not leave the closed range.
  if (value < lo) return lo;
  if (value > hi) return hi;
  return value;
}

int XoshiroRandom::Range(int min, int max) {
  // Returns without drawing, so the sequence does not advance; it also keeps the bound passed to
  // Below at 1 or more.
  if (max <= min) return min;
  // Subtracting in 64 bits avoids int overflow: the full int range gives 4294967295, which still
  // fits 32 unsigned bits.
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - static_cast<std::int64_t>(min));
  return static_cast<int>(static_cast<std::int64_t>(min) + Below(span));
}

}  // namespace vork::platform
