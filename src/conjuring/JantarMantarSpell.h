// JantarMantarSpell (conjuring spells): the left column's essence spell (JantarMantarPower, read by the generator).
// The spell shape (ConjuringSpell) with the JantarMantar row of the spell table.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>

#include "conjuring/ConjuringSpell.h"

namespace vork {

class JantarMantarSpell : public ConjuringSpell {
 public:
  JantarMantarSpell()
      : ConjuringSpell(SpellId::JantarMantar, {&JantarMantarCurrentManaBD, &JantarMantarPowerToLevelBD,
                                               &JantarMantarManaCostBD, &JantarMantarCurrentPowerBD,
                                               &JantarMantarCurrentLevel, &JantarMantarPower, &JantarMantarTickOn}) {}

  void ClickJantarMantarAdd() { ClickAdd(); }
  void ClickJantarMantarLower() { ClickLower(); }
  void JantarMantarTickOnOff() { TickOnOff(); }
  void JantarMantarTick() { Tick(); }

  // Saved.
  BigValue JantarMantarCurrentManaBD;
  BigValue JantarMantarPowerToLevelBD;
  BigValue JantarMantarManaCostBD;
  BigValue JantarMantarCurrentPowerBD;
  double JantarMantarCurrentLevel = 0;
  double JantarMantarPower = 100;
  // Not saved.
  std::int32_t JantarMantarTickOn = 0;  // 1 while JantarMantarTick repeats
};

}  // namespace vork
