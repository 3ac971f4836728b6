// Thirty days away worked off at 30 frames a second, with a save and load half-way: the loaded game goes on
// exactly as the one that kept running (the bar timers round-trip as single-precision floats).
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "../support/SaveString.h"
#include "TributeScene.h"
#include "platform/DateTime.h"
#include "synergy/TributeTables.h"

namespace vork::test {
namespace {

constexpr float kFrame = 1.0f / 30;
constexpr double kThirtyDays = 30 * 86400.0;

// Every number the clock moves: the clocks, each stage's fields and each mech's experience and level.
std::vector<double> StateOf(const TributeMain& t) {
  std::vector<double> v{t.TributeTime, t.TributeTime2};
  for (int k = 0; k < tribute::kStageCount; ++k) {
    const tribute::StageRow& row = tribute::StageOf(tribute::StageAt(k));
    for (double TributeMain::*f : {row.invested, row.level, row.exp, row.output, row.outputTotal}) v.push_back(t.*f);
    v.push_back(static_cast<double>(t.*row.timer));
  }
  for (int k = 0; k < tribute::kMechCount; ++k) {
    v.push_back(t.MechExp(tribute::MechAt(k)));
    v.push_back(t.MechLevel(tribute::MechAt(k)));
  }
  return v;
}

void Arrange(TributeMain& t) {
  t.ComosInvested = 5e4;
  t.RomosInvested = 1e3;
  t.PomosInvested = 1;
  t.RefinedAtomosInvested = 300;
  t.ComosToRefinedComosTimer = 3;
  t.ComosOffDefQty = 2e5;
  t.RomosSlimeExpQty = 1e4;
  t.PomosGeneratorBonusesQty = 7;
}

TEST(TributeCatchUp, ThirtyDaysAwayAreWorkedOffAndASaveMidwayGoesOnAlike) {
  constexpr int kHalf = 300, kRest = 200;  // 432 batch frames work the month off
  std::string saveString;
  std::vector<double> kept;
  {
    TributeScene s;
    TributeMain& t = *s.trm;
    Arrange(t);
    t.AddTimeAway(kThirtyDays);
    s.Frames(kHalf, kFrame);
    EXPECT_GT(t.TributeTime, 6000);
    saveString = SaveStringOf(s);
    s.Frames(kRest, kFrame);
    EXPECT_LT(t.TributeTime, 100) << "the month is worked off";
    EXPECT_LT(t.TributeTime2, 20);
    EXPECT_GT(t.ComosOffDefLevel, 50);
    EXPECT_GT(t.PureAtomosTotal, 0);
    kept = StateOf(t);
  }
  TributeScene s;
  const auto record = RecordOf(saveString);
  ASSERT_TRUE(record);
  ASSERT_TRUE(LoadRecordInto(s, *record));
  s.Frames(kRest, kFrame);
  const std::vector<double> resumed = StateOf(*s.trm);
  ASSERT_EQ(resumed.size(), kept.size());
  for (std::size_t k = 0; k < kept.size(); ++k) EXPECT_EQ(resumed[k], kept[k]) << "value " << k;
}

}  // namespace
}  // namespace vork::test
