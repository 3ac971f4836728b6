// The experience shop's mana lines: three lines (mana limit, refill, power) bought in seven fixed sizes or by
// a share of the experience. Each unit of a line costs 20 more than the one before.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/BigValue.h"

namespace vork {

class ExpShop;

enum class ExpLine : std::uint8_t { Limit, Refill, Power };
inline constexpr int kExpLineCount = 3;
inline constexpr int kExpSizeCount = 7;
inline constexpr double kExpUnitStep = 20;  // the price rise per unit
inline constexpr double kMaxShare = 0.99999, kHalfShare = 0.5;

struct ExpSize {
  double units;
  std::string suffix;   // of the handler and the label: "1" ... "1m", "100m"
  std::string caption;  // of the button
  bool shortAmount;     // the amount's label uses limit 9 and 3 decimals (else limit 2 and 0)
};
// The two share buys of a line: Half Max and Max (the suffixes of their handlers and labels).
inline constexpr int kExpShareCount = 2;
struct ExpShare {
  std::string suffix;  // "HalfMax", "Max"
  double share;        // of the experience on offer
  std::string caption;
};
// What an auto choice buys: one of the sizes or one of the shares (an index, the other -1).
struct ExpChoice {
  int size = -1;
  int share = -1;
};

struct ExpLineRow {
  std::string_view handler;  // "ExpLimit": ExpLimit1 ... ExpLimit100m
  std::string_view share;    // "BuyExpLimit": BuyExpLimitMax, BuyExpLimitHalfMax
  std::string_view label;    // "BuySp": BuySp1 ... BuySpMax
  double perUnit;            // what one unit adds to the bonus
  BigValue ExpShop::*price;
  BigValue ExpShop::*bonus;
  std::int32_t ExpShop::*autoChoice;  // AutoCap, AutoRef, AutoPow
  std::string_view autoName;          // "Limit": the markers Limit1AutoOn ..., the switches AutoLimitOnOff ...
};

// The ten one-time upgrades, bought in order: upgrade k costs the base price times 5, 6, ..., k + 3.
inline constexpr int kUniqueCount = 10;
struct ExpUniqueRow {
  std::string handler;  // its button's handler and, with "Buy" in front, its label: ExpUnique10 ...
  double adds;          // to ExpUniqueBonusBD
  std::string text;     // the label while on sale, before the price
};
const std::array<ExpUniqueRow, kUniqueCount>& ExpUniques();

// The auto-buy's choices on each line, 1 to 9 (0 off); content/data/shops/expshop.txt says what each buys (1 to 7
// the fixed sizes, 8 Half Max, 9 Max).
inline constexpr std::int32_t kAutoChoices = 9, kAutoHalfMax = 8, kAutoMax = 9;

// The tables of content/data/shops/expshop.txt.
struct ExpShopTables {
  std::array<ExpSize, kExpSizeCount> sizes;
  std::array<ExpShare, kExpShareCount> shares;  // Half Max, then Max
  std::array<ExpChoice, kAutoChoices> choices;  // choice 1 to 9
  std::array<ExpUniqueRow, kUniqueCount> uniques;
};
// Reads the file's text (`name` is the file's, for the errors); throws content::ContentError on a fault.
ExpShopTables ParseExpShop(std::string_view name, std::string_view text);

const std::array<ExpSize, kExpSizeCount>& ExpSizes();
const std::array<ExpShare, kExpShareCount>& ExpShares();
const ExpChoice& ExpChoiceOf(std::int32_t choice);  // 1 to 9
double MaxShare();                                  // what the Max buttons offer (99.999 %)
double HalfShare();                                 // what the Half Max buttons offer
const ExpLineRow& ExpLineOf(ExpLine line);
// Whether the amount of `size` on `line` is written in the short form with 3 decimals (limit 9).
bool ShortAmount(ExpLine line, int size);

}  // namespace vork
