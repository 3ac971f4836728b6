// Anchored placement and the three layout groups.
#include <gtest/gtest.h>

#include "ui/Canvas.h"
#include "ui/LayoutGroup.h"
#include "ui/Panel.h"
#include "ui/ScrollView.h"

namespace vork::ui {
namespace {

// The parent sits away from the origin, so the expected boxes show its position being added in.
// The corner case starts at (500, 250), steps back to (490, 240), and the pivot then takes off the
// full 50 by 20 size, giving (440, 220).
TEST(Rect, ResolvesAnchorsPivotAndInsets) {
  const Box parent{100, 50, 400, 200};
  EXPECT_EQ(Rect::At(10, 20, 30, 40).Resolve(parent), (Box{110, 70, 30, 40}));
  // Insets run left, top, right, bottom: width 400 - 5 - 7 = 388, height 200 - 6 - 8 = 186.
  EXPECT_EQ(Rect::Fill(5, 6, 7, 8).Resolve(parent), (Box{105, 56, 388, 186}));
  // Bottom-right corner, pivot on the box's own bottom-right, 10 px in.
  EXPECT_EQ(Rect::Anchored({1, 1}, {1, 1}, -10, -10, 50, 20).Resolve(parent), (Box{440, 220, 50, 20}));
  // Centred.
  EXPECT_EQ(Rect::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, 0, 0, 100, 50).Resolve(parent), (Box{250, 125, 100, 50}));
}

struct GroupFixture : ::testing::Test {
  // Must stay declared before group, whose initialiser adds to it.
  Canvas canvas{{1400, 720}};
  LayoutGroup& group = canvas.Add<LayoutGroup>("Group", Rect::At(100, 100, 300, 200), LayoutKind::Vertical, 10);

  Element& Child(const char* name, float w, float h) { return group.Add<Element>(name, Rect::Sized(w, h)); }
};

TEST_F(GroupFixture, VerticalStacksSkipsInactiveAndStretches) {
  group.padding = {5, 8, 5, 0};
  Element& a = Child("A", 50, 20);
  Element& hidden = Child("Hidden", 50, 500);
  Element& b = Child("B", 80, 30);
  hidden.active = false;
  canvas.Layout();
  // B's top is 100 + 8 padding + 20 for A + 10 spacing = 138; counting the hidden child would add
  // its 500 and another gap.
  EXPECT_EQ(a.WorldBox(), (Box{105, 108, 50, 20}));
  EXPECT_EQ(b.WorldBox(), (Box{105, 138, 80, 30}));
  group.expandCross = true;
  canvas.Layout();
  EXPECT_EQ(b.WorldBox(), (Box{105, 138, 290, 30}));
}

TEST_F(GroupFixture, HorizontalCentresAcrossAndAligns) {
  group.kind = LayoutKind::Horizontal;
  Element& a = Child("A", 50, 20);
  Element& b = Child("B", 40, 200);
  canvas.Layout();
  // Centred in the 200 px height: 100 + (200 - 20) / 2 = 190.
  EXPECT_EQ(a.WorldBox(), (Box{100, 190, 50, 20}));
  EXPECT_EQ(b.WorldBox(), (Box{160, 100, 40, 200}));
  group.childAlign = HAlign::Right;  // 300 wide, content 100: shifted by 200
  canvas.Layout();
  EXPECT_EQ(a.WorldBox().x, 300);
}

TEST_F(GroupFixture, GridWrapsByFixedOrFittingColumns) {
  group.kind = LayoutKind::Grid;
  group.cellSize = {60, 40};
  group.spacing = {10, 5};
  for (const char* n : {"0", "1", "2", "3", "4"}) Child(n, 1, 1);
  canvas.Layout();  // 300 px fits 4 columns of 60 + 10
  // Four columns take 4 * 60 + 3 * 10 = 270 px and a fifth would need 340, so "4" opens the second
  // row. The children's own 1 by 1 size is ignored.
  EXPECT_EQ(canvas.Find("3")->WorldBox(), (Box{310, 100, 60, 40}));
  EXPECT_EQ(canvas.Find("4")->WorldBox(), (Box{100, 145, 60, 40}));
  group.columns = 2;
  canvas.Layout();
  EXPECT_EQ(canvas.Find("4")->WorldBox(), (Box{100, 190, 60, 40}));
  // Three rows and two gaps: 3 * 40 + 2 * 5.
  EXPECT_EQ(group.ContentSize().y, 130);
  group.stretchCells = true;  // two columns share the 300 px: (300 - 10) / 2 each
  canvas.Layout();
  EXPECT_EQ(canvas.Find("1")->WorldBox(), (Box{255, 100, 145, 40}));
  group.columns = 0;
  group.stretchCells = false;
  // Zero width plus zero spacing gives no column step to divide the 300 px by, so fitting needs a
  // fallback.
  group.cellSize = {0, 40};
  group.spacing = {0, 5};
  canvas.Layout();  // degenerate cells: one column
  EXPECT_EQ(canvas.Find("4")->WorldBox().y, 100 + 4 * 45);
}

TEST(ScrollView, ContentFitsRowsAndScrollsWithinRange) {
  Canvas canvas;
  auto& view = canvas.Add<ScrollView>("Log", Rect::At(0, 0, 200, 100));
  view.Content().spacing = {0, 0};
  for (int i = 0; i < 10; ++i) view.Content().Add<Element>("Row" + std::to_string(i), Rect::Sized(0, 30));
  canvas.Layout();
  EXPECT_EQ(view.Content().WorldBox().h, 300);
  EXPECT_EQ(canvas.Find("Row1")->WorldBox(), (Box{0, 30, 200, 30}));
  // Ten rows of 30 in a 100 px view leave a range of 200, and the overshoot stops there.
  // Normalized 0 is the bottom, 1 the top.
  view.Scroll().ScrollBy({0, 1000});
  canvas.Layout();
  EXPECT_EQ(view.Scroll().Offset().y, 200);
  EXPECT_FLOAT_EQ(view.Scroll().VerticalNormalized(), 0);
  EXPECT_EQ(canvas.Find("Row9")->WorldBox().y, 70);
  view.Scroll().SetVerticalNormalized(1);
  canvas.Layout();
  EXPECT_EQ(view.Scroll().Offset().y, 0);
  // Scrolling to the bottom holds after rows are added (the log appends, then scrolls).
  view.Scroll().SetVerticalNormalized(0);
  // The bottom was asked for at 300 px of content; a kept offset of 200 would now fall short of
  // 330 - 100 = 230.
  view.Content().Add<Element>("Row10", Rect::Sized(0, 30));
  canvas.Layout();
  EXPECT_EQ(view.Scroll().Offset().y, 230);
}

}  // namespace
}  // namespace vork::ui
