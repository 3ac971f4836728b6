// Points, boxes and the anchored placement of an element inside its parent, in reference pixels
// (the canvas is 1400 x 720 at 100 % scale; y grows downwards).
#pragma once

namespace vork::ui {

struct Vec2 {
  float x = 0, y = 0;
  bool operator==(const Vec2&) const = default;
};

// An axis-aligned box: top-left corner and size.
struct Box {
  float x = 0, y = 0, w = 0, h = 0;

  bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
  float Right() const { return x + w; }
  float Bottom() const { return y + h; }
  Box Intersect(const Box& o) const;
  Box Inset(float left, float top, float right, float bottom) const;
  bool operator==(const Box&) const = default;
};

// Placement relative to the parent's box: the anchors span a fraction of the parent, `size` is added to
// that span, and the point `pivot` (fraction of the own size) sits `position` away from the anchors'
// pivot point. The factories cover the common cases.
struct Rect {
  Vec2 anchorMin{0, 0};
  Vec2 anchorMax{0, 0};
  Vec2 pivot{0, 0};
  Vec2 position{0, 0};
  Vec2 size{0, 0};

  // Fixed box at (x, y) from the parent's top-left corner.
  static Rect At(float x, float y, float w, float h);
  // Fills the parent, minus the insets.
  static Rect Fill(float left = 0, float top = 0, float right = 0, float bottom = 0);
  // Fixed size, at (x, y) from the parent point `anchor` (0..1 each), `pivot` of the box on it.
  static Rect Anchored(Vec2 anchor, Vec2 pivot, float x, float y, float w, float h);
  // A fixed size only, for children that a layout group places.
  static Rect Sized(float w, float h) { return At(0, 0, w, h); }

  Box Resolve(const Box& parent) const;
};

}  // namespace vork::ui
