/*
 * Turns a claim index or a stage record into one AddItem call on the inventory passed in. Both
 * claim functions resolve a catalogue position to an item through ItemAt and then add levels to
 * it: one for a table row, a computed number for the mount. Nothing is remembered between calls,
 * so the caller decides how often a claim is made.
 */
#include "items/WorldBossClaims.h"

#include <cmath>

#include "core/base/Utils.h"
#include "items/InventoryScript.h"
#include "platform/CsNumeric.h"

namespace vork::WorldBossClaims {

// A row's place is its claim index, so moving a row changes what that index gives. The table is
// static, so the returned reference stays valid.
const std::array<Claim, kUniqueItems>& Claims() {
  using enum ArmorType;
  // The earring is worn in the ring cell and the belt in the accessory cell: the gear has no cell of their own.
  static constexpr std::array<Claim, kUniqueItems> kClaims = {{
      {"ClaimItemTier1", 55, Shield},          {"ClaimItemTier2", 56, Weapon},
      {"ClaimItemTier3", 59, Mount},           {"ClaimItemTier4", 58, Head},
      {"ClaimItemTier5", 57, Accessory},       {"ClaimGalgItem1", 131, Chest},
      {"ClaimGalgItem2", 130, Accessory},      {"ClaimGalgItem3", 134, Mount},
      {"ClaimGalgItem4", 133, Legs},           {"ClaimGalgItem5", 132, Feet},
      {"ClaimGalgItem6", 129, Weapon},         {"ClaimKaneItem1", 240, Head},
      {"ClaimKaneItem2", 241, Shield},         {"ClaimKaneItem3", 254, Mount},
      {"ClaimKaneItem4", 264, Accessory},      {"ClaimKaneItem5", 286, Weapon},
      {"ClaimKaneItem6", 296, Hands},          {"ClaimAuburnedItem1", 332, Chest},
      {"ClaimAuburnedItem2", 342, Ring},       {"ClaimAuburnedItem3", 355, Mount},
      {"ClaimAuburnedItem4", 368, Weapon},     {"ClaimAuburnedItem5", 378, Feet},
      {"ClaimAuburnedItem6", 391, Accessory},  {"ClaimTerraScraperItem1", 410, Shield},
      {"ClaimTerraScraperItem2", 420, Ring},   {"ClaimTerraScraperItem3", 430, Mount},
      {"ClaimTerraScraperItem4", 440, Head},   {"ClaimTerraScraperItem5", 456, Accessory},
      {"ClaimTerraScraperItem6", 469, Weapon},
  }};
  return kClaims;
}

void ClaimUniqueItem(InventoryScript& inventory, int index) {
  // The check has to come before the lookup, because operator[] on the array does not test its
  // index. Index 2 passes and gives position 59.
  if (index < 0 || index >= kUniqueItems) return;
  inventory.AddItem(inventory.ItemAt(static_cast<std::size_t>(Claims()[index].position)), 1);
}

std::int32_t EndaversMountLevels(double petStage) {
  // Whole steps of ten stages: at 905, floor(11.5) is 11, its triangle is 66, and 66 x 1.105 =
  // 72.93 is cut to 72 levels.
  const double steps = std::floor((petStage - 790) / 10);
  return cs::ToInt32Truncate(Utils::Triangle(steps) * ((petStage - 800) / 1000 + 1));
}

void ClaimEndaversMount(InventoryScript& inventory, double petStage) {
  inventory.AddItem(inventory.ItemAt(kEndaversMountPosition), EndaversMountLevels(petStage));
}

}  // namespace vork::WorldBossClaims
