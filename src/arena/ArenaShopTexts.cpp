/*
 * Builds the shop's display texts from an item and the numbers handed in, changing no game state.
 * Description first picks the item's kind, then whether it is at its limit, then the currency and
 * whether the price is covered; each outcome selects a key whose text is filled and appended to
 * the item's own words. The keyed texts come from one file object, created on first use and shared
 * by all lookups.
 */
#include "arena/ArenaShopTexts.h"

#include <cmath>

#include "core/base/KeyedTexts.h"
#include "core/base/StringUtils.h"
#include "platform/NumberFormat.h"

namespace vork::ArenaShopTexts {
namespace {

using arenashop::Item;
using arenashop::Kind;

const content::KeyedTextFile& File() {
  static const content::KeyedTextFile file("arena/shoptexts.txt");
  return file;
}
std::string Fill(std::string_view key, std::initializer_list<content::Placeholder> values) {
  return content::Fill(key, File()[key], values);
}
std::string Short(double v, int nf) { return StringUtils::ToShortString(v, 9, 3, nf); }

}  // namespace

const std::string& Fixed(std::string_view key) { return File()[key]; }

std::string Title(const Item& item) {
  return Fill(item.kind == Kind::Daily ? "Title.Daily" : "Title", {{"title", item.title}});
}

std::string LevelBonus(const Item& item, double level, int nf) {
  // With factor 1.1 and level 2 this is (1.21 - 1) * 100, a bonus of 21. Level 0 gives 0 for a
  // factor above 0.
  const double bonus = (std::pow(item.factor, level) - 1) * 100;
  // Near 1,000 % the two decimals give way to the short form.
  return level < item.shortFrom ? FormatDouble(bonus, "N2") : Short(bonus, nf);
}

std::string FishingBonus(double f, int nf) {
  // Skill 351 gives (1.05 - 1) * 500 = 25. Below 350 the power drops under 1 and the bonus would
  // be negative, so the last return shows 0 instead.
  const double bonus = (std::pow(1.05, f - 350) - 1) * 500;
  if (f >= 450) return Short(bonus, nf);
  if (f >= 350) return FormatDouble(bonus, "N2");
  return Short(0, nf);
}

std::string Description(const Item& item, const Offer& o) {
  const bool covered = o.covered;
  const std::string shortPrice = Short(o.price, o.numberFormat);
  switch (item.kind) {
    case Kind::Level:
      return item.description + Fill(covered ? "Level.Green" : "Level.Red",
                                     {{"bonus", LevelBonus(item, o.level, o.numberFormat)}, {"price", shortPrice}});
    case Kind::Fishing: {
      const std::string bonus = FishingBonus(o.fishingSkill, o.numberFormat);
      if (o.atLimit) return item.description + Fill("Fishing.Bought", {{"bonus", bonus}});
      return item.description +
             Fill(covered ? "Fishing.Offer.Green" : "Fishing.Offer.Red", {{"bonus", bonus}, {"price", shortPrice}});
    }
    default: break;
  }
  // For the kinds left here the item's own description is a template too: {amount} stands for the
  // quest token grant. Level and fishing items returned above with their description unfilled.
  const std::string own =
      content::Fill(item.handler, item.description, {{"amount", Short(o.questTokens, o.numberFormat)}});
  if (o.atLimit) return own + Fixed(item.Souls() ? "Zero.Soul" : "Zero.Token");
  // Soul prices are written out in whole numbers, token prices in the short form.
  if (item.Souls())
    return own + Fill(covered ? "Cost.Soul.Green" : "Cost.Soul.Red", {{"price", FormatDouble(o.price, "N0")}});
  return own + Fill(covered ? "Cost.Token.Green" : "Cost.Token.Red", {{"price", shortPrice}});
}

const std::string& PurchaseLabel(bool atLimit) { return Fixed(atLimit ? "Bought" : "Purchase"); }

std::string Counter(const Item& item, double level, int nf) {
  const std::string l = Short(level, nf), limit = Short(item.limit, nf);
  switch (item.kind) {
    case Kind::Soul: return Fill("Counter.Soul", {{"level", l}, {"limit", limit}});
    case Kind::Daily: return Fill("Counter.Daily", {{"level", l}, {"limit", limit}});
    case Kind::Level: return Fill("Counter.Level", {{"level", l}});
    // Covers both token and fishing items.
    default: return Fill("Counter.Token", {{"level", l}, {"limit", limit}});
  }
}

}  // namespace vork::ArenaShopTexts
