// The tier ladders of the next-life needs: how much mana or spirit one point of next-life cap costs at a
// given cap. Pure functions, shared by the hub's needs, the mana-cap rate list and the need of a challenge's
// set-aside spirit cap.
#pragma once

#include <optional>
#include <span>

#include "platform/BigValue.h"

namespace vork::NextLifeNeeds {

// Largest rate any tier gives: the bonus lifts a tier's rate up to this, never past it.
inline constexpr double kRateCeiling = 7500;

// One tier of the mana-cap rate ladder: it holds X up to and including `upTo` (the last tier: everything
// above the one before). Its rate is `multiplier` itself when `fixed`, else the bonus times `multiplier`,
// limited to the ceiling; whether the limit is reached is tested with `testMultiplier`.
struct ManaCapTier {
  double upTo;
  double multiplier;
  double testMultiplier;
  bool fixed;
};
// The 33 tiers, in order; the rate text lists them as the rate applies them.
std::span<const ManaCapTier> ManaCapTiers();

// The mana-cap rate r of the tier that holds X (base cap + next-life mana), with `rateBonus` the product of
// the mana-cap-rate bonuses. The need is X / r. Nothing when X is not a number (no tier holds it).
std::optional<double> ManaCapRate(const BigValue& X, double rateBonus);

// The spirit bands: the need of a spirit cap is floor(cap / d), d falling from 500 to 1 as the cap grows, and
// above 5e10 the need is twice the cap (d = 0.5). The two needs differ at exactly 5e10 only.
inline constexpr double kPowerNeedDoubledFrom = 5e10;
// The hub's need, of Y = spirit cap + next-life spirit: from 5e10 itself on, d = 0.5. Nothing when Y is not a
// number.
std::optional<double> PowerNeedDivisor(double Y);
// The need of a challenge's set-aside spirit cap x: 5e10 itself is still in the last band (d = 1). Nothing when x
// is not a number.
std::optional<double> SavedPowerNeedDivisor(double x);

}  // namespace vork::NextLifeNeeds
