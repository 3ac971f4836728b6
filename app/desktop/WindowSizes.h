// The settings' window sizes: the size each choice asks for on a display, and which choice (if any) the window
// has now, so that the settings mark the real size after the player drags the window's edge.
#pragma once

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

namespace vork::desktop {

struct WindowSize {
  int w = 0, h = 0;
  bool operator==(const WindowSize&) const = default;
};

inline constexpr int kMinWindowWidth = 700, kMinWindowHeight = 360;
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

// The choice whose size the window has (a pixel either way allowed, as window systems round), else -1.
inline int ChoiceOfSize(WindowSize window, WindowSize display) {
  for (int choice = 0; choice < kWindowChoices; ++choice) {
    // On a display narrower than 1400 the first choice fits the screen: "Fit screen" is the one marked.
    if (choice == 0 && display.w < 1400) continue;
    const std::optional<WindowSize> size = SizeOfChoice(choice, display);
    if (size && std::abs(size->w - window.w) <= 1 && std::abs(size->h - window.h) <= 1) return choice;
  }
  return -1;
}

}  // namespace vork::desktop
