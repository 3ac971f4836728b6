// Short number texts, typed-amount reading and the amount fields' character screen.
#include "core/base/StringUtils.h"

#include <cmath>

#include "platform/CsNumeric.h"
#include "platform/NumberFormat.h"

namespace vork {

namespace {

// Suffix letters a typed amount may end with, and the factor each stands for. "d" passes the character
// screen but has no factor, so "5d" reads as 1.
struct SuffixFactor {
  char letter;
  std::int64_t power;
};
constexpr std::array<SuffixFactor, 10> kSuffixFactors = {
    {{'k', 3}, {'m', 6}, {'b', 9}, {'t', 12}, {'q', 15}, {'Q', 18}, {'s', 21}, {'S', 24}, {'o', 27}, {'n', 30}}};
constexpr std::string_view kSuffixLetters = "kmbtqQsSond";

// Big values print their own general text from this log10 on: past it a double can no longer be trusted.
constexpr double kGeneralTextLog10 = 300.0;

// The mantissa pattern by the number of decimals: "0" has no group separators, the N patterns have them.
std::string_view MantissaPattern(int decimals) {
  switch (decimals) {
    case 0: return "0";
    case 1: return "N1";
    case 2: return "N2";
    default: return "N3";
  }
}

// number / 10^power, rounded to 3 decimals (halves to even) before any pattern rounds it again; a mantissa
// that rounds up to 1000 stays in its group (999,999.6 -> 1,000.000k).
double Mantissa(double number, double power) { return cs::Round(number / std::pow(10.0, power), 3); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string WholeText(double whole) { return std::to_string(static_cast<long long>(whole)); }

std::string ScientificText(double number, double s, int decimals) {
  return FormatDouble(Mantissa(number, s), MantissaPattern(decimals)) + "e" + WholeText(s);
}

}  // namespace

namespace StringUtils {

std::string ToShortString(const BigValue& number, int limit, int dec, int numberFormat) {
  return FormatNumber(number, numberFormat, limit, dec);
}

std::string ToShortString(double number, int limit, int dec, int numberFormat) {
  return FormatNumber(number, numberFormat, limit, dec);
}

std::string ToShorterString(double number, int numberFormat) { return FormatNumber(number, numberFormat, 4, 3); }

std::string ToShortestString(double number) {
  if (!(number >= 1000.0)) return FormatDouble(number, "#,0");  // also NaN
  const double a = std::log10(number);
  if (a / 3.0 >= static_cast<double>(ShorterScaleNames.size())) return {};
  const double s = std::floor(a);
  return FormatDouble(Mantissa(number, 3.0 * std::floor(s / 3.0)), "0.0") + lookUpName(static_cast<int>(s));
}

std::string FormatNumber(double number, int format, int length, int decimals) {
  // Infinity would divide by an infinite power below; it prints as the general text does.
  if (!std::isfinite(number)) return FormatDouble(number);
  // log10 of zero is -inf and of a negative number NaN: neither reaches the limit, both print in full.
  const double a = std::log10(number);
  const double s = std::floor(a);
  const double g = std::floor(s / 3.0);
  const bool shortForm = a >= length;
  switch (format) {
    case NF_ENGINEERING:
      if (!shortForm) return FormatDouble(number, "#,0");
      return FormatDouble(Mantissa(number, 3.0 * g), MantissaPattern(decimals)) + "e" + WholeText(3.0 * g);
    case NF_SCIENTIFIC:
      if (!shortForm) return FormatDouble(number, "#,0");
      return ScientificText(number, s, decimals);
    case NF_SHORT:
      if (!shortForm) return FormatDouble(number, "#,0");
      if (a / 3.0 >= static_cast<double>(ShorterScaleNames.size())) return ScientificText(number, s, decimals);
      return FormatDouble(Mantissa(number, 3.0 * g), MantissaPattern(decimals)) + lookUpName(static_cast<int>(s));
    default:
      if (shortForm) return ScientificText(number, s, decimals);
      return FormatDouble(cs::Round(number, 2));
  }
}

std::string FormatNumber(const BigValue& number, int format, int length, int decimals) {
  if (number.IsNaN()) return "NaN";
  if (number.IsInfinity()) return number.IsPositiveInfinity() ? "Infinity" : "-Infinity";
  // Zero and negative values have no real log10 and take the double path, printing in full.
  if (number.Sign() > 0) {
    const double a = Log10(number);
    if (a >= kGeneralTextLog10) return number.ToString(a >= length ? "G3" : "G0");
  }
  return FormatNumber(number.ToDouble(), format, length, decimals);
}

std::string lookUpName(int scale) {
  if (scale < 1) return std::string(ShortScaleNames[0]);
  const int q = scale / 3;
  if (q < static_cast<int>(ShortScaleNames.size())) return std::string(ShortScaleNames[q]);
  return "e" + std::to_string(scale);
}

std::string lookUpShorterName(int scale) {
  if (scale < 1) return std::string(ShorterScaleNames[0]);
  const int q = scale / 3;
  if (q < static_cast<int>(ShorterScaleNames.size())) return std::string(ShorterScaleNames[q]);
  return "e" + std::to_string(static_cast<long long>(scale) - 1);
}

BigValue CustomParse(std::string_view text) { return TryCustomParse(text).value_or(BigValue(1.0)); }

std::optional<BigValue> TryCustomParse(std::string_view text) {
  if (auto whole = BigValue::Parse(text)) return *whole;  // as typed, not rounded
  if (text.empty()) return std::nullopt;
  const char last = text.back();
  for (const SuffixFactor& suffix : kSuffixFactors) {
    if (suffix.letter != last) continue;
    auto rest = BigValue::Parse(text.substr(0, text.size() - 1));
    if (!rest) return std::nullopt;
    return Round(*rest * BigValue(1.0, suffix.power));
  }
  return std::nullopt;
}

char ValidateInput(std::string_view text, int charIndex, char addedChar) {
  if (IsDigit(addedChar) || addedChar == 'E') return addedChar;
  if (addedChar == 'e' || addedChar == ',' || addedChar == '.') {
    return text.find(addedChar) == std::string_view::npos ? addedChar : '\0';
  }
  if (kSuffixLetters.find(addedChar) == std::string_view::npos) return '\0';
  // A suffix goes only at the very end, right after a digit.
  if (charIndex < 1 || static_cast<std::size_t>(charIndex) != text.size()) return '\0';
  return IsDigit(text[static_cast<std::size_t>(charIndex) - 1]) ? addedChar : '\0';
}

std::string PotionLetter(int color) {
  if (color < 0 || color > 7) return "?";
  return std::string(1, static_cast<char>('A' + color));
}

}  // namespace StringUtils

namespace StringMillion {

std::string ToShortStringM(double value) {
  if (value < 1'000'000.0) return FormatDouble(value, "#,0");
  if (std::isinf(value)) return "Inf";
  const std::string t = FormatDouble(value, "#");
  if (t.size() < 4) return t;  // "NaN"
  const std::size_t length = t.size();
  const std::size_t r = length % 3;
  const std::size_t lead = r == 0 ? 3 : r;
  const std::size_t unit = (length - 1) / 3;
  std::string out = t.substr(0, lead) + "." + t.substr(lead, 3);
  if (unit < StringUnits.size()) return out + std::string(StringUnits[unit]);
  return out + GetNewIndex(static_cast<int>(unit - StringUnits.size()));
}

std::string GetNewIndex(int index) {
  std::string out(2, 'a');
  out[0] = static_cast<char>('a' + index / 26);
  out[1] = static_cast<char>('a' + index % 26);
  return out;
}

}  // namespace StringMillion

}  // namespace vork
