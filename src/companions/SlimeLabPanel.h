// SlimeLabPanel: the slime lab tab (SlimesLabFeature). Left, the transfer amount's strip (what a lab's add and
// lower buttons move); then the conversion card (pet food and slime food in hand, the two amount fields, the
// maximum and convert buttons); six lab cards (name, progress bar, food and level, add and lower buttons); the
// tooltip card. SlimeLab fills SlimeLabDisplay and handles every control through one handler.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "ui/Element.h"

namespace vork::ui {
class Binder;
}

namespace vork {

struct SlimeLabDisplay {
  std::string petFood, slimeFood, petInput, slimeInput, tooltip;
  std::array<std::string, 6> names, food, level;
  std::array<float, 6> progress{};
  std::array<bool, 6> unlocked{};  // a locked lab's buttons are drawn disabled and say why
  std::string lockedTip;           // what they say
};

namespace SlimeLabPanel {

void Build(ui::Element& content);
void Bind(const ui::Binder& tab);

enum class Action {
  Add,    // index: the lab
  Lower,  // index: the lab
  Convert,
  Max,
  PetInput,    // text: the pet food field's
  SlimeInput,  // text: the slime food field's
  EditEnded,
  Hover,  // index: the tooltip id
};

std::string LabCard(int k);

class Binding {
 public:
  explicit Binding(const ui::Binder& tab);
  void SetHandler(std::function<void(Action, int, std::string_view)> handler);
  void Write(const SlimeLabDisplay& d);

 private:
  struct Card {
    ui::ElementRef card, name, slider, food, level, add, lower;
  };
  std::function<void(Action, int, std::string_view)> handler_;
  std::array<Card, 6> cards_;
  ui::ElementRef petFood_, slimeFood_, petInput_, slimeInput_, max_, convert_, tooltip_;
};

}  // namespace SlimeLabPanel
}  // namespace vork
