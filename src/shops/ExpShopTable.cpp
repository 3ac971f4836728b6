/*
 * Turns the shop's content text into tables of sizes, shares, auto choices and unique upgrades,
 * and serves them through small lookup functions. The first lookup that needs the tables reads and
 * parses the file, and later ones share that result. ParseExpShop checks counts, order and ranges
 * while reading, so the lookups index without checks of their own. Which ExpShop fields a line
 * uses is fixed in code, in kLines, not in the content.
 */
#include "shops/ExpShopTable.h"

#include <optional>
#include <vector>

#include "content/Content.h"
#include "core/base/ContentLines.h"
#include "shops/ExpShop.h"

namespace vork {
namespace {

using ES = ExpShop;

constexpr std::string_view kFile = "shops/expshop.txt";

// clang-format off
// The three lines, tied to the shop's fields: handler stem, share handler stem, label stem, bonus per unit,
// price, bonus, auto choice, marker stem.
const std::array<ExpLineRow, kExpLineCount> kLines{{
    {"ExpLimit",  "BuyExpLimit",  "BuySp",  1000, &ES::BuyLimitPriceBD,  &ES::ExpManaLimitBD,   &ES::AutoCap, "Limit"},
    {"ExpRefill", "BuyExpRefill", "BuyRef", 1,    &ES::BuyRefillPriceBD, &ES::ExpRefillBonusBD, &ES::AutoRef, "Refill"},
    {"ExpPower",  "BuyExpPower",  "BuyPow", 1,    &ES::BuyPowerPriceBD,  &ES::ExpPowerBonusBD,  &ES::AutoPow, "Power"},
}};
// clang-format on

// The line's words before its closing text in double quotes, and that text.
std::vector<std::string_view> WordsAndQuote(const content::Lines& lines, std::string_view line, std::string& quoted) {
  // With no opening quote, close takes the same "not found" value, so the next test catches both a
  // missing pair and a missing end.
  const std::size_t open = line.find('"');
  const std::size_t close = open == std::string_view::npos ? open : line.find('"', open + 1);
  // Only blanks may follow the second quote, so a caption cannot contain a quote itself. For a
  // line such as size 10 x10 short "Ten", the words are size, 10, x10 and short, and the quoted
  // text is Ten.
  if (close == std::string_view::npos || line.find_first_not_of(" \t", close + 1) != std::string_view::npos)
    lines.Fail("the line ends with its text in double quotes");
  quoted = std::string(line.substr(open + 1, close - open - 1));
  return content::Words(line.substr(0, open));
}

double NumberOr(const content::Lines& lines, std::string_view w, std::string_view what) {
  const std::optional<double> n = content::NumberIn<double>(w);
  // Written as "not above 0" so that a NaN is refused along with zero and negatives. The line
  // below relies on Fail not returning, as n may be empty.
  if (!n || !(*n > 0)) lines.Fail(std::string(what) + " is a number above 0");
  return *n;
}

const ExpShopTables& Tables() {
  // Runs once, at the first use. If it throws, the static stays unset and the next call tries
  // again. The references handed out below stay valid because the tables live until the program
  // ends.
  static const ExpShopTables tables = [] {
    const std::optional<std::string_view> file = content::File(kFile);
    if (!file) throw content::ContentError(std::string(kFile) + ": no such content file");
    return ParseExpShop(kFile, *file);
  }();
  return tables;
}

}  // namespace

ExpShopTables ParseExpShop(std::string_view name, std::string_view text) {
  ExpShopTables t;
  // Each counter is both the number of rows read and the index of the next one to fill, which is
  // why every branch tests for a full array before it writes.
  std::size_t sizes = 0, shares = 0, choices = 0, uniques = 0;
  content::Lines lines(name, text);
  std::string_view line;
  while (lines.Next(line)) {
    const std::vector<std::string_view> w = content::Words(line);
    // Blank lines and lines starting with # are skipped.
    if (w.empty() || w[0].front() == '#') continue;
    std::string quoted;
    if (w[0] == "size") {
      const auto f = WordsAndQuote(lines, line, quoted);
      if (f.size() != 4 || (f[3] != "short" && f[3] != "long"))
        lines.Fail("a size reads: size units suffix short|long \"caption\"");
      if (sizes == t.sizes.size()) lines.Fail("a line has seven sizes");
      t.sizes[sizes++] = {NumberOr(lines, f[1], "the units"), std::string(f[2]), quoted, f[3] == "short"};
    } else if (w[0] == "share") {
      const auto f = WordsAndQuote(lines, line, quoted);
      if (f.size() != 3) lines.Fail("a share reads: share suffix part \"caption\"");
      if (shares == t.shares.size()) lines.Fail("a line has two shares");
      const char* expected = shares == 0 ? "HalfMax" : "Max";
      if (f[1] != expected) lines.Fail(std::string("the shares are HalfMax, then Max; here ") + expected);
      // With the test below, a share lies above 0 and at most 1, where 1 is the whole experience.
      const double part = NumberOr(lines, f[2], "the share");
      if (part > 1) lines.Fail("a share offers at most the whole experience");
      t.shares[shares++] = {std::string(f[1]), part, quoted};
    } else if (w[0] == "choice") {
      // The number must be the next one due: after two choices only "choice 3" is accepted, so
      // gaps and repeats fail.
      if (w.size() != 3 || w[1] != std::to_string(choices + 1))
        lines.Fail("the choices read: choice 1 suffix, choice 2 suffix, ... in order");
      if (choices == t.choices.size()) lines.Fail("a line has nine auto choices");
      ExpChoice c;
      // Only sizes and shares read so far are searched, so a choice has to stand below the row it
      // names.
      for (std::size_t k = 0; k < sizes; ++k)
        if (t.sizes[k].suffix == w[2]) c.size = static_cast<int>(k);
      for (std::size_t k = 0; k < shares; ++k)
        if (t.shares[k].suffix == w[2]) c.share = static_cast<int>(k);
      if (c.size < 0 && c.share < 0) lines.Fail("no size or share above has the suffix \"" + std::string(w[2]) + "\"");
      t.choices[choices++] = c;
    } else if (w[0] == "unique") {
      const auto f = WordsAndQuote(lines, line, quoted);
      if (f.size() != 3) lines.Fail("a unique upgrade reads: unique handler adds \"label\"");
      if (uniques == t.uniques.size()) lines.Fail("the shop has ten unique upgrades");
      t.uniques[uniques++] = {std::string(f[1]), NumberOr(lines, f[2], "the addition"), quoted};
    } else {
      lines.Fail("a line starts with size, share, choice or unique");
    }
  }
  // Too many rows already failed above, so a difference here means that some are missing.
  if (sizes != t.sizes.size() || shares != t.shares.size() || choices != t.choices.size() ||
      uniques != t.uniques.size())
    lines.FailAt(lines.Number(), "the shop needs seven sizes, two shares, nine choices and ten unique upgrades");
  // The auto-buy names its purchase by the button's place: the choices follow the buttons, sizes then shares.
  for (int k = 0; k < kAutoChoices; ++k) {
    // The first choices must name the sizes in order and the rest the shares: with seven sizes,
    // choice 7 is the last size, choice 8 is share 0 (Half Max) and choice 9 is share 1 (Max).
    const ExpChoice& c = t.choices[static_cast<std::size_t>(k)];
    if (k < kExpSizeCount ? c.size != k : c.share != k - kExpSizeCount)
      lines.FailAt(lines.Number(), "choice " + std::to_string(k + 1) + " names the " + std::to_string(k + 1) +
                                       "th button of a line (the sizes, then Half Max and Max)");
  }
  return t;
}

const std::array<ExpSize, kExpSizeCount>& ExpSizes() { return Tables().sizes; }
const std::array<ExpShare, kExpShareCount>& ExpShares() { return Tables().shares; }
const std::array<ExpUniqueRow, kUniqueCount>& ExpUniques() { return Tables().uniques; }
// Choices count from 1, so the caller must rule out 0, which would index far outside the array.
const ExpChoice& ExpChoiceOf(std::int32_t choice) { return Tables().choices[static_cast<std::size_t>(choice - 1)]; }
// The fixed index holds because the parser accepts the shares only as HalfMax, then Max.
double MaxShare() { return Tables().shares[1].share; }
double HalfShare() { return Tables().shares[0].share; }
// The enum's value is the row index, so ExpLine and kLines must keep the same order.
const ExpLineRow& ExpLineOf(ExpLine line) { return kLines[static_cast<std::size_t>(line)]; }

// The mana limit writes only its x1 amount (1,000) in the short form; refill and power as the table says.
bool ShortAmount(ExpLine line, int size) {
  return line == ExpLine::Limit ? size == 0 : ExpSizes()[static_cast<std::size_t>(size)].shortAmount;
}

}  // namespace vork
