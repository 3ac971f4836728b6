// Where the tooltip window opens: beside the control it describes, inside the canvas, over neither the control
// nor the boxes it keeps clear of (the guide's), as long as the canvas leaves such a place; a cell's beside its grid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Panel.h"

namespace vork::ui {
namespace {

constexpr Vec2 kCanvas{1400, 720};
constexpr Vec2 kTip{300, 80};

bool Meet(const Box& a, const Box& b) {
  return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
}
bool OnCanvas(const Box& b) {
  constexpr float m = TooltipWindow::kMargin;
  return b.x >= m && b.y >= m && b.Right() <= kCanvas.x - m && b.Bottom() <= kCanvas.y - m;
}
Vec2 CentreOf(const Box& b) { return {b.x + b.w / 2, b.y + b.h / 2}; }

enum class Side { Above, Below, Right, Left };
bool On(Side side, const Box& tip, const Box& control) {
  switch (side) {
    case Side::Above: return tip.Bottom() <= control.y;
    case Side::Below: return tip.y >= control.Bottom();
    case Side::Right: return tip.x >= control.Right();
    case Side::Left: return tip.Right() <= control.x;
  }
  return false;
}

struct PlaceCase {
  const char* what;
  Box control;
  std::vector<Box> keepClear;
  Side side;
};

TEST(TooltipPlace, OpensBesideItsControlInsideTheCanvasAndClearOfTheGuide) {
  const Box guide{892, 245, 480, 230};  // a guide's box on the right
  const PlaceCase cases[] = {
      {"a button in the middle: above it", {600, 400, 80, 30}, {}, Side::Above},
      {"a button under the top edge: below it", {600, 10, 80, 30}, {}, Side::Below},
      {"a card as tall as the canvas, on the left: right of it", {0, 0, 500, 720}, {}, Side::Right},
      {"a card as tall as the canvas, on the right: left of it", {900, 0, 500, 720}, {}, Side::Left},
      {"above the button lies the guide's box: below it", {1000, 480, 80, 30}, {guide}, Side::Below},
      {"guide boxes above, below and beside the button: above it, past the boxes' end",
       {1000, 300, 80, 30},
       {{900, 200, 400, 90}, {900, 340, 400, 90}},
       Side::Above},
      {"a button near the right edge: above it, pushed back on the canvas", {1360, 400, 36, 30}, {}, Side::Above},
  };
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(c.what);
    const Box tip = TooltipWindow::Place(kTip, CentreOf(c.control), c.control, c.keepClear, kCanvas);
    EXPECT_EQ(tip.w, kTip.x);
    EXPECT_EQ(tip.h, kTip.y);
    EXPECT_TRUE(OnCanvas(tip));
    EXPECT_FALSE(Meet(tip, c.control));
    for (const Box& k : c.keepClear) EXPECT_FALSE(Meet(tip, k));
    EXPECT_TRUE(On(c.side, tip, c.control)) << tip.x << "," << tip.y;
  }
}

TEST(TooltipPlace, WhereNothingBesideTheControlIsClearItStaysOffTheControlThenOnTheCanvas) {
  // Guide boxes all round a button: off the button, over as little of them as the places beside it allow.
  const Box button{600, 300, 80, 30};
  const std::vector<Box> around{{0, 0, 1400, 296}, {0, 334, 1400, 386}, {0, 296, 596, 38}, {684, 296, 716, 38}};
  const Box tip = TooltipWindow::Place(kTip, CentreOf(button), button, around, kCanvas);
  EXPECT_TRUE(OnCanvas(tip));
  EXPECT_FALSE(Meet(tip, button));
  // A control that fills the canvas leaves no place beside it: the window still lies on the canvas.
  const Box whole{0, 0, 1400, 720};
  EXPECT_TRUE(OnCanvas(TooltipWindow::Place(kTip, {1390, 10}, whole, {}, kCanvas)));
}

struct CanvasTips : ::testing::Test {
  Canvas canvas;
  Panel& card = canvas.Add<Panel>("Card", Rect::At(400, 300, 440, 170), PanelStyle::Card);
  Button& fight = card.Add<Button>("Fight", Rect::At(330, 120, 100, 32), "Fight");
  Panel& guide = canvas.Add<Panel>("Guide", Rect::At(300, 80, 700, 160), PanelStyle::Window);
  Box Shown() { return canvas.TooltipBox(kTip); }
  void SetUp() override { canvas.Layout(); }
};

TEST_F(CanvasTips, ACardsTooltipLeavesTheCardAndItsButtonsAndTheGuidesBoxInView) {
  card.SetTooltip("Reflects the minion's defense twice a second");
  canvas.Tooltip().KeepClearOf(guide);
  canvas.PointerMove(CentreOf(fight.WorldBox()));  // the button shows its card's text
  ASSERT_TRUE(canvas.Tooltip().IsShown());
  EXPECT_FALSE(Meet(Shown(), card.WorldBox()));
  EXPECT_FALSE(Meet(Shown(), guide.WorldBox()));
  // A closed guide box is no longer kept clear of: the window opens just above the card again.
  guide.active = false;
  canvas.Layout();
  EXPECT_TRUE(Meet(Shown(), guide.WorldBox()));
  EXPECT_FALSE(Meet(Shown(), card.WorldBox()));
}

TEST_F(CanvasTips, AGameShownTooltipLeavesTheElementThePointerIsOnInView) {
  canvas.PointerMove(CentreOf(fight.WorldBox()));
  canvas.Tooltip().Text("Magic Missile\nIncrease your strength by 1 per level");
  canvas.Tooltip().Show();
  ASSERT_TRUE(canvas.Tooltip().IsShown());
  EXPECT_FALSE(Meet(Shown(), fight.WorldBox()));
}

TEST(CanvasTipsInAGrid, ACellsTooltipOpensBesideTheGridOverNoneOfItsCells) {
  Canvas canvas;
  auto& bag = canvas.Add<Panel>("Bag", Rect::At(500, 250, 440, 300), PanelStyle::Window);
  std::vector<Button*> cells;
  for (int i = 0; i < 40; ++i)
    cells.push_back(
        &bag.Add<Button>("Cell" + std::to_string(i), Rect::At(16 + 44.0f * (i % 10), 16 + 44.0f * (i / 10), 40, 40)));
  canvas.Layout();
  Button& hovered = *cells[14];
  hovered.SetTooltip("Frostbeard Trousers\nDefense: 796,250.00");
  canvas.PointerMove(CentreOf(hovered.WorldBox()));
  ASSERT_TRUE(canvas.Tooltip().IsShown());
  const Box tip = canvas.TooltipBox(kTip);
  EXPECT_TRUE(OnCanvas(tip));
  for (const Button* cell : cells) EXPECT_FALSE(Meet(tip, cell->WorldBox())) << cell->Name();
}

}  // namespace
}  // namespace vork::ui
