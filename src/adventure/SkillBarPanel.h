// SkillBarPanel: the adventure tab's skill bar: twelve skill buttons with their keys and cooldowns, the nine
// status icons, the automatic basic attack and block switch with its "off" marker, the tooltip switch and
// the tooltip line. FightAction writes it and handles its buttons.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "ui/Element.h"

namespace vork {
enum class FightSkill : std::uint8_t;
struct FightActionDisplay;
}  // namespace vork

namespace vork::ui {
class Binder;
}

namespace vork::SkillBarPanel {

void Build(ui::Element& area);

class Binding {
 public:
  explicit Binding(const ui::Binder& tab);
  // fire: a skill button was clicked; tip: the pointer entered a skill button (-1: the auto switch);
  // autoSwitch and tipSwitch: the two switches.
  void SetHandlers(const std::function<void(FightSkill)>& fire, const std::function<void(int)>& tip,
                   const std::function<void()>& autoSwitch, const std::function<void()>& tipSwitch) const;
  void Write(const FightActionDisplay& d, bool tipsShown) const;

 private:
  std::array<ui::ElementRef, 12> buttons_, cooldowns_;
  std::array<ui::ElementRef, 9> buffs_;
  ui::ElementRef autoButton_, autoOff_, tipButton_, tipText_;
};

void Bind(const ui::Binder& tab);

}  // namespace vork::SkillBarPanel
