// AdventureMapPanel: the adventure tab's map area: the current location's title, the spawn chances of its four
// rarity tiers (the drop-chance panel), and the world map with its three pages of places, the hover text and
// the join control. StageMap fills it and handles its controls.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/Element.h"

namespace vork::ui {
class Binder;
}

namespace vork::AdventureMapPanel {

// What the area shows at this moment.
struct Display {
  std::string mapName;
  std::array<std::string, 4> tierTexts;  // tier 4 (rarest) first, as the drop-chance panel writes them
  bool mainMapShown = false;
  int page = 0;  // 0..2; other values show no page
  std::string description;
};

void Build(ui::Element& area);

class Binding {
 public:
  explicit Binding(const ui::Binder& tab);
  // hover: the pointer entered (or clicked) a place, by its hover's name; the rest are the map's controls.
  struct Handlers {
    std::function<void(std::string_view)> hover;
    std::function<void()> join, open, close, previous, next;
  };
  void SetHandlers(const Handlers& h) const;
  void Write(const Display& d) const;

 private:
  ui::ElementRef name_, description_, main_, join_, open_, close_, previous_, next_, pageTitle_;
  std::array<ui::ElementRef, 4> tiers_;
  std::array<ui::ElementRef, 3> pages_;
  std::vector<std::pair<ui::ElementRef, std::string>> places_;  // button, hover name
};

void Bind(const ui::Binder& tab);

}  // namespace vork::AdventureMapPanel
