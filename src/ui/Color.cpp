// Colour parsing for rich-text tags and scene data.
#include "ui/Color.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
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

// Takes the digits after the '#': one per channel for a length of 3 or 4, two for 6 or 8. Alpha
// stays 1 when the text gives none, and one bad digit rejects the whole value.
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
    // Times 17 repeats the digit: 8 becomes 136, which is 0x88.
    if (perChannel == 1) value = value * 17;  // "#F00" means "#FF0000"
    channels[c] = static_cast<float>(value) / 255.0f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

float Luminance(Color c) {
  auto linear = [](float v) {
    const float x = std::clamp(v, 0.0f, 1.0f);
    // The sRGB curve is a straight line near black and a power above it. The weights below add up
    // to 1, so white gives 1.
    return x <= 0.04045f ? x / 12.92f : std::pow((x + 0.055f) / 1.055f, 2.4f);
  };
  return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

float ContrastRatio(Color a, Color b) {
  const float la = Luminance(a), lb = Luminance(b);
  // The 0.05 keeps the divisor above zero when the darker colour is black; max and min make the
  // order of the arguments irrelevant.
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Color Over(Color top, Color below) {
  const float a = std::clamp(top.a, 0.0f, 1.0f);
  return {top.r * a + below.r * (1 - a), top.g * a + below.g * (1 - a), top.b * a + below.b * (1 - a), 1};
}

Hsl ToHsl(Color c) {
  const float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
  Hsl out;
  out.l = (hi + lo) / 2;
  const float d = hi - lo;
  // Leaving here also keeps the divisions by d below away from zero.
  if (d <= 0) return out;  // a grey: no hue
  out.s = out.l > 0.5f ? d / (2 - hi - lo) : d / (hi + lo);
  float h = 0;
  // Hue is counted in sixths of a turn from the strongest channel: red at 0, green at 2, blue at
  // 4. The added 6 keeps it from going negative: magenta (1, 0, 1) gives -1 + 6 = 5, so 300
  // degrees.
  if (hi == c.r)
    h = (c.g - c.b) / d + (c.g < c.b ? 6.0f : 0.0f);
  else if (hi == c.g)
    h = (c.b - c.r) / d + 2;
  else
    h = (c.r - c.g) / d + 4;
  out.h = h * 60;
  return out;
}

Color FromHsl(Hsl hsl, float alpha) {
  const float l = std::clamp(hsl.l, 0.0f, 1.0f), s = std::clamp(hsl.s, 0.0f, 1.0f);
  if (s <= 0) return {l, l, l, alpha};
  // q is the strongest channel and p the weakest, with l as their mean: l = 0.5 and s = 1 give q =
  // 1 and p = 0.
  const float q = l < 0.5f ? l * (1 + s) : l + s - l * s;
  const float p = 2 * l - q;
  // t is a position in turns. One wrap either way is enough for a hue of 0 to 360 degrees shifted
  // by a third of a turn.
  auto channel = [p, q](float t) {
    if (t < 0) t += 1;
    if (t > 1) t -= 1;
    if (t < 1.0f / 6) return p + (q - p) * 6 * t;
    if (t < 0.5f) return q;
    if (t < 2.0f / 3) return p + (q - p) * (2.0f / 3 - t) * 6;
    return p;
  };
  const float h = hsl.h / 360;
  return {channel(h + 1.0f / 3), channel(h), channel(h - 1.0f / 3), alpha};
}

Color ReadableOn(Color text, Color backdrop, float ratio) {
  if (ContrastRatio(text, backdrop) >= ratio) return text;
  const Hsl hsl = ToHsl(text);
  // Toward white on a dark backdrop, toward black on a light one: whichever end stands out more.
  const bool lighten = ContrastRatio(Color{1, 1, 1}, backdrop) >= ContrastRatio(Color{0, 0, 0}, backdrop);
  // near starts at the text's own lightness, which falls short of the ratio; far is the end that
  // should reach it.
  float near = hsl.l, far = lighten ? 1.0f : 0.0f;
  auto at = [&](float l) { return FromHsl({hsl.h, hsl.s, l}, text.a); };
  // White or black, whichever is better, reaches about 4.58 on any backdrop, so this exit is taken
  // only for ratios above that.
  if (ContrastRatio(at(far), backdrop) < ratio) return at(far);  // as far as it goes
  // The least change that reaches the ratio (the contrast grows steadily along the way).
  for (int k = 0; k < 20; ++k) {
    // Each step halves the gap, so 20 of them leave less than a millionth of the lightness range.
    // far only moves to a value that passed the test, which is why it is the one returned.
    const float mid = (near + far) / 2;
    (ContrastRatio(at(mid), backdrop) >= ratio ? far : near) = mid;
  }
  return at(far);
}

std::optional<Color> ParseColor(std::string_view text) {
  if (text.empty()) return std::nullopt;
  if (text.front() == '#') return ParseHex(text.substr(1));
  std::string lower(text);
  // The table is in lower case, so only the input is folded. The unsigned char cast is needed
  // because std::tolower is undefined for negative values, which bytes outside ASCII can be.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const NamedColor& named : kNamedColors) {
    if (named.name == lower) return Color::Rgb(named.rgb);
  }
  return std::nullopt;
}

}  // namespace vork::ui
