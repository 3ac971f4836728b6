// IzzySpell (conjuring spells): the left column's defense spell (GameManager.IzzyManaPower).
// The spell shape (ConjuringSpell) with the Izzy row of the spell table.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>

#include "conjuring/ConjuringSpell.h"

namespace vork {

class IzzySpell : public ConjuringSpell {
 public:
  IzzySpell()
      : ConjuringSpell(SpellId::Izzy, {&IzzyCurrentManaBD, &IzzyPowerToLevelBD, &IzzyManaCostBD, &IzzyCurrentPowerBD,
                                       &IzzyCurrentLevel, &IzzyPower, &IzzyTickOn}) {}

  void ClickIzzyAdd() { ClickAdd(); }
  void ClickIzzyLower() { ClickLower(); }
  void IzzyTickOnOff() { TickOnOff(); }
  void IzzyTick() { Tick(); }

  // Saved.
  BigValue IzzyCurrentManaBD;
  BigValue IzzyPowerToLevelBD;
  BigValue IzzyManaCostBD;
  BigValue IzzyCurrentPowerBD;
  double IzzyCurrentLevel = 0;
  double IzzyPower = 0;
  // Not saved.
  std::int32_t IzzyTickOn = 0;  // 1 while IzzyTick repeats
};

}  // namespace vork
