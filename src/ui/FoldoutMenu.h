// FoldoutMenu: a menu that stays out while the pointer is over it or its opener and hides 0.2 s after the
// pointer has left both. Entering either calls KeepAlive, leaving calls EndAlive.
#pragma once

#include "ui/Element.h"

namespace vork::ui {

class FoldoutMenu {
 public:
  // Listens to the pointer entering and leaving `menu` and `opener`. Nothing changes at creation.
  FoldoutMenu(Element& menu, Element& opener);

  void KeepAlive();  // shows the menu and gives it a fresh 0.2 s
  void EndAlive();
  void Update(float deltaTime);  // once per frame

  bool keepAlive = true;         // the pointer is over the menu or its opener
  double timeUntilInactive = 0;  // seconds before the menu hides

 private:
  ElementRef menu_;
};

}  // namespace vork::ui
