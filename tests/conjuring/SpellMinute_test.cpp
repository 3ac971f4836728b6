// Twenty spells ticking for 60 s of game time at 30 frames a second pay exactly the levels that the closed
// forms of their laws give: a level n + 1 needs ceil(threshold_n / gain_n) steps from the last one, with the
// gain pool_n × mana power / 50 while the pool covers the effective cost, and costs cost_n. The closed forms
// are the laws written out by level (Dabra's n-th level costs 100,000 × 21^(n − 1) and needs 5 × 10^9 ×
// 20^(n − 1) power), not the step-by-step rules of the spells.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ConjuringScene.h"

namespace vork {
namespace {

using test::ConjuringScene;
using test::NearRel;

constexpr double kManaPower = 15;

// Raw cost and threshold after n levels, from the start values and the laws in closed form.
double LeftLaw(double add, double shift, double exp, double upper, double n) {
  const double K = (n + shift) * (n + shift) + add;
  if (n <= 20) return std::pow(K, exp);
  const double second = std::pow(K, (n - 20) / 100 + exp);
  return n <= upper ? second : std::pow(second, (n - upper) / 250 + 1);
}
double CostAfter(SpellId id, double n) {
  const SpellInfo& s = Spell(id);
  if (n == 0) return s.startCost;
  switch (id) {
    case SpellId::Abraca:
    case SpellId::Hocus: return LeftLaw(4.647, 0, 1.95, 100, n);
    case SpellId::Open:
    case SpellId::Izzy: return LeftLaw(13.322, 0, 2.4, 90, n);
    case SpellId::Simsa:
    case SpellId::Alak: return LeftLaw(30.17, 0, 2.5, 80, n);
    case SpellId::JantarMantar:
    case SpellId::Shaba: return LeftLaw(50.637, 7, 2.7, 70, n);
    case SpellId::Happis: return std::pow(n * n + 40.382, n / 5 + 2.6);
    case SpellId::Bibbidi: return std::pow(n * n + 40.382, n / 20 + 2.6);
    case SpellId::Azam: return s.startCost * std::pow(3, n);
    case SpellId::Crappis:
    case SpellId::Bobbidi:
    case SpellId::JaduMantar:
    case SpellId::Labala: {
      const double k = s.startCost;  // in all four the step is the start cost
      double c = s.startCost;
      for (double l = 1; l <= n; ++l) {
        const double a = (l + 1) * k;
        const double first = std::pow(a, (l - 8) / 100 + 1);
        c += l <= 10 ? a : l <= 40 ? first : std::pow(first, (l - 40) / 100 + 1);
      }
      return c;
    }
    default: return s.startCost * std::pow(21, n);  // Dabra, Pocus, Sesame, Wizzy, Labim
  }
}
double ThresholdAfter(SpellId id, double n) {
  const SpellInfo& s = Spell(id);
  if (n == 0) return s.startThreshold;
  switch (id) {
    case SpellId::Abraca:
    case SpellId::Hocus: return std::pow(n * n + 15, 2.1);
    case SpellId::Open:
    case SpellId::Izzy: return std::pow(n * n + 30, 3.2);
    case SpellId::Simsa:
    case SpellId::Alak: return std::pow(n * n + 46.69, 3.7);
    case SpellId::Happis:
    case SpellId::Bibbidi: return std::pow(n * n + 78.87, 3.9);
    case SpellId::JantarMantar:
    case SpellId::Shaba: return std::pow(n * n + 81.383, n / 100 + 5.6);
    case SpellId::Azam: return s.startThreshold * std::pow(2, n);
    case SpellId::Crappis:
    case SpellId::Bobbidi:
    case SpellId::JaduMantar:
    case SpellId::Labala: return s.startThreshold * (1 + n * (n + 3) / 2);  // the step is the start threshold
    default: return s.startThreshold * std::pow(20, n);
  }
}

struct Expected {
  double levels = 0;
  double pool = 0;
  double rawSpent = 0;
};

// The levels `steps` steps give a spell with `pool`; a step count within a hair of a whole number would make
// the comparison a matter of rounding, so the setup keeps clear of those.
Expected Predict(SpellId id, double pool, double steps) {
  Expected x{0, pool, 0};
  double used = 0;
  for (;;) {
    const double e = CostAfter(id, x.levels);  // neutral cost factors: the effective cost is the raw cost
    if (x.pool * 1.00001 < e) break;           // the pool no longer covers the cost: no more power
    EXPECT_GT(std::fabs(x.pool * 1.00001 / e - 1), 1e-9) << "cover test on a boundary";
    const double ratio = ThresholdAfter(id, x.levels) / (x.pool * kManaPower / 50);
    if (ratio > 0.5) {
      EXPECT_GT(std::fabs(ratio - std::round(ratio)), 1e-9) << "threshold on a step boundary";
    }
    const double need = std::max(1.0, std::ceil(ratio));
    if (used + need > steps) break;
    used += need;
    x.rawSpent += e;
    x.pool -= e;
    x.levels += 1;
  }
  return x;
}

TEST(SpellMinute, TwentySpellsForSixtySecondsPayTheLevelsOfTheClosedForms) {
  ConjuringScene s;
  GameManager& gm = *s.gm;
  gm.ManaPowerBD = BigValue(kManaPower);
  // The right column's permanent demons join meditation, whose levels grant soul progress of their own.
  s.Get<Meditation>().SetEnabled(false);
  s.HoldAchievements();  // trophies would speed the ticks the closed forms count
  // Pools that reach the first threshold in a fraction of a step, a few steps or some forty, so that some
  // spells level on every step for a while, some stop on their thresholds and some on their pools.
  std::vector<double> pools;
  for (const SpellInfo& info : Spells()) {
    const double steps = IndexOf(info.id) % 3 == 0 ? 0.31 : IndexOf(info.id) % 3 == 1 ? 2.71 : 41.73;
    const double p = std::max(info.startThreshold * 50 / kManaPower / steps, info.startCost * 3);
    pools.push_back(p);
    s.Place(s.Spell(info.id), BigValue(p));
  }
  // First at 0.05 s, then every 0.02 s: the steps due by 60 s.
  const double steps = std::floor((60 - 0.05) / 0.02) + 1;
  ASSERT_EQ(steps, 2998);
  s.Frames(1800);

  double levels = 0, leftDemons = 0, permanent = 0, created = 0, spirit = 0;
  BigValue spent;
  for (const SpellInfo& info : Spells()) {
    SCOPED_TRACE(info.name);
    const ConjuringSpell& spell = s.Spell(info.id);
    const Expected x = Predict(info.id, pools[static_cast<std::size_t>(IndexOf(info.id))], steps);
    EXPECT_GE(x.levels, 2);  // every spell really levels
    ASSERT_EQ(spell.Level(), x.levels);
    EXPECT_TRUE(NearRel(spell.Pool(), BigValue(x.pool), 1e-9));
    EXPECT_TRUE(NearRel(spell.Cost(), BigValue(CostAfter(info.id, x.levels)), 1e-12));
    EXPECT_TRUE(NearRel(spell.Threshold(), BigValue(ThresholdAfter(info.id, x.levels)), 1e-12));
    if (spell.Counter() != nullptr) {
      EXPECT_EQ(*spell.Counter(), info.power.start + info.power.step * x.levels);
    }
    if (info.hubBonus != nullptr) {
      EXPECT_EQ(gm.*info.hubBonus, 100 + x.levels);
    }
    levels += x.levels;
    spent += BigValue(x.rawSpent);
    spirit += info.R * x.levels;
    if (spell.Left()) {
      leftDemons += info.reward.demons * x.levels;
      created += info.reward.demons * x.levels;
    } else {
      permanent += info.reward.demons * x.levels;
      created += info.reward.created * x.levels;
    }
  }
  EXPECT_EQ(gm.ConjuringTotalLevel, levels);
  EXPECT_TRUE(NearRel(gm.ConjuringTotalManaSpentBD, spent, 1e-12));
  EXPECT_EQ(gm.TotalSlaves, leftDemons);
  EXPECT_EQ(gm.PermaSlaves, permanent);
  EXPECT_EQ(s.Get<OtherAchievements>().SlavesCreatedCurrent, created);
  EXPECT_EQ(gm.TotalSpirit, spirit);
  EXPECT_TRUE(NearRel(gm.TotalManaSpellBD, s.PoolSum(), 1e-12));
}

}  // namespace
}  // namespace vork
