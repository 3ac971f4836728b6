// Platform log sinks.
#include "platform/Log.h"

#include <cstdio>
#include <utility>

namespace vork::platform {
namespace {

// The code point at `at` and its length in bytes; length 0 when the bytes there are not UTF-8 (overlong
// forms and surrogates included).
std::pair<char32_t, std::size_t> NextCodePoint(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) return {lead, 1};
  std::size_t n = 0;
  // `least` is the smallest code point that needs a sequence of this length, so an overlong form
  // can be told apart after decoding: C0 AF decodes to 0x2F, which is below 0x80, and is refused.
  char32_t cp = 0, least = 0;
  if ((lead & 0xE0) == 0xC0)
    n = 2, cp = lead & 0x1F, least = 0x80;
  else if ((lead & 0xF0) == 0xE0)
    n = 3, cp = lead & 0x0F, least = 0x800;
  else if ((lead & 0xF8) == 0xF0)
    n = 4, cp = lead & 0x07, least = 0x10000;
  else
    return {0, 0};
  // Must come before the loop, which reads up to n - 1 bytes past the lead; a sequence cut off by
  // the end of the text counts as not UTF-8.
  if (at + n > text.size()) return {0, 0};
  for (std::size_t k = 1; k < n; ++k) {
    if ((byte(at + k) & 0xC0) != 0x80) return {0, 0};
    cp = (cp << 6) | (byte(at + k) & 0x3F);
  }
  if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {0, 0};
  return {cp, n};
}

bool Escaped(char32_t cp) {
  return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x061C || cp == 0x200E || cp == 0x200F ||
         (cp >= 0x2028 && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069);
}

}  // namespace

std::string SafeText(std::string_view text, std::size_t maxChars) {
  std::string out;
  std::size_t chars = 0, at = 0;
  char buffer[12];
  for (; at < text.size() && chars < maxChars; ++chars) {
    const auto [cp, n] = NextCodePoint(text, at);
    // Only one byte is consumed, so decoding resumes at the very next byte and a broken sequence
    // cannot swallow valid text after it. Each such byte counts as one character towards maxChars.
    if (n == 0) {
      std::snprintf(buffer, sizeof buffer, "\\x%02X", static_cast<unsigned char>(text[at]));
      out += buffer;
      ++at;
      continue;
    }
    if (cp == '\n')
      out += "\\n";
    else if (cp == '\r')
      out += "\\r";
    else if (cp == '\t')
      out += "\\t";
    else if (cp < 0x80 && Escaped(cp))
      std::snprintf(buffer, sizeof buffer, "\\x%02X", static_cast<unsigned>(cp)), out += buffer;
    else if (Escaped(cp))
      std::snprintf(buffer, sizeof buffer, "\\u%04X", static_cast<unsigned>(cp)), out += buffer;
    else
      out.append(text.substr(at, n));
    at += n;
  }
  if (at < text.size()) {
    std::size_t more = 0;
    // Counts the bytes that are not UTF-8 continuation bytes, which gives the characters left
    // without decoding them.
    for (std::size_t k = at; k < text.size(); ++k) more += (static_cast<unsigned char>(text[k]) & 0xC0) != 0x80;
    out += "... (" + std::to_string(more) + " more characters)";
  }
  return out;
}

void StderrLog::Write(LogLevel level, std::string_view message) {
  const char* prefix = level == LogLevel::Error ? "Error: " : level == LogLevel::Warning ? "Warning: " : "";
  // A string_view need not end in a zero byte, so the length is passed as the precision.
  std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}

bool MemoryLog::Contains(std::string_view part) const {
  for (const Entry& e : entries_) {
    if (e.message.find(part) != std::string::npos) return true;
  }
  return false;
}

}  // namespace vork::platform
