/*
 * Reads the companion templates from their text file, checks the finished list and answers
 * questions about a single template, such as its picture names and the bonus ids it can roll.
 * AuthoredWaifuTemplates fetches the text once and hands it to ParseWaifuTemplates, which splits
 * lines into fields, turns them into numbers and attaches each bonus line to the template last
 * read. Parsing is all or nothing: a list that comes with errors is empty. ValidateWaifuTemplates
 * is a separate step that the loader does not run, and it judges the set as a whole.
 */
#include "companions/WaifuSO.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <set>

#include "content/Content.h"

namespace vork {
namespace {

constexpr std::string_view kTemplateFile = "companions/templates.txt";

// The order the pool lists its ids in: the late ids first, then 0 to 24, then 42.
constexpr std::array<int, 34> kPoolOrder = {40, 28, 41, 25, 36, 35, 29, 26, 0,  1,  2,  3,  4,  5,  6,  7,  8,
                                            9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 42};

// The template ids the game itself names: the tutorial's, the three special drops and the franken-slime.
constexpr std::array<int, 5> kRequiredIds = {0, 7, 9, 22, 29};
constexpr int kMinPairs = 3;

// Accepts the text only if all of it is a number: "12x" and an empty field fail. from_chars also
// reads "inf" and "nan", hence the finite test.
std::optional<double> Number(std::string_view text) {
  double v = 0;
  const auto res = std::from_chars(text.data(), text.data() + text.size(), v);
  if (res.ec != std::errc() || res.ptr != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

// Goes through double, so "3.0" and "1e3" count as whole numbers. The bound of 1e9 keeps the cast
// within the range of int.
std::optional<int> WholeNumber(std::string_view text) {
  const std::optional<double> v = Number(text);
  if (!v || *v != std::floor(*v) || std::fabs(*v) > 1e9) return std::nullopt;
  return static_cast<int>(*v);
}

// The line's fields: words split at blanks, a field in double quotes kept whole (its blanks included).
std::optional<std::vector<std::string_view>> Fields(std::string_view line) {
  // The views point into the caller's text and are valid only as long as it is. An unclosed quote
  // is the one failure. A quote has meaning only at the start of a field, there is no escape for
  // it, and "" yields an empty field.
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i >= line.size()) break;
    if (line[i] == '"') {
      const std::size_t close = line.find('"', i + 1);
      if (close == std::string_view::npos) return std::nullopt;
      out.push_back(line.substr(i + 1, close - i - 1));
      i = close + 1;
      continue;
    }
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    out.push_back(line.substr(start, i - start));
  }
  return out;
}

int PairCount(const WaifuSO& t) {
  int n = 0;
  for (int id = 0; id < WaifuBonusIds::kBonusCount; ++id) n += t.Rolls(id) ? 1 : 0;
  return n;
}

}  // namespace

// Ids out of range are answered with false, so callers need no check of their own. One nonzero
// half is enough, while a pair of two zeros counts as no pair.
bool WaifuSO::Rolls(int id) const {
  if (id < 0 || id >= WaifuBonusIds::kBonusCount) return false;
  const WaifuBonusPair& p = pairs[static_cast<std::size_t>(id)];
  return p.base != 0 || p.increase != 0;
}

namespace {
// Bodies above 3 are drawn as the spiky one, since the parser sets no upper limit. The round body,
// 0, adds nothing to the name.
std::string BodySprite(bool waifu, int body) {
  constexpr const char* kBodies[] = {"", "Square", "Tall", "Spiky"};
  return std::string(waifu ? "Waifu" : "Slime") + kBodies[std::clamp(body, 0, 3)];
}
}  // namespace

// Looks count from 0 but picture names from 1: body 1 with look 2 in the waifu skin gives
// "WaifuSquare3".
std::string WaifuSO::Picture(bool waifu, int look) const {
  return BodySprite(waifu, BodyType) + std::to_string(std::clamp(look, 0, 2) + 1);
}

std::string WaifuSO::Icon(bool waifu) const { return BodySprite(waifu, BodyType) + "Icon"; }

std::vector<int> WaifuSO::GetPotentialBonuses(int AncLevel) const {
  std::vector<int> pool;
  pool.reserve(kPoolOrder.size() * 3);
  const int copies = AncLevel >= 300 ? 3 : 2;
  // Follows kPoolOrder rather than the pairs, so an id missing from that list never gets into a
  // pool. With pairs for ids 3, 5 and SLIMEEXP the pool has 6 entries at level 299 and 8 at level
  // 300.
  for (int id : kPoolOrder) {
    if (!Rolls(id)) continue;
    const int n = id == WaifuBonusIds::SLIMEEXP ? 2 : copies;
    for (int k = 0; k < n; ++k) pool.push_back(id);
  }
  return pool;
}

WaifuTemplateLoad ParseWaifuTemplates(std::string_view name, std::string_view text) {
  WaifuTemplateLoad load;
  int lineNumber = 0;
  auto fail = [&](const std::string& why) {
    load.errors.push_back(std::string(name) + ":" + std::to_string(lineNumber) + ": " + why);
  };
  // Stops after the first faulty line, though that line may report several errors.
  while (!text.empty() && load.errors.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++lineNumber;
    // Files with Windows line ends leave a carriage return that would stick to the last field and
    // spoil its number.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (const std::size_t first = line.find_first_not_of(" \t"); first == std::string_view::npos || line[first] == '#')
      continue;
    const std::optional<std::vector<std::string_view>> fields = Fields(line);
    // Blank lines are already skipped, so what arrives here is an unclosed quote.
    if (!fields || fields->empty()) {
      fail("a quoted name is not closed");
      break;
    }
    const std::vector<std::string_view>& f = *fields;
    // The 14 fields are the keyword, the id, two names and five labels with a value each.
    if (f[0] == "template") {
      // template ID "slime name" "waifu name" tier T zone Z gate G colour #RRGGBB body B
      if (f.size() != 14 || f[4] != "tier" || f[6] != "zone" || f[8] != "gate" || f[10] != "colour" ||
          f[12] != "body") {
        fail(
            "a template line reads: template ID \"slime name\" \"waifu name\" tier T zone Z gate G colour #RRGGBB body "
            "B");
        break;
      }
      WaifuSO t;
      const std::optional<int> id = WholeNumber(f[1]), zone = WholeNumber(f[7]), gate = WholeNumber(f[9]),
                               body = WholeNumber(f[13]);
      const std::optional<double> tier = Number(f[5]);
      const std::optional<ui::Color> colour = ui::ParseColor(f[11]);
      // Each field is checked on its own so that all faults of the line are reported together. The
      // optionals may be read only after the break that follows these checks.
      if (!id || *id < 0) fail("the id is a whole number of at least 0");
      if (f[2].empty() || f[3].empty()) fail("both names are given");
      if (!tier || !(*tier > 0)) fail("the tier is a number above 0");
      if (!zone || *zone < 0) fail("the zone is a whole number of at least 0");
      if (!gate || *gate < 0) fail("the gate is a whole number of at least 0");
      if (!colour || f[11].empty() || f[11][0] != '#') fail("the colour is written #RRGGBB");
      if (!body || *body < 0) fail("the body is a whole number of at least 0");
      if (!load.errors.empty()) break;
      t.WaifuID = *id;
      // The slime name comes first in the file, so field 2 goes to sWaifuName and field 3 to
      // WaifuName.
      t.sWaifuName = std::string(f[2]);
      t.WaifuName = std::string(f[3]);
      t.TierBonus = *tier;
      t.ZoneFound = *zone;
      t.GenealogyLevelRequired = *gate;
      t.SlimeColor = *colour;
      t.BodyType = *body;
      load.templates.push_back(std::move(t));
      continue;
    }
    if (f[0] == "bonus") {
      // bonus FIELD BASE INCREASE, for the template above
      if (load.templates.empty()) {
        fail("a bonus line follows its template line");
        break;
      }
      if (f.size() != 4) {
        fail("a bonus line reads: bonus FIELD BASE INCREASE");
        break;
      }
      const std::optional<int> id = WaifuBonusTable::IdOfField(f[1]);
      const std::optional<double> base = Number(f[2]), increase = Number(f[3]);
      if (!id) fail("no bonus id rolls from the field \"" + std::string(f[1]) + "\"");
      if (!base || *base < 0 || !increase || *increase < 0) fail("the base and increase are numbers of at least 0");
      if (!load.errors.empty()) break;
      WaifuSO& t = load.templates.back();
      // A repeated field is an error, since overwriting would silently lose the first pair.
      if (t.Rolls(*id)) {
        fail("the template already has a pair for " + std::string(f[1]));
        break;
      }
      t.pairs[static_cast<std::size_t>(*id)] = {*base, *increase};
      continue;
    }
    fail("a line starts with \"template\" or \"bonus\"");
  }
  // Drops the templates read before the fault, so callers never work with half a list.
  if (!load.errors.empty()) load.templates.clear();
  return load;
}

// Gathers every problem instead of stopping at the first.
std::vector<std::string> ValidateWaifuTemplates(const WaifuTemplateList& templates, std::span<const int> dropZones) {
  std::vector<std::string> errors;
  std::set<int> ids;
  for (const WaifuSO& t : templates) {
    const std::string which = "template " + std::to_string(t.WaifuID);
    if (!ids.insert(t.WaifuID).second) errors.push_back(which + " is given twice");
    if (PairCount(t) < kMinPairs)
      errors.push_back(which + " rolls " + std::to_string(PairCount(t)) + " bonus ids; six slots need " +
                       std::to_string(kMinPairs));
  }
  for (int id : kRequiredIds)
    if (!ids.count(id)) errors.push_back("the game names template " + std::to_string(id) + ", which is missing");
  for (int zone : dropZones) {
    // A zone draws from itself and the three below it, with 3 as the lowest top: zone 10 covers 7
    // to 10, zone 1 covers 0 to 3. Templates with a gate above 0 do not count.
    const int m = std::max(zone, 3);
    const bool reached = std::any_of(templates.begin(), templates.end(), [m](const WaifuSO& t) {
      return t.GenealogyLevelRequired == 0 && t.ZoneFound >= m - 3 && t.ZoneFound <= m;
    });
    if (!reached)
      errors.push_back("no zone drop lies in zones " + std::to_string(m - 3) + " to " + std::to_string(m) +
                       ", which zone " + std::to_string(zone) + " draws from");
  }
  return errors;
}

const WaifuTemplateLoad& AuthoredWaifuTemplates() {
  // A local static is initialised once, even with several threads calling, so later calls return
  // the same result. A missing file comes back as an error with an empty list.
  static const WaifuTemplateLoad load = [] {
    const std::optional<std::string_view> text = content::File(kTemplateFile);
    if (!text) return WaifuTemplateLoad{{}, {"the game has no " + std::string(kTemplateFile)}};
    return ParseWaifuTemplates(kTemplateFile, *text);
  }();
  return load;
}

}  // namespace vork
