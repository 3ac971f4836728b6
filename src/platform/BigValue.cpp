// BigValue: the out-of-line operations (construction from parts, text, parsing, powers, rounding).
#include "platform/BigValue.h"

#include <charconv>
#include <cstring>
#include <ostream>

#include "platform/CsNumeric.h"
#include "platform/NumberFormat.h"

namespace vork {

namespace bigvalue_detail {
// Written as decimal literals so the compiler rounds each one correctly and the tables are constant data
// (usable by big-value constants of other files during static initialisation).
const double kPowersOfTen[632] = {
    1e-323, 1e-322, 1e-321, 1e-320, 1e-319, 1e-318, 1e-317, 1e-316, 1e-315, 1e-314, 1e-313, 1e-312, 1e-311, 1e-310,
    1e-309, 1e-308, 1e-307, 1e-306, 1e-305, 1e-304, 1e-303, 1e-302, 1e-301, 1e-300, 1e-299, 1e-298, 1e-297, 1e-296,
    1e-295, 1e-294, 1e-293, 1e-292, 1e-291, 1e-290, 1e-289, 1e-288, 1e-287, 1e-286, 1e-285, 1e-284, 1e-283, 1e-282,
    1e-281, 1e-280, 1e-279, 1e-278, 1e-277, 1e-276, 1e-275, 1e-274, 1e-273, 1e-272, 1e-271, 1e-270, 1e-269, 1e-268,
    1e-267, 1e-266, 1e-265, 1e-264, 1e-263, 1e-262, 1e-261, 1e-260, 1e-259, 1e-258, 1e-257, 1e-256, 1e-255, 1e-254,
    1e-253, 1e-252, 1e-251, 1e-250, 1e-249, 1e-248, 1e-247, 1e-246, 1e-245, 1e-244, 1e-243, 1e-242, 1e-241, 1e-240,
    1e-239, 1e-238, 1e-237, 1e-236, 1e-235, 1e-234, 1e-233, 1e-232, 1e-231, 1e-230, 1e-229, 1e-228, 1e-227, 1e-226,
    1e-225, 1e-224, 1e-223, 1e-222, 1e-221, 1e-220, 1e-219, 1e-218, 1e-217, 1e-216, 1e-215, 1e-214, 1e-213, 1e-212,
    1e-211, 1e-210, 1e-209, 1e-208, 1e-207, 1e-206, 1e-205, 1e-204, 1e-203, 1e-202, 1e-201, 1e-200, 1e-199, 1e-198,
    1e-197, 1e-196, 1e-195, 1e-194, 1e-193, 1e-192, 1e-191, 1e-190, 1e-189, 1e-188, 1e-187, 1e-186, 1e-185, 1e-184,
    1e-183, 1e-182, 1e-181, 1e-180, 1e-179, 1e-178, 1e-177, 1e-176, 1e-175, 1e-174, 1e-173, 1e-172, 1e-171, 1e-170,
    1e-169, 1e-168, 1e-167, 1e-166, 1e-165, 1e-164, 1e-163, 1e-162, 1e-161, 1e-160, 1e-159, 1e-158, 1e-157, 1e-156,
    1e-155, 1e-154, 1e-153, 1e-152, 1e-151, 1e-150, 1e-149, 1e-148, 1e-147, 1e-146, 1e-145, 1e-144, 1e-143, 1e-142,
    1e-141, 1e-140, 1e-139, 1e-138, 1e-137, 1e-136, 1e-135, 1e-134, 1e-133, 1e-132, 1e-131, 1e-130, 1e-129, 1e-128,
    1e-127, 1e-126, 1e-125, 1e-124, 1e-123, 1e-122, 1e-121, 1e-120, 1e-119, 1e-118, 1e-117, 1e-116, 1e-115, 1e-114,
    1e-113, 1e-112, 1e-111, 1e-110, 1e-109, 1e-108, 1e-107, 1e-106, 1e-105, 1e-104, 1e-103, 1e-102, 1e-101, 1e-100,
    1e-99,  1e-98,  1e-97,  1e-96,  1e-95,  1e-94,  1e-93,  1e-92,  1e-91,  1e-90,  1e-89,  1e-88,  1e-87,  1e-86,
    1e-85,  1e-84,  1e-83,  1e-82,  1e-81,  1e-80,  1e-79,  1e-78,  1e-77,  1e-76,  1e-75,  1e-74,  1e-73,  1e-72,
    1e-71,  1e-70,  1e-69,  1e-68,  1e-67,  1e-66,  1e-65,  1e-64,  1e-63,  1e-62,  1e-61,  1e-60,  1e-59,  1e-58,
    1e-57,  1e-56,  1e-55,  1e-54,  1e-53,  1e-52,  1e-51,  1e-50,  1e-49,  1e-48,  1e-47,  1e-46,  1e-45,  1e-44,
    1e-43,  1e-42,  1e-41,  1e-40,  1e-39,  1e-38,  1e-37,  1e-36,  1e-35,  1e-34,  1e-33,  1e-32,  1e-31,  1e-30,
    1e-29,  1e-28,  1e-27,  1e-26,  1e-25,  1e-24,  1e-23,  1e-22,  1e-21,  1e-20,  1e-19,  1e-18,  1e-17,  1e-16,
    1e-15,  1e-14,  1e-13,  1e-12,  1e-11,  1e-10,  1e-9,   1e-8,   1e-7,   1e-6,   1e-5,   1e-4,   1e-3,   1e-2,
    1e-1,   1e0,    1e1,    1e2,    1e3,    1e4,    1e5,    1e6,    1e7,    1e8,    1e9,    1e10,   1e11,   1e12,
    1e13,   1e14,   1e15,   1e16,   1e17,   1e18,   1e19,   1e20,   1e21,   1e22,   1e23,   1e24,   1e25,   1e26,
    1e27,   1e28,   1e29,   1e30,   1e31,   1e32,   1e33,   1e34,   1e35,   1e36,   1e37,   1e38,   1e39,   1e40,
    1e41,   1e42,   1e43,   1e44,   1e45,   1e46,   1e47,   1e48,   1e49,   1e50,   1e51,   1e52,   1e53,   1e54,
    1e55,   1e56,   1e57,   1e58,   1e59,   1e60,   1e61,   1e62,   1e63,   1e64,   1e65,   1e66,   1e67,   1e68,
    1e69,   1e70,   1e71,   1e72,   1e73,   1e74,   1e75,   1e76,   1e77,   1e78,   1e79,   1e80,   1e81,   1e82,
    1e83,   1e84,   1e85,   1e86,   1e87,   1e88,   1e89,   1e90,   1e91,   1e92,   1e93,   1e94,   1e95,   1e96,
    1e97,   1e98,   1e99,   1e100,  1e101,  1e102,  1e103,  1e104,  1e105,  1e106,  1e107,  1e108,  1e109,  1e110,
    1e111,  1e112,  1e113,  1e114,  1e115,  1e116,  1e117,  1e118,  1e119,  1e120,  1e121,  1e122,  1e123,  1e124,
    1e125,  1e126,  1e127,  1e128,  1e129,  1e130,  1e131,  1e132,  1e133,  1e134,  1e135,  1e136,  1e137,  1e138,
    1e139,  1e140,  1e141,  1e142,  1e143,  1e144,  1e145,  1e146,  1e147,  1e148,  1e149,  1e150,  1e151,  1e152,
    1e153,  1e154,  1e155,  1e156,  1e157,  1e158,  1e159,  1e160,  1e161,  1e162,  1e163,  1e164,  1e165,  1e166,
    1e167,  1e168,  1e169,  1e170,  1e171,  1e172,  1e173,  1e174,  1e175,  1e176,  1e177,  1e178,  1e179,  1e180,
    1e181,  1e182,  1e183,  1e184,  1e185,  1e186,  1e187,  1e188,  1e189,  1e190,  1e191,  1e192,  1e193,  1e194,
    1e195,  1e196,  1e197,  1e198,  1e199,  1e200,  1e201,  1e202,  1e203,  1e204,  1e205,  1e206,  1e207,  1e208,
    1e209,  1e210,  1e211,  1e212,  1e213,  1e214,  1e215,  1e216,  1e217,  1e218,  1e219,  1e220,  1e221,  1e222,
    1e223,  1e224,  1e225,  1e226,  1e227,  1e228,  1e229,  1e230,  1e231,  1e232,  1e233,  1e234,  1e235,  1e236,
    1e237,  1e238,  1e239,  1e240,  1e241,  1e242,  1e243,  1e244,  1e245,  1e246,  1e247,  1e248,  1e249,  1e250,
    1e251,  1e252,  1e253,  1e254,  1e255,  1e256,  1e257,  1e258,  1e259,  1e260,  1e261,  1e262,  1e263,  1e264,
    1e265,  1e266,  1e267,  1e268,  1e269,  1e270,  1e271,  1e272,  1e273,  1e274,  1e275,  1e276,  1e277,  1e278,
    1e279,  1e280,  1e281,  1e282,  1e283,  1e284,  1e285,  1e286,  1e287,  1e288,  1e289,  1e290,  1e291,  1e292,
    1e293,  1e294,  1e295,  1e296,  1e297,  1e298,  1e299,  1e300,  1e301,  1e302,  1e303,  1e304,  1e305,  1e306,
    1e307,  1e308,
};
}  // namespace bigvalue_detail

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr std::int64_t kMaxExponent = std::numeric_limits<std::int64_t>::max();

// m (finite, non-zero) × 10^extra, extra a whole number held in a double; saturates outside the exponent range.
BigValue WithExponent(double m, double extra) {
  BigValue t(m);
  double total = static_cast<double>(t.exponent) + extra;
  if (total >= 9.2233720368547758e18) return BigValue::Raw(t.mantissa * kInfinity, 0);
  if (total <= -9.2233720368547758e18) return BigValue();
  return BigValue::Raw(t.mantissa, static_cast<std::int64_t>(total));
}

// 10^frac for the fractional part of a power's exponent, frac in [0, 1), as std::pow(10.0, frac) gives it. A
// whole result exponent (every power of a value below ten, every square) needs no power at all and a half
// only √10; the rest pay for std::pow.
double TenToFraction(double frac) {
  if (frac == 0) return 1;
  if (frac == 0.5) return bigvalue_detail::kHalfPowersOfTen[1];
  return std::pow(10.0, frac);
}

// t × 10^extra for a normal-form t, saturating.
BigValue ShiftExponent(const BigValue& t, std::int64_t extra) {
  if (!t.IsFinite() || t.IsZero()) return t;
  std::int64_t e;
  if (__builtin_add_overflow(t.exponent, extra, &e))
    return extra > 0 ? BigValue::Raw(t.mantissa * kInfinity, 0) : BigValue();
  return BigValue::Raw(t.mantissa, e);
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// A decimal number: [sign] digits with "," groups [. digits] [E [sign] digits] (the E part only when allowed).
// Values beyond double range are read digit by digit, so 1E400 and 1E-400 keep their size.
std::optional<BigValue> ParseDecimal(std::string_view s, bool allowExponent) {
  std::size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  std::string digits;  // integer and fraction digits, no point
  std::int64_t pointPos = -1;
  bool anyDigit = false;
  for (; i < s.size(); ++i) {
    char c = s[i];
    if (c >= '0' && c <= '9') {
      digits += c;
      anyDigit = true;
    } else if (c == ',' && anyDigit && pointPos < 0) {
      continue;  // group separator, only within the whole part
    } else if (c == '.' && pointPos < 0) {
      pointPos = static_cast<std::int64_t>(digits.size());
    } else {
      break;
    }
  }
  if (!anyDigit) return std::nullopt;
  if (pointPos < 0) pointPos = static_cast<std::int64_t>(digits.size());
  std::int64_t exp10 = 0;
  if (i < s.size()) {
    if (!allowExponent || s[i] != 'E') return std::nullopt;
    ++i;
    bool expNegative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) expNegative = s[i++] == '-';
    if (i >= s.size()) return std::nullopt;
    auto res = std::from_chars(s.data() + i, s.data() + s.size(), exp10);
    if (res.ec != std::errc() || res.ptr != s.data() + s.size()) return std::nullopt;
    if (expNegative) exp10 = -exp10;
  }
  // In double range the text reads exactly as a double would, and so equals BigValue(that double).
  std::string plain = digits.substr(0, static_cast<std::size_t>(pointPos)) + "." +
                      digits.substr(static_cast<std::size_t>(pointPos)) + "e" + std::to_string(exp10);
  double d = 0;
  auto res = std::from_chars(plain.data(), plain.data() + plain.size(), d);
  if (res.ec == std::errc() && std::isfinite(d) && (d != 0 || digits.find_first_not_of('0') == std::string::npos)) {
    BigValue v(d);
    return negative ? -v : v;
  }
  // Out of double range: the first significant digits make the mantissa, their position the exponent.
  std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return BigValue();
  std::string mant = digits.substr(first, 1) + "." + digits.substr(first + 1, 40);
  double m = 0;
  std::from_chars(mant.data(), mant.data() + mant.size(), m);
  std::int64_t lead = pointPos - static_cast<std::int64_t>(first) - 1;  // power of ten of the first digit
  std::int64_t e;
  if (__builtin_add_overflow(lead, exp10, &e)) return std::nullopt;
  BigValue v = ShiftExponent(BigValue(m), e);
  return negative ? -v : v;
}

// mantissa.ToString("G<p>") without a carry: "9.99" at 2 digits becomes "1" with one more power of ten.
std::string MantissaGeneral(double mantissa, int precision, std::int64_t& exponent) {
  std::string text = FormatDouble(mantissa, "G" + std::to_string(precision));
  std::size_t start = text[0] == '-' ? 1 : 0;
  if (text.compare(start, 2, "10") == 0 || text.find('E') != std::string::npos) {
    text = text.substr(0, start) + "1";
    if (exponent < kMaxExponent) ++exponent;
  }
  return text;
}

}  // namespace

BigValue::BigValue(double m, std::int64_t e) {
  if (m == 0) return;
  if (!std::isfinite(m)) {
    mantissa = m;
    return;
  }
  *this = ShiftExponent(BigValue(m), e);
}

BigValue BigValue::FromSubnormal(double value) {
  // Scaling by 2^64 is exact and lifts every subnormal into the normal range.
  return BigValue(value * 18446744073709551616.0) / BigValue(18446744073709551616.0);
}

BigValue BigValue::AddSlow(double m, std::int64_t e) {
  if (m == 0) return BigValue();
  return ShiftExponent(BigValue(m), e);
}

double BigValue::ToDoubleSlow(double approx) const {
  using bigvalue_detail::kPow10;
  if (exponent >= 0 && exponent <= 15) {
    // mantissa × 10^exponent landed next to a whole number: if that whole number converts to this same
    // value, it is what was meant (counts such as 123456789 must come back exactly).
    double below = std::floor(approx), above = std::ceil(approx);  // at most one of them converts back
    if (BigValue(below) == *this) return below;
    if (BigValue(above) == *this) return above;
    return approx;
  }
  if (exponent > 308) return mantissa * kInfinity;
  if (exponent > 0) return mantissa * kPow10[exponent];
  std::uint64_t k = 0 - static_cast<std::uint64_t>(exponent);
  if (k <= 308) return mantissa / kPow10[k];
  if (k <= 340) return mantissa / kPow10[308] / kPow10[k - 308];
  return 0;
}

std::string BigValue::ToString(std::string_view format) const {
  if (IsNaN()) return "NaN";
  if (IsInfinity()) return mantissa > 0 ? "Infinity" : "-Infinity";
  char letter = format.empty() ? 'G' : format[0];
  int digits = -1;
  bool standard = format.size() <= 3 && ((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z'));
  for (std::size_t i = 1; standard && i < format.size(); ++i) {
    if (format[i] < '0' || format[i] > '9')
      standard = false;
    else
      digits = (digits < 0 ? 0 : digits * 10) + (format[i] - '0');
  }
  bool general = !standard || letter == 'G' || letter == 'g' || letter == 'R' || letter == 'r';
  if (standard && general) {
    if (IsZero()) return "0";
    int precision = digits < 1 ? 15 : digits;
    std::int64_t e = exponent;
    std::string mant = MantissaGeneral(mantissa, precision, e);
    if (e >= -4 && e < precision) return FormatDouble(ToDouble(), "G" + std::to_string(precision));
    return mant + "e" + std::to_string(e);
  }
  // Fixed-point and custom patterns: the equal double's text while it has one exactly enough.
  if (exponent < 17) return FormatDouble(ToDouble(), format);
  if (!standard || exponent >= 1000) return ToString();
  if (letter == 'E' || letter == 'e') {
    std::string text = FormatDouble(mantissa, format);  // d.ddddE+000
    std::size_t at = text.find(letter);
    std::int64_t e = exponent + (text.compare(mantissa < 0 ? 1 : 0, 2, "10") == 0 ? 1 : 0);
    std::string exp = std::to_string(e);
    if (exp.size() < 3) exp.insert(0, 3 - exp.size(), '0');
    return text.substr(0, at + 1) + "+" + exp;
  }
  // 15 significant digits of the mantissa, then zeros up to the decimal point, then the pattern's decimals.
  std::string mant = FormatDouble(std::fabs(mantissa), "F14");
  std::int64_t e = exponent;
  if (mant.size() > 16) ++e;  // "10.00000000000000"
  std::string sig;
  for (char c : mant) {
    if (c != '.') sig += c;
  }
  sig.resize(static_cast<std::size_t>(e + 1), '0');
  bool grouped = letter == 'N' || letter == 'n';
  std::string out = mantissa < 0 ? "-" : "";
  for (std::size_t k = 0; k < sig.size(); ++k) {
    out += sig[k];
    std::size_t remaining = sig.size() - 1 - k;
    if (grouped && remaining > 0 && remaining % 3 == 0) out += ',';
  }
  int decimals = digits < 0 ? 2 : digits;
  if (decimals > 0) out += "." + std::string(static_cast<std::size_t>(decimals), '0');
  return out;
}

std::optional<BigValue> BigValue::Parse(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  if (text.empty()) return std::nullopt;
  if (text == "NaN") return NaN();
  if (text == "Infinity" || text == "+Infinity") return PositiveInfinity();
  if (text == "-Infinity") return NegativeInfinity();
  std::size_t e = text.find('e');
  if (e == std::string_view::npos) return ParseDecimal(text, true);
  // mantissa "e" whole-number exponent
  auto mant = ParseDecimal(text.substr(0, e), false);
  if (!mant) return std::nullopt;
  std::string_view expText = text.substr(e + 1);
  if (expText.size() > 1 && expText[0] == '+' && expText[1] != '-') expText.remove_prefix(1);
  std::int64_t exp10 = 0;
  auto res = std::from_chars(expText.data(), expText.data() + expText.size(), exp10);
  if (expText.empty() || res.ec != std::errc() || res.ptr != expText.data() + expText.size()) return std::nullopt;
  return ShiftExponent(*mant, exp10);
}

std::ostream& operator<<(std::ostream& os, const BigValue& v) { return os << v.ToString(); }

bool bigvalue_detail::ComposedLog10Agrees(double (*reference)(double)) {
  const auto agrees = [reference](double m) {
    return std::bit_cast<std::uint64_t>(ComposedLog10(m)) == std::bit_cast<std::uint64_t>(reference(m));
  };
  for (int k = 0; k <= 1023; k += k < 16 ? 1 : 11) {  // every binade of a normal mantissa, then a spread
    const double p = std::ldexp(1.0, k);
    if (!agrees(p) || !agrees(std::nextafter(p, std::numeric_limits<double>::infinity()))) return false;
    if (k > 0 && !agrees(std::nextafter(p, 0.0))) return false;
  }
  for (double p = 10; p < 1e308; p *= 1e7)
    if (!agrees(p) || !agrees(std::nextafter(p, 0.0))) return false;
  // Mantissas spread over [1, 10) by a fixed 64-bit sequence (splitmix64), so every machine probes the same.
  std::uint64_t state = 0x9e3779b97f4a7c15ULL;
  for (int i = 0; i < 1024; ++i) {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    z ^= z >> 31;
    const std::uint64_t binade = 1023 + static_cast<std::uint64_t>(i % 4);  // [1, 2) up to [8, 16)
    const double m = std::bit_cast<double>((z & 0x000fffffffffffffULL) | (binade << 52));
    if (m < 10 && !agrees(m)) return false;
  }
  return true;
}

BigValue bigvalue_detail::PowGeneral(BigValue base, double power) {
  if (std::isinf(power)) return BigValue();  // the game relies on this: an empty pool's log gives 0
  if (power == 0) return BigValue(1.0);
  if (base.IsNaN() || std::isnan(power)) return BigValue::NaN();
  if (!base.IsFinite() || base.IsZero()) return BigValue(std::pow(base.mantissa, power));
  bool negative = false;
  if (base.mantissa < 0) {
    if (power != std::floor(power)) return BigValue::NaN();
    negative = std::fabs(power) < 9007199254740992.0 && std::fmod(power, 2.0) != 0;
  }
  double am = std::fabs(base.mantissa);
  // value^p = am^p × 10^(exponent × p), the second factor split into a whole and a fractional power.
  double ep = static_cast<double>(base.exponent) * power;
  if (!(std::fabs(ep) < 9.2233720368547758e18)) {
    if (ep > 0) return negative ? BigValue::NegativeInfinity() : BigValue::PositiveInfinity();
    return BigValue();
  }
  double whole = std::floor(ep);
  double frac = ep - whole;
  double mp = std::pow(am, power);
  BigValue r;
  if (mp >= 1e-300 && mp <= 1e300) {
    r = WithExponent(mp * TenToFraction(frac), whole);
  } else {
    double l = power * std::log10(am);
    double lw = std::floor(l);
    r = WithExponent(std::pow(10.0, (l - lw) + frac), whole + lw);
  }
  return negative ? -r : r;
}

BigValue Sqrt(const BigValue& v) {
  if (v.IsNaN() || v.mantissa < 0) return BigValue::NaN();
  if (v.IsZero() || v.IsInfinity()) return v;
  if ((v.exponent & 1) == 0) return BigValue::Raw(std::sqrt(v.mantissa), v.exponent / 2);
  return BigValue(std::sqrt(v.mantissa * 10), (v.exponent - 1) / 2);
}

BigValue Exp(double power) {
  if (std::isnan(power)) return BigValue::NaN();
  if (std::fabs(power) < 700) return BigValue(std::exp(power));
  if (std::isinf(power)) return power > 0 ? BigValue::PositiveInfinity() : BigValue();
  double l = power * 0.43429448190325182;  // log10 e
  double lw = std::floor(l);
  return WithExponent(std::pow(10.0, l - lw), lw);
}

// A value below one in size is decided by its sign: as a double a tiny one (1e-400) would underflow to 0 and
// lose the step to -1 (Floor) or 1 (Ceiling).
BigValue Floor(const BigValue& v) {
  if (!v.IsFinite() || v.exponent >= 16) return v;
  if (v.exponent < 0) return v.mantissa < 0 ? BigValue(-1.0) : BigValue();
  return BigValue(std::floor(v.ToDouble()));
}

BigValue Ceiling(const BigValue& v) {
  if (!v.IsFinite() || v.exponent >= 16) return v;
  if (v.exponent < 0) return v.mantissa > 0 ? BigValue(1.0) : BigValue();
  return BigValue(std::ceil(v.ToDouble()));
}

BigValue Round(const BigValue& v) {
  if (!v.IsFinite() || v.exponent >= 16) return v;
  return BigValue(cs::Round(v.ToDouble()));
}

}  // namespace vork
