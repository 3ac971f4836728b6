// WorldBoss (adventure minion and world bosses): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>

#include "platform/Component.h"

namespace vork {

class WorldBoss : public platform::Component {
 public:
  // Saved.
  double DullahanBossHP = 0;
  double DullahanBossMaxHP = 0;
  double DullahanBossTimer = 0;
  double DullahanJoinFight = 0;
  double GalgHP = 0;
  double GalgMaxHP = 0;
  double GalgTimer = 0;
  double GalgJoinFight = 0;
  double KaneHP = 0;
  double KaneMaxHP = 0;
  double KaneTimer = 0;
  double KaneJoinFight = 0;
  double AuburnedHP = 0;
  double AuburnedMaxHP = 0;
  double AuburnedTimer = 0;
  double AuburnedJoinFight = 0;
  double TerraScraperHP = 0;
  double TerraScraperMaxHP = 0;
  double TerraScraperTimer = 0;
  double TerraScraperJoinFight = 0;
  double EndaversHP = 0;
  double EndaversMaxHP = 0;
  double EndaversTimer = 0;
  double EndaversJoinFight = 0;
  std::int32_t EndaversFirstKill = 0;
  std::int32_t EndaversAnimSeen = 0;

  // Not saved (the record has members of these names that the game never writes).
  std::int32_t Dulalaboo = 0;
};

}  // namespace vork
