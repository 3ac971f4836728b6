// Dropdown options, value and caption.
#include "ui/Dropdown.h"

#include <algorithm>

namespace vork::ui {

Dropdown::Dropdown(std::string name, Rect r, std::vector<std::string> options)
    : Element(std::move(name), r, ElementKind::Dropdown), options_(std::move(options)) {
  // Clicks are taken in Handle rather than through On, which would have set this flag.
  pointerTarget = true;
  RefreshShownValue();
}

int Dropdown::Clamp(int v) const {
  // With no options the upper bound would be -1, below the lower one, which std::clamp does not
  // allow.
  if (options_.empty()) return 0;
  return std::clamp(v, 0, static_cast<int>(options_.size()) - 1);
}

void Dropdown::ClearOptions() {
  options_.clear();
  value_ = 0;
  expanded_ = false;
  RefreshShownValue();
}

// The value stays as it is, so after ClearOptions the first option added becomes the caption. The
// refresh also replaces a caption the game wrote.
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
  // Compared after clamping: with three options and value 2, SetValue(9) is no change and notifies
  // nobody.
  if (next == value_) return;
  value_ = next;
  RefreshShownValue();
  // Runs last, so the callback already sees the new value and caption.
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
  const int n = static_cast<int>(options_.size());
  const float listH = rowH * static_cast<float>(n);
  // On a canvas 720 high, a box at y 600 with height 30 and five options needs 150: 630 + 150 is
  // too low, so the list starts above at 450.
  if (b.Bottom() + listH <= canvasHeight || b.y >= listH) {  // one column, below or else above
    const float top = b.Bottom() + listH <= canvasHeight ? b.Bottom() : b.y - listH;
    return {b.x, top + rowH * static_cast<float>(index), b.w, rowH};
  }
  // A list taller than either side wraps into columns on the side with more room, so every option stays on
  // the screen.
  const bool below = canvasHeight - b.Bottom() >= b.y;
  const float room = below ? canvasHeight - b.Bottom() : b.y;
  // Both max calls matter: a row height of 0 must not divide, and rows is a divisor below. With a
  // room of 400 and rows of 40 there are 10 rows, so option 13 lands in column 1, row 3.
  const int rows = std::max(1, static_cast<int>(room / std::max(rowH, 1.0f)));
  const float top = below ? b.Bottom() : b.y - rowH * static_cast<float>(std::min(rows, n));
  return {b.x + b.w * static_cast<float>(index / rows), top + rowH * static_cast<float>(index % rows), b.w, rowH};
}

bool Dropdown::Wants(PointerEventType type) const {
  if (type == PointerEventType::Click || type == PointerEventType::Down) return true;
  return Element::Wants(type);
}

void Dropdown::Handle(PointerEventType type, const PointerEvent& event) {
  // Handlers registered with On run first, so they see the list as it was before this click
  // toggles it.
  Element::Handle(type, event);
  if (type != PointerEventType::Click || event.button != PointerButton::Left) return;
  if (expanded_)
    Hide();
  else
    Show();
}

}  // namespace vork::ui
