// What the class window shows: the main and sub panels, the class list, the lock overlays, the change popup
// and the label of the class/talent switch. ClassesMain fills it; ClassesPanel copies it onto the screen.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "classes/ClassTable.h"

namespace vork {

struct ClassSlotDisplay {
  std::int32_t icon = 0;  // the one icon shown: 0 the empty slot, 1..9 a class, -1 none
  float bar = 0;
  std::string name, level, exp, bonus;
};

struct ClassRowDisplay {
  float bar = 0;
  std::string level, exp;
};

struct ClassesDisplay {
  ClassSlotDisplay main, sub;
  std::array<ClassRowDisplay, classes::kCount> rows;  // by id - 1
  std::array<bool, classes::kCount> locked{};         // the lock overlays, by id - 1 (never the first two)
  bool popupShown = false;
  std::string popupTitle, changeFree, changeSoul, changeSub;
  std::string talentSwitch = "Talents";  // ClassTalentText
};

}  // namespace vork
