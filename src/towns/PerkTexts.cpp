/*
 * Turns a perk's row and its present level on PlazaPrestige into the sentence the player reads.
 * Panel picks the family's formatter, which reads the level and price, formats the numbers and
 * passes them with an authored pattern to towns::Fill; BoughtTip reuses the formatters of pages 3
 * and 4 with a tip flag. All texts come from one map loaded at the first lookup. A required key
 * that is absent throws, while an optional one is probed through Maybe.
 */
#include "towns/PerkTexts.h"

#include <cmath>
#include <map>

#include "core/base/KeyedTexts.h"
#include "core/base/StringUtils.h"
#include "core/base/Utils.h"
#include "platform/CsNumeric.h"
#include "platform/NumberFormat.h"
#include "towns/PlazaPrestige.h"
#include "towns/TextFill.h"

namespace vork::PerkTexts {
namespace {

constexpr std::string_view kFile = "towns/perks.txt";

// Loaded on the first call and kept until the program ends, so pointers and references into the
// map stay valid. std::less<> lets Maybe search by string_view without building a string.
const std::map<std::string, std::string, std::less<>>& Texts() {
  static const auto texts = content::LoadKeyedTexts(kFile);
  return texts;
}

const std::string* Maybe(std::string_view key) {
  const auto it = Texts().find(key);
  return it == Texts().end() ? nullptr : &it->second;
}

// Field, dot, part: field Foo and part W read the key Foo.W. A missing entry throws in Text, so
// parts that a row may leave out go through Maybe.
const std::string& Of(const PerkRow& row, std::string_view part) {
  return Text(std::string(row.field) + "." + std::string(part));
}

std::string Plain(double v) { return FormatDouble(v); }
std::string Level(double l) { return Plain(cs::Round(l)); }
std::string Short(double v, int nf) { return StringUtils::ToShortString(v, 9, 3, nf); }

// A price as the panel writes it: the authored literal where the row has one, else the short number form.
std::string Price(const PerkRow& row, double price, int nf) {
  // A literal does not follow the computed price: a row with a .P entry shows the same words at
  // every level.
  const std::string* literal = Maybe(std::string(row.field) + ".P");
  return literal != nullptr ? *literal : Short(price, nf);
}

std::string Bonus(const PerkBonus& b, double l, int nf) {
  // Level 4 with mul 5, div 2 and no triangle gives 4 × 5 / 2 = 10.
  const double v = (b.triangle ? Utils::Triangle(l) : l) * b.mul / b.div;
  return b.format != nullptr ? FormatDouble(v, b.format) : Short(v, nf);
}

std::string UnitSkill(const PlazaPrestige& pp, const PerkRow& row) {
  // Bought is tested before the requirement, so an owned skill never shows as locked.
  if (row.value.Get(pp) >= 1) return towns::Fill(Text("UnitSkill.Bought"), {{"b", Of(row, "B")}});
  if (!pp.PerkRequirementHolds(row.k)) return row.needs.kind == PerkNeed::Field ? Text("Unlock1st") : Of(row, "Locked");
  return towns::Fill(Text("UnitSkill.Offer"), {{"a", Of(row, "A")}, {"unit", Of(row, "U")}, {"price", Of(row, "P")}});
}

std::string Levelled(const PlazaPrestige& pp, const PerkRow& row, int nf) {
  const double l = row.value.Get(pp);
  return towns::Fill(Text("Levelled"), {{"d", Of(row, "D")},
                                        {"level", Level(l)},
                                        {"cap", Plain(row.cap)},
                                        {"bonus", Bonus(row.bonus, l, nf)},
                                        {"percent", row.bonus.percent ? "%" : ""},
                                        {"price", Price(row, pp.PerkPaid(row.k), nf)}});
}

std::string Unlock(const PlazaPrestige& pp, const PerkRow& row, int nf) {
  const double flag = row.value.Get(pp);
  const bool chained = row.needs.kind == PerkNeed::Field;
  if (chained ? flag > 0 : flag >= 1) return Text("Bought");
  // Reached only while this perk is not bought, so an owned unlock never asks for its predecessor.
  if (chained && row.needs.field.Get(pp) == 0) return Text("UnlockPrevious");
  return towns::Fill(Text("Unlock.Offer"), {{"d", Of(row, "D")}, {"price", Price(row, row.price, nf)}});
}

std::string Chance(const PlazaPrestige& pp, const PerkRow& row, int nf) {
  // Only rows of a chance triple may come here: the default stem of -1 would index outside the
  // array.
  const std::string stem = kChanceStems[static_cast<std::size_t>(row.stem)];
  const auto phrase = [&stem](const char* p) -> const std::string& { return Text(stem + "." + p); };
  const double l = row.value.Get(pp);
  switch (row.tier) {
    case PerkTier::II:
      // The tiers of a triple are neighbours in the table, so k - 1 is the tier before: k 75 asks
      // for the level of k 74.
      if (!(pp.PerkLevel(row.k - 1) > 0)) return Text("Unlock1st");
      // Each level is worth 0.4: level 25 reads 10.0.
      return towns::Fill(Text("ChanceII"), {{"y", phrase("Y")},
                                            {"level", Level(l)},
                                            {"bonus", FormatDouble(l / 2.5, "N1")},
                                            {"price", Short(pp.PerkPrice(row.k), nf)}});
    case PerkTier::III:
      if (pp.PerkLevel(row.k - 1) < 100) return Text("Max2nd");
      // The multiplier doubles with each level: base 5 at level 3 gives 5 × 8 = 40.
      return towns::Fill(Text("ChanceIII"), {{"z", phrase("Z")},
                                             {"level", Level(l)},
                                             {"cap", Plain(row.cap)},
                                             {"bonus", FormatDouble(row.base * std::pow(2.0, l), "N0")},
                                             {"price", Short(pp.PerkPrice(row.k), nf)}});
    default:
      if (l > 0) return towns::Fill(Text("ChanceI.Bought"), {{"x", phrase("X")}});
      return towns::Fill(Text("ChanceI.Offer"), {{"x", phrase("X")}, {"price", Of(row, "P")}});
  }
}

std::string Page3(const PlazaPrestige& pp, const PerkRow& row, int nf, bool tip) {
  const double l = row.value.Get(pp);
  // The cap decides first, so a capped row uses pattern C even when its bonus is triangular.
  const char* pattern = row.cap > 0 ? "Page3.C" : row.bonus.triangle ? "Page3.A" : "Page3.B";
  return towns::Fill(Text(pattern), {{"w", Of(row, "W")},
                                     {"level", Level(l)},
                                     {"cap", Plain(row.cap)},
                                     {"bonus", Bonus(row.bonus, l, nf)},
                                     {"next", Bonus(row.bonus, l + 1, nf)},
                                     {"cost", Text(tip ? "Page3.TipCost" : "Page3.PanelCost")},
                                     {"price", Short(pp.PerkPrice(row.k), nf)}});
}

std::string Page4(const PlazaPrestige& pp, const PerkRow& row, int nf, bool tip) {
  const double l = row.value.Get(pp);
  // The tip's own wording is optional; without it the tip uses the panel's W.
  const std::string* tipWords = tip ? Maybe(std::string(row.field) + ".TipW") : nullptr;
  return towns::Fill(Text("Page4"), {{"w", tipWords != nullptr ? *tipWords : Of(row, "W")},
                                     {"level", Level(l)},
                                     {"cap", Plain(row.cap)},
                                     {"sign", row.bonus.minus ? "-" : ""},
                                     {"bonus", Bonus(row.bonus, l, nf)},
                                     {"percent", row.bonus.percent ? "%" : ""},
                                     {"price", Short(cs::Round(pp.PerkPrice(row.k)), nf)}});
}

}  // namespace

// Throwing makes a missing line show up at its first use instead of as a blank on the panel.
const std::string& Text(std::string_view key) {
  const std::string* text = Maybe(key);
  if (text == nullptr) throw content::ContentError(std::string(kFile) + ": no text " + std::string(key));
  return *text;
}

const std::string& Title(const PerkRow& row) { return Of(row, "Title"); }
const std::string& Picture(const PerkRow& row) { return Of(row, "Picture"); }

std::string Panel(const PlazaPrestige& pp, int k, int nf) {
  const PerkRow& row = PerkOf(k);
  switch (row.family) {
    case PerkFamily::UnitSkill: return UnitSkill(pp, row);
    case PerkFamily::Levelled: return Levelled(pp, row, nf);
    case PerkFamily::Unlock: return Unlock(pp, row, nf);
    case PerkFamily::Chance: return Chance(pp, row, nf);
    case PerkFamily::Page3: return Page3(pp, row, nf, false);
    case PerkFamily::Page4: return Page4(pp, row, nf, false);
  }
  // Reached only by a value outside the enum; each family returns above.
  return {};
}

std::string BoughtTip(const PlazaPrestige& pp, int k, int nf) {
  const PerkRow& row = PerkOf(k);
  // Tested before the family, because these rows are unlocks and would otherwise fall through to
  // the empty text.
  if (row.reincBonus > 0) return Text("ReincarnationTip");
  if (row.family == PerkFamily::Page3) return Page3(pp, row, nf, true);
  if (row.family == PerkFamily::Page4) return Page4(pp, row, nf, true);
  return {};
}

}  // namespace vork::PerkTexts
