// What one unit of each class's activity is worth before the multipliers: a stage kill for the Battle Mage,
// a reproduction for the Demonist, a second of the auto-conjuring clock for the others. Play grants them as
// they happen; the offline pass multiplies them by the counts of the time away.
#pragma once

#include <cmath>

#include "platform/BigValue.h"

namespace vork::classes {

inline double StageKillExp(double stage) { return std::pow(stage, 1 + 0.001 * stage); }
inline double ReproductionExp(double demons) { return std::pow(1000 * demons, 1 + demons / 200); }
inline double ConjuringExp(double conjuringLevels) { return std::pow(conjuringLevels, conjuringLevels / 5000 + 1); }
inline double AncestryExp(double ancestryLevel) { return std::pow(ancestryLevel, ancestryLevel / 250 + 1); }
inline double EssenceExp(const BigValue& essence) { return 2 * Log10(essence + BigValue(100)); }
inline double DungeonFloorsExp(double floorsCleared) { return std::pow(floorsCleared / 5, floorsCleared / 10000 + 1); }
// The battlefield's level counts from 1 here: a new battlefield still earns.
inline double BattlefieldExp(double battlefieldLevel) {
  const double l = battlefieldLevel + 1;
  return std::pow(l, l / 5000 + 1);
}

}  // namespace vork::classes
