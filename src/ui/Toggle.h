// Toggle: an on/off control, optionally one of a toggle group in which one toggle is on.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/Element.h"

namespace vork::ui {

class Label;
class Toggle;

// Keeps at most one of its toggles on (exactly one unless switching off is allowed). Not drawn.
class ToggleGroup final : public Element {
 public:
  static constexpr ElementKind kKind = ElementKind::ToggleGroup;
  ToggleGroup(std::string name, Rect rect, bool allowSwitchOff = false);
  ~ToggleGroup() override;

  bool allowSwitchOff;
  bool AnyOn() const;
  Toggle* ActiveToggle() const;  // the first toggle that is on, or nullptr
  const std::vector<Toggle*>& Toggles() const { return toggles_; }

 private:
  friend class Toggle;
  void Register(Toggle& toggle);
  void Unregister(Toggle& toggle);
  void TurnOthersOff(Toggle& on);

  std::vector<Toggle*> toggles_;
};

class Toggle final : public Element {
 public:
  static constexpr ElementKind kKind = ElementKind::Toggle;
  Toggle(std::string name, Rect rect, std::string caption = {}, bool isOn = false);
  ~Toggle() override;

  // Sets the state; inside a group that forbids switching off, the last toggle on stays on.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  bool IsOn() const { return isOn_; }

  void SetGroup(ToggleGroup* group);
  ToggleGroup* Group() const { return group_; }

  bool interactable = true;
  bool IsInteractable() const { return interactable && GroupsInteractable(); }
  std::function<void(bool)> onValueChanged;
  Label& Caption() { return *caption_; }

  bool Wants(PointerEventType type) const override;
  void Handle(PointerEventType type, const PointerEvent& event) override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);

  bool isOn_;
  ToggleGroup* group_ = nullptr;
  Label* caption_;
};

}  // namespace vork::ui
