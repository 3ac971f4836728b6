/*
 * Pointer events set a flag and refill a timer, and Update runs that timer down while the flag is
 * off, hiding the menu at zero.
 */
#include "ui/FoldoutMenu.h"

namespace vork::ui {

FoldoutMenu::FoldoutMenu(Element& menu, Element& opener) : menu_(menu.Ref()) {
  for (Element* e : {&menu, &opener}) {
    // The handlers capture this, so the object must keep its address while either element can
    // still receive events.
    e->On(PointerEventType::Enter, [this](const PointerEvent&) { KeepAlive(); });
    e->On(PointerEventType::Exit, [this](const PointerEvent&) { EndAlive(); });
  }
}

void FoldoutMenu::KeepAlive() {
  if (Element* menu = menu_.get()) menu->active = true;
  timeUntilInactive = 0.2;
  keepAlive = true;
}

void FoldoutMenu::EndAlive() { keepAlive = false; }

void FoldoutMenu::Update(float deltaTime) {
  Element* menu = menu_.get();
  if (menu == nullptr || !menu->active || keepAlive) return;
  timeUntilInactive -= static_cast<double>(deltaTime);
  if (timeUntilInactive > 0) return;
  timeUntilInactive = 0;
  menu->active = false;
}

}  // namespace vork::ui
