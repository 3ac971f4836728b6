// Where the player's pointer goes on a canvas: an element's centre, the scrolling that brings it into the views
// around it, and what a click there reaches. The screen, wiring and every-button tests point with these.
#pragma once

#include "ui/Canvas.h"
#include "ui/Element.h"
#include "ui/ScrollView.h"

namespace vork::test {

// The centre of `e`'s box, laid out as drawn now (a menu or page shown a moment ago has its boxes from now on).
inline ui::Vec2 Centre(ui::Canvas& canvas, const ui::Element& e) {
  canvas.Layout();
  const ui::Box b = e.WorldBox();
  return {b.x + b.w / 2, b.y + b.h / 2};
}

// Scrolls the views around `e` until its centre is inside them, as the player's wheel would.
inline void BringIntoView(ui::Canvas& canvas, ui::Element& e) {
  canvas.Layout();
  for (ui::Element* p = e.Parent(); p != nullptr; p = p->Parent()) {
    ui::ScrollState* scroll = p->Scroller();
    if (scroll == nullptr) continue;
    const ui::Box view = p->WorldBox(), box = e.WorldBox();
    const ui::Vec2 c = Centre(canvas, e);
    if (view.Contains(c)) continue;
    scroll->ScrollBy({c.x < view.x || c.x >= view.x + view.w ? box.x - view.x : 0,
                      c.y < view.y || c.y >= view.y + view.h ? box.y - view.y : 0});
    canvas.Layout();
  }
}

// What a click at `e`'s centre reaches once it is in its views: `e` or one of its own when nothing lies over it.
inline ui::Element* Reaches(ui::Canvas& canvas, ui::Element& e) {
  BringIntoView(canvas, e);
  return canvas.HitTest(Centre(canvas, e));
}

}  // namespace vork::test
