// PageSwitch: a button that shows its page and hides the page's siblings, each a visibility group. Every
// page with a switch starts hidden; a click always shows (a second click leaves the page shown) and then
// hides the siblings in order, so a sibling that is also the page ends hidden.
#pragma once

#include <vector>

#include "ui/Button.h"

namespace vork::ui {

class PageSwitch {
 public:
  // `alsoShown` opens with the page (an inventory beside its map); nullptr for none.
  PageSwitch(Button& button, Element& page, std::vector<Element*> closes, Element* alsoShown = nullptr);

  void ToggleVisibility();

 private:
  ElementRef page_, alsoShown_;
  std::vector<ElementRef> closes_;
};

}  // namespace vork::ui
