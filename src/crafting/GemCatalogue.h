// The 89 craftable gems (content file crafting/gems.txt): one row per gem in gem-number order, the seven
// families one after the other. The crafting run, the selection, the locks, the gem-max display and the hovers
// all read their numbers and texts from it, so the panel and the rules never disagree about a gem.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vork::gems {

inline constexpr std::string_view kFile = "crafting/gems.txt";
inline constexpr int kGemCount = 89;

enum class Family : std::uint8_t { Void, Astral, Divine, Eldrich, Celestial, Abyssal, Cosmic };
inline constexpr int kFamilyCount = 7;
// Single families pay logs and raise their own crafting skill; pair families pay two ores; Cosmic pays the
// three gem resources. Only single families roll for skill.
enum class Kind : std::uint8_t { Single, Pair, Cosmic };

struct FamilyRow {
  Family family;
  std::string_view name;  // the word of the element and operation names ("Void1", "SelectItemVoid1")
  Kind kind;
  int first;  // gem number of member 1
  int count;
};

inline constexpr std::array<FamilyRow, kFamilyCount> kFamilies{{
    {Family::Void, "Void", Kind::Single, 1, 14},
    {Family::Astral, "Astral", Kind::Single, 15, 14},
    {Family::Divine, "Divine", Kind::Single, 29, 14},
    {Family::Eldrich, "Eldrich", Kind::Pair, 43, 12},
    {Family::Celestial, "Celestial", Kind::Pair, 55, 12},
    {Family::Abyssal, "Abyssal", Kind::Pair, 67, 12},
    {Family::Cosmic, "Cosmic", Kind::Cosmic, 79, 11},
}};

constexpr bool FamiliesTileTheGems() {
  int next = 1;
  for (std::size_t f = 0; f < kFamilies.size(); ++f) {
    if (static_cast<std::size_t>(kFamilies[f].family) != f || kFamilies[f].first != next) return false;
    next += kFamilies[f].count;
  }
  return next == kGemCount + 1;
}
static_assert(FamiliesTileTheGems(), "the families run one after the other over gems 1 to 89, in Family order");

// How a hover writes a craft's cost: digits grouped by thousands, or the player's short number format.
enum class Amount : std::uint8_t { Fixed, Short };

struct Gem {
  int number = 0;  // 1..89
  Family family = Family::Void;
  int member = 0;  // 1 on, within the family
  std::int32_t itemId = 0;
  double cost = 0;  // of each resource of the family, per craft
  double time = 0;  // seconds per craft before the cooking divisors
  int maxLevel = 0;
  int gate = 0;             // the skill gate the player is shown; 0 for none
  double threshold = 0;     // what the skills are tested against (the gate less 0.02); only with a gate
  std::vector<int> needs;   // gems that must stand at their own maximum level
  std::string colour;       // the name's colour in the crafting label
  std::string hoverColour;  // and in the hover (it follows the tier alone)
  Amount amount = Amount::Fixed;
  std::string name;
  std::string effect;  // the hover's effect lines

  bool HasGate() const { return gate > 0; }
  const FamilyRow& Row() const { return kFamilies[static_cast<std::size_t>(family)]; }
};

// Parses the gem table; throws content::ContentError naming the file and line of the first bad row (a fault of
// the build, found by the content tests). The rows must number the gems 1 to 89 in order, each in the family
// that kFamilies gives its number.
std::vector<Gem> Parse(std::string_view name, std::string_view text);
// The shipped table, parsed once.
std::span<const Gem> All();
// Gem `number` (1..89).
const Gem& Of(int number);
// The gem named by a value of the crafting fields (CraftingItem, CurrentSelect): a whole number from 1 to 89;
// 0 for anything else.
int NumberOf(double value);

// The names the panel and the operations go by, from the family word and the member number.
std::string ButtonName(int number);  // "Void1" ... "Cosmic11"
std::string LockName(int number);    // "VoidLock1" (gem 2) ... "CosmicLock11"; "" for a first single member
std::string SelectName(int number);  // "SelectItemVoid1" ...
std::string HoverName(int number);   // "MouseOverVoid1" ...

// The skill base a selection writes: the gate for a single family, 0 for the others.
double SkillBase(const Gem& gem);
// The maximum level as the hovers show it ("250", "1,000").
std::string MaxShown(const Gem& gem);

}  // namespace vork::gems
