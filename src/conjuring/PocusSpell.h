// PocusSpell (conjuring spells): the right column's factor on the Open and Izzy bonuses (PocusPower).
// The spell shape (ConjuringSpell) with the Pocus row of the spell table.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>

#include "conjuring/ConjuringSpell.h"

namespace vork {

class PocusSpell : public ConjuringSpell {
 public:
  PocusSpell()
      : ConjuringSpell(SpellId::Pocus, {&PocusCurrentManaBD, &PocusPowerToLevelBD, &PocusManaCostBD,
                                        &PocusCurrentPowerBD, &PocusCurrentLevel, &PocusPower, &PocusTickOn}) {}

  void ClickPocusAdd() { ClickAdd(); }
  void ClickPocusLower() { ClickLower(); }
  void PocusTickOnOff() { TickOnOff(); }
  void PocusTick() { Tick(); }

  // Saved.
  BigValue PocusCurrentManaBD;
  BigValue PocusPowerToLevelBD;
  BigValue PocusManaCostBD;
  BigValue PocusCurrentPowerBD;
  double PocusCurrentLevel = 0;
  double PocusPower = 1;
  // Not saved.
  std::int32_t PocusTickOn = 0;  // 1 while PocusTick repeats
};

}  // namespace vork
