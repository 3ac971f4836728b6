// The roster's unlocks, the experience targets with both shop reductions, the grant rule with its partners,
// the level step (one class, one level, in id order; the Conjurer's demons) and experience past the range
// of a double.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ClassesScene.h"
#include "achievements/OtherAchievements.h"
#include "arena/ArenaShop.h"
#include "conjuring/AutoConjuring.h"
#include "core/GameManager.h"
#include "synergy/TributeShop.h"

namespace vork {
namespace {

using test::ClassesScene;
namespace cl = classes;

constexpr double kMax = std::numeric_limits<double>::max();

// Each lockable class opens when every level it needs is reached, and not one level sooner; the overlay
// follows at the next ClassesLock and the button opens the popup at once.
TEST(ClassRoster, EachClassUnlocksAtTheLevelsItNeeds) {
  for (const cl::Row& row : cl::Rows()) {
    if (row.needs[0].cls == cl::kNone) continue;
    SCOPED_TRACE(row.part);
    for (const cl::Need& short_of : row.needs) {
      if (short_of.cls == cl::kNone) continue;
      ClassesScene s;
      for (const cl::Need& n : row.needs)
        if (n.cls != cl::kNone) s.c().LevelOf(n.cls) = n.level;
      s.c().LevelOf(short_of.cls) = short_of.level - 1;
      s.c().ClassesLock();
      EXPECT_FALSE(s.c().Unlocked(row.id)) << cl::Of(short_of.cls).part;
      EXPECT_TRUE(s.c().Display.locked[static_cast<std::size_t>(row.id - 1)]);
      s.c().Choose(row.id);
      EXPECT_FALSE(s.c().Display.popupShown);
      EXPECT_EQ(s.c().ClassesSelect, 0);
      s.c().LevelOf(short_of.cls) = short_of.level;
      EXPECT_TRUE(s.c().Unlocked(row.id));
      s.c().Choose(row.id);
      EXPECT_TRUE(s.c().Display.popupShown);
      EXPECT_EQ(s.c().ClassesSelect, row.id);
      EXPECT_TRUE(s.c().Display.locked[static_cast<std::size_t>(row.id - 1)]) << "until the next ClassesLock";
      s.c().ClassesLock();
      EXPECT_FALSE(s.c().Display.locked[static_cast<std::size_t>(row.id - 1)]);
    }
  }
}

// The unlock rule rounds each level half to even: 49.5 counts as 50, 24.5 as 24.
TEST(ClassRoster, UnlocksReadRoundedLevels) {
  ClassesScene s;
  s.c().BattleMageLevel = 49.5;
  s.c().DruidLevel = 25;
  EXPECT_TRUE(s.c().Unlocked(cl::kConjurer));
  s.c().DruidLevel = 24.5;
  EXPECT_FALSE(s.c().Unlocked(cl::kConjurer));
}

// A new game: every class at its start level with its level-1 target; the Machinist at level 0 needs the
// same 100,000 for level 1 as for level 2, also after a refresh of the targets (none comes free).
TEST(ClassLevels, ANewGameStartsEachClassOnItsLevelOneTarget) {
  ClassesScene s;
  for (const cl::Row& r : cl::Rows()) {
    SCOPED_TRACE(r.part);
    EXPECT_EQ(s.c().LevelOf(r.id), r.startLevel);
    EXPECT_EQ(s.c().TargetOf(r.id), s.c().TargetExpAt(r.id, 1));
    EXPECT_EQ(s.c().TargetOf(r.id), r.curve.base);
  }
  EXPECT_EQ(s.c().MachinistLevel, 0);
  s.c().RefreshTargetExp();
  EXPECT_EQ(s.c().MachinistTargetExp, 100000);
  s.c().ClassesLeveling();
  EXPECT_EQ(s.c().MachinistLevel, 0) << "a refresh gave the level-0 Machinist a free level";
  s.c().MachinistCurrentExp = 100000;
  s.c().ClassesLeveling();
  EXPECT_EQ(s.c().MachinistLevel, 1);
  EXPECT_EQ(s.c().MachinistTargetExp, 100000);
  EXPECT_EQ(s.c().MachinistCurrentExp, 0);
}

// The curve at its threshold and one level past it, without and with both reductions.
TEST(ClassLevels, TargetsGrowFasterPastTheThresholdAndBothShopsShrinkThem) {
  struct Case {
    std::int32_t id;
    double level, expected;
  };
  const Case cases[] = {
      {cl::kBattleMage, 500, 100000.0 * 500},
      {cl::kBattleMage, 501, std::pow(100000.0 * 501, 1.0 / 500 + 1)},
      {cl::kDruid, 300, 10000.0 * 300},
      {cl::kDruid, 301, std::pow(10000.0 * 301, 1.0 / 250 + 1)},
      {cl::kConjurer, 200, 750000.0 * 200},
      {cl::kConjurer, 201, std::pow(750000.0 * 201, 1.0 / 250 + 1)},
      {cl::kBeastmaster, 301, std::pow(200000.0 * 301, 1.0 / 250 + 1)},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.level);
    ClassesScene s;
    EXPECT_DOUBLE_EQ(s.c().TargetExpAt(k.id, k.level), k.expected);
    s.Get<ArenaShop>().ATClassesExpReduction = 2;
    s.Get<TributeShop>().TSClassesExpReduction = 3;
    EXPECT_DOUBLE_EQ(s.c().TargetExpAt(k.id, k.level), k.expected * (1 - 0.05 * 2) * (1 - 0.03 * 3));
  }
}

// The arena's reduction reaches the nine targets through its refresh; the Synergy V2 one only at each
// class's next level-up.
TEST(ClassLevels, TheArenaReductionRefreshesEveryTargetTheSynergyOneWaitsForALevel) {
  ClassesScene s;
  s.Get<TributeShop>().TSClassesExpReduction = 1;
  EXPECT_EQ(s.c().DruidTargetExp, 10000);
  s.c().DruidCurrentExp = 10000;
  s.c().ClassesLeveling();
  EXPECT_DOUBLE_EQ(s.c().DruidTargetExp, 20000 * 0.97);
  EXPECT_EQ(s.c().BattleMageTargetExp, 100000);
  s.Get<ArenaShop>().ATClassesExpReduction = 1;
  s.c().RefreshTargetExp();
  for (const cl::Row& r : cl::Rows())
    EXPECT_DOUBLE_EQ(s.c().TargetOf(r.id), s.c().TargetExpAt(r.id, s.c().LevelOf(r.id))) << r.part;
  EXPECT_DOUBLE_EQ(s.c().BattleMageTargetExp, 100000 * 0.95 * 0.97);
}

// The grant rule: the main or sub multiplier, +50 % with the partner from the class's own level on, nothing
// for a class that is neither.
TEST(ClassExperience, TheGrantRuleTakesTheRoleMultiplierAndThePartnerBonus) {
  struct Case {
    std::int32_t main, sub, cls;
    double level, factor;  // of the role's multiplier
  };
  const Case cases[] = {
      {cl::kBattleMage, cl::kDruid, cl::kBattleMage, 74, 1},
      {cl::kBattleMage, cl::kDruid, cl::kBattleMage, 75, 1.5},
      {cl::kBattleMage, cl::kDruid, cl::kDruid, 25, 1.5},
      {cl::kBattleMage, cl::kDruid, cl::kDruid, 24, 1},
      {cl::kDruid, cl::kBattleMage, cl::kBattleMage, 900, 1},
      {cl::kCultist, cl::kAnimist, cl::kCultist, 900, 1},
      {cl::kNecromancer, cl::kMachinist, cl::kNecromancer, 900, 1},
      {cl::kAnimist, cl::kCultist, cl::kCultist, 50, 1.5},
      {cl::kAnimist, cl::kCultist, cl::kCultist, 49, 1},
      {cl::kMachinist, cl::kNecromancer, cl::kNecromancer, 100, 1.5},
      {cl::kMachinist, cl::kNecromancer, cl::kNecromancer, 99, 1},
      {cl::kMachinist, cl::kNecromancer, cl::kMachinist, 90, 1.5},
      {cl::kBattleMage, cl::kDruid, cl::kConjurer, 900, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << k.main << "/" << k.sub << " class " << k.cls << " level " << k.level);
    ClassesScene s;
    ClassesMain& c = s.c();
    c.CurrentMainClass = k.main;
    c.CurrentSubClass = k.sub;
    c.LevelOf(k.cls) = k.level;
    c.ClassesMulti = 4;
    c.SubClassesMulti = 0.5;
    const double multi = k.cls == k.main ? 4 : 0.5;
    c.GrantExp(k.cls, 10);
    EXPECT_DOUBLE_EQ(c.ExpOf(k.cls), 10 * multi * k.factor);
    c.GrantExp(k.cls, 10, 3);  // a batch of three, as the reproduction's
    EXPECT_DOUBLE_EQ(c.ExpOf(k.cls), 4 * 10 * multi * k.factor);
  }
}

// The step levels the first class in id order that is ready, one level a call: the Battle Mage's three
// levels come before the Druid's one. A call with no class ready changes nothing, bonuses included.
TEST(ClassExperience, TheLevelStepGivesOneLevelToTheFirstReadyClass) {
  ClassesScene s;
  ClassesMain& c = s.c();
  c.BattleMageCurrentExp =
      c.TargetExpAt(cl::kBattleMage, 1) + c.TargetExpAt(cl::kBattleMage, 2) + c.TargetExpAt(cl::kBattleMage, 3);
  c.DruidCurrentExp = c.TargetExpAt(cl::kDruid, 1);
  for (double bm : {2, 3, 4}) {
    c.ClassesLeveling();
    EXPECT_EQ(c.BattleMageLevel, bm);
    EXPECT_EQ(c.DruidLevel, 1);
  }
  EXPECT_EQ(c.BattleMageCurrentExp, 0);
  EXPECT_EQ(c.BattleMageTargetExp, 400000);
  c.ClassesLeveling();
  EXPECT_EQ(c.DruidLevel, 2);
  EXPECT_EQ(c.BattleMageLevel, 4);
  c.CurrentMainClass = cl::kBattleMage;
  c.BattleMageOffBonus = 123;  // what a step would recompute
  c.ClassesLeveling();
  EXPECT_EQ(c.BattleMageOffBonus, 123);
  EXPECT_EQ(c.DruidLevel, 2);
}

// Every (15 - Conjurer Perma talent)-th Conjurer level brings ConjTotalLvl + 1 demons, into the balance, the
// total and the achievement count.
TEST(ClassExperience, ConjurerLevelsBringDemonsEveryFifteenOrThirteenLevels) {
  struct Case {
    std::int32_t permaTalent;
    double from;
    bool demons;
  };
  const Case cases[] = {{0, 14, true}, {0, 15, false}, {0, 29, true}, {1, 12, true}, {1, 14, false}, {1, 25, true}};
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << "talent " << k.permaTalent << " from level " << k.from);
    ClassesScene s;
    ClassesMain& c = s.c();
    s.t().ConjurerPermaLevel = k.permaTalent;
    s.t().PermaTalentBonuses();
    s.Get<AutoConjuring>().ConjTotalLvl = 40;
    c.ConjurerLevel = k.from;
    c.ConjurerCurrentExp = c.ConjurerTargetExp;
    const double before = s.gm->CurrentSlaves, total = s.gm->TotalSlaves;
    const double made = s.Get<OtherAchievements>().SlavesCreatedCurrent;
    c.ClassesLeveling();
    EXPECT_EQ(c.ConjurerLevel, k.from + 1);
    const double d = k.demons ? 41 : 0;
    EXPECT_EQ(s.gm->CurrentSlaves - before, d);
    EXPECT_EQ(s.gm->TotalSlaves - total, d);
    EXPECT_EQ(s.Get<OtherAchievements>().SlavesCreatedCurrent - made, d);
  }
}

// Past the range of a double (a Druid's target leaves it at level 9,699) targets and banks are held at the
// largest finite double: levels keep coming one full bank at a time and no level, bank or target is ever
// infinite or not a number.
TEST(ClassExperience, ExperiencePastTheDoubleRangeStaysFinite) {
  ClassesScene s;
  ClassesMain& c = s.c();
  c.CurrentMainClass = cl::kDruid;
  c.ClassesMulti = 1;
  c.DruidLevel = 9698;
  c.RefreshTargetExp();
  EXPECT_TRUE(std::isfinite(c.DruidTargetExp));
  EXPECT_LT(c.DruidTargetExp, kMax);
  c.DruidCurrentExp = c.DruidTargetExp;
  c.ClassesLeveling();
  EXPECT_EQ(c.DruidLevel, 9699);
  EXPECT_EQ(c.DruidTargetExp, kMax);
  EXPECT_EQ(c.DruidCurrentExp, 0);
  for (int k = 0; k < 3; ++k) c.GrantExp(cl::kDruid, 1e308);
  EXPECT_EQ(c.DruidCurrentExp, kMax);
  c.AddShareOfTargets(0.03);  // the world boss Auburned
  EXPECT_EQ(c.DruidCurrentExp, kMax);
  c.GrantExp(cl::kDruid, std::nan(""));  // a source that is no number changes nothing
  EXPECT_EQ(c.DruidCurrentExp, kMax);
  c.ClassesLeveling();
  EXPECT_EQ(c.DruidLevel, 9700);
  EXPECT_EQ(c.DruidCurrentExp, 0);
  EXPECT_EQ(c.DruidTargetExp, kMax);
  c.ClassesBonuses();
  EXPECT_TRUE(std::isfinite(c.DruidManaRef));
  EXPECT_EQ(c.DruidPerma, 50);
}

// Auburned's kill: a share of each class's own target, whatever its role, without multipliers.
TEST(ClassExperience, AuburnedGivesEveryClassAShareOfItsOwnTarget) {
  ClassesScene s;
  s.c().ClassesMulti = s.c().SubClassesMulti = 0;
  s.c().AddShareOfTargets(0.025);
  for (const cl::Row& r : cl::Rows()) EXPECT_DOUBLE_EQ(s.c().ExpOf(r.id), r.curve.base * 0.025) << r.part;
}

}  // namespace
}  // namespace vork
