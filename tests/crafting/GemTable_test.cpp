// The gem table: it reads, keeps the rules the gates, names, tiers and needs follow family by family, and
// agrees with the item catalogue (each gem's item there, stacking to the gem's maximum level, with the stats
// its effect text states). Broken rows are refused with their line.
#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/base/KeyedTexts.h"
#include "crafting/GemCatalogue.h"
#include "items/Armor.h"
#include "items/ItemCatalogue.h"

namespace vork {
namespace {

using gems::Family;
using gems::Gem;
using gems::Kind;

// Indexed by member - 1, so the eleven entries cover the Cosmic members 1 to 11. The steps shrink
// from 8 to 7 to 5, which is why they are listed and not computed.
constexpr int kCosmicGates[11] = {8, 16, 24, 31, 38, 45, 50, 55, 60, 65, 70};

// Restates the gate rule independently of the table, so a wrong number in a row shows up. A
// Single's member 2 opens at 5 and its member 14 at 65; a Pair climbs by 6 up to 60 at member 10,
// then takes 65 and 70. For a Single's member 1 the result is 0, which the gate test does not
// compare, as that gem has no gate.
int GateOf(const Gem& g) {
  switch (g.Row().kind) {
    case Kind::Single: return 5 * (g.member - 1);
    case Kind::Pair: return g.member <= 10 ? 6 * g.member : (g.member == 11 ? 65 : 70);
    case Kind::Cosmic: return kCosmicGates[g.member - 1];
  }
  // Reached only by a kind outside the enum; no gate in the rules is negative, so the comparison
  // would fail.
  return -1;
}

// The members of the tiers plain, High, Superior and Master.
std::array<int, 4> TierSizes(const Gem& g) {
  // Each row must add up to its family's member count: 14 for a Single, 12 for a Pair, 11 for
  // Cosmic. With three families of each of the first two kinds and one Cosmic, that makes the 89
  // gems.
  switch (g.Row().kind) {
    case Kind::Single: return {5, 4, 3, 2};
    case Kind::Pair: return {4, 3, 3, 2};
    case Kind::Cosmic: return {3, 3, 3, 2};
  }
  return {};
}

// The member's tier (0 plain ... 3 Master) and its place in it (0 for the tier's first).
std::pair<int, int> TierOf(const Gem& g) {
  // first is the member that opens tier t. Single member 7: the plain tier ends at 5, so first
  // becomes 6; 7 < 6 + 4 gives tier 1, place 1, the name "High ... + 1".
  int first = 1;
  for (int t = 0; t < 4; ++t) {
    const int size = TierSizes(g)[static_cast<std::size_t>(t)];
    if (g.member < first + size) return {t, g.member - first};
    first += size;
  }
  // A member beyond the last tier. Callers must check for -1 before using the tier as an index.
  return {-1, 0};
}

TEST(GemTable, ReadsEightyNineRowsInFamilyOrder) {
  const auto all = gems::All();
  // Fatal on a wrong count, so the lookups by number below do not run on a short table.
  ASSERT_EQ(all.size(), 89u);
  for (const gems::FamilyRow& row : gems::kFamilies) {
    // Gem numbers count from 1 and run through the families without gaps, so first + k must be
    // member k + 1.
    for (int k = 0; k < row.count; ++k) {
      const Gem& g = gems::Of(row.first + k);
      EXPECT_EQ(g.family, row.family);
      EXPECT_EQ(g.member, k + 1);
    }
  }
  EXPECT_EQ(gems::NumberOf(1), 1);
  EXPECT_EQ(gems::NumberOf(89), 89);
  // The number arrives as a double: zero, one past the end, a fraction, a negative and NaN all
  // give 0, which is no gem's number.
  for (double bad : {0.0, 90.0, 1.5, -3.0, std::nan("")}) EXPECT_EQ(gems::NumberOf(bad), 0) << bad;
}

TEST(GemTable, GatesNamesTiersAndNeedsFollowTheirFamilies) {
  const char* const kTierWords[4] = {"", "High ", "Superior ", "Master "};
  const char* const kTierColours[4] = {"white", "#0009FF", "#820000", "#820000"};
  for (const Gem& g : gems::All()) {
    SCOPED_TRACE(g.name);
    const bool firstSingle = g.Row().kind == Kind::Single && g.member == 1;
    EXPECT_EQ(g.HasGate(), !firstSingle);
    if (g.HasGate()) {
      EXPECT_EQ(g.gate, GateOf(g));
      // The threshold lies 0.02 under the gate, as 4.98 for gate 5. The tolerance absorbs the
      // rounding of decimal fractions.
      EXPECT_NEAR(g.threshold, g.gate - 0.02, 1e-9);
    }
    EXPECT_EQ(gems::SkillBase(g), g.Row().kind == Kind::Single ? 5 * (g.member - 1) : 0);

    // "Superior Celeris + 2": the tier word, the family's word, the place within the tier.
    const auto [tier, place] = TierOf(g);
    // Must stay fatal: tier indexes the word and colour arrays below.
    ASSERT_GE(tier, 0);
    // The family's first gem is plain and at place 0, so its name is the bare family word the
    // others are built from.
    std::string name = kTierWords[tier] + gems::Of(g.Row().first).name;
    if (place > 0) name += " + " + std::to_string(place);
    EXPECT_EQ(g.name, name);
    EXPECT_EQ(g.hoverColour, kTierColours[tier]);
    // The exception touches the gem's own colour only; its hover colour stays that of the Master
    // tier.
    const bool voidMaster = g.family == Family::Void && tier == 3;
    EXPECT_EQ(g.colour, voidMaster ? "#F9FF00" : kTierColours[tier]);

    std::vector<int> needs;
    // Member 5 is a Pair's first High gem; from there each gem needs the one before it. Cosmic
    // gems start needing others at member 4, likewise their first High.
    if (g.Row().kind == Kind::Pair && g.member >= 5) needs = {g.number - 1};
    if (g.Row().kind == Kind::Cosmic && g.member >= 4) {
      needs = {g.number - 1};
      for (Family pair : {Family::Eldrich, Family::Celestial, Family::Abyssal})
        needs.push_back(gems::kFamilies[static_cast<std::size_t>(pair)].first + g.member);  // member k + 1
    }
    // The vectors are compared in order: the predecessor first, then Eldrich, Celestial, Abyssal.
    // Cosmic member 4 is gem 82 and needs 81, 43 + 4, 55 + 4 and 67 + 4. Cosmic member 11 reaches
    // member 12 of each Pair, their last.
    EXPECT_EQ(g.needs, needs);
    // What the hover writes the cost with: grouped digits in the lower tiers, the short form above.
    const bool shortAmount = g.Row().kind == Kind::Single ? g.member >= 11 : tier >= 2;
    EXPECT_EQ(g.amount, shortAmount ? gems::Amount::Short : gems::Amount::Fixed);
  }
  // The gates the player reads in the hovers, a few by name.
  EXPECT_EQ(gems::Of(53).gate, 65);
  EXPECT_EQ(gems::Of(54).gate, 70);
  EXPECT_EQ(gems::Of(82).needs, (std::vector<int>{81, 47, 59, 71}));
  // Gem 13 writes its cost in the short form, yet its maximum level keeps grouped digits.
  EXPECT_EQ(gems::MaxShown(gems::Of(13)), "1,000");
}

TEST(GemTable, NamesOfButtonsLocksAndOperations) {
  struct Case {
    int gem;
    const char *button, *lock, *select, *hover;
  };
  // A Single's lock is numbered one below its gem, since member 1 has none; Pair and Cosmic locks
  // share their gem's number.
  for (const Case& c : {Case{1, "Void1", "", "SelectItemVoid1", "MouseOverVoid1"},
                        Case{2, "Void2", "VoidLock1", "SelectItemVoid2", "MouseOverVoid2"},
                        Case{28, "Astral14", "AstralLock13", "SelectItemAstral14", "MouseOverAstral14"},
                        Case{43, "Eldrich1", "EldrichLock1", "SelectItemEldrich1", "MouseOverEldrich1"},
                        Case{89, "Cosmic11", "CosmicLock11", "SelectItemCosmic11", "MouseOverCosmic11"}}) {
    EXPECT_EQ(gems::ButtonName(c.gem), c.button);
    EXPECT_EQ(gems::LockName(c.gem), c.lock);
    EXPECT_EQ(gems::SelectName(c.gem), c.select);
    EXPECT_EQ(gems::HoverName(c.gem), c.hover);
  }
}

// The catalogue stat each effect word names.
const std::map<std::string, ArmorStat, std::less<>> kWords = {
    {"Respawn", ArmorStat::RespawnRate},
    {"Speed", ArmorStat::SpeedBonus},
    {"Crit Chance", ArmorStat::CriticalChance},
    {"Double Chance", ArmorStat::DoubleChance},
    {"Meditation", ArmorStat::Meditation},
    {"Gathering resource", ArmorStat::GatheringResource},
    {"Gathering Resource", ArmorStat::GatheringResource},
    {"Slime Exp", ArmorStat::WaifuExp},
    {"Classes Exp", ArmorStat::ClassesExp},
    {"Mana Refill", ArmorStat::ManaRefill},
    {"Hell Mana Refill", ArmorStat::HellManaRefill},
    {"Hell Spirit Refill", ArmorStat::HellPowerRefill},
    {"Synergy Exp", ArmorStat::SynergyExp},
};

double Percent(std::string text) {
  // from_chars stops at the first character that is no part of a number, so "1,000%" would read as
  // 1 with its comma; the trailing percent sign ends the parse harmlessly.
  std::erase(text, ',');
  double v = 0;
  std::from_chars(text.data(), text.data() + text.size(), v);
  return v;
}

struct Stated {
  double base = 0, perLevel = 0;
};

// "2.50% Meditation + 0.01% / level" or "0.3% Meditation / level", one stat a line.
std::map<ArmorStat, Stated> StatsOf(const std::string& effect) {
  std::map<ArmorStat, Stated> out;
  std::size_t start = 0;
  // With <=, an empty text or a trailing line break still yields one empty line, which is then
  // reported. The last line sets start to size + 1 and ends the loop.
  while (start <= effect.size()) {
    const std::size_t end = std::min(effect.find('\n', start), effect.size());
    const std::string line = effect.substr(start, end - start);
    start = end + 1;
    // The first "% " belongs to the leading number; a second one may precede "/ level". In "2.50%
    // Meditation + 0.01% / level" pct is 4, plus 16 and per 24, giving 2.50, a ten-letter word and
    // 0.01.
    const std::size_t pct = line.find("% ");
    const std::size_t plus = line.find(" + ");
    const std::size_t per = line.rfind(" / level");
    if (pct == std::string::npos || per == std::string::npos) {
      ADD_FAILURE() << "not a stat line: " << line;
      continue;
    }
    Stated s;
    std::string word;
    if (plus != std::string::npos) {
      s.base = Percent(line.substr(0, pct));
      word = line.substr(pct + 2, plus - pct - 2);
      s.perLevel = Percent(line.substr(plus + 3, per - plus - 3));
    } else {
      // Without a plus the only number is the gain per level, and base keeps its 0.
      s.perLevel = Percent(line.substr(0, pct));
      word = line.substr(pct + 2, per - pct - 2);
    }
    const auto it = kWords.find(word);
    if (it == kWords.end()) {
      ADD_FAILURE() << "no stat is called " << word;
      continue;
    }
    out[it->second] = s;
  }
  return out;
}

TEST(GemTable, EveryGemIsItsCatalogueItemWithTheStatsItsTextStates) {
  const Catalogue& items = AuthoredCatalogue().items;
  std::map<std::int32_t, const Armor*> byId;
  for (const auto& item : items)
    if (const Armor* a = item->AsArmor()) byId[item->itemID] = a;
  for (const Gem& g : gems::All()) {
    SCOPED_TRACE(g.name);
    const auto it = byId.find(g.itemId);
    ASSERT_NE(it, byId.end());
    const Armor& a = *it->second;
    EXPECT_EQ(a.MyTitle, g.name);
    EXPECT_EQ(a.stackSize, g.maxLevel);
    const std::map<ArmorStat, Stated> stated = StatsOf(g.effect);
    for (const ArmorStatRow& row : ArmorStatTable()) {
      // The stat is the row's position in the table, so the table must keep the enum's order and
      // every call must return the same array.
      const ArmorStat stat = static_cast<ArmorStat>(&row - ArmorStatTable().data());
      // The row holds member pointers into Armor. A stat without an increase field counts as 0 per
      // level, so a text claiming one fails.
      const double base = a.*row.base, perLevel = row.increase != nullptr ? a.*row.increase : 0;
      const auto s = stated.find(stat);
      // Checks the other direction too: a stat the text does not mention must be zero on the item.
      if (s == stated.end()) {
        EXPECT_EQ(base, 0) << row.name;
        EXPECT_EQ(perLevel, 0) << row.name;
        continue;
      }
      EXPECT_DOUBLE_EQ(base, s->second.base) << row.name;
      EXPECT_DOUBLE_EQ(perLevel, s->second.perLevel) << row.name;
    }
  }
}

TEST(GemTable, RefusesABrokenRowWithItsLine) {
  const std::string header = "# gems\n";
  // Fifteen fields, a quoted text counting as one. The three dashes stand for no gate, no
  // threshold and no needs.
  const std::string good = "1 Void 1 70 5 5 250 - - - white white fixed \"Celeris\" \"0.50% Respawn\"\n";
  struct Case {
    const char* what;
    std::string text;
    const char* message;
  };
  const Case cases[] = {
      {"a field short", header + "1 Void 1 70 5 5 250 - - - white white fixed \"Celeris\"\n", "fifteen fields"},
      {"an open quote", header + "1 Void 1 70 5 5 250 - - - white white fixed \"Celeris\" \"x\n", "not closed"},
      {"out of order", header + "2 Void 2 71 15 10 250 5 4.98 - white white fixed \"C\" \"x\"\n", "should be 1"},
      {"wrong family", header + "1 Astral 1 70 5 5 250 - - - white white fixed \"C\" \"x\"\n", "Void family"},
      {"gate alone", header + "1 Void 1 70 5 5 250 5 - - white white fixed \"C\" \"x\"\n", "come together"},
      {"a later need", good + "2 Void 2 71 15 10 250 5 4.98 3 white white fixed \"C\" \"x\"\n", "lower numbers"},
      {"bad amount", header + "1 Void 1 70 5 5 250 - - - white white exact \"C\" \"x\"\n", "fixed or short"},
      {"too few gems", good, "not 89"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      gems::Parse("gems.txt", c.text);
      // Parse must throw; returning normally is the failure.
      ADD_FAILURE() << "no error";
    } catch (const content::ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
      // rfind from position 0 can match only at the start, so the message must open with the file
      // name given to Parse.
      EXPECT_EQ(std::string(e.what()).rfind("gems.txt:", 0), 0u) << e.what();
    }
  }
}

}  // namespace
}  // namespace vork
