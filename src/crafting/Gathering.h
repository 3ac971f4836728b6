// Gathering (gathering and gem crafting): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>

#include "platform/Component.h"

namespace vork {

class Gathering : public platform::Component {
 public:
  // Saved.
  double VoidGatheringLevel = 0;
  double VoidSlaves = 0;
  double VoidGatheringCurrentExp = 0;
  double VoidGatheringExpToLevel = 0;
  double VoidRessource1 = 0;
  double VoidRessource2 = 0;
  double VoidRessource3 = 0;
  double AstralGatheringLevel = 0;
  double AstralSlaves = 0;
  double AstralGatheringCurrentExp = 0;
  double AstralGatheringExpToLevel = 0;
  double AstralRessource1 = 0;
  double AstralRessource2 = 0;
  double AstralRessource3 = 0;
  double DivineGatheringLevel = 0;
  double DivineSlaves = 0;
  double DivineGatheringCurrentExp = 0;
  double DivineGatheringExpToLevel = 0;
  double DivineRessource1 = 0;
  double DivineRessource2 = 0;
  double DivineRessource3 = 0;
  double VoidTimer = 0;
  double AstralTimer = 0;
  double DivineTimer = 0;
  double PowerBank = 0;
  double VoidGatheringCost = 0;
  double AstralGatheringCost = 0;
  double DivineGatheringCost = 0;
  std::int32_t GatheringExp = 0;
  std::int32_t GatheringOreChance = 0;
};

}  // namespace vork
