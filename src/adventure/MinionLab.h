// MinionLab (adventure minion and world bosses): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>

#include "platform/Component.h"

namespace vork {

class MinionLab : public platform::Component {
 public:
  // Saved.
  std::int32_t FoodChargeCurrent = 0;
  std::int32_t FoodChargeMax = 0;
  std::int32_t PointChargeCurrent = 0;
  std::int32_t PointChargeMax = 0;
  std::int32_t AutoAtk = 0;
  std::int32_t AutoDef = 0;
  std::int32_t AutoCrit = 0;
  std::int32_t AutoSpeed = 0;
  std::int32_t AutoExp = 0;
  std::int32_t AutoDrop = 0;
  std::int32_t AutoRarity = 0;
  std::int32_t AutoRespawn = 0;
  std::int32_t CurrentAutoFood = 0;
  std::int32_t CurrentAutoPoint = 0;
  double AttackCurrentFood = 0;
  double AttackLevel = 0;
  double DefenseCurrentFood = 0;
  double DefenseLevel = 0;
  double CritDmgCurrentFood = 0;
  double CritDmgLevel = 0;
  double SpeedCurrentFood = 0;
  double SpeedLevel = 0;  // saved as SpeedLabLevel
  double AdvExpCurrentFood = 0;
  double AdvExpCurrentExp = 0;
  double AdvExpExpToLevel = 0;
  double AdvExpLevel = 0;
  double DropCurrentFood = 0;
  double DropCurrentExp = 0;
  double DropExpToLevel = 0;
  double DropLevel = 0;
  double RarityCurrentFood = 0;
  double RarityCurrentExp = 0;
  double RarityExpToLevel = 0;
  double RarityLevel = 0;
  double RespawnCurrentFood = 0;
  double RespawnCurrentExp = 0;
  double RespawnExpToLevel = 0;
  double RespawnLevel = 0;

  // Not saved: the bonuses derived from the levels (recomputed at load), each read as (1 + bonus).
  double AttackBonus = 0;
  double DefenseBonus = 0;
  double CritDmgBonus = 0;
  double SpeedBonus = 0;
  double AdvExpBonus = 0;
  double DropBonus = 0;
  double RarityBonus = 0;
  double RespawnBonus = 0;
};

}  // namespace vork
