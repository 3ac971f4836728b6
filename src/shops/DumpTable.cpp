/*
 * Reads the dump's content text into two fixed arrays, joining each authored row to the member
 * pointers and stock kind that stand at the same position in the code. DumpResources and
 * DumpBonuses both go through All, whose first call runs Load; later calls return the same arrays.
 * Load splits each line with Columns, checks it against the field tables and copies its words, so
 * the rows don't depend on the text afterwards. A row that does not fit ends the load with an
 * error instead of giving a partial table.
 */
#include "shops/DumpTable.h"

#include <string_view>
#include <vector>

#include "content/Content.h"
#include "core/base/ContentLines.h"
#include "shops/DumpResMain.h"

namespace vork {
namespace {

using D = DumpResMain;
constexpr std::string_view kFile = "shops/dump.txt";

// The code's half of a resource row. The pointers name fields, not a player's values: they give a
// level or price only when applied to a DumpResMain. Position k must be the k-th resource of the
// file and the selector numbered k + 1.
struct ResourceFields {
  std::string_view selector;
  DumpStock stock;
  std::int32_t D::*level;
  double D::*price;
};
// The code's half of a bonus row; position k belongs to selector 11 + k. Dungeon therefore comes
// before Essence (15, then 16), although DumpResMain declares those fields the other way round.
struct BonusFields {
  std::string_view selector;
  std::int32_t D::*level;
  std::int32_t D::*cost;
  double D::*bonus;
  double D::*ascend;
};

// clang-format off
// selector, stock, level field, price field
constexpr ResourceFields kResourceFields[kDumpResourceCount] = {
    {"ClickDRPetFood",    DumpStock::PetFood,    &D::PetFoodLevelDump, &D::PetFoodCost},
    {"ClickDRPetPoint",   DumpStock::PetPoint,   &D::PetPointLevel,    &D::PetPointCost},
    {"ClickDRHellMana",   DumpStock::HellMana,   &D::HellManaLevel,    &D::HellManaCost},
    {"ClickDRHellSpirit", DumpStock::HellSpirit, &D::HellSpiritLevel,  &D::HellSpiritCost},
    {"ClickDRLog",        DumpStock::Log,        &D::LogLevel,         &D::LogCost},
    {"ClickDROre",        DumpStock::Ore,        &D::OreLevel,         &D::OreCost},
    {"ClickDRGem",        DumpStock::Gem,        &D::GemLevel,         &D::GemCost},
    {"ClickDRSin",        DumpStock::Sin,        &D::SinLevel,         &D::SinCost},
    {"ClickDRCos",        DumpStock::Cos,        &D::CosLevel,         &D::CosCost},
    {"ClickDRTan",        DumpStock::Tan,        &D::TanLevel,         &D::TanCost},
};
// selector, level, cost, bonus factor, ascend factor
constexpr BonusFields kBonusFields[kDumpBonusCount] = {
    {"ClickDRManaRefill", &D::ManaRefillDumpLevel, &D::ManaRefillDumpCost, &D::ManaRefillDumpBonus, &D::ManaRefillDumpBonusAscend},
    {"ClickDRManaPower",  &D::ManaPowerDumpLevel,  &D::ManaPowerDumpCost,  &D::ManaPowerDumpBonus,  &D::ManaPowerDumpBonusAscend},
    {"ClickDRGold",       &D::GoldDumpLevel,       &D::GoldDumpCost,       &D::GoldDumpBonus,       &D::GoldDumpBonusAscend},
    {"ClickDRExp",        &D::ExpDumpLevel,        &D::ExpDumpCost,        &D::ExpDumpBonus,        &D::ExpDumpBonusAscend},
    {"ClickDRDungeon",    &D::DungeonDamageDumpLevel, &D::DungeonDamageDumpCost, &D::DungeonDamageDumpBonus, &D::DungeonDamageDumpBonusAscend},
    {"ClickDREssence",    &D::EssenceDumpLevel,    &D::EssenceDumpCost,    &D::EssenceDumpBonus,    &D::EssenceDumpBonusAscend},
    {"ClickDRPerks",      &D::PerksDumpLevel,      &D::PerksDumpCost,      &D::PerksDumpBonus,      &D::PerksDumpBonusAscend},
    {"ClickDRDE",         &D::DEDumpLevel,         &D::DEDumpCost,         &D::DEDumpBonus,         &D::DEDumpBonusAscend},
    {"ClickDRClassesExp", &D::ClassesExpDumpLevel, &D::ClassesExpDumpCost, &D::ClassesExpDumpBonus, &D::ClassesExpDumpBonusAscend},
    {"ClickDRSynergyExp", &D::SynergyExpDumpLevel, &D::SynergyExpDumpCost, &D::SynergyExpDumpBonus, &D::SynergyExpDumpBonusAscend},
};
// clang-format on

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Splits at every bar and trims each piece. Empty columns are kept: "a||b" gives three, and a
// closing bar adds an empty last one, which then counts in the size checks. The result has at
// least one entry, so c[0] can be read for any line. The pieces are views into the line.
std::vector<std::string_view> Columns(std::string_view line) {
  std::vector<std::string_view> out;
  for (std::size_t at = 0;;) {
    const std::size_t bar = line.find('|', at);
    out.push_back(Trim(line.substr(at, bar == std::string_view::npos ? std::string_view::npos : bar - at)));
    if (bar == std::string_view::npos) return out;
    at = bar + 1;
  }
}

struct Tables {
  std::array<DumpResourceRow, kDumpResourceCount> resources;
  std::array<DumpBonusRow, kDumpBonusCount> bonuses;
};

// Written as !(v > 0) so that NaN is refused along with zero and negatives. The last line reads
// the optional without another test, so it relies on Fail not returning.
double Number(const content::Lines& lines, std::string_view text) {
  const std::optional<double> v = content::NumberIn<double>(text);
  if (!v || !(*v > 0)) lines.Fail("not a positive number: " + std::string(text));
  return *v;
}

Tables Load() {
  const std::optional<std::string_view> text = content::File(kFile);
  // Thrown directly because the line reader, which reports the other errors, needs the text to
  // exist first.
  if (!text) throw content::ContentError(std::string(kFile) + ": missing");
  Tables t;
  content::Lines lines(kFile, *text);
  // Each kind has its own count, so resource and bonus lines may be mixed in the file; only the
  // order within a kind matters.
  int resources = 0, bonuses = 0;
  std::string_view line;
  while (lines.Next(line)) {
    // A # starts a comment only at the beginning of a line; further on it is part of a column.
    if (Trim(line).empty() || Trim(line).front() == '#') continue;
    const std::vector<std::string_view> c = Columns(line);
    if (c[0] == "resource") {
      // The size is checked before c[1] to c[7] are read.
      if (c.size() != 8) lines.Fail("a resource has 8 columns");
      // Must come before the next line: an eleventh resource would index past the end of
      // kResourceFields.
      if (resources == kDumpResourceCount) lines.Fail("more than 10 resources");
      const ResourceFields& f = kResourceFields[resources];
      // Catches reordered rows. If ClickDRPetPoint came first, the count would be 0,
      // ClickDRPetFood would be expected and the load would stop, rather than tie pet point
      // numbers to the pet food fields.
      if (c[1] != f.selector) lines.Fail("expected the resource " + std::string(f.selector));
      // The values follow the member order of DumpResourceRow, so the last four columns are base,
      // growth, yield and startPrice. Swapping two of those would still compile, as all are
      // doubles.
      t.resources[static_cast<std::size_t>(resources++)] = {f.stock,
                                                            f.level,
                                                            f.price,
                                                            std::string(c[1]),
                                                            std::string(c[2]),
                                                            std::string(c[3]),
                                                            Number(lines, c[4]),
                                                            Number(lines, c[5]),
                                                            Number(lines, c[6]),
                                                            Number(lines, c[7])};
    } else if (c[0] == "bonus") {
      if (c.size() != 6) lines.Fail("a bonus has 6 columns");
      if (bonuses == kDumpBonusCount) lines.Fail("more than 10 bonuses");
      const BonusFields& f = kBonusFields[bonuses];
      if (c[1] != f.selector) lines.Fail("expected the bonus " + std::string(f.selector));
      if (c[3] != "A" && c[3] != "B") lines.Fail("the group is A or B");
      // The group is the fourth column of the file but the last member of the row, hence c[3]
      // after c[4] and c[5]. It decides startCost: 1 for A, 2 for B.
      t.bonuses[static_cast<std::size_t>(bonuses++)] = {f.level,
                                                        f.cost,
                                                        f.bonus,
                                                        f.ascend,
                                                        std::string(c[1]),
                                                        std::string(c[2]),
                                                        std::string(c[4]),
                                                        std::string(c[5]),
                                                        c[3] == "A" ? DumpGroup::A : DumpGroup::B};
    } else {
      lines.Fail("a line is a resource or a bonus");
    }
  }
  // Too many rows were stopped above, so this catches too few. A row left unfilled would hold
  // member pointers that were never set.
  if (resources != kDumpResourceCount || bonuses != kDumpBonusCount)
    lines.Fail("10 resources and 10 bonuses are needed");
  return t;
}

// Loaded on first use, and only once. If Load throws, the static stays unbuilt and the next call
// tries again.
const Tables& All() {
  static const Tables t = Load();
  return t;
}

}  // namespace

const std::array<DumpResourceRow, kDumpResourceCount>& DumpResources() { return All().resources; }
const std::array<DumpBonusRow, kDumpBonusCount>& DumpBonuses() { return All().bonuses; }

}  // namespace vork
