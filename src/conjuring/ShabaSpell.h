// ShabaSpell (conjuring spells): the left column's meditation spell (ShabaPower).
// The spell shape (ConjuringSpell) with the Shaba row of the spell table.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>

#include "conjuring/ConjuringSpell.h"

namespace vork {

class ShabaSpell : public ConjuringSpell {
 public:
  ShabaSpell()
      : ConjuringSpell(SpellId::Shaba, {&ShabaCurrentManaBD, &ShabaPowerToLevelBD, &ShabaManaCostBD,
                                        &ShabaCurrentPowerBD, &ShabaCurrentLevel, &ShabaPower, &ShabaTickOn}) {}

  void ClickShabaAdd() { ClickAdd(); }
  void ClickShabaLower() { ClickLower(); }
  void ShabaTickOnOff() { TickOnOff(); }
  void ShabaTick() { Tick(); }

  // Saved.
  BigValue ShabaCurrentManaBD;
  BigValue ShabaPowerToLevelBD;
  BigValue ShabaManaCostBD;
  BigValue ShabaCurrentPowerBD;
  double ShabaCurrentLevel = 0;
  double ShabaPower = 100;
  // Not saved.
  std::int32_t ShabaTickOn = 0;  // 1 while ShabaTick repeats
};

}  // namespace vork
