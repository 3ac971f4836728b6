// The time banks of the time away. The battlefield's: from minion stage 165 with the first dimensional portal
// beaten, the seconds away go to the battlefield's warp bank, up to its limit; the army, the wave and the
// battlefield's clocks stand still. The daily reset clock and the experience injector are still to come.
#include "adventure/FightAction.h"
#include "adventure/MinionMain.h"
#include "adventure/MonsterPop.h"
#include "battlefield/BattlefieldMain.h"
#include "core/GameManager.h"
#include "offline/OfflineSections.h"

namespace vork::offline {

void TimeBanks(const OfflinePass& pass) {
  GameManager& gm = pass.gm;
  const MonsterPop* portals = gm.PM != nullptr && gm.PM->FA != nullptr ? gm.PM->FA->MP : nullptr;
  if (gm.PetStage >= 165 && portals != nullptr && portals->DimensionalDead >= 1) gm.BFM->BankTimeWarp(pass.span);
}

}  // namespace vork::offline
