// The gear and gem record: its stat table, levels and description text, and the equip toggle.
#include "items/Armor.h"

#include <algorithm>
#include <array>

#include "items/InventoryScript.h"
#include "items/SlotScript.h"
#include "platform/NumberFormat.h"

namespace vork {
namespace {

// Each entry of ArmorStats.inc becomes one row, and the same list generates the ArmorStat enum, so
// row k belongs to enumerator k. A base-only entry gets nullptr as its increase, which readers
// must test before using it.
constexpr ArmorStatRow kStats[] = {
#define VORK_ARMOR_STAT(Name, Line, Cond, Format, Order) \
  {#Name, &Armor::Name, &Armor::Name##Increase, Line, ArmorStatRow::When::Cond, Format, Order},
#define VORK_ARMOR_STAT_BASE(Name, Line, Cond, Format, Order) \
  {#Name, &Armor::Name, nullptr, Line, ArmorStatRow::When::Cond, Format, Order},
#include "items/ArmorStats.inc"
#undef VORK_ARMOR_STAT
#undef VORK_ARMOR_STAT_BASE
};
// Fails the build when an entry is added to the list without raising the count, which also sizes
// the array and bounds the loop in LineOrder().
static_assert(std::size(kStats) == kArmorStatCount);

// The stat rows in the order their lines appear in a description.
const std::array<const ArmorStatRow*, kArmorStatCount>& LineOrder() {
  // Sorted once, on the first call; the pointers stay valid because kStats is static.
  static const auto order = [] {
    std::array<const ArmorStatRow*, kArmorStatCount> rows{};
    for (int k = 0; k < kArmorStatCount; ++k) rows[k] = &kStats[k];
    // Stable, so rows with an equal order keep their table order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const ArmorStatRow* a, const ArmorStatRow* b) { return a->order < b->order; });
    return rows;
  }();
  return order;
}

// Puts the formatted value in place of the first "{0}", which the line must contain. No line break
// is added, so any break has to come from the line itself.
void AppendLine(std::string& out, std::string_view line, double value, std::string_view format) {
  const std::size_t at = line.find("{0}");
  out.append(line.substr(0, at)).append(FormatDouble(value, format)).append(line.substr(at + 3));
}

}  // namespace

std::span<const ArmorStatRow> ArmorStatTable() { return kStats; }
// A plain index without a range check: stat must be a declared enumerator.
const ArmorStatRow& StatRow(ArmorStat stat) { return kStats[static_cast<std::size_t>(stat)]; }

bool Armor::isEquipped() const {
  const SlotScript* cell = HeldIn();
  return cell != nullptr && cell->IsCharacterSlot() && !cell->IsEmpty();
}

bool Armor::Equip() {
  if (inventory == nullptr) return false;
  SlotScript* cell = HeldIn();
  // Read before the cell is cleared below, so the level survives the move to the bag; an item in
  // no cell counts as level 1.
  const std::int32_t level = cell != nullptr ? cell->itemCount : 1;
  if (!isEquipped()) return inventory->characterPanel.EquipArmor(this, level);
  cell->Clear();
  return inventory->AddItem(this, level);
}

// With base 10, increase 2 and level 5 this gives 10 + 2 × 5 = 20; a base-only stat ignores the
// level.
double Armor::Value(ArmorStat stat, std::int32_t level) const {
  const ArmorStatRow& row = StatRow(stat);
  if (row.increase == nullptr) return this->*row.base;
  return this->*row.base + this->*row.increase * static_cast<double>(level);
}

std::string Armor::GetDescription() const {
  const std::int32_t level = Count();
  std::string body;
  for (const std::string* line : {&Description, &Description2, &Description3}) {
    if (!line->empty()) body.append(*line).append("\n");
  }
  // Attack and defense head the stats only from their base value; a per-level part alone writes nothing.
  if (Power > 0 || Defense > 0) {
    if (!body.empty()) body.append("\n");
    body.append("Stats\n");
  }
  if (Power > 0) AppendLine(body, StatRow(ArmorStat::Power).line, Value(ArmorStat::Power, level), "N2");
  if (Defense > 0) AppendLine(body, StatRow(ArmorStat::Defense).line, Value(ArmorStat::Defense, level), "N2");
  body.append("Bonuses");
  for (const ArmorStatRow* row : LineOrder()) {
    if (row->order < 3) continue;  // attack and defense above; the evade chance is never written
    const double base = this->*(row->base);
    const double perLevel = row->increase != nullptr ? this->*(row->increase) : 0;
    // With base 0, per-level 0.5 and level 4, an Either row is written as 2 while a Base row is
    // left out.
    const bool written = row->when == ArmorStatRow::When::Base ? base > 0 : (base > 0 || perLevel > 0);
    if (written) AppendLine(body, row->line, base + perLevel * static_cast<double>(level), row->format);
  }
  std::string out = Item::GetDescription();
  out.append(" Level ").append(std::to_string(level)).append(" (").append(type).append(")\n\n").append(body);
  return out;
}

}  // namespace vork
