// The class window's texts, formatted from the class manager's numbers: the name, level, experience and
// bonus lines of the main and sub panels, the time to the next daily reset and the change popup's texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "classes/ClassExpMultiplier.h"

namespace vork {

class ClassesMain;

namespace ClassesTexts {

// What the window's bonus lines read besides the class: the first dimensional portal's kills and the hell
// spirit per tick, and the player's number format.
struct Context {
  std::int32_t dimensionalDead = 0;
  double hellPowerPerTick = 0;
  int numberFormat = 0;
};

std::string_view WindowName(std::int32_t id);  // "Battle Mage", "Druid", ...
// The pairing line when it applies, then the class's bonus lines at its level for the role.
std::string BonusText(const ClassesMain& c, std::int32_t id, ClassRole role, const Context& ctx);
std::string LevelText(double level, int numberFormat);             // the rounded level
std::string ExpText(double exp, double target, int numberFormat);  // "12.346e6/100,000"
std::string NextResetText(std::int32_t seconds);                   // "1:02:05", "02:05", "7"

// The change popup.
std::string AlreadyMain(std::string_view name);
std::string MainNotSub();
std::string FreeLater(std::string_view nextReset);
std::string Free(std::int32_t charge, double cap);
std::string Soul(double cost, int numberFormat);
std::string AlreadySub(std::string_view name);
std::string Sub();

}  // namespace ClassesTexts
}  // namespace vork
