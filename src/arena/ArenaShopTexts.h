// The arena shop's words: an item's title, its description with the cost part, the purchase button's label
// and the counters. The rules hand in the numbers; the words are arena/shoptexts.txt and arena/shop.txt.
#pragma once

#include <string>
#include <string_view>

#include "arena/ArenaShopTable.h"

namespace vork::ArenaShopTexts {

const std::string& Fixed(std::string_view key);
std::string Title(const arenashop::Item& item);

// What an item's description shows besides its own words.
struct Offer {
  double level = 0;         // the item's level
  double price = 0;         // what the purchase charges
  bool covered = false;     // the currency held pays the price: the cost shows green
  bool atLimit = false;     // a capped item at its limit
  double fishingSkill = 0;  // the fishing bonus's fishing level
  double questTokens = 0;   // the daily quest token grant
  int numberFormat = 0;
};
std::string Description(const arenashop::Item& item, const Offer& offer);
const std::string& PurchaseLabel(bool atLimit);
std::string Counter(const arenashop::Item& item, double level, int numberFormat);

// The bonus texts of the level items ((b^L − 1) × 100 %) and of the fishing bonus.
std::string LevelBonus(const arenashop::Item& item, double level, int numberFormat);
std::string FishingBonus(double fishingSkill, int numberFormat);

}  // namespace vork::ArenaShopTexts
