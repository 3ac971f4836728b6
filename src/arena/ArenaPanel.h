// ArenaPanel: the arena's two panels. The arena window (ArenaFeature): the four counters with their info
// buttons and the info box, the window buttons (the fighters, skills, shop, arena bonus, info, story and the
// nuke/pit switch), the four pit cards with their entry buttons, and the shown sub-window's text. The pit
// window (ArenaPitFeature): the pit's name, the monster's, the fighter's and the time-left bars with their
// texts, the experience bar, the fight stats, the round log and the exit button. ArenaMain handles every
// control.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "ui/Element.h"

namespace vork {
struct ArenaDisplay;
}

namespace vork::ui {
class Binder;
}

namespace vork::ArenaPanel {

inline constexpr std::string_view kFeature = "ArenaFeature";
inline constexpr std::string_view kPitFeature = "ArenaPitFeature";

void Build(ui::Element& content);
void Bind(const ui::Binder& tab);
void BuildPit(ui::Element& content);
void BindPit(const ui::Binder& tab);

// The side window (a fighter's stats, info, story, arena bonus, the shop, and the skills' description over it):
// beside the pit cards, from the window buttons' row to the foot of the tab. A fighter's twenty lines of stats
// take all of that height.
inline constexpr float kSideX = 930, kSideTop = 34, kSideW = 1352 - kSideX, kSideH = 398;

// Element names, shared with the tests: "Arena" + part.
std::string Name(std::string_view part);
// The four pits in the save's order (Warrior MP, DS MP, Warrior CP, DS CP): their stems.
inline constexpr std::array<std::string_view, 4> kPitStems = {"WarriorMonsterPit", "DarkShadowMonsterPit",
                                                              "WarriorChampionPit", "DarkShadowChampionPit"};

enum class Action : std::uint8_t {
  ArenaPoint,
  QuestToken,
  ArenaLevel,
  ArenaToken,
  Warrior,
  DarkShadow,
  Skills,
  Shop,
  ArenaBonus,
  Info,
  Story,
  Nuke,
  Entry,  // index: the pit
  Exit,
};

// The arena window's elements and the pit window's, each bound from its own panel.
struct ArenaElements {
  explicit ArenaElements(const ui::Binder& tab);
  ui::ElementRef points, level, questTokens, tokens, infoBox;
  ui::ElementRef pointButton, levelButton, questButton, tokenButton;
  ui::ElementRef warriorButton, darkShadowButton, skillsButton, shopButton, bonusButton, infoButton, storyButton,
      nukeButton;
  ui::ElementRef skillsLock, nukeLock;  // covers over the two buttons while they cannot open
  std::array<ui::ElementRef, 4> pitTexts, entryButtons;
  ui::ElementRef windowText, windowScroll;
};
struct PitElements {
  explicit PitElements(const ui::Binder& pit);
  ui::ElementRef pitName, monsterHP, monsterBar, fighterRow, fighterHP, fighterBar, timeLeftRow, timeLeft, timeLeftBar,
      exp, expBar, fightStats, roundLog, exitButton, fighterIcon, opponentIcon;
};

class Binding {
 public:
  Binding(const ui::Binder& tab, const ui::Binder& pit) : a_(tab), p_(pit) {}
  void SetHandlers(const std::function<void(Action, int)>& handler) const;
  void Write(const ArenaDisplay& d) const;

 private:
  ArenaElements a_;
  PitElements p_;
  mutable int shownWindow_ = -1;  // the sub-window whose text the view shows
};

}  // namespace vork::ArenaPanel
