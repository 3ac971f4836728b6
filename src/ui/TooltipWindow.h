// TooltipWindow: the one floating text box that follows the pointer. The canvas shows it for elements
// that carry a tooltip text; game code may also drive it directly (Show, Hide, Text).
#pragma once

#include <string_view>

#include "ui/Geometry.h"
#include "ui/Label.h"

namespace vork::ui {

class Element;

class TooltipWindow {
 public:
  TooltipWindow();

  void Show() { shown_ = true; }
  void Hide() {
    shown_ = false;
    owner_ = nullptr;
  }
  void Text(std::string_view body) { body_.SetText(body); }
  bool IsShown() const { return shown_ && !body_.Text().empty(); }

  const Label& Body() const { return body_; }
  // The pointer position it follows; the front-end draws the window just above it, kept on screen.
  Vec2 Anchor() const { return anchor_; }
  void SetAnchor(Vec2 p) { anchor_ = p; }

  // The element whose hover text is shown, so leaving it hides only what it showed.
  const Element* Owner() const { return owner_; }
  void SetOwner(const Element* owner) { owner_ = owner; }

  float maxWidth = 360;

 private:
  Label body_;
  Vec2 anchor_;
  const Element* owner_ = nullptr;
  bool shown_ = false;
};

}  // namespace vork::ui
