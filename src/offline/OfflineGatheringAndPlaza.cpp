// The gathering nodes over the time away and, after them, the plaza's automatic prestige. The nodes' own
// offline work (their rates, the heading and the three nodes' lines) lands with the offline gathering
// rules, in front of the plaza's step, which must see the stocks the nodes have just raised.
#include "offline/OfflineSections.h"
#include "offline/TimeSpanComponent.h"
#include "towns/AutoPrestige.h"

namespace vork::offline {

void GatheringAndPlazaPrestige(const OfflinePass& pass) {
  // Whatever the gathering mode: the whole cycles the span, the mana and the stocks allow.
  if (const auto text = pass.tsc.AUP->OfflineAutoPrestige(pass.span, pass.tsc.ManaGained)) {
    pass.Write("\n");
    pass.Write(*text);
  }
}

}  // namespace vork::offline
