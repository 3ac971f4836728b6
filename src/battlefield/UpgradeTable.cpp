/*
 * Pairs each upgrade's tuned numbers with pointers to its level and price members, so both shops
 * can be worked by row number instead of by name. A row's position is the k that
 * BattlefieldUpgrade's named methods pass to BuyHellMana and BuyDemonic, so moving a row changes
 * what a button buys. The levels and prices themselves stay in the BattlefieldUpgrade object the
 * pointers are applied to.
 */
#include "battlefield/UpgradeTable.h"

#include <iterator>

#include "battlefield/BattlefieldUpgrade.h"

namespace vork::battlefield {
namespace {

using U = BattlefieldUpgrade;
namespace cb = content::battlefield;

// clang-format off
const HellManaRow kHellMana[] = {
    {cb::kHellManaUpgrades[0],  &U::Unit1AtkUpgradeLevel,   &U::Unit1AtkUpgradePrice},
    {cb::kHellManaUpgrades[1],  &U::Unit1CoDUpgradeLevel,   &U::Unit1CoDUpgradePrice},
    {cb::kHellManaUpgrades[2],  &U::Unit1SpeedUpgradeLevel, &U::Unit1SpeedUpgradePrice},
    {cb::kHellManaUpgrades[3],  &U::Unit2AtkUpgradeLevel,   &U::Unit2AtkUpgradePrice},
    {cb::kHellManaUpgrades[4],  &U::Unit2CoDUpgradeLevel,   &U::Unit2CoDUpgradePrice},
    {cb::kHellManaUpgrades[5],  &U::Unit2SpeedUpgradeLevel, &U::Unit2SpeedUpgradePrice},
    {cb::kHellManaUpgrades[6],  &U::Unit3AtkUpgradeLevel,   &U::Unit3AtkUpgradePrice},
    {cb::kHellManaUpgrades[7],  &U::Unit3CoDUpgradeLevel,   &U::Unit3CoDUpgradePrice},
    {cb::kHellManaUpgrades[8],  &U::Unit3SpeedUpgradeLevel, &U::Unit3SpeedUpgradePrice},
    {cb::kHellManaUpgrades[9],  &U::Unit4AtkUpgradeLevel,   &U::Unit4AtkUpgradePrice},
    {cb::kHellManaUpgrades[10], &U::Unit4CoDUpgradeLevel,   &U::Unit4CoDUpgradePrice},
    {cb::kHellManaUpgrades[11], &U::Unit4SpeedUpgradeLevel, &U::Unit4SpeedUpgradePrice},
    {cb::kHellManaUpgrades[12], &U::Unit5AtkUpgradeLevel,   &U::Unit5AtkUpgradePrice},
    {cb::kHellManaUpgrades[13], &U::Unit5CoDUpgradeLevel,   &U::Unit5CoDUpgradePrice},
    {cb::kHellManaUpgrades[14], &U::Unit5SpeedUpgradeLevel, &U::Unit5SpeedUpgradePrice},
};
// Rows run by troop, then attack, chance of death and speed, so k = 3 * (troop - 1) + 0, 1 or 2.
// Troop 3's chance of death is 3 * 2 + 1 = 7, the number UpgradeUnit3CoD passes. The assert
// catches a missing or extra row, but not two rows swapped.
static_assert(std::size(kHellMana) == cb::kHellManaUpgradeCount);

// Follows the order of the shop's methods, not that of the saved fields: UpgradeWaveHP passes 4,
// and row 4 holds the WaveHP pair. A new upgrade needs its row, its content entry and its method
// at the same index.
const DemonicRow kDemonic[] = {
    {cb::kDemonicUpgrades[0],  &U::DemonicUpgradeUnitsAtkLevel,       &U::DemonicUpgradeUnitsAtkCost},
    {cb::kDemonicUpgrades[1],  &U::DemonicUpgradeBuildingLevel,       &U::DemonicUpgradeBuildingCost},
    {cb::kDemonicUpgrades[2],  &U::DemonicUpgradeHellManaGainLevel,   &U::DemonicUpgradeHellManaGainCost},
    {cb::kDemonicUpgrades[3],  &U::DemonicUpgradeHellManaSpeedLevel,  &U::DemonicUpgradeHellManaSpeedCost},
    {cb::kDemonicUpgrades[4],  &U::DemonicUpgradeWaveHPLevel,         &U::DemonicUpgradeWaveHPCost},
    {cb::kDemonicUpgrades[5],  &U::DemonicUpgradeResetTimerLevel,     &U::DemonicUpgradeResetTimerCost},
    {cb::kDemonicUpgrades[6],  &U::DemonicUpgradeEssenceLevel,        &U::DemonicUpgradeEssenceCost},
    {cb::kDemonicUpgrades[7],  &U::DemonicUpgradeGoldLevel,           &U::DemonicUpgradeGoldCost},
    {cb::kDemonicUpgrades[8],  &U::DemonicUpgradeExpLevel,            &U::DemonicUpgradeExpCost},
    {cb::kDemonicUpgrades[9],  &U::DemonicUpgradeMeditationLevel,     &U::DemonicUpgradeMeditationCost},
    {cb::kDemonicUpgrades[10], &U::DemonicUpgradeDungeonLevel,        &U::DemonicUpgradeDungeonCost},
    {cb::kDemonicUpgrades[11], &U::DemonicUpgradeGatheringCostLevel,  &U::DemonicUpgradeGatheringCostCost},
    {cb::kDemonicUpgrades[12], &U::DemonicUpgradeGatheringExpLevel,   &U::DemonicUpgradeGatheringExpCost},
    {cb::kDemonicUpgrades[13], &U::DemonicUpgradeGatheringSpeedLevel, &U::DemonicUpgradeGatheringSpeedCost},
    {cb::kDemonicUpgrades[14], &U::DemonicUpgradeManaRateLevel,       &U::DemonicUpgradeManaRateCost},
    {cb::kDemonicUpgrades[15], &U::DemonicUpgradeTrainingLevel,       &U::DemonicUpgradeTrainingCost},
};
// Checks the count only; each row's level and cost must still be matched by hand.
static_assert(std::size(kDemonic) == cb::kDemonicUpgradeCount);
// clang-format on

}  // namespace

// Row k answers selector 6 + k, so row 14 is selector 20.
std::span<const HellManaRow> HellManaRows() { return kHellMana; }
// Row k answers selector 21 + k, so row 15 is selector 36.
std::span<const DemonicRow> DemonicRows() { return kDemonic; }

}  // namespace vork::battlefield
