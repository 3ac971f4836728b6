// Idle fishing over the time away: the gate, the batch's report, the special fish of a skilled fisherman,
// endurance and the eating allowance, and the seeded catches a reload repeats.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "OfflineScene.h"
#include "platform/DateTime.h"

namespace vork::test {
namespace {

struct FishingAway : OfflineScene {
  explicit FishingAway(double ratePerMinute = 0) {
    gm->GameVersion = 62;
    gm->PetStage = 175;
    fm = &Get<FishingMain>();
    gm->SS->SoulFishingSpeedBonus = 1;
    gm->DG->FishingBonus = 0;
    gm->PP->FSIdleSpeedPerkI = 0;
    fm->IdleFishSpeed = ratePerMinute;
    fm->FishingSkill = 10;
    fm->FatigueCurrent = 0;
    fm->FatigueMax = 1000;
    fm->FishEatTimer = 50000;
    fm->FishEatCurrent = 7;
  }
  const std::string& Run(double seconds) {
    offline::Fishing(PassOf(seconds));
    return report;
  }
  FishingMain* fm = nullptr;
};

TEST(OfflineFishing, BelowStage175OrVersion62NothingHappens) {
  for (const bool oldVersion : {false, true}) {
    SCOPED_TRACE(oldVersion ? "version 61" : "stage 174");
    FishingAway s(60);
    if (oldVersion)
      s.gm->GameVersion = 61;
    else
      s.gm->PetStage = 174;
    EXPECT_EQ(s.Run(86400), "");
    EXPECT_EQ(s.fm->FatigueCurrent, 0);
    EXPECT_EQ(s.fm->FishEatTimer, 50000);
    EXPECT_EQ(s.fm->FishEatCurrent, 7);
  }
}

TEST(OfflineFishing, LessThanOneCatchReportsZerosAndNoSpecialFish) {
  FishingAway s(0.9);  // a minute away: 0.9 catches
  s.fm->FishingSkill = 500;
  EXPECT_EQ(s.Run(60), "\nFishing\nMastery increased: 0\nSkill gained: 0\nTotal: 0\n");
  EXPECT_EQ(s.fm->Fish33, 0);
}

TEST(OfflineFishing, TheReportListsTheKindsCaughtAndTheirTotal) {
  FishingAway s(10);
  const std::string& report = s.Run(600);  // 100 catches
  double listed = 0;
  for (int kind = 1; kind <= 32; ++kind) {
    const std::string name = FishingMain::GetFishName(kind);
    const double stock = *s.fm->Stock(kind);
    const bool shown = report.find(" " + name + "\n") != std::string::npos;
    EXPECT_EQ(shown, stock > 0) << name;
    listed += stock;
  }
  EXPECT_EQ(listed, 100);
  EXPECT_NE(report.find("Total: 100\n"), std::string::npos) << report;
}

// The special fish: a tenth of the catches, shared over the kinds the rounded mastery opens, each share
// rounded half to even.
TEST(OfflineFishing, SpecialFishFollowTheRoundedMasteryBands) {
  struct Case {
    double skill, x;
    const char* line;  // nullptr: no special fish
    double fish33, fish34, fish35;
  };
  const Case cases[] = {
      {119.4, 25, nullptr, 0, 0, 0},
      {119.5, 25, "You also caught 25 special fish.\n", 25, 0, 0},
      {134.5, 25, "You also caught 25 special fish.\n", 25, 0, 0},   // rounds to 134: one kind
      {135.5, 25, "You also caught 25 special fish.\n", 12, 12, 0},  // 136: two kinds, 12.5 rounds to 12
      {125, 2.5, "You also caught 2 special fish.\n", 2, 0, 0},
      {140, 3, "You also caught 3 special fish.\n", 2, 2, 0},
      {150, 3, "You also caught 3 special fish.\n", 1, 1, 1},
      {300, 0.9, nullptr, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "skill " << c.skill << ", x " << c.x);
    FishingAway s(c.x * 10);  // one minute away at 10 x catches a minute
    s.fm->FishingSkill = c.skill;
    s.fm->MasteryCurrent = -1e300;  // no level on the way
    const std::string& report = s.Run(60);
    if (c.line == nullptr)
      EXPECT_EQ(report.find("special fish"), std::string::npos) << report;
    else
      EXPECT_NE(report.find(c.line), std::string::npos) << report;
    EXPECT_EQ(s.fm->Fish33, c.fish33);
    EXPECT_EQ(s.fm->Fish34, c.fish34);
    EXPECT_EQ(s.fm->Fish35, c.fish35);
  }
}

TEST(OfflineFishing, EnduranceComesBackAPointPer15SecondsUpToItsMaximum) {
  struct Case {
    double seconds, current, max, expected;
  };
  const Case cases[] = {{7.5, 10, 1000, 10}, {22.5, 10, 1000, 12}, {3600, 900, 1000, 1000}, {3600, 0, 240, 240}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    FishingAway s;
    s.fm->FatigueCurrent = c.current;
    s.fm->FatigueMax = c.max;
    s.Run(c.seconds);
    EXPECT_EQ(s.fm->FatigueCurrent, c.expected);
  }
}

TEST(OfflineFishing, TheEatingAllowanceComesBackWhenItsTimerRunsOut) {
  struct Case {
    double seconds, timer, expectedTimer, expectedAllowance;
  };
  const Case cases[] = {
      {172800, 5, 21600, 100},     // two days: whatever the timer was
      {172799, 200000, 27201, 7},  // short of two days, the timer still running
      {100.4, 100, 86400, 100},    // rounds to 100: the timer ends at 0
      {100.6, 100, 86399, 100},   {99.4, 100, 1, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    FishingAway s;
    s.fm->FishEatTimer = c.timer;
    s.Run(c.seconds);
    EXPECT_EQ(s.fm->FishEatTimer, c.expectedTimer);
    EXPECT_EQ(s.fm->FishEatCurrent, c.expectedAllowance);
  }
}

// A rate whose catches leave the 32-bit range is held at its ends instead of wrapping to a negative count.
TEST(OfflineFishing, TheCatchCountIsTruncatedAndHeldInThe32BitRange) {
  struct Case {
    double minutes, rate;
    std::int32_t expected;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
      {43200, 60, 2592000},
      {1, 0.9, 0},
      {1.5, 3, 4},
      {43200, 1e6, std::numeric_limits<std::int32_t>::max()},
      {43200, -1e6, std::numeric_limits<std::int32_t>::min()},
      {43200, nan, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.minutes << " min at " << c.rate);
    EXPECT_EQ(offline::OfflineCatches(c.minutes, c.rate), c.expected);
  }
}

// Thirty days of a fixed fish seed: the kinds, their counts and the report's lines are pinned, and a load
// of the same save (the stream seeded from its save time) repeats them.
std::string ThirtyDaysFrom(platform::DateTime saveTime, double* fish33 = nullptr) {
  FishingAway s(0.05);  // 2,160 catches in 30 days
  s.fm->FishingSkill = 130;
  s.fm->CurrentBait = 0;
  SaveManager& saves = s.Get<SaveManager>();
  saves.fishRand = saves.fishSeedMinutes(saveTime);
  std::string report = s.Run(30 * 86400.0);
  if (fish33 != nullptr) *fish33 = s.fm->Fish33;
  return report;
}

TEST(OfflineFishing, AFixedFishSeedCatchesTheSameKindsAndLinesOverThirtyDays) {
  const platform::DateTime t = platform::DateTime::FromParts(2026, 3, 14, 15, 9, 26);
  double fish33 = 0;
  const std::string report = ThirtyDaysFrom(t, &fish33);
  const std::string golden =
      "\nFishing\n"
      "Mastery increased: 2,946,182\n"
      "Skill gained: 0\n"
      "49 Cobalt Jellyfish\n"
      "77 Crayfish\n"
      "83 Bastore Sardine\n"
      "69 Moat Carp\n"
      "74 Greedie\n"
      "53 Yellow Globe\n"
      "83 Quus\n"
      "76 Forest Carp\n"
      "64 Cheval Salmon\n"
      "57 Nebimonite\n"
      "58 Blindfish\n"
      "57 Giant Catfish\n"
      "62 Bibikibo\n"
      "75 Crystal Bass\n"
      "49 Ogre Eel\n"
      "80 Coral Butterfly\n"
      "79 Gugru Tuna\n"
      "68 Gold Lobster\n"
      "67 Istakoz\n"
      "60 Cone Calamary\n"
      "78 Icefish\n"
      "77 Sandfish\n"
      "71 Red Terrapin\n"
      "74 Shall Shell\n"
      "52 Bluetail\n"
      "71 Noble Lady\n"
      "71 Crescent Fish\n"
      "63 Bladefish\n"
      "67 Zebra Eel\n"
      "73 Silver Shark\n"
      "63 Gigant Octopus\n"
      "60 Grimmonite\n"
      "Total: 2160\n"
      "You also caught 216 special fish.\n";
  EXPECT_EQ(report, golden);
  EXPECT_EQ(fish33, 216);
  EXPECT_EQ(ThirtyDaysFrom(t), report) << "a reload of the same save";
  EXPECT_NE(ThirtyDaysFrom(t.AddSeconds(15 * 60)), report) << "a save a quarter of an hour later";
}

}  // namespace
}  // namespace vork::test
