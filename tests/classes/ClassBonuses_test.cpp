// The bonuses of the main and the sub class (gates on rounded levels, unmet gates leaving their field, the
// Druid's portal conditions, the triple-summon cap), the permanent traits with their caps, the clearing of
// a class that leaves its role, and challenges 13 and 14.
#include <gtest/gtest.h>

#include "ClassesScene.h"
#include "adventure/MonsterPop.h"
#include "core/GameManager.h"
#include "prestige/AcceptChallenge.h"
#include "prestige/ChallengeCatalogue.h"

namespace vork {
namespace {

using test::ClassesScene;
namespace cl = classes;

struct BonusCase {
  std::int32_t cls;
  ClassRole role;
  double level;
  double ClassesMain::*field;
  double expected;
};

// The tables' values at their gates and caps, each class alone in its role.
TEST(ClassBonuses, EachBonusAtItsGatesAndCaps) {
  using C = ClassesMain;
  const auto M = ClassRole::Main, S = ClassRole::Sub;
  const BonusCase cases[] = {
      {cl::kBattleMage, M, 100, &C::BattleMageOffBonus, 5.0},
      {cl::kBattleMage, M, 100, &C::BattleMageGoldBonus, 0},
      {cl::kBattleMage, M, 101, &C::BattleMageGoldBonus, 0.02},
      {cl::kBattleMage, S, 101, &C::BattleMageGoldBonus, 0.01},
      {cl::kBattleMage, M, 201, &C::BattleMageExpBonus, 0.01},
      {cl::kBattleMage, M, 200, &C::BattleMageExpBonus, 0},
      {cl::kDruid, S, 120, &C::DruidManaRef, 3.0},
      {cl::kDruid, S, 120, &C::DruidSpiritRef, 1.5},
      {cl::kDruid, S, 120, &C::DruidHManaRef, 0.7},  // the sub's hell bonuses want no portal
      {cl::kDruid, S, 120, &C::DruidHSpiritRef, 0.1},
      {cl::kDruid, M, 120, &C::DruidManaRef, 6.0},
      {cl::kDruid, M, 120, &C::DruidSpiritRef, 3.0},
      {cl::kDruid, M, 120, &C::DruidHManaRef, 0},  // the main's want the first portal broken
      {cl::kDruid, M, 120, &C::DruidHSpiritRef, 0},
      {cl::kConjurer, M, 9, &C::ConjurerConjuringCost, 0.045},
      {cl::kConjurer, S, 51, &C::ConjurerConjuringBonus, 0.005},
      {cl::kDemonist, M, 76, &C::DemonistDemonsBoostBonus, 0.01},
      {cl::kDemonist, M, 75, &C::DemonistDemonsBoostBonus, 0},
      {cl::kBeastmaster, S, 300, &C::BeastmasterExpBonus, 0.5},
      {cl::kAnimist, M, 151, &C::AnimistSlimeEssenceBonus, 0.0025},
      {cl::kMachinist, M, 101, &C::MachinistGenBonusBonus, 0.005},
      {cl::kCultist, S, 40, &C::CultistDungeonDmgBonus, 1.0},
      {cl::kNecromancer, M, 699, &C::NecromancerSummonCritBonus, 49.9},
      {cl::kNecromancer, M, 700, &C::NecromancerSummonCritBonus, 50},
      {cl::kNecromancer, M, 701, &C::NecromancerSummonCritBonus, 50},
      {cl::kNecromancer, S, 1199, &C::NecromancerSummonCritBonus, 49.95},
      {cl::kNecromancer, S, 1200, &C::NecromancerSummonCritBonus, 50},
      {cl::kNecromancer, S, 1201, &C::NecromancerSummonCritBonus, 50},
  };
  for (const BonusCase& k : cases) {
    SCOPED_TRACE(::testing::Message() << cl::Of(k.cls).part << (k.role == M ? " main " : " sub ") << k.level);
    ClassesScene s;
    ClassesMain& c = s.c();
    (k.role == M ? c.CurrentMainClass : c.CurrentSubClass) = k.cls;
    c.LevelOf(k.cls) = k.level;
    c.ClassesBonuses();
    c.SubClassesBonuses();
    EXPECT_DOUBLE_EQ(c.*k.field, k.expected);
  }
}

// The main Druid's hell bonuses: hell mana with the first portal broken, hell spirit also with hell spirit
// being made.
TEST(ClassBonuses, TheMainDruidsHellBonusesWantThePortalAndHellSpirit) {
  ClassesScene s;
  ClassesMain& c = s.c();
  c.CurrentMainClass = cl::kDruid;
  c.DruidLevel = 120;
  s.Get<MonsterPop>().DimensionalDead = 1;
  c.ClassesBonuses();
  EXPECT_DOUBLE_EQ(c.DruidHManaRef, 1.4);
  EXPECT_EQ(c.DruidHSpiritRef, 0);
  s.gm->HellPowerPerTick = 1;
  c.ClassesBonuses();
  EXPECT_DOUBLE_EQ(c.DruidHSpiritRef, 0.2);
}

// A gate compares the rounded level and the formula takes the stored one; an unmet gate leaves what an
// earlier role wrote (a Druid sub at 60 that becomes main before the portal keeps its hell mana).
TEST(ClassBonuses, GatesRoundAndAnUnmetGateLeavesItsField) {
  ClassesScene s;
  ClassesMain& c = s.c();
  c.CurrentMainClass = cl::kBattleMage;
  c.BattleMageLevel = 100.5;  // rounds to 100
  c.BattleMageGoldBonus = 7;
  c.ClassesBonuses();
  EXPECT_EQ(c.BattleMageGoldBonus, 7);
  c.BattleMageLevel = 100.6;
  c.ClassesBonuses();
  EXPECT_DOUBLE_EQ(c.BattleMageGoldBonus, 2 * (100.6 - 100) / 100);

  c.CurrentSubClass = cl::kDruid;
  c.DruidLevel = 60;
  c.SubClassesBonuses();
  EXPECT_DOUBLE_EQ(c.DruidHManaRef, 0.1);
  c.ChangeFreeCharge = 1;
  c.Choose(cl::kDruid);
  c.MainClassesFree();
  EXPECT_EQ(c.CurrentMainClass, cl::kDruid);
  EXPECT_EQ(c.CurrentSubClass, 0);
  EXPECT_DOUBLE_EQ(c.DruidHManaRef, 0.1);
  EXPECT_DOUBLE_EQ(c.DruidManaRef, 3.0);
  EXPECT_EQ(c.BattleMageOffBonus, 0) << "the former main class is cleared";
}

// The traits follow every class's level whatever its role, up to their caps.
TEST(ClassBonuses, EveryClassGivesItsTraitUpToItsCap) {
  struct Case {
    std::int32_t cls;
    double level, expected;
  };
  const Case cases[] = {
      {cl::kBattleMage, 499, 4},  {cl::kBattleMage, 500, 5},   {cl::kBattleMage, 900, 5},  {cl::kDruid, 499, 49},
      {cl::kDruid, 500, 50},      {cl::kDruid, 700, 50},       {cl::kConjurer, 44, 2},     {cl::kConjurer, 45, 3},
      {cl::kDemonist, 99, 9},     {cl::kBeastmaster, 1, 1},    {cl::kBeastmaster, 300, 3}, {cl::kBeastmaster, 599, 4},
      {cl::kBeastmaster, 600, 5}, {cl::kBeastmaster, 900, 5},  {cl::kAnimist, 349, 6},     {cl::kAnimist, 350, 7},
      {cl::kAnimist, 500, 7},     {cl::kMachinist, 299, 5},    {cl::kMachinist, 300, 6},   {cl::kCultist, 949, 94},
      {cl::kCultist, 950, 99.75}, {cl::kCultist, 2000, 99.75}, {cl::kNecromancer, 12, 2},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << cl::Of(k.cls).part << " " << k.level);
    ClassesScene s;
    ClassesMain& c = s.c();
    c.LevelOf(k.cls) = k.level;
    c.ClassesBonuses();
    const double traits[] = {
        double(c.BattleMagePerma),  double(c.DruidPerma),   double(c.ConjurerPerma), double(c.DemonistPerma),
        double(c.BeastmasterPerma), double(c.AnimistPerma), c.MachinistPerma,        c.CultistPerm,
        c.NecromancerPerm};
    EXPECT_DOUBLE_EQ(traits[k.cls - 1], k.expected);
  }
}

// The Cultist Perma talent raises the Cultist's trait at the computation after its own; the Conjurer Perma
// talent counts the Conjurer's trait per 13 levels at once.
TEST(ClassBonuses, ThePermaTalentsReachTheTraits) {
  ClassesScene s;
  ClassesMain& c = s.c();
  c.CultistLevel = 949;
  c.ConjurerLevel = 26;
  s.t().CultistPermaLevel = 5;
  s.t().ConjurerPermaLevel = 1;
  c.ClassesBonuses();
  EXPECT_EQ(c.ConjurerPerma, 2);
  EXPECT_DOUBLE_EQ(c.CultistPerm, 94);
  c.ClassesBonuses();
  EXPECT_DOUBLE_EQ(c.CultistPerm, 1.05 * 94);
}

// Changing the sub class clears the former sub's bonuses and Active effect at once; its trait stays.
TEST(ClassBonuses, TheFormerSubClassLosesItsBonusesAndKeepsItsTrait) {
  ClassesScene s;
  ClassesMain& c = s.c();
  s.AllAt(400);
  c.CurrentSubClass = cl::kDemonist;
  s.t().DemonistActiveLevel = 2;
  c.ClassesBonuses();
  c.SubClassesBonuses();
  EXPECT_DOUBLE_EQ(c.DemonistMeditationBonus, 4.0);
  EXPECT_DOUBLE_EQ(s.t().DemonistBDExpBonus, 0.2);
  c.Choose(cl::kAnimist);
  c.SubClasses();
  EXPECT_EQ(c.CurrentSubClass, cl::kAnimist);
  EXPECT_EQ(c.DemonistMeditationBonus, 0);
  EXPECT_EQ(c.DemonistDemonsBoostBonus, 0);
  EXPECT_EQ(s.t().DemonistBDExpBonus, 0);
  EXPECT_EQ(c.DemonistPerma, 40);
  EXPECT_DOUBLE_EQ(c.AnimistSlimeExpBonus, 1.0);
}

// Challenges 13 and 14 switch the bonuses, most traits and most talent effects off; the Beastmaster's item
// levels and talents and the Necromancer's essence stay. Leaving the challenge gives them back.
TEST(ClassBonuses, ChallengesThirteenAndFourteenSwitchThemOff) {
  for (int challenge : {challenges::kLearnToWalkAgain, challenges::kHardestChallengeEver}) {
    SCOPED_TRACE(challenge);
    ClassesScene s;
    ClassesMain& c = s.c();
    TalentTreeMain& t = s.t();
    s.AllAt(400);
    c.CurrentMainClass = cl::kCultist;
    c.CurrentSubClass = cl::kBeastmaster;
    t.CultistActiveLevel = t.CultistPermaLevel = t.BeastmasterActiveLevel = t.BeastmasterPermaLevel = 2;
    c.ClassesBonuses();
    c.SubClassesBonuses();
    ASSERT_GT(c.CultistDungeonDmgBonus, 0);
    ASSERT_GT(t.CultistDungeonBeatBonus, 0);
    s.Get<AcceptChallenge>().CurrentChallenge = challenge;
    c.ClassesBonuses();
    EXPECT_EQ(c.CultistDungeonDmgBonus, 0);
    EXPECT_EQ(c.BeastmasterPFBonus, 0);
    EXPECT_EQ(c.CultistPerm, 0);
    EXPECT_EQ(c.DruidPerma, 0);
    EXPECT_EQ(t.CultistDungeonBeatBonus, 0);
    EXPECT_EQ(t.CultistPermaBonus, 0);
    EXPECT_EQ(c.BeastmasterPerma, 3);
    EXPECT_EQ(c.NecromancerPerm, 80);
    EXPECT_EQ(t.BeastmasterExtraItemBonus, 1) << "the sub Beastmaster's Active talent stays";
    EXPECT_EQ(t.BeastmasterBuffStatsBonus, 2000);
    s.Get<AcceptChallenge>().CurrentChallenge = 0;
    c.ClassesBonuses();
    c.SubClassesBonuses();
    EXPECT_DOUBLE_EQ(c.CultistDungeonDmgBonus, 20.0);
    EXPECT_DOUBLE_EQ(t.CultistDungeonBeatBonus, 0.002);
    EXPECT_DOUBLE_EQ(c.CultistPerm, 40) << "the talent's rate comes back with the computation after";
    c.ClassesBonuses();
    EXPECT_DOUBLE_EQ(c.CultistPerm, 1.02 * 40);
  }
}

}  // namespace
}  // namespace vork
