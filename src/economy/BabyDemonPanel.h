// The baby-demons tab (BabyDemonFeature): the transfer amount's strip on the left and the eight baby-demon
// boosts, each with its baby demons, its bar and its add and lower buttons. BabySlavesBoost binds and writes
// it.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "ui/Element.h"

namespace vork::ui {
class Binder;
}  // namespace vork::ui

namespace vork::BabyDemonPanel {

inline constexpr const char* kFeature = "BabyDemonFeature";
inline constexpr int kBoosts = 8;

void Build(ui::Element& content);
void Bind(const ui::Binder& tab);

// One boost's row, in the boosts' order (hell spirit ... dump token).
class Row {
 public:
  Row(const ui::Binder& tab, int boost);
  void ShowCount(const std::string& text) const;
  void ShowBar(float value) const;
  void ShowLimit(const std::string& text) const;  // the most baby demons the boost takes; "" for none
  // Whether a press of each button changes something, and why not while it does not.
  void ShowButtons(bool canAdd, std::string_view addWhy, bool canLower, std::string_view lowerWhy) const;
  ui::ElementRef add, lower;

 private:
  ui::ElementRef count_, bar_, limit_;
};

}  // namespace vork::BabyDemonPanel
