/*
 * Converts bytes to padded Base-64 text and back, three bytes to four characters at a time. The
 * decoder classifies each character through a table built at compile time, and throws SaveError
 * instead of returning a partial result.
 */
#include "save/format/Base64.h"

#include <array>

#include "save/format/SaveError.h"

namespace vork {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// The marks are negative to stay apart from the character values 0 to 63 in the same table.
constexpr std::int8_t kSkip = -2;
constexpr std::int8_t kPad = -3;
constexpr std::int8_t kBad = -1;

constexpr std::array<std::int8_t, 256> MakeTable() {
  std::array<std::int8_t, 256> t{};
  // Without this fill, foreign characters would keep 0 and decode as 'A'.
  for (auto& v : t) v = kBad;
  for (std::size_t i = 0; i < kAlphabet.size(); ++i)
    t[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
  t[' '] = t['\t'] = t['\r'] = t['\n'] = kSkip;
  t['='] = kPad;
  return t;
}
constexpr auto kTable = MakeTable();

}  // namespace

std::string Base64Encode(std::span<const std::uint8_t> bytes) {
  std::string out;
  // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const std::uint32_t v = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += kAlphabet[v & 63];
  }
  const std::size_t rest = bytes.size() - i;
  if (rest == 1) {
    // The missing low bits are zero: byte 0x4D gives indexes 19 and 16, hence "TQ==".
    const std::uint32_t v = bytes[i] << 16;
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += "==";
  } else if (rest == 2) {
    const std::uint32_t v = (bytes[i] << 16) | (bytes[i + 1] << 8);
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += '=';
  }
  return out;
}

std::vector<std::uint8_t> Base64Decode(std::string_view text) {
  std::vector<std::uint8_t> out;
  out.reserve(text.size() / 4 * 3);
  std::uint32_t acc = 0;
  int count = 0;  // significant characters in the current quartet
  int padding = 0;
  for (const char c : text) {
    const std::int8_t v = kTable[static_cast<unsigned char>(c)];
    // Tested before the padding rules, so line breaks may also stand between or after the '='
    // signs.
    if (v == kSkip) continue;
    if (v == kBad) throw SaveError("not a valid Base-64 string: character outside the alphabet");
    if (v == kPad) {
      // Padding may only fill the last one or two places of the final quartet.
      if (count < 2 || count + padding >= 4) throw SaveError("not a valid Base-64 string: misplaced padding");
      ++padding;
      continue;
    }
    if (padding > 0) throw SaveError("not a valid Base-64 string: data after padding");
    acc = (acc << 6) | static_cast<std::uint32_t>(v);
    if (++count == 4) {
      out.push_back(static_cast<std::uint8_t>(acc >> 16));
      out.push_back(static_cast<std::uint8_t>(acc >> 8));
      out.push_back(static_cast<std::uint8_t>(acc));
      acc = 0;
      count = 0;
    }
  }
  if (padding > 0) {
    if (count + padding != 4) throw SaveError("not a valid Base-64 string: incomplete final group");
    if (count == 2) {
      // Two characters hold 12 bits, the last 4 being filler: "TQ==" leaves 0x4D0, and the shift
      // gives 0x4D.
      out.push_back(static_cast<std::uint8_t>(acc >> 4));
    } else {
      // Three characters hold 18 bits: two bytes and 2 filler bits.
      out.push_back(static_cast<std::uint8_t>(acc >> 10));
      out.push_back(static_cast<std::uint8_t>(acc >> 2));
    }
  } else if (count != 0) {
    // Unpadded short groups end here; empty or blank-only text has count 0 and yields no bytes.
    throw SaveError("not a valid Base-64 string: length is not a multiple of 4");
  }
  return out;
}

}  // namespace vork
