// SeededRandom: the seeded generator of .NET's System.Random (Knuth's subtractive generator in its exact
// form), so seeded streams give the same draws and their state survives a save.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace vork::platform {

class SeededRandom {
 public:
  static constexpr std::int32_t kMBig = 2'147'483'647;
  static constexpr std::int32_t kMSeed = 161'803'398;
  static constexpr int kStateSize = 56;  // entry 0 is never read

  // The whole state as it is saved: the 56-entry table and its two indices (each 0..55).
  struct State {
    std::int32_t inext = 0;
    std::int32_t inextp = 0;
    std::array<std::int32_t, kStateSize> seedArray{};
  };

  explicit SeededRandom(std::int32_t seed);

  // A generator resumed from saved state; nullopt when an index lies outside 0..55, where drawing would read
  // outside the table.
  static std::optional<SeededRandom> FromState(const State& state);
  const State& GetState() const { return state_; }

  std::int32_t Next();                                              // 0 <= r < 2,147,483,647
  std::int32_t Next(std::int32_t maxValue);                         // 0 <= r < maxValue; maxValue < 0 gives 0
  std::int32_t Next(std::int32_t minValue, std::int32_t maxValue);  // minValue <= r < maxValue
  double NextDouble() { return Sample(); }                          // 0 <= r < 1

 private:
  SeededRandom() = default;
  // Inline: the offline fishing batch draws two of these per catch, millions a pass.
  std::int32_t InternalSample() {
    auto& s = state_.seedArray;
    int inext = state_.inext;
    int inextp = state_.inextp;
    if (++inext >= kStateSize) inext = 1;
    if (++inextp >= kStateSize) inextp = 1;
    // .NET's ints wrap silently: the subtraction and the correction go through unsigned arithmetic.
    std::int32_t r = static_cast<std::int32_t>(static_cast<std::uint32_t>(s[static_cast<std::size_t>(inext)]) -
                                               static_cast<std::uint32_t>(s[static_cast<std::size_t>(inextp)]));
    if (r == kMBig) --r;
    // A negative difference gets MBIG added, without a branch: the sign goes each way half the time.
    const std::uint32_t negative = 0u - (static_cast<std::uint32_t>(r) >> 31);
    r = static_cast<std::int32_t>(static_cast<std::uint32_t>(r) + (negative & static_cast<std::uint32_t>(kMBig)));
    s[static_cast<std::size_t>(inext)] = r;
    state_.inext = inext;
    state_.inextp = inextp;
    return r;
  }
  double Sample() { return InternalSample() * (1.0 / kMBig); }
  double SampleForLargeRange();

  State state_;
};

}  // namespace vork::platform
