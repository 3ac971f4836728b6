/*
 * Looks up the talent page's sentences in a keyed text file and fills in the values. Description
 * joins the lines of the current and next level in a page template, Points fills in the counts,
 * and ResetTime turns seconds into a countdown. A required key that the file lacks ends in an
 * exception.
 */
#include "classes/TalentTexts.h"

#include <cmath>
#include <map>

#include "classes/ClassTable.h"
#include "core/base/KeyedTexts.h"
#include "core/base/StringUtils.h"
#include "platform/NumberFormat.h"

namespace vork::TalentTexts {
namespace {

using Map = std::map<std::string, std::string, std::less<>>;
const Map& Texts() {
  static const Map texts = content::LoadKeyedTexts("classes/talents.txt");
  return texts;
}
// The reference points into the static map and stays valid for the rest of the run.
const std::string& Text(const std::string& key) {
  const auto it = Texts().find(key);
  if (it == Texts().end()) throw content::ContentError("classes/talents.txt has no text " + key);
  return it->second;
}

// Line `level` of a talent; `next` takes the line's own form where it stands as the next level, if it has one.
const std::string& Line(std::int32_t id, Side side, std::int32_t level, bool next) {
  const std::string key =
      std::string(classes::Of(id).part) + (side == Side::Active ? ".active" : ".perma") + std::to_string(level);
  // A key such as Druid.active3next is optional; without it the plain Druid.active3 is used, and
  // that one must exist or Text throws.
  if (next) {
    const auto it = Texts().find(key + "next");
    if (it != Texts().end()) return it->second;
  }
  return Text(key);
}

}  // namespace

std::string Description(std::int32_t id, Side side, std::int32_t level) {
  if (level <= 0) return content::Fill("Page.none", Text("Page.none"), {{"next", Line(id, side, 1, true)}});
  if (level >= 5) return content::Fill("Page.maxed", Text("Page.maxed"), {{"current", Line(id, side, 5, false)}});
  return content::Fill("Page.current", Text("Page.current"),
                       {{"current", Line(id, side, level, false)}, {"next", Line(id, side, level + 1, true)}});
}

std::string Cost(std::int32_t level) { return Text("Page.cost" + std::to_string(level)); }
std::string UpgradeLabel(std::int32_t level) { return Text(level >= 5 ? "Page.maxxed" : "Page.upgrade"); }
std::string SelectAClass() { return Text("Page.select"); }

std::string Points(std::int32_t current, std::int32_t spent, std::int32_t next, const std::string& reset,
                   int numberFormat) {
  const std::string c = StringUtils::ToShortString(static_cast<double>(current), 9, 3, numberFormat);
  const std::string s = StringUtils::ToShortString(static_cast<double>(spent), 9, 3, numberFormat);
  const std::string n = StringUtils::ToShortString(static_cast<double>(next), 9, 3, numberFormat);
  return content::Fill("Page.points", Text("Page.points"),
                       {{"current", c}, {"spent", s}, {"next", n}, {"reset", reset}});
}

std::string ResetTime(double t) {
  // Each unit is a total, so the larger one is taken off below: 90061 seconds are 1 day, 25 hours
  // and 1501 minutes, giving 1 Days 1:01:01. Fractions are floored, and 65.9 reads 01:05.
  const double days = std::floor(t / 86400), hours = std::floor(t / 3600), minutes = std::floor(t / 60);
  const std::string m = FormatDouble(minutes - 60 * hours, "0#");
  const std::string s = FormatDouble(std::floor(t) - 60 * minutes, "0#");
  if (t >= 86400)
    return FormatDouble(days, "F0") + " Days " + FormatDouble(hours - 24 * days, "F0") + ":" + m + ":" + s;
  if (t >= 3600) return FormatDouble(hours, "F0") + ":" + m + ":" + s;
  if (t >= 60) return m + ":" + s;
  return FormatDouble(std::floor(t) - 60 * minutes, "F0");
}

}  // namespace vork::TalentTexts
