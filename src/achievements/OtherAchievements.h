// OtherAchievements (achievements): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>

#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

class OtherAchievements : public platform::Component {
 public:
  // A reincarnation: the best bonus preview banked so far.
  void NoteReincPower(const BigValue& preview) { ReincPowerCurrentBD = Max(ReincPowerCurrentBD, preview); }
  // Demons a challenge reward creates.
  void NoteDemonsCreated(double n) { SlavesCreatedCurrent += n; }

  // Saved.
  std::int32_t ManaRefillLevel = 0;
  std::int32_t ManaPowerLevel = 0;
  std::int32_t ManaCapLevel = 0;
  std::int32_t ManaCreatedLevel = 0;
  std::int32_t PowerRefillLevel = 0;
  std::int32_t PowerCapLevel = 0;
  std::int32_t PowerCreatedLevel = 0;
  std::int32_t SlavesCreatedLevel = 0;
  std::int32_t ShadowCreatedLevel = 0;
  std::int32_t WorldBossKillsLevel = 0;
  std::int32_t DullKillsLevel = 0;
  std::int32_t GalgKillsLevel = 0;
  std::int32_t KaneKillsLevel = 0;
  std::int32_t AuburnedKillsLevel = 0;
  std::int32_t TerraScraperKillsLevel = 0;
  std::int32_t EndaversKillsLevel = 0;
  double ReincPowerLevel = 0;
  BigValue ManaRefillCurrentBD;
  BigValue ManaRefillTargetBD;
  BigValue ManaPowerCurrentBD;
  BigValue ManaPowerTargetBD;
  BigValue ManaCapCurrentBD;
  BigValue ManaCapTargetBD;
  BigValue ManaCreatedCurrentBD;
  BigValue ManaCreatedTargetBD;
  double PowerRefillCurrent = 0;
  double PowerRefillTarget = 0;
  double PowerCapCurrent = 0;
  double PowerCapTarget = 0;
  double PowerCreatedCurrent = 0;
  double PowerCreatedTarget = 0;
  double SlavesCreatedCurrent = 0;
  double SlavesCreatedTarget = 0;
  double ShadowCreatedCurrent = 0;
  double ShadowCreatedTarget = 0;
  double DullKillsCurrent = 0;
  double DullKillsTarget = 0;
  double GalgKillsCurrent = 0;
  double GalgKillsTarget = 0;
  double KaneKillsCurrent = 0;
  double KaneKillsTarget = 0;
  double AuburnedKillsCurrent = 0;
  double AuburnedKillsTarget = 0;
  double TerraScraperKillsCurrent = 0;
  double TerraScraperKillsTarget = 0;
  double EndaversKillsCurrent = 0;
  double EndaversKillsTarget = 0;
  double WorldBossKillsCurrent = 0;
  double WorldBossKillsTarget = 0;
  BigValue ReincPowerCurrentBD;
  BigValue ReincPowerTargetBD;
};

}  // namespace vork
