/*
 * Turns battlefield numbers into display text and keeps no state between calls. Card and the two
 * clocks return strings, while WavePanel fills fields of the display struct it is handed.
 */
#include "battlefield/BattlefieldTexts.h"

#include <cmath>

#include "battlefield/BattlefieldDisplay.h"
#include "battlefield/BattlefieldMain.h"
#include "core/base/StringUtils.h"
#include "platform/NumberFormat.h"

namespace vork::BattlefieldTexts {
namespace {

std::string Short(const BigValue& v, int f) { return StringUtils::ToShortString(v, 9, 3, f); }
std::string Short(double v, int f) { return StringUtils::ToShortString(v, 9, 3, f); }

// Above 0 the whole seconds, laid out by days, hours and minutes.
std::string Positive(double x) {
  // These are totals, so each smaller unit subtracts the larger ones: 90061 gives 1 day, 25 hours
  // and 1501 minutes, which leaves "1 Days 1:01:01".
  const double days = std::floor(x / 86400), hoursAll = std::floor(x / 3600), minutesAll = std::floor(x / 60);
  const std::string mm = FormatDouble(minutesAll - 60 * hoursAll, "0#");
  const std::string ss = FormatDouble(std::floor(x) - 60 * minutesAll, "0#");
  if (x >= 86400)
    return FormatDouble(days, "F0") + " Days " + FormatDouble(hoursAll - 24 * days, "F0") + ":" + mm + ":" + ss;
  if (x >= 3600) return FormatDouble(hoursAll, "F0") + ":" + mm + ":" + ss;
  if (x >= 60) return FormatDouble(minutesAll, "0#") + ":" + ss;
  return FormatDouble(std::floor(x) - 60 * minutesAll, "F0");
}

}  // namespace

std::string Card(double quantity, const BigValue& attack, double death, double price, int f) {
  return "Qty\n" + Short(quantity, f) + "\n\nAtk\n" + Short(attack, f) + "\n\nCoD\n" + FormatDouble(death, "N2") +
         "%\n\nPrice\n" + Short(price, f);
}

void WavePanel(const BattlefieldMain& m, BattlefieldDisplay& d) {
  const double ratio = (m.BattlefieldCurrentHPBD / m.BattlefieldMaxHPBD).ToDouble();
  // A negative ratio reads as zero percent here, but the bar below receives the ratio unclamped.
  d.hitPoints = ratio >= 0 ? FormatDouble(ratio * 100, "N2") + "%" : "0.00%";
  d.wave = "Wave " + FormatDouble(m.BattlefieldLevel + 1);
  d.counter = FormatDouble(m.BattlefieldAttackTimer, "N0") + "s";
  d.hitPointBar = static_cast<float>(ratio);
}

std::string Clock(double seconds) { return seconds > 0 ? Positive(seconds) : "READY!!!"; }
// Zero goes through Positive and comes out as "0", the same text a negative value gets.
std::string WarpClock(double seconds) { return seconds >= 0 ? Positive(seconds) : "0"; }

}  // namespace vork::BattlefieldTexts
