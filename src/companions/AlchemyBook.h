// The authored rules of the alchemy lab's recipe book (content/data/alchemy/recipes.txt): the mix recipes every
// book holds, the fifteen prestige recipes with their flags, the prestige prices and the special recipes with
// the conditions that put them on the list. Flags are named in the file and found as fields of AlchemyLab.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace vork {

class AlchemyLab;

namespace alchemy {

using Flag = std::int32_t AlchemyLab::*;

// The lab's unlock flag of that name (USlimePartySlot ... UAutoPrestigeSlimes, UMuseumBonus), or nullptr.
Flag FlagNamed(std::string_view name);

struct PrestigeRow {
  int code = 0;
  Flag flag = nullptr;
  int mixId = -1;       // the mix recipe that joins the book once the flag is set; -1 none
  bool offered = true;  // false: never offered, only named for its confirmation
};

struct SpecialRow {
  enum class Effect { Set, Count, Minor, Reroll };
  enum class Cost { Fixed, Minor, ByLevel };
  int code = 0;  // ByLevel: the code at level 0, counting up with the level
  Effect effect = Effect::Set;
  Flag flag = nullptr;  // the flag Set sets or Count raises
  Cost cost = Cost::Fixed;
  std::vector<double> costs;  // Fixed: one; ByLevel: one per level of `flag`
  double minorFactor = 1;     // Minor: times the minor-prestige price
  bool insert = true;         // right after the colour changes; false: at the end
  double minStage = 0;        // pet stage at least
  int minPrestiges = 0;       // major prestiges at least
  Flag mustBeSet = nullptr, mustBeUnset = nullptr;
  bool needsAutoAdvance = false;
};

struct Book {
  std::vector<int> startIds;
  std::vector<PrestigeRow> prestige;
  std::vector<double> prices;
  std::vector<SpecialRow> specials;
};

// Parses a recipe book file; throws content::ContentError naming the file and line of a fault.
Book ParseBook(std::string_view name, std::string_view text);
// The built-in book, parsed once.
const Book& AuthoredBook();

}  // namespace alchemy
}  // namespace vork
