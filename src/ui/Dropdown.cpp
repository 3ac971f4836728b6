// Dropdown options, value and caption.
#include "ui/Dropdown.h"

#include <algorithm>

namespace vork::ui {

Dropdown::Dropdown(std::string name, Rect r, std::vector<std::string> options)
    : Element(std::move(name), r, ElementKind::Dropdown), options_(std::move(options)) {
  pointerTarget = true;
  RefreshShownValue();
}

int Dropdown::Clamp(int v) const {
  if (options_.empty()) return 0;
  return std::clamp(v, 0, static_cast<int>(options_.size()) - 1);
}

void Dropdown::ClearOptions() {
  options_.clear();
  value_ = 0;
  expanded_ = false;
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
  options_.insert(options_.end(), options.begin(), options.end());
  RefreshShownValue();
}

void Dropdown::SetValueWithoutNotify(int v) {
  value_ = Clamp(v);
  RefreshShownValue();
}

void Dropdown::SetValue(int v) {
  const int next = Clamp(v);
  if (next == value_) return;
  value_ = next;
  RefreshShownValue();
  if (onValueChanged) onValueChanged(value_);
}

void Dropdown::RefreshShownValue() {
  caption_ = options_.empty() ? std::string() : options_[static_cast<std::size_t>(value_)];
}

void Dropdown::Show() {
  if (!IsInteractable() || options_.empty()) return;
  expanded_ = true;
}

Box Dropdown::OptionBox(int index, float canvasHeight) const {
  const Box& b = WorldBox();
  const float rowH = b.h;
  const float listH = rowH * static_cast<float>(options_.size());
  const bool below = b.Bottom() + listH <= canvasHeight || b.y < listH;
  const float top = below ? b.Bottom() : b.y - listH;
  return {b.x, top + rowH * static_cast<float>(index), b.w, rowH};
}

bool Dropdown::Wants(PointerEventType type) const {
  if (type == PointerEventType::Click || type == PointerEventType::Down) return true;
  return Element::Wants(type);
}

void Dropdown::Handle(PointerEventType type, const PointerEvent& event) {
  Element::Handle(type, event);
  if (type != PointerEventType::Click || event.button != PointerButton::Left) return;
  if (expanded_)
    Hide();
  else
    Show();
}

}  // namespace vork::ui
