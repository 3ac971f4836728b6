// ScrollView: a clipped viewport over a taller (or wider) content column. ScrollState holds the
// scrolling maths shared with the recycling list.
#pragma once

#include <string>

#include "ui/Element.h"
#include "ui/LayoutGroup.h"

namespace vork::ui {

// Offset of the content inside a viewport, in pixels from the content's top-left, kept in range.
class ScrollState {
 public:
  void SetExtents(Vec2 content, Vec2 view);  // applies a pending normalized position, then clamps
  void ScrollBy(Vec2 delta);
  Vec2 Offset() const { return offset_; }
  Vec2 MaxOffset() const;
  // Vertical position as the game's scroll views use it: 1 at the top, 0 at the bottom.
  float VerticalNormalized() const;
  void SetVerticalNormalized(float v);  // takes effect at once, and again after the next layout

  bool vertical = true;
  bool horizontal = false;
  float wheelStep = 40;  // pixels per wheel notch

 private:
  void Clamp();

  Vec2 offset_;
  Vec2 content_;
  Vec2 view_;
  float pendingVertical_ = -1;  // < 0: none
};

class ScrollView final : public Element {
 public:
  static constexpr ElementKind kKind = ElementKind::ScrollView;
  ScrollView(std::string name, Rect rect);

  // The scrolled column; add the rows here. It is a vertical layout that fits its children.
  LayoutGroup& Content() { return *content_; }
  ScrollState& Scroll() { return scroll_; }

  ScrollState* Scroller() override { return &scroll_; }
  bool Wants(PointerEventType type) const override;
  void Handle(PointerEventType type, const PointerEvent& event) override;

 protected:
  void ArrangeChildren() override;

 private:
  LayoutGroup* content_;
  ScrollState scroll_;
};

}  // namespace vork::ui
