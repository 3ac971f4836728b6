#include "core/NextLifeNeeds.h"

#include <array>
#include <cmath>

namespace vork::NextLifeNeeds {
namespace {

enum class Kind { Fixed, Scaled, DoubleTest };

struct ManaTier {
  BigValue bound;  // the tier holds X up to and including this
  double k;        // the fixed rate, or the factor on the bonus
  Kind kind;
};

// First tier whose bound X does not exceed; past the last bound the rate is c(2e-33).
const std::array<ManaTier, 32> kManaTiers = {{
    {BigValue(1e6), 10000, Kind::Fixed},
    {BigValue(1e7), 7500, Kind::Fixed},
    {BigValue(5e7), 5000, Kind::Scaled},
    {BigValue(1e8), 2500, Kind::Scaled},
    {BigValue(2.5e8), 1000, Kind::Scaled},
    {BigValue(5e8), 500, Kind::Scaled},
    {BigValue(1e9), 250, Kind::Scaled},
    {BigValue(2.5e9), 120, Kind::Scaled},
    {BigValue(5e9), 60, Kind::Scaled},
    {BigValue(1e10), 30, Kind::Scaled},
    {BigValue(2.5e10), 15, Kind::Scaled},
    {BigValue(5e10), 7.5, Kind::Scaled},
    {BigValue(1e11), 3, Kind::Scaled},
    {BigValue(2.5e11), 1, Kind::Scaled},
    {BigValue(5e11), 0.5, Kind::Scaled},
    {BigValue(5e17), 0.25, Kind::Scaled},
    {BigValue(5e23), 0.1, Kind::Scaled},
    {BigValue(5e29), 0.05, Kind::Scaled},
    {BigValue(5e35), 0.025, Kind::Scaled},
    {BigValue(5e41), 0.0002, Kind::Scaled},
    {BigValue(5e47), 0.000002, Kind::Scaled},
    // This tier tests twice the factor it pays with, so it reaches the ceiling at half the bonus.
    {BigValue(5e53), 1e-8, Kind::DoubleTest},
    {BigValue(5e60), 2e-11, Kind::Scaled},
    {BigValue(5e70), 2e-14, Kind::Scaled},
    {BigValue(5e80), 2e-17, Kind::Scaled},
    {BigValue(5e90), 2e-19, Kind::Scaled},
    {BigValue(5e105), 2e-21, Kind::Scaled},
    {BigValue(5e120), 2e-23, Kind::Scaled},
    {BigValue(5e135), 2e-25, Kind::Scaled},
    {BigValue(5e150), 2e-27, Kind::Scaled},
    {BigValue(5e175), 2e-29, Kind::Scaled},
    {BigValue(5e200), 2e-31, Kind::Scaled},
}};
constexpr double kPastLastTier = 2e-33;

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
                                                {5e10, 1}}};

}  // namespace

std::optional<double> ManaCapRate(const BigValue& X, double rateBonus) {
  for (const ManaTier& tier : kManaTiers) {
    if (!(X <= tier.bound)) continue;
    switch (tier.kind) {
      case Kind::Fixed: return tier.k;
      case Kind::Scaled: return Capped(rateBonus, tier.k);
      case Kind::DoubleTest: return rateBonus * 2e-8 <= kRateCeiling ? rateBonus * tier.k : kRateCeiling;
    }
  }
  if (X > kManaTiers.back().bound) return Capped(rateBonus, kPastLastTier);
  return std::nullopt;  // not a number
}

std::optional<double> PowerNeedDivisor(double Y) {
  if (std::isnan(Y)) return std::nullopt;
  if (Y >= 5e10) return 0.5;  // tested first: from here the need is twice the cap
  for (const PowerBand& band : kPowerBands) {
    if (Y <= band.upTo) return band.d;
  }
  return 1;  // unreachable: every Y below 5e10 falls in a band
}

}  // namespace vork::NextLifeNeeds
