// The growth laws: the branch points, the power steps and the whole-number quotient, at the levels where a
// wrong comparison or a real division in place of a whole one would show.
#include <cmath>
#include <span>

#include <gtest/gtest.h>

#include "achievements/StatLaws.h"
#include "achievements/StatPage.h"

namespace vork::achievements {
namespace {

// Searches the rows of the pages for the statistic with this number. An unknown number records a
// failure and still returns the first adventure row, so the reference stays valid and the
// remaining cases run.
const ca::StatRow& Row(int number) {
  for (const auto& page : ca::kPages)
    for (const auto& r : page.rows)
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
  // The pet food sum before any power. At level 100 it is 7,000,000 + 4,950,000 + 100,000 =
  // 12,050,000 and is the target itself; at 101 it is 12,100,000 and is raised to 1.01.
  const double u100 = 7e6 + 50000.0 * 99 + 100000;
  const double u101 = 7e6 + 50000.0 * 100 + 100000;
  // Neighbouring rows sit on both sides of a branch, so a comparison that is off by one level
  // fails exactly one of them. The fish eaten row guards the opposite of a whole quotient: 2/80
  // must stay 0.025, since a quotient cut to 0 would give 100 + 100 = 200.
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
      {"demons at 99: T + 75 L", 88, 1e5, 99, 1e5 + 7425},
      {"demons at 100: the exponent is exactly 1", 88, 1e5, 100, 1e5 + 7500},
      {"demons at 102: the exponent 1.01", 88, 1e5, 102, std::pow(1e5 + 7650, 1.01)},
      {"gathering count at 50: T + 150 L", 100, 1e5, 50, 1e5 + 7500},
      {"gathering count at 51: the power, less 500,000", 100, 1e6, 51, 1e6 + std::pow(7650.0, 1.51) - 500000},
      {"logs at 200: no outer power", 102, 1e8, 200, 1e8 + std::pow(40000.0, 3) - 850000},
      {"ore at 201: the outer power 1.02", 103, 1e9, 201, std::pow(1e9 + std::pow(50 * 201.0, 3.01) - 50000, 1.02)},
      {"crafting skill adds 10", 106, 30, 3, 40},
      {"fish eaten: L/80 is a fraction", 112, 100, 2, 100 + std::pow(100.0, 2.0 / 80 + 1)},
      {"fish weight: L/50", 109, 1000, 1, 1000 + std::pow(1000.0, 1.02)},
      {"hell mana replaces the target", 120, 1e9, 1, std::pow(500.0, 1.02)},
      {"mana cap paid at level 1", 122, 7, 1, std::pow(5e7, 1.02)},
      {"highest slime level is 5 L", 141, 5, 2, 10},
      {"oldest slime: T + 3,600 L", 142, 3600, 1, 7200},
      {"highest JPS doubles", 144, 0.5, 2, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Allows four units in the last place, because the law may round its powers in another order
    // than the expected value.
    EXPECT_DOUBLE_EQ(NextTarget<double>(Row(c.number).growth, c.T, c.L), c.next);
  }
}

// The double and the big-number versions are the same template, so a law changed for one must hold
// for the other. Six times 5e400 is 30e400, held as 3e401.
TEST(AchievementLaws, BigValuesFollowTheSameLaws) {
  // Stat 43 grows six-fold, past the range of a double.
  EXPECT_EQ(NextTarget<BigValue>(Row(43).growth, BigValue(5, 400), 80), BigValue(3, 401));
  // The reincarnation bonus adds pow(25 L, L/10 + 1) with its level a double.
  EXPECT_EQ(NextTarget<BigValue>(Row(93).growth, BigValue(25), 1), BigValue(25) + Pow(BigValue(25), 1.1));
  // The bonus here is 25,000 to the power 101, about 1e444, so the exponent may be computed as a
  // double but the result may not.
  const BigValue far = NextTarget<BigValue>(Row(93).growth, BigValue(1), 1000);
  EXPECT_TRUE(far > BigValue(1, 400) && far.IsFinite()) << "past a double, still finite";
}

// The level follows the label with nothing put between them: the space or comma belongs to the
// row's own text, which is why row 101 gives "Level12". A row without a notice holds null, to be
// tested before a text is built.
TEST(AchievementLaws, TheNoticeIsTheLabelAndTheLevel) {
  EXPECT_EQ(NoticeText(Row(1), 3), "Minion Level Level 3");
  EXPECT_EQ(NoticeText(Row(101), 12), "Total Gathering Level12");
  EXPECT_EQ(NoticeText(Row(141), 2), "Slime Highest Level, Level 2");
  EXPECT_EQ(Row(14).notice, nullptr);
  EXPECT_EQ(Row(88).notice, nullptr);
}

}  // namespace
}  // namespace vork::achievements
