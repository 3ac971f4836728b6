// The cooking buffs the offline pass reads: their countdown and their averages over the time away.
#include <gtest/gtest.h>

#include "OfflineScene.h"

namespace vork::test {
namespace {

TEST(CookingOffline, ABuffCountsForTheShareOfTheTimeAwayItsTimerCovered) {
  struct Case {
    double left, away, share, leftAfter;
  };
  const Case cases[] = {
      {5000, 1000, 1, 4000},
      {100, 1000, 0.1, -900},  // the next countdown sets it to 0
      {1000, 1000, 1, 0},
      {10, 1000, 0, 10},  // 10 s or less: not averaged, not shortened
      {3000000, 2592000, 1, 408000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.left);
    OfflineScene s;
    CookingMain& cm = *s.gm->CM;
    cm.CookingLevel = 1;
    cm.Line4Timer = c.left;
    s.gm->TSC->Timeoffline = c.away;
    cm.OfflineAvgBonus();
    EXPECT_DOUBLE_EQ(cm.Line4Buffb, 0.025 * c.share);  // (1.25 × 1 + 1.25) / 100
    EXPECT_EQ(cm.Line4Timer, c.leftAfter);
  }
}

TEST(CookingOffline, SpecialRowsUseTheirOwnLevelAndTheTwoShopsAndUntouchedLinesKeepTheirTime) {
  OfflineScene s;
  CookingMain& cm = *s.gm->CM;
  cm.SRow1Level = 1;
  cm.SRow2Level = 5;
  cm.SRow1Timer = cm.SRow2Timer = cm.SRow5Timer = 100;
  cm.Line1Timer = cm.Line14Timer = 100;
  s.gm->AS->ATSpecialCooking = 4;
  s.gm->TRS->TSSpecialCooking = 2;
  s.gm->TSC->Timeoffline = 50;
  cm.OfflineAvgBonus();
  EXPECT_DOUBLE_EQ(cm.SRow2Buffb, 12.0 / 100 * 1.2 * 1.2);
  EXPECT_DOUBLE_EQ(cm.SRow1Buffb, 4.0 / 100 * 1.2 * 1.2);
  EXPECT_EQ(cm.SRow2Timer, 50);
  EXPECT_EQ(cm.SRow5Timer, 100);
  EXPECT_EQ(cm.Line1Timer, 100);
  EXPECT_EQ(cm.Line14Timer, 50);  // shortened, with no average of its own
}

TEST(CookingOffline, TheCountdownSetsRunningBuffsFromTheLevelAndClearsThemOneRunAfterTheirTimeRanOut) {
  OfflineScene s;
  CookingMain& cm = *s.gm->CM;
  cm.CookingLevel = 10;
  cm.Line3Timer = 0.5;
  cm.Line8Timer = 30;
  cm.Line9Timer = 30;
  s.gm->BFM->TimeWarpOnOff = 1;
  cm.CheckCookingBuff();
  EXPECT_EQ(cm.Line3Timer, -0.5);
  EXPECT_DOUBLE_EQ(cm.Line3Buff, 0.55);
  EXPECT_EQ(cm.Line9Timer, -20);  // a battlefield line loses 50 s while the time warp runs
  EXPECT_EQ(cm.Line8Timer, 29);
  cm.CheckCookingBuff();
  EXPECT_EQ(cm.Line3Timer, 0);
  EXPECT_EQ(cm.Line3Buff, 0);
  EXPECT_EQ(cm.Line9Timer, 0);
}

}  // namespace
}  // namespace vork::test
