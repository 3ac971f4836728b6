// SesameSpell (conjuring spells): the right column's factor on the Simsa and Alak bonuses (SesamePower).
// The spell shape (ConjuringSpell) with the Sesame row of the spell table.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>

#include "conjuring/ConjuringSpell.h"

namespace vork {

class SesameSpell : public ConjuringSpell {
 public:
  SesameSpell()
      : ConjuringSpell(SpellId::Sesame, {&SesameCurrentManaBD, &SesamePowerToLevelBD, &SesameManaCostBD,
                                         &SesameCurrentPowerBD, &SesameCurrentLevel, &SesamePower, &SesameTickOn}) {}

  void ClickSesameAdd() { ClickAdd(); }
  void ClickSesameLower() { ClickLower(); }
  void SesameTickOnOff() { TickOnOff(); }
  void SesameTick() { Tick(); }

  // Saved.
  BigValue SesameCurrentManaBD;
  BigValue SesamePowerToLevelBD;
  BigValue SesameManaCostBD;
  BigValue SesameCurrentPowerBD;
  double SesameCurrentLevel = 0;
  double SesamePower = 1;
  // Not saved.
  std::int32_t SesameTickOn = 0;  // 1 while SesameTick repeats
};

}  // namespace vork
