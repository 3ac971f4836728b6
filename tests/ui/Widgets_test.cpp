// The small game-free widgets: the held-button repeat schedule on injected frames, a tap, a secondary press;
// the fold-out menu's grace time; the left/right click splitter; the page switch.
#include <gtest/gtest.h>

#include <vector>

#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/ClickHoldRepeater.h"
#include "ui/ClickSeparator.h"
#include "ui/FoldoutMenu.h"
#include "ui/PageSwitch.h"
#include "ui/Panel.h"
#include "ui/PulsingHighlight.h"

namespace vork::ui {
namespace {

struct Held : ::testing::Test {
  Canvas canvas;
  Button& button = canvas.Add<Button>("Add", Rect::At(100, 100, 80, 40), "+");
  std::vector<double> actions;  // the times the action ran
  double now = 0;

  Held() {
    button.SetOnClick([this] { actions.push_back(now); });
  }
  void Press(PointerButton b = PointerButton::Left) {
    canvas.PointerMove({140, 120});
    canvas.PointerDown(b);
  }
  void Release(PointerButton b = PointerButton::Left) { canvas.PointerUp(b); }
  // Frames of `dt` seconds up to `until`.
  void Run(ClickHoldRepeater& r, double until, float dt) {
    while (now + dt <= until + 1e-9) {
      now += dt;
      r.Update(dt);
    }
  }
};

TEST_F(Held, HoldingRepeatsFirstAfterHalfASecondThenFasterDownToEveryFiftiethOfASecond) {
  ClickHoldRepeater repeater(button);
  constexpr float kFrame = 1.0f / 1024;  // exact in binary: each interval ends within one frame of its length
  Press();
  Run(repeater, 2.0, kFrame);
  Release();
  const std::vector<double> gaps = {0.5, 0.4, 0.3, 0.2, 0.1, 0.05, 0.05, 0.05, 0.05, 0.05, 0.05, 0.05, 0.05};
  ASSERT_GE(actions.size(), gaps.size());
  double last = 0;
  for (std::size_t i = 0; i < gaps.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_GE(actions[i] - last, gaps[i]);
    EXPECT_LE(actions[i] - last, gaps[i] + 1.5 * kFrame);
    last = actions[i];
  }
  // The release adds nothing: the button's own action is parked until the next frame.
  const std::size_t held = actions.size();
  Run(repeater, 2.1, kFrame);
  EXPECT_EQ(actions.size(), held);
  button.Click();
  EXPECT_EQ(actions.size(), held + 1);  // and then it is back
}

TEST_F(Held, AtThirtyFramesASecondItActsAtMostOncePerFrame) {
  ClickHoldRepeater repeater(button);
  Press();
  Run(repeater, 1.0, 0.1f);  // frames of 0.1 s: at 0.5 and 0.9 s
  EXPECT_EQ(actions.size(), 2u);
  Release();
  Run(repeater, 1.2, 0.1f);
  EXPECT_EQ(actions.size(), 2u);
  actions.clear();
  now = 0;
  Press();
  Run(repeater, 3.0, 1.0f / 30);
  for (std::size_t i = 6; i < actions.size(); ++i) EXPECT_GE(actions[i] - actions[i - 1], 1.0 / 30 - 1e-6);
}

TEST_F(Held, AShortTapActsOnceAndASecondaryPressNothing) {
  ClickHoldRepeater repeater(button);
  Press();
  Run(repeater, 0.3, 1.0f / 30);
  Release();  // the click: once
  EXPECT_EQ(actions.size(), 1u);
  Run(repeater, 0.4, 1.0f / 30);
  EXPECT_EQ(actions.size(), 1u);
  Press(PointerButton::Right);
  Run(repeater, 2.0, 1.0f / 30);
  Release(PointerButton::Right);
  EXPECT_EQ(actions.size(), 1u);
  EXPECT_FALSE(repeater.invoking);
}

TEST(Foldout, StaysWhileThePointerIsOverItAndHidesAFifthOfASecondAfterItLeft) {
  Canvas canvas;
  auto& opener = canvas.Add<Panel>("Opener", Rect::At(0, 0, 50, 50));
  auto& menu = canvas.Add<Panel>("Menu", Rect::At(50, 0, 100, 100));
  FoldoutMenu foldout(menu, opener);
  for (int k = 0; k < 30; ++k) foldout.Update(0.1f);
  EXPECT_TRUE(menu.active);        // shown at creation: it waits for a first visit
  canvas.PointerMove({60, 10});    // into the menu
  canvas.PointerMove({300, 300});  // and out
  foldout.Update(0.1f);
  EXPECT_TRUE(menu.active);
  canvas.PointerMove({10, 10});  // back over the opener within 0.2 s
  foldout.Update(0.5f);
  EXPECT_TRUE(menu.active);
  canvas.PointerMove({300, 300});  // a fresh 0.2 s
  foldout.Update(0.15f);
  EXPECT_TRUE(menu.active);
  foldout.Update(0.06f);
  EXPECT_FALSE(menu.active);
  EXPECT_EQ(foldout.timeUntilInactive, 0);
}

TEST(ClickSplitter, LeftAndRightGoToTheirActionsAndTheMiddleToNone) {
  Canvas canvas;
  auto& slot = canvas.Add<Panel>("Slot", Rect::At(0, 0, 50, 50));
  ClickSeparator split(slot);
  int left = 0, right = 0;
  split.onLeftClick.push_back([&] { ++left; });
  split.onRightClick.push_back([&] { ++right; });
  canvas.ClickAt({10, 10}, PointerButton::Left);
  canvas.ClickAt({10, 10}, PointerButton::Right);
  canvas.ClickAt({10, 10}, PointerButton::Middle);
  EXPECT_EQ(left, 1);
  EXPECT_EQ(right, 1);
}

TEST(PageSwitches, APressShowsItsPageAndHidesTheSiblingsAgain) {
  Canvas canvas;
  auto& a = canvas.Add<Panel>("A", Rect::At(0, 0, 10, 10));
  auto& b = canvas.Add<Panel>("B", Rect::At(0, 0, 10, 10));
  auto& inventory = canvas.Add<Panel>("Inventory", Rect::At(0, 0, 10, 10));
  auto& toA = canvas.Add<Button>("ToA", Rect::At(0, 20, 10, 10));
  auto& toB = canvas.Add<Button>("ToB", Rect::At(20, 20, 10, 10));
  PageSwitch switchA(toA, a, {&b}, &inventory);
  PageSwitch switchB(toB, b, {&a, &inventory});
  EXPECT_FALSE(a.GroupIfAny()->IsOpen());  // every page with a switch starts hidden
  EXPECT_FALSE(b.GroupIfAny()->IsOpen());
  toA.Click();
  EXPECT_TRUE(a.GroupIfAny()->IsOpen());
  EXPECT_TRUE(inventory.GroupIfAny()->IsOpen());
  toA.Click();  // again: still shown
  EXPECT_TRUE(a.GroupIfAny()->IsOpen());
  b.Group().Open();
  toA.Click();  // the siblings are hidden again
  EXPECT_FALSE(b.GroupIfAny()->IsOpen());
  toB.Click();
  EXPECT_TRUE(b.GroupIfAny()->IsOpen());
  EXPECT_FALSE(a.GroupIfAny()->IsOpen());
  EXPECT_FALSE(inventory.GroupIfAny()->IsOpen());
}

}  // namespace
}  // namespace vork::ui

namespace vork::ui {
namespace {

TEST(Pulse, TheOpacityClimbsToTheSwingAndFallsBackEveryFourSeconds) {
  EXPECT_EQ(PulsingHighlight::PingPong(0.5f, 2), 0.5f);
  EXPECT_EQ(PulsingHighlight::PingPong(2, 2), 2);
  EXPECT_EQ(PulsingHighlight::PingPong(3, 2), 1);
  EXPECT_EQ(PulsingHighlight::PingPong(4, 2), 0);
  EXPECT_EQ(PulsingHighlight::PingPong(5.5f, 2), 1.5f);
  Canvas canvas;
  auto& marker = canvas.Add<Panel>("Marker", Rect::Sized(10, 10));
  PulsingHighlight pulse(marker);
  pulse.Update(1.25);
  EXPECT_EQ(marker.GroupIfAny()->alpha, 1.25f);
  pulse.Update(3.0);
  EXPECT_EQ(marker.GroupIfAny()->alpha, 1.0f);
}

}  // namespace
}  // namespace vork::ui
