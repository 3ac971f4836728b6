// The hub's part of a reincarnation: what a new life starts with. AcceptReincarnation calls these in its one
// ordered list; the next-life gains join the caps, everything earned within the life goes back to 0.
#include <cmath>

#include "conjuring/AzamSpell.h"
#include "core/GameManager.h"
#include "prestige/AcceptChallenge.h"
#include "towns/PlazaPrestige.h"

namespace vork {

void GameManager::ResetSpellBonuses() {
  AbracaManaRefillPower = HocusManaPower = OpenManaPower = IzzyManaPower = SimsaExpBonus = AlakGoldBonus = 100;
}

void GameManager::ResetTownBonuses() { HouseGoldBonus = CottageManaTimerBonus = TempleBonus = 100; }

void GameManager::ResetManaForNewLife() {
  ManaLimitBD += NextLifeManaBD;
  NextLifeManaBD = BigValue(0);
  TotalManaBD = ManaCapBD() / BigValue(100);
  CurrentManaBD = TotalManaBD;
  ManaTickCurrent = 0;
}

void GameManager::ResetSpiritForNewLife() {
  TotalPower = 0;
  CurrentPower = 0;
  PowerLimit += std::floor(NextLifePower);
  // The refill is halved at every reincarnation until challenge 8 has been completed twice.
  if (AC->Challenge8Completion <= 1) PowerPerTick = std::floor(PowerPerTick * 0.5);
  NextLifePower = 0;
}

void GameManager::ResetStageForNewLife() {
  MaxStage = 0;
  Stage = 0;
  NextStage();
}

void GameManager::ClearShadowSpirit() {
  PowerShadow = 0;
  PowerTickCurrent = 0;
}

void GameManager::ClearShadows() {
  CurrentShadow = 0;
  TotalShadow = 0;
  // Only the Azam and plaza-perk factors of the base cost: the next spirit tick prices it in full.
  const double b = 1000 / (AZS->AzamPower / 100) * (1 - PP->ShadowCostPerkI / 100);
  ShadowPrice = std::pow(2.0, TotalShadow + 1) * b - PowerShadow - b;
}

void GameManager::ClearLifeTotals() {
  TrainingDamageBD = BigValue(0);
  TrainingDefenseBD = BigValue(0);
  GoldCurrentBD = BigValue(0);
  CurrentSlaves = 0;
  TotalSlaves = 0;
  TotalManaSpellBD = BigValue(0);
  TownTotalLevel = 0;
}

}  // namespace vork
