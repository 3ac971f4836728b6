// ArmorType: the slot type of a gear piece or gem. It picks the character cell that wears the item and the
// bag column that holds it: inventory index 0 to 9 is a gear-bag column, 10 to 16 a gem-bag column plus 10.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vork {

enum class ArmorType : std::int32_t {
  Head = 0,
  Shield = 1,
  Chest = 2,
  Hands = 3,
  Legs = 4,
  Feet = 5,
  Accessory = 6,
  Ring = 7,
  Weapon = 8,
  Void = 9,
  Astral = 10,
  Divine = 11,
  Eldrich = 12,
  Celestial = 13,
  Abyssal = 14,
  Cosmic = 15,
  Mount = 16,
};

inline constexpr int kArmorTypeCount = 17;
inline constexpr int kGearColumns = 10;  // MAX_GEAR
inline constexpr int kGemColumns = 7;    // MAX_GEMS

// ArmorTypeToInventoryIndex: the column of a slot type (any value outside 0 to 16 gives 9).
constexpr std::int32_t InventoryIndexOf(std::int32_t armorType) {
  constexpr std::int32_t kIndex[kArmorTypeCount] = {2, 1, 3, 6, 4, 5, 8, 7, 0, 10, 11, 12, 13, 14, 15, 16, 9};
  return armorType >= 0 && armorType < kArmorTypeCount ? kIndex[armorType] : 9;
}
constexpr bool IsGemType(std::int32_t armorType) { return InventoryIndexOf(armorType) >= kGearColumns; }

std::string_view ArmorTypeName(ArmorType type);  // "Weapon"
std::optional<ArmorType> ArmorTypeFromName(std::string_view name);

}  // namespace vork
