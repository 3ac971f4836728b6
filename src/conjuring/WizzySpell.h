// WizzySpell (conjuring spells): the right column's factor on the Happis bonus and the Bibbidi divider (WizzyPower).
// The spell shape (ConjuringSpell) with the Wizzy row of the spell table.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>

#include "conjuring/ConjuringDisplay.h"
#include "conjuring/ConjuringSpell.h"

namespace vork {

class WizzySpell : public ConjuringSpell {
 public:
  WizzySpell()
      : ConjuringSpell(SpellId::Wizzy, {&WizzyCurrentManaBD, &WizzyPowerToLevelBD, &WizzyManaCostBD,
                                        &WizzyCurrentPowerBD, &WizzyCurrentLevel, &WizzyPower, &WizzyTickOn}) {}

  void ClickWizzyAdd() { ClickAdd(); }
  void ClickWizzyLower() { ClickLower(); }
  void WizzyTickOnOff() { TickOnOff(); }
  void WizzyTick() { Tick(); }
  void Update(float deltaTime) override;  // its own pool text and slider, every frame

  // Saved.
  BigValue WizzyCurrentManaBD;
  BigValue WizzyPowerToLevelBD;
  BigValue WizzyManaCostBD;
  BigValue WizzyCurrentPowerBD;
  double WizzyCurrentLevel = 0;
  double WizzyPower = 1;
  // Not saved.
  std::int32_t WizzyTickOn = 0;  // 1 while WizzyTick repeats
  SpellRowDisplay OwnRow;
};

}  // namespace vork
