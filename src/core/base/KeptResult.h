// KeptResult: a derived value kept with the inputs it was made from, compared bit for bit. The per-frame
// products of the game (mana rates, hero stats, meditation gains) read dozens of fields that move rarely; the
// same bits in give the same bits out, so an owner gathers the inputs, and only when they differ from the
// kept ones works the product out again.
#pragma once

#include <array>
#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/BigValue.h"

namespace vork {

template <std::size_t N>
class InputKey {
 public:
  InputKey& operator<<(double v) { return Put(std::bit_cast<std::uint64_t>(v)); }
  InputKey& operator<<(std::integral auto v) { return Put(static_cast<std::uint64_t>(v)); }
  InputKey& operator<<(const BigValue& v) { return Put(std::bit_cast<std::uint64_t>(v.mantissa)) << v.exponent; }
  bool operator==(const InputKey&) const = default;

 private:
  InputKey& Put(std::uint64_t bits) {
    bits_.at(size_++) = bits;  // a key too short for its product fails loudly rather than keeping stale values
    return *this;
  }
  std::array<std::uint64_t, N> bits_{};
  std::size_t size_ = 0;
};

template <std::size_t N, typename R>
class KeptResult {
 public:
  // The kept result when `key` holds the bits of the last inputs, else nullptr.
  const R* Find(const InputKey<N>& key) const { return valid_ && key == key_ ? &result_ : nullptr; }
  const R& Keep(const InputKey<N>& key, const R& result) {
    valid_ = true;
    key_ = key;
    result_ = result;
    return result_;
  }
  void Forget() { valid_ = false; }

 private:
  bool valid_ = false;
  InputKey<N> key_;
  R result_{};
};

// The figures a kept text was last built from, for texts made of a few numbers: Stale is true, and keeps the
// new figures, for the first build and whenever one of them differs bit for bit (a NaN stays the same NaN,
// and -0 and 0 print apart).
template <std::size_t N>
struct KeptFigures {
  std::array<double, N> values{};
  bool built = false;
  bool Stale(const std::array<double, N>& now) {
    if (built && std::memcmp(values.data(), now.data(), sizeof now) == 0) return false;
    values = now;
    built = true;
    return true;
  }
};

}  // namespace vork
