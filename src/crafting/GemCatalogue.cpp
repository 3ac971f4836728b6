/*
 * Reads the gem table into Gem rows and answers lookups by gem number. Parse splits a line with
 * Fields, checks its values against kFamilies and the rows before it, and stops at the first bad
 * row; All runs it once and keeps the result, which Of indexes. The lookups rely on the order
 * Parse enforces, gem n standing at index n - 1. The name builders at the end need no table, since
 * they derive family and member from the number alone.
 */
#include "crafting/GemCatalogue.h"

#include <cmath>
#include <optional>

#include "content/Content.h"
#include "core/base/ContentLines.h"
#include "platform/NumberFormat.h"

namespace vork::gems {
namespace {

constexpr std::size_t kColumns = 15;

// A line's fields: runs of non-blanks, or a quoted text (\n, \" and \\ inside it) that keeps its blanks.
// Nothing when a quote is left open.
std::optional<std::vector<std::string>> Fields(std::string_view line) {
  // A closing quote ends the field at once, so a blank after it is optional, and a quote inside an
  // unquoted word is an ordinary character. An empty quoted text still counts as a field.
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i >= line.size()) break;
    std::string field;
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        const char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        if (c == '\\' && i < line.size()) {
          const char e = line[i++];
          field += e == 'n' ? '\n' : e;
        } else {
          field += c;
        }
      }
      if (!closed) return std::nullopt;
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t') field += line[i++];
    }
    out.push_back(std::move(field));
  }
  return out;
}

// The text is read as a double and kept only when whole and within 1e9, so the cast to int cannot
// overflow: 250 passes, 2.5 does not. NaN fails too, being unequal to its own floor.
std::optional<int> Whole(std::string_view text) {
  const std::optional<double> v = content::NumberIn<double>(text);
  if (!v || *v != std::floor(*v) || std::abs(*v) > 1e9) return std::nullopt;
  return static_cast<int>(*v);
}

std::optional<Family> FamilyNamed(std::string_view name) {
  for (const FamilyRow& row : kFamilies)
    if (row.name == name) return row.family;
  return std::nullopt;
}

// A number past the last gem falls to Cosmic, so a row 90 with member 12 passes Parse's family
// checks and is refused by the final count.
const FamilyRow& FamilyOf(int number) {
  for (const FamilyRow& row : kFamilies)
    if (number >= row.first && number < row.first + row.count) return row;
  return kFamilies.back();
}

}  // namespace

std::vector<Gem> Parse(std::string_view name, std::string_view text) {
  std::vector<Gem> gems;
  content::Lines lines(name, text);
  std::string_view line;
  while (lines.Next(line)) {
    const std::optional<std::vector<std::string>> fields = Fields(line);
    // Fail throws, so the dereference below is reached only when there are fields.
    if (!fields) lines.Fail("a quoted text is not closed");
    const std::vector<std::string>& f = *fields;
    if (f.empty() || f[0].front() == '#') continue;
    if (f.size() != kColumns)
      lines.Fail(
          "a gem takes fifteen fields (gem family member item cost time max gate threshold needs colour hover "
          "amount name effect)");
    Gem g;
    // The expected number comes from the gems stored so far, so skipped comment rows do not shift
    // it.
    const int expected = static_cast<int>(gems.size()) + 1;
    const std::optional<int> number = Whole(f[0]);
    if (!number || *number != expected)
      lines.Fail("the gems are numbered 1 to 89 in order; this row should be " + std::to_string(expected));
    g.number = *number;
    const std::optional<Family> family = FamilyNamed(f[1]);
    const FamilyRow& row = FamilyOf(g.number);
    if (!family || *family != row.family)
      lines.Fail("gem " + f[0] + " belongs to the " + std::string(row.name) + " family");
    g.family = *family;
    const std::optional<int> member = Whole(f[2]);
    // For gem 30, Divine starts at 29, so the member must be 30 - 29 + 1 = 2.
    if (!member || *member != g.number - row.first + 1) lines.Fail("the member number counts the family's gems from 1");
    g.member = *member;
    const std::optional<int> item = Whole(f[3]);
    if (!item || *item < 1) lines.Fail("the item id is a whole number of 1 or more");
    g.itemId = *item;
    const std::optional<double> cost = content::NumberIn<double>(f[4]), time = content::NumberIn<double>(f[5]);
    // The negated comparison refuses NaN along with zero and negative costs.
    if (!cost || !(*cost > 0)) lines.Fail("the cost is a number above 0");
    if (!time || !(*time >= 1) || *time != std::floor(*time)) lines.Fail("the craft time is a whole number of seconds");
    g.cost = *cost;
    g.time = *time;
    const std::optional<int> max = Whole(f[6]);
    if (!max || *max < 1) lines.Fail("the maximum level is a whole number of 1 or more");
    g.maxLevel = *max;
    if (f[7] == "-" || f[8] == "-") {
      if (f[7] != f[8]) lines.Fail("a gate and its threshold come together");
    } else {
      const std::optional<int> gate = Whole(f[7]);
      const std::optional<double> threshold = content::NumberIn<double>(f[8]);
      if (!gate || *gate < 1) lines.Fail("the gate is a whole number of 1 or more, or -");
      if (!threshold) lines.Fail("the threshold is a number, or -");
      g.gate = *gate;
      g.threshold = *threshold;
    }
    if (f[9] != "-") {
      std::string_view list = f[9];
      // For "3,5" the first pass reads 3 and cuts two characters; the second finds no comma, reads
      // 5 and empties the list. Since a need must be below the gem's own number, needs cannot form
      // a cycle.
      while (!list.empty()) {
        const std::size_t comma = list.find(',');
        const std::optional<int> need = Whole(list.substr(0, comma));
        if (!need || *need < 1 || *need >= g.number) lines.Fail("a gem needs only gems of lower numbers");
        g.needs.push_back(*need);
        list.remove_prefix(comma == std::string_view::npos ? list.size() : comma + 1);
      }
    }
    g.colour = f[10];
    g.hoverColour = f[11];
    if (f[12] == "fixed")
      g.amount = Amount::Fixed;
    else if (f[12] == "short")
      g.amount = Amount::Short;
    else
      lines.Fail("the amount is fixed or short");
    g.name = f[13];
    g.effect = f[14];
    if (g.name.empty() || g.effect.empty()) lines.Fail("the name and the effect are quoted texts");
    gems.push_back(std::move(g));
  }
  if (gems.size() != kGemCount) lines.FailAt(0, "the table holds " + std::to_string(gems.size()) + " gems, not 89");
  return gems;
}

// The local static is built on the first call. If the file is missing or a row is bad, the
// exception leaves it unbuilt and the next call tries again.
std::span<const Gem> All() {
  static const std::vector<Gem> gems = [] {
    const std::optional<std::string_view> file = content::File(kFile);
    if (!file) throw content::ContentError(std::string(kFile) + ": no such content file");
    return Parse(kFile, *file);
  }();
  return gems;
}

// There is no range check here, so the 0 that NumberOf gives for no gem has to be filtered out
// before calling.
const Gem& Of(int number) { return All()[static_cast<std::size_t>(number - 1)]; }

// The negated range test sends NaN to 0 as well; 12 gives 12, while 12.5 and 90 give 0.
int NumberOf(double value) {
  if (!(value >= 1 && value <= kGemCount) || value != std::floor(value)) return 0;
  return static_cast<int>(value);
}

namespace {
std::string Member(int number) { return std::to_string(number - FamilyOf(number).first + 1); }
}  // namespace

std::string ButtonName(int number) { return std::string(FamilyOf(number).name) + Member(number); }

// Gem 2 is Void's member 2 and takes VoidLock1, while gem 43, the first of the pair family
// Eldrich, already has EldrichLock1. Callers must expect the empty name for gems 1, 15 and 29.
std::string LockName(int number) {
  const FamilyRow& row = FamilyOf(number);
  const int member = number - row.first + 1;
  // A single family's first gem has no lock, so its locks count from the second member.
  const int lock = row.kind == Kind::Single ? member - 1 : member;
  if (lock < 1) return {};
  return std::string(row.name) + "Lock" + std::to_string(lock);
}

std::string SelectName(int number) { return "SelectItem" + ButtonName(number); }
std::string HoverName(int number) { return "MouseOver" + ButtonName(number); }

// This is the gate the player sees, not the threshold the skills are tested against; a single gem
// without a gate gives 0 too.
double SkillBase(const Gem& gem) { return gem.Row().kind == Kind::Single ? gem.gate : 0; }

std::string MaxShown(const Gem& gem) { return FormatInt(gem.maxLevel, "N0"); }

}  // namespace vork::gems
