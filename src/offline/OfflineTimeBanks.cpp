// The banks of time that play spends later. The battlefield banks it as its warp from minion stage 165 with the first
// dimensional portal beaten, up to its limit (the army, the wave and its clocks stand still); the daily reset clock
// takes it off its countdown; the companions' experience injector keeps it.
#include "adventure/FightAction.h"
#include "adventure/MinionMain.h"
#include "adventure/MonsterPop.h"
#include "battlefield/BattlefieldMain.h"
#include "companions/WaifuMain.h"
#include "core/GameManager.h"
#include "offline/OfflineSections.h"
#include "shops/DailyReward.h"

namespace vork::offline {
namespace {

constexpr double kTimeWarpPetStage = 165;
constexpr double kInjectorPetStage = WaifuMain::kUnlockPetStage;

}  // namespace

void TimeBanks(const OfflinePass& pass) {
  GameManager& gm = pass.gm;
  const double s = pass.span;
  const MonsterPop* portals = gm.PM != nullptr && gm.PM->FA != nullptr ? gm.PM->FA->MP : nullptr;
  if (gm.PetStage >= kTimeWarpPetStage && portals != nullptr && portals->DimensionalDead >= 1) gm.BFM->BankTimeWarp(s);
  // The missed daily resets follow in play, one every 0.05 s.
  gm.DR->TakeTimeAway(s);
  if (gm.PetStage >= kInjectorPetStage) gm.WM->OfflineTime += s;
}

}  // namespace vork::offline
