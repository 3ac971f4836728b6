/*
 * Turns challenge figures into display text: each function looks up a template by challenge id and
 * part, formats its numbers as strings, and has content::Fill put them into the named
 * placeholders. The templates sit in one static file object that all calls share.
 */
#include "prestige/ChallengeTexts.h"

#include "core/base/KeyedTexts.h"
#include "core/base/StringUtils.h"
#include "platform/CsNumeric.h"
#include "platform/NumberFormat.h"
#include "prestige/ChallengeCatalogue.h"

namespace vork::ChallengeTexts {
namespace {

// The text `part` of challenge `id` ("details", "stronger", "reward", "done"), and its key for messages.
struct Keyed {
  std::string key;
  const std::string& text;
};
// An id without a catalogue row is looked up as "?.details" and the like, so no null row is
// dereferenced and the key still names the part.
Keyed Text(int id, std::string_view part) {
  static const content::KeyedTextFile texts("challenges/texts.txt");
  const challenges::Row* row = challenges::Find(id);
  std::string key = std::string(row != nullptr ? row->select : "?") + "." + std::string(part);
  const std::string& text = texts[key];
  // The text is already bound here, so moving the key out does not disturb the lookup.
  return {std::move(key), text};
}

std::string Short(double v, int nf) { return StringUtils::ToShortString(v, 9, 3, nf); }
std::string Short(const BigValue& v, int nf) { return StringUtils::ToShortString(v, 9, 3, nf); }

}  // namespace

std::string RegularDetails(int id, const RegularFigures& f, int nf) {
  const Keyed t = Text(id, f.stronger ? "stronger" : "details");
  // Inferno's double count is shown rounded, halves to even, like an integer.
  const std::string count = id == challenges::kKeepGoing ? FormatDouble(cs::Round(f.count), "F0")
                                                         : std::to_string(static_cast<std::int32_t>(f.count));
  const std::string goal = Short(static_cast<double>(f.goal), nf);
  const std::string refill = Short(f.reward.refill, nf), cap = Short(f.reward.cap, nf);
  const std::string exp = Short(f.reward.exp, nf), souls = Short(f.reward.souls, nf);
  return content::Fill(t.key, t.text,
                       {{"count", count},
                        {"goal", goal},
                        {"refill", refill},
                        {"cap", cap},
                        {"exp", exp},
                        {"souls", souls},
                        {"time", f.time}});
}

std::string InfiniteDetails(int id, const InfiniteFigures& f, int nf) {
  const Keyed t = Text(id, "details");
  const std::string count = std::to_string(f.count), goal = Short(f.goal, nf);
  // Three decimals, because the factor moves in steps of 0.015 and 0.035: 1.115 would lose its
  // last digit at two.
  const std::string factor = FormatDouble(f.factor, "N3"), bonus = Short(f.bonus, nf);
  return content::Fill(t.key, t.text, {{"count", count}, {"goal", goal}, {"factor", factor}, {"bonus", bonus}});
}

std::string RewardBox(int id, const AcceptChallenge::RewardAmounts& r, int nf) {
  const Keyed t = Text(id, "reward");
  const std::string refill = Short(r.refill, nf), cap = Short(r.cap, nf);
  const std::string exp = Short(r.exp, nf), souls = Short(r.souls, nf);
  return content::Fill(t.key, t.text, {{"refill", refill}, {"cap", cap}, {"exp", exp}, {"souls", souls}});
}

// The reference outlives the temporary Keyed, which only refers to a string held by the static
// text file.
const std::string& Completed(int id) { return Text(id, "done").text; }

}  // namespace vork::ChallengeTexts
