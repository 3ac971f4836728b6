// BobbidiSpell (conjuring spells): the right column's gathering-experience spell (BobbidiLevel).
// The spell shape (ConjuringSpell) with the Bobbidi row of the spell table.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>

#include "conjuring/ConjuringSpell.h"

namespace vork {

class BobbidiSpell : public ConjuringSpell {
 public:
  BobbidiSpell()
      : ConjuringSpell(SpellId::Bobbidi, {&BobbidiCurrentManaBD, &BobbidiPowerToLevelBD, &BobbidiManaCostBD,
                                          &BobbidiCurrentPowerBD, &BobbidiLevel, nullptr, &BobbidiTickOn}) {}

  void ClickBobbidiAdd() { ClickAdd(); }
  void ClickBobbidiLower() { ClickLower(); }
  void BobbidiTickOnOff() { TickOnOff(); }
  void BobbidiTick() { Tick(); }

  // Saved.
  BigValue BobbidiCurrentManaBD;
  BigValue BobbidiPowerToLevelBD;
  BigValue BobbidiManaCostBD;
  BigValue BobbidiCurrentPowerBD;
  double BobbidiLevel = 0;
  // Not saved.
  std::int32_t BobbidiTickOn = 0;  // 1 while BobbidiTick repeats
};

}  // namespace vork
