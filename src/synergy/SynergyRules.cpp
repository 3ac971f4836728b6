/*
 * Pure curves from a layer's number and its level or pow to its targets and bonus, shaped by the
 * layer's content row.
 */
#include "synergy/SynergyRules.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/SynergyLayers.h"
#include "platform/CsNumeric.h"

namespace vork::synergy {
namespace {

using content::synergy::LayerOf;

// ln b of every layer, figured once: the bonus curve divides by it on every pow change.
const std::array<double, content::synergy::kLayerCount> kLnBase = [] {
  std::array<double, content::synergy::kLayerCount> out{};
  for (int n = 1; n <= content::synergy::kLayerCount; ++n)
    out[static_cast<std::size_t>(n - 1)] = std::log(LayerOf(n).b);
  return out;
}();

}  // namespace

// Linear up to level 1000, then a power of 1000 * k whose exponent grows by 1 / d a level.
double ExpTargetAt(int n, double level) {
  const auto& row = LayerOf(n);
  if (cs::Round(level) <= 1000) return cs::Round(row.k * level);
  return std::pow(1000 * row.k, (level - 999) / row.d + 1);
}

// Falls by 10 a level down to a floor: with k 1, level 1 gives 1000 and level 91 reaches 100.
double ProgressTargetAt(int n, double level) {
  const double k = LayerOf(n).k;
  return std::max(100 * k, cs::Round(1000 * k - 10 * (level - 1)));
}

double RefreshProgressTargetAt(int n, double level) {
  const double k = LayerOf(n).refreshK;
  if (level < 90 * k) return cs::Round(1000 * k - 10 * (level - 1));
  return 100 * k;
}

// Reaches s at pow 1000, then doubles whenever pow grows b-fold.
double BonusAt(int n, double pow) {
  const double s = LayerOf(n).s;
  if (pow <= 1000) return pow * (s / 1000);
  return s * std::pow(2.0, std::log(pow / 1000) / kLnBase[static_cast<std::size_t>(n - 1)]);
}

}  // namespace vork::synergy
