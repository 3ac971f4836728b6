// Toggles and toggle groups.
#include "ui/Toggle.h"

#include <algorithm>

#include "ui/Label.h"

namespace vork::ui {

// Switches toggles on and off and keeps at most one toggle of a group on. Group and toggles hold
// plain pointers to each other, so each destructor detaches the other side. Toggle::Set stores the
// new state before it asks the group to turn the others off, because each of those must find
// another toggle on before it may go off.
ToggleGroup::ToggleGroup(std::string name, Rect r, bool allowOff)
    : Element(std::move(name), r, ElementKind::ToggleGroup), allowSwitchOff(allowOff) {}

ToggleGroup::~ToggleGroup() {
  for (Toggle* t : toggles_) t->group_ = nullptr;
}

bool ToggleGroup::AnyOn() const { return ActiveToggle() != nullptr; }

Toggle* ToggleGroup::ActiveToggle() const {
  for (Toggle* t : toggles_) {
    if (t->IsOn()) return t;
  }
  return nullptr;
}

// Joining can change states: a toggle that is on turns the others off and runs their callbacks,
// while a first member that is forced on gets no callback.
void ToggleGroup::Register(Toggle& toggle) {
  if (std::find(toggles_.begin(), toggles_.end(), &toggle) != toggles_.end()) return;
  toggles_.push_back(&toggle);
  // A new member that is on wins; a group that must have one on gets its first member on.
  if (toggle.IsOn())
    TurnOthersOff(toggle);
  else if (!allowSwitchOff && !AnyOn())
    toggle.SetIsOnWithoutNotify(true);
}

// Removing the toggle that is on leaves the group with none on; no other member is chosen.
void ToggleGroup::Unregister(Toggle& toggle) {
  toggles_.erase(std::remove(toggles_.begin(), toggles_.end(), &toggle), toggles_.end());
}

void ToggleGroup::TurnOthersOff(Toggle& on) {
  for (Toggle* t : toggles_) {
    // Runs the other toggle's callback even when `on` itself was set without notifying.
    if (t != &on && t->IsOn()) t->SetIsOn(false);
  }
}

// `name` is copied into Element, not moved, because the caption's name is built from it
// afterwards.
Toggle::Toggle(std::string name, Rect r, std::string caption, bool isOn)
    : Element(name, r, ElementKind::Toggle), isOn_(isOn) {
  pointerTarget = true;
  caption_ = &Add<Label>(name + "Label", Rect::Fill(r.size.y + 4, 0, 0, 0), std::move(caption), 15);
}

Toggle::~Toggle() {
  if (group_) group_->Unregister(*this);
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (group_ == group) return;
  if (group_) group_->Unregister(*this);
  group_ = group;
  if (group_) group_->Register(*this);
}

void Toggle::Set(bool on, bool notify) {
  if (group_ && !on && isOn_ && !group_->allowSwitchOff) {
    // Turning the group's only toggle off is refused; another toggle turning on switches this one off.
    bool otherOn = false;
    for (Toggle* t : group_->Toggles()) otherOn = otherOn || (t != this && t->IsOn());
    if (!otherOn) return;
  }
  if (on == isOn_) return;
  isOn_ = on;
  // If A is on and B is clicked, A goes off and runs its callback first, then B runs its own.
  if (on && group_) group_->TurnOthersOff(*this);
  if (notify && onValueChanged) onValueChanged(isOn_);
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

bool Toggle::Wants(PointerEventType type) const {
  if (type == PointerEventType::Click || type == PointerEventType::Down) return true;
  return Element::Wants(type);
}

void Toggle::Handle(PointerEventType type, const PointerEvent& event) {
  Element::Handle(type, event);
  if (type != PointerEventType::Click || event.button != PointerButton::Left || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

}  // namespace vork::ui
