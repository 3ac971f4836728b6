// AchievementManager (achievements): one manager object of the game scene.
#pragma once

#include "platform/Component.h"

namespace vork {

struct GameSceneManagers;
class AchievementBattle;
class BattlefieldAchievements;
class CSTAchievements;
class GathCraftAchievement;
class OtherAchievements;
class RCAchievements;
class TrainingAchievement;
class AchievementsWaifu;

class AchievementManager : public platform::Component {
 public:
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  static AchievementManager* i();  // the scene's AchievementManager, made on first use when there is none

  // The eight achievement pages, set in the scene.
  AchievementBattle* AB = nullptr;
  BattlefieldAchievements* BA = nullptr;
  CSTAchievements* CST = nullptr;
  GathCraftAchievement* GCA = nullptr;
  OtherAchievements* OA = nullptr;
  RCAchievements* RC = nullptr;
  TrainingAchievement* TA = nullptr;
  AchievementsWaifu* AW = nullptr;
};

}  // namespace vork
