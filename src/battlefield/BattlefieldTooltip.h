// BattlefieldTooltip (battlefield): the information texts of the battlefield window's five pages and their buy
// buttons. Picking an entry writes its text into its page's label, shows or hides the buy buttons and keeps
// the entry's number (BattlefieldMainTooltip, 1 to 68); the buy buttons dispatch on that number to the
// manager that owns the entry. While the tab is open the picked text is made again every frame; the five
// troop DPS values are made every frame. The entry table and the words are content/BattlefieldPanelTexts.h.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

struct GameSceneManagers;
class GameManager;
namespace BattlefieldPanel {
class TooltipBinding;
}

class BattlefieldTooltip : public platform::Component {
 public:
  // The five pages' labels and the four buy buttons, by index.
  enum Label : std::size_t { UnitsLabel, HellManaShopLabel, DemonicShopLabel, BuildingLabel, HellSpiritShopLabel };
  enum BuyButton : std::size_t { UnitBuy, HellManaBuy, BuildingBuy, HellSpiritBuy };

  BattlefieldTooltip();
  ~BattlefieldTooltip() override;
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  void Start() override;                                // the buy buttons hidden, the window's binding
  void Update(float deltaTime) override;                // the refresh step

  // The builder of entry `value` (1 to 68); other values do nothing.
  void Pick(int value);
  void MouseOverBattlefieldSkeleton() { Pick(1); }
  void MouseOverBattlefieldGoblin() { Pick(2); }
  void MouseOverBattlefieldSuccubus() { Pick(3); }
  void MouseOverBattlefieldGolem() { Pick(4); }
  void MouseOverBattlefieldFallenAngel() { Pick(5); }
  void MouseOverUnit1AtkUpgrade() { Pick(6); }
  void MouseOverUnit1CoDUpgrade() { Pick(7); }
  void MouseOverUnit1SpeedUpgrade() { Pick(8); }
  void MouseOverUnit2AtkUpgrade() { Pick(9); }
  void MouseOverUnit2CoDUpgrade() { Pick(10); }
  void MouseOverUnit2SpeedUpgrade() { Pick(11); }
  void MouseOverUnit3AtkUpgrade() { Pick(12); }
  void MouseOverUnit3CoDUpgrade() { Pick(13); }
  void MouseOverUnit3SpeedUpgrade() { Pick(14); }
  void MouseOverUnit4AtkUpgrade() { Pick(15); }
  void MouseOverUnit4CoDUpgrade() { Pick(16); }
  void MouseOverUnit4SpeedUpgrade() { Pick(17); }
  void MouseOverUnit5AtkUpgrade() { Pick(18); }
  void MouseOverUnit5CoDUpgrade() { Pick(19); }
  void MouseOverUnit5SpeedUpgrade() { Pick(20); }
  void MouseOverUnitsAtkUpgrade() { Pick(21); }
  void MouseOverBuildingUpgrade() { Pick(22); }
  void MouseOverHellManaGainUpgrade() { Pick(23); }
  void MouseOverHellManaSpeedUpgrade() { Pick(24); }
  void MouseOverWaveHPUpgrade() { Pick(25); }
  void MouseOverResetTimerUpgrade() { Pick(26); }
  void MouseOverEssenceUpgrade() { Pick(27); }
  void MouseOverGoldUpgrade() { Pick(28); }
  void MouseOverExpUpgrade() { Pick(29); }
  void MouseOverMeditationUpgrade() { Pick(30); }
  void MouseOverDungeonUpgrade() { Pick(31); }
  void MouseOverGatheringCostUpgrade() { Pick(32); }
  void MouseOverGatheringExpUpgrade() { Pick(33); }
  void MouseOverGatheringSpeedUpgrade() { Pick(34); }
  void MouseOverManaRateUpgrade() { Pick(35); }
  void MouseOverTrainingUpgrade() { Pick(36); }
  void MouseOverUnitsResetTimer() { Pick(37); }
  void MouseOverWaveResetTimer() { Pick(38); }
  void MouseOverWaveHP() { Pick(39); }
  void MouseOverCounterTimer() { Pick(40); }
  void MouseOverTimerWarp() { Pick(41); }
  void MouseOverUnitResetOnOff() { Pick(42); }
  void MouseOverWaveResetOnOff() { Pick(43); }
  void MouseOverBuilding1() { Pick(44); }
  void MouseOverBuilding2() { Pick(45); }
  void MouseOverBuilding3() { Pick(46); }
  void MouseOverBuilding4() { Pick(47); }
  void MouseOverBuilding5() { Pick(48); }
  void MouseOverHellSpiritUpgradeBuild1Smn() { Pick(49); }
  void MouseOverHellSpiritUpgradeBuild1SmnSpd() { Pick(50); }
  void MouseOverHellSpiritUpgradeBuild2Smn() { Pick(51); }
  void MouseOverHellSpiritUpgradeBuild2SmnSpd() { Pick(52); }
  void MouseOverHellSpiritUpgradeBuild3Smn() { Pick(53); }
  void MouseOverHellSpiritUpgradeBuild3SmnSpd() { Pick(54); }
  void MouseOverHellSpiritUpgradeBuild4Smn() { Pick(55); }
  void MouseOverHellSpiritUpgradeBuild4SmnSpd() { Pick(56); }
  void MouseOverHellSpiritUpgradeBuild5Smn() { Pick(57); }
  void MouseOverHellSpiritUpgradeBuild5SmnSpd() { Pick(58); }
  void MouseOverHellSpiritUpgradeWaveHP() { Pick(59); }
  void MouseOverHellSpiritUpgradeResetTimer() { Pick(60); }
  void MouseOverHellSpiritUpgradeManaCapRate() { Pick(61); }
  void MouseOverHellSpiritUpgradeTrainingEffeciency() { Pick(62); }
  void MouseOverHellSpiritUpgradeAncestryExp() { Pick(63); }
  void MouseOverHellSpiritUpgradePlazaPerk() { Pick(64); }
  void ClickHellManaInfo() { Pick(65); }
  void ClickHellManaInfo2() { Pick(66); }
  void ClickHellSpiritInfo() { Pick(67); }
  void ClickHellSpiritInfo2() { Pick(68); }

  // The buy buttons: each calls its owner's purchase for the values of its range and ignores the others.
  void ClickBuyUnits();
  void ClickUpgradeUnits();
  void ClickBuyDemonicShop();
  void ClickBuyBuilding();
  void ClickBuyHellSpiritShop();

  // The refresh step: the picked text again while the tab is open, then the five DPS values.
  void Refresh();
  void TroopDps();
  // A page opening or closing: nothing picked, the four buttons hidden; the labels keep their texts.
  void ClearSelection();
  void SetLabel(Label label, std::string text) { Labels[label] = std::move(text); }

  // The sum of the n prices P, P + s, ... of `troop`'s next n troops, as the units text shows it.
  static double HireTotal(int troop, double price, double n);

  GameManager* GM = nullptr;

  // Not saved.
  int BattlefieldMainTooltip = 0;
  std::array<std::string, 5> Labels;  // BattlefieldMainTooltipText, HellManaShopDescription, ...
  std::array<bool, 4> Buttons{};      // UnitBuyButton, HellManaBuyButton, BuildingBuyButton, HellSpiritBuyButton
  BigValue SkelDpsBD, GobDpsBD, SucDpsBD, GolemDpsBD, AngelDpsBD;

 private:
  BigValue& Dps(int troop);
  void Troop(int value);
  void TroopUpgrade(int value);
  void Demonic(int value);
  void WaveAndTimers(int value);
  void Building(int value);
  void Spirit(int value);
  void Refill(int value);
  void Set(Label label, std::string text, int value);
  // The entry's text into its label (`open` for the entries written on the page showing), its buttons as
  // the entry table says, and its number.
  void Write(int value, std::string text, Label open = UnitsLabel);

  bool wired_ = false;
  std::unique_ptr<BattlefieldPanel::TooltipBinding> binding_;
};

}  // namespace vork
