// The bags: the bag template (Bag, catalogue entry 0) of which the inventory builds copies, the bag window
// of cells each copy makes (BagScript) and the bag-bar buttons that show them (BagButton). The game builds
// two, the gear bag and the gem bag; the import of the old four-bag inventory builds two more for a moment.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "items/Item.h"
#include "items/SlotScript.h"

namespace vork {

class BagButton;
class BagScript;

class Bag : public Item {
 public:
  std::int32_t slots = 0;  // cells to build
  BagScript* MyBagScript = nullptr;
  BagButton* MyBagButton = nullptr;

  // Builds the bag's window of `slots` cells (hidden) and lists the bag on a free bag button; nothing when
  // four bags are listed.
  void Use();
  Bag* AsBag() override { return this; }
};

class BagScript {
 public:
  BagScript(InventoryScript& inventory, Bag& bag);

  std::vector<std::unique_ptr<SlotScript>> slots;
  float InventoryWidth = 0;
  std::int32_t TargetBag = -1;  // 0 the gear bag, 1 the gem bag
  // The window's visibility group and active flag.
  float alpha = 0;
  bool blocksPointer = false;
  bool activeSelf = true;
  Bag& bag;

  void AddSlots(std::int32_t slotCount);
  bool IsOpen() const { return alpha > 0; }
  // Opening closes the window opened last; each open or close also switches the character area's views.
  void OpenClose(bool open);
  std::vector<Item*> GetItems() const;  // the items of the non-empty cells, in cell order
  // The first empty cell that accepts `item` takes it with level 1 (the old inventory's import).
  bool AddItem(Item* item);

 private:
  InventoryScript& inventory_;
};

class BagButton {
 public:
  explicit BagButton(InventoryScript& inventory) : inventory_(&inventory) {}

  std::string full = "BagFull", empty = "BagEmpty";
  std::string sprite = empty;  // what the button shows

  Bag* MyBag() const { return bag_; }
  void SetMyBag(Bag* bag);
  // Only the left button counts, and not while Left Shift is held: opens the bag's window or closes it.
  void OnPointerClick(ClickButton button, bool leftShiftHeld);
  // Takes the bag out of the inventory: its window goes, its items return to the inventory with level 1.
  void RemoveBag();

 private:
  InventoryScript* inventory_;
  Bag* bag_ = nullptr;
};

}  // namespace vork
