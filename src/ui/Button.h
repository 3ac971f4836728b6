// Button: a clickable control. Its click action can be read and swapped at any time (a held-button
// repeater parks an empty action on it while it repeats the real one).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "ui/Element.h"

namespace vork::ui {

class Label;

enum class ButtonStyle : std::uint8_t { Primary, Secondary, Tab, Danger, Flat };

class Button : public Element {
 public:
  using Action = std::function<void()>;

  Button(std::string name, Rect rect, std::string caption = {}, ButtonStyle style = ButtonStyle::Primary);

  void SetOnClick(Action action) { onClick_ = std::move(action); }
  const Action& OnClick() const { return onClick_; }

  bool interactable = true;
  bool IsInteractable() const { return interactable && GroupsInteractable(); }
  ButtonStyle style;
  bool selected = false;  // drawn highlighted (the open tab's button)

  // The caption label (a child filling the button, centred).
  Label& Caption() { return *caption_; }
  void SetCaption(std::string_view text);

  // Runs the click action as the pointer would (only when interactable).
  void Click();

  bool Wants(PointerEventType type) const override;
  void Handle(PointerEventType type, const PointerEvent& event) override;

  bool IsPressed() const { return pressed_; }
  bool IsHovered() const { return hovered_; }

 private:
  Action onClick_;
  Label* caption_;
  bool pressed_ = false;
  bool hovered_ = false;
};

}  // namespace vork::ui
