// GathCraftAchievement (achievements): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>

#include "platform/Component.h"

namespace vork {

struct GameSceneManagers;
class AchievementBattle;
class FishingMain;
class CookingMain;

class GathCraftAchievement : public platform::Component {
 public:
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  void Start() override;
  void RefreshGathCraft();   // the page's refresh, every 5 s from 1 s after the start
  void Display(int number);  // shows one of the page's statistics in the description area
  double LevelOf(int number) const;

  // The display operations, one per statistic.
  void GatheringTotalRess() { Display(100); }
  void GatheringTotalLevel() { Display(101); }
  void GatheringTotalLog() { Display(102); }
  void GatheringTotalOre() { Display(103); }
  void GatheringTotalGem() { Display(104); }
  void CraftingTotalItem() { Display(105); }
  void CraftingTotalSkill() { Display(106); }
  void FishingSkill() { Display(107); }
  void FishingTotalFish() { Display(108); }
  void FishingTotalWeight() { Display(109); }
  void FishingExcellentHit() { Display(110); }
  void FishingPerfectHit() { Display(111); }
  void FishingFishEat() { Display(112); }
  void CookingSkill() { Display(113); }
  void CookingDone() { Display(114); }

  AchievementBattle* AB = nullptr;  // the description area and the trophy count
  FishingMain* FM = nullptr;        // the fishing values four statistics compare
  CookingMain* CM = nullptr;        // the cooking level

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

 private:
  bool wired_ = false;
};

}  // namespace vork
