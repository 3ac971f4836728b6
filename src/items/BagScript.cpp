// Building bags from the template, their windows, and the bag-bar buttons.
#include "items/BagScript.h"

#include <algorithm>

#include "items/InventoryScript.h"

namespace vork {

// Turns a bag item into a window of cells and ties it to a button: the bag points at its window
// and button, and the button points back at the bag. The windows share the inventory's
// latestOpened, through which opening one closes the one before it. Use builds the window before
// it lists the bag; RemoveBag undoes both and hands the items back to the inventory.
void Bag::Use() {
  if (inventory == nullptr || !inventory->CanAddBag()) return;
  Remove();
  BagScript& window = inventory->CreateBagWindow(*this);
  MyBagScript = &window;
  window.AddSlots(slots);
  window.activeSelf = false;
  if (MyBagButton == nullptr)
    inventory->AddBag(this);
  else
    inventory->AddBag(this, MyBagButton);
}

BagScript::BagScript(InventoryScript& inventory, Bag& owner) : bag(owner), inventory_(inventory) {
  if (inventory_.latestOpened == nullptr) inventory_.latestOpened = this;
}

void BagScript::AddSlots(std::int32_t slotCount) {
  // A negative count has to become 0 here: cast to size_t it would ask for an enormous reserve.
  slots.reserve(slots.size() + static_cast<std::size_t>(std::max(0, slotCount)));
  for (std::int32_t i = 0; i < slotCount; ++i) slots.push_back(std::make_unique<SlotScript>(inventory_, this));
}

void BagScript::OpenClose(bool open) {
  if (open && inventory_.latestOpened != this) {
    // The nested call passes false, so it skips this branch and goes no deeper. Closing first also
    // lets the opened window's view switch below run last and win.
    if (BagScript* last = inventory_.latestOpened) last->OpenClose(false);
    inventory_.latestOpened = this;
  }
  alpha = open ? 1.0f : 0.0f;
  blocksPointer = open;
  if (TargetBag == 1) inventory_.CCP.ToggleVisibility(inventory_.PetStage());
  if (TargetBag == 0) inventory_.CCP.ToggleVisibility2();
  activeSelf = open;
}

std::vector<Item*> BagScript::GetItems() const {
  std::vector<Item*> out;
  for (const auto& cell : slots)
    if (!cell->IsEmpty()) out.push_back(cell->GetItem());
  return out;
}

bool BagScript::AddItem(Item* item) {
  for (const auto& cell : slots) {
    if (cell->IsEmpty() && cell->CanSetItem(item)) {
      cell->SetItem(item, 1, true);
      return true;
    }
  }
  return false;
}

void BagButton::SetMyBag(Bag* bag) {
  bag_ = bag;
  sprite = bag != nullptr ? full : empty;
}

void BagButton::OnPointerClick(ClickButton button, bool leftShiftHeld) {
  if (button != ClickButton::Left || leftShiftHeld || bag_ == nullptr || bag_->MyBagScript == nullptr) return;
  BagScript& window = *bag_->MyBagScript;
  window.OpenClose(!window.IsOpen());
}

void BagButton::RemoveBag() {
  if (bag_ == nullptr) return;
  Bag* bag = bag_;
  inventory_->RemoveBag(bag);
  std::vector<Item*> kept;
  if (bag->MyBagScript != nullptr) {
    // The items are read out before the window is destroyed, since its cells are what lists them.
    // They are added again after the bag is unlinked.
    kept = bag->MyBagScript->GetItems();
    inventory_->DestroyBagWindow(*bag->MyBagScript);
    bag->MyBagScript = nullptr;
  }
  bag->MyBagButton = nullptr;
  for (Item* item : kept) inventory_->AddItem(item, 1);
  SetMyBag(nullptr);
}

}  // namespace vork
