// The offline report's texts: the time away in its two forms and the lines the sections write. The rules
// give the numbers; these put them into words.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/BigValue.h"

namespace vork::offline {

// The time away as the report's head shows it: whole days, hours, minutes and seconds (floored), and the
// text ("2 Hours 05:07", "1 Day 0:00:00", "1:01 minutes", "59 seconds").
struct AwayTime {
  double Day = 0, Hour = 0, Minute = 0, Second = 0;
  std::string text;
};
AwayTime AwayTimeOf(double seconds);

// A span in the standard form of the resume notice: [-][d.]hh:mm:ss[.fffffff] ("00:04:59",
// "1.02:03:04", "00:04:05.5000000").
std::string SpanText(double seconds);

// A count with thousands separators ("#,0"): grouped digits below 1e17, to a double's 15 significant digits
// as the game's runtime writes them; above that the big value's mantissa and exponent ("1.5e20").
std::string Grouped(const BigValue& count);

namespace texts {

inline constexpr std::string_view kCapLine = "Max offline time is 30 days\n";
std::string Head(std::string_view timeoff);

// The mana block.
std::string ManaCreated(const std::string& amount);
std::string ManaLimit(const std::string& amount);
std::string SpiritCreated(const std::string& amount);
std::string SpiritLimit(const std::string& amount);
std::string HellManaCreated(const std::string& amount);
std::string HellSpiritCreated(const std::string& amount);

// The stage fights.
inline constexpr std::string_view kFightGuard = "Something went wrong please try to reload or contact me\n\n";
std::string Killed(const std::string& count);
std::string Completed(const std::string& count);
std::string GainedGold(const std::string& amount);
std::string GainedExp(const std::string& amount);  // ends the block with a blank line

// The training modules.
inline constexpr std::string_view kSpellGain = "Spell Gain.\n";
std::string TrainingLine(const std::string& levels, const std::string& exp, std::string_view spell);

}  // namespace texts
}  // namespace vork::offline
