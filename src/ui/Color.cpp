// Colour parsing for rich-text tags and scene data.
#include "ui/Color.h"

#include <array>
#include <cctype>
#include <string>

namespace vork::ui {
namespace {

struct NamedColor {
  std::string_view name;
  std::uint32_t rgb;
};

// The named colours that rich-text labels accept.
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"aqua", 0x00FFFF},     {"black", 0x000000},   {"blue", 0x0000FF},   {"brown", 0xA52A2A},  {"cyan", 0x00FFFF},
    {"darkblue", 0x0000A0}, {"fuchsia", 0xFF00FF}, {"green", 0x008000},  {"grey", 0x808080},   {"lightblue", 0xADD8E6},
    {"lime", 0x00FF00},     {"magenta", 0xFF00FF}, {"maroon", 0x800000}, {"navy", 0x000080},   {"olive", 0x808000},
    {"orange", 0xFFA500},   {"purple", 0x800080},  {"red", 0xFF0000},    {"silver", 0xC0C0C0}, {"teal", 0x008080},
    {"white", 0xFFFFFF},    {"yellow", 0xFFFF00},
}};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<Color> ParseHex(std::string_view digits) {
  const std::size_t n = digits.size();
  if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
  std::array<float, 4> channels{1, 1, 1, 1};
  const std::size_t perChannel = (n == 3 || n == 4) ? 1 : 2;
  for (std::size_t c = 0; c * perChannel < n; ++c) {
    int value = 0;
    for (std::size_t k = 0; k < perChannel; ++k) {
      const int d = HexDigit(digits[c * perChannel + k]);
      if (d < 0) return std::nullopt;
      value = value * 16 + d;
    }
    if (perChannel == 1) value = value * 17;  // "#F00" means "#FF0000"
    channels[c] = static_cast<float>(value) / 255.0f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
  if (text.empty()) return std::nullopt;
  if (text.front() == '#') return ParseHex(text.substr(1));
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const NamedColor& named : kNamedColors) {
    if (named.name == lower) return Color::Rgb(named.rgb);
  }
  return std::nullopt;
}

}  // namespace vork::ui
