/*
 * Turns the authored cooking table into three fixed arrays and hands out const references to them.
 * The first call of any accessor loads and parses the file; later calls reuse that result.
 * ParseTables goes through the text line by line, splits each into trimmed cells and lets the
 * first cell pick the kind of entry, while one counter per kind keeps the numbering in order.
 * Nothing partly read gets out: the first fault throws, and the totals are checked at the end.
 */
#include "fishing/CookingTables.h"

#include <optional>

#include "content/Content.h"
#include "core/base/ContentLines.h"
#include "core/base/KeyedTexts.h"
#include "fishing/FishingTables.h"

namespace vork::cooking {
namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// The cells are views into the text behind `line` and must not outlive it. Empty cells are kept,
// so "a||b" gives three cells, which lets the callers check exact cell counts.
std::vector<std::string_view> Cells(std::string_view line) {
  std::vector<std::string_view> out;
  for (;;) {
    const std::size_t bar = line.find('|');
    out.push_back(Trim(line.substr(0, bar)));
    // Tested after the push, so the text behind the last bar, or a line without bars, still
    // becomes a cell.
    if (bar == std::string_view::npos) return out;
    line.remove_prefix(bar + 1);
  }
}

// Relies on Fail throwing: the dereference below it is reached only with a value.
double Number(content::Lines& in, std::string_view cell) {
  const std::optional<double> v = content::NumberIn<double>(cell);
  if (!v) in.Fail("not a number: " + std::string(cell));
  return *v;
}

// The position of numbered entry `cell` (1 to count), which must be the next one.
std::size_t Numbered(content::Lines& in, std::string_view cell, int expected, int count) {
  const double n = Number(in, cell);
  if (n != expected || expected > count) in.Fail("expected entry " + std::to_string(expected));
  return static_cast<std::size_t>(expected - 1);
}

Offline OfflineOf(content::Lines& in, std::string_view cell) {
  if (cell == "-") return Offline::None;
  if (cell == "timer") return Offline::TimerOnly;
  if (cell == "avg") return Offline::Averaged;
  in.Fail("offline is -, timer or avg");
}

void ReadLine(content::Lines& in, const std::vector<std::string_view>& c, Line& line, int n) {
  if (c.size() != 10) in.Fail("a line has 10 cells");
  line.n = n;
  line.k = Number(in, c[2]);
  line.pattern = c[3];
  if (line.pattern != "N0" && line.pattern != "N1") in.Fail("shown is N0 or N1");
  line.sign = c[4];
  if (line.sign != "+" && line.sign != "-") in.Fail("sign is + or -");
  line.label = c[5];
  if (c[6] != "1" && c[6] != "warp") in.Fail("countdown is 1 or warp");
  line.warp = c[6] == "warp";
  line.offline = OfflineOf(in, c[7]);
  for (std::string_view w : content::Words(c[8])) {
    const double kind = Number(in, w);
    // The last test turns away fractions such as 3.5. The range tests stand before it, so a huge
    // number never reaches the cast.
    if (kind < 1 || kind > fishing::kPlainKinds || kind != static_cast<std::int32_t>(kind))
      in.Fail("a recipe takes plain kinds 1 to 32");
    line.recipe.push_back(static_cast<std::int32_t>(kind));
  }
  if (line.recipe.empty()) in.Fail("a line takes at least one kind");
  line.effect = c[9];
}

}  // namespace

Tables ParseTables(std::string_view name, std::string_view text) {
  Tables t;
  int lines = 0, rows = 0, specials = 0;
  content::Lines in(name, text);
  std::string_view raw;
  while (in.Next(raw)) {
    const std::string_view line = Trim(raw);
    // Tested on the trimmed line, so an indented # is a remark as well.
    if (line.empty() || line.front() == '#') continue;
    const std::vector<std::string_view> c = Cells(line);
    if (c.size() < 2) in.Fail("a row is cells split by |");
    if (c[0] == "line") {
      // Counted in a statement of its own because the call below uses the counter twice, and C++
      // leaves the order in which arguments are evaluated open.
      ++lines;
      ReadLine(in, c, t.lines[Numbered(in, c[1], lines, kLines)], lines);
    } else if (c[0] == "row") {
      if (c.size() != 4) in.Fail("a row has 4 cells");
      Row& row = t.rows[Numbered(in, c[1], ++rows, kRows)];
      row.r = rows;
      row.increment = Number(in, c[2]);
      if (c[3] != "percent" && c[3] != "fraction") in.Fail("unit is percent or fraction");
      row.percent = c[3] == "percent";
    } else if (c[0] == "special") {
      if (c.size() != 6) in.Fail("a special line has 6 cells");
      SpecialLine& s = t.specials[Numbered(in, c[1], ++specials, kSpecialLines)];
      s.s = specials;
      s.cookable = c[2] != "-";
      s.increment = s.cookable ? Number(in, c[2]) : 0;
      const Offline offline = OfflineOf(in, c[3]);
      // A special line keeps its offline use as a plain yes or no, which has no room for the
      // timer-only case.
      if (offline == Offline::TimerOnly) in.Fail("a special row is averaged or left alone");
      s.averaged = offline == Offline::Averaged;
      s.label = c[4];
      s.effect = c[5];
    } else {
      in.Fail("a row starts with line, row or special");
    }
  }
  // Numbered already stops a surplus, so this catches a table that ends too early.
  if (lines != kLines || rows != kRows || specials != kSpecialLines)
    in.Fail("the table needs 36 lines, 12 rows and 8 special lines");
  // The "-" cells and kCookableSpecials state the same fact twice; this keeps them from drifting
  // apart.
  for (const SpecialLine& s : t.specials)
    if (s.cookable != (s.s <= kCookableSpecials)) in.Fail("special lines 1 to 6 cook, 7 and 8 do not");
  return t;
}

namespace {
const Tables& Loaded() {
  // A static initialised by a call runs once, even with several threads. If parsing throws, the
  // static stays unset and the next call tries again.
  static const Tables tables = [] {
    const std::optional<std::string_view> text = content::File("fishing/cooking.txt");
    if (!text) throw content::ContentError("fishing/cooking.txt: no such file");
    return ParseTables("fishing/cooking.txt", *text);
  }();
  return tables;
}
}  // namespace

const std::array<Line, kLines>& Lines() { return Loaded().lines; }
const std::array<Row, kRows>& Rows() { return Loaded().rows; }
const std::array<SpecialLine, kSpecialLines>& SpecialLines() { return Loaded().specials; }

const std::string& Text(std::string_view key) {
  // Static because callers hold on to the texts: FishingTooltip::MegaTip keeps references and
  // pointers to them in statics of its own.
  static const content::KeyedTextFile texts("fishing/cookingtexts.txt");
  return texts[key];
}

}  // namespace vork::cooking
