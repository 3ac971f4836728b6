// The unseeded uniform random source the game draws its rolls from; seedable so tests are reproducible.
#pragma once

#include <array>
#include <cstdint>

namespace vork::platform {

class IRandom {
 public:
  virtual ~IRandom() = default;
  // Single-precision draw in the closed range [min, max] (both ends can come out). min > max draws from
  // [max, min]; equal ends return that value.
  virtual float Range(float min, float max) = 0;
  // Integer draw in the half-open range [min, max); max <= min returns min.
  virtual int Range(int min, int max) = 0;
};

// xoshiro128** (Blackman and Vigna): small, fast and the same sequence on every machine for one seed.
class XoshiroRandom final : public IRandom {
 public:
  explicit XoshiroRandom(std::uint64_t seed);
  static XoshiroRandom FromEntropy();                                  // seeded from std::random_device
  static XoshiroRandom FromState(std::array<std::uint32_t, 4> state);  // raw state, for reference vectors

  float Range(float min, float max) override;
  int Range(int min, int max) override;
  std::uint32_t NextUInt32();

 private:
  std::uint32_t Below(std::uint32_t bound);  // uniform in [0, bound), bound >= 1
  std::array<std::uint32_t, 4> state_{};
};

}  // namespace vork::platform
