#include "shops/ExpShopTable.h"

#include "shops/ExpShop.h"

namespace vork {
namespace {

using ES = ExpShop;

// clang-format off
// units, handler and label suffix, amount written short (else limit 2, no decimals) on the refill and power lines
constexpr std::array<ExpSize, kExpSizeCount> kSizes{{
    {1, "1", true},         {10, "10", true},       {100, "100", true}, {1000, "1000", false},
    {10000, "10000", false}, {1e6, "1m", false},     {1e8, "100m", false},
}};
// handler stem, share handler stem, label stem, bonus per unit, price, bonus
const std::array<ExpLineRow, kExpLineCount> kLines{{
    {"ExpLimit",  "BuyExpLimit",  "BuySp",  1000, &ES::BuyLimitPriceBD,  &ES::ExpManaLimitBD,   &ES::AutoCap, "Limit"},
    {"ExpRefill", "BuyExpRefill", "BuyRef", 1,    &ES::BuyRefillPriceBD, &ES::ExpRefillBonusBD, &ES::AutoRef, "Refill"},
    {"ExpPower",  "BuyExpPower",  "BuyPow", 1,    &ES::BuyPowerPriceBD,  &ES::ExpPowerBonusBD,  &ES::AutoPow, "Power"},
}};
// handler, addition to the bonus, label while on sale
constexpr std::array<ExpUniqueRow, kUniqueCount> kUniques{{
    {"ExpUnique10", 10, "Buy 10% for "}, {"ExpUnique102nd", 10, "Buy 10% for "},
    {"ExpUnique20", 20, "Buy 20% for "}, {"ExpUnique202nd", 20, "Buy 20% for "},
    {"ExpUnique30", 30, "Buy 30% for "}, {"ExpUnique302nd", 30, "Buy 30% for "},
    {"ExpUnique40", 40, "Buy 40% for "}, {"ExpUnique402nd", 40, "Buy 40% for "},
    {"ExpUnique50", 50, "Buy 50% for "}, {"ExpUnique502nd", 50, "Buy 50% for "},
}};
// clang-format on
static_assert(kSizes[5].units == 1e6 && kSizes[6].units == 1e8);  // no 100,000 and no 10,000,000 size

}  // namespace

constexpr double SumOfAdditions() {
  double sum = 0;
  for (const ExpUniqueRow& u : kUniques) sum += u.adds;
  return sum;
}
static_assert(SumOfAdditions() == 300);  // all ten bought: 400 %, four times the mana

const std::array<ExpSize, kExpSizeCount>& ExpSizes() { return kSizes; }
const std::array<ExpUniqueRow, kUniqueCount>& ExpUniques() { return kUniques; }
const ExpLineRow& ExpLineOf(ExpLine line) { return kLines[static_cast<std::size_t>(line)]; }

// The mana limit writes only its x1 amount (1,000) in the short form; refill and power their x1 to x100.
bool ShortAmount(ExpLine line, int size) { return line == ExpLine::Limit ? size == 0 : kSizes[size].shortAmount; }

}  // namespace vork
