// The five troop types as one table: the tuned numbers of content/BattlefieldTables.h and, per type, the
// fields of BattlefieldMain and BattlefieldUpgrade that hold its state. Every rule walks this table.
#pragma once

#include <cstdint>
#include <span>

#include "content/BattlefieldTables.h"
#include "platform/BigValue.h"

namespace vork {

class BattlefieldMain;
class BattlefieldUpgrade;

namespace battlefield {

struct TroopFields {
  const content::battlefield::Troop& troop;
  double BattlefieldMain::*quantity;
  BigValue BattlefieldMain::*attack;
  double BattlefieldMain::*death;
  double BattlefieldMain::*price;
  double BattlefieldMain::*attackTime;
  std::int32_t BattlefieldMain::*deathRoll;
  double BattlefieldUpgrade::*attackLevel;
  double BattlefieldUpgrade::*deathLevel;
  double BattlefieldUpgrade::*speedLevel;
};

// By troop number - 1.
std::span<const TroopFields> Troops();
const TroopFields& TroopOf(int troop);  // 1 to 5

}  // namespace battlefield
}  // namespace vork
