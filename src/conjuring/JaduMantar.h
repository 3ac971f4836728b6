// JaduMantar (conjuring spells): the right column's battlefield-damage spell (JaduMantarLevel).
// The spell shape (ConjuringSpell) with the JaduMantar row of the spell table.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>

#include "conjuring/ConjuringSpell.h"

namespace vork {

class JaduMantar : public ConjuringSpell {
 public:
  JaduMantar()
      : ConjuringSpell(SpellId::JaduMantar, {&JaduMantarCurrentManaBD, &JaduMantarPowerToLevelBD, &JaduMantarManaCostBD,
                                             &JaduMantarCurrentPowerBD, &JaduMantarLevel, nullptr, &JaduMantarTickOn}) {
  }

  void ClickJaduMantarAdd() { ClickAdd(); }
  void ClickJaduMantarLower() { ClickLower(); }
  void JaduMantarTickOnOff() { TickOnOff(); }
  void JaduMantarTick() { Tick(); }

  // Saved.
  BigValue JaduMantarCurrentManaBD;
  BigValue JaduMantarPowerToLevelBD;
  BigValue JaduMantarManaCostBD;
  BigValue JaduMantarCurrentPowerBD;
  double JaduMantarLevel = 0;
  // Not saved.
  std::int32_t JaduMantarTickOn = 0;  // 1 while JaduMantarTick repeats
};

}  // namespace vork
