// The tooltip window's state and where it opens.
#include "ui/TooltipWindow.h"

#include <algorithm>
#include <limits>

namespace vork::ui {
namespace {

float Overlap(const Box& a, const Box& b) {
  const float w = std::min(a.Right(), b.Right()) - std::max(a.x, b.x);
  const float h = std::min(a.Bottom(), b.Bottom()) - std::max(a.y, b.y);
  return w > 0 && h > 0 ? w * h : 0;
}

}  // namespace

TooltipWindow::TooltipWindow() : body_("TooltipText", Rect::Sized(360, 0), {}, 15) {}

std::vector<Box> TooltipWindow::KeepClearBoxes() const {
  std::vector<Box> boxes;
  for (const ElementRef& ref : keepClear_) {
    const Element* e = ref.get();
    if (e != nullptr && !e->Dormant() && !e->Hidden() && e->EffectiveAlpha() > 0.001f) boxes.push_back(e->WorldBox());
  }
  return boxes;
}

Box TooltipWindow::Place(Vec2 size, Vec2 pointer, const Box& control, std::span<const Box> keepClear, Vec2 canvas) {
  const float w = size.x, h = size.y;
  const float maxX = std::max(kMargin, canvas.x - w - kMargin), maxY = std::max(kMargin, canvas.y - h - kMargin);
  const auto inside = [&](const Box& b) {
    return b.x >= kMargin - 0.01f && b.y >= kMargin - 0.01f && b.Right() <= canvas.x - kMargin + 0.01f &&
           b.Bottom() <= canvas.y - kMargin + 0.01f;
  };
  // Along a side, the window starts near the pointer, or just past either end of a box it must not cover.
  std::vector<float> xs{pointer.x + 12}, ys{pointer.y - h / 2};
  for (const Box& k : keepClear) {
    xs.insert(xs.end(), {k.x - kGap - w, k.Right() + kGap});
    ys.insert(ys.end(), {k.y - kGap - h, k.Bottom() + kGap});
  }
  std::vector<Box> beside;  // in order of preference, all clear of the control
  const auto add = [&](Box b) {
    if (inside(b) && Overlap(b, control) == 0) beside.push_back(b);
  };
  // First at the pointer on each side, then moved along the side past the boxes it must not cover.
  for (std::size_t k = 0; k < xs.size(); ++k) {
    for (const float y : {control.y - kGap - h, control.Bottom() + kGap})
      add({std::clamp(xs[k], kMargin, maxX), y, w, h});
    for (const float x : {control.Right() + kGap, control.x - kGap - w})
      add({x, std::clamp(ys[k], kMargin, maxY), w, h});
  }
  const Box* best = nullptr;
  float least = std::numeric_limits<float>::max();
  for (const Box& b : beside) {
    float covered = 0;
    for (const Box& k : keepClear) covered += Overlap(b, k);
    if (covered < least) best = &b, least = covered;
    if (covered == 0) break;
  }
  if (best != nullptr) return *best;
  // A control that fills the canvas: as near the pointer as the canvas allows.
  const float x = std::clamp(pointer.x + 12, kMargin, maxX);
  float y = pointer.y - h - 8;
  if (y < kMargin) y = std::min(pointer.y + 24, maxY);
  return {x, y, w, h};
}

}  // namespace vork::ui
