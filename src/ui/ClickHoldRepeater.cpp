#include "ui/ClickHoldRepeater.h"

#include <algorithm>

#include "ui/ElementWrites.h"

namespace vork::ui {
namespace {

// The empty action parked on a held button; its type tells it apart from any other action.
struct EmptyAction {
  void operator()() const {}
};

}  // namespace

ClickHoldRepeater::ClickHoldRepeater(Button& target) : target_(target.Ref()), evt_(target.OnClick()) {
  target.On(PointerEventType::Down, [this](const PointerEvent& e) { PointerDown(e); });
  target.On(PointerEventType::Up, [this](const PointerEvent& e) { PointerUp(e); });
  target.On(PointerEventType::Click, [this](const PointerEvent& e) { PointerClick(e); });
}

bool ClickHoldRepeater::EmptyActionOn() const {
  const auto* button = As<const Button>(target_);
  return button != nullptr && button->OnClick().target<EmptyAction>() != nullptr;
}

void ClickHoldRepeater::PointerDown(const PointerEvent& e) {
  if (e.button != PointerButton::Left) return;
  if (auto* button = As<Button>(target_)) button->SetOnClick(EmptyAction{});
  timeUntilInvoke = 0.5;
  invokeCount = 0;
  invoking = true;
}

void ClickHoldRepeater::PointerUp(const PointerEvent& e) {
  if (e.button == PointerButton::Left) invoking = false;
}

// A tap that never repeated acts once; a hold that repeated adds nothing on its release.
void ClickHoldRepeater::PointerClick(const PointerEvent& e) {
  if (e.button != PointerButton::Left) return;
  if (invokeCount == 0 && EmptyActionOn() && evt_) evt_();
}

void ClickHoldRepeater::Update(float deltaTime) {
  if (!invoking) {
    if (EmptyActionOn()) OnClick(target_, evt_);
    return;
  }
  timeUntilInvoke -= static_cast<double>(deltaTime);
  if (timeUntilInvoke >= 0) return;
  invokeCount += 1;
  if (evt_) evt_();
  timeUntilInvoke = std::max(0.5 - 0.1 * invokeCount, 0.05);
}

}  // namespace vork::ui
