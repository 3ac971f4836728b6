// The settings' window sizes: the size each choice asks for on a display, and which choice (if any) the window
// has now, so that the settings mark the real size after the player drags the window's edge.
#pragma once

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

#include "TextLayout.h"
#include "ui/Canvas.h"

namespace vork::desktop {

struct WindowSize {
  int w = 0, h = 0;
  bool operator==(const WindowSize&) const = default;
};

// The smallest text a player reads without effort, in the window's pixels, and so the smallest window: the screens
// at the scale that draws their smallest text (kSmallestTextSize) that tall.
inline constexpr float kLegibleTextPixels = 9;
inline constexpr float kMinWindowScale = kLegibleTextPixels / kSmallestTextSize;
inline constexpr int kMinWindowWidth = static_cast<int>(ui::kReferenceResolution.x * kMinWindowScale + 0.5f);
inline constexpr int kMinWindowHeight = static_cast<int>(ui::kReferenceResolution.y * kMinWindowScale + 0.5f);
inline constexpr int kWindowChoices = 4;  // 1400 x 720, Half, 70%, Fit screen

// The size choice `choice` gives on a display of `display` pixels, within the program's minimum; none for a
// choice out of range. "1400 x 720" on a display narrower than that fits the screen instead.
inline std::optional<WindowSize> SizeOfChoice(int choice, WindowSize display) {
  if (choice < 0 || choice >= kWindowChoices) return std::nullopt;
  // The largest 1400:720 window that takes at most 95 % of the screen either way.
  float w = static_cast<float>(display.w) * 0.95f;
  float h = w * 0.5142857f;
  if (h > static_cast<float>(display.h) * 0.95f) {
    h = static_cast<float>(display.h) * 0.95f;
    w = h * 1.9444444f;
  }
  if (choice == 0 && display.w >= 1400) return WindowSize{1400, 720};
  constexpr std::array<float, kWindowChoices> kFactors{1, 0.5f, 0.7f, 1};
  const float factor = kFactors[static_cast<std::size_t>(choice)];
  return WindowSize{std::max(static_cast<int>(w * factor), kMinWindowWidth),
                    std::max(static_cast<int>(h * factor), kMinWindowHeight)};
}

// The choice whose size the window has (a pixel either way allowed, as window systems round), else -1. Where
// several choices give that size (held at the minimum), `asked`, the one the player pressed last, if among them.
inline int ChoiceOfSize(WindowSize window, WindowSize display, int asked = -1) {
  const auto gives = [&](int choice) {
    const std::optional<WindowSize> size = SizeOfChoice(choice, display);
    return size && std::abs(size->w - window.w) <= 1 && std::abs(size->h - window.h) <= 1;
  };
  if (asked == 0 && display.w < 1400) asked = 3;  // the first choice fits the screen there
  if (asked >= 0 && asked < kWindowChoices && gives(asked)) return asked;
  for (int choice = 0; choice < kWindowChoices; ++choice) {
    // On a display narrower than 1400 the first choice fits the screen: "Fit screen" is the one marked.
    if (choice == 0 && display.w < 1400) continue;
    if (gives(choice)) return choice;
  }
  return -1;
}

}  // namespace vork::desktop
