// Slider value handling and pointer dragging.
#include "ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vork::ui {

// Holds a value between two ends and turns a pointer's x into such a value. Left presses and drags
// go through SetValue, which clamps first and runs the callback only if the stored value differs.
// The ends may be reversed, and the value then falls from left to right.
Slider::Slider(std::string name, Rect r, float lo, float hi, float value)
    : Element(std::move(name), r, ElementKind::Slider), minValue(lo), maxValue(hi), value_(0) {
  pointerTarget = true;
  value_ = Clamp(value);
}

float Slider::Clamp(float v) const {
  if (std::isnan(v)) v = minValue;  // a broken value shows an empty bar rather than garbage
  // std::clamp needs its bounds in order, even when minValue is the larger end.
  const float lo = std::min(minValue, maxValue);
  const float hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValueWithoutNotify(float v) { value_ = Clamp(v); }

void Slider::SetValue(float v) {
  const float next = Clamp(v);
  if (next == value_) return;
  value_ = next;
  if (onValueChanged) onValueChanged(value_);
}

float Slider::Normalized() const {
  if (maxValue == minValue) return 0;
  // Reversed ends work because both signs cancel: 7.5 between 10 and 0 gives -2.5 / -10 = 0.25.
  return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetFromPointer(float x) {
  const Box& box = WorldBox();
  if (box.w <= 0) return;
  // For a box at x 100 with width 200, a pointer at 150 gives 0.25; past either edge the value
  // stays at that end.
  const float t = std::clamp((x - box.x) / box.w, 0.0f, 1.0f);
  SetValue(minValue + (maxValue - minValue) * t);
}

bool Slider::Wants(PointerEventType type) const {
  if (IsInteractable() && (type == PointerEventType::Down || type == PointerEventType::Drag)) return true;
  return Element::Wants(type);
}

void Slider::Handle(PointerEventType type, const PointerEvent& event) {
  Element::Handle(type, event);
  if (!IsInteractable() || event.button != PointerButton::Left) return;
  if (type == PointerEventType::Down || type == PointerEventType::Drag) SetFromPointer(event.position.x);
}

Slider& AddBar(Element& parent, std::string name, Rect rect, Color fill, float value) {
  auto& bar = parent.Add<Slider>(std::move(name), rect, 0, 1, value);
  bar.interactable = false;
  bar.fillColor = fill;
  return bar;
}

}  // namespace vork::ui
