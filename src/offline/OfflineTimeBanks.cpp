// Two short sections of the offline pass: the banks of time that play spends later, and the event's snowballs.
// The alchemy lab banks the time away as time warp from a pet stage of 275 (the tick spends it); the battlefield
// banks it as its warp from minion stage 165 with the first dimensional portal beaten, up to its limit (the army,
// the wave and its clocks stand still); the daily reset clock takes it off its countdown; the companions'
// experience injector keeps it.
#include "adventure/FightAction.h"
#include "adventure/MinionMain.h"
#include "adventure/MonsterPop.h"
#include "battlefield/BattlefieldMain.h"
#include "companions/AlchemyLab.h"
#include "companions/WaifuMain.h"
#include "core/GameManager.h"
#include "offline/OfflineSections.h"
#include "platform/NumberFormat.h"
#include "shops/DailyReward.h"
#include "shops/GameEvent.h"

namespace vork::offline {
namespace {

constexpr double kTimeWarpPetStage = 165;
constexpr double kInjectorPetStage = 40;

}  // namespace

void TimeBanks(const OfflinePass& pass) {
  GameManager& gm = pass.gm;
  const double s = pass.span;
  gm.AL->AddTimeAway(s);
  const MonsterPop* portals = gm.PM != nullptr && gm.PM->FA != nullptr ? gm.PM->FA->MP : nullptr;
  if (gm.PetStage >= kTimeWarpPetStage && portals != nullptr && portals->DimensionalDead >= 1) gm.BFM->BankTimeWarp(s);
  // The missed daily resets follow in play, one every 0.05 s.
  gm.DR->TakeTimeAway(s);
  if (gm.PetStage >= kInjectorPetStage) gm.WM->OfflineTime += s;
}

// Credited in one amount: nothing is built while away, the bars' payouts in play build one snowman each.
void XMasEvent(const OfflinePass& pass) {
  GameEvent& ge = *pass.gm.GE;
  const double n = ge.SnowballsFor(pass.span);
  ge.SpookyMonsterHP += n;
  pass.Write("\nXMas Event.\n");
  pass.Write("Gained " + FormatDouble(n) + " Snowball\n");
}

}  // namespace vork::offline
