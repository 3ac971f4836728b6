// The banks of time the pass fills for play to spend: the battlefield's time warp, the daily reset clock and
// the companions' experience injector, each under its own gate.
#include <gtest/gtest.h>

#include <cstdint>

#include "OfflineScene.h"

namespace vork::test {
namespace {

// Starts with all three gates open and the banks empty, so each test closes or fills only what it
// is about. The warp limit is far above the spans used, unless a test lowers it.
struct BanksAway : OfflineScene {
  BanksAway() {
    gm->PetStage = 165;
    Portals().DimensionalDead = 1;
    gm->BFM->BattlefieldTimeWarp = 0;
    gm->BFM->BattlefieldTimeWarpLimit = 1e9;
    gm->DR->DailyTotalClaim = 1;
    gm->DR->DailyTimer = 86400;
    gm->WM->OfflineTime = 0;
  }
  MonsterPop& Portals() { return *gm->PM->FA->MP; }
  void Run(double seconds) { offline::TimeBanks(PassOf(seconds)); }
};

TEST(OfflineTimeBanks, TheDailyClockLosesTheWholeSecondsAwayUpTo828000) {
  struct Case {
    double seconds;
    std::int32_t claims, expected;
  };
  // 1000.9 s take off 1,000, the fraction being dropped. Past 828,000 s the loss stops growing, so
  // 900,000 s end at the same value as 828,000. The timer is allowed to go below zero: 86,400 -
  // 828,000 = -741,600.
  const Case cases[] = {
      {1000.9, 1, 86400 - 1000},
      {900000, 1, 86400 - 828000},
      {828000, 1, 86400 - 828000},
      {2592000, 0, 86400},  // never claimed: untouched, however long the time away
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    BanksAway s;
    s.gm->DR->DailyTotalClaim = c.claims;
    s.Run(c.seconds);
    EXPECT_EQ(s.gm->DR->DailyTimer, c.expected);
  }
}

TEST(OfflineTimeBanks, TheTimeWarpBanksUpToItsLimitFromStage165WithThePortalBeaten) {
  struct Case {
    const char* name;
    double petStage;
    std::int32_t portals;
    double warp, limit, seconds, expected;
  };
  // 990 + 60 would be 1,050 and is cut to the limit of 1,000. The last two rows each fail one
  // condition, and the stage alone, even at 5,000, doesn't stand in for the portal.
  const Case cases[] = {
      {"below the limit", 165, 1, 100, 1000, 60, 160},        {"10 s below the limit", 165, 1, 990, 1000, 60, 1000},
      {"at the limit", 165, 1, 1000, 1000, 60, 1000},         {"stage 164", 164, 1, 100, 1000, 60, 100},
      {"the portal not beaten", 5000, 0, 100, 1000, 60, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BanksAway s;
    s.gm->PetStage = c.petStage;
    s.Portals().DimensionalDead = c.portals;
    s.gm->BFM->BattlefieldTimeWarp = c.warp;
    s.gm->BFM->BattlefieldTimeWarpLimit = c.limit;
    s.Run(c.seconds);
    EXPECT_EQ(s.gm->BFM->BattlefieldTimeWarp, c.expected);
  }
}

TEST(OfflineTimeBanks, TheInjectorKeepsTheTimeAwayFromStage40) {
  for (const double stage : {39.0, 40.0}) {
    SCOPED_TRACE(stage);
    BanksAway s;
    s.gm->PetStage = stage;
    s.gm->WM->OfflineTime = 5;
    s.Run(100.5);
    // Added to the 5 already banked, with the fraction kept, unlike the daily clock: 5 + 100.5 =
    // 105.5.
    EXPECT_EQ(s.gm->WM->OfflineTime, stage >= 40 ? 105.5 : 5);
  }
}

}  // namespace
}  // namespace vork::test
