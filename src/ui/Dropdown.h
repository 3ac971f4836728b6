// Dropdown: a caption showing the chosen option; a click opens the option list (routed by the canvas),
// choosing an option sets the value and runs onValueChanged.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/Element.h"

namespace vork::ui {

class Dropdown final : public Element {
 public:
  static constexpr ElementKind kKind = ElementKind::Dropdown;
  Dropdown(std::string name, Rect rect, std::vector<std::string> options = {});

  void ClearOptions();
  void AddOptions(const std::vector<std::string>& options);
  const std::vector<std::string>& Options() const { return options_; }

  // Clamped to the options (0 when there are none); notifies only on a change.
  void SetValue(int value);
  void SetValueWithoutNotify(int value);
  int Value() const { return value_; }

  // The caption shown on the closed dropdown: the chosen option's text unless the game wrote another.
  const std::string& CaptionText() const { return caption_; }
  void SetCaptionText(std::string text) { caption_ = std::move(text); }
  void RefreshShownValue();

  bool IsExpanded() const { return expanded_; }
  void Show();
  void Hide() { expanded_ = false; }
  // Box of option `index` in the open list, under the dropdown (or above when there is no room); a list
  // taller than either side wraps into columns on the side with more room.
  Box OptionBox(int index, float canvasHeight) const;

  bool interactable = true;
  bool IsInteractable() const { return interactable && GroupsInteractable(); }
  std::function<void(int)> onValueChanged;

  bool Wants(PointerEventType type) const override;
  void Handle(PointerEventType type, const PointerEvent& event) override;

 private:
  int Clamp(int v) const;

  std::vector<std::string> options_;
  std::string caption_;
  int value_ = 0;
  bool expanded_ = false;
};

}  // namespace vork::ui
