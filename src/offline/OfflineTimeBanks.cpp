// Two short sections of the offline pass: the banks of time that play spends later (the alchemy lab's time
// warp, the battlefield's, the daily reset clock, the companions' exp injector), and the event's snowballs.
#include "adventure/MonsterPop.h"
#include "adventure/PetFighting.h"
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
  gm.AL->AddTimeAway(s);  // the alchemy lab's time warp, from its pet stage
  BattlefieldMain& bf = *gm.BFM;
  if (gm.PetStage >= kTimeWarpPetStage && gm.PTF->MP->DimensionalDead >= 1)
    bf.BattlefieldTimeWarp = bf.BattlefieldTimeWarp + s > bf.BattlefieldTimeWarpLimit ? bf.BattlefieldTimeWarpLimit
                                                                                      : bf.BattlefieldTimeWarp + s;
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
