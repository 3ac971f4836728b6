// TrainingAchievement (achievements): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>

#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

struct GameSceneManagers;
class AchievementBattle;

class TrainingAchievement : public platform::Component {
 public:
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  void Start() override;
  void RefreshTA();          // the page's refresh, every 5 s from 1 s after the start
  void Display(int number);  // shows one of the page's statistics in the description area
  double LevelOf(int number) const;

  // The display operations, one per statistic.
  void TrainingTotalDmg() { Display(21); }
  void TrainingDmgTaken() { Display(22); }
  void TrainingTotalKill() { Display(23); }
  void TrainingMaxStage() { Display(24); }
  void TrainingTotalGold() { Display(25); }
  void TrainingTotalExp() { Display(26); }
  void TrainingStrLevel() { Display(27); }
  void TrainingStrBonus() { Display(28); }
  void TrainingDefLevel() { Display(29); }
  void TrainingDefBonus() { Display(30); }
  void TrainingMaxPower() { Display(31); }
  void TrainingTotalEssence() { Display(32); }
  void TrainingChargeUsed() { Display(33); }
  void TrainingBossKill() { Display(34); }

  AchievementBattle* AB = nullptr;  // the description area and the trophy count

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

 private:
  bool wired_ = false;
};

}  // namespace vork
