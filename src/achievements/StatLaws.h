// The growth laws of the achievement statistics, one evaluation for doubles and big values alike: the next
// target from the old target T and the new level L.
#pragma once

#include <cmath>
#include <cstdint>

#include "content/AchievementCatalogue.h"
#include "platform/BigValue.h"

namespace vork::achievements {

namespace ca = content::achievements;

inline double PowOf(double x, double y) { return std::pow(x, y); }
inline BigValue PowOf(const BigValue& x, double y) { return Pow(x, y); }

// The products a × L are small whole numbers, exact in doubles; sums with T follow the law's order.
template <class V>
V ApplyTerm(const ca::Term& t, const V& T, double L) {
  switch (t.law) {
    case ca::Law::Plus: return T + V(t.a);
    case ca::Law::Times: return V(t.a) * T;
    case ca::Law::PerLevel: return T + V(t.a * L);
    case ca::Law::Stepped: return T + V(t.a * (L - 1)) + V(t.b);
    case ca::Law::Square: return V(t.a * (L * L) + t.b);
    case ca::Law::PowSum: return T + PowOf(V(t.a * L), L / t.b + 1) + V(t.c);
    case ca::Law::PowOfLevel: return PowOf(V(t.a * L), L / t.b + 1);
    case ca::Law::TimesLevel: return V(t.a * L);
  }
  return T;
}

template <class V>
V NextTarget(const ca::Growth& g, const V& T, double L) {
  const ca::Term& term = g.highFrom != 0 && L >= g.highFrom ? g.high : g.low;
  V x = ApplyTerm(term, T, L);
  const ca::PowerStep& p = g.power;
  if (p.from == 0 || L < p.from) return x;
  const double q = p.whole
                       ? static_cast<double>(static_cast<std::int64_t>(L - p.minus) / static_cast<std::int64_t>(p.over))
                       : (L - p.minus) / p.over;
  return PowOf(x, q + 1);
}

}  // namespace vork::achievements
