/*
 * Turns the shop's text table into a checked list of items: the words before a row's first double
 * quote fill its plain fields, and the quoted part gives the title and the description. Items()
 * reads and parses the content file on its first call and keeps the result, so the spans and
 * pointers handed out stay valid. A broken row goes to lines.Fail, and the code after such a call
 * relies on it not returning. ItemOf can index by number because the parser insists on rows
 * numbered in order.
 */
#include "arena/ArenaShopTable.h"

#include <optional>

#include "arena/ArenaShop.h"
#include "content/Content.h"
#include "core/base/ContentLines.h"

namespace vork::arenashop {
namespace {

constexpr std::string_view kFile = "arena/shop.txt";

using AS = ArenaShop;
struct Named {
  std::string_view name;
  double AS::*field;
};
// Takes the name from the member itself, so the word the table uses and the field it raises cannot
// drift apart. Renaming a member of ArenaShop therefore changes the word a row must use.
#define VORK_FIELD(f) \
  { #f, &AS::f }
// The levels the file may name: every field an item raises.
constexpr Named kFields[] = {
    VORK_FIELD(SoulDamageBoost),       VORK_FIELD(SoulSkillsSpeed),      VORK_FIELD(SoulArenaReward),
    VORK_FIELD(SoulDailyQuestToken),   VORK_FIELD(SoulDailyAutoQuest),   VORK_FIELD(ATDailySoulCap),
    VORK_FIELD(ATDailyTrophy),         VORK_FIELD(ATAdvItems),           VORK_FIELD(ATAlchemyVats),
    VORK_FIELD(ATDemonsBoost),         VORK_FIELD(ATCheaperShadow),      VORK_FIELD(ATDropRarity),
    VORK_FIELD(ATMinionStats),         VORK_FIELD(ATSlimeDrop),          VORK_FIELD(ATMuseumBonus),
    VORK_FIELD(ATAutofeeder),          VORK_FIELD(ATTrainingExp),        VORK_FIELD(ATAutoQuestTimer),
    VORK_FIELD(ATQuestToken),          VORK_FIELD(ATArenaPoint),         VORK_FIELD(ATSanctuaryLevel),
    VORK_FIELD(ATSpecialCooking),      VORK_FIELD(ATWarriorDamage),      VORK_FIELD(ATClassesExpReduction),
    VORK_FIELD(ATSlimeDRReduction),    VORK_FIELD(ATArenaNukeReduction), VORK_FIELD(ATDumpBumpResetBonus),
    VORK_FIELD(ATWarriorMaxHP),        VORK_FIELD(ATDSMaxTimeleft),      VORK_FIELD(ATDumpBumpResetTimer),
    VORK_FIELD(ATOffDefLevel),         VORK_FIELD(ATManaRefLevel),       VORK_FIELD(ATManaPowLevel),
    VORK_FIELD(ATMeditationLevel),     VORK_FIELD(ATGoldLevel),          VORK_FIELD(ATExpLevel),
    VORK_FIELD(ATEssenceLevel),        VORK_FIELD(ATDungeonDmgLevel),    VORK_FIELD(ATPetFoodLevel),
    VORK_FIELD(ATPetPointLevel),       VORK_FIELD(ATHellManaLevel),      VORK_FIELD(ATHellSpiritLevel),
    VORK_FIELD(ATFishingBonusesLevel), VORK_FIELD(ATRefinedBonus),       VORK_FIELD(ATPureBonus),
    VORK_FIELD(ATMechExpBonus),
};
#undef VORK_FIELD

template <class E>
struct Word {
  std::string_view name;
  E value;
};
// Words match exactly, case included. A new enumerator cannot be named by a row until it has an
// entry in its table here.
constexpr Word<Kind> kKinds[] = {{"soul", Kind::Soul},
                                 {"daily", Kind::Daily},
                                 {"token", Kind::Token},
                                 {"level", Kind::Level},
                                 {"fishing", Kind::Fishing}};
constexpr Word<Law> kLaws[] = {{"fixed", Law::Fixed}, {"linear", Law::Linear}, {"affine", Law::Affine},
                               {"pow", Law::Pow},     {"round", Law::Round},   {"grow", Law::Grow},
                               {"kept", Law::Kept}};
constexpr Word<Extra> kExtras[] = {{"-", Extra::None},
                                   {"QuestToken", Extra::QuestToken},
                                   {"AutoQuest", Extra::AutoQuest},
                                   {"AdvItemsCost", Extra::AdvItemsCost},
                                   {"Shadows", Extra::Shadows},
                                   {"ClassesExp", Extra::ClassesExp},
                                   {"Fishing", Extra::Fishing}};

// A linear search through one of the tables above; the array's size is deduced, so a longer table
// needs no change here. `what` serves the error text alone.
template <class E, std::size_t N>
E Named(const content::Lines& lines, const Word<E> (&words)[N], std::string_view w, std::string_view what) {
  for (const Word<E>& x : words)
    if (x.name == w) return x.value;
  lines.Fail("no " + std::string(what) + " named \"" + std::string(w) + "\"");
}

// A number, or `none` for "-".
double NumberOr(const content::Lines& lines, std::string_view w, double none, std::string_view what) {
  if (w == "-") return none;
  const auto n = content::NumberIn<double>(w);
  // The negated comparison also refuses NaN, for which both >= 0 and < 0 are false.
  if (!n || !(*n >= 0)) lines.Fail(std::string(what) + " is a number of 0 or more, or -");
  return *n;
}

// The next text in double quotes from `rest`, with \n, \" and \\ read.
std::string Quoted(const content::Lines& lines, std::string_view& rest) {
  const std::size_t open = rest.find('"');
  if (open == std::string_view::npos) lines.Fail("an item ends with its title and its description, in double quotes");
  std::string out;
  for (std::size_t i = open + 1; i < rest.size(); ++i) {
    const char c = rest[i];
    if (c == '"') {
      // Moves the caller's view past the closing quote, so a second call finds the description and
      // the remainder can be checked for stray text.
      rest.remove_prefix(i + 1);
      return out;
    }
    // A backslash as the very last character fails this test and is copied; the loop then ends and
    // the missing quote is reported.
    if (c == '\\' && i + 1 < rest.size()) {
      const char e = rest[++i];
      if (e == 'n') {
        out += '\n';
      } else if (e == '"' || e == '\\') {
        out += e;
      } else {
        lines.Fail("a text knows the escapes \\n, \\\" and \\\\ only");
      }
      continue;
    }
    out += c;
  }
  lines.Fail("a text's closing quote is missing");
}

}  // namespace

// The first broken rule ends the parse, so no partial list gets out.
std::vector<Item> ParseItems(std::string_view name, std::string_view text) {
  std::vector<Item> items;
  content::Lines lines(name, text);
  std::string_view line;
  while (lines.Next(line)) {
    if (const std::size_t first = line.find_first_not_of(" \t"); first == std::string_view::npos || line[first] == '#')
      continue;
    // The split comes before the word count because the texts may hold spaces. Without a quote the
    // whole line is counted as words and the tail stays empty, which Quoted then reports.
    const std::size_t open = line.find('"');
    std::string_view tail = open == std::string_view::npos ? std::string_view{} : line.substr(open);
    const std::vector<std::string_view> w = content::Words(line.substr(0, open));
    if (w.size() != 12)
      lines.Fail(
          "an item reads: number handler field kind law a b limit factor shortfrom page extra \"title\" \"text\"");
    Item item;
    item.title = Quoted(lines, tail);
    item.description = Quoted(lines, tail);
    if (item.title.empty()) lines.Fail("an item's title is not empty");
    if (tail.find_first_not_of(" \t") != std::string_view::npos) lines.Fail("nothing follows the description");
    // Compared as text, so "01" is refused where 1 is due. Blank and comment lines do not count
    // towards the number.
    if (w[0] != std::to_string(items.size() + 1)) lines.Fail("the items are numbered 1, 2, ... in order");
    item.number = static_cast<int>(items.size() + 1);
    item.handler = std::string(w[1]);
    item.fieldName = std::string(w[2]);
    // `level` stays null when no name matches, and the check after the loop depends on that.
    for (const auto& [n, f] : kFields)
      if (n == w[2]) item.level = f;
    if (item.level == nullptr) lines.Fail("no level of the shop named \"" + item.fieldName + "\"");
    item.kind = Named(lines, kKinds, w[3], "kind");
    item.law = Named(lines, kLaws, w[4], "price law");
    item.a = NumberOr(lines, w[5], 0, "a");
    item.b = NumberOr(lines, w[6], 0, "b");
    // Comparing two truths checks both directions: kept must write "-" for a, and every other law
    // must write a number.
    if ((item.law == Law::Kept) != (w[5] == "-")) lines.Fail("every law but kept names its a");
    // Tests the word and not the parsed value, since "-" and "0" both give 0: a fixed, linear or
    // kept row that writes 0 for b is refused.
    if ((item.law == Law::Affine || item.law == Law::Pow || item.law == Law::Round || item.law == Law::Grow) !=
        (w[6] != "-"))
      lines.Fail("affine, pow, round and grow name their b; the others none");
    item.limit = NumberOr(lines, w[7], 0, "the limit");
    if ((item.kind == Kind::Level) != (w[7] == "-")) lines.Fail("the level items alone have no limit");
    item.factor = NumberOr(lines, w[8], 1, "the factor");
    item.shortFrom = static_cast<int>(NumberOr(lines, w[9], 0, "shortfrom"));
    if ((item.kind == Kind::Level) != (w[8] != "-" && w[9] != "-"))
      lines.Fail("the level items alone name their factor and shortfrom");
    const double page = NumberOr(lines, w[10], 0, "the page");
    // The cast comparison refuses fractions such as 1.5, and NumberOr has already refused
    // negatives. The last part ties the page to the currency: page 0 exactly when the item is paid
    // in souls.
    if (page != static_cast<int>(page) || page > kTokenPages || (page == 0) != item.Souls())
      lines.Fail("the soul items stand on page 0, the others on pages 1 to 4");
    item.page = static_cast<int>(page);
    item.extra = Named(lines, kExtras, w[11], "extra step");
    // Runs before the item is stored, so it meets the earlier rows and not itself. Two items on
    // one level field would raise each other's level.
    for (const Item& other : items)
      if (other.handler == item.handler || other.level == item.level)
        lines.Fail("the handler and the level of an item are its own");
    items.push_back(std::move(item));
  }
  // Together with the numbering this guarantees that numbers 1 to 46 sit at indexes 0 to 45.
  if (items.size() != static_cast<std::size_t>(kItemCount)) lines.Fail("the shop has 46 items");
  return items;
}

std::span<const Item> Items() {
  // Initialised once, on the first call. If the file is missing or faulty the exception leaves the
  // static uninitialised, and the next call tries again.
  static const std::vector<Item> items = [] {
    const std::optional<std::string_view> file = content::File(kFile);
    if (!file) throw content::ContentError(std::string(kFile) + ": no such content file");
    return ParseItems(kFile, *file);
  }();
  return items;
}

const Item* ItemOf(int number) {
  // A number out of range returns before the table is touched, so it does not cause a load.
  if (number < 1 || number > kItemCount) return nullptr;
  return &Items()[static_cast<std::size_t>(number - 1)];
}

}  // namespace vork::arenashop
