// The cells: putting items in, stacking levels, the equip and layout moves, refreshes and the pointer.
#include "items/SlotScript.h"

#include <algorithm>

#include "items/Armor.h"
#include "items/BagScript.h"
#include "items/InventoryScript.h"

namespace vork {

SlotScript::SlotScript(InventoryScript& inventory, BagScript* bag) : MyBag(bag), inventory_(inventory) {}

std::int32_t SlotScript::GetItemID() const { return slotItem != nullptr ? slotItem->itemID : 0; }

bool SlotScript::CanSetItem(const Item* /*item*/) const { return true; }

// Replaces whatever the cell held without handing it back, so a caller that wants to keep the old
// item must read it first. A null item changes nothing.
bool SlotScript::SetItem(Item* item, std::int32_t newItemCount, bool updateSlot) {
  if (item == nullptr) return false;
  slotItem = item;
  // The level is capped at the stack size: 30 on a maximum of 25 stores 25.
  itemCount = std::min(newItemCount, item->stackSize);
  icon.sprite = item->icon;
  icon.alpha = 1;
  item->slot = this;
  Recount();
  if (updateSlot) UpdateSlot();
  return true;
}

bool SlotScript::StackItem(Item* item, std::int32_t count) {
  if (IsEmpty() || item == nullptr || slotItem == nullptr || slotItem->itemID != item->itemID) return false;
  // Widened: a level near the maximum plus a large gift must not wrap.
  const std::int64_t sum = static_cast<std::int64_t>(itemCount) + count;
  // Levels beyond the maximum are dropped and the call still succeeds: 20 plus 10 with a maximum
  // of 25 gives 25.
  itemCount = static_cast<std::int32_t>(std::min<std::int64_t>(sum, slotItem->stackSize));
  Recount();
  UpdateSlot();
  return true;
}

bool SlotScript::AddItem() {
  if (IsEmpty() || slotItem == nullptr || itemCount >= slotItem->stackSize) return false;
  ++itemCount;
  icon.sprite = slotItem->icon;
  icon.alpha = 1;
  Recount();
  UpdateSlot();
  return true;
}

bool SlotScript::RemoveItem() {
  if (IsEmpty()) return false;
  // At level 0 the cell counts as empty, but slotItem stays set; Clear is what drops it.
  --itemCount;
  Recount();
  UpdateSlot();
  return true;
}

void SlotScript::Clear() {
  itemCount = 0;
  slotItem = nullptr;
  icon.alpha = 0;
  Recount();
  UpdateSlot();
}

bool SlotScript::SwapItems(SlotScript* from) {
  if (from == nullptr) return false;
  const InventoryScript::SlotChangeBatch batch(inventory_);  // both cells refresh: the sums once
  // The level is saved now because SetItem overwrites it further down.
  const std::int32_t n = itemCount;
  Item* f = from->GetItem();
  if (IsEmpty()) {
    if (!CanSetItem(f)) return false;
    if (!SetItem(f, from->itemCount, true)) return false;
    from->Clear();
    UpdateSlot();
    return true;
  }
  Item* w = GetItem();
  const std::int32_t m = from->itemCount;
  // The same item whose levels would fit in one stack is refused, not merged: 3 and 4 with a
  // maximum of 25 leaves both cells as they were.
  if (f != nullptr && w != nullptr && f->itemID == w->itemID && n + m <= w->stackSize) return false;
  UpdateSlot();
  // Both items are checked before either moves, so a refusal can't leave a half-done swap.
  if (!CanSetItem(f) || !CanSetItem(w)) return false;
  // The worn item lands in the cell the new one left, with its own level.
  if (from->SetItem(w, n, true)) SetItem(f, m, true);
  UpdateSlot();
  return true;
}

// Same moves as SwapItems but with no CanSetItem check, batch or refresh of its own. When this
// cell is empty, Clear still refreshes the source cell.
bool SlotScript::SwapItemsSort(SlotScript* from) {
  if (from == nullptr) return false;
  const std::int32_t n = itemCount;
  Item* f = from->GetItem();
  if (IsEmpty()) {
    if (!SetItem(f, from->itemCount, false)) return false;
    from->Clear();
    return true;
  }
  Item* w = GetItem();
  const std::int32_t m = from->itemCount;
  if (f != nullptr && w != nullptr && f->itemID == w->itemID && n + m <= w->stackSize) return false;
  // `from` takes the old item first, which overwrites its level, so the saved m is used for this
  // cell. With n = 3 and m = 8, `from` ends at 3 and this cell at 8.
  if (from->SetItem(w, n, false)) SetItem(f, m, false);
  return true;
}

// Keeps the inventory's tally in step by comparing with what was last counted. Going from level 3
// to 4 changes nothing; replacing id 7 by id 9 takes one from 7 and adds one to 9. It must run
// after each change of item or level, or the tally drifts.
void SlotScript::Recount() {
  // Held and id as PlaceInStack's scan reads them.
  const bool held = !IsEmpty();
  const std::int32_t id = held ? GetItemID() : 0;
  if (held == counted_ && id == countedID_) return;
  if (counted_) inventory_.CountHeld(countedID_, -1);
  if (held) inventory_.CountHeld(id, 1);
  counted_ = held;
  countedID_ = id;
}

void SlotScript::UpdateSlot() {
  icon.alpha = itemCount >= 1 ? 1.0f : 0.0f;
  ToggleMaxIcon();
  inventory_.SlotChanged();
}

void SlotScript::ToggleMaxIcon() {
  maxIconShown = (itemCount != 0 && slotItem != nullptr && itemCount == slotItem->stackSize) || forceMax;
}

void SlotScript::UseItem() {
  if (Bag* bag = slotItem != nullptr ? slotItem->AsBag() : nullptr) {
    bag->Use();
  } else if (Armor* armor = slotItem != nullptr ? slotItem->AsArmor() : nullptr) {
    // The first use only selects the piece; using it again while it is selected calls Equip.
    if (inventory_.selectedItem == armor)
      armor->Equip();
    else
      inventory_.selectedItem = armor;
  }
  UpdateSlot();
}

void SlotScript::EquipItem() {
  if (slotItem != nullptr && inventory_.selectedItem == slotItem) inventory_.selectedItem->Equip();
}

void SlotScript::OnPointerClick(ClickButton button) {
  // Lives until the function returns, so it also covers the last UpdateSlot.
  const InventoryScript::SlotChangeBatch batch(inventory_);  // a wear or take-off refreshes several cells
  if (button != ClickButton::Middle) {
    // The flag is up only while UseItem runs, so code called from there can tell a click from
    // other changes.
    inventory_.UserInteraction = true;
    UseItem();
    inventory_.UserInteraction = false;
    inventory_.SortNeeded = true;
  }
  UpdateSlot();
}

std::string SlotScript::HoverText() const {
  if (itemCount != 0 && slotItem != nullptr) return slotItem->GetDescription();
  return forcedDescription;
}

void SlotScript::OnPointerEnter() {
  // An empty cell without a forced text leaves the description panel as it was.
  std::string text = HoverText();
  if (!text.empty()) inventory_.ShowTooltip(std::move(text));
}

void SlotScript::OnPointerExit() {}  // the description stays in its panel

// ---- CharButton ----

CharButton::CharButton(InventoryScript& inventory, ArmorType type) : SlotScript(inventory, nullptr), armorType(type) {}

std::int32_t CharButton::GetArmorID() const { return equippedArmor != nullptr ? equippedArmor->itemID : 0; }

bool CharButton::CanSetItem(const Item* item) const {
  const Armor* armor = item != nullptr ? item->AsArmor() : nullptr;
  return armor != nullptr && armor->armorType == armorType;
}

// A null item empties the cell yet returns false, unlike the base class, which leaves the cell
// alone. An item of the wrong type changes nothing.
bool CharButton::SetItem(Item* item, std::int32_t newItemCount, bool /*update*/) {
  if (item == nullptr) {
    Clear();
    return false;
  }
  Armor* armor = item->AsArmor();
  if (armor == nullptr || armor->armorType != armorType) return false;
  // Set before the base call, whose refresh notifies the inventory, so equippedArmor and slotItem
  // already agree by then.
  equippedArmor = armor;
  SlotScript::SetItem(item, newItemCount, true);  // a character cell always refreshes
  item->slot = this;
  return true;
}

void CharButton::Clear() {
  // Dropped first for the same reason: the base Clear ends with a refresh.
  equippedArmor = nullptr;
  SlotScript::Clear();
}

}  // namespace vork
