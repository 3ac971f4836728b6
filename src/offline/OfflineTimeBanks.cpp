// The time banks of the offline pass: time away that features keep to spend later. The alchemy lab banks it
// as time warp from a pet stage of 275 (the tick spends it); the battlefield banks it as its warp from minion
// stage 165 with the first dimensional portal beaten, up to its limit (the army, the wave and its clocks stand
// still). The daily reset clock and the companions' experience injector join here when their offline rules
// land.
#include "adventure/FightAction.h"
#include "adventure/MinionMain.h"
#include "adventure/MonsterPop.h"
#include "battlefield/BattlefieldMain.h"
#include "companions/AlchemyLab.h"
#include "core/GameManager.h"
#include "offline/OfflineSections.h"

namespace vork::offline {

void TimeBanks(const OfflinePass& pass) {
  GameManager& gm = pass.gm;
  gm.AL->AddTimeAway(pass.span);
  const MonsterPop* portals = gm.PM != nullptr && gm.PM->FA != nullptr ? gm.PM->FA->MP : nullptr;
  if (gm.PetStage >= 165 && portals != nullptr && portals->DimensionalDead >= 1) gm.BFM->BankTimeWarp(pass.span);
}

}  // namespace vork::offline
