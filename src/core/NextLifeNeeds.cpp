#include "core/NextLifeNeeds.h"

#include <array>
#include <cmath>
#include <limits>

namespace vork::NextLifeNeeds {
namespace {

// The last tier has no upper bound; the rate list writes it as "Above" its lower bound.
constexpr double kNoBound = std::numeric_limits<double>::infinity();

const std::array<ManaCapTier, 33> kManaTiers = {{
    {1e6, 10000, 10000, true},
    {1e7, 7500, 7500, true},
    {5e7, 5000, 5000, false},
    {1e8, 2500, 2500, false},
    {2.5e8, 1000, 1000, false},
    {5e8, 500, 500, false},
    {1e9, 250, 250, false},
    {2.5e9, 120, 120, false},
    {5e9, 60, 60, false},
    {1e10, 30, 30, false},
    {2.5e10, 15, 15, false},
    {5e10, 7.5, 7.5, false},
    {1e11, 3, 3, false},
    {2.5e11, 1, 1, false},
    {5e11, 0.5, 0.5, false},
    {5e17, 0.25, 0.25, false},
    {5e23, 0.1, 0.1, false},
    {5e29, 0.05, 0.05, false},
    {5e35, 0.025, 0.025, false},
    {5e41, 0.0002, 0.0002, false},
    {5e47, 0.000002, 0.000002, false},
    // This tier tests twice the factor it pays with, so it reaches the ceiling at half the bonus.
    {5e53, 1e-8, 2e-8, false},
    {5e60, 2e-11, 2e-11, false},
    {5e70, 2e-14, 2e-14, false},
    {5e80, 2e-17, 2e-17, false},
    {5e90, 2e-19, 2e-19, false},
    {5e105, 2e-21, 2e-21, false},
    {5e120, 2e-23, 2e-23, false},
    {5e135, 2e-25, 2e-25, false},
    {5e150, 2e-27, 2e-27, false},
    {5e175, 2e-29, 2e-29, false},
    {5e200, 2e-31, 2e-31, false},
    {kNoBound, 2e-33, 2e-33, false},
}};

double Capped(double rateBonus, double k) {
  double r = rateBonus * k;
  return r <= kRateCeiling ? r : kRateCeiling;
}

struct PowerBand {
  double upTo;  // the band holds Y up to and including this
  double d;
};

const std::array<PowerBand, 13> kPowerBands = {{{10000, 500},
                                                {50000, 400},
                                                {250000, 300},
                                                {1000000, 200},
                                                {5000000, 150},
                                                {10000000, 100},
                                                {5e7, 75},
                                                {1e8, 50},
                                                {5e8, 20},
                                                {1e9, 10},
                                                {5e9, 5},
                                                {1e10, 2.5},
                                                {kPowerNeedDoubledFrom, 1}}};

}  // namespace

std::span<const ManaCapTier> ManaCapTiers() { return kManaTiers; }

std::optional<double> ManaCapRate(const BigValue& X, double rateBonus) {
  if (X.IsNaN()) return std::nullopt;  // no tier holds it
  for (const ManaCapTier& tier : kManaTiers) {
    if (tier.upTo != kNoBound && !(X <= BigValue(tier.upTo))) continue;
    if (tier.fixed) return tier.multiplier;
    if (tier.testMultiplier != tier.multiplier)
      return rateBonus * tier.testMultiplier <= kRateCeiling ? rateBonus * tier.multiplier : kRateCeiling;
    return Capped(rateBonus, tier.multiplier);
  }
  return std::nullopt;
}

namespace {

// The band that holds x; above the last band the need is twice the cap.
double BandDivisor(double x) {
  for (const PowerBand& band : kPowerBands) {
    if (x <= band.upTo) return band.d;
  }
  return 0.5;
}

}  // namespace

std::optional<double> PowerNeedDivisor(double Y) {
  if (std::isnan(Y)) return std::nullopt;
  if (Y >= kPowerNeedDoubledFrom) return 0.5;  // tested first: the last band's bound itself already doubles
  return BandDivisor(Y);
}

std::optional<double> SavedPowerNeedDivisor(double x) {
  if (std::isnan(x)) return std::nullopt;
  return BandDivisor(x);  // the last band's bound itself still divides by 1
}

}  // namespace vork::NextLifeNeeds
