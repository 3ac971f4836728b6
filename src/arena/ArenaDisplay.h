// What the arena's two panels show (the arena window and the pit window), filled by ArenaMain while one of
// them shows; the panels copy it in and hold no numbers of their own.
#pragma once

#include <array>
#include <string>

namespace vork {

struct ArenaDisplay {
  // The arena window.
  std::string points, level, questTokens, tokens, infoBox;
  std::string warriorStats, darkShadowStats;
  std::string nukeButton, skillsButton;
  bool nukeLockShown = true, skillsLockShown = false, nukeView = false;
  bool skillsShown = false;                 // the skills window is the one shown: its button is marked as the choice
  std::array<std::string, 4> pitTexts;      // Warrior MP, DS MP, Warrior CP, DS CP
  std::array<std::string, 4> entryButtons;  // the same order
  std::array<bool, 4> entryOpen{};          // a click on the entry acts now (else it is drawn disabled)
  std::array<std::string, 4> entryTips;     // why an entry does not act; "" while it does
  std::string windowText;                   // the shown sub-window's text
  int shownWindow = 0;                      // which sub-window that is (ArenaMain::Window)

  // The pit window.
  std::string pitName, monsterHP, exp, timeLeft, fighterHP, fightStats, roundLog;
  std::string fighterIcon, opponentIcon;  // the pictures of the fight's two sides ("" before any fight)
  double pitBar = 0, expBar = 0, timeLeftBar = 0, fighterHPBar = 0;
  bool timeLeftTextShown = false, fighterHPShown = false, frozenColour = false;
};

}  // namespace vork
