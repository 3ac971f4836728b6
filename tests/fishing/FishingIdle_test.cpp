// Casting and idle fishing: the kinds a cast may draw, the draw from the seeded fish stream, the weight's
// single-precision bounds, the idle round and its catch with the trophies, rod 5 and the special fish, and
// the offline batch with its golden outcome for a fixed slot.
#include <gtest/gtest.h>

#include <map>
#include <numeric>

#include "FishingScene.h"
#include "fishing/FishingTexts.h"
#include "platform/NumberFormat.h"
#include "platform/SeededRandom.h"
#include "save/SaveManager.h"

namespace vork::test {
namespace {

using platform::DateTime;
using platform::SeededRandom;

TEST(FishingCast, TheKindsACastMayDrawFollowTheMastery) {
  FishingScene s;
  const struct {
    double skill;
    int kinds;
  } cases[] = {{1, 1}, {2, 1}, {3, 2}, {5, 3}, {109, 31}, {110, 32}, {1000, 32}};
  for (const auto& c : cases) {
    s.fm->FishingSkill = c.skill;
    EXPECT_EQ(s.fm->maxFish(), c.kinds) << c.skill;
  }
}

// Each cast takes one double of the fish stream and picks the entry r x n of the bait's first n kinds.
TEST(FishingCast, EachCastTakesOneDrawOfTheFishStream) {
  FishingScene s;
  FishingMain& fm = *s.fm;
  SaveManager& saves = s.Get<SaveManager>();
  saves.fishRand = std::make_shared<SeededRandom>(77);
  SeededRandom twin(77);
  fm.FishingSkill = 1;  // bait 1 at level 1: always kind 1, still one draw each
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(fm.NextFish(0), 1);
    twin.NextDouble();
  }
  fm.FishingSkill = 5;  // n = 3
  for (int k = 0; k < 20; ++k) {
    const double r = twin.NextDouble();
    EXPECT_EQ(fm.NextFish(0), static_cast<int>(r * 3) + 1);
  }
  fm.FishingSkill = 1;
  twin.NextDouble();
  EXPECT_EQ(fm.NextFish(1), 3) << "bait 2's list decides, not the unlock levels";
  EXPECT_EQ(saves.fishRand->NextDouble(), twin.NextDouble()) << "the streams stayed in step";
}

TEST(FishingCast, TheWeightLiesBetweenSinglePrecisionBounds) {
  FishingScene s;
  FishingMain& fm = *s.fm;
  fm.FishingSkill = 7;
  const FishingMain::WeightBounds w = FishingMain::WeightRange(3, 7);
  EXPECT_EQ(w.low, 3.0f / 10.0f + 7.0f / 10.0f);
  EXPECT_EQ(w.high, 10.0f);
  s.Get<SaveManager>().fishRand = std::make_shared<SeededRandom>(1);
  s.random.floats = {4.25f};
  fm.Cast();
  EXPECT_GE(fm.FishLevel, 1);
  EXPECT_EQ(fm.FishWeight, 4.25);
  EXPECT_EQ(fm.FishStamina, std::floor(fm.FishLevel * 5 + 4.25 + 1));
  EXPECT_EQ(fm.FishName, FishingMain::GetFishName(static_cast<int>(fm.FishLevel)));
}

TEST(FishingIdle, BelowStage175TheFishermanRests) {
  FishingScene s;
  s.gm->PetStage = 174;
  s.Frames(200);
  EXPECT_EQ(s.fm->IdleFishingTimer, 0);
  EXPECT_TRUE(s.fm->LogList.empty());
  EXPECT_EQ(s.fm->FatigueRecoveryTimer, 0) << "no recovery either";
}

// At a speed of 1 the fisherman casts after 10 s and lands his fish after 60 s, with the round's lines.
TEST(FishingIdle, OneRoundCastsAtTenSecondsAndLandsAtSixty) {
  FishingScene s;
  FishingMain& fm = *s.fm;
  for (int k = 0; k < 99; ++k) fm.IdleFishing();
  EXPECT_EQ(fm.IdleRound, 0);
  fm.IdleFishing();
  EXPECT_EQ(fm.IdleRound, 1);
  EXPECT_EQ(s.LastLog(), "\nThe fisherman casts his line into the lake.");
  EXPECT_EQ(fm.FishLevel, 1);
  for (int k = 100; k < 599; ++k) fm.IdleFishing();
  EXPECT_EQ(fm.IdleRound, 4);
  EXPECT_EQ(fm.Fish1, 0);
  fm.IdleFishing();
  EXPECT_EQ(fm.IdleRound, 0);
  EXPECT_EQ(fm.IdleFishingTimer, 0);
  EXPECT_EQ(fm.Fish1, 1);
  EXPECT_EQ(fm.FishTotalQty, 1);
  EXPECT_TRUE(s.Logged("\nA fish is approaching the fisherman's bait."));
  EXPECT_TRUE(s.Logged("\nThe fisherman catches a " + FormatDouble(fm.FishWeight, "N2") + "kg Cobalt Jellyfish."));
  EXPECT_TRUE(s.Logged("\nYou Catch 1, " + FormatDouble(fm.FishWeight, "N2") + "kg Cobalt Jellyfish."));
  EXPECT_GT(fm.MasteryCurrent, 0);
}

TEST(FishingIdle, AFastRoundRunsAllItsStepsInOneTick) {
  FishingScene s;
  s.fm->IdleFishSpeed = 600;
  s.fm->IdleFishing();
  EXPECT_EQ(s.fm->Fish1, 1);
  EXPECT_EQ(s.fm->IdleRound, 0);
}

// Both catch trophies and rod 5's extra: 4 to 6 fish of the kind, and the count in the catch line.
TEST(FishingIdle, TheCatchTrophiesAndRodFiveAddFish) {
  FishingScene s;
  FishingMain& fm = *s.fm;
  s.Get<TrophyMain>().FishCaught1Bonus = 1;
  s.Get<TrophyMain>().FishCaught2Bonus = 2;
  fm.FishingRod = 4;
  fm.FishLevel = 2;
  fm.FishName = "Crayfish";
  for (int extra : {0, 2}) {
    s.random.ints = {extra};
    fm.Fish2 = 0;
    fm.ClickButtonCatch();
    EXPECT_EQ(fm.Fish2, 4 + extra);
    EXPECT_EQ(fm.LogList[fm.LogList.size() - 2].substr(0, 13), "\nYou Catch " + std::to_string(4 + extra) + ",");
  }
}

TEST(FishingIdle, SpecialFishComeFromLevel120) {
  FishingScene s;
  FishingMain& fm = *s.fm;
  fm.FishLevel = 1;
  const struct {
    double skill;
    int pick;
    int kind;  // 0: none
  } cases[] = {{119, 0, 0}, {120, 0, 33}, {134.5, 0, 33}, {240, 7, 40}, {240, 0, 33}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.skill);
    fm.FishingSkill = c.skill;
    fm.LogList.clear();
    s.random.floats = {9.9f};  // the special roll succeeds
    s.random.ints = {c.pick};
    const double before = fm.Fish33 + fm.Fish40;
    fm.ClickButtonCatch();
    const bool also = s.Logged("\nYou also catch a " + FishingTexts::FishName(c.kind) + " that was on the bait.");
    EXPECT_EQ(also, c.kind != 0);
    EXPECT_EQ(fm.Fish33 + fm.Fish40 - before, c.kind != 0 ? 1 : 0);
  }
  fm.FishingSkill = 120;
  s.random.floats = {10.0f};  // not below 10: no special fish
  const double before = fm.Fish33;
  fm.ClickButtonCatch();
  EXPECT_EQ(fm.Fish33, before);
  EXPECT_EQ(fm.FishTotalQty, 6) << "special fish count in no total";
}

// The offline batch from a fixed slot at level 12 with bait 1: its outcome is pinned, it draws two doubles a
// catch, and the same slot repeats it while the next slot does not.
struct BatchOutcome {
  std::array<double, 32> kinds{};
  double exp = 0, weight = 0, stock = 0, mastery = 0, skill = 0;
  std::int32_t levels = 0;
};

BatchOutcome RunBatch(DateTime saveTime) {
  FishingScene s;
  FishingMain& fm = *s.fm;
  SaveManager& saves = s.Get<SaveManager>();
  saves.fishRand = saves.fishSeedMinutes(saveTime);
  s.Get<LabalaSpell>().LabalaLevel = 90;  // ten times the mastery: the batch gains levels on the way
  fm.FishingSkill = 12;
  fm.CurrentBait = 0;
  BatchOutcome out;
  out.kinds = fm.BulkFishing(1000, out.exp, out.levels);
  out.weight = fm.WeightTotal;
  for (int k = 1; k <= 32; ++k) out.stock += *fm.Stock(k);
  out.mastery = fm.MasteryCurrent;
  out.skill = fm.FishingSkill;
  return out;
}

TEST(FishingBatch, AFixedSlotGivesItsOwnCatchesAndAReloadInTheSlotRepeatsThem) {
  const DateTime t = DateTime::FromParts(2026, 3, 14, 15, 9, 26);
  const BatchOutcome a = RunBatch(t);
  EXPECT_EQ(std::accumulate(a.kinds.begin(), a.kinds.end(), 0.0), 1000);
  EXPECT_EQ(a.stock, 1000);
  EXPECT_EQ(a.kinds[8], 0) << "kind 9 opens at 17";
  // The first catches follow the stream: kind from the first double, weight from the second.
  SeededRandom twin(SaveManager::SeedSlot(t));
  FishingScene replay;
  replay.Get<SaveManager>().fishRand = std::make_shared<SeededRandom>(SaveManager::SeedSlot(t));
  replay.fm->FishingSkill = 12;
  for (int k = 0; k < 5; ++k) {
    double exp = 0;
    std::int32_t levels = 0;
    const auto one = replay.fm->BulkFishing(1, exp, levels);
    const int kind = static_cast<int>(twin.NextDouble() * 6) + 1;
    EXPECT_EQ(one[static_cast<std::size_t>(kind - 1)], 1) << k;
    const FishingMain::WeightBounds w = FishingMain::WeightRange(kind, replay.fm->FishingSkill);
    EXPECT_EQ(replay.fm->FishWeight, w.low + twin.NextDouble() * static_cast<double>(w.high - w.low)) << k;
  }
  // The golden outcome of this slot.
  EXPECT_EQ(a.levels, 3);
  EXPECT_EQ(a.skill, 15);
  EXPECT_EQ(a.exp, 410544);
  EXPECT_EQ(a.mastery,
            410544 - FishingMain::XpRequiredFor(12) - FishingMain::XpRequiredFor(13) - FishingMain::XpRequiredFor(14));
  EXPECT_DOUBLE_EQ(a.weight, 9401.9599700272902);
  const std::array<double, 8> kinds = {140, 150, 131, 154, 156, 139, 122, 8};  // kind 8 opens at 15
  for (int k = 0; k < 8; ++k) EXPECT_EQ(a.kinds[static_cast<std::size_t>(k)], kinds[static_cast<std::size_t>(k)]) << k;

  const BatchOutcome sameSlot = RunBatch(t.AddSeconds(5 * 60));
  EXPECT_EQ(sameSlot.kinds, a.kinds);
  EXPECT_EQ(sameSlot.weight, a.weight);
  EXPECT_EQ(sameSlot.mastery, a.mastery);
  const BatchOutcome nextSlot = RunBatch(t.AddSeconds(15 * 60));
  EXPECT_NE(nextSlot.kinds, a.kinds);
  EXPECT_NE(nextSlot.weight, a.weight);
}

TEST(FishingBatch, NothingToCatchGivesZerosAndKindZeroOnTheLineIsNoIndex) {
  FishingScene s;
  double exp = 1;
  std::int32_t levels = 1;
  const auto none = s.fm->BulkFishing(0, exp, levels);
  EXPECT_EQ(std::accumulate(none.begin(), none.end(), 0.0), 0);
  EXPECT_EQ(exp, 0);
  EXPECT_EQ(levels, 0);
  EXPECT_TRUE(s.fm->LogList.empty()) << "the batch writes no line";
}

}  // namespace
}  // namespace vork::test
