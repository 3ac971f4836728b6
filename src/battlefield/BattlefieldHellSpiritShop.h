// BattlefieldHellSpiritShop (battlefield): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include "platform/Component.h"

namespace vork {

class BattlefieldHellSpiritShop : public platform::Component {
 public:
  // Saved.
  double Building1SmnPrice = 0;
  double Building1SmnLevel = 0;
  double Building1SmnSpdPrice = 0;
  double Building1SmnSpdLevel = 0;
  double Building2SmnPrice = 0;
  double Building2SmnLevel = 0;
  double Building2SmnSpdPrice = 0;
  double Building2SmnSpdLevel = 0;
  double Building3SmnPrice = 0;
  double Building3SmnLevel = 0;
  double Building3SmnSpdPrice = 0;
  double Building3SmnSpdLevel = 0;
  double Building4SmnPrice = 0;
  double Building4SmnLevel = 0;
  double Building4SmnSpdPrice = 0;
  double Building4SmnSpdLevel = 0;
  double Building5SmnPrice = 0;
  double Building5SmnLevel = 0;
  double Building5SmnSpdPrice = 0;
  double Building5SmnSpdLevel = 0;
  double HellSpiritUpgradeWaveHPCost = 0;
  double HellSpiritUpgradeWaveHPLevel = 0;
  double HellSpiritUpgradeResetTimerCost = 0;
  double HellSpiritUpgradeResetTimerLevel = 0;
  double HellSpiritUpgradeManaCapRateCost = 0;
  double HellSpiritUpgradeManaCapRateLevel = 0;
  double HellSpiritUpgradeTrainingCost = 0;
  double HellSpiritUpgradeTrainingLevel = 0;
  double HellSpiritUpgradeAncestryExpCost = 0;
  double HellSpiritUpgradeAncestryExpLevel = 0;
  double HellSpiritUpgradePlazaPerkCost = 0;
  double HellSpiritUpgradePlazaPerkLevel = 0;
};

}  // namespace vork
