#include "ui/ClickLongPress.h"

#include <utility>

#include "ui/ElementWrites.h"

namespace vork::ui {

ClickLongPress::ClickLongPress(Button& target, std::function<void()> onHold, double holdSeconds)
    : target_(target.Ref()), onHold_(std::move(onHold)), holdSeconds_(holdSeconds) {
  target.On(PointerEventType::Down, [this](const PointerEvent& e) { PointerDown(e); });
  target.On(PointerEventType::Up, [this](const PointerEvent& e) { PointerUp(e); });
  target.On(PointerEventType::Exit, [this](const PointerEvent& e) { PointerExit(e); });
}

// Dragging off the button before the hold fires gives the press up: the hold is for the button under it.
void ClickLongPress::PointerExit(const PointerEvent& /*e*/) {
  if (!fired_) pressing = false;
}

void ClickLongPress::PointerDown(const PointerEvent& e) {
  if (e.button != PointerButton::Left) return;
  pressing = true;
  fired_ = false;
  held = 0;
}

void ClickLongPress::PointerUp(const PointerEvent& e) {
  if (e.button == PointerButton::Left) pressing = false;
}

void ClickLongPress::Update(float deltaTime) {
  if (!pressing) {
    // The release's click has gone by: the button clicks again.
    if (isParked_) OnClick(target_, std::exchange(parked_, {}));
    isParked_ = false;
    return;
  }
  held += static_cast<double>(deltaTime);
  if (fired_ || held < holdSeconds_) return;
  fired_ = true;
  if (auto* button = As<Button>(target_); button != nullptr && !isParked_) {
    parked_ = button->OnClick();
    button->SetOnClick([] {});
    isParked_ = true;
  }
  if (onHold_) onHold_();
}

}  // namespace vork::ui
