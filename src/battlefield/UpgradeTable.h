// The two upgrade shops as tables: the tuned numbers of content/BattlefieldTables.h and the BattlefieldUpgrade
// fields that hold each upgrade's level and price.
#pragma once

#include <span>

#include "content/BattlefieldTables.h"

namespace vork {

class BattlefieldUpgrade;

namespace battlefield {

struct HellManaRow {
  const content::battlefield::HellManaUpgrade& upgrade;
  double BattlefieldUpgrade::*level;
  double BattlefieldUpgrade::*price;
};
struct DemonicRow {
  const content::battlefield::DemonicUpgrade& upgrade;
  double BattlefieldUpgrade::*level;
  double BattlefieldUpgrade::*cost;
};

std::span<const HellManaRow> HellManaRows();  // selectors 6 to 20
std::span<const DemonicRow> DemonicRows();    // selectors 21 to 36

}  // namespace battlefield
}  // namespace vork
