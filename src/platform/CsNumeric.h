// The numeric rules of the game's original runtime, written once: rounding, 32-bit wrapping, casts.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace vork::cs {

// Math.Round(x): nearest whole number, halves to the even neighbour. NaN and infinities pass through.
inline double Round(double x) {
  if (!(std::fabs(x) < 4503599627370496.0)) return x;  // 2^52 and above are whole already (or NaN/inf)
  double down = std::floor(x);
  double diff = x - down;  // exact below 2^52
  if (diff > 0.5) return down + 1.0;
  if (diff < 0.5) return down;
  return std::fmod(down, 2.0) == 0.0 ? down : down + 1.0;
}

// Math.Round(x, decimals), decimals 0..15: halves to even on the scaled value, as .NET does.
double Round(double x, int decimals);

// Mathf.Round / MathF.Round on single precision: halves to even.
inline float Round(float x) { return static_cast<float>(Round(static_cast<double>(x))); }

// Narrowing to single precision, for factors the original kept as float.
inline float Single(double x) { return static_cast<float>(x); }

// 32-bit signed arithmetic that wraps like unchecked C# int (two's complement), without signed overflow.
inline std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
inline std::int32_t WrapSub(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
inline std::int32_t WrapMul(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}
inline std::int32_t WrapNeg(std::int32_t a) { return static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(a)); }

// 64-bit counterparts (unchecked C# long).
inline std::int64_t WrapAdd64(std::int64_t a, std::int64_t b) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}
inline std::int64_t WrapMul64(std::int64_t a, std::int64_t b) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) * static_cast<std::uint64_t>(b));
}

// (int)x in unchecked C# on x64: truncation toward zero; NaN and values outside the int range give
// int.MinValue (the hardware's "integer indefinite"), in either direction.
inline std::int32_t ToInt32Truncate(double x) {
  if (!(x > -2147483649.0 && x < 2147483648.0)) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(x);
}

// (long)x in unchecked C# on x64: truncation toward zero; NaN and out of range give long.MinValue.
inline std::int64_t ToInt64Truncate(double x) {
  if (!(x >= -9223372036854775808.0 && x < 9223372036854775808.0)) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(x);
}

// Convert.ToInt32(x): rounds halves to even; the value must fit, else the conversion fails.
// Returns false (and leaves `out` alone) for NaN or a rounded value outside the int range, where .NET throws.
bool TryConvertToInt32(double x, std::int32_t& out);

// A double brought into the int range by saturation: above int.MaxValue gives int.MaxValue, below int.MinValue
// gives int.MinValue, NaN gives 0; the rest truncates toward zero.
inline std::int32_t ClampToInt32(double x) {
  if (std::isnan(x)) return 0;
  if (x >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
  if (x <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(x);
}

}  // namespace vork::cs
