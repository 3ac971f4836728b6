// Scrolling: offsets, normalized positions and the clipped content column.
#include "ui/ScrollView.h"

#include <algorithm>

#include "ui/LayoutGroup.h"

namespace vork::ui {

// Keeps a scroll offset within what the content and viewport sizes allow, and lays out a content
// column shifted by that offset. A drag changes only the offset; the column moves when
// ArrangeChildren next runs, which hands the fresh sizes to SetExtents before it reads the offset
// back. Content smaller than the view gives a maximum of 0, so it stays at the top-left.
Vec2 ScrollState::MaxOffset() const {
  return {std::max(0.0f, content_.x - view_.x), std::max(0.0f, content_.y - view_.y)};
}

void ScrollState::Clamp() {
  const Vec2 max = MaxOffset();
  offset_.x = horizontal ? std::clamp(offset_.x, 0.0f, max.x) : 0;
  offset_.y = vertical ? std::clamp(offset_.y, 0.0f, max.y) : 0;
}

void ScrollState::SetExtents(Vec2 content, Vec2 view) {
  content_ = content;
  view_ = view;
  // Converts the requested position with the new sizes: position 0 with content 500 and view 200
  // gives offset 300. It is used once, so later layouts keep the offset in pixels.
  if (pendingVertical_ >= 0) {
    offset_.y = (1 - pendingVertical_) * MaxOffset().y;
    pendingVertical_ = -1;
  }
  Clamp();
}

void ScrollState::ScrollBy(Vec2 delta) {
  offset_.x += delta.x;
  offset_.y += delta.y;
  Clamp();
}

float ScrollState::VerticalNormalized() const {
  const float max = MaxOffset().y;
  // With nothing to scroll the position counts as the top, which also avoids a division by zero.
  return max <= 0 ? 1.0f : 1.0f - offset_.y / max;
}

void ScrollState::SetVerticalNormalized(float v) {
  v = std::clamp(v, 0.0f, 1.0f);
  offset_.y = (1 - v) * MaxOffset().y;
  Clamp();
  // The content may grow before the next layout (a log line just appended): apply it again then.
  pendingVertical_ = v;
}

ScrollView::ScrollView(std::string name, Rect r) : Element(name, r, ElementKind::ScrollView) {
  pointerTarget = true;
  content_ = &Add<LayoutGroup>(name + "Content", Rect::Fill(), LayoutKind::Vertical, 4);
  content_->expandCross = true;
  content_->fitContent = true;
}

void ScrollView::ArrangeChildren() {
  const Box view = WorldBox();
  const Vec2 size = content_->PreferredSize();
  const float contentH = std::max(size.y, 0.0f);
  scroll_.SetExtents({view.w, contentH}, {view.w, view.h});
  const Vec2 off = scroll_.Offset();
  content_->Arrange({view.x - off.x, view.y - off.y, view.w, contentH});
  for (const auto& child : Children()) {
    if (child.get() == content_ || child->Dormant()) continue;
    child->Arrange(child->rect.Resolve(view));  // overlays such as a scroll bar, not scrolled
  }
}

bool ScrollView::Wants(PointerEventType type) const { return type == PointerEventType::Drag || Element::Wants(type); }

void ScrollView::Handle(PointerEventType type, const PointerEvent& event) {
  Element::Handle(type, event);
  // The content follows the pointer, so a delta.y of -10 raises the offset by 10.
  if (type == PointerEventType::Drag) scroll_.ScrollBy({-event.delta.x, -event.delta.y});
}

}  // namespace vork::ui
