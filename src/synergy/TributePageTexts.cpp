/*
 * Builds the display strings of the exchange, converter and mech pages from plain numbers, keeping
 * no state between calls. Most functions take `nf`, the number format setting, and pass it to the
 * short form; where a value is small, several of them switch to a fixed format such as N2 instead.
 * Callers work out costs, targets and rates first, while the tier and mech bonus percentages are
 * derived here. The time left reaches the mech description as finished text, so TimeLeft has to
 * run before MechDescription.
 */
#include "synergy/TributePageTexts.h"

#include <cmath>

#include "core/base/StringUtils.h"
#include "platform/CsNumeric.h"
#include "platform/NumberFormat.h"

namespace vork::TributePageTexts {
namespace {

namespace ct = content::tribute;

std::string Short(double x, int limit, int dec, int nf) { return StringUtils::ToShortString(x, limit, dec, nf); }
// `resource` is a zero-based index into the name table and is not range-checked here, so callers
// must pass a valid one.
std::string Name(int resource) { return std::string(ct::kResourceNames[static_cast<std::size_t>(resource)]); }

}  // namespace

std::string Price(double price, int nf) { return Short(price, 3, 3, nf) + "/1"; }

// `energy` counts from 1 and `resource` from 0, hence the single subtraction below. With n = 10
// and a price of 2.5 the text asks for 25 energy.
std::string ExchangeInfo(double n, double price, int energy, int resource, int nf) {
  return "Exchange " + Short(n * price, 6, 2, nf) + " " +
         std::string(ct::kEnergyNames[static_cast<std::size_t>(energy - 1)]) + " Energy for " + Short(n, 9, 3, nf) +
         " " + Name(resource);
}

std::string Stock(std::string_view name, double amount, int nf) {
  return std::string(name) + "\n" + Short(amount, 6, 2, nf);
}

std::string ConverterBox(const ct::ConverterPanel& panel, double amount, double output, double g, double e, int nf) {
  // One test picks the form for all the figures, so they match each other. `output` is not tested:
  // g = 600 with a bonus of 2 still writes 1200 as N2.
  const bool large = g >= 1000 || e >= 1000;
  auto shown = [&](double x) { return large ? Short(x, 6, 2, nf) : FormatDouble(x, "N2"); };
  const std::string r = Name(panel.resource);
  if (panel.kind == ct::ConverterKind::RawBox) {
    return "You have " + Short(amount, 6, 2, nf) + " " + r + "\n\n" + r + " generate " + shown(output) + " Refined " +
           r + " and gain " + shown(e) + " Experience each time the bar fill.\n\n";
  }
  return "You have " + shown(amount) + " Refined " + r + "\n\nRefined " + r + " generate " + shown(output) + " Pure " +
         r + " and gain " + shown(e) + " Experience each time the bar fill.";
}

std::string ConverterPure(std::string_view resource, double pure, int nf) {
  const std::string r(resource);
  return "You have " + (pure >= 1000 ? Short(pure, 6, 2, nf) : FormatDouble(pure, "N2")) + " Pure " + r + "\n\nPure " +
         r + " is used in the bottom " + r + " Mech feature to gain various bonuses";
}

std::string ConverterTier(const ct::ConverterPanel& panel, double tier, double level, double cost, int nf) {
  // Tier and level compound: tier 2 and level 10 give 1.21 × 1.2801 = 1.5489, shown as a 54.89 %
  // bonus. Tier 0 and level 0 give 0.
  const double b = (std::pow(1.1, tier) * std::pow(1.025, level) - 1) * 100;
  const bool refined = panel.kind == ct::ConverterKind::RefinedTier;
  const std::string r = Name(panel.resource);
  // The raw panel writes its tier and level short always; the refined one whole below a 1,000 % bonus.
  auto count = [&](double x) { return refined && b < 1000 ? FormatDouble(x, "N0") : Short(x, 9, 3, nf); };
  return "Tier\n" + count(tier) + "\nLevel\n" + count(level) + "\n\nTier give 10% & Level give 2,5% (multi) bonus to " +
         (refined ? "Pure " : "Refined ") + r +
         " generated\n\nBonus: " + (b >= 1000 ? Short(b, 6, 2, nf) : FormatDouble(b, "N2")) + "%\n\nTiering Up cost " +
         Short(cost, 6, 2, nf) + (refined ? " Refined " : " ") + r;
}

std::string TierLevel(double tier, double level, int nf) {
  return "T" + Short(tier, 9, 3, nf) + "   L" + Short(level, 9, 3, nf);
}

std::string ExpOfTarget(double exp, double target, int nf) {
  return Short(exp, 6, 2, nf) + " / " + Short(target, 6, 2, nf);
}

// `stocks` must hold at least `lines` values, in the order of the name table.
std::string Summary(const double* stocks, int lines, int nf) {
  std::string text;
  for (int k = 0; k < lines; ++k) {
    if (k > 0) text += "\n";
    text += Name(k) + ": " + Short(stocks[k], 6, 2, nf);
  }
  return text;
}

std::string Percent(double value, int nf) { return value >= 1000 ? Short(value, 9, 3, nf) : FormatDouble(value, "N2"); }

std::string MechDescription(const ct::MechPanel& row, double level, double rate, double exp, double target,
                            const std::string& timeLeft, int nf) {
  // The factor compounds per level: f = 1.05 at level 2 gives 10.25 %, and level 0 gives 0.
  const double bonus = (std::pow(row.f, level) - 1) * 100;
  return std::string(row.head) + Percent(bonus, nf) + "%\n\nYou gain " + Percent(rate, nf) +
         " Exp per second.\n\nExp: " + Short(cs::Round(exp), 6, 2, nf) + " / " + Short(target, 6, 2, nf) + "\n\n" +
         timeLeft;
}

std::string TimeLeft(double s) {
  // M and H are whole minutes and hours of the entire span, not remainders, so the branches below
  // subtract the larger unit. For 3,725 seconds M = 62, H = 1 and sec = 5, which reads "1:02:05".
  const double M = std::floor(s / 60), H = std::floor(s / 60 / 60), sec = std::floor(s) - 60 * M;
  auto two = [](double x) { return FormatDouble(x, "0#"); };
  auto whole = [](double x) { return FormatDouble(x, "F0"); };
  if (s >= 86'400) {
    const double days = std::floor(s / 60 / 60 / 24);
    return whole(days) + " Days " + whole(H - 24 * days) + ":" + two(M - 60 * H) + ":" + two(sec);
  }
  if (s >= 3'600) return whole(H) + ":" + two(M - 60 * H) + ":" + two(sec);
  // Below an hour M is already under 60, so nothing needs subtracting.
  if (s >= 60) return two(M) + ":" + two(sec);
  return whole(sec);
}

std::string RowBonus(double f, double level, int nf) {
  const double p = (std::pow(f, level) - 1) * 100;
  return p >= 11 ? Short(p, 6, 2, nf) : FormatDouble(p, "N2");
}

}  // namespace vork::TributePageTexts
