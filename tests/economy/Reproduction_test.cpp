// Reproduction: the stages' buttons (room, gates, the transfer rule), the completions of both stages, the
// births, challenge 14, and many ticks at once against the same ticks one by one.
#include "economy/Reproduction.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "EconomyScene.h"

namespace vork {
namespace {

using test::EconomyScene;

// Meets the opening conditions of both stages at once: best stage 50 for the first, stage 330 and
// a beaten second portal for the second. Nothing here undoes it, so a check on a closed second
// stage has to run before this call.
void OpenBothStages(EconomyScene& s) {
  s.gm->MaxStageLife = 50;
  s.gm->PetStage = 330;
  s.Get<MonsterPop>().DimensionalDead2 = 1;
}

// The amount moved is the least of three numbers: the amount asked for, the free demons and the
// room left. The rows rest on a starting capacity of 5: with 4 inside and 10 free, asking for 3
// moves 1. What enters the stage must leave the free count, so both sides are checked.
TEST(Reproduction, TheFirstStageTakesTheAmountUpToItsRoom) {
  struct Case {
    const char* what;
    double bestStage, free, inStage;
    BigValue amount;
    double moved;
  } const cases[] = {
      {"all free demons", 50, 2, 1, BigValue(3), 2},
      {"the room", 50, 10, 4, BigValue(3), 1},
      {"the amount", 50, 10, 0, BigValue(3), 3},
      {"exactly to the capacity", 50, 10, 2, BigValue(3), 3},
      {"full", 50, 10, 5, BigValue(3), 0},
      {"below stage 50", 49, 10, 0, BigValue(1, 400), 0},
      {"an amount past the double range", 50, 3, 0, BigValue(1, 400), 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new scene for each row, so that no demons or stage progress carry over from the row
    // before.
    EconomyScene s;
    Reproduction& r = s.Get<Reproduction>();
    s.gm->MaxStageLife = c.bestStage;
    s.gm->CurrentSlaves = c.free;
    r.ReproductionCurrentSlaves = c.inStage;
    s.gm->SetManaInputBD(c.amount);
    r.ReproductionAdd();
    EXPECT_EQ(r.ReproductionCurrentSlaves, c.inStage + c.moved);
    EXPECT_EQ(s.gm->CurrentSlaves, c.free - c.moved);
  }
}

TEST(Reproduction, LowerAndTheSecondStageFollowTheTransferRule) {
  EconomyScene s;
  Reproduction& r = s.Get<Reproduction>();
  s.gm->SetManaInputBD(BigValue(3));
  r.ReproductionCurrentSlaves = 3;  // exactly the amount
  r.ReproductionLower();
  EXPECT_EQ(r.ReproductionCurrentSlaves, 0);
  EXPECT_EQ(s.gm->CurrentSlaves, 3);
  s.gm->CurrentSlaves = 0;
  r.ReproductionCurrentSlaves = 2;  // less than the amount: all of it
  r.ReproductionLower();
  EXPECT_EQ(s.gm->CurrentSlaves, 2);

  s.gm->CurrentSlaves = 10;
  r.ReproductionV2Add();  // closed
  EXPECT_EQ(r.ReproductionV2CurrentSlaves, 0);
  OpenBothStages(s);
  // The amount stays at 1e400 for the rest of the test, so both the add and the lower below move
  // everything there is.
  s.gm->SetManaInputBD(BigValue(1, 400));
  r.ReproductionV2Add();  // no capacity: everything free
  EXPECT_EQ(r.ReproductionV2CurrentSlaves, 10);
  EXPECT_EQ(s.gm->CurrentSlaves, 0);
  r.ReproductionV2Add();  // nothing free: nothing moves
  EXPECT_EQ(r.ReproductionV2CurrentSlaves, 10);
  r.ReproductionV2Lower();
  EXPECT_EQ(s.gm->CurrentSlaves, 10);
}

// 1 beside 1e17 free demons still fills a stage; a full or closed stage's add is drawn disabled saying why.
TEST(Reproduction, APressActsWhereEitherCountChanges) {
  EconomyScene s;
  Reproduction& r = s.Get<Reproduction>();
  // Doubles near 1e17 lie 16 apart, so 1e17 - 1 rounds back to 1e17 and the free count does not
  // move. A check that looked at that count alone would refuse a press that still puts a demon in
  // the stage.
  s.gm->CurrentSlaves = 1e17;
  s.gm->SetManaInputBD(BigValue(1));
  EXPECT_FALSE(r.CanAddV2());
  EXPECT_EQ(r.WhyNotAddV2(), "Opens at stage 330 once the second portal is beaten");
  OpenBothStages(s);
  ASSERT_TRUE(r.CanAdd());
  ASSERT_TRUE(r.CanAddV2());
  r.ReproductionAdd();
  r.ReproductionV2Add();
  EXPECT_EQ(r.ReproductionCurrentSlaves, 1);
  EXPECT_EQ(r.ReproductionV2CurrentSlaves, 1);
  r.ReproductionCurrentSlaves = r.ReproductionMaxSlaves;
  EXPECT_FALSE(r.CanAdd());
  EXPECT_EQ(r.WhyNotAdd(), "This stage is full");
  r.ReproductionV2CurrentSlaves = 0;
  s.gm->CurrentSlaves = 0;
  EXPECT_FALSE(r.CanLowerV2());
  EXPECT_EQ(r.WhyNotLower(true), "No demons in this stage to take back");
}

TEST(Reproduction, TheFirstStageKeepsItsExcessAndCompletesOnceATick) {
  EconomyScene s;
  Reproduction& r = s.Get<Reproduction>();
  const double L1 = r.CycleLengthV1();
  ASSERT_EQ(L1, 300000);
  const double refill = s.gm->PowerPerTick;
  // 750,000 of progress over a length of 300,000 gives 450,000, then 150,000, and the third tick
  // finds too little to complete. That makes two completions over three ticks, not two in the
  // first.
  r.ReproductionCurrentTime = 2.5 * L1;  // no demons in the stage: the carried progress alone
  r.Advance(1);
  EXPECT_EQ(r.ReproductionCurrentTime, 1.5 * L1);
  r.Advance(1);
  EXPECT_EQ(r.ReproductionCurrentTime, 0.5 * L1);
  r.Advance(1);
  EXPECT_EQ(r.ReproductionCurrentTime, 0.5 * L1);
  EXPECT_EQ(s.Get<CSTAchievements>().CSTReproCurrent, 2);
  EXPECT_EQ(s.gm->PowerPerTick, refill + 2);  // floor(G) each, G = 1 with every bonus neutral
  s.Get<ClassesMain>().CurrentMainClass = 4;
  r.ReproductionCurrentTime = L1;  // exactly the length completes
  r.Advance(1);
  EXPECT_EQ(r.ReproductionCurrentTime, 0);
  EXPECT_EQ(s.Get<ClassesMain>().DemonistCurrentExp, 0);  // no demons: no class experience
}

TEST(Reproduction, TheSecondStageDropsItsExcessAndCountsTowardsABaby) {
  EconomyScene s;
  OpenBothStages(s);
  Reproduction& r = s.Get<Reproduction>();
  s.gm->TotalSlaves = 3000;  // room for 3 baby demons
  const double refill = s.gm->PowerPerTick;
  // Unlike the first stage, the half cycle left over is lost: one completion, and progress starts
  // again from 0.
  r.ReproductionV2CurrentTime = 2.5 * r.CycleLengthV2();
  r.Advance(1);
  EXPECT_EQ(r.ReproductionV2CurrentTime, 0);
  EXPECT_EQ(r.ReproductionMaxBabySlaves, 3);
  EXPECT_EQ(s.gm->PowerPerTick, refill + 100);
  EXPECT_EQ(r.NextBabyIn, 49);

  r.NextBabyIn = 1;  // the 50th completion: the baby comes in the same tick
  r.ReproductionV2CurrentTime = r.CycleLengthV2();
  r.Advance(1);
  EXPECT_EQ(s.gm->CurrentBabySlaves, 1);
  EXPECT_EQ(s.gm->TotalBabySlaves, 1);
  EXPECT_EQ(r.NextBabyIn, 50);
}

// The count to the next baby is a 32-bit integer that wraps: a save holding its lowest value counts down
// past it to the highest and no baby comes.
TEST(Reproduction, TheCountToTheNextBabyWrapsAtTheIntegerEdges) {
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  struct Case {
    std::int32_t before, after;
    double babies;
  } const cases[] = {
      {kMin, std::numeric_limits<std::int32_t>::max(), 0},
      {kMin + 1, kMin + 50, 1},
      {1, 50, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    EconomyScene s;
    OpenBothStages(s);
    Reproduction& r = s.Get<Reproduction>();
    // Room for three babies, so the row without a birth is decided by the count and not by a lack
    // of room.
    s.gm->TotalSlaves = 3000;
    r.NextBabyIn = c.before;
    r.ReproductionV2CurrentTime = r.CycleLengthV2();
    r.Advance(1);
    EXPECT_EQ(r.NextBabyIn, c.after);
    EXPECT_EQ(s.gm->CurrentBabySlaves, c.babies);
  }
}

TEST(Reproduction, WithoutRoomForABabyCompletionsStillRaiseTheRefill) {
  EconomyScene s;
  OpenBothStages(s);
  Reproduction& r = s.Get<Reproduction>();
  s.gm->TotalSlaves = 2000;
  s.gm->TotalBabySlaves = 2;
  // 2,000 demons allow 2 babies and both exist. The completion then puts the count back to 50
  // instead of lowering it from 7 to 6.
  r.NextBabyIn = 7;
  r.ReproductionV2CurrentTime = r.CycleLengthV2();
  const double refill = s.gm->PowerPerTick;
  r.Advance(1);
  EXPECT_EQ(s.gm->PowerPerTick, refill + 100);
  EXPECT_EQ(r.NextBabyIn, 50);
  EXPECT_EQ(s.gm->TotalBabySlaves, 2);
}

TEST(Reproduction, TheBabyMaximumIsNeverLoweredAndABabyNeverCostsLessThanADemon) {
  EconomyScene s;
  OpenBothStages(s);
  Reproduction& r = s.Get<Reproduction>();
  s.gm->TotalSlaves = 5500;
  // No stage has demons or progress here, so the maximum is worked out on a plain tick and does
  // not wait for a completion. 5,500 demons at 1,000 each give 5, rounded down.
  r.Advance(1);
  EXPECT_EQ(r.ReproductionMaxBabySlaves, 5);
  s.gm->TotalSlaves = 100;
  r.Advance(1);
  EXPECT_EQ(r.ReproductionMaxBabySlaves, 5);
  s.Get<TrophyMain>().BDRequirement100Bonus = 100;
  s.Get<TrophyMain>().BDRequirement200Bonus = 200;
  s.Get<TributeShop>().TSBabyDemonRate = 80;  // 1,100 off the 1,000 demons a baby needs
  // The price would be 1,000 - 1,100 = -100; it is held at 1, so 100 demons allow 100 babies.
  r.Advance(1);
  EXPECT_EQ(r.ReproductionMaxBabySlaves, 100);
}

TEST(Reproduction, ChallengeFourteenHoldsTheRefillAtOne) {
  EconomyScene s;
  OpenBothStages(s);
  Reproduction& r = s.Get<Reproduction>();
  s.Get<AcceptChallenge>().CurrentChallenge = 14;
  s.gm->PowerPerTick = 12345;
  // The bar is already full, so an ordinary tick would complete it. Under the challenge it stays
  // full through all three ticks and the baby count does not move.
  r.ReproductionV2CurrentTime = r.CycleLengthV2();
  r.Advance(3);
  EXPECT_EQ(s.gm->PowerPerTick, 1);
  EXPECT_EQ(r.NextBabyIn, 50);
  EXPECT_EQ(r.ReproductionV2CurrentTime, r.CycleLengthV2());
}

TEST(Reproduction, TheTimerTicksTwentyTimesASecond) {
  EconomyScene s;
  s.gm->MaxStageLife = 50;
  Reproduction& r = s.Get<Reproduction>();
  r.ReproductionCurrentSlaves = 2;  // 10 progress a tick
  s.Frames(90);                     // 3 s
  // 3 s at 20 ticks a second are 60 ticks, and 60 times 10 is 600. The tolerance is one tick's
  // progress, for where the last frame falls.
  EXPECT_NEAR(r.ReproductionCurrentTime, 600, 10);
}

// Many ticks at once equal the same ticks one by one.
TEST(Reproduction, OneBigStepEqualsTheSmallLiveSteps) {
  struct Case {
    const char* what;
    std::int64_t ticks;
    std::function<void(EconomyScene&)> setup;
  } const cases[] = {
      {"first stage with carry", 997,
       [](EconomyScene& s) {
         s.Get<Reproduction>().ReproductionTime = 100;
         s.Get<Reproduction>().ReproductionCurrentSlaves = 3;  // 15 a tick
         s.Get<Reproduction>().ReproductionCurrentTime = 250;
       }},
      {"first stage faster than a tick", 50,
       [](EconomyScene& s) {
         // 25 progress a tick against a length of 10: with one completion a tick at most, the
         // excess grows by 15 each tick, and the batch must not turn it into extra completions.
         s.Get<Reproduction>().ReproductionTime = 10;
         s.Get<Reproduction>().ReproductionCurrentSlaves = 5;
       }},
      {"second stage with births until the room runs out", 20000,
       [](EconomyScene& s) {
         OpenBothStages(s);
         // Room for 5 babies with 2 present leaves three births, at completions 3, 53 and 103. The
         // remaining cycles run without room, so the batch has to change over partway.
         s.gm->TotalSlaves = 5000;
         s.gm->TotalBabySlaves = 2;
         s.Get<Reproduction>().ReproductionV2Time = 260;
         s.Get<Reproduction>().ReproductionV2CurrentSlaves = 10;  // 50 a tick: a cycle every 6 ticks
         s.Get<Reproduction>().ReproductionV2CurrentTime = 120;
         s.Get<Reproduction>().NextBabyIn = 3;
       }},
      {"a counter already below zero", 400,
       [](EconomyScene& s) {
         OpenBothStages(s);
         s.gm->TotalSlaves = 100000;
         s.Get<Reproduction>().ReproductionV2Time = 100;
         s.Get<Reproduction>().ReproductionV2CurrentSlaves = 40;  // every tick completes
         // Each birth adds only 50, so the first three completions all give a baby: -120 goes to
         // -71, -22 and 27. Only then does the usual countdown start.
         s.Get<Reproduction>().NextBabyIn = -120;
       }},
      {"both stages with class experience", 3000,
       [](EconomyScene& s) {
         OpenBothStages(s);
         s.Get<ClassesMain>().CurrentMainClass = 4;
         s.gm->TotalSlaves = 1e6;
         s.Get<Reproduction>().ReproductionTime = 1000;
         s.Get<Reproduction>().ReproductionCurrentSlaves = 4;
         // 35 progress a tick completes 777 on the 23rd tick, while the first stage needs 50 ticks
         // for its 1,000, so the two stages mostly complete on different ticks.
         s.Get<Reproduction>().ReproductionV2Time = 777;
         s.Get<Reproduction>().ReproductionV2CurrentSlaves = 7;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EconomyScene live, batch;
    // The same setup runs on both scenes, so any difference afterwards comes from how the ticks
    // were grouped.
    c.setup(live);
    c.setup(batch);
    for (std::int64_t t = 0; t < c.ticks; ++t) live.Get<Reproduction>().ReproductionTick();
    batch.Get<Reproduction>().Advance(c.ticks);
    const Reproduction& a = live.Get<Reproduction>();
    const Reproduction& b = batch.Get<Reproduction>();
    // Exact comparison holds because progress, counts and refill stay whole numbers in these
    // setups, small enough for a double to add without rounding.
    EXPECT_EQ(a.ReproductionCurrentTime, b.ReproductionCurrentTime);
    EXPECT_EQ(a.ReproductionV2CurrentTime, b.ReproductionV2CurrentTime);
    EXPECT_EQ(a.NextBabyIn, b.NextBabyIn);
    EXPECT_EQ(a.ReproductionMaxBabySlaves, b.ReproductionMaxBabySlaves);
    EXPECT_EQ(live.gm->TotalBabySlaves, batch.gm->TotalBabySlaves);
    EXPECT_EQ(live.gm->CurrentBabySlaves, batch.gm->CurrentBabySlaves);
    EXPECT_EQ(live.gm->PowerPerTick, batch.gm->PowerPerTick);
    EXPECT_EQ(live.Get<CSTAchievements>().CSTReproCurrent, batch.Get<CSTAchievements>().CSTReproCurrent);
    // Class experience is not a whole number: the batch multiplies where the ticks add.
    const double exp = live.Get<ClassesMain>().DemonistCurrentExp;
    // The tolerance is relative, so in setups that earn no class experience it is 0 and the two
    // values must match exactly.
    EXPECT_NEAR(batch.Get<ClassesMain>().DemonistCurrentExp, exp, exp * 1e-12);
    // Guards against a setup in which nothing completes, where the comparisons above would agree
    // without testing the completions.
    EXPECT_GT(live.Get<CSTAchievements>().CSTReproCurrent, 0);
  }
}

}  // namespace
}  // namespace vork
