// BattlefieldUpgrade (battlefield): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include "platform/Component.h"

namespace vork {

class BattlefieldUpgrade : public platform::Component {
 public:
  // Saved.
  double Unit1AtkUpgradeLevel = 0;
  double Unit1AtkUpgradePrice = 0;
  double Unit1CoDUpgradeLevel = 0;
  double Unit1CoDUpgradePrice = 0;
  double Unit1SpeedUpgradeLevel = 0;
  double Unit1SpeedUpgradePrice = 0;
  double Unit2AtkUpgradeLevel = 0;
  double Unit2AtkUpgradePrice = 0;
  double Unit2CoDUpgradeLevel = 0;
  double Unit2CoDUpgradePrice = 0;
  double Unit2SpeedUpgradeLevel = 0;
  double Unit2SpeedUpgradePrice = 0;
  double Unit3AtkUpgradeLevel = 0;
  double Unit3AtkUpgradePrice = 0;
  double Unit3CoDUpgradeLevel = 0;
  double Unit3CoDUpgradePrice = 0;
  double Unit3SpeedUpgradeLevel = 0;
  double Unit3SpeedUpgradePrice = 0;
  double Unit4AtkUpgradeLevel = 0;
  double Unit4AtkUpgradePrice = 0;
  double Unit4CoDUpgradeLevel = 0;
  double Unit4CoDUpgradePrice = 0;
  double Unit4SpeedUpgradeLevel = 0;
  double Unit4SpeedUpgradePrice = 0;
  double Unit5AtkUpgradeLevel = 0;
  double Unit5AtkUpgradePrice = 0;
  double Unit5CoDUpgradeLevel = 0;
  double Unit5CoDUpgradePrice = 0;
  double Unit5SpeedUpgradeLevel = 0;
  double Unit5SpeedUpgradePrice = 0;
  double DemonicUpgradeHellManaGainCost = 0;
  double DemonicUpgradeHellManaGainLevel = 0;
  double DemonicUpgradeHellManaSpeedCost = 0;
  double DemonicUpgradeHellManaSpeedLevel = 0;
  double DemonicUpgradeBuildingCost = 0;
  double DemonicUpgradeBuildingLevel = 0;
  double DemonicUpgradeUnitsAtkCost = 0;
  double DemonicUpgradeUnitsAtkLevel = 0;
  double DemonicUpgradeResetTimerCost = 0;
  double DemonicUpgradeResetTimerLevel = 0;
  double DemonicUpgradeWaveHPCost = 0;
  double DemonicUpgradeWaveHPLevel = 0;
  double DemonicUpgradeManaRateCost = 0;
  double DemonicUpgradeManaRateLevel = 0;
  double DemonicUpgradeEssenceCost = 0;
  double DemonicUpgradeEssenceLevel = 0;
  double DemonicUpgradeGoldCost = 0;
  double DemonicUpgradeGoldLevel = 0;
  double DemonicUpgradeExpCost = 0;
  double DemonicUpgradeExpLevel = 0;
  double DemonicUpgradeMeditationCost = 0;
  double DemonicUpgradeMeditationLevel = 0;
  double DemonicUpgradeDungeonCost = 0;
  double DemonicUpgradeDungeonLevel = 0;
  double DemonicUpgradeGatheringCostCost = 0;
  double DemonicUpgradeGatheringCostLevel = 0;
  double DemonicUpgradeGatheringExpCost = 0;
  double DemonicUpgradeGatheringExpLevel = 0;
  double DemonicUpgradeGatheringSpeedCost = 0;
  double DemonicUpgradeGatheringSpeedLevel = 0;
  double DemonicUpgradeTrainingCost = 0;
  double DemonicUpgradeTrainingLevel = 0;
};

}  // namespace vork
