// Quality: an item's rarity class, which colours its title. The values are the save's and the catalogue's.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vork {

enum class Quality : std::int32_t {
  Common = 0,
  Rare = 1,
  Epic = 2,
  Legendary = 3,
  Unique = 4,
  Crunchy = 5,
  Heroic = 6,
  Unreal = 7,
  Mythic = 8,
  History = 9,
  Chaos = 10,
  Cybernetic = 11,
  Exotic = 12,
  Exa = 13,
  Endavers = 14,
};

inline constexpr int kQualityCount = 15;

// The title colour of a quality value ("#FFFFFF"); "" for a value outside the fifteen.
std::string_view QualityColor(std::int32_t quality);
// The member's name ("Legendary"), and back; nothing for an unknown name.
std::string_view QualityName(Quality quality);
std::optional<Quality> QualityFromName(std::string_view name);

}  // namespace vork
