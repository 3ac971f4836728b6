// EventPanel: the event window (EventFeature): the snowman being built with its snowballs bar, the figures
// of the snowmen built (Snowmen1 ... Snowmen21), the flakes, the three snowball bars with their cycle, income,
// cost and upgrade button, and the reward box of the last build. GameEvent fills GameEventDisplay and handles
// the buttons.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "shops/GameEvent.h"
#include "ui/Element.h"

namespace vork::ui {
class Binder;
}

namespace vork::EventPanel {

void Build(ui::Element& content);
std::string SnowmanName(int k);    // "Snowmen1" ... "Snowmen21"
std::string UpgradeName(int bar);  // "EventCandyBarOneUpgradeButton" ...

struct Handlers {
  std::function<void(int)> upgrade;  // the bar, 0 to 2
  std::function<void()> openBox, closeBox;
};

class Binding {
 public:
  explicit Binding(const ui::Binder& tab);
  void SetHandlers(const Handlers& h) const;
  void Write(const GameEventDisplay& d) const;

 private:
  std::array<ui::ElementRef, kSnowmenFigures> snowmen_;
  std::array<ui::ElementRef, kCandyBarCount> sliders_, income_, cost_, upgrade_;
  ui::ElementRef level_, hp_, hpSlider_, candy_, box_, reward_, openBox_, closeBox_;
};

void Bind(const ui::Binder& tab);

}  // namespace vork::EventPanel
