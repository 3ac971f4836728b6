// MinionLabPanel: the minion lab tab (MinionLabFeature): the transfer amount's strip, the two pools with their
// slots in use, and eight lab cards (level, assigned food or points, the bar, the add and lower buttons, the
// automatic switch and its "off" marker). MinionLab fills MinionLabDisplay and handles the buttons.
#pragma once

#include <array>
#include <functional>

#include "ui/Element.h"

namespace vork {
struct MinionLabDisplay;
}

namespace vork::ui {
class Binder;
}

namespace vork::MinionLabPanel {

void Build(ui::Element& content);

enum class Action { Add, Lower, Auto };

class Binding {
 public:
  explicit Binding(const ui::Binder& tab);
  // The buttons call `handler` with their action and their lab's position (LabId order).
  void SetHandlers(const std::function<void(Action, int)>& handler) const;
  void Write(const MinionLabDisplay& d) const;

 private:
  struct Card {
    ui::ElementRef slider, amount, level, autoOff, add, lower, autoButton;
  };
  std::array<Card, 8> cards_;
  ui::ElementRef currentFood_, currentPoint_, autoOnOff_;
};

void Bind(const ui::Binder& tab);

}  // namespace vork::MinionLabPanel
