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

// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a named colour ("red", "yellow", ... as rich text knows
// them, case-insensitive). Anything else gives nullopt, so a broken tag can be shown as plain text.
std::optional<Color> ParseColor(std::string_view text);

}  // namespace vork::ui
