// EventShopPanel: the event point panel (EventShopFeature): the event points (special ones in brackets), the
// total the next level needs, and the three bonus lines now and at the next level. EventShop fills
// EventShopDisplay; the panel has no buttons.
#pragma once

#include <array>

#include "ui/Element.h"

namespace vork {
struct EventShopDisplay;
}

namespace vork::ui {
class Binder;
}

namespace vork::EventShopPanel {

void Build(ui::Element& content);

class Binding {
 public:
  explicit Binding(const ui::Binder& tab);
  void Write(const EventShopDisplay& d) const;

 private:
  std::array<ui::ElementRef, 8> labels_;
};

void Bind(const ui::Binder& tab);

}  // namespace vork::EventShopPanel
