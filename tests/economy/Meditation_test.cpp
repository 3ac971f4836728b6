// Meditation: the meditating demons, experience per tick, the level costs at the table's bounds, one level a
// frame, the bonus forms, and the challenge gates.
#include "economy/Meditation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "EconomyScene.h"

namespace vork {
namespace {

using test::EconomyScene;
using Track = Meditation::Track;

// Big values compared to a double within the last digits of a power.
void ExpectNear(const BigValue& v, double expected) { EXPECT_NEAR(Log10(v), std::log10(expected), 1e-12); }

TEST(Meditation, LevelCostsAtTheTablesBounds) {
  EconomyScene s;
  const Meditation& med = s.Get<Meditation>();
  struct Case {
    Track track;
    double level;
    double cost;
  } const cases[] = {
      {Track::Mana, 0, 5000},
      {Track::Stats, 0, 1000},
      {Track::Income, 0, 10000},
      {Track::Mana, 150, std::pow(150.0 * 150 + 100, 4.5) * 5},
      {Track::Mana, 151, std::pow(std::pow(151.0 * 151 + 100, 4.52), 1.01) * 5},
      {Track::Stats, 200, std::pow(200.0 * 200 + 100, 200.0 / 80 + 1.5)},
      {Track::Stats, 201, std::pow(std::pow(201.0 * 201 + 100, 201.0 / 80 + 1.5), 1.01)},
      {Track::Income, 100, std::pow(100.0 * 100 + 100, 4.0) * 10},
      {Track::Income, 101, std::pow(std::pow(101.0 * 101 + 100, 101.0 / 40 + 1.5), 1.01) * 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    ExpectNear(med.LevelCost(c.track, c.level), c.cost);
  }
  EXPECT_EQ(med.LevelCost(Track::Mana, 0), BigValue(5000));  // the start values, exactly
  EXPECT_EQ(med.LevelCost(Track::Income, 0), BigValue(10000));
}

TEST(Meditation, TalentAndTrophyBonusesLowerTheCostExponent) {
  EconomyScene s;
  s.Get<TalentTreeMain>().DemonistMedExpBonus = 0.1;
  s.Get<TrophyMain>().MeditationCost1Bonus = 0.05;
  s.Get<TrophyMain>().MeditationCost2Bonus = 0.05;
  ExpectNear(s.Get<Meditation>().LevelCost(Track::Mana, 10), std::pow(std::pow(std::pow(200.0, 1.7) * 5, 0.9), 0.9));
}

TEST(Meditation, ExperienceComesFromTheBoostsDemonsAndAThirdOfThePermanentOnes) {
  EconomyScene s;
  Meditation& med = s.Get<Meditation>();
  s.Frames(1);
  EXPECT_TRUE(med.ManaExpPerTick().IsZero());  // nobody meditates: nothing is earned
  s.Get<BoostMana>().BoostManaRefillCurrentSlaves = 60;
  s.Get<BoostMana>().BoostManaPowerCurrentSlaves = 40;
  s.Get<BoostStats>().BoostStrengthCurrentSlaves = 10;
  s.gm->PermaSlaves = 30;
  s.Frames(1);
  EXPECT_EQ(med.ManaSlaves, 110);
  EXPECT_EQ(med.StatsSlaves, 20);
  EXPECT_EQ(med.IncomeSlaves, 10);
  // With every bonus neutral a tick earns demons / 100 x 2.5.
  EXPECT_DOUBLE_EQ(med.ManaExpPerTick().ToDouble(), 2.75);
  const BigValue before = med.ManaCurrentExpBD;
  const BigValue counted = s.Get<CSTAchievements>().CSTTotalExpCurrentBD;
  med.SlavesMeditation();
  EXPECT_DOUBLE_EQ((med.ManaCurrentExpBD - before).ToDouble(), 2.75);
  EXPECT_DOUBLE_EQ((s.Get<CSTAchievements>().CSTTotalExpCurrentBD - counted).ToDouble(), 2.75 + 0.5 + 0.25);
}

TEST(Meditation, ATrackLevelsUpOnceAFrame) {
  EconomyScene s;
  Meditation& med = s.Get<Meditation>();
  med.StatsCurrentExpBD = BigValue(1000);  // exactly the need
  s.Frames(1);
  EXPECT_EQ(med.StatsLevel, 1);
  EXPECT_TRUE(med.StatsCurrentExpBD.IsZero());
  EXPECT_EQ(med.StatsTotalExpBD, BigValue(1000));
  EXPECT_EQ(s.gm->TotalSlaveMeditationExpBD, BigValue(1000));
  EXPECT_EQ(s.Get<CSTAchievements>().CSTStatsLevelCurrent, 1);
  EXPECT_EQ(med.StatsMeditationBonus, 101);
  EXPECT_EQ(s.gm->CurrentSpirit, 250);  // the level-up's soul progress

  med.ManaCurrentExpBD = BigValue(1e12);  // covers many levels: one a frame
  s.Frames(1);
  EXPECT_EQ(med.ManaLevel, 1);
  s.Frames(2);
  EXPECT_EQ(med.ManaLevel, 3);
}

TEST(Meditation, BonusFormsByTheExperienceShopSpecial) {
  EconomyScene s;
  Meditation& med = s.Get<Meditation>();
  med.IncomeLevel = 100;
  s.Frames(1);
  EXPECT_EQ(med.IncomeMeditationBonus, 200);
  s.Get<ExpShopSpecial>().ChangeMeditation = 1;
  s.Frames(1);
  EXPECT_NEAR(med.IncomeMeditationBonus, 164.667, 1e-3);
}

TEST(Meditation, ChallengesHoldTheTicksBack) {
  {
    EconomyScene s;  // challenge 6: nothing in the life's first 7 s
    s.Get<AcceptChallenge>().CurrentChallenge = 6;
    s.Get<BoostMana>().BoostManaRefillCurrentSlaves = 100;
    s.Frames(2);
    s.gm->Second = 6;
    s.Frames(10);
    EXPECT_TRUE(s.Get<Meditation>().ManaCurrentExpBD.IsZero());
    s.gm->Second = 7;
    s.Frames(2);
    EXPECT_FALSE(s.Get<Meditation>().ManaCurrentExpBD.IsZero());
  }
  {
    EconomyScene s;  // challenge 14: nothing at all, and the meditating demons stay as they were
    s.Get<BoostMana>().BoostManaRefillCurrentSlaves = 100;
    s.Frames(1);
    s.Get<AcceptChallenge>().CurrentChallenge = 14;
    s.Get<BoostMana>().BoostManaRefillCurrentSlaves = 500;
    s.gm->Second = 100;
    s.Frames(10);
    EXPECT_TRUE(s.Get<Meditation>().ManaCurrentExpBD.IsZero());
    EXPECT_EQ(s.Get<Meditation>().ManaSlaves, 100);
  }
}

TEST(Meditation, ATickIsDueEveryFiftiethOfASecondButNeverTwiceAFrame) {
  EconomyScene s;
  Meditation& med = s.Get<Meditation>();
  s.Get<BoostMana>().BoostManaRefillCurrentSlaves = 100;  // 2.5 a tick
  s.Frames(1, 0.0f);
  s.Frames(3, 0.2f);  // slow frames: one tick each
  EXPECT_EQ(med.ManaCurrentExpBD, BigValue(7.5));
}

// The three tracks' gains are kept with their inputs: an input of each kind moved after a tick gives the
// new gain at once, and the tracks never take each other's.
TEST(Meditation, KeptGainsFollowTheirInputs) {
  EconomyScene s;
  Meditation& med = s.Get<Meditation>();
  s.Get<BoostMana>().BoostManaRefillCurrentSlaves = 100;
  s.Get<BoostStats>().BoostStrengthCurrentSlaves = 40;
  s.Frames(1);
  EXPECT_DOUBLE_EQ(med.ManaExpPerTick().ToDouble(), 2.5);
  EXPECT_DOUBLE_EQ(med.StatsExpPerTick().ToDouble(), 1.0);
  EXPECT_TRUE(med.IncomeExpPerTick().IsZero());
  struct Case {
    const char* input;
    double* field;
    double changed;
    double factor;
  };
  const Case cases[] = {
      {"a factor of the dungeon product", &s.Get<CookingMain>().SRow3Buff, 1, 2},
      {"a factor of the plain product", &s.Get<PagodaTown>().PagodaBonus, 300, 3},
      {"a factor of the big product", &s.Get<SynergyMain>().Layer2Bonus, 3, 4},
      {"a power's exponent", &s.Get<ArenaShop>().ATMeditationLevel, 1, 1.1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    const double was = *c.field;
    *c.field = c.changed;
    EXPECT_NEAR(med.ManaExpPerTick().ToDouble(), 2.5 * c.factor, 1e-12);
    EXPECT_NEAR(med.StatsExpPerTick().ToDouble(), 1.0 * c.factor, 1e-12);
    *c.field = was;
    EXPECT_DOUBLE_EQ(med.ManaExpPerTick().ToDouble(), 2.5);
  }
  s.Get<ReincarnationBonus>().ReincarnateBonusBD = BigValue(200);
  EXPECT_DOUBLE_EQ(med.ManaExpPerTick().ToDouble(), 5);
  med.ManaSlaves = 40;  // the demons are an input too: the stats track's kept gain is not the mana track's
  EXPECT_DOUBLE_EQ(med.ManaExpPerTick().ToDouble(), 2);
}

}  // namespace
}  // namespace vork
