// The item catalogue's file (content/data/items/catalogue.json) and its checks. One entry per line, in
// catalogue order (the loot rolls, the boss claims and the tutorial gift name entries by position):
//   {"kind": "Bag", "id": 1, "title": "Bag", "icon": "Bag", "type": "Bag", "quality": "Common", "stackSize": 1,
//    "slots": 0}
//   {"id": 2, "title": ..., "icon": ..., "type": ..., "quality": "Common", "stackSize": 25, "slot": "Shield",
//    "zone": 0, "lines": ["flavour", ...], "stats": {"Defense": [base, perLevel], "EvadeChance": base}}
// "kind" is "Armor" when left out; "lines" holds up to three flavour lines; a stat left out is 0, a stat
// given as one number has no per-level part (EvadeChance and PowerRefill take only that form).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "items/ArmorType.h"
#include "items/Item.h"

namespace vork {

inline constexpr std::string_view kCatalogueFile = "items/catalogue.json";
inline constexpr std::size_t kCatalogueMinimum = 489;  // positions 0 to 488 are named by other features

using Catalogue = std::vector<std::unique_ptr<Item>>;

struct CatalogueLoad {
  Catalogue items;                  // empty when anything could not be read
  std::vector<std::string> errors;  // what could not be read, with the entry's position
};

// Reads a catalogue text. A text with any error gives no items: positions are meaningful, so a catalogue
// with a hole or a shifted entry would give the wrong items everywhere.
CatalogueLoad ParseCatalogue(std::string_view text);
// The rules every catalogue keeps (the inventory's geometry and lookups rely on them): enough entries,
// entry 0 a bag and every other entry a gear piece or gem, ids of 1 or more and unique, qualities, slot
// types and zones in range, stack sizes of 1 or more, stats finite and not negative, and no two entries of
// one slot type in one zone (each has a cell of its own in the zone layout). One line per fault.
std::vector<std::string> ValidateCatalogue(const Catalogue& items);

// The bags' size, from the catalogue's gear pieces and gems, owned or not: each bag has as many rows as its
// highest zone plus one, or as its fullest column holds entries, whichever is more.
struct BagGeometry {
  std::int32_t gearRows = 0, gemRows = 0;
  std::array<std::int32_t, kArmorTypeCount> perColumn{};  // entries per inventory index
};
BagGeometry GeometryOf(const Catalogue& items);

// The game's catalogue, read and checked once per run; the errors of a broken file come with it.
const CatalogueLoad& AuthoredCatalogue();
// A fresh copy of catalogue entries (each scene owns its own: entries carry their cell and sort mark).
Catalogue CopyCatalogue(const Catalogue& items);

}  // namespace vork
