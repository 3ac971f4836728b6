// Item: one entry of the item catalogue, authored content the inventory loads with the scene. The game never
// copies a gear piece or gem: the player owns an entry at most once, and owning it again raises its level,
// which lives in the cell that holds it.
#pragma once

#include <cstdint>
#include <string>

#include "items/Quality.h"

namespace vork {

class Armor;
class Bag;
class InventoryScript;
class SlotScript;

class Item {
 public:
  Item() = default;
  Item(const Item&) = default;  // the bags are built from copies of the bag template
  Item& operator=(const Item&) = delete;
  virtual ~Item() = default;

  std::int32_t itemID = 0;  // the save record, the loadouts and the crafting features name items by it
  std::string icon;         // sprite name
  std::string type;         // free label, shown in parentheses after the level
  std::int32_t stackSize = 1;
  // The cell that last took the item (bag or character cell); none while it was never placed. Not owned,
  // and not cleared when the item leaves the cell.
  SlotScript* slot = nullptr;
  std::string MyTitle;
  Quality quality = Quality::Common;

  InventoryScript* inventory = nullptr;  // the catalogue's owner; not owned

  const std::string& MyIcon() const { return icon; }
  // The cell that holds the item now: `slot` while that cell still holds this item, else none. A cell that
  // was emptied and then took another item says nothing about this one.
  SlotScript* HeldIn() const;
  // The item's level: the count of the cell that holds it, 0 when none does.
  std::int32_t Count() const;
  // One level less, through the cell's RemoveItem; nothing when no cell holds the item.
  void Remove();

  // The coloured title, "<color=#FFFFFF>title</color>".
  virtual std::string GetDescription() const;
  virtual Armor* AsArmor() { return nullptr; }
  virtual const Armor* AsArmor() const { return nullptr; }
  virtual Bag* AsBag() { return nullptr; }
};

}  // namespace vork
