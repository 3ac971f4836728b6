// GathCraftAchievement (achievements): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>

#include "platform/Component.h"

namespace vork {

class GathCraftAchievement : public platform::Component {
 public:
  // Saved.
  std::int32_t GatheringTotalRessLevel = 0;
  std::int32_t GatheringTotalLevelLevel = 0;
  std::int32_t GatheringTotalLogLevel = 0;
  std::int32_t GatheringTotalOreLevel = 0;
  std::int32_t GatheringTotalGemLevel = 0;
  std::int32_t CraftingTotalItemLevel = 0;
  std::int32_t CraftingTotalSkillLevel = 0;
  std::int32_t FishingSkillLevel = 0;
  std::int32_t FishingTotalFishLevel = 0;
  std::int32_t FishingTotalWeightLevel = 0;
  std::int32_t FishingExcellentHitLevel = 0;
  std::int32_t FishingPerfectHitLevel = 0;
  std::int32_t FishingFishEatLevel = 0;
  std::int32_t CookingSkillLevel = 0;
  std::int32_t CookingDoneLevel = 0;
  double GatheringTotalRessCurrent = 0;
  double GatheringTotalRessTarget = 0;
  double GatheringTotalLevelCurrent = 0;
  double GatheringTotalLevelTarget = 0;
  double GatheringTotalLogCurrent = 0;
  double GatheringTotalLogTarget = 0;
  double GatheringTotalOreCurrent = 0;
  double GatheringTotalOreTarget = 0;
  double GatheringTotalGemCurrent = 0;
  double GatheringTotalGemTarget = 0;
  double CraftingTotalItemCurrent = 0;
  double CraftingTotalItemTarget = 0;
  double CraftingTotalSkillCurrent = 0;
  double CraftingTotalSkillTarget = 0;
  double FishingSkillTarget = 0;
  double FishingTotalFishTarget = 0;
  double FishingTotalWeightTarget = 0;
  double FishingExcellentHitCurrent = 0;
  double FishingExcellentHitTarget = 0;
  double FishingPerfectHitCurrent = 0;
  double FishingPerfectHitTarget = 0;
  double FishingFishEatCurrent = 0;
  double FishingFishEatTarget = 0;
  double CookingSkillTarget = 0;
  double CookingDoneCurrent = 0;
  double CookingDoneTarget = 0;
};

}  // namespace vork
