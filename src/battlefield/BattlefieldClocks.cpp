// The clocks: the twin timer steps (ResetTimer while the warp is off, TimeWarpOn while it is on), the unit and
// wave resets with their switches, the warp button and its stop, challenge 20's set-aside wave, the clock texts.
#include <algorithm>

#include "achievements/BattlefieldAchievements.h"
#include "battlefield/BattlefieldHellSpiritShop.h"
#include "battlefield/BattlefieldMain.h"
#include "battlefield/BattlefieldTexts.h"
#include "battlefield/BattlefieldUpgrade.h"
#include "battlefield/TroopTable.h"
#include "core/GameManager.h"
#include "fishing/CookingMain.h"
#include "shops/SoulShop.h"
#include "shops/TrophyMain.h"
#include "towns/PlazaPrestige.h"

namespace vork {
namespace {

namespace cb = content::battlefield;

}  // namespace

// Gates both twin steps: until hell mana flows or a plaza prestige has been made, neither of them
// moves a timer or spends the warp bank. WarpStopAndMarkers also uses it to hold back the wave
// markers.
bool BattlefieldMain::ClocksRun() const { return GM->HellManaPerTick > 0 || GM->PP->PlazaPrestigeCount > 0; }

// Each level term divides the base by level / 50 + 1, so both upgrades at 50 quarter the period. A
// period is read only when the timer restarts, so a new level does not alter the countdown already
// running.
double BattlefieldMain::UnitResetPeriod() const {
  const GameManager& g = *GM;
  return cb::kUnitResetPeriod / (g.BFU->DemonicUpgradeResetTimerLevel / 50 + 1) /
         (g.BFHS->HellSpiritUpgradeResetTimerLevel / 50 + 1) * (1 - g.TM->BFTimer10Bonus) * (1 - g.TM->BFTimer20Bonus);
}

double BattlefieldMain::WaveResetPeriod() const {
  const GameManager& g = *GM;
  return cb::kWaveResetPeriod / (g.BFU->DemonicUpgradeResetTimerLevel / 50 + 1) /
         (g.BFHS->HellSpiritUpgradeResetTimerLevel / 50 + 1) * (1 - g.TM->BFTimer10Bonus) * (1 - g.TM->BFTimer20Bonus);
}

// Equals WaveHP(0) except under the army-general challenge, whose exponent is not applied here.
// The divisors are written out in both methods, so a change to one must be made in the other too.
double BattlefieldMain::FirstWaveHP() const {
  const GameManager& g = *GM;
  return cb::kFirstWaveHP / (g.BFU->DemonicUpgradeWaveHPLevel / 50 + 1) /
         (g.BFHS->HellSpiritUpgradeWaveHPLevel / 50 + 1) / (g.CM->Line15Buff + 1) / (g.CM->Row5Perma + 1);
}

// ---- the twin steps ----

void BattlefieldMain::ResetTimer() {
  // At flag 0 only this twin passes and at 1 only TimeWarpOn does, so the two never both act on
  // the same flag value.
  if (!wired_ || !ClocksRun() || TimeWarpOnOff != 0) return;
  ClockStep(1, false);
}

void BattlefieldMain::TimeWarpOn() {
  if (!wired_ || !ClocksRun() || TimeWarpOnOff != 1) return;
  // A warped step takes up to 100, or whatever is left: a bank of 130 gives a step of 100, then
  // one of 30 if the warp is still on.
  ClockStep(std::min(100.0, BattlefieldTimeWarp), true);
}

void BattlefieldMain::ClockStep(double d, bool warp) {
  // A timer at or below 0 is no longer lowered, so in click mode a due reset simply waits for its
  // button.
  if (DailyUnitResetTimer > 0) DailyUnitResetTimer -= d;
  if (WeeklyBattlefieldResetTimer > 0) WeeklyBattlefieldResetTimer -= d;
  BattlefieldAttackTimer -= d;
  // A switch at 0 means automatic. One reset at most runs per step: a timer at 5 falls to -95 in a
  // step of 100, and a period under 95 would leave it due again.
  if (DailyUnitResetTimer <= 0 && UnitResetOn == 0) {
    UnitReset();
    DailyUnitResetTimer += UnitResetPeriod();  // the overshoot below 0 carries over
  }
  if (WeeklyBattlefieldResetTimer <= 0 && WaveResetOn == 0) {
    WeeklyBattlefieldResetTimer += WaveResetPeriod();
    WaveReset();
  }
  // CounterAttack sets its timer afresh, dropping the overshoot. It sees level 0 if the wave has
  // just restarted, and the army is measured only after its losses.
  if (BattlefieldAttackTimer <= 0) CounterAttack();  // at most once a step, however long the step
  const BigValue army = ArmyAttack();
  if (army > GM->BFA->BattlefieldHighestAtkCurrentBD) GM->BFA->BattlefieldHighestAtkCurrentBD = army;
  if (warp) BattlefieldTimeWarp = std::max(0.0, BattlefieldTimeWarp - d);
  TimerDisplay();
}

void BattlefieldMain::TimerDisplay() {
  if (!PageShown(Page::Units) && !PageShown(Page::Buildings) && !PageShown(Page::HellManaShop)) return;
  Display.unitResetTime = BattlefieldTexts::Clock(DailyUnitResetTimer);
  Display.waveResetTime = BattlefieldTexts::Clock(WeeklyBattlefieldResetTimer);
  Display.warpTime = BattlefieldTexts::WarpClock(BattlefieldTimeWarp);
}

// ---- the resets ----

void BattlefieldMain::UnitReset() {
  // Only the prices return to the table's values; the troops owned stay.
  for (const battlefield::TroopFields& t : battlefield::Troops()) this->*t.price = t.troop.price;
}

void BattlefieldMain::WaveReset() {
  const BigValue first(FirstWaveHP());
  BattlefieldMaxHPBD = BattlefieldCurrentHPBD = first;
  BattlefieldLevel = 0;
  // A wave set aside for challenge 20 starts again too.
  BattlefieldIFLevel = 0;
  BattlefieldIFMaxHPBD = BattlefieldIFCurrentHPBD = first;
}

void BattlefieldMain::ClickUnitReset() {
  if (!wired_ || UnitResetOn != 1 || DailyUnitResetTimer > 0) return;
  UnitReset();
  // Assigned, not added as in ClockStep: after a click the full period runs, whatever the timer
  // had fallen to below 0.
  DailyUnitResetTimer = UnitResetPeriod();
  TimerDisplay();
}

void BattlefieldMain::ClickWaveReset() {
  if (!wired_ || WaveResetOn != 1 || WeeklyBattlefieldResetTimer > 0) return;
  WeeklyBattlefieldResetTimer = WaveResetPeriod();
  WaveReset();
  TimerDisplay();
}

void BattlefieldMain::UnitResetSwitch() {
  if (!wired_ || GM->SS->BattlefieldReset != 1) return;
  // 1 hands the reset to the button, 0 back to ClockStep, which then carries out an overdue reset
  // on its next step.
  UnitResetOn = UnitResetOn == 1 ? 0 : 1;
  Display.unitResetOff = UnitResetOn == 0;
}

void BattlefieldMain::WaveResetSwitch() {
  if (!wired_ || GM->SS->BattlefieldReset != 1) return;
  WaveResetOn = WaveResetOn == 1 ? 0 : 1;
  Display.waveResetOff = WaveResetOn == 0;
}

// ---- the warp ----

void BattlefieldMain::TimeWarpStart() {
  // Stopping is possible at any bank, starting only from 10 up.
  if (TimeWarpOnOff == 1) {
    TimeWarpOnOff = 0;
  } else if (TimeWarpOnOff == 0 && BattlefieldTimeWarp >= 10) {
    TimeWarpOnOff = 1;
  }
  Display.warpOff = TimeWarpOnOff == 0;
}

void BattlefieldMain::BankTimeWarp(double seconds) {
  // Seconds beyond the limit are lost: with a limit of 1000, 990 plus 30 banks 1000.
  BattlefieldTimeWarp = std::min(BattlefieldTimeWarpLimit, BattlefieldTimeWarp + seconds);
}

void BattlefieldMain::WarpStopAndMarkers() {
  // Whatever is left in the bank is kept, and the clocks go back to ResetTimer's steps of 1.
  if (BattlefieldTimeWarp < 99.5 && TimeWarpOnOff == 1) {
    TimeWarpOnOff = 0;
    Display.warpOff = true;
  }
  ResetMarkersShown =
      (UnitResetOn == 1 && DailyUnitResetTimer <= 0) || (WaveResetOn == 1 && WeeklyBattlefieldResetTimer <= 0);
  // Exact equality works because the resets assign both values from one number; the first hit on
  // wave 0 ends it.
  WaveMarkersShown = ClocksRun() && BattlefieldCurrentHPBD == BattlefieldMaxHPBD && BattlefieldLevel == 0;
  Display.resetMarkers = ResetMarkersShown;
  Display.waveMarkers = WaveMarkersShown;
}

// ---- challenge 20 ----

void BattlefieldMain::IFChallenge20Reset() {
  // The copies must come before the overwrite below. A second call before the exit would replace
  // the set-aside wave with the challenge's own.
  BattlefieldIFLevel = BattlefieldLevel;
  BattlefieldIFCurrentHPBD = BattlefieldCurrentHPBD;
  BattlefieldIFMaxHPBD = BattlefieldMaxHPBD;
  const BigValue first(FirstWaveHP());
  BattlefieldMaxHPBD = BattlefieldCurrentHPBD = first;
  BattlefieldLevel = 0;
}

void BattlefieldMain::ExitChallenge20Reset() {
  BattlefieldLevel = BattlefieldIFLevel;
  BattlefieldCurrentHPBD = BattlefieldIFCurrentHPBD;
  BattlefieldMaxHPBD = BattlefieldIFMaxHPBD;
}

}  // namespace vork
