// The settings' window-size mark follows the window's real size: each choice's size on a display is marked as
// that choice (the one pressed, where several give the smallest window), and a size the player dragged the window
// to marks none. The window opens and shrinks within its display.
#include "WindowSizes.h"

#include <gtest/gtest.h>

#include <string>

#include "core/screen/GameScreen.h"
#include "ui/Button.h"
#include "ui/Canvas.h"

namespace vork::desktop {
namespace {

struct DisplayCase {
  WindowSize display;
  std::array<WindowSize, kWindowChoices> sizes;  // 1400 x 720, Half, 70%, Fit screen
  std::array<int, kWindowChoices> marked;        // the choice each of those sizes marks, the choice pressed
  std::array<int, kWindowChoices> found;         // and the one it marks when none was pressed
};

TEST(WindowSizes, EachChoicesSizeMarksThatChoice) {
  constexpr WindowSize kMin{kMinWindowWidth, kMinWindowHeight};
  const DisplayCase cases[] = {
      // The half and 70 % sizes held at the smallest window: the same size as the first choice.
      {{1920, 1080}, {{kMin, kMin, kMin, {1824, 938}}}, {0, 1, 2, 3}, {0, 0, 0, 3}},
      {{2560, 1440}, {{kMin, kMin, {1702, 875}, {2432, 1250}}}, {0, 1, 2, 3}, {0, 0, 2, 3}},
      // Narrower than 1400: the first choice fits the screen, and every size is held at the smallest window there,
      // which is the screen's fit.
      {{1366, 768}, {{{1297, 667}, {1297, 667}, {1297, 667}, {1297, 667}}}, {3, 1, 2, 3}, {1, 1, 1, 1}},
      {{1280, 720}, {{{1216, 625}, {1216, 625}, {1216, 625}, {1216, 625}}}, {3, 1, 2, 3}, {1, 1, 1, 1}},
      // So wide that the height limits: 95 % of it, at 1400:720.
      {{3440, 1000}, {{kMin, kMin, kMin, {1847, 950}}}, {0, 1, 2, 3}, {0, 0, 0, 3}},
  };
  for (const DisplayCase& c : cases) {
    for (int choice = 0; choice < kWindowChoices; ++choice) {
      SCOPED_TRACE(std::to_string(c.display.w) + " x " + std::to_string(c.display.h) + ", choice " +
                   std::to_string(choice));
      const std::optional<WindowSize> size = SizeOfChoice(choice, c.display);
      ASSERT_TRUE(size.has_value());
      EXPECT_EQ(*size, c.sizes[choice]);
      EXPECT_EQ(ChoiceOfSize(*size, c.display, choice), c.marked[choice]);
      EXPECT_EQ(ChoiceOfSize(*size, c.display), c.found[choice]);
    }
  }
  EXPECT_FALSE(SizeOfChoice(-1, {1920, 1080}).has_value());
  EXPECT_FALSE(SizeOfChoice(kWindowChoices, {1920, 1080}).has_value());
}

TEST(WindowSizes, TheWindowOpensAndShrinksWithinTheDisplayAndKeepsTheLegibleMinimumWhereItFits) {
  constexpr WindowSize kMin{kMinWindowWidth, kMinWindowHeight};
  struct Case {
    WindowSize display, starting, smallest;
  };
  const Case cases[] = {
      {{1920, 1080}, {1400, 720}, kMin},
      {{1400, 720}, {1400, 720}, kMin},  // the screenshots' virtual display: the window is the whole of it
      {{1366, 768}, {1297, 667}, {1297, 667}},
      {{1280, 720}, {1216, 625}, {1216, 625}},
      {{1024, 768}, {972, 500}, {972, 500}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.display.w) + " x " + std::to_string(c.display.h));
    EXPECT_EQ(StartingWindow(c.display), c.starting);
    EXPECT_EQ(SmallestWindow(c.display), c.smallest);
    for (int choice = 0; choice < kWindowChoices; ++choice) {
      const WindowSize size = *SizeOfChoice(choice, c.display);
      EXPECT_LE(size.w, c.display.w);
      EXPECT_LE(size.h, c.display.h);
      EXPECT_GE(size.w, c.smallest.w);
      EXPECT_GE(size.h, c.smallest.h);
    }
  }
}

TEST(WindowSizes, ADraggedWindowMarksNoChoiceUntilItHasOnesSizeAgain) {
  constexpr WindowSize kDisplay{1920, 1080};
  ui::Canvas canvas;
  screen::GameScreen screen{canvas};
  WindowSize window{1400, 720};
  int asked = -1;
  // As the desktop does: a choice resizes the window, and every size change marks what the window has.
  auto resized = [&](WindowSize to) {
    window = to;
    screen.MarkWindowSize(ChoiceOfSize(window, kDisplay, asked));
  };
  screen.onWindowSize = [&](int choice) {
    asked = choice;
    resized(*SizeOfChoice(choice, kDisplay));
  };
  auto marked = [&] {
    std::string out;
    for (int i = 0; i < kWindowChoices; ++i)
      if (canvas.FindAs<ui::Button>("WindowSize" + std::to_string(i))->selected) out += std::to_string(i);
    return out;
  };
  screen.ToggleSettings();
  canvas.FindAs<ui::Button>("WindowSize3")->Click();
  EXPECT_EQ(window, (WindowSize{1824, 938}));
  EXPECT_EQ(marked(), "3");
  canvas.FindAs<ui::Button>("WindowSize1")->Click();  // held at the smallest window, as the first choice is
  EXPECT_EQ(window, (WindowSize{kMinWindowWidth, kMinWindowHeight}));
  EXPECT_EQ(marked(), "1");
  resized({1500, 800});  // the player drags the window's corner
  EXPECT_EQ(marked(), "");
  resized({1401, 721});  // dragged back to within a pixel of the half size
  EXPECT_EQ(marked(), "1");
}

}  // namespace
}  // namespace vork::desktop
