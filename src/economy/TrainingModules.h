// The mage tower's authored module list (content file training/modules.txt): one row per training module, in
// the tower's order, with the constants that differ between modules. The training manager builds its modules
// from it and the spells tab its rows, so both always list the same modules.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vork {

enum class TrainingType : std::int32_t { Attack = 0, Defense = 1 };

struct TrainingModuleRow {
  std::string name;   // the key of the code and the save ("Sword")
  std::string title;  // what the screen calls it ("Magic Missile"); the name when the list gives none
  TrainingType type = TrainingType::Attack;
  std::int32_t position = 0;  // index into the goal array of its side, 0..10
  double EXPBase = 0;
  double EXPMultiplier = 100;
  double bonusIncrement = 1;
};

namespace TrainingModules {

inline constexpr std::string_view kFile = "training/modules.txt";
inline constexpr std::int32_t kGoalSlots = 11;  // entries of each goal array

// Parses the module list; throws content::ContentError naming the file and line of the first bad row (a
// fault of the build: the content tests parse the shipped file).
std::vector<TrainingModuleRow> Parse(std::string_view name, std::string_view text);
// The shipped list, parsed once.
std::span<const TrainingModuleRow> All();

// The title the screen shows for module `name`: its title in the list, else the name itself.
std::string_view TitleOf(std::string_view name);

// "Attack" or "Defense", as the game's logs and texts name the type.
std::string_view TypeName(TrainingType type);
// Whether the module keeps its mana goal in the defense goal array (its name ends in "2").
bool InDefenseGoals(std::string_view name);

}  // namespace TrainingModules
}  // namespace vork
