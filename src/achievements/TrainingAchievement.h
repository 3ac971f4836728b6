// TrainingAchievement (achievements): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>

#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

class TrainingAchievement : public platform::Component {
 public:
  // Experience a challenge reward adds to the battle total.
  void AddBattleExp(const BigValue& exp) { TrainingTotalExpCurrentBD += exp; }

  // Saved.
  std::int32_t TrainingTotalDmgLevel = 0;
  std::int32_t TrainingDmgTakenLevel = 0;
  std::int32_t TrainingTotalKillLevel = 0;
  std::int32_t TrainingMaxStageLevel = 0;
  std::int32_t TrainingTotalGoldLevel = 0;
  std::int32_t TrainingTotalExpLevel = 0;
  std::int32_t TrainingStrLevelLevel = 0;
  std::int32_t TrainingStrBonusLevel = 0;
  std::int32_t TrainingDefLevelLevel = 0;
  std::int32_t TrainingDefBonusLevel = 0;
  std::int32_t TrainingMaxPowerLevel = 0;
  std::int32_t TrainingTotalEssenceLevel = 0;
  std::int32_t TrainingChargeUsedLevel = 0;
  std::int32_t TrainingBossKillLevel = 0;
  BigValue TrainingTotalDmgCurrentBD;
  BigValue TrainingTotalDmgTargetBD;
  BigValue TrainingDmgTakenCurrentBD;
  BigValue TrainingDmgTakenTargetBD;
  double TrainingTotalKillCurrent = 0;
  double TrainingTotalKillTarget = 0;
  double TrainingMaxStageCurrent = 0;
  double TrainingMaxStageTarget = 0;
  BigValue TrainingTotalGoldCurrentBD;
  BigValue TrainingTotalGoldTargetBD;
  BigValue TrainingTotalExpCurrentBD;
  BigValue TrainingTotalExpTargetBD;
  double TrainingStrLevelCurrent = 0;
  double TrainingStrLevelTarget = 0;
  double TrainingStrBonusCurrent = 0;
  double TrainingStrBonusTarget = 0;
  double TrainingDefLevelCurrent = 0;
  double TrainingDefLevelTarget = 0;
  double TrainingDefBonusCurrent = 0;
  double TrainingDefBonusTarget = 0;
  double TrainingMaxPowerCurrent = 0;
  double TrainingMaxPowerTarget = 0;
  BigValue TrainingTotalEssenceCurrentBD;
  BigValue TrainingTotalEssenceTargetBD;
  double TrainingChargeUsedCurrent = 0;
  double TrainingChargeUsedTarget = 0;
  double TrainingBossKillCurrent = 0;
  double TrainingBossKillTarget = 0;
};

}  // namespace vork
