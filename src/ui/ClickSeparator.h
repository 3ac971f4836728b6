// ClickSeparator: sends a left click and a right click on an element to different actions; any other button,
// or an action never set, does nothing.
#pragma once

#include <functional>
#include <vector>

#include "ui/Element.h"

namespace vork::ui {

class ClickSeparator {
 public:
  explicit ClickSeparator(Element& target);

  std::vector<std::function<void()>> onLeftClick, onRightClick;
};

}  // namespace vork::ui
