// WorldBossClaims (items and inventory): how the world bosses' unique items reach the inventory. Each of the
// 29 unique items is one fixed catalogue position, given one level a claim; the Endavers mount gives a number
// of levels that grows with the stage record. The claims go through InventoryScript::AddItem and ignore its
// result (a full bag decides there). The 29 are in the rewards' item order: Dullahan's five, then six each of
// Galg, Kane, Auburned and Terra Scraper.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "items/ArmorType.h"

namespace vork {

class InventoryScript;

namespace WorldBossClaims {

inline constexpr int kUniqueItems = 29;
inline constexpr std::int32_t kEndaversMountPosition = 488;

struct Claim {
  std::string_view operation;  // the claim's name in the inventory ("ClaimItemTier3")
  std::int32_t position;       // catalogue position (not the item id)
  ArmorType slot;              // what the reward's notice calls it ("Helm" is a head, "Glove" the hands)
};

// The claims in the rewards' item order. The positions are not in item order for Dullahan and Galg. The
// catalogue entry at each position carries the name the boss's log gives the item and this slot (the
// catalogue test holds them together).
const std::array<Claim, kUniqueItems>& Claims();

// One level of unique item `index` (0..28); an index outside the table claims nothing.
void ClaimUniqueItem(InventoryScript& inventory, int index);
// The Endavers mount at stage record `petStage`, with EndaversMountLevels levels.
void ClaimEndaversMount(InventoryScript& inventory, double petStage);
// Triangle(floor((stage - 790) / 10)) x ((stage - 800) / 1000 + 1), truncated to a 32-bit integer: 1 at 800,
// 3 at 810, 277 at 1,000.
std::int32_t EndaversMountLevels(double petStage);

}  // namespace WorldBossClaims
}  // namespace vork
