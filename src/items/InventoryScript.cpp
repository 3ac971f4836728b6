// The inventory service: the catalogue and its lookups, building the bags, placing items, the per-frame
// step with the keys.
#include "items/InventoryScript.h"

#include <algorithm>

#include "adventure/PetFighting.h"
#include "core/DebugWindowManager.h"
#include "core/GameManager.h"
#include "core/NotificationManager.h"
#include "core/Tutorial.h"
#include "core/base/ManagerLookup.h"
#include "core/base/Utils.h"
#include "game/registry/GameSceneManagers.h"
#include "items/LoadoutUnlocked.h"
#include "platform/Input.h"
#include "platform/Services.h"
#include "platform/WeakCall.h"
#include "save/SaveManager.h"

namespace vork {

InventoryScript::InventoryScript()
    : characterPanel(*this), bagButtons{BagButton(*this), BagButton(*this), BagButton(*this), BagButton(*this)} {
  for (ArmorType type : kCharacterSlotOrder)
    characterSlots.push_back(characterPanel.CellOf(static_cast<std::int32_t>(type)));
}

InventoryScript::~InventoryScript() = default;

InventoryScript* InventoryScript::MyInstance() {
  static platform::Ref<InventoryScript> instance;
  return ManagerLookup::MyInstance(instance);
}

void InventoryScript::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  PTF = m.Get<PetFighting>();
  SM = m.Get<SaveManager>();
  NM = m.Get<NotificationManager>();
  LL = m.Get<LoadoutUnlocked>();
  TU = m.Get<Tutorial>();
}

void InventoryScript::Awake() {
  const CatalogueLoad& authored = AuthoredCatalogue();
  // A broken catalogue is a fault of the build: say so, and run on with no items rather than wrong ones.
  for (const std::string& error : authored.errors) DebugWindowManager::i()->LogError("Item catalogue: " + error);
  UseCatalogue(CopyCatalogue(authored.items));
}

void InventoryScript::Start() {
  started_ = true;
  BuildBags();
  if (TU != nullptr) {
    TU->Calls.TutorialFinish = platform::WeakCall(this, &InventoryScript::TutorialFinish);
  }
  BindScreen();
}

void InventoryScript::UseCatalogue(Catalogue catalogue) {
  // The cells point at the old entries: empty them before the entries go.
  for (CharButton* cell : characterSlots) cell->Clear();
  DropBags();
  selectedItem = nullptr;
  items = std::move(catalogue);
  for (auto& item : items) item->inventory = this;
  BuildLookups();
  if (started_) BuildBags();
}

void InventoryScript::BuildLookups() {
  byID_.clear();
  for (const auto& item : items) byID_[item->itemID] = item.get();  // a later duplicate hides an earlier one

  const BagGeometry geometry = GeometryOf(items);
  gearRows_ = geometry.gearRows;
  gemRows_ = geometry.gemRows;
  std::copy_n(geometry.perColumn.begin(), MAX_GEAR, gearColumnCounts_.begin());

  // The zone layout asks for the item of each zone and slot type once per cell: one table, built once.
  zones_ = 0;
  for (const auto& item : items)
    if (const Armor* armor = item->AsArmor()) zones_ = std::max(zones_, armor->ZoneFound + 1);
  byZoneAndType_.assign(static_cast<std::size_t>(zones_) * kArmorTypeCount, nullptr);
  for (const auto& item : items) {
    Armor* armor = item->AsArmor();
    if (armor == nullptr || armor->ZoneFound < 0) continue;
    const auto type = static_cast<std::int32_t>(armor->armorType);
    if (type < 0 || type >= kArmorTypeCount) continue;
    Armor*& entry = byZoneAndType_[static_cast<std::size_t>(armor->ZoneFound) * kArmorTypeCount + type];
    if (entry == nullptr) entry = armor;
  }
}

Item* InventoryScript::GetByID(std::int32_t itemID) const {
  auto it = byID_.find(itemID);
  return it != byID_.end() ? it->second : nullptr;
}

Armor* InventoryScript::GetByZoneAndType(std::int32_t zoneFound, std::int32_t armorType) const {
  if (zoneFound < 0 || zoneFound >= zones_ || armorType < 0 || armorType >= kArmorTypeCount) return nullptr;
  return byZoneAndType_[static_cast<std::size_t>(zoneFound) * kArmorTypeCount + armorType];
}

std::int32_t InventoryScript::GetMaxLevelByQuality(std::int32_t quality) const {
  std::int32_t best = 0;
  for (const auto& item : items) {
    const SlotScript* cell = item->HeldIn();
    if (cell != nullptr && static_cast<std::int32_t>(item->quality) == quality) best = std::max(best, cell->itemCount);
  }
  return best;
}

// ---- bags ----

BagScript* InventoryScript::BagWindow(std::size_t index) const {
  return index < bags.size() ? bags[index]->MyBagScript : nullptr;
}

void InventoryScript::BuildBags() {
  Bag* pattern = items.empty() ? nullptr : items[0]->AsBag();
  if (pattern == nullptr) {
    DebugWindowManager::i()->LogError("Item catalogue: the first entry is not the bag template; no bags were built");
    return;
  }
  const std::int32_t cells[] = {gearRows_ * MAX_GEAR, gemRows_ * MAX_GEMS};
  for (std::int32_t target = 0; target < 2; ++target) {
    auto copy = std::make_unique<Bag>(*pattern);
    copy->slot = nullptr;
    copy->MyBagScript = nullptr;
    copy->MyBagButton = nullptr;
    copy->slots = cells[target];
    Bag& bag = *copy;
    bagCopies_.push_back(std::move(copy));
    bag.Use();
    if (bag.MyBagScript == nullptr) continue;
    bag.MyBagScript->InventoryWidth = kInventoryWidth;
    bag.MyBagScript->TargetBag = target;
  }
  // Open and close the gear bag: it is the last opened window, and both are hidden.
  if (BagScript* gear = GearBag()) {
    gear->OpenClose(true);
    gear->OpenClose(false);
  }
  UpdateFilter();
  SortNeeded = true;  // a first layout, so the new bags show what each cell stands for
}

void InventoryScript::DropBags() {
  for (BagButton& button : bagButtons) button.SetMyBag(nullptr);
  bags.clear();
  while (!windows_.empty()) DestroyBagWindow(*windows_.back());
  bagCopies_.clear();
  latestOpened = nullptr;
}

BagScript& InventoryScript::CreateBagWindow(Bag& bag) {
  windows_.push_back(std::make_unique<BagScript>(*this, bag));
  return *windows_.back();
}

void InventoryScript::DestroyBagWindow(BagScript& window) {
  for (const auto& cell : window.slots) {
    if (cell->counted_) CountHeld(cell->countedID_, -1);
    cell->counted_ = false;
  }
  // Entries that last lay in the window must not point into it once it is gone.
  for (const auto& item : items) {
    if (item->slot != nullptr && item->slot->MyBag == &window) item->slot = nullptr;
  }
  if (latestOpened == &window) latestOpened = nullptr;
  std::erase_if(windows_, [&window](const std::unique_ptr<BagScript>& w) { return w.get() == &window; });
}

void InventoryScript::AddBag(Bag* bag) {
  if (bag == nullptr || !CanAddBag()) return;
  for (BagButton& button : bagButtons) {
    if (button.MyBag() != nullptr) continue;
    button.SetMyBag(bag);
    bags.push_back(bag);
    bag->MyBagButton = &button;
    return;
  }
}

void InventoryScript::AddBag(Bag* bag, BagButton* bagButton) {
  if (bag == nullptr || bagButton == nullptr || !CanAddBag()) return;
  bags.push_back(bag);
  bagButton->SetMyBag(bag);
  bag->MyBagButton = bagButton;
}

void InventoryScript::RemoveBag(Bag* bag) { std::erase(bags, bag); }

void InventoryScript::NewBag() {
  Bag* pattern = items.empty() ? nullptr : items[0]->AsBag();
  if (pattern == nullptr) return;
  auto copy = std::make_unique<Bag>(*pattern);
  copy->slot = nullptr;
  copy->MyBagScript = nullptr;
  copy->MyBagButton = nullptr;
  copy->slots = kLegacyBagSlots;
  Bag& bag = *copy;
  bagCopies_.push_back(std::move(copy));
  bag.Use();
}

void InventoryScript::OpenClose() {
  if (latestOpened == nullptr) return;
  latestOpened->OpenClose(!latestOpened->IsOpen());
  if (latestOpened->IsOpen() && LL != nullptr) LL->LoadoutUnlockedCheck();
}

// ---- placing items ----

bool InventoryScript::AddItem(Item* item, std::int32_t itemCount) {
  if (item == nullptr) return false;
  // No levels, no item: a cell at level 0 would count as empty and still hold the item. Said in the log, so a
  // caller that computes a count of 0 is seen.
  if (itemCount < 1) {
    DebugWindowManager::i()->LogWarning("No item given: " + item->MyTitle + " with " + std::to_string(itemCount) +
                                        " levels (at least 1 is needed)");
    return false;
  }
  if (PlaceInStack(item, itemCount)) {
    SortNeeded = true;
    return true;
  }
  return PlaceInEmpty(item, itemCount);
}

bool InventoryScript::PlaceInStack(Item* item, std::int32_t count) {
  // The tally answers most gifts without the scan below: no cell holds the id, or exactly one does and the
  // item knows it (the one cell is then the first the scan would find). A worn item that its cell refuses
  // falls through to the scan, which finds nothing else.
  const std::int32_t holding = CellsHolding(item->itemID);
  if (holding == 0) return false;
  SlotScript* only = holding == 1 ? item->HeldIn() : nullptr;
  if (only != nullptr && !only->IsEmpty() && Scanned(*only)) {
    if (!only->IsCharacterSlot()) {
      if (!only->StackItem(item, count)) return false;
      SortNeeded = true;
      return true;
    }
    if (!only->CanSetItem(item)) return false;
  }
  for (CharButton* cell : characterSlots) {
    if (cell->IsEmpty() || cell->GetItemID() != item->itemID || !cell->CanSetItem(item)) continue;
    cell->StackItem(item, count);
    SortNeeded = true;
    if (cell->itemCount == 1 && !CurrentlyLoading()) {
      PostFound(*item, "Found an Item");
      UpdateFilter();
    }
    return true;
  }
  for (const Bag* bag : bags) {
    if (bag->MyBagScript == nullptr) continue;
    for (const auto& cell : bag->MyBagScript->slots) {
      if (cell->StackItem(item, count)) {
        SortNeeded = true;
        return true;
      }
    }
  }
  return false;
}

bool InventoryScript::PlaceInEmpty(Item* item, std::int32_t itemCount) {
  const Armor* armor = item != nullptr ? item->AsArmor() : nullptr;
  if (armor == nullptr) return false;
  const bool gem = IsGemType(static_cast<std::int32_t>(armor->armorType));
  BagScript* window = gem ? GemBag() : GearBag();
  if (window == nullptr) return false;
  if (CellsHolding(item->itemID) > 0) {
    for (const auto& cell : window->slots)
      if (!cell->IsEmpty() && cell->GetItemID() == item->itemID) return false;
  }
  for (const auto& cell : window->slots) {
    if (!cell->IsEmpty() || !cell->CanSetItem(item)) continue;
    cell->SetItem(item, itemCount, true);
    SortNeeded = true;
    if (!gem && cell->itemCount >= 1 && !CurrentlyLoading() && !UserInteraction) {
      PostFound(*item, "Found an Item");
      UpdateFilter();
    } else if (gem && cell->itemCount == 1 && !CurrentlyLoading()) {
      PostFound(*item, "Crafted an Item");
      UpdateFilter();
    }
    return true;
  }
  return false;  // no free cell: the levels given are lost
}

void InventoryScript::PostFound(const Item& item, std::string_view title) {
  if (NM != nullptr) NM->AddNotification(item.icon, title, item.MyTitle, 300, 1, item.itemID, false);
}

void InventoryScript::TutorialFinish() { AddItem(ItemAt(9), 1); }

// ---- refreshes ----

void InventoryScript::SlotChanged() {
  if (PTF != nullptr && PTF->OfflineMobKilled > 10) return;  // an offline batch: the sums wait for the end
  if (batchDepth_ > 0) {
    sumsDue_ = true;
    return;
  }
  Calls.UpdateStats();
}

InventoryScript::SlotChangeBatch::SlotChangeBatch(InventoryScript& inv) : inv_(inv) { ++inv_.batchDepth_; }

InventoryScript::SlotChangeBatch::~SlotChangeBatch() {
  if (--inv_.batchDepth_ > 0 || !inv_.sumsDue_) return;
  inv_.sumsDue_ = false;
  inv_.Calls.UpdateStats();
}

std::int32_t InventoryScript::CellsHolding(std::int32_t itemID) const {
  const auto it = held_.find(itemID);
  return it != held_.end() ? it->second : 0;
}

void InventoryScript::CountHeld(std::int32_t itemID, std::int32_t change) {
  const std::int32_t now = held_[itemID] += change;
  if (now == 0) held_.erase(itemID);
}

bool InventoryScript::Scanned(const SlotScript& cell) const {
  if (cell.IsCharacterSlot())
    return std::find(characterSlots.begin(), characterSlots.end(), &cell) != characterSlots.end();
  for (const Bag* bag : bags)
    if (bag->MyBagScript != nullptr && bag->MyBagScript == cell.MyBag) return true;
  return false;
}

double InventoryScript::PetStage() const { return GM != nullptr ? GM->PetStage : 0; }

bool InventoryScript::CurrentlyLoading() const { return SM != nullptr && SM->CurrentlyLoading; }

// ---- the frame ----

void InventoryScript::Update(float /*deltaTime*/) {
  if (latestOpened != nullptr) ScrollViewShown = latestOpened->IsOpen();
  if (SortNeeded) Sort();  // every request since the last frame, one layout
  Keys();
  WriteScreen();
}

void InventoryScript::Keys() {
  const platform::Input* input = services().input;
  if (input == nullptr || Utils::IsUIElementActive(*input)) return;
  if (input->GetKeyDown(platform::Key::B)) OpenClose();
  using platform::Key;
  constexpr Key kDigits[] = {Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4, Key::Digit5,
                             Key::Digit6, Key::Digit7, Key::Digit8, Key::Digit9, Key::Digit0};
  for (std::int32_t index = 0; index < 10; ++index) {
    if (!input->GetKeyUp(kDigits[index])) continue;
    if (input->GetKey(Key::LeftShift))
      SaveLoadout(index);
    else
      EquipLoadout(index);
  }
}

}  // namespace vork
