// BattlefieldUpgrade (battlefield): the Hell Mana shop (attack, chance of death and speed of each troop type,
// paid with hell mana) and the Demonic Essence shop (sixteen upgrades that the army and other features read).
// Every price carries the plaza's battlefield discount, every Demonic Essence cost also the necromancer's
// exponent; UpgradePriceStates recomputes them all from the levels. The tables are battlefield/UpgradeTable.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <memory>

#include "battlefield/BattlefieldDisplay.h"
#include "platform/Component.h"

namespace vork {

struct GameSceneManagers;
class GameManager;
class OpenCloseFeature;
namespace BattlefieldPanel {
class PriceBinding;
}

class BattlefieldUpgrade : public platform::Component {
 public:
  BattlefieldUpgrade();  // the first prices and costs
  ~BattlefieldUpgrade() override;
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  void Start() override;                                // the tab opening's price call and the price labels
  void Update(float deltaTime) override;                // the fifteen price labels while the shop shows

  // The hell-mana shop, selectors 6 to 20 of the battlefield's buy button.
  void UpgradeUnit1Atk() { BuyHellMana(0); }
  void UpgradeUnit1CoD() { BuyHellMana(1); }
  void UpgradeUnit1Speed() { BuyHellMana(2); }
  void UpgradeUnit2Atk() { BuyHellMana(3); }
  void UpgradeUnit2CoD() { BuyHellMana(4); }
  void UpgradeUnit2Speed() { BuyHellMana(5); }
  void UpgradeUnit3Atk() { BuyHellMana(6); }
  void UpgradeUnit3CoD() { BuyHellMana(7); }
  void UpgradeUnit3Speed() { BuyHellMana(8); }
  void UpgradeUnit4Atk() { BuyHellMana(9); }
  void UpgradeUnit4CoD() { BuyHellMana(10); }
  void UpgradeUnit4Speed() { BuyHellMana(11); }
  void UpgradeUnit5Atk() { BuyHellMana(12); }
  void UpgradeUnit5CoD() { BuyHellMana(13); }
  void UpgradeUnit5Speed() { BuyHellMana(14); }
  // The Demonic Essence shop, selectors 21 to 36.
  void UpgradeUnitsAtk() { BuyDemonic(0); }
  void UpgradeBuildingCost() { BuyDemonic(1); }
  void UpgradeHellManaGain() { BuyDemonic(2); }
  void UpgradeHellManaSpeed() { BuyDemonic(3); }
  void UpgradeWaveHP() { BuyDemonic(4); }
  void UpgradeResetTimer() { BuyDemonic(5); }
  void UpgradeEssence() { BuyDemonic(6); }
  void UpgradeGold() { BuyDemonic(7); }
  void UpgradeExp() { BuyDemonic(8); }
  void UpgradeMeditation() { BuyDemonic(9); }
  void UpgradeDungeon() { BuyDemonic(10); }
  void UpgradeGatheringCost() { BuyDemonic(11); }
  void UpgradeGatheringExp() { BuyDemonic(12); }
  void UpgradeGatheringSpeed() { BuyDemonic(13); }
  void UpgradeManaRate() { BuyDemonic(14); }
  void UpgradeTrainingEfficiency() { BuyDemonic(15); }

  // Row k of each table (0-based, table order).
  void BuyHellMana(int k);
  void BuyDemonic(int k);
  // Every price and cost from the levels, with the discount and the exponent as they are now.
  void UpgradePriceStates();
  // The laws, at level L with discount D = 1 − BFPricePerkI / 100 and exponent Lo.
  static double HellManaPrice(int k, double level, double discount);
  static double DemonicCost(int k, double level, double discount, double necromancerExponent);
  double Discount() const;
  double& HellManaLevel(int k);
  double& HellManaPriceField(int k);
  double& DemonicLevel(int k);
  double& DemonicCostField(int k);

  GameManager* GM = nullptr;
  OpenCloseFeature* OCF = nullptr;
  BattlefieldPriceDisplay Prices;  // the hell-mana shop's labels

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

 private:
  bool PricesShown() const;
  void WritePrices();

  bool wired_ = false;
  std::unique_ptr<BattlefieldPanel::PriceBinding> binding_;
};

}  // namespace vork
