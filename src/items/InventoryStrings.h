// The inventory in the save record: four texts, each an int array in the wrapper form {"Items":[12,-1,7]}
// (equipped ids and levels in characterSlots order, then the ids and levels of every gear-bag cell followed
// by every gem-bag cell), and the old saves' single inventory text with its four bags of 42 cells, which
// the import turns into today's gear bag and gem bag.
//
// A save is outside input: a text that is not an inventory string reads as an empty list, and every entry
// that cannot be placed (an unknown id, a missing or non-positive level, more entries than cells, an item of
// another slot type) is left out with a log line. Nothing is indexed on the save's word.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "save/format/NetTypes.h"

namespace vork {

class InventoryScript;

namespace JsonHelper {
// The inventory string of `array`: compact, or over several lines with four-space indents.
std::string ToJson(std::span<const std::int32_t> array, bool prettyPrint = false);
// The value of "Items": nothing when the text is not an object with an "Items" array. An entry that is not a
// 32-bit whole number reads as 0 (an empty entry), so the entries after it keep their places.
std::optional<std::vector<std::int32_t>> FromJson(std::string_view text, std::string* problem = nullptr);
}  // namespace JsonHelper

struct InventoryStringSet {
  NetString equippedIDs, equippedLevels, inventoryIDs, inventoryLevels;
};

namespace InventoryStrings {

InventoryStringSet Write(const InventoryScript& inventory);
// Before a restore: every bag cell, every character cell, every catalogue entry's cell link.
void Clear(InventoryScript& inventory);
// The four strings back into the gear bag (emptied first), the character cells and the bags; the selector
// is rebuilt. The caller sets the saved selector position next, then calls Restored.
void RestoreItems(InventoryScript& inventory, const InventoryStringSet& saved);
// The layout at the saved position, the gear bag's width, the name of a loadout that matches what is worn.
void Restored(InventoryScript& inventory);
// The old inventory text: equipment, the old bags, gems to the gem bag and gear to the gear bag, the two
// extra bags removed, then the layout. A text that is not the old record changes nothing.
void OldInventory(InventoryScript& inventory, std::string_view text);

}  // namespace InventoryStrings

}  // namespace vork
