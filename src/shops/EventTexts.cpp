/*
 * Words the event's numbers by filling keyed templates from one text file. The functions format
 * their figures first, either in the number format passed in or in a fixed one, and hand them to
 * Fill as named placeholders; texts without figures are returned as they stand.
 */
#include "shops/EventTexts.h"

#include "core/base/KeyedTexts.h"
#include "core/base/StringUtils.h"
#include "platform/NumberFormat.h"

namespace vork::EventTexts {
namespace {

// The static is built at the first call and kept until the program ends, which the references
// returned by Fixed and NewGameReward depend on.
const content::KeyedTextFile& Texts() {
  static const content::KeyedTextFile texts("shops/event.txt");
  return texts;
}

std::string Fill(const char* key, std::initializer_list<content::Placeholder> values) {
  return content::Fill(key, Texts()[key], values);
}

std::string Short(double v, int numberFormat) { return StringUtils::ToShortString(v, 9, 3, numberFormat); }

}  // namespace

std::string Level(std::int32_t level) {
  // Level 200 is the last to get a number; 201 and above get the finished text.
  if (level > 200) return Texts()["level.done"];
  return Fill("level", {{"level", std::to_string(level)}});
}

std::string Snowballs(double hp, bool finished, int numberFormat) {
  if (finished) return Texts()["hp.done"];
  return Fill("hp", {{"hp", Short(hp, numberFormat)}});
}

std::string Cost(std::int32_t cost, int numberFormat) { return Fill("cost", {{"cost", Short(cost, numberFormat)}}); }

std::string Income(int bar, std::int32_t income, int numberFormat) {
  // bar counts from 0 and indexes the keys directly, so callers must pass 0 to 2.
  static constexpr const char* kKeys[] = {"income1", "income2", "income3"};
  return Fill(kKeys[bar], {{"income", Short(income, numberFormat)}});
}

const std::string& NewGameReward() { return Texts()["new"]; }

std::string Reward(RewardCase c, std::int32_t number, double pct, double total, double souls, int numberFormat) {
  // Kept in the order of RewardCase, whose value is the index.
  static constexpr const char* kKeys[] = {"reward.milestone", "reward.point", "reward.plain", "reward.late"};
  return Fill(kKeys[static_cast<int>(c)], {{"number", std::to_string(number)},
                                           {"pct", FormatDouble(pct, "N1")},
                                           {"total", FormatDouble(total, "N1")},
                                           {"souls", Short(souls, numberFormat)}});
}

const std::string& Fixed(const char* key) { return Texts()[key]; }

std::string Points(double total, double special, int numberFormat) {
  return Fill("points.current", {{"total", Short(total, numberFormat)}, {"special", Short(special, numberFormat)}});
}

std::string Mana(std::int32_t B) { return Fill("mana", {{"value", FormatInt(B, "N0")}}); }
// Half a unit per level, hence the one decimal: level 3 gives 1.5.
std::string GoldExp(std::int32_t B) { return Fill("goldexp", {{"value", FormatDouble(0.5 * B, "N1")}}); }
std::string MedEssDun(std::int32_t B) {
  // Doubled in 64 bits, so that a large level cannot overflow.
  return Fill("medessdun", {{"value", FormatInt(static_cast<std::int64_t>(2) * B, "N0")}});
}

}  // namespace vork::EventTexts
