// The time banks of the offline pass: time away that features keep to spend later. The alchemy lab banks it
// as time warp from a pet stage of 275 (the tick spends it); the battlefield's time warp, the daily reset clock
// and the companions' experience injector join here when their offline rules land.
#include "companions/AlchemyLab.h"
#include "core/GameManager.h"
#include "offline/OfflineSections.h"

namespace vork::offline {

void TimeBanks(const OfflinePass& pass) { pass.gm.AL->AddTimeAway(pass.span); }

}  // namespace vork::offline
