// ClickLongPress: gives a button a second action, run once when the primary pointer button has held it down
// for a while (0.5 s unless told): a long press. A shorter press stays the button's click; after a long press
// the release adds no click (the button carries an empty action until the first frame after the release). A
// press whose pointer leaves the button before the hold fires is no hold.
#pragma once

#include <functional>

#include "ui/Button.h"

namespace vork::ui {

class ClickLongPress {
 public:
  ClickLongPress(Button& target, std::function<void()> onHold, double holdSeconds = 0.5);

  void Update(float deltaTime);  // once per frame

  // The pointer handlers (the button calls them; tests may too).
  void PointerDown(const PointerEvent& e);
  void PointerUp(const PointerEvent& e);
  void PointerExit(const PointerEvent& e);

  double held = 0;  // seconds the current press has lasted
  bool pressing = false;

 private:
  ElementRef target_;
  std::function<void()> onHold_;
  double holdSeconds_;
  bool fired_ = false;     // the current press has run the hold's action
  Button::Action parked_;  // the click action, kept aside while the press that fired lasts
  bool isParked_ = false;
};

}  // namespace vork::ui
