// SlotScript: one cell of the inventory screen. It holds one catalogue item and its level; a bag cell lives
// in a bag window, a character cell (CharButton) wears one item of one ArmorType. Items move by clicks
// only: a click selects, a second click on the selected item wears it or takes it off. The cell also keeps
// what its pictures show (the bag layout writes the background, the greying and the max-level marker); the
// inventory panel copies that onto the screen.
#pragma once

#include <cstdint>
#include <string>

#include "items/ArmorType.h"

namespace vork {

class Armor;
class BagScript;
class InventoryScript;
class Item;

enum class ClickButton : std::uint8_t { Left, Right, Middle };

// A picture of a cell: its sprite, opacity and the grey drawing material (GrayScaleOn).
struct CellPicture {
  std::string sprite;
  float alpha = 1;
  bool grey = false;
  std::string color;  // a worn item's ghost: its quality colour
};

class SlotScript {
 public:
  SlotScript(InventoryScript& inventory, BagScript* bag);
  SlotScript(const SlotScript&) = delete;
  SlotScript& operator=(const SlotScript&) = delete;
  virtual ~SlotScript() = default;

  Item* slotItem = nullptr;            // may stay set after the count fell to 0; not owned
  std::int32_t itemCount = 0;          // the level of slotItem; 0 is an empty cell
  CellPicture icon{{}, 0, false, {}};  // the item picture: the item's icon, opaque from level 1, else transparent
  bool maxIconShown = false;           // the max-level marker (Visible / Hidden)
  bool maxIconGrey = false;
  bool forceMax = false;       // set by the layout on a cell that stands for a worn item at its maximum
  BagScript* MyBag = nullptr;  // the window that made the cell; none for character cells
  std::string forcedDescription;
  CellPicture background{"SlotBackground", 1, false, {}};  // the cell's own background, written by the layout

  bool IsEmpty() const { return itemCount == 0; }
  Item* SlotItem() const { return itemCount != 0 ? slotItem : nullptr; }
  Item* GetItem() const { return slotItem; }
  std::int32_t GetItemID() const;
  virtual bool IsCharacterSlot() const { return false; }

  virtual bool CanSetItem(const Item* item) const;
  virtual bool SetItem(Item* item, std::int32_t newItemCount, bool updateSlot);
  virtual bool StackItem(Item* item, std::int32_t count);
  virtual bool AddItem();     // one level more; false when empty or at the maximum
  virtual bool RemoveItem();  // one level less; false when empty
  virtual void Clear();

  bool SwapItems(SlotScript* from);      // the equip move (this is the character cell)
  bool SwapItemsSort(SlotScript* from);  // the layout move, without refreshes
  void UpdateSlot();                     // pictures, marker and the equipment sums
  void ToggleMaxIcon();
  void UseItem();
  void EquipItem();
  const std::string& GetDescription() const { return forcedDescription; }

  // Pointer handlers of the cell.
  void OnPointerClick(ClickButton button);
  void OnPointerEnter();
  void OnPointerExit();
  // What hovering shows: the held item's description, else forcedDescription ("" for nothing).
  std::string HoverText() const;

 protected:
  InventoryScript& inventory_;

 private:
  friend class InventoryScript;
  // The id this cell is counted under in the inventory's tally of held ids (none while empty); brought up to
  // date after every change of the item or the level.
  bool counted_ = false;
  std::int32_t countedID_ = 0;
  void Recount();
};

class CharButton : public SlotScript {
 public:
  CharButton(InventoryScript& inventory, ArmorType type);

  ArmorType armorType;
  Armor* equippedArmor = nullptr;  // not owned

  Armor* GetArmor() const { return equippedArmor; }
  std::int32_t GetArmorID() const;
  std::int32_t GetArmorType() const { return static_cast<std::int32_t>(armorType); }
  bool IsCharacterSlot() const override { return true; }

  bool CanSetItem(const Item* item) const override;  // an Armor of this cell's type only
  bool SetItem(Item* item, std::int32_t newItemCount, bool updateSlot) override;
  void Clear() override;
};

}  // namespace vork
