// AbracaSpell (conjuring spells): the left column's mana-refill spell (GameManager.AbracaManaRefillPower).
// The spell shape (ConjuringSpell) with the Abraca row of the spell table.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>

#include "conjuring/ConjuringSpell.h"

namespace vork {

class AbracaSpell : public ConjuringSpell {
 public:
  AbracaSpell()
      : ConjuringSpell(SpellId::Abraca, {&AbracaCurrentManaBD, &AbracaPowerToLevelBD, &AbracaManaCostBD,
                                         &AbracaCurrentPowerBD, &AbracaCurrentLevel, &AbracaPower, &AbracaTickOn}) {}

  void ClickAbracaAdd() { ClickAdd(); }
  void ClickAbracaLower() { ClickLower(); }
  void AbracaTickOnOff() { TickOnOff(); }
  void AbracaTick() { Tick(); }
  // During tutorial step 15 (no challenge) the add button fills the pool to 20 without spending the
  // player's mana and the lower button moves nothing; otherwise the shape's buttons.
  void ClickAdd() override;
  void ClickLower() override;
  // The cost from the level alone, without challenge 17's raise: the end of that challenge puts it back.
  void PlainCost();

  // Saved.
  BigValue AbracaCurrentManaBD;
  BigValue AbracaPowerToLevelBD;
  BigValue AbracaManaCostBD;
  BigValue AbracaCurrentPowerBD;
  double AbracaCurrentLevel = 0;
  double AbracaPower = 0;
  // Not saved.
  std::int32_t AbracaTickOn = 0;  // 1 while AbracaTick repeats
 protected:
  void AdjustCost(double level, bool offline) override;  // challenge 17; offline conjuring's rounding
  void ClampAfterPayment() override;                     // the hub's total mana never below 0
};

}  // namespace vork
