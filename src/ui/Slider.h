// Slider: a value between two ends. A non-interactable slider is a progress bar (the pool and tick
// bars of the header); an interactable one follows the pointer while pressed.
#pragma once

#include <functional>
#include <string>

#include "ui/Color.h"
#include "ui/Element.h"

namespace vork::ui {

inline constexpr Color kDefaultBarFill = Color::Rgb(0xC9A227);  // a bar that names no colour of its own

class Slider final : public Element {
 public:
  static constexpr ElementKind kKind = ElementKind::Slider;
  Slider(std::string name, Rect rect, float minValue = 0, float maxValue = 1, float value = 0);

  // Clamps to the ends (and rounds when `wholeNumbers`); runs onValueChanged when the value changes.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float Value() const { return value_; }
  float Normalized() const;  // 0..1 along the bar

  float minValue;
  float maxValue;
  bool wholeNumbers = false;
  bool interactable = true;
  bool IsInteractable() const { return interactable && GroupsInteractable(); }
  Color fillColor = kDefaultBarFill;
  std::function<void(float)> onValueChanged;

  bool Wants(PointerEventType type) const override;
  void Handle(PointerEventType type, const PointerEvent& event) override;

 private:
  float Clamp(float v) const;
  void SetFromPointer(float x);

  float value_;
};

// A bar under `parent`: a slider the player cannot move, filled with `fill`, at `value` until its binding
// writes it (ui::SetBar).
Slider& AddBar(Element& parent, std::string name, Rect rect, Color fill = kDefaultBarFill, float value = 0);

}  // namespace vork::ui
