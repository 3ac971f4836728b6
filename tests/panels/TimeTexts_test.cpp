// The three duration formatters, each on its own table: the shared time-left text (1,000-day limit, whole
// seconds with ".0s"), the time-to-cap text (no limit, bare whole seconds) and the minion lab's time (no
// limit, tenths of a second); and the time to cover an amount, the training pages built on them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "PanelScene.h"

namespace vork {
namespace {

constexpr double kDay = 86400, kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(SecondsToTimeLeft, EachUnitFromItsBoundaryAndTheEndlessText) {
  struct Case {
    double seconds;
    const char* text;
  };
  const Case cases[] = {
      {0, "0.0s"},
      {59.99, "59.0s"},  // whole seconds, the decimal always 0
      {60, "01:00"},
      {61, "01:01"},
      {3599, "59:59"},
      {3600, "1:00:00"},  // hours without a leading zero
      {3661, "1:01:01"},
      {86399, "23:59:59"},
      {86400, "1 Days 0:00:00"},  // "Days" for one day too
      {90061, "1 Days 1:01:01"},
      {1000 * kDay, "1000 Days 0:00:00"},
      {1001 * kDay - 1, "1000 Days 23:59:59"},
      {1001 * kDay, "The never ending story"},
      {kInf, "The never ending story"},
      {-0.5, "-1.0s"},  // a negative value fails every test and floors its remainder
      {-75, "-15.0s"},
      {kNaN, "NaNs"},
  };
  for (const Case& c : cases) EXPECT_EQ(Tooltip::SecondsToTimeLeft(c.seconds), c.text) << c.seconds;
}

TEST(CalcTimeLeft, EmptyRateFirstThenNothingNeededThenTheTime) {
  struct Case {
    double needed, rate;
    const char* prefix;
    const char* text;
  };
  const Case cases[] = {
      {0, 0, "\nTime Left\n", "\nTime Left\nEmpty"},  // the rate is tested first
      {5, -1, "", "Empty"},
      {0, 5, "\nTime Left\n", "\nTime Left\n0.0s"},
      {-3, 5, "", "0.0s"},
      {5, 2, "", "2.0s"},
      {7200, 2, "", "1:00:00"},
      {100, 1, "With 3 Shadows\n", "With 3 Shadows\n01:40"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.needed) + " at " + std::to_string(c.rate));
    EXPECT_EQ(Tooltip::CalcTimeLeft(c.needed, c.rate, c.prefix), c.text);
    EXPECT_EQ(Tooltip::CalcTimeLeft(BigValue(c.needed), BigValue(c.rate), c.prefix), c.text);
    EXPECT_EQ(Tooltip::TimeLeftDungeon(BigValue(c.needed), BigValue(c.rate), c.prefix), c.text);
    EXPECT_EQ(Tooltip::TimeLeftBaby(c.needed, c.rate, c.prefix), c.text);
  }
  // A big quotient beyond a double's range is endless; a rate that is not a number passes both tests.
  EXPECT_EQ(Tooltip::CalcTimeLeft(BigValue(1, 400), BigValue(1), "\nTime Left\n"),
            "\nTime Left\nThe never ending story");
  EXPECT_EQ(Tooltip::CalcTimeLeft(5.0, kNaN, ""), "NaNs");
}

TEST(ToCapText, NoDayLimitAndBareWholeSeconds) {
  struct Case {
    double t;
    const char* text;
  };
  const Case cases[] = {
      {0.3, "0"},
      {42, "42"},
      {59.9, "59"},
      {60, "01:00"},
      {3599, "59:59"},
      {3600, "1:00:00"},
      {86400, "1 Days 0:00:00"},
      {1001 * kDay, "1001 Days 0:00:00"},
      {kInf, "The never ending story"},
  };
  for (const Case& c : cases) EXPECT_EQ(Tooltip::ToCapText(c.t), c.text) << c.t;
}

TEST(MinionLabTime, KeepsTheTenthsAndNamesThePetPointsWithoutFood) {
  test::PanelScene s;
  MinionLab& lab = s.Get<MinionLab>();
  FoodProd& food = s.Get<FoodProd>();
  Tooltip& t = *s.tip;
  struct Case {
    int selection;
    double food, missing, points;
    const char* text;
  };
  const Case cases[] = {
      {5, 0, 90, 1, "01:30 with (1 Pet Point)"},
      {6, 2, 25, 7, "12.5s"},
      {7, 1, 90061, 0, "1 Days 1:01:01"},
      {8, 1, 1001 * kDay, 0, "1001 Days 0:00:00"},  // no 1,000-day limit here
      {5, 4, 3600, 0, "15:00"},
      {6, 0, 10, 0, "Empty with (0 Pet Point)"},  // nothing feeds the stat
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    double* fields[4][3] = {{&lab.AdvExpCurrentFood, &lab.AdvExpCurrentExp, &lab.AdvExpExpToLevel},
                            {&lab.DropCurrentFood, &lab.DropCurrentExp, &lab.DropExpToLevel},
                            {&lab.RarityCurrentFood, &lab.RarityCurrentExp, &lab.RarityExpToLevel},
                            {&lab.RespawnCurrentFood, &lab.RespawnCurrentExp, &lab.RespawnExpToLevel}};
    double** f = fields[c.selection - 5];
    *f[0] = c.food;
    *f[1] = 10;
    *f[2] = 10 + c.missing;
    food.TotalPetPoint = c.points;
    t.MinionLabTime(c.selection);
    EXPECT_EQ(t.Timecs, c.text);
  }
}

TEST(TrainingFormatters, AttackModulesOnlyWithTheTimeToTheNextLevel) {
  test::PanelScene s;
  Tooltip& t = *s.tip;
  TrainingObject& sword = *s.Get<TrainingManager>().GetModule("Sword");
  EXPECT_EQ(t.FormatTrainingTT("Sword"),
            "Increase your offense & defense by 1 per level\n\nCurrent Bonus\n0\n\nExp\n0/100\n\nTime Left\nEmpty");
  sword.SetCurrentManaBD(BigValue(5));
  sword.SetCurrentPowerBD(BigValue(40));
  s.gm->ManaPowerBD = BigValue(2);
  EXPECT_EQ(t.FormatTrainingTT("Sword"),
            "Increase your offense & defense by 1 per level\n\nCurrent Bonus\n0\n\nExp\n40/100\n\nTime Left\n6.0s");
  sword.SetCurrentPowerBD(BigValue(100));
  EXPECT_TRUE(t.FormatTrainingTT("Sword").ends_with("\nTime Left\n0.0s"));
  sword.SetCurrentLevel(1234567);
  EXPECT_EQ(t.FormatTrainingLevel("Sword"), "1,234,567");
  // A defence module, and a name no module bears, read "Error" with nothing around it.
  EXPECT_EQ(t.FormatTrainingTT("Body"), "Error");
  EXPECT_EQ(t.FormatTrainingLevel("Body"), "Error");
  EXPECT_EQ(t.FormatTrainingTT("Lance"), "Error");
}

}  // namespace
}  // namespace vork
