// AchievementsWaifu (achievements): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>

#include "platform/Component.h"

namespace vork {

struct GameSceneManagers;
class AchievementBattle;

class AchievementsWaifu : public platform::Component {
 public:
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  void Start() override;
  void RefreshWA();          // the page's refresh, every 5 s from 1 s after the start
  void Display(int number);  // shows one of the page's statistics in the description area
  double LevelOf(int number) const;

  // The display operations, one per statistic.
  void WaifuFound() { Display(140); }
  void WaifuHighestLevel() { Display(141); }
  void WaifuOldestLevel() { Display(142); }
  void GenealogyLevelLevel() { Display(143); }
  void HighestJPS() { Display(144); }
  void HighestStage() { Display(145); }
  void TotalSlimeEssence() { Display(146); }
  void AlchemyPrestiges() { Display(147); }
  void TotalMixes() { Display(148); }

  AchievementBattle* AB = nullptr;  // the description area and the trophy count

  // Saved.
  std::int32_t WaifuFoundLevel = 0;
  std::int32_t WaifuHighestLevelLevel = 0;  // saved as WaifuHighestLevel
  std::int32_t WaifuAgeLevel = 0;
  std::int32_t GenealogyLevel = 0;
  std::int32_t HighestJPSLevel = 0;
  std::int32_t HighestStageLevel = 0;
  std::int32_t TotalSlimeEssenceLevel = 0;
  std::int32_t AlchemyPrestigesLevel = 0;
  std::int32_t TotalMixesLevel = 0;
  double WaifuFoundCurrent = 0;
  double WaifuFoundTarget = 0;
  double WaifuAgeCurrent = 0;
  double WaifuAgeTarget = 0;
  double WaifuHighestLevelCurrent = 0;
  double WaifuHighestLevelTarget = 0;
  double GenealogyLevelCurrent = 0;
  double GenealogyLevelTarget = 0;
  double HighestJPSCurrent = 0;
  double HighestJPSTarget = 0;
  double HighestStageCurrent = 0;
  double HighestStageTarget = 0;
  double TotalSlimeEssenceCurrent = 0;  // saved as _TotalSlimeEssenceCurrent
  double TotalSlimeEssenceTarget = 0;
  double AlchemyPrestigesCurrent = 0;
  double AlchemyPrestigesTarget = 0;
  double TotalMixesCurrent = 0;
  double TotalMixesLevelTarget = 0;

 private:
  bool wired_ = false;
};

}  // namespace vork
