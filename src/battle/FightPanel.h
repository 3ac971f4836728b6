// The stage fight's strip: the frame's area "StageFight" under the header, on every tab. It shows the hero
// and the monster with their bars and texts, the four auto-mode buttons with their markers, the per-second
// box with its two buttons, and the new-stuff box. The fight builds the elements into the area the first
// time it binds (the screen outlives a scene, so a later scene binds the elements already there).
#pragma once

#include <functional>
#include <memory>

#include "battle/FightDisplay.h"
#include "ui/Element.h"

namespace vork::ui {
class Binder;
}
namespace vork::screen {
class GameScreen;
}

namespace vork::FightPanel {

inline constexpr const char* kAreaName = "StageFight";

void Build(ui::Element& area);

enum class Action { ExpPerSecond, GoldPerSecond, Push, Quest, PerSecondBox, ModeHelp, CloseBox, CloseNewStuff };

class Binding {
 public:
  explicit Binding(const ui::Binder& area);
  void SetHandlers(const std::function<void(Action)>& handler) const;
  void Write(const FightDisplay& d) const;

 private:
  ui::ElementRef heroBar_, monsterBar_, heroText_, monsterText_;
  ui::ElementRef markers_[4], buttons_[8];
  ui::ElementRef box_, boxText_, newStuff_, newStuffText_;
};

// Builds the strip's elements into the screen's area when it has none yet, then binds them.
std::shared_ptr<Binding> BindArea(screen::GameScreen& screen);

}  // namespace vork::FightPanel
