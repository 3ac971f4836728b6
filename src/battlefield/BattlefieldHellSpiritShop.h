// BattlefieldHellSpiritShop (battlefield): sixteen upgrades bought with hell spirit: the summon amount and
// speed of each building kind, and six that reach the wave, the reset timers and other features (mana cap
// rate, spell training, ancestry experience, plaza perks). The laws are content/BattlefieldTables.h
// (kSpiritUpgrades); BFBuildPriceStates brings the six of the necromancer's exponent up to date.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <memory>

#include "battlefield/BattlefieldDisplay.h"
#include "platform/Component.h"

namespace vork {

struct GameSceneManagers;
class GameManager;
namespace BattlefieldPanel {
class SpiritPriceBinding;
}

class BattlefieldHellSpiritShop : public platform::Component {
 public:
  static constexpr int kUpgrades = 16;

  BattlefieldHellSpiritShop();  // the first costs
  ~BattlefieldHellSpiritShop() override;
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  void Start() override;                                // the tab opening's price call and the price labels
  void Update(float deltaTime) override;                // the ten price labels while the shop shows

  // Selectors 49 to 64 of the battlefield's buy button, in order.
  void UpgradeBuilding1Smn() { Buy(0); }
  void UpgradeBuilding1SmnSpd() { Buy(1); }
  void UpgradeBuilding2Smn() { Buy(2); }
  void UpgradeBuilding2SmnSpd() { Buy(3); }
  void UpgradeBuilding3Smn() { Buy(4); }
  void UpgradeBuilding3SmnSpd() { Buy(5); }
  void UpgradeBuilding4Smn() { Buy(6); }
  void UpgradeBuilding4SmnSpd() { Buy(7); }
  void UpgradeBuilding5Smn() { Buy(8); }
  void UpgradeBuilding5SmnSpd() { Buy(9); }
  void UpgradeHSWaveHP() { Buy(10); }
  void UpgradeHSResetTimer() { Buy(11); }
  void UpgradeHSManaCapRate() { Buy(12); }
  void UpgradeHSTrainingEfficiency() { Buy(13); }
  void UpgradeHSAncestryExp() { Buy(14); }
  void UpgradeHSPlazaPerk() { Buy(15); }

  void Buy(int k);  // row k, 0-based in selector order
  // The costs of the six upgrades with the necromancer's exponent, from their levels and today's exponent.
  void BFBuildPriceStates();
  // Row k's cost at level L with the necromancer's low-sum exponent lo (ignored by the building rows).
  static double CostAt(int k, double level, double lo);
  double& Level(int k);
  double& Cost(int k);
  double Level(int k) const;
  double SummonLevel(int kind) const { return Level(2 * (kind - 1)); }     // Building<kind>SmnLevel
  double SpeedLevel(int kind) const { return Level(2 * (kind - 1) + 1); }  // Building<kind>SmnSpdLevel

  GameManager* GM = nullptr;
  SpiritPriceDisplay Prices;  // the ten price labels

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

 private:
  bool wired_ = false;
  std::unique_ptr<BattlefieldPanel::SpiritPriceBinding> binding_;
};

}  // namespace vork
