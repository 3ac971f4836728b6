// The opaque cover of the whole canvas that hides what was drawn before it.
#include "ui/Covers.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace vork::ui {
namespace {

struct CoverScene {
  Canvas canvas{{1400, 720}};
  Panel& screen = canvas.Add<Panel>("Screen", Rect::Fill(), PanelStyle::Card);
  Panel& cover = canvas.Add<Panel>("Cover", Rect::Fill(), PanelStyle::Clear);
  Label& above = canvas.Add<Label>("Above", Rect::At(10, 10, 200, 30), "drawn over the cover");

  CoverScene() { cover.fill = Color::Rgb(0x0B0810); }
  std::size_t First() {
    canvas.Layout();
    return FirstUncoveredChild(canvas);
  }
};

TEST(Covers, AnOpaquePlainPanelOverTheWholeCanvasHidesWhatCameBefore) {
  CoverScene s;
  EXPECT_EQ(s.First(), 1u);  // the cover and the label over it are drawn, the screen under it is not
  // The last cover counts: a second one hides the first.
  Panel& second = s.canvas.Add<Panel>("Second", Rect::Fill(-5, -5, -5, -5), PanelStyle::Clear);
  second.fill = Color::Rgb(0x000000);
  EXPECT_EQ(s.First(), 3u);
  second.active = false;
  EXPECT_EQ(s.First(), 1u);
}

TEST(Covers, WhateverLetsTheScreenShowThroughCoversNothing) {
  struct Case {
    const char* what;
    void (*change)(Panel&);
  };
  const Case cases[] = {
      {"inactive", [](Panel& p) { p.active = false; }},
      {"closed by its group", [](Panel& p) { p.Group().Close(); }},
      {"fading", [](Panel& p) { p.Group().alpha = 0.99f; }},
      {"no fill", [](Panel& p) { p.fill.reset(); }},
      {"a translucent fill",
       [](Panel& p) {
         p.fill = Color{0, 0, 0, 0.98f};
       }},
      {"a card (rounded, shaded)", [](Panel& p) { p.style = PanelStyle::Card; }},
      {"a window", [](Panel& p) { p.style = PanelStyle::Window; }},
      {"an alpha that is not a number", [](Panel& p) { p.fill->a = std::nanf(""); }},
      {"a colour channel that is not a number", [](Panel& p) { p.fill->g = std::nanf(""); }},
      {"an infinite colour channel", [](Panel& p) { p.fill->r = INFINITY; }},
      {"a group alpha that is not a number", [](Panel& p) { p.Group().alpha = std::nanf(""); }},
      {"a group alpha above one (what lies on it would be drawn stronger)", [](Panel& p) { p.Group().alpha = 1.5f; }},
      {"a pixel short of the right edge", [](Panel& p) { p.rect = Rect::Fill(0, 0, 1, 0); }},
      {"a pixel short of the top", [](Panel& p) { p.rect = Rect::Fill(0, 1, 0, 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CoverScene s;
    c.change(s.cover);
    EXPECT_EQ(s.First(), 0u);
  }
}

TEST(Covers, TheCoverFollowsTheCanvasSize) {
  CoverScene s;
  s.cover.rect = Rect::At(0, 0, 1400, 720);
  EXPECT_EQ(s.First(), 1u);
  s.canvas.Resize({1600, 720});  // a wider window: the fixed box no longer reaches the right edge
  EXPECT_EQ(s.First(), 0u);
}

TEST(Covers, WhatTheCoverHidesShowsNoTooltipOverIt) {
  CoverScene s;
  Button& under = s.screen.Add<Button>("Under", Rect::At(300, 300, 100, 40), "hidden");
  under.SetTooltip("Dodge");
  Button& over = s.canvas.Add<Button>("Over", Rect::At(500, 300, 100, 40), "shown");
  over.SetTooltip("Shown over the cover");
  s.canvas.PointerMove({320, 310});
  EXPECT_FALSE(s.canvas.Tooltip().IsShown());
  s.canvas.PointerMove({520, 310});
  EXPECT_TRUE(s.canvas.Tooltip().IsShown());
  // Once the cover goes, what it hid shows its tooltip again.
  s.cover.active = false;
  s.canvas.PointerMove({320, 310});
  EXPECT_TRUE(s.canvas.Tooltip().IsShown());
}

// The game puts up its own tooltips on Enter (the training rows): a still pointer over a covered row must not
// enter it, and once the cover goes the next frame's re-hover does.
TEST(Covers, WhatTheCoverHidesIsNotEnteredUntilTheCoverGoes) {
  CoverScene s;
  Button& under = s.screen.Add<Button>("Under", Rect::At(300, 300, 100, 40), "hidden");
  int inside = 0;
  under.On(PointerEventType::Enter, [&](const PointerEvent&) { ++inside; });
  under.On(PointerEventType::Exit, [&](const PointerEvent&) { --inside; });
  s.canvas.PointerMove({320, 310});
  EXPECT_EQ(inside, 0);
  s.cover.active = false;
  s.canvas.PointerMove(s.canvas.PointerPosition());
  EXPECT_EQ(inside, 1);
  // The cover coming back takes the hover away again.
  s.cover.active = true;
  s.canvas.PointerMove(s.canvas.PointerPosition());
  EXPECT_EQ(inside, 0);
}

}  // namespace
}  // namespace vork::ui
