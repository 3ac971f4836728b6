/*
 * Fills the target's Click slot with one handler that picks a list by button and runs it in order;
 * it captures this, so the separator must stay put while the target can be clicked.
 */
#include "ui/ClickSeparator.h"

namespace vork::ui {

ClickSeparator::ClickSeparator(Element& target) {
  target.On(PointerEventType::Click, [this](const PointerEvent& e) {
    const auto* actions = e.button == PointerButton::Left    ? &onLeftClick
                          : e.button == PointerButton::Right ? &onRightClick
                                                             : nullptr;
    if (actions == nullptr) return;
    const auto copy = *actions;  // a handler may change the lists
    for (const auto& action : copy)
      if (action) action();
  });
}

}  // namespace vork::ui
