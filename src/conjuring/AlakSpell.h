// AlakSpell (conjuring spells): the left column's kill-gold spell (GameManager.AlakGoldBonus).
// The spell shape (ConjuringSpell) with the Alak row of the spell table.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>

#include "conjuring/ConjuringSpell.h"

namespace vork {

class AlakSpell : public ConjuringSpell {
 public:
  AlakSpell()
      : ConjuringSpell(SpellId::Alak, {&AlakCurrentManaBD, &AlakPowerToLevelBD, &AlakManaCostBD, &AlakCurrentPowerBD,
                                       &AlakCurrentLevel, &AlakPower, &AlakTickOn}) {}

  void ClickAlakAdd() { ClickAdd(); }
  void ClickAlakLower() { ClickLower(); }
  void AlakTickOnOff() { TickOnOff(); }
  void AlakTick() { Tick(); }

  // Saved.
  BigValue AlakCurrentManaBD;
  BigValue AlakPowerToLevelBD;
  BigValue AlakManaCostBD;
  BigValue AlakCurrentPowerBD;
  double AlakCurrentLevel = 0;
  double AlakPower = 0;
  // Not saved.
  std::int32_t AlakTickOn = 0;  // 1 while AlakTick repeats
};

}  // namespace vork
