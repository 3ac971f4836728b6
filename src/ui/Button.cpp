// Button clicks: only the primary pointer button clicks; a non-interactable button still takes the
// pointer (so nothing behind it reacts) but does nothing.
#include "ui/Button.h"

#include "ui/Label.h"

namespace vork::ui {

Button::Button(std::string name, Rect r, std::string caption, ButtonStyle s)
    : Element(name, r, ElementKind::Button), style(s) {
  pointerTarget = true;
  caption_ = &Add<Label>(name + "Text", Rect::Fill(6, 2, 6, 2), std::move(caption), 15);
  caption_->hAlign = HAlign::Center;
}

void Button::SetCaption(std::string_view text) { caption_->SetText(text); }

Color Button::StateTint() const {
  if (!IsInteractable()) return colors.disabled;
  if (pressed_) return colors.pressed;
  if (hovered_) return colors.highlighted;
  if (selected) return colors.selected;
  return colors.normal;
}

void Button::Click() {
  if (!IsInteractable()) return;
  // Copy: the action may swap the button's action while it runs.
  const Action action = onClick_;
  if (action) action();
}

bool Button::Wants(PointerEventType type) const {
  switch (type) {
    case PointerEventType::Down:
    case PointerEventType::Up:
    case PointerEventType::Click: return true;
    default: return Element::Wants(type);
  }
}

void Button::Handle(PointerEventType type, const PointerEvent& event) {
  switch (type) {
    case PointerEventType::Enter: hovered_ = true; break;
    case PointerEventType::Exit: hovered_ = false; break;
    case PointerEventType::Down: pressed_ = event.button == PointerButton::Left && IsInteractable(); break;
    case PointerEventType::Up: pressed_ = false; break;
    default: break;
  }
  Element::Handle(type, event);
  if (type == PointerEventType::Click && event.button == PointerButton::Left) Click();
}

}  // namespace vork::ui
