#include "items/WorldBossClaims.h"

#include <cmath>

#include "core/base/Utils.h"
#include "items/InventoryScript.h"
#include "platform/CsNumeric.h"

namespace vork::WorldBossClaims {

const std::array<Claim, kUniqueItems>& Claims() {
  static constexpr std::array<Claim, kUniqueItems> kClaims = {{
      {"ClaimItemTier1", 55},          {"ClaimItemTier2", 56},          {"ClaimItemTier3", 59},
      {"ClaimItemTier4", 58},          {"ClaimItemTier5", 57},          {"ClaimGalgItem1", 131},
      {"ClaimGalgItem2", 130},         {"ClaimGalgItem3", 134},         {"ClaimGalgItem4", 133},
      {"ClaimGalgItem5", 132},         {"ClaimGalgItem6", 129},         {"ClaimKaneItem1", 240},
      {"ClaimKaneItem2", 241},         {"ClaimKaneItem3", 254},         {"ClaimKaneItem4", 264},
      {"ClaimKaneItem5", 286},         {"ClaimKaneItem6", 296},         {"ClaimAuburnedItem1", 332},
      {"ClaimAuburnedItem2", 342},     {"ClaimAuburnedItem3", 355},     {"ClaimAuburnedItem4", 368},
      {"ClaimAuburnedItem5", 378},     {"ClaimAuburnedItem6", 391},     {"ClaimTerraScraperItem1", 410},
      {"ClaimTerraScraperItem2", 420}, {"ClaimTerraScraperItem3", 430}, {"ClaimTerraScraperItem4", 440},
      {"ClaimTerraScraperItem5", 456}, {"ClaimTerraScraperItem6", 469},
  }};
  return kClaims;
}

void ClaimUniqueItem(InventoryScript& inventory, int index) {
  if (index < 0 || index >= kUniqueItems) return;
  inventory.AddItem(inventory.ItemAt(static_cast<std::size_t>(Claims()[index].position)), 1);
}

std::int32_t EndaversMountLevels(double petStage) {
  const double steps = std::floor((petStage - 790) / 10);
  return cs::ToInt32Truncate(Utils::Triangle(steps) * ((petStage - 800) / 1000 + 1));
}

void ClaimEndaversMount(InventoryScript& inventory, double petStage) {
  inventory.AddItem(inventory.ItemAt(kEndaversMountPosition), EndaversMountLevels(petStage));
}

}  // namespace vork::WorldBossClaims
