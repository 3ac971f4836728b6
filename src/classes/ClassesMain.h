// ClassesMain (hero classes and talents): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>

#include "platform/Component.h"

namespace vork {

class ClassesMain : public platform::Component {
 public:
  // Saved.
  std::int32_t CurrentMainClass = 0;
  std::int32_t CurrentSubClass = 0;
  std::int32_t ChangeFreeCharge = 0;
  double ChangeSoulCost = 0;
  double DruidLevel = 0;
  double DruidCurrentExp = 0;
  double DruidTargetExp = 0;
  double DruidManaRef = 0;
  double DruidSpiritRef = 0;
  double DruidHManaRef = 0;
  double DruidHSpiritRef = 0;
  std::int32_t DruidPerma = 0;
  double BattleMageLevel = 0;
  double BattleMageCurrentExp = 0;
  double BattleMageTargetExp = 0;
  double BattleMageOffBonus = 0;
  double BattleMageGoldBonus = 0;
  double BattleMageExpBonus = 0;
  std::int32_t BattleMagePerma = 0;
  double ConjurerLevel = 0;
  double ConjurerCurrentExp = 0;
  double ConjurerTargetExp = 0;
  double ConjurerConjuringBonus = 0;
  double ConjurerConjuringCost = 0;
  std::int32_t ConjurerPerma = 0;
  double DemonistLevel = 0;
  double DemonistCurrentExp = 0;
  double DemonistTargetExp = 0;
  double DemonistMeditationBonus = 0;
  double DemonistDemonsBoostBonus = 0;
  std::int32_t DemonistPerma = 0;
  double BeastmasterLevel = 0;
  double BeastmasterCurrentExp = 0;
  double BeastmasterTargetExp = 0;
  double BeastmasterPFBonus = 0;
  double BeastmasterPPBonus = 0;
  double BeastmasterExpBonus = 0;
  std::int32_t BeastmasterPerma = 1;  // 1 in a new game: the levels each adventure item drop gives
  double AnimistLevel = 0;
  double AnimistCurrentExp = 0;
  double AnimistTargetExp = 0;
  double AnimistSlimeExpBonus = 0;
  double AnimistSlimeAttackBonus = 0;
  double AnimistSlimeJuiceBonus = 0;
  double AnimistSlimeEssenceBonus = 0;
  std::int32_t AnimistPerma = 0;
  double MachinistLevel = 0;
  double MachinistCurrentExp = 0;
  double MachinistTargetExp = 0;
  double MachinistGenEssenceBonus = 0;
  double MachinistGenBonusBonus = 0;
  double MachinistPerma = 0;
  double CultistLevel = 0;
  double CultistCurrentExp = 0;
  double CultistTargetExp = 0;
  double CultistDungeonDmgBonus = 0;
  double CultistDungeonBonusBonus = 0;
  double CultistPerm = 0;
  double NecromancerLevel = 0;
  double NecromancerCurrentExp = 0;
  double NecromancerTargetExp = 0;
  double NecromancerDamageBonus = 0;
  double NecromancerSummonBonus = 0;
  double NecromancerSummonCritBonus = 0;
  double NecromancerPerm = 0;

  // Not saved: the class-experience multipliers of the main and the sub class (1 until the classes derive them).
  double ClassesMulti = 1;
  double SubClassesMulti = 1;
};

}  // namespace vork
