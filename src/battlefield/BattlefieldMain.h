// BattlefieldMain (battlefield): the army of five troop types, the wave it fights, the Demonic Essence the
// waves pay, the two reset clocks, the counter-attack clock and the banked time warp. Its rules are split by
// theme: BattlefieldArmy.cpp (stats, hiring, locks, the pages' display), BattlefieldFight.cpp (the fight tick,
// the wave check, the reward, the counter-attack), BattlefieldClocks.cpp (the twin timer steps, the resets, the
// warp, challenge 20).
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "battlefield/BattlefieldDisplay.h"
#include "core/base/KeptResult.h"
#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

struct GameSceneManagers;
class GameManager;
class OpenCloseFeature;
class ReincarnationBonus;
namespace platform {
class IRandom;
}
namespace BattlefieldPanel {
class Binding;
enum class Action : std::uint8_t;
}  // namespace BattlefieldPanel

class BattlefieldMain : public platform::Component {
 public:
  // The battlefield tab opens once hell mana refills or a plaza prestige is done: its opening (also the
  // utility menu's button's third way), its bottom-menu lock and the tutorial's cover ask this.
  static bool TabUnlocked(double hellManaPerTick, double plazaPrestigeCount) {
    return hellManaPerTick > 0 || plazaPrestigeCount > 0;
  }
  static constexpr int kTroopCount = 5;
  // The pages of the battlefield window, in the order the display looks for the first one open.
  enum class Page : std::uint8_t { Units, HellManaShop, DemonicEssenceShop, Buildings, HellSpiritShop };

  BattlefieldMain();  // a new game's army, wave and clocks
  ~BattlefieldMain() override;
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  void Start() override;                                // the five timers and the tab's binding
  // The page display, the wave check, then the warp stop and the ready markers.
  void Update(float deltaTime) override;

  // ---- the army (BattlefieldArmy.cpp) ----
  void SetStartValues();
  bool TroopUnlocked(int troop) const;  // hiring, fighting, the lock covers and the troop's upgrades
  void UnitStats();                     // chance of death, attack time and attack of the five types
  void TroopUnlock();                   // the lock covers and the switches' off overlays
  void BuyUnit1() { BuyUnit(1); }
  void BuyUnit2() { BuyUnit(2); }
  void BuyUnit3() { BuyUnit(3); }
  void BuyUnit4() { BuyUnit(4); }
  void BuyUnit5() { BuyUnit(5); }
  void BuyUnit(int troop);
  // Hell mana for n more troops of a type at price p: the prices p, p + step, ... summed.
  static double HireCost(int troop, double price, double n);
  bool PageShown(Page page) const;  // the tab open on that page (OpenUpgrade's pages)
  // The army's whole attack: each type's attack times its troops.
  BigValue ArmyAttack() const;

  // ---- the fight (BattlefieldFight.cpp) ----
  void UnitFighting(std::int64_t ticks);  // 0.02 s ticks, batched
  void WaveCheck();                       // beats at most one wave a frame
  double Reward(double level) const;      // Demonic Essence for beating wave level `level`
  BigValue WaveHP(double level) const;    // a full wave's hit points at `level`
  void CounterAttack();
  double CounterPeriod() const;  // the counter-attack's next period at the current wave level
  // The experience shop's offence and defence bonus of the highest wave beyond 1000 (at most 2000).
  static double WaveOffDefBonus(double highestWave);

  // ---- the clocks (BattlefieldClocks.cpp) ----
  bool ClocksRun() const;  // hell mana is produced or the plaza was prestiged once
  void ResetTimer();       // the 1 s step while the warp is off
  void TimeWarpOn();       // the 0.2 s step that spends banked warp while it is on
  void TimerDisplay();
  double UnitResetPeriod() const;
  double WaveResetPeriod() const;
  double FirstWaveHP() const;
  void UnitReset();
  void WaveReset();
  void ClickUnitReset();
  void ClickWaveReset();
  void UnitResetSwitch();
  void WaveResetSwitch();
  void TimeWarpStart();
  // Challenge 20 sets the wave aside and starts again from the first wave; leaving it brings the wave back.
  void IFChallenge20Reset();
  void ExitChallenge20Reset();
  // Time away and the world boss bank warp seconds, never beyond the limit.
  void BankTimeWarp(double seconds);

  // Reincarnation's banking: the essence earned in the life starts again from 0.
  void ClearLifeEssence() { DELife = 0; }
  // The soul shop's Battlefield Time Warp (a larger bank) and Battlefield Reset Timer (both reset timers stop
  // at 0 until clicked).
  void RaiseTimeWarpLimit(double seconds) { BattlefieldTimeWarpLimit += seconds; }
  void HoldResetTimersAtZero() { UnitResetOn = WaveResetOn = 1; }

  // A type's fields by number (1 to 5).
  double& Quantity(int troop);
  double Quantity(int troop) const;
  BigValue& Attack(int troop);
  double& Death(int troop);
  double& Price(int troop);
  double& AttackTime(int troop);
  double& Speed(int troop);
  std::int32_t& DeathRoll(int troop);

  GameManager* GM = nullptr;
  OpenCloseFeature* OCF = nullptr;
  ReincarnationBonus* RB = nullptr;
  platform::IRandom* Rand = nullptr;  // the death rolls: the platform's, set at Start (tests may replace it)

  // Not saved.
  std::array<double, kTroopCount> UnitSpeed{};  // Unit<N>Speed: progress towards the next attack
  double TimeWarpPower = 0;
  std::string DEReward;
  BigValue AtkBonusBD;
  double CoDBonusGobSkill = 0;
  double SpdBonusSucSkill = 0;
  double AtkBonusGolSkill = 0;
  BattlefieldDisplay Display;  // what the tab shows, written while it is open
  // The ready markers and overlays, kept for the tab and the tests.
  bool ResetMarkersShown = false;
  bool WaveMarkersShown = false;

  // Saved.
  double DemonicEssence = 0;
  double DailyUnitResetTimer = 0;
  double WeeklyBattlefieldResetTimer = 0;
  double BattlefieldAttackTimer = 0;
  double BattlefieldLevel = 0;
  double BattlefieldIFLevel = 0;
  BigValue BattlefieldIFCurrentHPBD;
  BigValue BattlefieldIFMaxHPBD;
  BigValue BattlefieldCurrentHPBD;
  BigValue BattlefieldMaxHPBD;
  double Unit1Quantity = 0;
  BigValue Unit1AtkBD;
  double Unit1CoD = 0;
  double Unit1Price = 0;
  double Unit1AtkTime = 0;
  double Unit2Quantity = 0;
  BigValue Unit2AtkBD;
  double Unit2CoD = 0;
  double Unit2Price = 0;
  double Unit2AtkTime = 0;
  double Unit2Bought = 0;
  double Unit3Quantity = 0;
  BigValue Unit3AtkBD;
  double Unit3CoD = 0;
  double Unit3Price = 0;
  double Unit3AtkTime = 0;
  double Unit4Quantity = 0;
  BigValue Unit4AtkBD;
  double Unit4CoD = 0;
  double Unit4Price = 0;
  double Unit4AtkTime = 0;
  double Unit5Quantity = 0;
  BigValue Unit5AtkBD;
  double Unit5CoD = 0;
  double Unit5Price = 0;
  double Unit5AtkTime = 0;
  double BattlefieldTimeWarp = 0;
  double BattlefieldTimeWarpLimit = 0;
  std::int32_t TimeWarpOnOff = 0;
  std::int32_t UnitResetOn = 0;
  std::int32_t WaveResetOn = 0;
  std::int32_t Unit1Death = 0;
  std::int32_t Unit2Death = 0;
  std::int32_t Unit3Death = 0;
  std::int32_t Unit4Death = 0;
  std::int32_t Unit5Death = 0;
  double DELife = 0;

 private:
  void BindTab();
  void Act(BattlefieldPanel::Action action);
  void WriteTab();
  void PageDisplay();         // the first open page's bars and counts
  void WarpStopAndMarkers();  // the frame's warp stop below 99.5 s, then the ready markers
  // One twin step of length d: the three countdowns, the resets due, the counter-attack, the attack record.
  void ClockStep(double d, bool warp);

  // A card's text is made again only when what it shows moved.
  struct CardInputs {
    double quantity = -1, death = 0, price = 0;
    BigValue attack;
    int numberFormat = -1;
  };
  void WriteCard(int troop);

  // UnitStats' inputs and the stats it wrote from them, bit for bit.
  using UnitStatsKey = InputKey<96>;
  KeptResult<96, bool> keptUnitStats_;

  bool wired_ = false;
  bool tabWasShown_ = false;
  std::unique_ptr<BattlefieldPanel::Binding> binding_;
  std::array<CardInputs, kTroopCount> cardInputs_{};
  // Per troop: the hit of the fight tick (quantity × attack × the warp's factor) with what it was made from;
  // those move with a purchase, a counter-attack, the stats' refresh or the warp, not every tick.
  struct HitMemo {
    bool valid = false;
    double quantity = 0, warp = 0;
    BigValue attack, hit;
  };
  std::array<HitMemo, kTroopCount> hits_{};
};

}  // namespace vork
