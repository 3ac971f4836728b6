// SeededRandom: the seeded generator of .NET's System.Random (Knuth's subtractive generator in its exact
// form), so seeded streams give the same draws and their state survives a save.
#pragma once

#include <array>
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
  double NextDouble();                                              // 0 <= r < 1

 private:
  SeededRandom() = default;
  std::int32_t InternalSample();
  double Sample() { return InternalSample() * (1.0 / kMBig); }
  double SampleForLargeRange();

  State state_;
};

}  // namespace vork::platform
