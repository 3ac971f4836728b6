// SkillsPanel: the arena's skills window, inside the arena panel: the transfer amount's strip, one row per
// skill (its description button, its mana, the add and lower buttons, the time to its next level and its
// experience bar) and, over the side window, the title and description box of the skill last clicked.
// SkillsMain handles every control and shows the window while ArenaMain's skills window is open.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "content/ArenaSkills.h"
#include "ui/Element.h"

namespace vork {
struct SkillsDisplay;
}

namespace vork::ui {
class Binder;
}

namespace vork::SkillsPanel {

inline constexpr std::string_view kFeature = "ArenaFeature";

void Build(ui::Element& content);

// Element names, shared with the tests.
std::string DescribeButton(int k);  // "ArenaClickWarAttack"
std::string AddButton(int k);       // "ArenaWarAttackAddMana"
std::string LowerButton(int k);     // "ArenaWarAttackLowerMana"
std::string ManaText(int k);        // "ArenaWarAtkManaText"
std::string TimeleftText(int k);    // "ArenaWarAtkTimeleftText"
std::string ExpBar(int k);          // "ArenaWarAtkExpBar"
inline constexpr std::string_view kWindow = "ArenaSkillsWindow", kInfo = "ArenaSkillsInfo", kTitle = "ArenaSkillTitle",
                                  kDescription = "ArenaSkillDescription";

enum class Action : std::uint8_t { Describe, Add, Lower };

class Binding {
 public:
  explicit Binding(const ui::Binder& tab);
  void SetHandlers(const std::function<void(Action, int)>& handler) const;
  void Write(const SkillsDisplay& d, bool shown) const;

 private:
  static constexpr std::size_t kCount = content::arena::kSkillCount;
  ui::ElementRef window_, info_, title_, description_;
  std::array<ui::ElementRef, kCount> describe_, add_, lower_, mana_, timeleft_, bars_;
};

}  // namespace vork::SkillsPanel
