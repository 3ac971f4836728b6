// DabraSpell (conjuring spells): the right column's factor on the Abraca and Hocus bonuses (DabraPower).
// The spell shape (ConjuringSpell) with the Dabra row of the spell table.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>

#include "conjuring/ConjuringSpell.h"

namespace vork {

class DabraSpell : public ConjuringSpell {
 public:
  DabraSpell()
      : ConjuringSpell(SpellId::Dabra, {&DabraCurrentManaBD, &DabraPowerToLevelBD, &DabraManaCostBD,
                                        &DabraCurrentPowerBD, &DabraCurrentLevel, &DabraPower, &DabraTickOn}) {}

  void ClickDabraAdd() { ClickAdd(); }
  void ClickDabraLower() { ClickLower(); }
  void DabraTickOnOff() { TickOnOff(); }
  void DabraTick() { Tick(); }

  // Saved.
  BigValue DabraCurrentManaBD;
  BigValue DabraPowerToLevelBD;
  BigValue DabraManaCostBD;
  BigValue DabraCurrentPowerBD;
  double DabraCurrentLevel = 0;
  double DabraPower = 1;
  // Not saved.
  std::int32_t DabraTickOn = 0;  // 1 while DabraTick repeats
};

}  // namespace vork
