// SimsaSpell (conjuring spells): the left column's kill-experience spell (GameManager.SimsaExpBonus).
// The spell shape (ConjuringSpell) with the Simsa row of the spell table.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>

#include "conjuring/ConjuringSpell.h"

namespace vork {

class SimsaSpell : public ConjuringSpell {
 public:
  SimsaSpell()
      : ConjuringSpell(SpellId::Simsa, {&SimsaCurrentManaBD, &SimsaPowerToLevelBD, &SimsaManaCostBD,
                                        &SimsaCurrentPowerBD, &SimsaCurrentLevel, &SimsaPower, &SimsaTickOn}) {}

  void ClickSimsaAdd() { ClickAdd(); }
  void ClickSimsaLower() { ClickLower(); }
  void SimsaTickOnOff() { TickOnOff(); }
  void SimsaTick() { Tick(); }

  // Saved.
  BigValue SimsaCurrentManaBD;
  BigValue SimsaPowerToLevelBD;
  BigValue SimsaManaCostBD;
  BigValue SimsaCurrentPowerBD;
  double SimsaCurrentLevel = 0;
  double SimsaPower = 0;
  // Not saved.
  std::int32_t SimsaTickOn = 0;  // 1 while SimsaTick repeats
};

}  // namespace vork
