#include "core/ManaCapRateText.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/NextLifeNeeds.h"
#include "core/base/StringUtils.h"
#include "platform/NumberFormat.h"

namespace vork {
namespace {

// The base rate as the list names it, by tier; the tiers from 20 on are all "tiny".
constexpr std::array<std::string_view, 20> kLabels{"10,000", "7,500", "5,000", "2,500", "1,000", "500",   "250",
                                                   "120",    "60",    "30",    "15",    "7.5",   "3",     "1",
                                                   "0.5",    "0.25",  "0.1",   "0.05",  "0.025", "0.0002"};

}  // namespace

std::string ManaCapRateText(double rateBonus, int numberFormat) {
  const auto tiers = NextLifeNeeds::ManaCapTiers();
  const int count = static_cast<int>(tiers.size());  // 33
  // The first tier from 2 on whose rate stays within the limit; none (a bonus past every tier, or not a
  // number): 33.
  int k = count;
  for (int i = 2; i < count; ++i) {
    if (rateBonus * tiers[static_cast<std::size_t>(i)].testMultiplier <= NextLifeNeeds::kRateCeiling) {
      k = i;
      break;
    }
  }
  auto amount = [numberFormat](double v) { return StringUtils::ToShortString(v, 9, 3, numberFormat); };
  const int first = std::min(k - 2, count - 5);
  std::string text;
  for (int i = first; i < first + 5; ++i) {
    const NextLifeNeeds::ManaCapTier& tier = tiers[static_cast<std::size_t>(i)];
    const std::string_view label = i < static_cast<int>(kLabels.size()) ? kLabels[static_cast<std::size_t>(i)] : "tiny";
    const double from = i == 0 ? 1 : tiers[static_cast<std::size_t>(i - 1)].upTo;
    if (i == count - 1)
      text += "Above " + amount(from);
    else
      text += amount(from) + " to " + amount(tier.upTo);
    text += " Cap: base rate ";
    text += label;
    text += " (Current ";
    if (i < k)
      text += i == 0 ? "<color=#1C9A00>10,000</color>)" : "<color=#1C9A00>7,500</color>)";
    else
      text += "<color=#FF0000>" + FormatDouble(rateBonus * tier.multiplier, "N0") + "</color>)";
    if (i < first + 4) text += "\n";
  }
  return text;
}

}  // namespace vork
