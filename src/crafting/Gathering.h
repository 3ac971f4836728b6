// Gathering (gathering and gem crafting): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cmath>
#include <cstdint>

#include "platform/Component.h"

namespace vork {

class Gathering : public platform::Component {
 public:
  // The spirit cost of one gathering of each node: 500 per ten node levels, divided by the farm and the
  // battlefield's demonic upgrade.
  void RecomputeGatheringCosts(double farmLevel, double demonicCostLevel) {
    auto cost = [&](double level) {
      return std::floor(std::floor(level / 10 + 1) * 500 / (farmLevel / 100 + 1) / (demonicCostLevel / 50 + 1));
    };
    VoidGatheringCost = cost(VoidGatheringLevel);
    AstralGatheringCost = cost(AstralGatheringLevel);
    DivineGatheringCost = cost(DivineGatheringLevel);
  }
  // Reincarnation: the demons leave the nodes and the banked spirit goes.
  void ClearDemons() { VoidSlaves = AstralSlaves = DivineSlaves = PowerBank = 0; }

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
