// The inventory strings of the save record and the import of the old inventory text.
#include "items/InventoryStrings.h"

#include <array>
#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "items/InventoryScript.h"
#include "save/format/SaveLog.h"

namespace vork {

using nlohmann::json;

// Turns the worn and bagged items into four JSON texts, an id list and a level list for each
// group, matched by position, and fills the cells from them again. Write reads the cells,
// RestoreItems decodes the texts and places the items, and Restored then sorts and matches the
// loadout name, so it has to run once the cells are filled. An entry that cannot be used is logged
// and skipped while the rest still loads. OldInventory is a separate path: it reads one flat JSON
// object, places items by their old positions, then redistributes them between the gear bag and
// the gem bag.
std::string JsonHelper::ToJson(std::span<const std::int32_t> array, bool prettyPrint) {
  if (prettyPrint) {
    const json wrapper = {{"Items", std::vector<std::int32_t>(array.begin(), array.end())}};
    return wrapper.dump(4);
  }
  // Every save writes four of these, hundreds of numbers long: the compact text is put together directly,
  // as the JSON library's compact dump writes it.
  std::string out = "{\"Items\":[";
  out.reserve(out.size() + array.size() * 4 + 2);
  // The longest 32-bit value, -2147483648, takes 11 characters, so to_chars cannot run out of room
  // and its error code needs no check.
  char digits[16];
  for (std::size_t k = 0; k < array.size(); ++k) {
    if (k > 0) out += ',';
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, array[k]);
    out.append(digits, end);
  }
  out += "]}";
  return out;
}

// Returns nothing when the text has no usable list. `problem` is written in that case and also
// when a list is returned with some entries replaced, so a caller has to look at both; it is left
// untouched when there is nothing to report.
std::optional<std::vector<std::int32_t>> JsonHelper::FromJson(std::string_view text, std::string* problem) {
  const json root = json::parse(text, nullptr, false);
  auto fail = [problem](const char* why) -> std::optional<std::vector<std::int32_t>> {
    if (problem != nullptr) *problem = why;
    return std::nullopt;
  };
  if (root.is_discarded()) return fail("is not JSON");
  if (!root.is_object() || !root.contains("Items") || !root["Items"].is_array()) return fail("has no Items array");
  std::vector<std::int32_t> out;
  out.reserve(root["Items"].size());
  bool odd = false;
  for (const json& v : root["Items"]) {
    const bool whole = v.is_number_integer() && v >= std::numeric_limits<std::int32_t>::min() &&
                       v <= std::numeric_limits<std::int32_t>::max();
    odd = odd || !whole;
    // A bad entry still takes its place as 0, because ids and levels are paired by index: [7, 1.5,
    // 9] reads as [7, 0, 9], and 9 keeps its own level.
    out.push_back(whole ? v.get<std::int32_t>() : 0);
  }
  if (odd && problem != nullptr) *problem = "holds entries that are not 32-bit whole numbers; they read as empty";
  return out;
}

namespace {

// One saved list, read for the restore: a text that is not an inventory string is an empty list.
std::vector<std::int32_t> Decode(const NetString& text, std::string_view member) {
  // A null text gives an empty list without a warning; only a text that is present but faulty is
  // logged.
  if (!text) return {};
  std::string problem;
  std::optional<std::vector<std::int32_t>> list = JsonHelper::FromJson(*text, &problem);
  if (!problem.empty())
    SaveLog::LogWarning("Save: " + std::string(member) + " " + problem + (list ? "" : "; it was read as empty"));
  return list ? std::move(*list) : std::vector<std::int32_t>{};
}

// The level saved beside entry `i`, or nothing (with the reason logged) when there is none usable.
std::optional<std::int32_t> LevelAt(const std::vector<std::int32_t>& levels, std::size_t i, std::int32_t id,
                                    std::string_view list) {
  // The two lists are decoded separately and may differ in length, so the index is checked against
  // the level list itself.
  if (i >= levels.size()) {
    SaveLog::LogWarning("Save: " + std::string(list) + " entry " + std::to_string(i) + " (item " + std::to_string(id) +
                        ") has no level; it was left out");
    return std::nullopt;
  }
  if (levels[i] < 1) {
    SaveLog::LogWarning("Save: " + std::string(list) + " entry " + std::to_string(i) + " (item " + std::to_string(id) +
                        ") has level " + std::to_string(levels[i]) + "; it was left out");
    return std::nullopt;
  }
  return levels[i];
}

void LeftOut(std::string_view list, std::size_t i, std::int32_t id, std::string_view why) {
  SaveLog::LogWarning("Save: " + std::string(list) + " entry " + std::to_string(i) + " (item " + std::to_string(id) +
                      ") " + std::string(why) + "; it was left out");
}

// Accepts null, so callers can pass a bag window that does not exist.
void ClearWindow(BagScript* window) {
  if (window == nullptr) return;
  for (const auto& cell : window->slots) cell->Clear();
}

}  // namespace

InventoryStringSet InventoryStrings::Write(const InventoryScript& inv) {
  std::vector<std::int32_t> ids, levels, bagIDs, bagLevels;
  // Empty cells are written too, as id -1 with level 0, since an entry's index is what tells
  // RestoreItems which equipment cell it belongs to.
  for (const CharButton* cell : inv.characterSlots) {
    const Item* worn = cell->SlotItem();
    ids.push_back(worn != nullptr ? worn->itemID : -1);
    levels.push_back(worn != nullptr ? worn->Count() : 0);
  }
  // Gear cells come first, then gem cells, in one pair of lists. The boundary between them is not
  // stored, as the restore lets AddItem choose the bag.
  for (BagScript* window : {inv.GearBag(), inv.GemBag()}) {
    if (window == nullptr) continue;
    for (const auto& cell : window->slots) {
      bagIDs.push_back(cell->GetItemID());
      bagLevels.push_back(cell->itemCount);
    }
  }
  return {JsonHelper::ToJson(ids), JsonHelper::ToJson(levels), JsonHelper::ToJson(bagIDs),
          JsonHelper::ToJson(bagLevels)};
}

void InventoryStrings::Clear(InventoryScript& inv) {
  for (const Bag* bag : inv.bags) ClearWindow(bag->MyBagScript);
  for (CharButton* cell : inv.characterSlots) cell->Clear();
  // The items' own pointers to a cell are dropped as well, after the cells are emptied, so that no
  // catalogue item still refers to a cell from before.
  for (const auto& item : inv.items) item->slot = nullptr;
}

void InventoryStrings::RestoreItems(InventoryScript& inv, const InventoryStringSet& saved) {
  // Only the gear bag is emptied here. A gem left in its bag would gain the saved levels on top of
  // its own, and an equipment cell whose saved id is 0 or less is passed over as it stands, so
  // Clear should run before this.
  ClearWindow(inv.GearBag());
  const std::vector<std::int32_t> ids = Decode(saved.equippedIDs, "invEquippedItemIDs");
  const std::vector<std::int32_t> levels = Decode(saved.equippedLevels, "invEquippedItemLevels");
  const std::vector<std::int32_t> bagIDs = Decode(saved.inventoryIDs, "invInventoryItemIDs");
  const std::vector<std::int32_t> bagLevels = Decode(saved.inventoryLevels, "invInventoryItemLevels");

  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (ids[i] <= 0) continue;  // an empty cell
    // Reached only by an entry that names an item, so surplus empty entries pass silently. The
    // warning is given once, and the loop ends there.
    if (i >= inv.characterSlots.size()) {
      SaveLog::LogWarning("Save: invEquippedItemIDs holds " + std::to_string(ids.size()) + " entries for " +
                          std::to_string(inv.characterSlots.size()) + " equipment cells; the rest were left out");
      break;
    }
    const std::optional<std::int32_t> level = LevelAt(levels, i, ids[i], "invEquippedItemLevels");
    if (!level) continue;
    Item* item = inv.GetByID(ids[i]);
    if (item == nullptr)
      LeftOut("invEquippedItemIDs", i, ids[i], "is not in the item catalogue");
    else if (!inv.characterSlots[i]->SetItem(item, *level, true))
      LeftOut("invEquippedItemIDs", i, ids[i], "does not fit that equipment cell");
  }
  // A list shorter than the row of equipment cells says nothing about the remaining ones, so they
  // are emptied; with an unreadable list that is all of them.
  for (std::size_t i = ids.size(); i < inv.characterSlots.size(); ++i) inv.characterSlots[i]->Clear();

  // Bag positions are not restored: AddItem picks the cell. It adds levels to an item already
  // held, so an id listed twice, at levels 3 and 2, ends as one item at level 5. Worn items are in
  // place by now, so a bag entry with the same id raises the worn one.
  for (std::size_t i = 0; i < bagIDs.size(); ++i) {
    if (bagIDs[i] <= 0) continue;
    const std::optional<std::int32_t> level = LevelAt(bagLevels, i, bagIDs[i], "invInventoryItemLevels");
    if (!level) continue;
    Item* item = inv.GetByID(bagIDs[i]);
    if (item == nullptr)
      LeftOut("invInventoryItemIDs", i, bagIDs[i], "is not in the item catalogue");
    else if (!inv.AddItem(item, *level))
      LeftOut("invInventoryItemIDs", i, bagIDs[i], "found no cell");
  }
  inv.UpdateFilter();
}

void InventoryStrings::Restored(InventoryScript& inv) {
  inv.SelectSortFilter(inv.SortFilter);  // a saved position past the entries shows the last one
  inv.Sort();
  if (BagScript* gear = inv.GearBag()) gear->InventoryWidth = InventoryScript::kInventoryWidth;
  // The field changes only when a loadout matches the worn items and the field exists; otherwise
  // its text stays.
  if (std::optional<std::string> name = inv.MatchingLoadoutName(); name && inv.LoadoutName) inv.LoadoutName = *name;
}

// ---- the old inventory ----

namespace {

// The old record's members: a member missing from the text, or not a whole number, reads as 0.
struct OldRecord {
  // A reference, so the parsed text has to outlive the record.
  const json& j;
  std::int32_t Int(const std::string& name) const {
    auto it = j.find(name);
    if (it == j.end() || !it->is_number_integer()) return 0;
    // Read as 64 bits first, so the range test happens before narrowing: 3000000000 gives 0 and
    // not a wrapped negative number.
    const auto v = it->get<std::int64_t>();
    return v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()
               ? 0
               : static_cast<std::int32_t>(v);
  }
};

// The names are key prefixes in the old text: "Head" reads HeadSlot for the id and HeadLevel for
// the level. They must stay spelled as they are, whatever the enumerators are called.
constexpr std::array<std::pair<std::string_view, ArmorType>, kArmorTypeCount> kOldEquipment = {{
    {"Head", ArmorType::Head},
    {"Chest", ArmorType::Chest},
    {"Legs", ArmorType::Legs},
    {"Feet", ArmorType::Feet},
    {"Hands", ArmorType::Hands},
    {"Weapon", ArmorType::Weapon},
    {"Shield", ArmorType::Shield},
    {"Accessory", ArmorType::Accessory},
    {"Ring", ArmorType::Ring},
    {"Mount", ArmorType::Mount},
    {"Void", ArmorType::Void},
    {"Astral", ArmorType::Astral},
    {"Divine", ArmorType::Divine},
    {"Eldrich", ArmorType::Eldrich},
    {"Celestial", ArmorType::Celestial},
    {"Abyssal", ArmorType::Abyssal},
    {"Cosmic", ArmorType::Cosmic},
}};
constexpr int kOldBags = 4;

// Moves the item of `from` into `to` (its first free cell that takes it) with its level; an item that finds
// no cell is gone, as the old import had it.
void MoveWithLevel(SlotScript& from, BagScript* to) {
  // `from` must hold an item. Its level is noted before the move because the bag's AddItem is
  // given no level; HeldIn then tells which cell took the item, and that cell is set again with
  // the level. If the item is still held in `from`, it found no new cell and the Clear below drops
  // it.
  Item* item = from.SlotItem();
  const std::int32_t level = from.itemCount;
  if (to != nullptr) to->AddItem(item);
  if (SlotScript* now = item->HeldIn(); now != nullptr && now != &from) now->SetItem(item, level, true);
  from.Clear();
}

}  // namespace

// Works in four steps: worn items, extra bags, bag cells by old position, then the redistribution.
// An unreadable text returns before any cell is touched.
void InventoryStrings::OldInventory(InventoryScript& inv, std::string_view text) {
  const json root = json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    SaveLog::LogWarning("Save: the old inventory text is not readable; it was left out");
    return;
  }
  const OldRecord record{root};
  std::set<const Item*> placed;  // each catalogue item is owned once: a second mention is left out
  int unknown = 0, twice = 0;

  for (const auto& [name, type] : kOldEquipment) {
    const std::string slot(name);
    CharButton* cell = inv.characterPanel.CellOf(static_cast<std::int32_t>(type));
    Item* item = inv.GetByID(record.Int(slot + "Slot"));
    const std::int32_t level = record.Int(slot + "Level");
    if (item == nullptr || level < 1) {
      // Counts only a positive id that the catalogue lacks. A known item with a level below 1 is
      // skipped without being counted.
      unknown += item == nullptr && record.Int(slot + "Slot") > 0;
      cell->Clear();
      continue;
    }
    // Marked as placed only if the cell took it, so an item refused here can still come in from a
    // bag entry.
    if (cell->SetItem(item, level, true)) placed.insert(item);
  }

  // The old player had BagCount bags: the two of today, plus new ones for the rest.
  const std::int32_t bagCount = record.Int("BagCount");
  // A BagCount of 4 makes two new bags (count 2 and 3). A missing one reads as 0 and makes none,
  // and a larger one stops at the bag limit.
  for (std::int32_t count = 2; count < bagCount && inv.CanAddBag(); ++count) inv.NewBag();
  // Both windows are emptied whole, since the loop below reaches at most the first 42 cells of
  // each.
  ClearWindow(inv.BagWindow(0));
  ClearWindow(inv.BagWindow(1));

  for (int b = 1; b <= kOldBags; ++b) {
    BagScript* window = inv.BagWindow(static_cast<std::size_t>(b - 1));
    if (window == nullptr) continue;
    const std::size_t cells = std::min<std::size_t>(InventoryScript::kLegacyBagSlots, window->slots.size());
    // The old text counts bags and slots from 1: Bag2Slot5Item belongs to window 1, cell 4.
    for (std::size_t n = 1; n <= cells; ++n) {
      SlotScript& cell = *window->slots[n - 1];
      cell.Clear();
      const std::string prefix = "Bag" + std::to_string(b) + "Slot" + std::to_string(n);
      const std::int32_t id = record.Int(prefix + "Item");
      Item* item = inv.GetByID(id);
      const std::int32_t count = record.Int(prefix + "Count");
      if (item == nullptr || count < 1) {
        unknown += item == nullptr && id > 0;
        continue;
      }
      // insert reports false for an item already seen. If it is worn at level 5 and listed here
      // with count 2, this cell stays empty and the worn one keeps level 5.
      if (!placed.insert(item).second) {
        ++twice;
        continue;
      }
      cell.SetItem(item, count, true);
    }
  }
  if (unknown > 0)
    SaveLog::LogWarning("Save: the old inventory names " + std::to_string(unknown) +
                        " items the catalogue does not have; they were left out");
  if (twice > 0)
    SaveLog::LogWarning("Save: the old inventory names " + std::to_string(twice) +
                        " items a second time; the second mentions were left out");

  // Gems out of the gear bag, then every later bag emptied into the gear bag and the gem bag.
  if (BagScript* gear = inv.BagWindow(0)) {
    for (const auto& cell : gear->slots) {
      const Armor* armor = cell->SlotItem() != nullptr ? cell->SlotItem()->AsArmor() : nullptr;
      if (armor != nullptr && IsGemType(static_cast<std::int32_t>(armor->armorType)))
        MoveWithLevel(*cell, inv.BagWindow(1));
    }
  }
  // Starts at the gem bag itself, so gear that lay there by its old position moves over to the
  // gear bag.
  for (std::size_t b = 1; b < inv.bags.size(); ++b) {
    BagScript* window = inv.BagWindow(b);
    if (window == nullptr) continue;
    for (const auto& cell : window->slots) {
      if (cell->SlotItem() == nullptr) continue;
      const Armor* armor = cell->SlotItem()->AsArmor();
      // An item that is not armor has no target; MoveWithLevel then just clears its cell, and the
      // item is dropped.
      BagScript* to = nullptr;
      if (armor != nullptr) to = inv.BagWindow(IsGemType(static_cast<std::int32_t>(armor->armorType)) ? 1 : 0);
      MoveWithLevel(*cell, to);
    }
    window->activeSelf = false;
  }
  // The extra bags go only after they have been emptied, and the higher index first, so that
  // removing one cannot shift the position of the other.
  for (std::size_t b : {std::size_t{3}, std::size_t{2}}) {
    if (b < inv.bags.size() && inv.bags[b]->MyBagButton != nullptr) inv.bags[b]->MyBagButton->RemoveBag();
  }
  if (inv.latestOpened != nullptr) inv.latestOpened->OpenClose(false);
  inv.Sort();
}

}  // namespace vork
