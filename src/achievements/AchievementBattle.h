// AchievementBattle (achievements): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Component.h"

namespace vork {

struct GameSceneManagers;
class GameManager;
class NotificationManager;

class AchievementBattle : public platform::Component {
 public:
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  void Start() override;
  void RefreshBA();          // the page's refresh, every 5 s from 1 s after the start
  void Display(int number);  // shows one of the page's statistics in the description area
  double LevelOf(int number) const;

  // The display operations, one per statistic.
  void BattleLevel() { Display(1); }
  void BattleHitDmg() { Display(2); }
  void BattleTotalDmg() { Display(3); }
  void BattleCritSuccess() { Display(4); }
  void BattleDoubleSuccess() { Display(5); }
  void BattleDoubleCrit() { Display(6); }
  void BattleHitTaken() { Display(7); }
  void BattleDmgTaken() { Display(8); }
  void BattleItemDrop() { Display(9); }
  void BattleRareMob() { Display(10); }
  void BattleEpicMob() { Display(11); }
  void BattleLegendMob() { Display(12); }
  void BattleTotalKill() { Display(13); }
  void BattlePetFood() { Display(14); }
  void BattlePetPoint() { Display(15); }

  // A press on the page ended: the description area empties.
  void PointerReleased();
  // Every frame: the trophy count in TrophyCount ("#,0"), formatted only when the count changed.
  void Update(float deltaTime) override;
  bool WriteTrophyCount();
  std::int32_t NumberFormat() const;

  // The description area (every page writes it) and what the pages post through.
  std::string TasksText;
  std::string ProgressText;
  std::string TrophyCount = "0";
  GameManager* GM = nullptr;
  NotificationManager* NM = nullptr;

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

 private:
  bool wired_ = false;
  std::int32_t trophiesShown_ = 0;
};

}  // namespace vork
