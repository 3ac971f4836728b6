/*
 * Turns a button's click into opening and closing visibility groups, holding the elements by
 * ElementRef and skipping a reference that yields null.
 */
#include "ui/PageSwitch.h"

namespace vork::ui {

PageSwitch::PageSwitch(Button& button, Element& page, std::vector<Element*> closes, Element* alsoShown)
    : page_(page.Ref()), alsoShown_(alsoShown != nullptr ? alsoShown->Ref() : ElementRef()) {
  for (Element* e : closes)
    if (e != nullptr) closes_.push_back(e->Ref());
  // The handler keeps `this`, so the switch must stay at its address while the button can be
  // clicked.
  button.SetOnClick([this] { ToggleVisibility(); });
  page.Group().Close();
}

void PageSwitch::ToggleVisibility() {
  if (Element* page = page_.get()) page->Group().Open();
  if (Element* also = alsoShown_.get()) also->Group().Open();
  for (const ElementRef& ref : closes_)
    if (Element* e = ref.get()) e->Group().Close();
}

}  // namespace vork::ui
