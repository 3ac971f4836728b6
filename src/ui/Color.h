// Colours of the interface: straight (not premultiplied) RGBA in 0..1, and the parser of the colour
// values that rich text and the scene data use.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vork::ui {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Rgb(std::uint32_t rgb, float alpha = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  bool operator==(const Color&) const = default;
};

// Readable text: the game's rich-text colours were picked for other backgrounds, so every text is drawn with at
// least this contrast against what lies behind it (the WCAG measure: 4.5 is the level for body text).
inline constexpr float kMinTextContrast = 4.5f;

// Relative luminance of the colour's RGB (sRGB, 0 black to 1 white); alpha is ignored.
float Luminance(Color c);
// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on white.
float ContrastRatio(Color a, Color b);
// `top` drawn over the opaque `below` with top's alpha: the opaque result.
Color Over(Color top, Color below);
// The colour itself when it already stands out `ratio` to 1 from `backdrop`, else the same hue and saturation
// made lighter (on a dark backdrop) or darker (on a light one), as little as reaches the ratio. Alpha is kept.
Color ReadableOn(Color text, Color backdrop, float ratio = kMinTextContrast);

// Hue in degrees (0 to 360) and saturation and lightness (0 to 1), as HSL counts them.
struct Hsl {
  float h = 0, s = 0, l = 0;
};
Hsl ToHsl(Color c);
Color FromHsl(Hsl hsl, float alpha = 1);

// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a named colour ("red", "yellow", ... as rich text knows
// them, case-insensitive). Anything else gives nullopt, so a broken tag can be shown as plain text.
std::optional<Color> ParseColor(std::string_view text);

}  // namespace vork::ui
