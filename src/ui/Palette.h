// The colours the front-end paints the screen's surfaces with: the backgrounds, windows, cards, strips and
// buttons that every text of the game lies on. The desktop draws with these, and the contrast rule
// (ReadableOn) is held to each of them by the tests.
#pragma once

#include <array>
#include <vector>

#include "ui/Color.h"

namespace vork::ui {
class Button;
}

namespace vork::ui::palette {

constexpr Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
constexpr Color Lighter(Color c, float t) { return Mix(c, Color{1, 1, 1, c.a}, t); }
constexpr Color Darker(Color c, float t) { return Mix(c, Color{0, 0, 0, c.a}, t); }

// The canvas: a gradient from the top to the bottom.
inline constexpr Color kBackTop = Color::Rgb(0x1A1324);
inline constexpr Color kBackBottom = Color::Rgb(0x08060B);
// Windows (and their title strip), cards (a gradient from lighter to darker), insets and bars; insets and bars
// are drawn slightly translucent over what lies below.
inline constexpr Color kWindowFill = Color::Rgb(0x16111D);
inline constexpr Color kWindowTitle = Color::Rgb(0x231A2F);
inline constexpr Color kCardFill = Color::Rgb(0x1F1828);
inline constexpr float kCardTopLighter = 0.04f, kCardBottomDarker = 0.15f;
inline constexpr Color kInsetFill = Color::Rgb(0x0E0A13);
inline constexpr float kInsetAlpha = 0.9f;
inline constexpr Color kBarFill = Color::Rgb(0x110D17);
inline constexpr float kBarAlpha = 0.96f;
inline constexpr Color kTooltipFill = Color::Rgb(0x0F0B15);
inline constexpr Color kDisabledFace = Color::Rgb(0x2A2630);

struct ButtonLook {
  Color top, bottom, border, text;
};
// Indexed by ButtonStyle: Primary, Secondary, Tab, Danger, Flat (no face: its caption lies on what is below).
inline constexpr std::array<ButtonLook, 5> kButtonLooks{{
    {Color::Rgb(0x8A6421), Color::Rgb(0x5A3F12), Color::Rgb(0xC9A227), Color::Rgb(0xFBEBC4)},
    {Color::Rgb(0x2E2539), Color::Rgb(0x221B2B), Color::Rgb(0x4A3D5C), Color::Rgb(0xD8CFE6)},
    {Color::Rgb(0x201929), Color::Rgb(0x17121E), Color::Rgb(0x3A2E48), Color::Rgb(0xC9BFD6)},
    {Color::Rgb(0x7A2626), Color::Rgb(0x4E1616), Color::Rgb(0xD9534F), Color::Rgb(0xFFE3DC)},
    {Color::Rgb(0x000000, 0), Color::Rgb(0x000000, 0), Color::Rgb(0x000000, 0), Color::Rgb(0xD8CFE6)},
}};
// A selected tab button's face.
inline constexpr Color kSelectedTabTop = Color::Rgb(0x3D2C12), kSelectedTabBottom = Color::Rgb(0x2A1E0C);
// The edge of the choice in use, of a switch that is on, of a selected tab.
inline constexpr Color kChosenEdge = Color::Rgb(0xC9A227);

// The face a live button is drawn with in its state, before the pointer's hover or press shades it: its style's
// look, a selected tab's own face, the chosen edge when selected, and the game's tint. Of the tint only the hue
// and the multiplier count: the game's tints were made for light faces, and on these dark ones a choice it dims
// must still look like a control to press, not like a disabled one.
ButtonLook FaceOf(const Button& button);

// Every opaque colour a text can lie on: each surface, both ends of each gradient, the translucent ones over
// the canvas's two ends.
std::vector<Color> Backdrops();

}  // namespace vork::ui::palette
