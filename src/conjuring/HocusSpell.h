// HocusSpell (conjuring spells): the left column's mana-power spell (GameManager.HocusManaPower).
// The spell shape (ConjuringSpell) with the Hocus row of the spell table.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>

#include "conjuring/ConjuringSpell.h"

namespace vork {

class HocusSpell : public ConjuringSpell {
 public:
  HocusSpell()
      : ConjuringSpell(SpellId::Hocus, {&HocusCurrentManaBD, &HocusPowerToLevelBD, &HocusManaCostBD,
                                        &HocusCurrentPowerBD, &HocusCurrentLevel, &HocusPower, &HocusTickOn}) {}

  void ClickHocusAdd() { ClickAdd(); }
  void ClickHocusLower() { ClickLower(); }
  void HocusTickOnOff() { TickOnOff(); }
  void HocusTick() { Tick(); }

  // Saved.
  BigValue HocusCurrentManaBD;
  BigValue HocusPowerToLevelBD;
  BigValue HocusManaCostBD;
  BigValue HocusCurrentPowerBD;
  double HocusCurrentLevel = 0;
  double HocusPower = 0;
  // Not saved.
  std::int32_t HocusTickOn = 0;  // 1 while HocusTick repeats
};

}  // namespace vork
