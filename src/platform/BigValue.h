// BigValue: the game's big number, mantissa times ten to a 64-bit exponent, for amounts past double range.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <iosfwd>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vork {

namespace bigvalue_detail {
// kPowersOfTen[k + kPowersOfTenZero] = 10^k correctly rounded, k from -323 to 308 (exact from 10^0 to 10^22).
inline constexpr int kPowersOfTenZero = 323;
extern const double kPowersOfTen[632];
inline constexpr const double* kPow10 = kPowersOfTen + kPowersOfTenZero;  // kPow10[k] = 10^k, k in [-323, 308]
}  // namespace bigvalue_detail

// Value = mantissa × 10^exponent.
// Normal form: 1 <= |mantissa| < 10 with any exponent, or the canonical zero (mantissa 0, exponent 0).
// Not-a-number and the infinities keep exponent 0 and carry NaN, +inf or -inf in the mantissa.
// Exponent arithmetic saturates: past the largest exponent a value becomes infinite, past the smallest zero.
// Every operation takes and gives normal forms; values read from outside go through Normalized() first.
class BigValue {
 public:
  double mantissa = 0;
  std::int64_t exponent = 0;

  constexpr BigValue() = default;
  BigValue(double value);                            // NOLINT: implicit, doubles mix freely with big values
  BigValue(double mantissa, std::int64_t exponent);  // any mantissa; the result is normalised

  // The two members taken as they are, without normalising (constants such as the dungeons' HUGE).
  static constexpr BigValue Raw(double mantissa, std::int64_t exponent) {
    BigValue v;
    v.mantissa = mantissa;
    v.exponent = exponent;
    return v;
  }
  static constexpr BigValue NaN() { return Raw(std::numeric_limits<double>::quiet_NaN(), 0); }
  static constexpr BigValue PositiveInfinity() { return Raw(std::numeric_limits<double>::infinity(), 0); }
  static constexpr BigValue NegativeInfinity() { return Raw(-std::numeric_limits<double>::infinity(), 0); }
  // The largest double, 1.7976931348623157e308: Min(x, MaxDouble()).ToDouble() gives it back exactly.
  static constexpr BigValue MaxDouble() { return Raw(1.7976931348623157, 308); }

  // The same number in normal form; repairs members read from a save (e.g. mantissa 123, exponent 5).
  BigValue Normalized() const { return BigValue(mantissa, exponent); }

  BigValue operator-() const { return Raw(0.0 - mantissa, exponent); }  // 0 - m keeps zero canonical
  BigValue& operator+=(const BigValue& o);
  BigValue& operator-=(const BigValue& o);
  BigValue& operator*=(const BigValue& o);
  BigValue& operator/=(const BigValue& o);

  bool IsZero() const { return mantissa == 0; }
  bool IsNaN() const { return std::isnan(mantissa); }
  bool IsInfinity() const { return std::isinf(mantissa); }
  bool IsPositiveInfinity() const { return mantissa == std::numeric_limits<double>::infinity(); }
  bool IsNegativeInfinity() const { return mantissa == -std::numeric_limits<double>::infinity(); }
  bool IsFinite() const { return std::isfinite(mantissa); }
  int Sign() const { return mantissa > 0 ? 1 : (mantissa < 0 ? -1 : 0); }  // 0 for NaN

  // Nearest double; past the double range ±infinity, below it 0 (or a subnormal). A whole number below 2^52
  // comes back exactly as it went in (BigValue(n).ToDouble() == n); other doubles within an ulp or so.
  double ToDouble() const;

  // Text in a .NET-style pattern. "" / "G" / "Gn" general: the double's text while the exponent is in
  // [-4, n) (n = 15 by default), else the mantissa to n significant digits, "e", the exponent ("1.5e400").
  // "Fn" / "Nn" (and "En"): below 1e17 the text of the equal double; above it, the mantissa's 15 digits
  // padded with zeros (general text from 10^1000 on). NaN is "NaN", infinities "Infinity" / "-Infinity".
  std::string ToString(std::string_view format = {}) const;

  // Reads a decimal ("-1,234.5", "1.5E+20") or mantissa-e-exponent text ("3e50", "1.5e-400").
  // Nothing for anything else (suffix letters, empty text, an exponent beyond 64 bits).
  static std::optional<BigValue> Parse(std::string_view text);

 private:
  // A result whose exponent left the 64-bit range: ±infinity above, zero below.
  static BigValue Saturated(double m, bool above) {
    return above ? Raw(m * std::numeric_limits<double>::infinity(), 0) : BigValue();
  }
  static BigValue FromSubnormal(double value);
  static BigValue AddSlow(double m, std::int64_t exponent);  // m ∈ (-1, 1) after cancelling
  double ToDoubleSlow(double approx) const;
  friend BigValue operator+(const BigValue& a, const BigValue& b);
  friend BigValue operator*(const BigValue& a, const BigValue& b);
  friend BigValue operator/(const BigValue& a, const BigValue& b);
};

// The default text, for logs and test messages.
std::ostream& operator<<(std::ostream& os, const BigValue& v);

// Comparisons: NaN compares false with everything (and != true); infinities order beyond every finite value.
namespace bigvalue_detail {
// -1, 0, 1 for two values that are not NaN.
inline int Compare(const BigValue& a, const BigValue& b) {
  if (std::isinf(a.mantissa) || std::isinf(b.mantissa)) {
    double x = std::isinf(a.mantissa) ? a.mantissa : 0.0;
    double y = std::isinf(b.mantissa) ? b.mantissa : 0.0;
    return x < y ? -1 : (x > y ? 1 : 0);
  }
  int sa = a.Sign(), sb = b.Sign();
  if (sa != sb) return sa < sb ? -1 : 1;
  if (sa == 0) return 0;
  if (a.exponent != b.exponent) {
    int byExponent = a.exponent < b.exponent ? -1 : 1;
    return sa > 0 ? byExponent : -byExponent;
  }
  return a.mantissa < b.mantissa ? -1 : (a.mantissa > b.mantissa ? 1 : 0);
}
inline bool Unordered(const BigValue& a, const BigValue& b) { return std::isnan(a.mantissa) || std::isnan(b.mantissa); }
}  // namespace bigvalue_detail

inline bool operator==(const BigValue& a, const BigValue& b) {
  return a.mantissa == b.mantissa && a.exponent == b.exponent;
}
inline bool operator!=(const BigValue& a, const BigValue& b) { return !(a == b); }
namespace bigvalue_detail {
// -1, 0, 1 for two finite values in normal form: by sign, then exponent, then mantissa.
inline int CompareFinite(const BigValue& a, const BigValue& b) {
  const int sa = a.Sign(), sb = b.Sign();
  if (sa != sb) return sa < sb ? -1 : 1;
  if (sa == 0) return 0;
  if (a.exponent != b.exponent) return (a.exponent < b.exponent) == (sa > 0) ? -1 : 1;
  return a.mantissa < b.mantissa ? -1 : (a.mantissa > b.mantissa ? 1 : 0);
}
// Both finite: the sum of two normal-form mantissas (each below ten) is finite exactly then.
inline bool BothFinite(const BigValue& a, const BigValue& b) { return std::isfinite(a.mantissa + b.mantissa); }
}  // namespace bigvalue_detail

inline bool operator<(const BigValue& a, const BigValue& b) {
  if (bigvalue_detail::BothFinite(a, b)) return bigvalue_detail::CompareFinite(a, b) < 0;
  return !bigvalue_detail::Unordered(a, b) && bigvalue_detail::Compare(a, b) < 0;
}
inline bool operator<=(const BigValue& a, const BigValue& b) {
  if (bigvalue_detail::BothFinite(a, b)) return bigvalue_detail::CompareFinite(a, b) <= 0;
  return !bigvalue_detail::Unordered(a, b) && bigvalue_detail::Compare(a, b) <= 0;
}
inline bool operator>(const BigValue& a, const BigValue& b) { return b < a; }
inline bool operator>=(const BigValue& a, const BigValue& b) { return b <= a; }

// ---- hot paths -------------------------------------------------------------------------------------------

inline BigValue::BigValue(double value) {
  using bigvalue_detail::kPow10;
  if (value == 0) return;  // -0 too: zero is canonical
  if (!std::isfinite(value)) {
    mantissa = value;
    return;
  }
  double magnitude = std::fabs(value);
  if (magnitude >= 1 && magnitude < 10) {  // factors and small amounts: in normal form already
    mantissa = value;
    return;
  }
  // Fractions from 0.1 (the double, just above a tenth) up to 1, such as a logarithm's: what the general
  // path below computes for them (the factor 10^1, no correction: the product lies in [1, 10)).
  if (magnitude >= 0.1 && magnitude < 1) {
    mantissa = value * 10;
    exponent = -1;
    return;
  }
  // Binary exponent b with magnitude in [2^(b-1), 2^b); subnormals take the slow path.
  int biased = static_cast<int>(std::bit_cast<std::uint64_t>(magnitude) >> 52);
  if (biased == 0) {
    *this = FromSubnormal(value);
    return;
  }
  // floor((b - 1) × log10 2), exact over the whole double range, is floor(log10 |value|) or one below it
  // (from -308 to 307, so e10 + 1 always has its power in the table).
  int e10 = static_cast<int>((static_cast<std::int64_t>(biased - 1023) * 1292913986) >> 32);
  if (magnitude >= kPow10[e10 + 1]) ++e10;
  // Below ten the scaling is a multiplication (by 1 for a value already in range), so only values of ten
  // and more wait for a division.
  double m = e10 > 0 ? value / kPow10[e10]    // exact divisor up to 10^22
                     : value * kPow10[-e10];  // exact factor down to 10^-22
  if (std::fabs(m) >= 10) {
    m /= 10;
    ++e10;
  }  // rounding at a power of ten
  else if (std::fabs(m) < 1) {
    m *= 10;
    --e10;
  }
  mantissa = m;
  exponent = e10;
}

inline BigValue operator+(const BigValue& a, const BigValue& b) {
  using bigvalue_detail::kPow10;
  // One test for both operands: the mantissas' sum is not finite exactly when one of them is not.
  if (const double both = a.mantissa + b.mantissa; !std::isfinite(both)) return BigValue::Raw(both, 0);
  if (a.mantissa == 0) return b;
  if (b.mantissa == 0) return a;
  // The terms ordered by exponent as plain values: a reference to one of two operands would send the
  // mantissa through memory.
  const bool aHigh = a.exponent >= b.exponent;
  const double hm = aHigh ? a.mantissa : b.mantissa, lm = aHigh ? b.mantissa : a.mantissa;
  const std::int64_t he = aHigh ? a.exponent : b.exponent, le = aHigh ? b.exponent : a.exponent;
  std::uint64_t gap = static_cast<std::uint64_t>(he) - static_cast<std::uint64_t>(le);
  if (gap > 17) return BigValue::Raw(hm, he);  // the smaller term is below half an ulp of the larger
  // The smaller term scaled by the table's 10^-gap: a multiplication where a division would hold up the sum.
  double m = hm + lm * kPow10[-static_cast<int>(gap)];
  double am = std::fabs(m);
  if (am >= 10) {
    if (he == std::numeric_limits<std::int64_t>::max())
      return BigValue::Raw(m * std::numeric_limits<double>::infinity(), 0);
    return BigValue::Raw(m / 10, he + 1);
  }
  if (am >= 1) return BigValue::Raw(m, he);
  return BigValue::AddSlow(m, he);
}

inline BigValue operator-(const BigValue& a, const BigValue& b) { return a + (-b); }

inline BigValue operator*(const BigValue& a, const BigValue& b) {
  double m = a.mantissa * b.mantissa;
  if (!std::isfinite(m)) return BigValue::Raw(m, 0);  // only from NaN or infinite factors
  if (m == 0) return BigValue();
  std::int64_t e;
  if (__builtin_add_overflow(a.exponent, b.exponent, &e)) return BigValue::Saturated(m, a.exponent > 0);
  if (std::fabs(m) >= 10) {
    if (e == std::numeric_limits<std::int64_t>::max())
      return BigValue::Raw(m * std::numeric_limits<double>::infinity(), 0);
    return BigValue::Raw(m / 10, e + 1);
  }
  return BigValue::Raw(m, e);
}

inline BigValue operator/(const BigValue& a, const BigValue& b) {
  // A power of ten (mantissa 1: the game's / 100 and / 1000) moves the exponent only: a.mantissa / 1 is
  // a.mantissa, so the general path below would give the same, after a division's wait.
  if (b.mantissa == 1.0 && std::fabs(a.mantissa) >= 1 && std::fabs(a.mantissa) < 10) {
    std::int64_t e;
    if (!__builtin_sub_overflow(a.exponent, b.exponent, &e)) return BigValue::Raw(a.mantissa, e);
  }
  double m = a.mantissa / b.mantissa;
  // The quotient of two normal mantissas falls below one exactly when the dividend is the smaller (a rounded
  // quotient of the two never reaches one): the operands tell it without waiting for the division.
  const bool below = std::fabs(a.mantissa) < std::fabs(b.mantissa);
  if (!std::isfinite(m)) return BigValue::Raw(m, 0);  // x/0, 0/0 and non-finite operands as for doubles
  if (m == 0) return BigValue();
  std::int64_t e;
  if (__builtin_sub_overflow(a.exponent, b.exponent, &e)) return BigValue::Saturated(m, a.exponent > 0);
  if (below) {
    if (e == std::numeric_limits<std::int64_t>::min()) return BigValue();
    return BigValue::Raw(m * 10, e - 1);
  }
  return BigValue::Raw(m, e);
}

inline BigValue& BigValue::operator+=(const BigValue& o) { return *this = *this + o; }
inline BigValue& BigValue::operator-=(const BigValue& o) { return *this = *this - o; }
inline BigValue& BigValue::operator*=(const BigValue& o) { return *this = *this * o; }
inline BigValue& BigValue::operator/=(const BigValue& o) { return *this = *this / o; }

inline double BigValue::ToDouble() const {
  using bigvalue_detail::kPow10;
  if (exponent >= 0 && exponent <= 22) {
    double w = mantissa * kPow10[exponent];
    if (exponent >= 16 || !std::isfinite(w)) return w;
    // Below 10^16 a whole number may sit one rounding away; only values that close to one take the slow path.
    double part = w - static_cast<double>(static_cast<std::int64_t>(w));  // exact: |w| < 10^16
    double near = std::fabs(part) > 0.5 ? 1.0 - std::fabs(part) : std::fabs(part);
    if (part == 0 || near > std::fabs(w) * 4.5e-16) return w;
    return ToDoubleSlow(w);
  }
  return ToDoubleSlow(0);
}

// ---- functions ---------------------------------------------------------------------------------------------

inline BigValue Abs(const BigValue& v) { return BigValue::Raw(std::fabs(v.mantissa), v.exponent); }
// Minimum and maximum: NaN if either is NaN (as Math.Min / Math.Max).
inline BigValue Min(const BigValue& a, const BigValue& b) {
  if (a.IsNaN() || b.IsNaN()) return BigValue::NaN();
  return b < a ? b : a;
}
inline BigValue Max(const BigValue& a, const BigValue& b) {
  if (a.IsNaN() || b.IsNaN()) return BigValue::NaN();
  return b > a ? b : a;
}

namespace bigvalue_detail {
// log10 of a finite m >= 1 composed from std::log as glibc composes its own log10: m = 2^k × r with r in
// [1, 2), log10 m = (k × log10(2)lo + log(r) / ln 10) + k × log10(2)hi. It skips the wrapper's errno checks
// and the second call, but it is only the library's log10 where the library builds it this way.
inline double ComposedLog10(double m) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(m);
  const int twos = static_cast<int>(bits >> 52) - 1023;
#if defined(__SSE2__)
  const __m128d mv = _mm_set_sd(m);
  const double r = _mm_cvtsd_f64(_mm_or_pd(_mm_and_pd(mv, _mm_castsi128_pd(_mm_set1_epi64x(0x000fffffffffffffLL))),
                                           _mm_castsi128_pd(_mm_set1_epi64x(0x3ff0000000000000LL))));
#else
  const double r = std::bit_cast<double>((bits & 0x000fffffffffffffULL) | 0x3ff0000000000000ULL);
#endif
  const double k = static_cast<double>(twos);
  return (k * 3.69423907715893078616e-13 + 4.34294481903251816668e-01 * std::log(r)) + k * 3.01029995663611771306e-01;
}
// Whether ComposedLog10 gives reference's bits on a fixed spread of mantissas from 1 to 2^1023 (powers of
// two and of ten with their neighbours, and mantissas of every binade below ten). A library whose log10 is
// another formula, or the same one compiled with fused multiply-adds, differs on many of them.
bool ComposedLog10Agrees(double (*reference)(double));
#if defined(__GLIBC__)
// Settled once at start-up against the library that is loaded (it may not be the one the game was built
// with). Until then it reads false, so a logarithm taken during start-up is the library's own.
inline const bool kComposedLog10InUse = ComposedLog10Agrees([](double m) { return std::log10(m); });
#else
inline constexpr bool kComposedLog10InUse = false;
#endif
// std::log10 of a finite m >= 1, bit for bit on every machine.
inline double Log10AtLeastOne(double m) {
  if (kComposedLog10InUse) [[likely]]
    return ComposedLog10(m);
  return std::log10(m);
}
}  // namespace bigvalue_detail

// log10 of the value: -inf for 0, NaN below 0, +inf for +inf.
inline double Log10(const BigValue& v) {
  if (v.mantissa >= 1 && v.mantissa < std::numeric_limits<double>::infinity()) [[likely]]
    return static_cast<double>(v.exponent) + bigvalue_detail::Log10AtLeastOne(v.mantissa);
  if (v.mantissa <= 0 || !std::isfinite(v.mantissa)) return std::log10(v.mantissa);
  return static_cast<double>(v.exponent) + std::log10(v.mantissa);  // a raw mantissa below one
}
inline double Ln(const BigValue& v) { return Log10(v) * 2.302585092994046; }
// Logarithm to `base`, taken as log10 × ln 10 / ln base.
inline double Log(const BigValue& v, double base) { return Log10(v) * 2.302585092994046 / std::log(base); }

namespace bigvalue_detail {
// 10^(k / 2) for k = 0, 1: the half power of ten that the square root of an odd exponent carries into the
// mantissa (√10 as the nearest double, which is what std::pow(10.0, 0.5) gives too).
inline constexpr double kHalfPowersOfTen[2] = {1.0, 3.1622776601683795};
BigValue PowGeneral(BigValue base, double power);  // by value: the caller's operand stays in registers
}  // namespace bigvalue_detail

// base^power. An infinite power (either sign) gives 0; otherwise as Math.Pow on the value. The power of one
// half of a positive value is the square root of the mantissa, times 10^(exponent / 2) with an odd
// exponent's half folded in as √10 (std::sqrt is correctly rounded where std::pow misses by an ulp about once
// in 1,300 mantissas, and one instruction where std::pow is a call).
inline BigValue Pow(const BigValue& base, double power) {
  if (power == 0.5 && base.mantissa > 0 && base.mantissa < std::numeric_limits<double>::infinity()) {
    const std::int64_t odd = base.exponent & 1;
    const double m = std::sqrt(base.mantissa) * bigvalue_detail::kHalfPowersOfTen[odd];
    // Below ten for every mantissa below ten; the test keeps the form whatever the rounding.
    if (m >= 10) return BigValue(m, (base.exponent - odd) / 2);
    return BigValue::Raw(m, (base.exponent - odd) / 2);
  }
  return bigvalue_detail::PowGeneral(base, power);
}
BigValue Sqrt(const BigValue& v);  // NaN below 0
BigValue Exp(double power);        // e^power
// Whole numbers: values of 10^16 and above are whole already and come back unchanged, as do NaN and infinities.
BigValue Floor(const BigValue& v);
BigValue Ceiling(const BigValue& v);
BigValue Round(const BigValue& v);  // nearest, halves to even

}  // namespace vork
