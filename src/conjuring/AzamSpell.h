// AzamSpell (conjuring spells): the right column's shadow-price spell (AzamPower); every level recounts the shadows.
// The spell shape (ConjuringSpell) with the Azam row of the spell table.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>

#include "conjuring/ConjuringDisplay.h"
#include "conjuring/ConjuringSpell.h"

namespace vork {

class AzamSpell : public ConjuringSpell {
 public:
  AzamSpell()
      : ConjuringSpell(SpellId::Azam, {&AzamCurrentManaBD, &AzamPowerToLevelBD, &AzamManaCostBD, &AzamCurrentPowerBD,
                                       &AzamCurrentLevel, &AzamPower, &AzamTickOn}) {}

  void ClickAzamAdd() { ClickAdd(); }
  void ClickAzamLower() { ClickLower(); }
  void AzamTickOnOff() { TickOnOff(); }
  void AzamTick() { Tick(); }
  void Update(float deltaTime) override;  // its own pool text and slider, every frame

  // Saved.
  BigValue AzamCurrentManaBD;
  BigValue AzamPowerToLevelBD;
  BigValue AzamManaCostBD;
  BigValue AzamCurrentPowerBD;
  double AzamCurrentLevel = 0;
  double AzamPower = 100;
  // Not saved.
  std::int32_t AzamTickOn = 0;  // 1 while AzamTick repeats
  SpellRowDisplay OwnRow;

 protected:
  void AfterCounter() override;  // the shadow recount with the new AzamPower
  void AfterDemons() override;   // the automatic dungeon choice
};

}  // namespace vork
