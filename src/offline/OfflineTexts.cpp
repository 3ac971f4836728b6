/*
 * Turns the numbers of an offline pass into report text. AwayTimeOf splits the seconds away into
 * whole units and picks a wording by the largest unit that is not zero, while SpanText writes a
 * span in clock form from a whole number of ticks. The functions in texts wrap amounts that
 * callers have already formatted, and bring their own line breaks, so a report is built by plain
 * appending. Nothing here keeps state between calls.
 */
#include "offline/OfflineTexts.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "platform/NumberFormat.h"

namespace vork::offline {

AwayTime AwayTimeOf(double s) {
  AwayTime t;
  // Each unit is floored, then the larger units are taken out of it: 3907 s gives Hour 1, Minute
  // floor(65.1 - 60) = 5 and Second 3907 - 3900 = 7, so the text is "1 Hour 05:07".
  t.Day = std::floor(s / 60 / 60 / 24);
  t.Hour = std::floor(s / 60 / 60) - std::floor(s / 60 / 60 / 24) * 24;
  t.Minute = std::floor(s / 60 - std::floor(s / 60 / 60) * 60);
  t.Second = std::floor(s - std::floor(s / 60) * 60);
  const std::string D = FormatDouble(t.Day), H = FormatDouble(t.Hour);
  const std::string M2 = FormatDouble(t.Minute, "0#"), S2 = FormatDouble(t.Second, "0#");
  // The leading unit goes unpadded and the ones after minutes and hours keep two digits; 90000 s
  // reads "1 Day 1:00:00".
  if (t.Day > 1)
    t.text = D + " Days " + H + ":" + M2 + ":" + S2;
  else if (t.Day > 0)
    t.text = D + " Day " + H + ":" + M2 + ":" + S2;
  else if (t.Hour > 1)
    t.text = H + " Hours " + M2 + ":" + S2;
  else if (t.Hour > 0)
    t.text = H + " Hour " + M2 + ":" + S2;
  else if (t.Minute > 0)
    t.text = FormatDouble(t.Minute, "F0") + ":" + S2 + " minutes";
  else
    t.text = FormatDouble(t.Second, "F0") + " seconds";
  return t;
}

std::string SpanText(double seconds) {
  constexpr std::int64_t kTicksPerSecond = 10'000'000;
  // Rounding to ticks before the split lets a carry reach every field: 59.99999999 s becomes
  // 600000000 ticks and prints as 00:01:00, never as 60 seconds. Infinity and NaN fail the test
  // below and take the largest span.
  const double rounded = std::round(seconds * kTicksPerSecond);
  // Far beyond any clock: the largest span the form has.
  const std::int64_t ticks =
      std::isfinite(rounded) && std::fabs(rounded) < 9.2e18 ? static_cast<std::int64_t>(rounded) : INT64_MAX;
  // The sign is split off here, so the divisions and remainders below work on a non-negative
  // number.
  const std::uint64_t magnitude = ticks < 0 ? 0 - static_cast<std::uint64_t>(ticks) : static_cast<std::uint64_t>(ticks);
  const std::uint64_t fraction = magnitude % kTicksPerSecond;
  const std::uint64_t whole = magnitude / kTicksPerSecond;
  const std::uint64_t days = whole / 86400;
  char buffer[64];
  int n = 0;
  if (ticks < 0) buffer[n++] = '-';
  if (days > 0) n += std::snprintf(buffer + n, sizeof buffer - n, "%llu.", static_cast<unsigned long long>(days));
  // This call runs for every span, so it also ends the string after a lone '-' or the day part.
  // For 93784 s the day is 1 and the hours are 26 % 24 = 2, giving "1.02:03:04".
  n += std::snprintf(buffer + n, sizeof buffer - n, "%02llu:%02llu:%02llu",
                     static_cast<unsigned long long>(whole / 3600 % 24),
                     static_cast<unsigned long long>(whole / 60 % 60), static_cast<unsigned long long>(whole % 60));
  if (fraction != 0) std::snprintf(buffer + n, sizeof buffer - n, ".%07llu", static_cast<unsigned long long>(fraction));
  return buffer;
}

std::string Grouped(const BigValue& count) { return count.ToString("#,0"); }

namespace texts {

std::string Head(std::string_view timeoff) {
  // The title of the mana block is part of the head, so it shows even when no section runs after
  // it.
  return "You were offline for " + std::string(timeoff) + ", while you were away you made:\n\nMana & Spirit.\n";
}

std::string ManaCreated(const std::string& amount) { return amount + " Mana Created.\n"; }
std::string ManaLimit(const std::string& amount) { return amount + " Mana Limit for your next life.\n"; }
std::string SpiritCreated(const std::string& amount) { return amount + " Spirit Created.\n"; }
std::string SpiritLimit(const std::string& amount) { return amount + " Spirit Limit for your next life.\n"; }
std::string HellManaCreated(const std::string& amount) { return amount + " Hell Mana Created.\n"; }
std::string HellSpiritCreated(const std::string& amount) { return amount + " Hell Spirit Created.\n"; }

std::string Killed(const std::string& count) { return "You Killed " + count + " enemies.\n"; }
std::string Completed(const std::string& count) { return "You Completed " + count + " Quests.\n"; }
std::string GainedGold(const std::string& amount) { return "Gained " + amount + " Gold.\n"; }
std::string GainedExp(const std::string& amount) { return "Gained " + amount + " Exp.\n\n"; }

std::string TrainingLine(const std::string& levels, const std::string& exp, std::string_view spell) {
  return "Gained " + levels + " levels and " + exp + " experience in " + std::string(spell) + "\n";
}

}  // namespace texts
}  // namespace vork::offline
