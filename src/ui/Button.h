// Button: a clickable control. Its click action can be read and swapped at any time (a held-button
// repeater parks an empty action on it while it repeats the real one).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "ui/Color.h"
#include "ui/Element.h"

namespace vork::ui {

class Label;

enum class ButtonStyle : std::uint8_t { Primary, Secondary, Tab, Danger, Flat };

// Tints of a button's look by state, multiplied into its style's colours (white leaves them as they are).
struct ColorBlock {
  Color normal{1, 1, 1, 1};
  Color highlighted{0.9607843f, 0.9607843f, 0.9607843f, 1};
  Color pressed{0.7843137f, 0.7843137f, 0.7843137f, 1};
  Color selected{0.9607843f, 0.9607843f, 0.9607843f, 1};
  Color disabled{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
  float colorMultiplier = 1;  // 1..5
  float fadeDuration = 0.1f;  // seconds
};

class Button final : public Element {
 public:
  static constexpr ElementKind kKind = ElementKind::Button;
  using Action = std::function<void()>;

  Button(std::string name, Rect rect, std::string caption = {}, ButtonStyle style = ButtonStyle::Primary);

  void SetOnClick(Action action) { onClick_ = std::move(action); }
  const Action& OnClick() const { return onClick_; }

  bool interactable = true;
  bool IsInteractable() const { return interactable && GroupsInteractable(); }
  ButtonStyle style;
  bool selected = false;  // drawn highlighted (the open tab's button)
  ColorBlock colors;
  // The tint of the current state: disabled, pressed, highlighted (hovered), selected or normal.
  Color StateTint() const;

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
