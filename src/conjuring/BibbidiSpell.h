// BibbidiSpell (conjuring spells): the left column's spirit-tick spell (BibbidiPower); it stops at level 35.
// The spell shape (ConjuringSpell) with the Bibbidi row of the spell table.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>

#include "conjuring/ConjuringSpell.h"

namespace vork {

class BibbidiSpell : public ConjuringSpell {
 public:
  BibbidiSpell()
      : ConjuringSpell(SpellId::Bibbidi,
                       {&BibbidiCurrentManaBD, &BibbidiPowerToLevelBD, &BibbidiManaCostBD, &BibbidiCurrentPowerBD,
                        &BibbidiCurrentLevel, &BibbidiPower, &BibbidiTickOn}) {}

  void ClickBibbidiAdd() { ClickAdd(); }
  void ClickBibbidiLower() { ClickLower(); }
  void BibbidiTickOnOff() { TickOnOff(); }
  void BibbidiTick() { Tick(); }

  // Saved.
  BigValue BibbidiCurrentManaBD;
  BigValue BibbidiPowerToLevelBD;
  BigValue BibbidiManaCostBD;
  BigValue BibbidiCurrentPowerBD;
  double BibbidiCurrentLevel = 0;
  double BibbidiPower = 100;
  // Not saved.
  std::int32_t BibbidiTickOn = 0;  // 1 while BibbidiTick repeats
};

}  // namespace vork
