/*
 * Builds the shop's display strings from fixed texts looked up by key and from numbers passed in,
 * holding no game state of its own. An item number becomes a key through the field name in its
 * shop row, and Description joins the effect, the optional bonus and the cost in that order.
 */
#include "synergy/TributeTexts.h"

#include <cmath>

#include "content/Content.h"
#include "core/base/KeyedTexts.h"
#include "core/base/StringUtils.h"
#include "synergy/TributeTables.h"

namespace vork::TributeTexts {
namespace {

const content::KeyedTextFile& File() {
  // Built on the first call and kept, so later lookups share one file object.
  static const content::KeyedTextFile file("synergy/tribute.txt");
  return file;
}

std::string Keyed(std::string_view prefix, int item) {
  // Item 5 with "Title." gives the key "Title.TSAdvItems", so a field name changed in the table
  // needs its text keys changed too.
  return std::string(prefix) + std::string(tribute::ShopRowOf(item).field);
}

}  // namespace

const std::string& Fixed(std::string_view key) { return File()[key]; }
const std::string& Title(int item) { return File()[Keyed("Title.", item)]; }
const std::string& Effect(int item) { return File()[Keyed("Effect.", item)]; }

std::string Heading(int item) { return "<color=#FF3F39>" + Title(item) + "</color>"; }

std::string Description(int item, double level, double price, bool affordable, bool completed, int numberFormat) {
  std::string text = Effect(item);
  if (tribute::IsSoulItem(item)) {
    if (completed) return text + "\n\nCost\n0 Soul";
    return text + (affordable ? "\n\n<color=green>Cost\n" : "\n\n<color=red>Cost\n") + "250,000 Soul</color>";
  }
  if (tribute::ShopRowOf(item).bonusLine) {
    // At level 2 this is (1.1025 - 1) × 100 = 10.25 percent. It comes before the completed test,
    // so a finished item still shows its bonus.
    text += "\n\nBonus\n" + StringUtils::ToShortString((std::pow(1.05, level) - 1) * 100, 9, 3, numberFormat) + "%";
  }
  if (completed) return text + "\n\nCost\n0 Pure Comos";
  text += affordable ? "\n\n<color=green>Cost\n" : "\n\n<color=red>Cost\n";
  return text + StringUtils::ToShortString(price, 6, 2, numberFormat) + " Pure Comos</color>";
}

std::string Counter(int item, double level, int numberFormat) {
  const std::string shown = StringUtils::ToShortString(level, 9, 3, numberFormat);
  // The maximum is spelled out in the text, so it has to follow kSoulItemMax.
  if (tribute::IsSoulItem(item)) return shown + "/2 Bought";
  return shown + "/" + std::to_string(tribute::ShopRowOf(item).maximum);
}

std::string Stock(double pureComos, double souls, int numberFormat) {
  return "Pure Comos\n" + StringUtils::ToShortString(pureComos, 6, 2, numberFormat) + "\n\nSoul\n" +
         StringUtils::ToShortString(souls, 9, 3, numberFormat);
}

}  // namespace vork::TributeTexts
