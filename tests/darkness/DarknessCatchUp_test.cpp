// Thirty days away at minion stage 800, worked off at 30 frames a second with a save and load half-way: the
// loaded game goes on exactly as the one that kept running. Then a reincarnation with and without the shop's
// two resets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/SaveString.h"
#include "DarknessScene.h"
#include "platform/DateTime.h"
#include "prestige/AcceptReincarnation.h"

namespace vork::test {
namespace {

constexpr float kFrame = 1.0f / 30;
constexpr double kThirtyDays = 30 * 86400.0;

// Every number the darkness frame moves.
std::vector<double> StateOf(const DarknessMain& d) {
  // The order fixes the index that a failed comparison prints: 0 to 13 are these scalars, then
  // three values for each lab row, four for each anti-gravity row and five for each black-hole
  // row. The cast is needed because a braced list of doubles refuses a non-constant integer.
  std::vector<double> v{d.CloningLabTick,
                        d.AntiGravityTick,
                        d.BlackHoleTick,
                        d.CurrentBabyShadow,
                        d.TotalBabyShadow,
                        d.CurrentDarkMatter,
                        d.TotalDarkMatter,
                        d.DarkMatterCap,
                        d.DarkMatterCapCreation,
                        d.DarkMatterRefill,
                        d.DarkMatterRefillTimerCurrent,
                        d.AntiGravityBoost,
                        d.TotalBHLevel,
                        static_cast<double>(d.BabyCreationLevel)};
  for (const darkness::LabRow& r : darkness::LabRows()) {
    for (darkness::Field f : {r.invested, r.exp, r.required}) v.push_back(d.At(f));
  }
  for (const darkness::AGRow& r : darkness::AGRows()) {
    for (darkness::Field f : {r.invested, r.exp, r.required, r.level}) v.push_back(d.At(f));
  }
  for (const darkness::BHRow& r : darkness::BHRows()) {
    for (darkness::Field f : {r.invested, r.requiredCap, r.exp, r.requiredExp, r.level}) v.push_back(d.At(f));
  }
  return v;
}

void Arrange(DarknessMain& d) {
  d.BabyCreationCurrentShadow = 120;
  d.DarkMatterCreationCurrentShadow = 110;
  d.BabyDarkMatterRefillCurrentBaby = 60;
  d.BabyDarkMatterCapCurrentBaby = 50;
  d.BabyAntigravityBoostCurrentBaby = 80;
  d.DarkMatterCap = 2e5;
  d.DarkMatterRefill = 40;
  for (const darkness::AGRow& r : darkness::AGRows()) d.At(r.invested) = 500;
  d.DemonsBonusCurrentDarkMatterCap = 40000;
  d.GeneratorBonusCurrentDarkMatterCap = 60000;
  // The total has to agree with the slots: ten of 500, 40,000 + 60,000 in the black holes, and
  // 5,000 that no slot holds. The sum of 110,000 stays under the cap of 200,000, so the refill has
  // room to pay.
  d.TotalDarkMatter = 5000 + 10 * 500 + 100000;
}

TEST(DarknessCatchUp, ThirtyDaysAwayDrainOverTheFramesAndASaveMidwayGoesOnAlike) {
  // 2,592,000 s at 90 s a frame is 28,800 frames; the 100 beyond that leave room for the frame
  // time still being added while the clocks drain.
  constexpr int kHalf = 14400, kRest = 14500;  // 28,800 frames drain the slot clocks
  std::string saveString;
  std::vector<double> kept;
  {
    DarknessScene s;
    s.HoldAchievements();
    DarknessMain& d = *s.dam;
    Arrange(d);
    d.AddTimeAway(kThirtyDays);
    s.Frames(kHalf, kFrame);
    // The lab needs just 2,880 frames, so the save falls where the lab has caught up and the slot
    // clocks still hold about 1,296,000 s.
    EXPECT_LT(d.CloningLabTick, 900) << "the lab drains 900 s a frame";
    EXPECT_GT(d.AntiGravityTick, 90);
    saveString = SaveStringOf(s, platform::DateTime::FromParts(2026, 12, 28, 12, 0, 0));
    s.Frames(kRest, kFrame);
    EXPECT_LT(d.AntiGravityTick, 90) << "the month is worked off";
    EXPECT_LT(d.BlackHoleTick, 90);
    EXPECT_GT(d.TotalBabyShadow, 10);
    EXPECT_GT(d.OffDefAGLevel, 1000);
    EXPECT_GT(d.DemonsBonusAGLevel, 0);
    EXPECT_EQ(d.TotalBHLevel, d.DemonsBonusAGLevel + d.GeneratorBonusAGLevel);
    EXPECT_GT(d.DarkMatterRefill, 40);
    kept = StateOf(d);
  }
  DarknessScene s;
  s.HoldAchievements();
  const auto record = RecordOf(saveString);
  ASSERT_TRUE(record);
  ASSERT_TRUE(LoadRecordInto(s, *record));
  s.Frames(kRest, kFrame);
  const std::vector<double> resumed = StateOf(*s.dam);
  ASSERT_EQ(resumed.size(), kept.size());
  // Equality is exact, without a tolerance: digits lost in the save string, or time away credited
  // again on loading, would show here.
  for (std::size_t k = 0; k < kept.size(); ++k) EXPECT_EQ(resumed[k], kept[k]) << "value " << k;

  // A reincarnation without the shop's resets clears the shadows and the dark matter; with them both stay.
  for (const bool resets : {false, true}) {
    SCOPED_TRACE(resets);
    DarknessScene r;
    ASSERT_TRUE(LoadRecordInto(r, *RecordOf(saveString)));  // read again, as every scene loads its own
    DarknessMain& d = *r.dam;
    r.das->ShadowResetDAUpgrade = r.das->DarkMatterResetDAUpgrade = resets ? 1 : 0;
    r.das->OffDefDAUpgrade = 10;
    const double offDef = d.OffDefAGLevel, meditation = d.MeditationAGLevel, cap = d.DarkMatterCap;
    // Read from the loaded scene because black-hole levels reached before the save have already
    // eaten into the 40,000. The 500 in an anti-gravity slot can be checked as a constant, since
    // its levels cost only experience.
    const double babies = d.TotalBabyShadow, demons = d.DemonsBonusAGLevel,
                 invested = d.DemonsBonusCurrentDarkMatterCap;
    r.Get<AcceptReincarnation>().Reincarnate();
    EXPECT_EQ(d.BabyCreationCurrentShadow, resets ? 120 : 0);
    EXPECT_EQ(d.DarkMatterCreationCurrentShadow, resets ? 110 : 0);
    EXPECT_EQ(d.OffDefCurrentDarkMatter, resets ? 500 : 0);
    EXPECT_EQ(d.DemonsBonusCurrentDarkMatterCap, resets ? invested : 0);
    EXPECT_EQ(d.OffDefAGLevel, offDef);
    // Proves the level was above zero before; otherwise the next check would also pass for a slot
    // that never levelled. Meditation has no upgrade, while OffDef keeps everything through ten
    // upgrades of 10% each.
    EXPECT_LT(d.MeditationAGLevel, meditation);
    EXPECT_EQ(d.MeditationAGLevel, 0);
    EXPECT_EQ(d.DarkMatterCap, cap);
    EXPECT_EQ(d.TotalBabyShadow, babies);
    EXPECT_EQ(d.DemonsBonusAGLevel, demons);
  }
}

}  // namespace
}  // namespace vork::test
