// HappisSpell (conjuring spells): the left column's spirit-refill spell (HappisPower, read by reproduction).
// The spell shape (ConjuringSpell) with the Happis row of the spell table.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>

#include "conjuring/ConjuringSpell.h"

namespace vork {

class HappisSpell : public ConjuringSpell {
 public:
  HappisSpell()
      : ConjuringSpell(SpellId::Happis, {&HappisCurrentManaBD, &HappisPowerToLevelBD, &HappisManaCostBD,
                                         &HappisCurrentPowerBD, &HappisCurrentLevel, &HappisPower, &HappisTickOn}) {}

  void ClickHappisAdd() { ClickAdd(); }
  void ClickHappisLower() { ClickLower(); }
  void HappisTickOnOff() { TickOnOff(); }
  void HappisTick() { Tick(); }

  // Saved.
  BigValue HappisCurrentManaBD;
  BigValue HappisPowerToLevelBD;
  BigValue HappisManaCostBD;
  BigValue HappisCurrentPowerBD;
  double HappisCurrentLevel = 0;
  double HappisPower = 0;
  // Not saved.
  std::int32_t HappisTickOn = 0;  // 1 while HappisTick repeats
};

}  // namespace vork
