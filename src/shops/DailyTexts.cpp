/*
 * Words the daily tab from one keyed text file that loads on first use and then serves each
 * lookup. Countdown formats a clock value by itself, while Reward turns a table row and the
 * amounts a claim paid into named values and fills the row's text with them.
 */
#include "shops/DailyTexts.h"

#include "core/base/KeyedTexts.h"
#include "core/base/StringUtils.h"
#include "platform/NumberFormat.h"
#include "shops/DailyRewardTable.h"

namespace vork::DailyTexts {
namespace {

const content::KeyedTextFile& Texts() {
  static const content::KeyedTextFile texts("shops/daily.txt");
  return texts;
}

// Widened before the multiplication, so the product of two 32-bit values cannot wrap.
std::string TimesP(std::int32_t amount, std::int32_t P) {
  return FormatInt(static_cast<std::int64_t>(amount) * P, "N0");
}

}  // namespace

std::string Countdown(std::int32_t t) {
  // Whole seconds, divided as integers (toward zero): a negative remainder keeps its sign.
  const std::int32_t s = t - t / 60 * 60;
  // For 22509 seconds: 6 hours, 375 - 360 = 15 minutes and 9 seconds, so "6:15:09".
  if (t >= 3600)
    return FormatInt(t / 3600, "F0") + ":" + FormatInt(t / 60 - 60 * (t / 3600), "0#") + ":" + FormatInt(s, "0#");
  if (t >= 60) return FormatInt(t / 60, "0#") + ":" + FormatInt(s, "0#");
  return FormatInt(s, "F0");
}

const std::string& Ready() { return Texts()["ready"]; }

std::string PowerCounter(std::int32_t days) {
  const char* key = days <= 1 ? "days.one" : "days.many";
  return content::Fill(key, Texts()[key], {{"days", FormatInt(days)}});
}

std::string Reward(const DailyRow& row, const Paid& paid, int numberFormat) {
  std::string key(row.key);
  // The last day's text varies with P: "day14" below 3, "day14.perks" at 3 and "day14.classes"
  // from 4 on.
  if (row.potions & kCyclePots) {
    if (paid.P >= kCycleClassesLevel)
      key += ".classes";
    else if (paid.P == kCyclePerksLevel)
      key += ".perks";
  }
  const std::string baseMana = TimesP(row.baseMana, paid.P), demons = TimesP(row.permaSlaves, paid.P),
                    spirit = TimesP(row.spiritRefill, paid.P);
  // The mana bonus (0.001 P + 0.005) F written as a percentage: P 3 and F 2 give 0.8 * 2 = 1.6.
  const std::string pct = FormatDouble((0.1 * paid.P + 0.5) * paid.F, "N1");
  const std::string total = FormatDouble(100 * paid.totalManaBonus, "N1");
  const std::string petPoints = StringUtils::ToShortString(paid.petPoints, 9, 3, numberFormat);
  const std::string exp = StringUtils::ToShortString(paid.experience, 9, 3, numberFormat);
  const std::string souls = StringUtils::ToShortString(paid.souls, 9, 3, numberFormat);
  return content::Fill(key, Texts()[key],
                       {{"baseMana", baseMana},
                        {"demons", demons},
                        {"spirit", spirit},
                        {"pct", pct},
                        {"total", total},
                        {"petPoints", petPoints},
                        {"exp", exp},
                        {"souls", souls}});
}

const std::string& Fixed(const char* key) { return Texts()[key]; }

std::string DayLabel(int day) {
  return content::Fill("day.label", Texts()["day.label"], {{"day", std::to_string(day)}});
}

}  // namespace vork::DailyTexts
