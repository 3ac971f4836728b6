// Box arithmetic and anchor resolution.
#include "ui/Geometry.h"

#include <algorithm>

namespace vork::ui {

// Takes the inner of each pair of edges. Boxes that don't overlap would give a negative extent, so
// the size is clamped to 0, and Contains is then false for every point.
Box Box::Intersect(const Box& o) const {
  const float left = std::max(x, o.x);
  const float top = std::max(y, o.y);
  const float right = std::min(Right(), o.Right());
  const float bottom = std::min(Bottom(), o.Bottom());
  return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

// The corner moves by the full left and top insets even when they exceed the size; only the extent
// stops at 0.
Box Box::Inset(float left, float top, float right, float bottom) const {
  return {x + left, y + top, std::max(0.0f, w - left - right), std::max(0.0f, h - top - bottom)};
}

Rect Rect::At(float x, float y, float w, float h) {
  Rect r;
  r.position = {x, y};
  r.size = {w, h};
  return r;
}

// The anchors span the whole parent, so size holds a negative trim that Resolve adds to that span.
// In a parent 200 wide, Fill(10, 0, 30, 0) gives size.x = -40, hence a box 160 wide starting 10
// in.
Rect Rect::Fill(float left, float top, float right, float bottom) {
  Rect r;
  r.anchorMax = {1, 1};
  r.position = {left, top};
  r.size = {-left - right, -top - bottom};
  return r;
}

// Equal anchors span nothing, so size becomes the box's actual size in Resolve.
Rect Rect::Anchored(Vec2 anchor, Vec2 pivot, float x, float y, float w, float h) {
  Rect r;
  r.anchorMin = anchor;
  r.anchorMax = anchor;
  r.pivot = pivot;
  r.position = {x, y};
  r.size = {w, h};
  return r;
}

Box Rect::Resolve(const Box& parent) const {
  const float ax0 = parent.x + parent.w * anchorMin.x;
  const float ay0 = parent.y + parent.h * anchorMin.y;
  const float ax1 = parent.x + parent.w * anchorMax.x;
  const float ay1 = parent.y + parent.h * anchorMax.y;
  const float w = std::max(0.0f, ax1 - ax0 + size.x);
  const float h = std::max(0.0f, ay1 - ay0 + size.y);
  // With Fill the pivot is 0, so position shifts the top-left corner and size trims the far side.
  const float refX = ax0 + (ax1 - ax0) * pivot.x;
  const float refY = ay0 + (ay1 - ay0) * pivot.y;
  // In a parent 200 wide at x = 0, anchor 1, pivot 1, position -10 and width 50 give 200 - 10 - 50
  // = 140, leaving a 10 pixel right margin.
  return {refX + position.x - w * pivot.x, refY + position.y - h * pivot.y, w, h};
}

}  // namespace vork::ui
