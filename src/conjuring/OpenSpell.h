// OpenSpell (conjuring spells): the left column's offense spell (GameManager.OpenManaPower).
// The spell shape (ConjuringSpell) with the Open row of the spell table.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>

#include "conjuring/ConjuringSpell.h"

namespace vork {

class OpenSpell : public ConjuringSpell {
 public:
  OpenSpell()
      : ConjuringSpell(SpellId::Open, {&OpenCurrentManaBD, &OpenPowerToLevelBD, &OpenManaCostBD, &OpenCurrentPowerBD,
                                       &OpenCurrentLevel, &OpenPower, &OpenTickOn}) {}

  void ClickOpenAdd() { ClickAdd(); }
  void ClickOpenLower() { ClickLower(); }
  void OpenTickOnOff() { TickOnOff(); }
  void OpenTick() { Tick(); }

  // Saved.
  BigValue OpenCurrentManaBD;
  BigValue OpenPowerToLevelBD;
  BigValue OpenManaCostBD;
  BigValue OpenCurrentPowerBD;
  double OpenCurrentLevel = 0;
  double OpenPower = 0;
  // Not saved.
  std::int32_t OpenTickOn = 0;  // 1 while OpenTick repeats
};

}  // namespace vork
