// LabalaSpell (conjuring spells): the right column's fishing-mastery spell (LabalaLevel), the bait quest's counter.
// The spell shape (ConjuringSpell) with the Labala row of the spell table.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>

#include "conjuring/ConjuringSpell.h"

namespace vork {

class LabalaSpell : public ConjuringSpell {
 public:
  LabalaSpell()
      : ConjuringSpell(SpellId::Labala, {&LabalaCurrentManaBD, &LabalaPowerToLevelBD, &LabalaManaCostBD,
                                         &LabalaCurrentPowerBD, &LabalaLevel, nullptr, &LabalaTickOn}) {}

  void ClickLabalaAdd() { ClickAdd(); }
  void ClickLabalaLower() { ClickLower(); }
  void LabalaTickOnOff() { TickOnOff(); }
  void LabalaTick() { Tick(); }

  // Saved.
  BigValue LabalaCurrentManaBD;
  BigValue LabalaPowerToLevelBD;
  BigValue LabalaManaCostBD;
  BigValue LabalaCurrentPowerBD;
  double LabalaLevel = 0;
  // Not saved.
  std::int32_t LabalaTickOn = 0;  // 1 while LabalaTick repeats
 protected:
  void AfterSoulGrant() override;  // the second bait-master quest's Labala levels, up to 100
};

}  // namespace vork
