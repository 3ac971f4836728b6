/*
 * Turns the text of the specials' table into checked rows and serves them to the shop.
 * ParseExpSpecials takes one line at a time: QuotedTail cuts off the two closing texts, the
 * remaining words are read by position, and SaleNamed, PriceIn and StepIn each turn a word into
 * typed data. Field names become member pointers through fixed name lists, so a row can reach a
 * count or price without comparing strings again. A fault goes to Lines::Fail, which ends the
 * parse, so no partial table is handed out. ExpSpecials parses the content file on first use and
 * keeps the rows for later calls.
 */
#include "shops/ExpSpecialTable.h"

#include <cmath>
#include <optional>

#include "content/Content.h"
#include "core/base/ContentLines.h"
#include "shops/ExpShopSpecial.h"

namespace vork {
namespace {

using ESS = ExpShopSpecial;
using O = SpecialOutside;

constexpr std::string_view kFile = "shops/expspecials.txt";

// Pairs a word of the file with the field it stands for. The three helpers below each fill one
// member of SpecialField and leave the other two empty; later checks rely on this to tell a count,
// a double field and an outside field apart.
struct Named {
  std::string_view name;
  SpecialField field;
};
constexpr SpecialField I(std::int32_t ESS::*f) { return {f, nullptr, O::None}; }
constexpr SpecialField D(double ESS::*f) { return {nullptr, f, O::None}; }
constexpr SpecialField Out(O o) { return {nullptr, nullptr, o}; }

// clang-format off
// The names the file may use for a count or a step.
const Named kFields[] = {
    {"ExpSpeedBonus", I(&ESS::ExpSpeedBonus)},                 {"ExpSpecialSpeed1", I(&ESS::ExpSpecialSpeed1)},
    {"ExpSpecialTraining1", I(&ESS::ExpSpecialTraining1)},     {"ExpSpecialGenerator1", I(&ESS::ExpSpecialGenerator1)},
    {"ExpSpecialDungeon1", I(&ESS::ExpSpecialDungeon1)},       {"ExpSpecialChallenge1", I(&ESS::ExpSpecialChallenge1)},
    {"ExpSpecialConjuring1", I(&ESS::ExpSpecialConjuring1)},   {"ExpSpecialGathering1", I(&ESS::ExpSpecialGathering1)},
    {"ExpSpecialGathering2", I(&ESS::ExpSpecialGathering2)},   {"ExpSpecialSpeed2", I(&ESS::ExpSpecialSpeed2)},
    {"ExpSpecialDungeon2", I(&ESS::ExpSpecialDungeon2)},       {"ExpMuseumSlot", I(&ESS::ExpMuseumSlot)},
    {"ExpSpecialFishingRod1", I(&ESS::ExpSpecialFishingRod1)}, {"ExpSpecialFishingBait1", I(&ESS::ExpSpecialFishingBait1)},
    {"FishingBulk1", I(&ESS::FishingBulk1)},                   {"ExpSpecialFishingRod9", I(&ESS::ExpSpecialFishingRod9)},
    {"ExpSpecialFishingBait7", I(&ESS::ExpSpecialFishingBait7)}, {"ExpSpecialFishingBait10", I(&ESS::ExpSpecialFishingBait10)},
    {"ExpSpecialFishingBait12", I(&ESS::ExpSpecialFishingBait12)}, {"ExpSpecialFishingBait17", I(&ESS::ExpSpecialFishingBait17)},
    {"ExpSpecialFishingBait20", I(&ESS::ExpSpecialFishingBait20)}, {"DemoninGathering", I(&ESS::DemoninGathering)},
    {"RemoveSlimeWantFish", I(&ESS::RemoveSlimeWantFish)},     {"ChangeMeditation", I(&ESS::ChangeMeditation)},
    {"BFWaveBoostOffDef", I(&ESS::BFWaveBoostOffDef)},         {"ArenaLightSpeed", I(&ESS::ArenaLightSpeed)},
    {"AdvTimeWarpPrice", D(&ESS::AdvTimeWarpPrice)},           {"AdvDropRarityBonus", D(&ESS::AdvDropRarityBonus)},
    {"AdvDropRarityPrice", D(&ESS::AdvDropRarityPrice)},       {"SlimesBedsSlot", D(&ESS::SlimesBedsSlot)},
    {"SlimesPartySlot", D(&ESS::SlimesPartySlot)},             {"SlimesVatsSlot", D(&ESS::SlimesVatsSlot)},
    {"GatheringOreChance", Out(O::GatheringOreChance)},        {"FishingBulkTier", Out(O::FishingBulkTier)},
    {"AdvTimeWarpLimit", Out(O::AdvTimeWarpLimit)},
};
// Kept apart from kFields so that these names resolve only when written with "()", and cannot
// serve as a count, a price or the target of an arithmetic step.
const Named kCalls[] = {
    {"GeneratorV1Unlock", Out(O::GeneratorV1Unlock)},          {"BFWaveOffDefBonus", Out(O::BFWaveOffDefBonus)},
};
// clang-format on

std::optional<SpecialField> FieldNamed(std::string_view name) {
  for (const Named& n : kFields)
    if (n.name == name) return n.field;
  // An unknown name is no failure here: each caller words its own error for the column it is
  // reading.
  return std::nullopt;
}

// The match is exact and case-sensitive. No return follows the last line because Fail does not
// come back.
SpecialSale SaleNamed(const content::Lines& lines, std::string_view w) {
  if (w == "once") return SpecialSale::Once;
  if (w == "warp") return SpecialSale::Warp;
  if (w == "rarity") return SpecialSale::Rarity;
  if (w == "slot") return SpecialSale::Slot;
  if (w == "vats") return SpecialSale::Vats;
  lines.Fail("the sale is once, warp, rarity, slot or vats, not \"" + std::string(w) + "\"");
}

// Tries three forms in turn: a plain number, base*factor^, then the name of a double field. "5*2^"
// gives base 5 and factor 2, so a count of 3 means 5 x 2^3 = 40. Factor 0 marks a price that does
// not grow, which is why a written factor must be above 0.
SpecialPrice PriceIn(const content::Lines& lines, std::string_view w) {
  if (const auto n = content::NumberIn<double>(w)) {
    if (!(*n > 0)) lines.Fail("a price is above 0");
    return {*n, 0, nullptr};
  }
  if (const std::size_t times = w.find('*'); times != std::string_view::npos && w.back() == '^') {
    const auto base = content::NumberIn<double>(w.substr(0, times));
    // The length leaves out everything up to the star and the closing caret: for "5*2^" it is 4 -
    // 1 - 2 = 1 character, the "2".
    const auto factor = content::NumberIn<double>(w.substr(times + 1, w.size() - times - 2));
    if (!base || !factor || !(*base > 0) || !(*factor > 0)) lines.Fail("a growing price reads base*factor^");
    return {*base, *factor, nullptr};
  }
  const std::optional<SpecialField> f = FieldNamed(w);
  // Integer counts and outside fields have no `value` pointer, so they are refused as prices even
  // though their names are known.
  if (!f || f->value == nullptr) lines.Fail("the price \"" + std::string(w) + "\" is no number and no price field");
  return {0, 0, f->value};
}

// Reads one purchase step. "ExpMuseumSlot+1" becomes that field, '+' and 1; "GeneratorV1Unlock()"
// becomes its outside field with '(' and an unused amount of 0.
SpecialStep StepIn(const content::Lines& lines, std::string_view w) {
  if (w.size() > 2 && w.substr(w.size() - 2) == "()") {
    for (const Named& n : kCalls)
      if (n.name == w.substr(0, w.size() - 2)) return {n.field, '(', 0};
    lines.Fail("no call named \"" + std::string(w) + "\"");
  }
  // The first operator splits the word, so a field name cannot contain one; position 0 would mean
  // there is no name before it.
  const std::size_t at = w.find_first_of("+*=");
  if (at == std::string_view::npos || at == 0) lines.Fail("a step reads Field+n, Field*n, Field=n or Call()");
  const std::optional<SpecialField> f = FieldNamed(w.substr(0, at));
  if (!f) lines.Fail("no field named \"" + std::string(w.substr(0, at)) + "\"");
  const auto amount = content::NumberIn<double>(w.substr(at + 1));
  if (!amount) lines.Fail("the step \"" + std::string(w) + "\" needs a number");
  return {*f, w[at], *amount};
}

// The line's two closing texts in double quotes; the words before them are left in `line`.
void QuotedTail(const content::Lines& lines, std::string_view& line, std::string& title, std::string& text) {
  // The first quote on the line starts the title, so none of the columns before it may contain a
  // double quote. There is no escape for a quote inside the texts either.
  const std::size_t open = line.find('"');
  if (open == std::string_view::npos) lines.Fail("a special ends with its title and its line, in double quotes");
  std::string_view tail = line.substr(open);
  // Cutting the caller's view here keeps the words of the quoted texts from being counted as
  // columns or steps.
  line = line.substr(0, open);
  std::string* out[2] = {&title, &text};
  for (std::string* s : out) {
    const std::size_t a = tail.find('"');
    const std::size_t b = a == std::string_view::npos ? a : tail.find('"', a + 1);
    if (b == std::string_view::npos) lines.Fail("a special ends with its title and its line, in double quotes");
    *s = std::string(tail.substr(a + 1, b - a - 1));
    if (s->empty()) lines.Fail("a special's title and line are not empty");
    // Moves past the closing quote, so the second round finds the opening quote of the second
    // text.
    tail.remove_prefix(b + 1);
  }
  if (tail.find_first_not_of(" \t") != std::string_view::npos) lines.Fail("nothing follows the line's text");
}

}  // namespace

std::vector<ExpSpecialRow> ParseExpSpecials(std::string_view name, std::string_view text) {
  std::vector<ExpSpecialRow> rows;
  content::Lines lines(name, text);
  std::string_view line;
  while (lines.Next(line)) {
    // Skips blank lines and lines whose first visible character is '#'. A '#' further along is
    // ordinary text.
    if (const std::size_t first = line.find_first_not_of(" \t"); first == std::string_view::npos || line[first] == '#')
      continue;
    ExpSpecialRow row;
    QuotedTail(lines, line, row.title, row.line);
    const std::vector<std::string_view> w = content::Words(line);
    // Eight fixed columns and at least one step; the indexing below depends on this check.
    if (w.size() < 9) lines.Fail("a special reads: number selector page marker field sale price cost steps...");
    const auto number = content::NumberIn<double>(w[0]);
    // Compared as a double before the cast, so a fraction, a gap or a repeated number fails.
    // ExpSpecialOf depends on the result: special n sits at index n - 1.
    if (!number || *number != static_cast<double>(rows.size() + 1))
      lines.Fail("the specials are numbered 1, 2, ... in order");
    row.number = static_cast<int>(*number);
    row.selector = std::string(w[1]);
    if (w[2] != "1" && w[2] != "2") lines.Fail("the page is 1 or 2");
    row.page = w[2] == "1" ? 1 : 2;
    if (w[3] != "-") row.marker = std::string(w[3]);
    if (w[4] != "-") {
      const std::optional<SpecialField> f = FieldNamed(w[4]);
      // The count must be a member of ExpShopSpecial; fields of other features can be written by
      // steps but not counted here.
      if (!f || f->outside != SpecialOutside::None)
        lines.Fail("no count of the specials named \"" + std::string(w[4]) + "\"");
      row.field = *f;
    }
    row.sale = SaleNamed(lines, w[5]);
    row.price = PriceIn(lines, w[6]);
    // The count is the exponent of the growing price, so such a row cannot do without one.
    if (row.price.factor > 0 && !row.field.Any()) lines.Fail("a growing price needs the count it grows with");
    if ((row.sale == SpecialSale::Once || row.sale == SpecialSale::Slot) && !row.field.Any())
      lines.Fail("a special sold once or by slots needs its count");
    if (w[7] != "N0" && w[7] != "short") lines.Fail("the cost is written N0 or short");
    row.thousands = w[7] == "N0";
    // Steps keep the order of the file.
    for (std::size_t k = 8; k < w.size(); ++k) row.steps.push_back(StepIn(lines, w[k]));
    for (const ExpSpecialRow& other : rows)
      if (other.selector == row.selector) lines.Fail("the selector \"" + row.selector + "\" is taken");
    rows.push_back(std::move(row));
  }
  // Checked once the whole text is read, so both a short and an overlong table fail here.
  if (rows.size() != static_cast<std::size_t>(kExpSpecialCount)) lines.Fail("the shop has thirty specials");
  return rows;
}

// The static is initialised once, even with concurrent first calls. If loading throws, it stays
// uninitialised and the next call tries again. The span views this vector, so it remains valid
// while the program runs normally.
std::span<const ExpSpecialRow> ExpSpecials() {
  static const std::vector<ExpSpecialRow> rows = [] {
    const std::optional<std::string_view> file = content::File(kFile);
    if (!file) throw content::ContentError(std::string(kFile) + ": no such content file");
    return ParseExpSpecials(kFile, *file);
  }();
  return rows;
}

// The range is tested first, so a number outside 1 to 30 gives null without loading the table.
const ExpSpecialRow* ExpSpecialOf(int number) {
  if (number < 1 || number > kExpSpecialCount) return nullptr;
  return &ExpSpecials()[static_cast<std::size_t>(number - 1)];
}

}  // namespace vork
