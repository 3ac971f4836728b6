/*
 * Ties each troop type's tuned numbers to pointers to the members that hold its state, so one loop
 * can serve all five types. The rows hold no state themselves: a caller applies a pointer to its
 * own BattlefieldMain or BattlefieldUpgrade object.
 */
#include "battlefield/TroopTable.h"

#include <iterator>
#include <stdexcept>

#include "battlefield/BattlefieldMain.h"
#include "battlefield/BattlefieldUpgrade.h"

namespace vork::battlefield {
namespace {

using M = BattlefieldMain;
using U = BattlefieldUpgrade;
namespace cb = content::battlefield;

// clang-format off
const TroopFields kFields[] = {
    {cb::kTroops[0], &M::Unit1Quantity, &M::Unit1AtkBD, &M::Unit1CoD, &M::Unit1Price, &M::Unit1AtkTime, &M::Unit1Death,
     &U::Unit1AtkUpgradeLevel, &U::Unit1CoDUpgradeLevel, &U::Unit1SpeedUpgradeLevel},
    {cb::kTroops[1], &M::Unit2Quantity, &M::Unit2AtkBD, &M::Unit2CoD, &M::Unit2Price, &M::Unit2AtkTime, &M::Unit2Death,
     &U::Unit2AtkUpgradeLevel, &U::Unit2CoDUpgradeLevel, &U::Unit2SpeedUpgradeLevel},
    {cb::kTroops[2], &M::Unit3Quantity, &M::Unit3AtkBD, &M::Unit3CoD, &M::Unit3Price, &M::Unit3AtkTime, &M::Unit3Death,
     &U::Unit3AtkUpgradeLevel, &U::Unit3CoDUpgradeLevel, &U::Unit3SpeedUpgradeLevel},
    {cb::kTroops[3], &M::Unit4Quantity, &M::Unit4AtkBD, &M::Unit4CoD, &M::Unit4Price, &M::Unit4AtkTime, &M::Unit4Death,
     &U::Unit4AtkUpgradeLevel, &U::Unit4CoDUpgradeLevel, &U::Unit4SpeedUpgradeLevel},
    {cb::kTroops[4], &M::Unit5Quantity, &M::Unit5AtkBD, &M::Unit5CoD, &M::Unit5Price, &M::Unit5AtkTime, &M::Unit5Death,
     &U::Unit5AtkUpgradeLevel, &U::Unit5CoDUpgradeLevel, &U::Unit5SpeedUpgradeLevel},
};
// clang-format on
static_assert(std::size(kFields) == cb::kTroopCount);

}  // namespace

// Views a constant static array, so the span stays valid after the call. Index 0 is troop 1.
std::span<const TroopFields> Troops() { return kFields; }

// Takes the troop number, not the index: 1 gives row 0 and 5 gives row 4, while 0 or 6 throws
// std::out_of_range.
const TroopFields& TroopOf(int troop) {
  if (troop < 1 || troop > cb::kTroopCount) throw std::out_of_range("no troop type " + std::to_string(troop));
  return kFields[troop - 1];
}

}  // namespace vork::battlefield
