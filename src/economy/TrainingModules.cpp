/*
 * Turns the text of the module list into checked rows and answers lookups on them. Parse reads
 * line by line and stops at the first bad row, so a caller gets the whole list or an exception.
 * All runs it once on the content file and keeps the result, which TitleOf then searches by name.
 */
#include "economy/TrainingModules.h"

#include <cmath>
#include <optional>

#include "content/Content.h"
#include "core/base/ContentLines.h"

namespace vork::TrainingModules {

std::vector<TrainingModuleRow> Parse(std::string_view name, std::string_view text) {
  std::vector<TrainingModuleRow> rows;
  content::Lines lines(name, text);
  std::string_view line;
  while (lines.Next(line)) {
    if (const std::size_t first = line.find_first_not_of(" \t"); first == std::string_view::npos || line[first] == '#')
      continue;
    // The title, in double quotes, closes the line and may hold spaces.
    std::string_view title;
    // Cut off before the fields are split, since a title such as "Magic Missile" would otherwise
    // count as two words.
    if (const std::size_t open = line.find('"'); open != std::string_view::npos) {
      const std::size_t close = line.find('"', open + 1);
      if (close == std::string_view::npos || line.find_first_not_of(" \t", close + 1) != std::string_view::npos)
        lines.Fail("the title is the last field, in double quotes");
      title = line.substr(open + 1, close - open - 1);
      if (title.empty()) lines.Fail("the title is empty");
      line = line.substr(0, open);
    }
    const std::vector<std::string_view> f = content::Words(line);
    if (f.size() != 6)
      lines.Fail(
          "a module takes six fields (name type position EXPBase EXPMultiplier bonusIncrement) and may end with its "
          "title in double quotes");
    TrainingModuleRow row;
    row.name = std::string(f[0]);
    // An empty title can only mean that the line had no quotes, because "" was refused above.
    row.title = title.empty() ? row.name : std::string(title);
    if (f[1] == "Attack")
      row.type = TrainingType::Attack;
    else if (f[1] == "Defense")
      row.type = TrainingType::Defense;
    else
      lines.Fail("the type is Attack or Defense, not \"" + std::string(f[1]) + "\"");
    const std::optional<double> position = content::NumberIn<double>(f[2]), base = content::NumberIn<double>(f[3]),
                                step = content::NumberIn<double>(f[4]), increment = content::NumberIn<double>(f[5]);
    // The position later indexes an array of kGoalSlots entries: 10 passes, 11 and 2.5 do not.
    if (!position || *position != std::floor(*position) || *position < 0 || *position >= kGoalSlots)
      lines.Fail("the position is a whole number from 0 to 10");
    // Written as a negated comparison so that a NaN fails too.
    if (!base || !(*base > 0)) lines.Fail("EXPBase is a number above 0");
    if (!step || *step < 0) lines.Fail("EXPMultiplier is a number of at least 0");
    if (!increment) lines.Fail("bonusIncrement is a number");
    for (const TrainingModuleRow& other : rows)
      if (other.name == row.name) lines.Fail("the name \"" + row.name + "\" is taken by an earlier module");
    row.position = static_cast<std::int32_t>(*position);
    row.EXPBase = *base;
    row.EXPMultiplier = *step;
    row.bonusIncrement = *increment;
    rows.push_back(std::move(row));
  }
  return rows;
}

std::span<const TrainingModuleRow> All() {
  // Initialised on the first call; if that throws, the next call tries again. The rows are never
  // changed afterwards, so spans and titles taken from them stay valid.
  static const std::vector<TrainingModuleRow> rows = [] {
    const std::optional<std::string_view> file = content::File(kFile);
    if (!file) throw content::ContentError(std::string(kFile) + ": no such content file");
    return Parse(kFile, *file);
  }();
  return rows;
}

std::string_view TitleOf(std::string_view name) {
  for (const TrainingModuleRow& row : All())
    if (row.name == name) return row.title;
  // This hands back the caller's own view, which lives only as long as the caller's string.
  return name;
}

std::string_view TypeName(TrainingType type) { return type == TrainingType::Defense ? "Defense" : "Attack"; }

// The type plays no part here. The empty check must come first, as back() on an empty view is
// undefined.
bool InDefenseGoals(std::string_view name) { return !name.empty() && name.back() == '2'; }

}  // namespace vork::TrainingModules
