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

// The smallest text a player reads without effort, in the window's pixels, and so the smallest window on a display
// that holds it (SmallestWindow): the screens at the scale that draws their smallest text (kSmallestTextSize) that
// tall.
inline constexpr float kLegibleTextPixels = 9;
inline constexpr float kMinWindowScale = kLegibleTextPixels / kSmallestTextSize;
inline constexpr int kMinWindowWidth = static_cast<int>(ui::kReferenceResolution.x * kMinWindowScale + 0.5f);
inline constexpr int kMinWindowHeight = static_cast<int>(ui::kReferenceResolution.y * kMinWindowScale + 0.5f);
inline constexpr int kWindowChoices = 4;  // 1400 x 720, Half, 70%, Fit screen

// "Fit screen": the largest 1400:720 window that takes at most 95 % of the display either way, room left for its
// title bar and the desktop's panels.
inline WindowSize FitScreen(WindowSize display) {
  float w = static_cast<float>(display.w) * 0.95f;
  float h = w * 0.5142857f;
  if (h > static_cast<float>(display.h) * 0.95f) {
    h = static_cast<float>(display.h) * 0.95f;
    w = h * 1.9444444f;
  }
  return {static_cast<int>(w), static_cast<int>(h)};
}

// The smallest window on `display`: the one that draws the smallest text kLegibleTextPixels tall, or on a display
// smaller than that window (a 1366 x 768 laptop) "Fit screen", which keeps the whole window in view with its
// smallest texts a little under that height.
inline WindowSize SmallestWindow(WindowSize display) {
  if (display.w >= kMinWindowWidth && display.h >= kMinWindowHeight) return {kMinWindowWidth, kMinWindowHeight};
  return FitScreen(display);
}

// The window the game opens with unless told a size: 1400 x 720, or "Fit screen" on a display smaller than that.
inline WindowSize StartingWindow(WindowSize display) {
  if (display.w >= 1400 && display.h >= 720) return {1400, 720};
  return FitScreen(display);
}

// The size choice `choice` gives on a display of `display` pixels, never below the smallest window there; none for
// a choice out of range. "1400 x 720" on a display narrower than that fits the screen instead.
inline std::optional<WindowSize> SizeOfChoice(int choice, WindowSize display) {
  if (choice < 0 || choice >= kWindowChoices) return std::nullopt;
  if (choice == 0 && display.w >= 1400) return WindowSize{1400, 720};
  const WindowSize fit = FitScreen(display), smallest = SmallestWindow(display);
  constexpr std::array<float, kWindowChoices> kFactors{1, 0.5f, 0.7f, 1};
  const float factor = kFactors[static_cast<std::size_t>(choice)];
  return WindowSize{std::max(static_cast<int>(static_cast<float>(fit.w) * factor), smallest.w),
                    std::max(static_cast<int>(static_cast<float>(fit.h) * factor), smallest.h)};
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
