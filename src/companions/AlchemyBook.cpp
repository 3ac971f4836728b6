/*
 * Turns the line-based recipe text into a Book. ParseBook splits each line into words, picks a row
 * reader by the first word, and the reader takes the remaining words by position. Flag names
 * become pointers to AlchemyLab members on the way, so users of the Book need no lookup by name.
 * Checks that span several rows run after the last line, and AuthoredBook parses the game's own
 * file once and shares the result.
 */
#include "companions/AlchemyBook.h"

#include <array>
#include <string>
#include <utility>

#include "companions/AlchemyLab.h"
#include "content/Content.h"
#include "core/base/ContentLines.h"

namespace vork::alchemy {
namespace {

using L = AlchemyLab;

// Maps the spelling used in the text to the member. The size is written out, so it has to grow
// with each entry; left too large, it would add entries with an empty name and a null flag.
constexpr std::array<std::pair<std::string_view, Flag>, 26> kFlags = {{
    {"USlimePartySlot", &L::USlimePartySlot},
    {"UFasterMixing", &L::UFasterMixing},
    {"USlimeExp", &L::USlimeExp},
    {"UGatherRes", &L::UGatherRes},
    {"USlimeDamage", &L::USlimeDamage},
    {"UTrainingExp", &L::UTrainingExp},
    {"UBFSkellySum", &L::UBFSkellySum},
    {"UReincarnation", &L::UReincarnation},
    {"UPerks", &L::UPerks},
    {"UBFGoblinSum", &L::UBFGoblinSum},
    {"UDemonEssenceBoost", &L::UDemonEssenceBoost},
    {"USlimeJuiceGain", &L::USlimeJuiceGain},
    {"UBFSuccubiSum", &L::UBFSuccubiSum},
    {"USlimeBonusBonus", &L::USlimeBonusBonus},
    {"UBFCyclopSum", &L::UBFCyclopSum},
    {"UBFAngelSum", &L::UBFAngelSum},
    {"UWorldBoss3", &L::UWorldBoss3},
    {"USlimeLab", &L::USlimeLab},
    {"USLExp", &L::USLExp},
    {"USLJuice", &L::USLJuice},
    {"USLSlimeEssence", &L::USLSlimeEssence},
    {"USLSlimeBonus", &L::USLSlimeBonus},
    {"USLAlchemyBonus", &L::USLAlchemyBonus},
    {"USlimeDungeon", &L::USlimeDungeon},
    {"UMuseumBonus", &L::UMuseumBonus},
    {"UAutoPrestigeSlimes", &L::UAutoPrestigeSlimes},
}};

// Holds the line reader by reference so that the helpers can report through Fail; it must not
// outlive that reader.
struct Reader {
  content::Lines& lines;

  int Int(std::string_view word) const {
    const auto v = content::NumberIn<double>(word);
    // Reads a double and compares it with its own whole part: 3 passes, 2.5 fails. The line after
    // uses the value unconditionally and so relies on Fail not returning.
    if (!v || *v != static_cast<double>(static_cast<int>(*v))) lines.Fail("not a whole number: " + std::string(word));
    return static_cast<int>(*v);
  }
  double Number(std::string_view word) const {
    const auto v = content::NumberIn<double>(word);
    if (!v) lines.Fail("not a number: " + std::string(word));
    return *v;
  }
  Flag FlagOf(std::string_view word) const {
    const Flag f = FlagNamed(word);
    if (f == nullptr) lines.Fail("no such flag: " + std::string(word));
    return f;
  }
};

PrestigeRow ReadPrestige(const Reader& r, const std::vector<std::string_view>& w) {
  // Four words, or five when the last is exactly never; that fifth word alone makes the row not
  // offered.
  if (w.size() != 4 && !(w.size() == 5 && w[4] == "never")) r.lines.Fail("prestige CODE FLAG ID [never]");
  PrestigeRow row;
  row.code = r.Int(w[1]);
  row.flag = r.FlagOf(w[2]);
  // A dash stands for no mix recipe and is stored as -1.
  row.mixId = w[3] == "-" ? -1 : r.Int(w[3]);
  row.offered = w.size() == 4;
  return row;
}

void ReadCost(const Reader& r, std::string_view word, SpecialRow& row) {
  if (word == "minor") {
    // The plain word leaves minorFactor at its default; a form such as minor*0.5 sets it to 0.5.
    row.cost = SpecialRow::Cost::Minor;
  } else if (word.starts_with("minor*")) {
    row.cost = SpecialRow::Cost::Minor;
    row.minorFactor = r.Number(word.substr(6));
  } else if (word.find('/') != std::string_view::npos) {
    row.cost = SpecialRow::Cost::ByLevel;
    // Takes one price per turn: 10/20/40 gives 10, then 20, then 40, whose missing slash empties
    // the word and ends the loop.
    while (!word.empty()) {
      const std::size_t slash = word.find('/');
      row.costs.push_back(r.Number(word.substr(0, slash)));
      word.remove_prefix(slash == std::string_view::npos ? word.size() : slash + 1);
    }
  } else {
    // A single number leaves the cost kind at its default and becomes the only entry in costs.
    row.costs.push_back(r.Number(word));
  }
}

// Each word fills its own field, so conditions of different kinds add up in any order, while a
// second one of the same kind replaces the first.
void ReadCondition(const Reader& r, std::string_view word, SpecialRow& row) {
  if (word.starts_with("stage>=")) {
    row.minStage = r.Number(word.substr(7));
  } else if (word.starts_with("prestiges>=")) {
    row.minPrestiges = r.Int(word.substr(11));
  } else if (word.starts_with("unset=")) {
    row.mustBeUnset = r.FlagOf(word.substr(6));
  } else if (word.starts_with("set=")) {
    row.mustBeSet = r.FlagOf(word.substr(4));
  } else if (word == "autoadvance") {
    row.needsAutoAdvance = true;
  } else {
    r.lines.Fail("unknown condition: " + std::string(word));
  }
}

SpecialRow ReadSpecial(const Reader& r, const std::vector<std::string_view>& w) {
  if (w.size() < 5) r.lines.Fail("special CODE EFFECT COST PLACE WHEN...");
  SpecialRow row;
  row.code = r.Int(w[1]);
  const std::string_view effect = w[2];
  if (effect == "minor") {
    row.effect = SpecialRow::Effect::Minor;
  } else if (effect == "reroll") {
    row.effect = SpecialRow::Effect::Reroll;
  } else if (effect.ends_with('+')) {
    // A closing plus makes the flag a counter: UPerks+ counts, while plain UPerks keeps the
    // default effect. The plus is cut off before the lookup.
    row.effect = SpecialRow::Effect::Count;
    row.flag = r.FlagOf(effect.substr(0, effect.size() - 1));
  } else {
    row.flag = r.FlagOf(effect);
  }
  ReadCost(r, w[3], row);
  // Must follow ReadCost, which decides the cost kind; the effect was settled above.
  if (row.cost == SpecialRow::Cost::ByLevel && row.effect != SpecialRow::Effect::Count)
    r.lines.Fail("a price per level needs a counter (FLAG+)");
  if (w[4] != "insert" && w[4] != "append") r.lines.Fail("PLACE is insert or append");
  row.insert = w[4] == "insert";
  // Conditions are optional: with exactly five words this loop does not run.
  for (std::size_t k = 5; k < w.size(); ++k) ReadCondition(r, w[k], row);
  return row;
}

}  // namespace

Flag FlagNamed(std::string_view name) {
  for (const auto& [n, f] : kFlags)
    if (n == name) return f;
  // Null means unknown; FlagOf turns that into an error naming the word.
  return nullptr;
}

Book ParseBook(std::string_view name, std::string_view text) {
  content::Lines lines(name, text);
  const Reader r{lines};
  Book book;
  std::string_view line;
  while (lines.Next(line)) {
    const std::vector<std::string_view> w = content::Words(line);
    // A line is a comment only if its first word starts with the hash sign; after other words it
    // is read as data.
    if (w.empty() || w[0].starts_with('#')) continue;
    if (w[0] == "start") {
      // Ids are appended, so several start lines add up, as do several prices lines.
      for (std::size_t k = 1; k < w.size(); ++k) book.startIds.push_back(r.Int(w[k]));
    } else if (w[0] == "prestige") {
      book.prestige.push_back(ReadPrestige(r, w));
    } else if (w[0] == "prices") {
      for (std::size_t k = 1; k < w.size(); ++k) book.prices.push_back(r.Number(w[k]));
    } else if (w[0] == "special") {
      book.specials.push_back(ReadSpecial(r, w));
    } else {
      lines.Fail("unknown line: " + std::string(w[0]));
    }
  }
  // Checked after the whole text is read, so the kinds of line may come in any order.
  for (int id : book.startIds)
    if (id < 0 || id >= 40) lines.Fail("a mix recipe's id lies in 0..39");
  for (const PrestigeRow& p : book.prestige)
    if (p.code < 1100 || p.code >= 1500 || p.mixId >= 40) lines.Fail("a prestige code lies in 1100..1499");
  for (const SpecialRow& s : book.specials)
    if (s.code < 1500) lines.Fail("a special code is 1500 or more");
  // Every prestige recipe has its price: the count never asks past the last.
  std::size_t offered = 0;
  // Rows marked never need no price: three offered rows with two prices fail, while spare prices
  // are accepted.
  for (const PrestigeRow& p : book.prestige) offered += p.offered ? 1 : 0;
  if (book.prices.size() < offered) lines.Fail("fewer prices than offered prestige recipes");
  return book;
}

const Book& AuthoredBook() {
  // Parsed on the first call and kept until the program ends, so callers may hold the reference.
  // If parsing throws, the static stays unset and the next call tries again.
  static const Book book = [] {
    const auto text = content::File("alchemy/recipes.txt");
    if (!text) throw content::ContentError("alchemy/recipes.txt: no such file");
    return ParseBook("alchemy/recipes.txt", *text);
  }();
  return book;
}

}  // namespace vork::alchemy
