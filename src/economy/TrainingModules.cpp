#include "economy/TrainingModules.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "content/Content.h"
#include "core/base/KeyedTexts.h"

namespace vork::TrainingModules {
namespace {

std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

std::optional<double> Number(std::string_view text) {
  double v = 0;
  const auto res = std::from_chars(text.data(), text.data() + text.size(), v);
  if (res.ec != std::errc() || res.ptr != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

}  // namespace

std::vector<TrainingModuleRow> Parse(std::string_view name, std::string_view text) {
  std::vector<TrainingModuleRow> rows;
  int lineNumber = 0;
  auto fail = [&](const std::string& why) {
    throw content::ContentError(std::string(name) + ":" + std::to_string(lineNumber) + ": " + why);
  };
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (const std::size_t first = line.find_first_not_of(" \t"); first == std::string_view::npos || line[first] == '#')
      continue;
    // The title, in double quotes, closes the line and may hold spaces.
    std::string_view title;
    if (const std::size_t open = line.find('"'); open != std::string_view::npos) {
      const std::size_t close = line.find('"', open + 1);
      if (close == std::string_view::npos || line.find_first_not_of(" \t", close + 1) != std::string_view::npos)
        fail("the title is the last field, in double quotes");
      title = line.substr(open + 1, close - open - 1);
      if (title.empty()) fail("the title is empty");
      line = line.substr(0, open);
    }
    const std::vector<std::string_view> f = Fields(line);
    if (f.size() != 6)
      fail(
          "a module takes six fields (name type position EXPBase EXPMultiplier bonusIncrement) and may end with its "
          "title in double quotes");
    TrainingModuleRow row;
    row.name = std::string(f[0]);
    row.title = title.empty() ? row.name : std::string(title);
    if (f[1] == "Attack")
      row.type = TrainingType::Attack;
    else if (f[1] == "Defense")
      row.type = TrainingType::Defense;
    else
      fail("the type is Attack or Defense, not \"" + std::string(f[1]) + "\"");
    const std::optional<double> position = Number(f[2]), base = Number(f[3]), step = Number(f[4]),
                                increment = Number(f[5]);
    if (!position || *position != std::floor(*position) || *position < 0 || *position >= kGoalSlots)
      fail("the position is a whole number from 0 to 10");
    if (!base || !(*base > 0)) fail("EXPBase is a number above 0");
    if (!step || *step < 0) fail("EXPMultiplier is a number of at least 0");
    if (!increment) fail("bonusIncrement is a number");
    for (const TrainingModuleRow& other : rows)
      if (other.name == row.name) fail("the name \"" + row.name + "\" is taken by an earlier module");
    row.position = static_cast<std::int32_t>(*position);
    row.EXPBase = *base;
    row.EXPMultiplier = *step;
    row.bonusIncrement = *increment;
    rows.push_back(std::move(row));
  }
  return rows;
}

std::span<const TrainingModuleRow> All() {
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
  return name;
}

std::string_view TypeName(TrainingType type) { return type == TrainingType::Defense ? "Defense" : "Attack"; }

bool InDefenseGoals(std::string_view name) { return !name.empty() && name.back() == '2'; }

}  // namespace vork::TrainingModules
