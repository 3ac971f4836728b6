// .NET numeric pattern engine: a decimal digit string with a scale, rounded and laid out per pattern.
#include "platform/NumberFormat.h"

#include <charconv>
#include <cmath>

namespace vork {
namespace {

// value = 0.d1 d2 d3 ... × 10^scale; digits hold no trailing zeros; count 0 means zero.
struct DecimalDigits {
  // Large enough for both sources: at most 17 digits are requested from a double, and a 64-bit
  // magnitude has at most 19.
  char digits[24] = {};
  int count = 0;
  // Position of the decimal point relative to the first digit: 123.45 is "12345" with scale 3,
  // 0.00123 is "123" with scale -2.
  int scale = 0;
  bool negative = false;
  bool isInteger = false;  // integers keep their sign through rounding, doubles lose it at zero
};

DecimalDigits FromDouble(double value, int precision) {
  DecimalDigits n;
  n.negative = std::signbit(value);
  if (value == 0) return n;
  char buf[64];
  // Scientific form with exactly `precision` significant digits, correctly rounded: d.ddddde±XX.
  auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, precision - 1);
  const char* p = buf;
  for (; p < res.ptr && *p != 'e'; ++p) {
    if (*p == '.') continue;
    n.digits[n.count++] = *p;
  }
  // to_chars writes no terminator: read the exponent within the written range only.
  const char* expStart = p + 1;
  // from_chars accepts a minus sign but not a plus, so the plus has to be skipped first.
  if (expStart < res.ptr && *expStart == '+') ++expStart;
  int exp10 = 0;
  std::from_chars(expStart, res.ptr, exp10);
  // The text has one digit before the point and this form has none, hence the extra one: 1.5e+02
  // becomes "15" with scale 3.
  n.scale = exp10 + 1;
  while (n.count > 0 && n.digits[n.count - 1] == '0') --n.count;
  return n;
}

DecimalDigits FromInt(std::int64_t value) {
  DecimalDigits n;
  n.isInteger = true;
  n.negative = value < 0;
  // Negating in unsigned arithmetic also works for the smallest int64, whose magnitude has no
  // signed counterpart.
  std::uint64_t magnitude = n.negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  char buf[24];
  auto res = std::to_chars(buf, buf + sizeof buf, magnitude);
  int len = static_cast<int>(res.ptr - buf);
  if (magnitude == 0) return n;
  for (int i = 0; i < len; ++i) n.digits[i] = buf[i];
  n.count = len;
  // Taken from the full length before the trailing zeros go, so 1200 becomes "12" with scale 4 and
  // keeps its size.
  n.scale = len;
  while (n.count > 0 && n.digits[n.count - 1] == '0') --n.count;
  return n;
}

// Keeps `pos` digits, rounding half away from zero on the digit string; a result of zero drops the sign.
void RoundDigits(DecimalDigits& n, int pos) {
  // i ends at the smaller of pos and count. A negative pos leaves i at 0 without matching pos, so
  // the number becomes zero: 0.001 (scale -2) with one decimal gives pos -1.
  int i = 0;
  while (i < pos && i < n.count) ++i;
  if (i == pos && i < n.count && n.digits[i] >= '5') {
    while (i > 0 && n.digits[i - 1] == '9') --i;
    if (i > 0) {
      ++n.digits[i - 1];
    } else {
      // Every kept digit was a 9, or none was kept, so the carry makes a new leading 1: 9.96 at
      // pos 2 becomes "1" with scale 2, which is 10. Likewise 0.5 at pos 0 becomes 1.
      ++n.scale;
      n.digits[0] = '1';
      i = 1;
    }
  } else {
    while (i > 0 && n.digits[i - 1] == '0') --i;
  }
  n.count = i;
  if (i == 0) {
    n.scale = 0;
    if (!n.isInteger) n.negative = false;
  }
}

// Indexes outside the stored digits read as '0'. This restores stripped trailing zeros and also
// the zeros after the point: 0.05 has scale -1, so its decimals are read at -1 and 0, giving "05".
char DigitAt(const DecimalDigits& n, int index) { return index >= 0 && index < n.count ? n.digits[index] : '0'; }

// Integer part: `scale` digits (at least one "0"), grouped by three when asked.
void AppendIntegerPart(std::string& out, const DecimalDigits& n, bool grouped, int minDigits) {
  int intDigits = n.scale > 0 ? n.scale : 0;
  int width = intDigits > minDigits ? intDigits : minDigits;
  for (int k = 0; k < width; ++k) {
    // Negative while padding on the left: 42 with minDigits 5 has width 5, so the first three
    // positions give -3 to -1 and the result is "00042".
    int fromLeft = k - (width - intDigits);  // index into the number's digits
    out += fromLeft < 0 ? '0' : DigitAt(n, fromLeft);
    int remaining = width - 1 - k;
    if (grouped && remaining > 0 && remaining % 3 == 0) out += ',';
  }
}

void AppendFixed(std::string& out, const DecimalDigits& n, int decimals, bool grouped) {
  AppendIntegerPart(out, n, grouped, 1);
  if (decimals <= 0) return;
  out += '.';
  for (int j = 0; j < decimals; ++j) out += DigitAt(n, n.scale + j);
}

void AppendExponent(std::string& out, int value, char expChar, int minDigits, bool positiveSign) {
  out += expChar;
  if (value < 0) {
    out += '-';
    value = -value;
  } else if (positiveSign) {
    out += '+';
  }
  std::string digits = std::to_string(value);
  for (int i = static_cast<int>(digits.size()); i < minDigits; ++i) out += '0';
  out += digits;
}

void AppendGeneral(std::string& out, const DecimalDigits& n, int maxDigits, char expChar) {
  int digPos = n.scale;
  bool scientific = false;
  // Plain notation covers scales from -3 to maxDigits: 0.0001 has scale -3 and stays as it is,
  // 0.00001 has scale -4 and becomes "1E-05".
  if (digPos > maxDigits || digPos < -3) {
    digPos = 1;
    scientific = true;
  }
  int d = 0;
  if (digPos > 0) {
    // Once the stored digits run out, zeros fill up to the point, so "12" with scale 4 prints as
    // 1200.
    for (int k = 0; k < digPos; ++k) out += d < n.count ? n.digits[d++] : '0';
  } else {
    out += '0';
  }
  if (d < n.count || digPos < 0) {
    out += '.';
    for (; digPos < 0; ++digPos) out += '0';
    while (d < n.count) out += n.digits[d++];
  }
  if (scientific) AppendExponent(out, n.scale - 1, expChar, 2, true);
}

// `digits` counts the leading digit too. Zero has no stored digit, so it prints '0' and an
// exponent of 0.
void AppendScientific(std::string& out, const DecimalDigits& n, int digits, char expChar) {
  out += n.count > 0 ? n.digits[0] : '0';
  if (digits > 1) {
    out += '.';
    for (int j = 1; j < digits; ++j) out += DigitAt(n, j);
  }
  AppendExponent(out, n.count > 0 ? n.scale - 1 : 0, expChar, 3, true);
}

// Reads "X" or "Xnn" (nn up to 99); false for custom patterns.
bool ParseStandard(std::string_view pattern, char& letter, int& digits) {
  if (pattern.empty()) {
    letter = 'G';
    digits = -1;
    return true;
  }
  char c = pattern[0];
  if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  if (pattern.size() > 3) return false;
  // Stays -1 when no number follows the letter, which callers tell apart from 0: "F" means two
  // decimals, "F0" none.
  int value = -1;
  for (std::size_t i = 1; i < pattern.size(); ++i) {
    if (pattern[i] < '0' || pattern[i] > '9') return false;
    value = (value < 0 ? 0 : value * 10) + (pattern[i] - '0');
  }
  letter = c;
  digits = value;
  return true;
}

// The custom pattern split into literal prefix, digit layout and literal suffix.
struct CustomPattern {
  std::string prefix, suffix;
  int intPlaceholders = 0, minIntDigits = 0;
  int fracPlaceholders = 0, minFracDigits = 0;
  bool grouped = false;
  int divideBy1000 = 0;
};

CustomPattern ParseCustom(std::string_view pattern) {
  CustomPattern cp;
  bool seenDigit = false, seenPoint = false, inCore = false, coreDone = false;
  int firstZero = -1;     // index among integer placeholders of the first "0"
  int pendingCommas = 0;  // commas since the last integer placeholder
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    char c = pattern[i];
    // Literal text belongs to the prefix until the first layout character is seen, and to the
    // suffix from then on.
    std::string& literal = (inCore || coreDone || seenDigit || seenPoint) ? cp.suffix : cp.prefix;
    if (c == '\\' && i + 1 < pattern.size()) {
      literal += pattern[++i];
      // Literal text closes the digit layout for good; any later 0, #, point or comma is copied to
      // the suffix as it stands.
      if (inCore) coreDone = true, inCore = false;
      continue;
    }
    if (c == '\'' || c == '"') {
      std::size_t close = pattern.find(c, i + 1);
      // An unclosed quote takes the rest of the pattern as literal text.
      if (close == std::string_view::npos) close = pattern.size();
      literal.append(pattern.substr(i + 1, close - i - 1));
      i = close;
      if (inCore) coreDone = true, inCore = false;
      continue;
    }
    bool coreChar = c == '0' || c == '#' || c == '.' || c == ',';
    if (!coreChar || coreDone) {
      literal += c;
      if (inCore) coreDone = true, inCore = false;
      continue;
    }
    inCore = true;
    if (c == '.') {
      if (!seenPoint) {
        seenPoint = true;
        // Only commas after the last integer placeholder are still pending here, so "0,,.0"
        // divides by 1,000 twice, while the comma in "#,##0.0" has already been turned into
        // grouping.
        cp.divideBy1000 = seenDigit ? pendingCommas : 0;
        pendingCommas = 0;
      }
      continue;
    }
    if (c == ',') {
      if (!seenPoint && seenDigit) ++pendingCommas;
      continue;
    }
    seenDigit = true;
    if (seenPoint) {
      ++cp.fracPlaceholders;
      // The last '0' decides, so a '#' to its left is mandatory as well: ".0#0" demands three
      // decimals, ".0#" one.
      if (c == '0') cp.minFracDigits = cp.fracPlaceholders;
    } else {
      // A placeholder after the comma shows that it sits between digits, which means grouping, not
      // division.
      if (pendingCommas > 0) cp.grouped = true;
      pendingCommas = 0;
      if (c == '0' && firstZero < 0) firstZero = cp.intPlaceholders;
      ++cp.intPlaceholders;
    }
  }
  if (!seenPoint) cp.divideBy1000 = pendingCommas;
  // Every placeholder from the first '0' onwards must print: "#,##0" has four with the first '0'
  // at index 3, so one digit is the minimum.
  cp.minIntDigits = firstZero < 0 ? 0 : cp.intPlaceholders - firstZero;
  return cp;
}

std::string FormatCustom(DecimalDigits n, std::string_view pattern) {
  CustomPattern cp = ParseCustom(pattern);
  if (n.count > 0) {
    // Division only moves the point, and has to happen before rounding: 1234567 in "0,,.0" goes
    // from scale 7 to 1, is rounded to two digits and prints "1.2".
    n.scale -= 3 * cp.divideBy1000;
    RoundDigits(n, n.scale + cp.fracPlaceholders);
  } else {
    n.scale = 0;
    if (!n.isInteger) n.negative = false;
  }
  std::string out;
  // Tested after rounding, so a value that became zero shows no minus. The sign goes ahead of the
  // literal prefix.
  if (n.negative && n.count > 0) out += '-';
  out += cp.prefix;
  // Without a '0' placeholder a value below one prints no integer digit: 0.5 in "#.0" is ".5".
  if (n.scale > 0 || cp.minIntDigits > 0) AppendIntegerPart(out, n, cp.grouped, cp.minIntDigits);
  std::string fraction;
  for (int j = 0; j < cp.fracPlaceholders; ++j) {
    int index = n.scale + j;
    bool hasDigit = index < n.count;
    // Optional places end with the stored digits, so 1.5 in "0.0##" stays "1.5". If no decimal is
    // left, the point is omitted too.
    if (!hasDigit && j >= cp.minFracDigits) break;
    fraction += DigitAt(n, index);
  }
  if (!fraction.empty()) out += '.' + fraction;
  out += cp.suffix;
  return out;
}

std::string FormatStandard(DecimalDigits n, char letter, int digits, int defaultPrecision) {
  std::string out;
  switch (letter) {
    case 'G':
    case 'g': {
      int maxDigits = digits < 1 ? defaultPrecision : digits;
      RoundDigits(n, maxDigits);
      if (n.negative) out += '-';
      AppendGeneral(out, n, maxDigits, letter == 'g' ? 'e' : 'E');
      return out;
    }
    case 'F':
    case 'f':
    case 'N':
    case 'n': {
      int decimals = digits < 0 ? 2 : digits;
      // Scale plus decimals is the number of digits kept: 1234.567 in "F2" has scale 4 and keeps
      // six.
      RoundDigits(n, n.scale + decimals);
      if (n.negative) out += '-';
      AppendFixed(out, n, decimals, letter == 'N' || letter == 'n');
      return out;
    }
    case 'E':
    case 'e': {
      int count = (digits < 0 ? 6 : digits) + 1;
      RoundDigits(n, count);
      if (n.negative) out += '-';
      AppendScientific(out, n, count, letter);
      return out;
    }
    case 'D':
    case 'd': {
      if (!n.isInteger) return {};  // .NET refuses "D" for non-integers
      if (n.negative) out += '-';
      AppendIntegerPart(out, n, false, digits < 1 ? 1 : digits);
      return out;
    }
    default: return {};  // unknown standard letter: .NET throws; nothing the game writes
  }
}

std::string FormatFloating(double value, std::string_view pattern, int precision) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  char letter = 0;
  int digits = -1;
  if (!ParseStandard(pattern, letter, digits)) return FormatCustom(FromDouble(value, precision), pattern);
  if (letter == 'R' || letter == 'r') {
    // Round-trip: the short form when it reads back exactly, else the longest (17 digits for a double, 9 for a
    // float read back as a float).
    std::string shortForm = FormatStandard(FromDouble(value, precision), 'G', precision, precision);
    // The callers pass 7 for a float and 15 for a double, so precision tells which type must read
    // back.
    const bool isFloat = precision < 15;
    bool readsBack = false;
    if (isFloat) {
      float back = 0;
      std::from_chars(shortForm.data(), shortForm.data() + shortForm.size(), back);
      readsBack = back == static_cast<float>(value);
    } else {
      double back = 0;
      std::from_chars(shortForm.data(), shortForm.data() + shortForm.size(), back);
      readsBack = back == value;
    }
    if (readsBack) return shortForm;
    const int longest = isFloat ? 9 : 17;
    return FormatStandard(FromDouble(value, longest), 'G', longest, longest);
  }
  // More digits than the default must be requested at extraction, because digits cut off there
  // cannot be recovered later. 17 is the ceiling.
  if ((letter == 'G' || letter == 'g') && digits > precision) precision = digits > 17 ? 17 : digits;
  // "En" shows n + 1 significant digits, hence >= here: for a double, "E14" fits in 15 digits but
  // "E15" needs 16.
  if ((letter == 'E' || letter == 'e') && digits >= precision) precision = 17;
  return FormatStandard(FromDouble(value, precision), letter, digits, precision);
}

}  // namespace

std::string FormatDouble(double value, std::string_view pattern) { return FormatFloating(value, pattern, 15); }

std::string FormatFloat(float value, std::string_view pattern) { return FormatFloating(value, pattern, 7); }

std::string FormatInt(std::int64_t value, std::string_view pattern) {
  char letter = 0;
  int digits = -1;
  if (!ParseStandard(pattern, letter, digits)) return FormatCustom(FromInt(value), pattern);
  if (letter == 'G' || letter == 'g' || letter == 'R' || letter == 'r') {
    if (letter == 'R' || letter == 'r' || digits < 1) return std::to_string(value);
    // With a digit count the general form may round and turn scientific: 12345 in "G3" is
    // "1.23E+04".
    return FormatStandard(FromInt(value), letter, digits, 19);
  }
  return FormatStandard(FromInt(value), letter, digits, 19);
}

}  // namespace vork
