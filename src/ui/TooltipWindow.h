// TooltipWindow: the one floating text box that follows the pointer. The canvas shows it for elements
// that carry a tooltip text; game code may also drive it directly (Show, Hide, Text).
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "ui/Element.h"
#include "ui/Geometry.h"
#include "ui/Label.h"

namespace vork::ui {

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
  // The pointer position it follows (the canvas places the window beside what the pointer is on, Canvas::TooltipBox).
  Vec2 Anchor() const { return anchor_; }
  void SetAnchor(Vec2 p) { anchor_ = p; }

  // The element whose hover text is shown, so leaving it hides only what it showed.
  const Element* Owner() const { return owner_; }
  void SetOwner(const Element* owner) { owner_ = owner; }

  // Elements the window never covers while they show, besides the control it describes (the guide's boxes,
  // which the player reads while pointing at what they name).
  void KeepClearOf(Element& e) { keepClear_.push_back(e.Ref()); }
  std::vector<Box> KeepClearBoxes() const;

  // Where a window of `size` opens on a canvas of `canvas`: beside `control`, the box of what it describes, with
  // the pointer on it (above, else below, else right of it, else left), inside the canvas, over neither the control
  // nor any of `keepClear`. Where no such place is, the place beside the control that covers the least of
  // `keepClear`; where the control leaves no room at all, just above the pointer, on the canvas.
  static Box Place(Vec2 size, Vec2 pointer, const Box& control, std::span<const Box> keepClear, Vec2 canvas);

  float maxWidth = 360;
  // Space between the window and the control, and between the window and the canvas's edges.
  static constexpr float kGap = 6, kMargin = 4;

 private:
  Label body_;
  Vec2 anchor_;
  const Element* owner_ = nullptr;
  bool shown_ = false;
  std::vector<ElementRef> keepClear_;
};

}  // namespace vork::ui
