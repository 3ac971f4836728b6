// CrappisSpell (conjuring spells): the right column's dungeon-damage spell (CrappisPower).
// The spell shape (ConjuringSpell) with the Crappis row of the spell table.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>

#include "conjuring/ConjuringSpell.h"

namespace vork {

class CrappisSpell : public ConjuringSpell {
 public:
  CrappisSpell()
      : ConjuringSpell(SpellId::Crappis,
                       {&CrappisCurrentManaBD, &CrappisPowerToLevelBD, &CrappisManaCostBD, &CrappisCurrentPowerBD,
                        &CrappisCurrentLevel, &CrappisPower, &CrappisTickOn}) {}

  void ClickCrappisAdd() { ClickAdd(); }
  void ClickCrappisLower() { ClickLower(); }
  void CrappisTickOnOff() { TickOnOff(); }
  void CrappisTick() { Tick(); }

  // Saved.
  BigValue CrappisCurrentManaBD;
  BigValue CrappisPowerToLevelBD;
  BigValue CrappisManaCostBD;
  BigValue CrappisCurrentPowerBD;
  double CrappisCurrentLevel = 0;
  double CrappisPower = 100;
  // Not saved.
  std::int32_t CrappisTickOn = 0;  // 1 while CrappisTick repeats
};

}  // namespace vork
