// The experience shop's thirty specials: one shape over the table in content/data/shops/expspecials.txt. A
// row names the field it counts, how it is sold, its price and what a purchase does, step by step; the names
// of the file resolve to the fields of ExpShopSpecial and to the few fields of other features a purchase
// writes.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vork {

class ExpShopSpecial;

inline constexpr int kExpSpecialCount = 30;

// A field a special counts or a purchase writes: one of the specials' own, or one of another feature's.
enum class SpecialOutside : std::uint8_t {
  None,
  GatheringOreChance,  // Gathering
  FishingBulkTier,     // FishingMain
  AdvTimeWarpLimit,    // PetFighting
  GeneratorV1Unlock,   // Tooltip: the generator locks refreshed (a call)
  BFWaveOffDefBonus,   // the wave factor computed from the best battlefield wave (a call)
};
struct SpecialField {
  std::int32_t ExpShopSpecial::*count = nullptr;
  double ExpShopSpecial::*value = nullptr;
  SpecialOutside outside = SpecialOutside::None;
  bool Any() const { return count != nullptr || value != nullptr || outside != SpecialOutside::None; }
};

enum class SpecialSale : std::uint8_t { Once, Warp, Rarity, Slot, Vats };

struct SpecialStep {
  SpecialField field;
  char op = '+';  // '+', '*', '=', or '(' for a call
  double amount = 0;
};

struct SpecialPrice {
  double base = 0;                          // a fixed price, or the base of a growing one
  double factor = 0;                        // above 0: base x factor^count
  double ExpShopSpecial::*field = nullptr;  // the price kept in a field of the specials
};

struct ExpSpecialRow {
  int number = 0;
  std::string selector;  // the button and its handler
  int page = 1;          // 1 the Special page, 2 the Special 2 page
  std::string marker;    // shown once bought; empty for none
  SpecialField field;    // the count: bought above 0, the slot prices' n
  SpecialSale sale = SpecialSale::Once;
  SpecialPrice price;
  bool thousands = false;  // the description writes the price with thousands separators (else short)
  std::vector<SpecialStep> steps;
  std::string title, line;
};

std::span<const ExpSpecialRow> ExpSpecials();
// The row of special `number` (1 to 30), or none.
const ExpSpecialRow* ExpSpecialOf(int number);

// Reads the table's text (`name` is the file's, for the errors); throws content::ContentError on a fault.
std::vector<ExpSpecialRow> ParseExpSpecials(std::string_view name, std::string_view text);

}  // namespace vork
