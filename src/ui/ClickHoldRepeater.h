// ClickHoldRepeater: makes a button repeat its click action while the primary pointer button holds it down,
// faster and faster (first after 0.5 s, then 0.4, 0.3, 0.2 and 0.1 s, then every 0.05 s, at most once per
// frame), while a short tap still acts once. While held, the button carries an empty action so that its own
// click adds nothing; the real one comes back on the first frame after the release.
#pragma once

#include "ui/Button.h"

namespace vork::ui {

class ClickHoldRepeater {
 public:
  // Takes the button's click action as it is now and listens to the button's pointer events.
  explicit ClickHoldRepeater(Button& target);

  void Update(float deltaTime);  // once per frame

  // The pointer handlers (the button calls them; tests may too).
  void PointerDown(const PointerEvent& e);
  void PointerUp(const PointerEvent& e);
  void PointerClick(const PointerEvent& e);

  double timeUntilInvoke = 0;  // seconds
  int invokeCount = 0;
  bool invoking = false;

 private:
  bool EmptyActionOn() const;

  ElementRef target_;
  Button::Action evt_;
};

}  // namespace vork::ui
