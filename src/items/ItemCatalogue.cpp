// Reading and checking the item catalogue file.
#include "items/ItemCatalogue.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

#include "content/Content.h"
#include "items/Armor.h"
#include "items/BagScript.h"

namespace vork {
namespace {

using nlohmann::json;

// Reads one entry of the "items" array. It only borrows the entry and the shared error list, so it
// must not outlive either. Faults are appended and reading goes on, which lets one load report
// several of them; the caller tells a bad entry by the list having grown.
struct EntryReader {
  const json& j;
  std::size_t position;
  std::vector<std::string>& errors;

  void Fail(const std::string& what) const { errors.push_back("entry " + std::to_string(position) + ": " + what); }

  template <class T>
  bool Get(const char* key, T& out, bool required = true) const {
    // A missing optional key also returns false but adds no error, so `out` keeps the default the
    // caller gave it.
    auto it = j.find(key);
    if (it == j.end()) {
      if (required) Fail(std::string("no \"") + key + "\"");
      return false;
    }
    try {
      // get throws before the assignment when the type doesn't fit, so a failed read leaves `out`
      // untouched.
      out = it->get<T>();
      return true;
    } catch (const json::exception&) {
      Fail(std::string("\"") + key + "\" has the wrong type");
      return false;
    }
  }

  void Common(Item& item) const {
    Get("id", item.itemID);
    Get("title", item.MyTitle);
    Get("icon", item.icon);
    Get("type", item.type);
    Get("stackSize", item.stackSize);
    std::string quality;
    if (Get("quality", quality)) {
      if (auto q = QualityFromName(quality))
        item.quality = *q;
      else
        Fail("unknown quality \"" + quality + "\"");
    }
  }

  void Stats(Armor& armor) const {
    auto it = j.find("stats");
    if (it == j.end()) return;
    if (!it->is_object()) return Fail("\"stats\" is not an object");
    for (const auto& [name, value] : it->items()) {
      const ArmorStatRow* row = nullptr;
      for (const ArmorStatRow& r : ArmorStatTable())
        if (r.name == name) row = &r;
      // An unknown name is an error and not skipped silently, since a misspelt stat would
      // otherwise just read as 0.
      if (row == nullptr) {
        Fail("unknown stat \"" + name + "\"");
        continue;
      }
      // The row's member pointers choose the field. For example 5 sets only the base, while [5,
      // 0.5] sets base 5 and increase 0.5. The pair is accepted only when the row has an increase
      // field; otherwise it ends in the error below.
      if (value.is_number()) {
        armor.*(row->base) = value.get<double>();
      } else if (value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number() &&
                 row->increase != nullptr) {
        armor.*(row->base) = value[0].get<double>();
        armor.*(row->increase) = value[1].get<double>();
      } else {
        Fail("stat \"" + name + "\" is neither a number nor [base, per level]" +
             (row->increase == nullptr ? " (it has no per-level part)" : ""));
      }
    }
  }

  // Gives null only when the entry's shape or kind is unusable. A bad field still returns an
  // object, so a result that isn't null doesn't mean the entry was read without faults.
  std::unique_ptr<Item> Read() const {
    if (!j.is_object()) {
      Fail("not an object");
      return nullptr;
    }
    std::string kind = "Armor";
    Get("kind", kind, false);
    if (kind == "Bag") {
      auto bag = std::make_unique<Bag>();
      Common(*bag);
      Get("slots", bag->slots, false);
      return bag;
    }
    if (kind != "Armor") {
      Fail("unknown kind \"" + kind + "\"");
      return nullptr;
    }
    auto armor = std::make_unique<Armor>();
    Common(*armor);
    std::string slot;
    if (Get("slot", slot)) {
      if (auto t = ArmorTypeFromName(slot))
        armor->armorType = *t;
      else
        Fail("unknown slot \"" + slot + "\"");
    }
    Get("zone", armor->ZoneFound);
    std::vector<std::string> lines;
    if (Get("lines", lines, false)) {
      // A fourth line is reported, and the loop below still stops at three because there are only
      // three fields to write to.
      if (lines.size() > 3) Fail("more than three flavour lines");
      std::string* fields[] = {&armor->Description, &armor->Description2, &armor->Description3};
      for (std::size_t k = 0; k < lines.size() && k < 3; ++k) *fields[k] = lines[k];
    }
    Stats(*armor);
    return armor;
  }
};

}  // namespace

CatalogueLoad ParseCatalogue(std::string_view text) {
  CatalogueLoad out;
  // With exceptions turned off, broken JSON comes back as a discarded value, which has to be
  // tested before anything else is read.
  const json root = json::parse(text, nullptr, false);
  if (root.is_discarded()) {
    out.errors.push_back("the catalogue is not valid JSON");
    return out;
  }
  // For a root that isn't an object the end iterator stands in for "not found", so the next test
  // covers both cases before `list` is dereferenced.
  auto list = root.is_object() ? root.find("items") : root.end();
  if (list == root.end() || !list->is_array()) {
    out.errors.push_back("the catalogue has no \"items\" array");
    return out;
  }
  for (std::size_t p = 0; p < list->size(); ++p) {
    // The error count before the entry is the mark: an entry is kept only if reading it added
    // nothing.
    const std::size_t before = out.errors.size();
    std::unique_ptr<Item> item = EntryReader{(*list)[p], p, out.errors}.Read();
    if (item && out.errors.size() == before) out.items.push_back(std::move(item));
  }
  // One bad entry empties the whole list. If entry 5 were merely dropped, entry 6 would move to
  // position 5 and each later one would shift too.
  if (!out.errors.empty()) out.items.clear();
  return out;
}

std::vector<std::string> ValidateCatalogue(const Catalogue& items) {
  std::vector<std::string> errors;
  auto fail = [&errors](std::size_t p, const std::string& what) {
    errors.push_back("entry " + std::to_string(p) + ": " + what);
  };
  if (items.size() < kCatalogueMinimum)
    errors.push_back("the catalogue holds " + std::to_string(items.size()) + " entries, fewer than " +
                     std::to_string(kCatalogueMinimum));
  std::set<std::int32_t> ids;
  std::set<std::pair<std::int32_t, std::int32_t>> zoneSlots;
  for (std::size_t p = 0; p < items.size(); ++p) {
    const Item* item = items[p].get();
    if (item == nullptr) {
      fail(p, "empty");
      continue;
    }
    if (item->itemID < 1) fail(p, "id " + std::to_string(item->itemID) + " is below 1");
    // insert reports false when the id is already in the set, so the fault is named at the later
    // of the two entries.
    if (!ids.insert(item->itemID).second) fail(p, "id " + std::to_string(item->itemID) + " is taken twice");
    if (item->stackSize < 1) fail(p, "stack size below 1");
    const auto quality = static_cast<std::int32_t>(item->quality);
    if (quality < 0 || quality >= kQualityCount) fail(p, "quality out of range");
    const Armor* armor = item->AsArmor();
    // Entry 0 leaves the loop here, so the bag template never reaches the slot, zone and stat
    // checks, which need an Armor.
    if (p == 0) {
      if (dynamic_cast<const Bag*>(item) == nullptr) fail(p, "the first entry must be the bag template");
      continue;
    }
    if (armor == nullptr) {
      fail(p, "not a gear piece or gem");
      continue;
    }
    const auto type = static_cast<std::int32_t>(armor->armorType);
    if (type < 0 || type >= kArmorTypeCount) fail(p, "slot type out of range");
    if (armor->ZoneFound < 0) fail(p, "zone below 0");
    // The key is the pair of zone and type: two items in zone 3 are fine with different types, and
    // two of one type are fine in different zones.
    if (!zoneSlots.insert({armor->ZoneFound, type}).second)
      fail(p, "a second item of slot " + std::string(ArmorTypeName(armor->armorType)) + " in zone " +
                  std::to_string(armor->ZoneFound));
    for (const ArmorStatRow& row : ArmorStatTable()) {
      for (double Armor::*field : {row.base, row.increase}) {
        // A row without a per-level part has a null increase pointer, which must not be used to
        // read a field.
        if (field == nullptr) continue;
        const double v = armor->*field;
        // NaN compares false with `< 0`, so the finite test is what catches it.
        if (!std::isfinite(v) || v < 0) fail(p, "stat " + std::string(row.name) + " is negative or not finite");
      }
    }
  }
  return errors;
}

// Needs entries that are not null and have types and zones in range, as ValidateCatalogue checks,
// because the column index is used unchecked. If the highest gear zone is 4 and the fullest gear
// column holds 7 entries, the zones ask for 5 rows, the column for 7, and gearRows ends as 7.
BagGeometry GeometryOf(const Catalogue& items) {
  BagGeometry g;
  for (const auto& item : items) {
    const Armor* armor = item->AsArmor();
    if (armor == nullptr) continue;
    const std::int32_t column = InventoryIndexOf(static_cast<std::int32_t>(armor->armorType));
    ++g.perColumn[static_cast<std::size_t>(column)];
    std::int32_t& rows = column < kGearColumns ? g.gearRows : g.gemRows;
    rows = std::max(rows, armor->ZoneFound + 1);
  }
  // Column totals are complete only after the first loop, so they are compared with the zone rows
  // in a second pass.
  for (std::int32_t c = 0; c < kArmorTypeCount; ++c) {
    std::int32_t& rows = c < kGearColumns ? g.gearRows : g.gemRows;
    rows = std::max(rows, g.perColumn[static_cast<std::size_t>(c)]);
  }
  return g;
}

const CatalogueLoad& AuthoredCatalogue() {
  // The static local runs the lambda on the first call only. Later calls return the same object,
  // so a failed load stays failed for the run.
  static const CatalogueLoad load = [] {
    const std::optional<std::string_view> text = content::File(kCatalogueFile);
    if (!text) return CatalogueLoad{{}, {"the game has no " + std::string(kCatalogueFile)}};
    CatalogueLoad parsed = ParseCatalogue(*text);
    // Validation runs only on a text that parsed without errors; on the emptied list it would add
    // a misleading "fewer than" error.
    if (parsed.errors.empty()) {
      parsed.errors = ValidateCatalogue(parsed.items);
      if (!parsed.errors.empty()) parsed.items.clear();
    }
    return parsed;
  }();
  return load;
}

// Keeps the order, since positions carry meaning. The concrete type is picked per entry because
// copying through the Item base would lose the Armor or Bag fields.
Catalogue CopyCatalogue(const Catalogue& items) {
  Catalogue out;
  out.reserve(items.size());
  for (const auto& item : items) {
    if (const Armor* armor = item->AsArmor())
      out.push_back(std::make_unique<Armor>(*armor));
    else if (const auto* bag = dynamic_cast<const Bag*>(item.get()))
      out.push_back(std::make_unique<Bag>(*bag));
    else
      out.push_back(std::make_unique<Item>(*item));
    // The copy constructor also copies these two pointers, which still refer to the source's cell
    // and inventory, so the copy starts unplaced and without an owner.
    out.back()->slot = nullptr;
    out.back()->inventory = nullptr;
  }
  return out;
}

}  // namespace vork
