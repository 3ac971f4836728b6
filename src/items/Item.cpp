// The item record and the tables of the two enumerations.
#include "items/Item.h"

#include <array>
#include <string_view>

#include "items/ArmorType.h"
#include "items/SlotScript.h"

namespace vork {
namespace {

// Positions are Quality values, so the order must match the enum. Some colours repeat (Common and
// Cybernetic, Exa and Endavers), so a colour can't be turned back into a quality.
constexpr std::array<std::string_view, kQualityCount> kQualityColors = {
    "#FFFFFF", "#0009FF", "#820000", "#F9FF00", "#FF9200", "#8C4B01", "#06D200", "#FFA0E5",
    "#8A09FF", "#00D6FF", "#5970d9", "#FFFFFF", "#FF00C8", "#8D27B5", "#8D27B5"};
constexpr std::array<std::string_view, kQualityCount> kQualityNames = {
    "Common", "Rare",    "Epic",  "Legendary",  "Unique", "Crunchy", "Heroic",  "Unreal",
    "Mythic", "History", "Chaos", "Cybernetic", "Exotic", "Exa",     "Endavers"};
constexpr std::array<std::string_view, kArmorTypeCount> kArmorTypeNames = {
    "Head", "Shield", "Chest",  "Hands",   "Legs",      "Feet",    "Accessory", "Ring", "Weapon",
    "Void", "Astral", "Divine", "Eldrich", "Celestial", "Abyssal", "Cosmic",    "Mount"};

}  // namespace

// Takes the raw number and checks it before indexing, so -1 or 15 gives an empty view.
std::string_view QualityColor(std::int32_t quality) {
  return quality >= 0 && quality < kQualityCount ? kQualityColors[quality] : std::string_view{};
}

// Unlike QualityColor, a value outside the table throws std::out_of_range here, because at()
// checks the index.
std::string_view QualityName(Quality quality) { return kQualityNames.at(static_cast<std::size_t>(quality)); }

// The match is exact and case-sensitive: "Rare" gives 1, "rare" gives nothing.
std::optional<Quality> QualityFromName(std::string_view name) {
  for (int q = 0; q < kQualityCount; ++q)
    if (kQualityNames[q] == name) return static_cast<Quality>(q);
  return std::nullopt;
}

std::string_view ArmorTypeName(ArmorType type) { return kArmorTypeNames.at(static_cast<std::size_t>(type)); }

std::optional<ArmorType> ArmorTypeFromName(std::string_view name) {
  for (int t = 0; t < kArmorTypeCount; ++t)
    if (kArmorTypeNames[t] == name) return static_cast<ArmorType>(t);
  return std::nullopt;
}

// `slot` can be stale, so the cell is asked what it holds now. A cell whose level fell to 0
// through RemoveItem still keeps its item and is returned here; Count then gives 0.
SlotScript* Item::HeldIn() const { return slot != nullptr && slot->GetItem() == this ? slot : nullptr; }

std::int32_t Item::Count() const {
  const SlotScript* cell = HeldIn();
  return cell != nullptr ? cell->itemCount : 0;
}

void Item::Remove() {
  if (SlotScript* cell = HeldIn()) cell->RemoveItem();
}

std::string Item::GetDescription() const {
  std::string out = "<color=";
  out.append(QualityColor(static_cast<std::int32_t>(quality))).append(">").append(MyTitle).append("</color>");
  return out;
}

}  // namespace vork
