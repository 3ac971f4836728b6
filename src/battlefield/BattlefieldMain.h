// BattlefieldMain (battlefield): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>

#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

class BattlefieldMain : public platform::Component {
 public:
  // Reincarnation's banking: the essence earned in the life starts again from 0.
  void ClearLifeEssence() { DELife = 0; }

  // Challenge 20 sets the battlefield's level and hit points aside and restarts at level 0 with the first
  // wave's hit points; its end copies them back.
  void IFChallenge20Reset(double firstWaveHP) {
    BattlefieldIFLevel = BattlefieldLevel;
    BattlefieldIFCurrentHPBD = BattlefieldCurrentHPBD;
    BattlefieldIFMaxHPBD = BattlefieldMaxHPBD;
    BattlefieldLevel = 0;
    BattlefieldCurrentHPBD = BigValue(firstWaveHP);
    BattlefieldMaxHPBD = BigValue(firstWaveHP);
  }
  void ExitChallenge20Reset() {
    BattlefieldLevel = BattlefieldIFLevel;
    BattlefieldCurrentHPBD = BattlefieldIFCurrentHPBD;
    BattlefieldMaxHPBD = BattlefieldIFMaxHPBD;
  }
  // The first wave's hit points, lowered by the two wave-HP upgrades and two cooking bonuses.
  static double FirstWaveHP(double demonicWaveHPLevel, double hellSpiritWaveHPLevel, double line15Buff,
                            double row5Perma) {
    return 250000 / (demonicWaveHPLevel / 50 + 1) / (hellSpiritWaveHPLevel / 50 + 1) / (line15Buff + 1) /
           (row5Perma + 1);
  }

  // The soul shop's Battlefield Time Warp (a larger bank) and Battlefield Reset Timer (both reset timers stop
  // at 0 until clicked).
  void RaiseTimeWarpLimit(double seconds) { BattlefieldTimeWarpLimit += seconds; }
  void HoldResetTimersAtZero() { UnitResetOn = WaveResetOn = 1; }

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
};

}  // namespace vork
