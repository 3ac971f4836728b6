/*
 * Turns numbers the caller has already worked out into the display strings of the darkness
 * features. Each text is found by a key, often a fixed prefix joined to a table row's stem, and
 * its placeholders are filled with formatted numbers. One shared text file object serves every
 * call, so a text used unchanged can be handed out by reference, while a filled one is a new
 * string.
 */
#include "darkness/DarknessTexts.h"

#include <cmath>

#include "core/base/KeyedTexts.h"
#include "core/base/StringUtils.h"
#include "platform/NumberFormat.h"

namespace vork::DarknessTexts {
namespace {

// The local static is built on the first call and lives until the program ends, so the references
// Fixed hands out do not depend on the caller's key.
const content::KeyedTextFile& File() {
  static const content::KeyedTextFile file("darkness/texts.txt");
  return file;
}

std::string Key(std::string_view a, std::string_view b) { return std::string(a) + std::string(b); }

std::string Fill(std::string_view key, std::initializer_list<content::Placeholder> values) {
  return content::Fill(key, File()[key], values);
}

// Lab gains: two decimals below 1000, the short form from there.
std::string Gain(double gain, int numberFormat) {
  return gain >= 1000 ? Short(gain, numberFormat) : FormatDouble(gain, "N2");
}
// Slot bonuses: one decimal up to 1000, the short form above.
std::string Bonus(double bonus, int numberFormat) {
  return bonus > 1000 ? Short(bonus, numberFormat) : FormatDouble(bonus, "N1");
}

}  // namespace

const std::string& Fixed(std::string_view key) { return File()[key]; }

// The cast drops the fraction, so 650.0 reads "650" where std::to_string on a double would give
// "650.000000". The stage has to fit an int.
std::string LockStage(double stage) { return Fill("Lock.Stage", {{"stage", std::to_string(static_cast<int>(stage))}}); }
std::string Short(double value, int numberFormat) { return StringUtils::ToShortString(value, 9, 3, numberFormat); }

std::string TimeLeft(double t) {
  const std::string& head = Fixed("Timeleft");
  // The negated test also catches NaN, which would pass a plain t <= 0.
  if (!(t > 0)) return head + "0";
  // Has to come before the arithmetic below, where infinity minus infinity would give NaN.
  if (std::isinf(t)) return head + Fixed("Infinity");  // a rate too small to count down from
  // m and h are whole totals; minutes and seconds are the remainders. For 90061, m is 1501 and h
  // is 25, so minutes is 1501 - 1500 = 1 and seconds 90061 - 90060 = 1; the day branch takes 24
  // off h and gives "1 Days 1:01:01".
  const double m = std::floor(t / 60);
  const double h = std::floor(t / 60 / 60);
  const double minutes = m - 60 * h;
  const double seconds = std::floor(t) - 60 * m;
  if (t >= 86400) {
    const double d = std::floor(t / 60 / 60 / 24);
    return head + FormatDouble(d, "F0") + " Days " + FormatDouble(h - 24 * d, "F0") + ":" +
           FormatDouble(minutes, "0#") + ":" + FormatDouble(seconds, "0#");
  }
  if (t >= 3600) {
    return head + FormatDouble(h, "F0") + ":" + FormatDouble(minutes, "0#") + ":" + FormatDouble(seconds, "0#");
  }
  if (t >= 60) return head + FormatDouble(m, "0#") + ":" + FormatDouble(seconds, "0#");
  return head + FormatDouble(seconds, "F0");
}

// With total 70, cap 100 and refill 20, the missing 1.5 refills round up to 2, or 240 seconds; a
// cycle 30 seconds in leaves 210, shown as "03:30".
std::string ToCap(double total, double cap, double refill, double cycleRun) {
  // Tested before the refill, so a full stock without refill reads as capped, not as endless.
  if (!(total < cap)) return Fixed("Capped");
  if (refill <= 0) return Fixed("Infinity");
  // 120 is the text's own refill length, like the "120s" it states.
  return TimeLeft(std::ceil((cap - total) / refill) * 120 - cycleRun);
}

std::string CounterTitle(std::string_view counter) { return Fixed(Key("Title.", counter)); }
std::string Counter(std::string_view counter, std::string_view toCap) {
  return Fill(Key("Counter.", counter), {{"tocap", toCap}});
}

const std::string& Title(const darkness::LabRow& row) { return Fixed(Key("Title.", row.stem)); }

std::string Lab(const darkness::LabRow& row, const LabFigures& f, int numberFormat) {
  return Fill(Key("Lab.", row.stem), {{"gain", Gain(f.gain, numberFormat)},
                                      {"amount", Short(f.amount, numberFormat)},
                                      {"bonus", Short(f.bonus, numberFormat)},
                                      {"exp", Short(f.exp, numberFormat)},
                                      {"required", Short(f.required, numberFormat)},
                                      {"timeleft", f.timeLeft}});
}

std::string LabLine(const darkness::LabRow& row, double amount, int numberFormat) {
  return Fill(Key("Line.", row.stem), {{"amount", Short(amount, numberFormat)}});
}

const std::string& Title(const darkness::AGRow& row) { return Fixed(Key("Title.", row.stem)); }

std::string AntiGravity(const darkness::AGRow& row, double level, double gain, std::string_view timeLeft,
                        int numberFormat) {
  // The row brings its own opening and shares the rest. Level 25 with divisor 10 shows a bonus of
  // "2.5".
  return Fixed(Key("AG.", row.stem)) + Fill("AG.Rest", {{"bonus", Bonus(level / row.divisor, numberFormat)},
                                                        {"gain", Short(gain, numberFormat)},
                                                        {"timeleft", timeLeft}});
}

std::string Title(const darkness::BHRow& row) { return Fill("BH.Title", {{"name", Fixed(Key("BH.Name.", row.stem))}}); }

std::string BlackHole(const darkness::BHRow& row, double cost, double level, double gain, std::string_view timeLeft,
                      int numberFormat) {
  // Each level counts 5: level 12 shows "60.0", level 200 makes 1000 and keeps the decimal form,
  // level 201 takes the short form.
  return Fill("BH.Text", {{"cost", Short(cost, numberFormat)},
                          {"name", Fixed(Key("BH.Name.", row.stem))},
                          {"bonus", Bonus(level * 5, numberFormat)},
                          {"gain", Short(gain, numberFormat)},
                          {"timeleft", timeLeft}});
}

const std::string& Title(const darkness::ShopRow& row) { return Fixed(Key("Shop.Title.", row.stem)); }

std::string ShopItem(const darkness::ShopRow& row, double count, int numberFormat) {
  const std::string price = Short(darkness::PriceOf(row, count), numberFormat);
  // Rows without perLevel have a text of their own; the others share one, where a count of 3 shows
  // a bonus of 30.
  if (!row.perLevel) return Fill(Key("Shop.Text.", row.stem), {{"price", price}});
  return Fill(
      "Shop.Text.Keep",
      {{"name", Fixed(Key("Shop.Keep.", row.stem))}, {"bonus", Short(count * 10, numberFormat)}, {"price", price}});
}

std::string Bought(const darkness::ShopRow& row, double count, int numberFormat) {
  return Fill("Shop.Bought", {{"count", Short(count, numberFormat)}, {"cap", FormatDouble(row.cap, "F0")}});
}

}  // namespace vork::DarknessTexts
