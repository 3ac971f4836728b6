// ArenaMain (arena): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>

#include "platform/Component.h"

namespace vork {

class ArenaMain : public platform::Component {
 public:
  // The arena opens at adventure stage 550: its tab's opening, its bottom-menu lock and the quests' arena
  // tokens all ask this.
  static constexpr double kUnlockPetStage = 550;
  static bool Unlocked(double petStage) { return petStage >= kUnlockPetStage; }

  // Saved.
  double ArenaToken = 0;
  double ArenaCurrentPoint = 0;
  double ArenaTargetPoint = 0;
  std::int32_t ArenaLevelS = 0;
  std::int32_t WarriorMonsterPitStage = 0;
  double WarriorMonsterPitHP = 0;
  double WarriorMonsterPitMaxHP = 0;
  std::int32_t DarkShadowMonsterPitStage = 0;
  double DarkShadowMonsterPitHP = 0;
  double DarkShadowMonsterPitMaxHP = 0;
  std::int32_t WarriorChampionPitStage = 0;
  std::int32_t WarriorChampionPitStageBest = 0;
  double WarriorChampionPitHP = 0;
  double WarriorChampionPitMaxHP = 0;
  std::int32_t DarkShadowChampionPitStage = 0;
  std::int32_t DarkShadowChampionPitStageBest = 0;
  double DarkShadowChampionPitHP = 0;
  double DarkShadowChampionPitMaxHP = 0;
  std::int32_t WarriorLevel = 0;
  double WarriorCurrentExp = 0;
  double WarriorTargetExp = 0;
  double WarriorCurrentHP = 0;
  double WarriorMaxHP = 0;
  double WarriorAttack = 0;
  double WarriorSpeed = 0;
  double WarriorCritChance = 0;
  double WarriorCritDmg = 0;
  double WarriorPiercing = 0;
  std::int32_t DarkShadowLevel = 0;
  double DarkShadowCurrentExp = 0;
  double DarkShadowTargetExp = 0;
  double DarkShadowCurrentTimer = 0;
  double DarkShadowMaxTimer = 0;
  double DarkShadowAttack = 0;
  double DarkShadowSpeed = 0;
  double DarkShadowFreezeChance = 0;
  double DarkShadowFreezeDuration = 0;
  double DarkShadowMulti = 0;
  std::int32_t ArenaCurrentFight = 0;
  std::int32_t WarriorChampionPitReset = 0;
  std::int32_t DarkShadowChampionPitReset = 0;
  std::int32_t WarriorChampionPitRoundReset = 0;
  std::int32_t DarkShadowChampionPitRoundReset = 0;
  std::int32_t MonsterPitWarriorLastRound = 0;
  std::int32_t MonsterPitDarkShadowLastRound = 0;
  double WarExpBonus = 0;
  double DSExpBonus = 0;
  double WarCritCount = 0;
  double DSFreezeCount = 0;
  double WarMonsterPitTotalAP = 0;
  double WarMonsterPitTotalAPWarp = 0;
  double DSMonsterPitTotalAP = 0;
  double DSMonsterPitTotalAPWarp = 0;
  double WarMonsterPitTotalAT = 0;
  double WarMonsterPitTotalATWarp = 0;
  double DSMonsterPitTotalAT = 0;
  double DSMonsterPitTotalATWarp = 0;
  double WarMonsterPitTotalExp = 0;
  double WarMonsterPitTotalExpWarp = 0;
  double DSMonsterPitTotalExp = 0;
  double DSMonsterPitTotalExpWarp = 0;
  std::int32_t WarMonsterPitDailyEntry = 0;
  std::int32_t DSMonsterPitDailyEntry = 0;
  double WarriorChampionPitAtkBonus = 0;
  double DarkShadowChampionPitAtkBonus = 0;
  double ChampionPitTimer = 0;
};

}  // namespace vork
