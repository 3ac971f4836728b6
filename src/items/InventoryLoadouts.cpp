// The ten loadouts: a name and ten item ids, one per gear cell of characterSlots (-1 for none). Saving takes
// the worn ids; putting one on wears each listed item the player owns and never takes an item off without
// wearing another of its type.
#include <algorithm>

#include "core/NotificationManager.h"
#include "items/InventoryScript.h"
#include "items/LoadoutUnlocked.h"
#include "save/GameDataManager.h"

namespace vork {
namespace {

// Stores sets of worn gear as lists of item ids and puts them back on. LoadOuts creates the list
// on first use, and the other methods go through it, so there is no separate setup call. Saving
// and equipping both check the index against the unlocked loadouts, then show a message that a
// timer closes after kMessageSeconds. Equipping ends with a new bag layout, since swapped pieces
// have changed places. MatchingLoadoutName compares the saved ids with what is worn now.
constexpr float kMessageSeconds = 2;

// Gives null for a missing list or an index outside it, and also when the entry itself is null, so
// callers test the result once.
LoadoutData* At(NetArray<std::shared_ptr<LoadoutData>>& loadouts, std::int32_t index) {
  if (!loadouts || index < 0 || static_cast<std::size_t>(index) >= loadouts->size()) return nullptr;
  return (*loadouts)[static_cast<std::size_t>(index)].get();
}

}  // namespace

NetArray<std::shared_ptr<LoadoutData>>& InventoryScript::LoadOuts() {
  if (!_LoadOuts) {
    auto list = MakeNetArray<std::shared_ptr<LoadoutData>>();
    for (int i = 1; i <= GameDataManager::kLoadoutCount; ++i) {
      auto loadout = std::make_shared<LoadoutData>();
      loadout->loname = "Loadout " + std::to_string(i);
      // Every entry starts at -1, so equipping a loadout that was never saved changes no gear.
      loadout->itemIDs = MakeNetArray<std::int32_t>(std::vector<std::int32_t>(GameDataManager::kLoadoutItemCount, -1));
      list->push_back(std::move(loadout));
    }
    _LoadOuts = std::move(list);
  }
  return _LoadOuts;
}

void InventoryScript::SaveLoadout(std::int32_t LoadOut) {
  if (LL == nullptr || LoadOut < 0 || LoadOut >= LL->UsableLoadouts()) return;
  LoadoutData* loadout = At(LoadOuts(), LoadOut);
  if (loadout == nullptr) return;
  // Without a typed name the number shown counts from one: index 0 becomes "Loadout 1".
  loadout->loname = LoadoutName ? *LoadoutName : "Loadout " + std::to_string(LoadOut + 1);
  const std::string name = loadout->loname.value_or("");
  if (savingScreenResult && NM != nullptr)
    NM->AddNotification(NM->SettingsSprite, "Saved Loadout: ", name, 5, -1, -1, true);
  if (!loadout->itemIDs) loadout->itemIDs = MakeNetArray<std::int32_t>();
  for (std::size_t i = 0; i < loadout->itemIDs->size(); ++i) {
    std::int32_t& id = (*loadout->itemIDs)[i];
    // Reset before the cell is looked at, so an empty or nonexistent cell overwrites the id saved
    // there earlier.
    id = -1;
    if (i >= characterSlots.size()) continue;
    if (const Item* worn = characterSlots[i]->SlotItem()) id = worn->itemID;
  }
  LoadoutSaveShown = true;
  LoadoutSaveText = "Saved Loadout\n" + name;
  Invoke("CloseLoadoutSave", kMessageSeconds, [this] { CloseLoadoutSave(); });
}

void InventoryScript::EquipLoadout(std::int32_t LoadOut) {
  if (LL == nullptr || LoadOut < 0 || LoadOut >= LL->UsableLoadouts()) return;
  LoadoutData* loadout = At(LoadOuts(), LoadOut);
  if (loadout == nullptr) return;
  const std::string name = loadout->loname.value_or("");
  if (savingScreenResult && NM != nullptr)
    NM->AddNotification(NM->SettingsSprite, "Loaded Loadout: ", name, 5, -1, -1, true);
  LoadoutSaveShown = true;
  LoadoutSaveText = "Loaded Loadout\n" + name;
  Invoke("CloseLoadoutSave", kMessageSeconds, [this] { CloseLoadoutSave(); });
  if (LoadoutName) LoadoutName = name;
  // The batch lives until the function returns, so the Sort at the end still runs inside it.
  const SlotChangeBatch batch(*this);  // every piece worn, then the sums once
  if (loadout->itemIDs) {
    for (const std::int32_t id : *loadout->itemIDs) {
      if (id == -1) continue;
      Armor* armor = GetByID(id) != nullptr ? GetByID(id)->AsArmor() : nullptr;
      const SlotScript* cell = armor != nullptr ? armor->HeldIn() : nullptr;
      // Only items lying in a bag: worn ones stay, ones not owned are skipped.
      if (cell == nullptr || cell->IsCharacterSlot() || cell->IsEmpty()) continue;
      armor->Equip();
      // HeldIn is asked again because equipping has moved the piece; `cell` above still names the
      // bag cell it came from.
      if (SlotScript* now = armor->HeldIn()) now->UpdateSlot();
    }
  }
  // Needed even when nothing was swapped by the loop's last id: earlier pieces may have left the
  // bag, and their ghosts must be drawn.
  Sort();
}

void InventoryScript::CloseLoadoutSave() {
  LoadoutSaveShown = false;
  LoadoutSaveText.clear();
}

std::optional<std::string> InventoryScript::MatchingLoadoutName() {
  std::optional<std::string> name;
  for (const auto& loadout : *LoadOuts()) {
    if (!loadout || !loadout->itemIDs) continue;
    const auto& ids = *loadout->itemIDs;
    // A list longer than the character slots cannot be compared cell by cell and would read past
    // their end.
    if (ids.size() > characterSlots.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < ids.size() && same; ++i) same = ids[i] == characterSlots[i]->GetItemID();
    // The search goes on after a match, so of several loadouts with the same ids the last one
    // gives its name. A single differing cell rules a loadout out.
    if (same) name = loadout->loname.value_or("");
  }
  return name;
}

}  // namespace vork
