// The stat rankings of the bag layout: one shape (the value of two items, best first, the greater id on a
// tie, each item's sort mark set to "its value is not 0"), one row per selector caption.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace vork {

class Armor;

struct Ranking {
  std::string_view caption;  // the selector's entry ("Mana Refill")
  std::string_view name;     // the ranking's own name ("SortByManaRefill")
  double (*value)(const Armor& item, std::int32_t level);
};

// The thirty-six rankings: the thirty-five the selector can offer and "Respawn", which it never offers.
std::span<const Ranking> Rankings();
const Ranking* RankingFor(std::string_view caption);  // none for a caption without a ranking
// The comparison: negative when i1 comes first. Sets both items' SortMatch.
int Rank(const Ranking& ranking, Armor& i1, Armor& i2);

}  // namespace vork
