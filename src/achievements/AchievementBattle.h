// AchievementBattle (achievements): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>

#include "platform/Component.h"

namespace vork {

class AchievementBattle : public platform::Component {
 public:
  // Saved.
  std::int32_t BattleLevelLevel = 0;
  std::int32_t BattleHitDmgLevel = 0;
  std::int32_t BattleTotalDmgLevel = 0;
  std::int32_t BattleCritSuccessLevel = 0;
  std::int32_t BattleDoubleSuccessLevel = 0;
  std::int32_t BattleDoubleCritLevel = 0;
  std::int32_t BattleHitTakenLevel = 0;
  std::int32_t BattleDmgTakenLevel = 0;
  std::int32_t BattleItemDropLevel = 0;
  std::int32_t BattleRareMobLevel = 0;
  std::int32_t BattleEpicMobLevel = 0;
  std::int32_t BattleLegendMobLevel = 0;
  std::int32_t BattleTotalKillLevel = 0;
  std::int32_t BattlePetFoodLevel = 0;
  std::int32_t BattlePetPointLevel = 0;
  double BattleLevelCurrent = 0;
  double BattleLevelTarget = 0;
  double BattleHitDmgCurrent = 0;
  double BattleHitDmgTarget = 0;
  double BattleTotalDmgCurrent = 0;
  double BattleTotalDmgTarget = 0;
  double BattleCritSuccessCurrent = 0;
  double BattleCritSuccessTarget = 0;
  double BattleDoubleSuccessCurrent = 0;
  double BattleDoubleSuccessTarget = 0;
  double BattleDoubleCritCurrent = 0;
  double BattleDoubleCritTarget = 0;
  double BattleHitTakenCurrent = 0;
  double BattleHitTakenTarget = 0;
  double BattleDmgTakenCurrent = 0;
  double BattleDmgTakenTarget = 0;
  double BattleItemDropCurrent = 0;
  double BattleItemDropTarget = 0;
  double BattleRareMobCurrent = 0;
  double BattleRareMobTarget = 0;
  double BattleEpicMobCurrent = 0;
  double BattleEpicMobTarget = 0;
  double BattleLegendMobCurrent = 0;
  double BattleLegendMobTarget = 0;
  double BattleTotalKillCurrent = 0;
  double BattleTotalKillTarget = 0;
  double BattlePetFoodCurrent = 0;
  double BattlePetFoodTarget = 0;
  double BattlePetPointCurrent = 0;
  double BattlePetPointTarget = 0;
  std::int32_t AchievementTrophy = 0;
  std::int32_t AchievementTrophyCurrent = 0;
  std::int32_t DisplayCount = 0;
};

}  // namespace vork
