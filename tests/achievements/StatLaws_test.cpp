// The growth laws: the branch points, the power steps and the whole-number quotient, at the levels where a
// wrong comparison or a real division in place of a whole one would show.
#include <cmath>
#include <span>

#include <gtest/gtest.h>

#include "achievements/StatLaws.h"

namespace vork::achievements {
namespace {

const ca::StatRow& Row(int number) {
  for (std::span<const ca::StatRow> page : {std::span<const ca::StatRow>(ca::kAdventure), std::span<const ca::StatRow>(ca::kTraining),
                                            std::span<const ca::StatRow>(ca::kConjuring), std::span<const ca::StatRow>(ca::kReincarnation)})
    for (const auto& r : page)
      if (r.number == number) return r;
  ADD_FAILURE() << "no statistic " << number;
  return ca::kAdventure[0];
}

struct LawCase {
  const char* what;
  int number;
  double T;  // the old target
  double L;  // the new level
  double next;
};

TEST(AchievementLaws, NextTargetsAtTheirEdges) {
  const double u100 = 7e6 + 50000.0 * 99 + 100000;
  const double u101 = 7e6 + 50000.0 * 100 + 100000;
  const LawCase cases[] = {
      {"minion level adds 10", 1, 40, 4, 50},
      {"hit damage at 150: no power step", 2, 1, 150, 6750100},
      {"hit damage at 151: the exponent 1.01", 2, 1, 151, std::pow(6840400.0, 1.01)},
      {"total damage triples", 3, 10000, 1, 30000},
      {"critical: T + 250 (L - 1) + 500", 4, 200, 1, 700},
      {"epic mob at 49 adds 5,000", 11, 1e6, 49, 1e6 + 5000},
      {"epic mob at 50 adds 5,000 on the other branch", 11, 1e6, 50, 1e6 + 5000},
      {"legendary at 50 adds 1,000", 12, 1e6, 50, 1e6 + 1000},
      {"pet food at 100: the exponent is 1", 14, 7e6, 100, u100},
      {"pet food at 101: the exponent 1.01", 14, 7e6, 101, std::pow(u101, 1.01)},
      {"pet points: 1.5 T", 15, 10000, 1, 15000},
      {"left side at 49: T + 50 L", 41, 1e5, 49, 1e5 + 2450},
      {"left side at 149: still no power", 41, 1e5, 149, 1e5 + 7450},
      {"left side at 150: squared", 41, 1e5, 150, (1e5 + 7500) * (1e5 + 7500)},
      {"left side at 249: still squared, not a fraction", 41, 10, 249, std::pow(10 + 12450.0, 2)},
      {"mana meditation at 49: 20 L", 44, 1000, 49, 1980},
      {"mana meditation at 50: 50 L", 44, 1000, 50, 3500},
      {"stats meditation at 150: never a power", 45, 1e5, 150, 1e5 + 3750},
      {"reincarnations: T + 10 L", 61, 40, 4, 80},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_DOUBLE_EQ(NextTarget<double>(Row(c.number).growth, c.T, c.L), c.next);
  }
}

TEST(AchievementLaws, BigValuesFollowTheSameLaws) {
  // Stat 43 grows six-fold, past the range of a double.
  const BigValue t = NextTarget<BigValue>(Row(43).growth, BigValue(5, 400), 80);
  EXPECT_EQ(t, BigValue(3, 401));
}

}  // namespace
}  // namespace vork::achievements
