// LabimSpell (conjuring spells): the right column's factor on the Jantar Mantar and Shaba bonuses (LabimPower).
// The spell shape (ConjuringSpell) with the Labim row of the spell table.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>

#include "conjuring/ConjuringSpell.h"

namespace vork {

class LabimSpell : public ConjuringSpell {
 public:
  LabimSpell()
      : ConjuringSpell(SpellId::Labim, {&LabimCurrentManaBD, &LabimPowerToLevelBD, &LabimManaCostBD,
                                        &LabimCurrentPowerBD, &LabimCurrentLevel, &LabimPower, &LabimTickOn}) {}

  void ClickLabimAdd() { ClickAdd(); }
  void ClickLabimLower() { ClickLower(); }
  void LabimTickOnOff() { TickOnOff(); }
  void LabimTick() { Tick(); }

  // Saved.
  BigValue LabimCurrentManaBD;
  BigValue LabimPowerToLevelBD;
  BigValue LabimManaCostBD;
  BigValue LabimCurrentPowerBD;
  double LabimCurrentLevel = 0;
  double LabimPower = 1;
  // Not saved.
  std::int32_t LabimTickOn = 0;  // 1 while LabimTick repeats
};

}  // namespace vork
