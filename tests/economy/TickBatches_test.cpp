// The handlers that take a frame's ticks in one call: n ticks one by one and one call of n leave the same
// game, every saved value to the last bit, on the benchmark fixture (a ten-hour play-through) and on states
// that make the handlers' rarer paths run.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "../support/Fixture.h"
#include "EconomyScene.h"
#include "core/SoulProgress.h"
#include "economy/TickBatch.h"
#include "platform/Log.h"
#include "save/GameDataManager.h"
#include "save/format/GameData.h"
#include "save/format/GameDataJson.h"

namespace vork {
namespace {

using test::EconomyScene;
using test::LoadFixture;
using B = BabySlavesBoost;

std::string Record(EconomyScene& s) {
  GameDataManager& gdm = s.Get<GameDataManager>();
  gdm.SetManagers(s.m);
  return ToJson(*gdm.GetDataSnapshot()).dump();
}

// The log's lines, in order.
std::vector<std::string> Messages(const platform::MemoryLog& log) {
  std::vector<std::string> lines;
  for (const auto& e : log.entries()) lines.push_back(e.message);
  return lines;
}

// `rounds` batches of `n` ticks through `batched`, against as many single ticks through `single`, on two
// scenes made alike by `prepare`. Returns the first scene's record for the caller's own checks.
std::string SameEitherWay(const std::function<void(EconomyScene&)>& prepare,
                          const std::function<void(EconomyScene&, std::int64_t)>& tick, std::int64_t n, int rounds) {
  EconomyScene single, batched;
  prepare(single);
  prepare(batched);
  for (int r = 0; r < rounds; ++r) {
    for (std::int64_t k = 0; k < n; ++k) tick(single, 1);
    tick(batched, n);
  }
  const std::string one = Record(single);
  EXPECT_EQ(one, Record(batched)) << n << " ticks at once differ from " << n << " single ticks";
  return one;
}

void Fixture(EconomyScene& s) { ASSERT_TRUE(LoadFixture(s)); }

TEST(TickBatches, TheMageTowerOnTheFixture) {
  EconomyScene before;
  Fixture(before);
  ASSERT_EQ(before.Get<TrainingManager>().TickTime(), 0.02f) << "the fixture plays on the spells tab";
  const BigValue trained = before.gm->TrainingDamageBD;
  for (std::int64_t n : {2, 10, 17}) {
    SCOPED_TRACE(n);
    // Long enough for the fixture's modules to buy levels (the sword one about every 150 ticks).
    const auto tick = [](EconomyScene& s, std::int64_t ticks) { s.Get<TrainingManager>().Tick(ticks); };
    SameEitherWay(Fixture, tick, n, static_cast<int>(3000 / n));
  }
  EconomyScene after;
  Fixture(after);
  after.Get<TrainingManager>().Tick(3000);
  EXPECT_GT(after.gm->TrainingDamageBD, trained) << "the ticks bought levels";
}

// Power enough for a level every tick, for some modules, and a module fed by its weapon.
TEST(TickBatches, TheMageTowerBuyingEveryTick) {
  const auto prepare = [](EconomyScene& s) {
    Fixture(s);
    TrainingManager& tower = s.Get<TrainingManager>();
    tower.GetModule("Axe")->SetCurrentPowerBD(BigValue(1, 12));
    tower.GetModule("Running")->SetCurrentPowerBD(BigValue(3, 9));
    s.gm->SetManaInputBD(BigValue(1, 6));
    s.gm->CurrentManaBD = BigValue(2, 6);
    tower.ClickAdd("Bow");
  };
  const auto tick = [](EconomyScene& s, std::int64_t ticks) { s.Get<TrainingManager>().Tick(ticks); };
  for (std::int64_t n : {3, 10}) SameEitherWay(prepare, tick, n, 50);
}

// A bar whose length is past 2^53 steps (a late save's boost with few babies): counts of ticks there have no
// neighbour one away, and the batch must still end, with the completion where the sums put it.
TEST(TickBatches, ABarLongerThanTwoToTheFiftyThreeStepsEnds) {
  const double length = 9007199254740996.0;  // 2^53 + 4: length - 1 rounds back to it
  const TickBatch::Result quick = TickBatch::Dropping(0, 1, length, 1000);
  EXPECT_EQ(quick.completions, 0);
  EXPECT_EQ(quick.progress, 1000);
  const TickBatch::Result from = TickBatch::Dropping(length - 8, 1, length, 100);
  EXPECT_EQ(from.completions, 1);
  const TickBatch::Result big = TickBatch::Dropping(0, 0.5, 1e300, 1000000);
  EXPECT_EQ(big.completions, 0);
}

TEST(TickBatches, TheBabyDemonBoostsOnTheFixture) {
  const auto tick = [](EconomyScene& s, std::int64_t ticks) { s.Get<BabySlavesBoost>().BabyDemonsBoostTick(ticks); };
  SameEitherWay(Fixture, tick, 10, 100);
}

// Bars that complete within a batch, more than once, with whole and with fractional steps (the fractional
// ones run tick by tick inside the call).
TEST(TickBatches, TheBabyDemonBoostsCompletingWithinABatch) {
  for (double perma : {0.0, 0.37}) {
    SCOPED_TRACE(perma);
    const auto prepare = [perma](EconomyScene& s) {
      Fixture(s);
      BabySlavesBoost& bb = s.Get<BabySlavesBoost>();
      s.Get<CookingMain>().Row8Perma = perma;
      s.Get<Reproduction>().ReproductionMaxBabySlaves = 9;
      s.Get<SlimeAdventures>().HighestJPS = 1.5;
      bb.HellSpiritCurrentBaby = 1000;
      bb.HellSpiritBoostCurrentTime = 499500;
      bb.DumpTokenCurrentBaby = 20000;
      bb.DumpTokenTime = 70000;  // a completion every fourth tick
      bb.FishingEnduranceCurrentBaby = 7;
      bb.AntiFlickering = 1;
    };
    const auto tick = [](EconomyScene& s, std::int64_t ticks) { s.Get<BabySlavesBoost>().BabyDemonsBoostTick(ticks); };
    SameEitherWay(prepare, tick, 10, 200);
  }
}

TEST(TickBatches, ReproductionOnTheFixtureAndBreeding) {
  const auto tick = [](EconomyScene& s, std::int64_t ticks) { s.Get<Reproduction>().ReproductionTick(ticks); };
  SameEitherWay(Fixture, tick, 4, 100);
  const auto breeding = [](EconomyScene& s) {
    Fixture(s);
    s.gm->MaxStageLife = 50;
    s.gm->CurrentSlaves = 4000;
    s.gm->SetManaInputBD(BigValue(4000));
    s.Get<Reproduction>().SetMaxSlaves(4000);
    s.Get<Reproduction>().ReproductionAdd();
  };
  SameEitherWay(breeding, tick, 7, 300);
  EconomyScene s;
  breeding(s);
  tick(s, 2100);
  EXPECT_GT(s.Get<CSTAchievements>().CSTReproCurrent, 100) << "a cycle every fifteen ticks";
}

// After a batch's first tick a module short of its next level only gathers power. The states where the
// purchase must still run, or must still log, leave the same game and the same log lines in one call of n
// as in n single ticks: a power or a price that is not a number (also from a level of infinity), a price of
// infinity, and a speed, tick time or level that moved between two batches (a kept one-level cap would then
// be someone else's).
TEST(TickBatches, TheMageTowerGatheringTicksOnTheirEdges) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* name;
    std::function<void(EconomyScene&)> prepare;
    std::function<void(EconomyScene&, int)> between;
  };
  const auto bow = [](EconomyScene& s) -> TrainingObject& { return *s.Get<TrainingManager>().GetModule("Bow"); };
  const auto none = [](EconomyScene&, int) {};
  const Case cases[] = {
      {"a module gathering towards its next level", [](EconomyScene&) {}, none},
      {"a power that is not a number", [&](EconomyScene& s) { bow(s).SetCurrentPowerBD(BigValue::NaN()); }, none},
      {"a price that is not a number", [&](EconomyScene& s) { bow(s).EXPBase = nan; }, none},
      {"a price of infinity", [&](EconomyScene& s) { bow(s).EXPBase = inf; }, none},
      // a finite unit whose price is still not a number, logged on every purchase
      {"a level of infinity", [&](EconomyScene& s) { bow(s).SetCurrentLevel(inf); }, none},
      {"a speed that moves between batches", [](EconomyScene&) {},
       [](EconomyScene& s, int r) { s.Get<TrophyMain>().SpellLevel1Bonus = r % 3 == 1 ? 0.6 : 0; }},
      {"a tick time that moves between batches", [](EconomyScene&) {},
       [](EconomyScene& s, int r) { s.Get<TrainingManager>().SetTickTime(r % 3 == 1 ? 0.04f : 0.02f); }},
      {"a level reset between batches", [](EconomyScene&) {},
       [&](EconomyScene& s, int r) {
         if (r % 7 != 3) return;
         bow(s).SetCurrentLevel(0);
         bow(s).SetCurrentPowerBD(BigValue());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EconomyScene single, batched;
    platform::MemoryLog singleLog, batchedLog;
    const auto prepare = [&](EconomyScene& s, platform::MemoryLog& log) {
      Fixture(s);
      TrainingManager& tower = s.Get<TrainingManager>();
      for (TrainingObject& m : tower.trainingTypes) m.log = &log;
      // Mana enough for the bow to fill a level in a few dozen ticks, not in one.
      s.gm->SetManaInputBD(BigValue(1, 3));
      s.gm->CurrentManaBD = BigValue(2, 3);
      tower.ClickAdd("Bow");
      c.prepare(s);
    };
    prepare(single, singleLog);
    prepare(batched, batchedLog);
    TrainingManager& tower = single.Get<TrainingManager>();
    const double s0 = tower.trainingTypes.front().Speed() * tower.TickTime() / 0.02;
    ASSERT_LT(s0, 1.5) << "the fixture's tower buys one level a tick at most: the skip can run";
    const double level = bow(single).currentLevel();
    constexpr std::int64_t n = 9;
    for (int r = 0; r < 60; ++r) {
      c.between(single, r);
      c.between(batched, r);
      for (std::int64_t k = 0; k < n; ++k) single.Get<TrainingManager>().Tick(1);
      batched.Get<TrainingManager>().Tick(n);
    }
    EXPECT_EQ(Record(single), Record(batched));
    const std::vector<std::string> one = Messages(singleLog), all = Messages(batchedLog);
    EXPECT_EQ(one.size(), all.size()) << "log lines";
    EXPECT_TRUE(one == all) << "the same log lines in the same order";
    if (&c == &cases[0]) {
      EXPECT_GT(bow(batched).currentLevel(), level) << "the bow bought levels on the way";
    }
  }
}

// The same module with nothing kept from its earlier purchases (caps, costs, gains, bonuses): what the
// purchase works out from the stored values alone.
void Forget(TrainingObject& m) {
  TrainingObject fresh;
  fresh.ST = m.ST;
  fresh.TA = m.TA;
  fresh.AC = m.AC;
  fresh.BFU = m.BFU;
  fresh.BFHS = m.BFHS;
  fresh.GM = m.GM;
  fresh.log = m.log;
  fresh.trainingName = m.trainingName;
  fresh.trainingType = m.trainingType;
  fresh.position = m.position;
  fresh.EXPBase = m.EXPBase;
  fresh.EXPMultiplier = m.EXPMultiplier;
  fresh.bonusIncrement = m.bonusIncrement;
  fresh.FromData(m.ToData().get());
  fresh.trainingMana = m.trainingMana;
  fresh.trainingSlider = m.trainingSlider;
  m = fresh;
}

// On the late fixture some modules buy a level or more on every tick and the others reach theirs every few ticks.
// One call of n ticks, and n single ticks each from a module that kept nothing, leave the same game and the
// same log, also where what a purchase keeps goes stale between two batches: a speed that changes the cap,
// a gain per level, a cost unit, a level reset, a tick time, a loaded record, a long update (the time away
// buys many levels at its own cap), and a price that is not a number or infinite for a while.
TEST(TickBatches, TheMageTowerBuyingEveryTickOnTheLateFixture) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const auto body = [](EconomyScene& s) -> TrainingObject& { return *s.Get<TrainingManager>().GetModule("Body"); };
  struct Case {
    const char* name;
    std::function<void(EconomyScene&, int)> between;
    bool forgetful = true;  // the reference forgets what it kept (a value that is not finite is not loaded)
  };
  const Case cases[] = {
      {"as the fixture plays", [](EconomyScene&, int) {}},
      {"a speed that moves between batches",
       [](EconomyScene& s, int r) { s.Get<TrophyMain>().SpellLevel1Bonus = r % 3 == 1 ? 1.2 : 0; }},
      {"a gain per level that moves between batches",
       [&](EconomyScene& s, int r) { body(s).bonusIncrement = r % 2 == 0 ? 7 : 1.5; }},
      {"a cost unit that moves between batches", [&](EconomyScene& s, int r) { body(s).EXPBase = 1 + r % 3; }},
      {"a level reset between batches",
       [&](EconomyScene& s, int r) {
         if (r % 5 == 2) body(s).SetCurrentLevel(0);
       }},
      {"a tick time that moves between batches",
       [](EconomyScene& s, int r) { s.Get<TrainingManager>().SetTickTime(r % 3 == 1 ? 0.04f : 0.02f); }},
      {"a record loaded between batches",
       [&](EconomyScene& s, int r) {
         if (r % 4 != 1) return;
         const std::shared_ptr<TrainingData> d = body(s).ToData();
         d->Level = d->Level > 30 ? d->Level - 30 : 0;
         d->PowerBD = d->PowerBD * BigValue(3);
         body(s).FromData(d.get());
       }},
      {"a long update between batches, as for the time away",
       [&](EconomyScene& s, int r) {
         if (r % 6 != 3) return;
         for (TrainingObject& m : s.Get<TrainingManager>().trainingTypes) m.Update(r % 12 == 3 ? 40.0 : 0.3);
         // and power for a few levels more: a cap of that update's span would buy them all on the next tick
         body(s).AddPowerBD(body(s).LevelCost(body(s).currentLevel(), 4));
       }},
      {"the day's soul cap reached within a batch",
       [](EconomyScene& s, int r) {
         if (r % 5 == 0) s.gm->SoulLimit = SoulProgress::TrainingCap(*s.gm) - 0.003;
       }},
      // the cap is several levels a tick here: a power short of its price buys some of them, tick by tick
      {"a power that buys some of the cap's levels on some ticks and all of them on others",
       [](EconomyScene& s, int r) {
         TrainingObject& katana = *s.Get<TrainingManager>().GetModule("Katana");
         if (r == 0) katana.SetCurrentPowerBD(BigValue());
         const BigValue perTick = katana.LevelCost(katana.currentLevel(), 1) * BigValue(4.6);
         katana.SetCurrentManaBD(perTick / (s.gm->ManaPowerBD * BigValue(0.02)));
       }},
      // a power some 15 to 20 powers of ten above the prices, near where paying one no longer changes it (15
      // after the last round: the batch before it pays every tick)
      {"a power just above where paying a price leaves it unchanged",
       [](EconomyScene& s, int r) {
         TrainingObject& katana = *s.Get<TrainingManager>().GetModule("Katana");
         katana.SetCurrentManaBD(BigValue());
         const BigValue price = katana.LevelCost(katana.currentLevel(), 5);
         katana.SetCurrentPowerBD(price * BigValue(3.7, 15 + (r + 3) % 6));
       }},
      {"a price that is not a number for a while",
       [&](EconomyScene& s, int r) { body(s).EXPBase = r % 4 == 1 ? nan : 1; }, false},
      {"a price of infinity for a while", [&](EconomyScene& s, int r) { body(s).EXPBase = r % 4 == 1 ? inf : 1; },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EconomyScene single, batched;
    platform::MemoryLog singleLog, batchedLog;
    const auto prepare = [&](EconomyScene& s, platform::MemoryLog& log) {
      ASSERT_TRUE(LoadFixture(s, "late.txt"));
      for (TrainingObject& m : s.Get<TrainingManager>().trainingTypes) m.log = &log;
    };
    prepare(single, singleLog);
    prepare(batched, batchedLog);
    const double level = body(single).currentLevel();
    constexpr std::int64_t n = 12;
    for (int r = 0; r < 40; ++r) {
      c.between(single, r);
      c.between(batched, r);
      for (std::int64_t k = 0; k < n; ++k) {
        if (c.forgetful)
          for (TrainingObject& m : single.Get<TrainingManager>().trainingTypes) Forget(m);
        single.Get<TrainingManager>().Tick(1);
      }
      batched.Get<TrainingManager>().Tick(n);
    }
    EXPECT_EQ(Record(single), Record(batched));
    const std::vector<std::string> one = Messages(singleLog), all = Messages(batchedLog);
    EXPECT_TRUE(one == all) << "the same log lines in the same order: " << one.size() << " and " << all.size();
    if (&c == &cases[0]) {
      EXPECT_GE(body(batched).currentLevel(), level + 40 * n) << "a level or more every tick";
    }
  }
}

}  // namespace
}  // namespace vork
