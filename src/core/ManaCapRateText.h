// The player's view of the mana-cap rate ladder: five consecutive tiers around the point where the rate bonus
// stops reaching the 7,500 limit, each with its cap range, base rate and current rate, the limited ones in
// green and the others in red. The hub keeps it as ManaCapLimit1; the info panel shows it.
#pragma once

#include <string>

namespace vork {

// The tier list for the mana-cap rate bonus `rateBonus`, amounts in `numberFormat`.
std::string ManaCapRateText(double rateBonus, int numberFormat);

}  // namespace vork
