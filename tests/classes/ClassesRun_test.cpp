// A scripted run of the classes on the live scene (seeded random, the runtime's own clock): the multipliers'
// first refresh, the 10 s level step in id order, the Conjurer's demons on their levels and two paid changes.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "ClassesScene.h"
#include "conjuring/AutoConjuring.h"
#include "core/GameManager.h"

namespace vork {
namespace {

using test::ClassesScene;
namespace cl = classes;

// Runs the scene on in 0.05 s frames up to `t` seconds after its start.
void RunTo(ClassesScene& s, double& now, double t) {
  const int frames = static_cast<int>((t - now) / 0.05 + 0.5);
  s.Frames(frames, 0.05f);
  now = t;
}

TEST(ClassesRun, MultipliersLevelsDemonsAndPaidChanges) {
  ClassesScene s;
  ClassesMain& c = s.c();
  double now = 0;

  // Nothing multiplies before the first refresh, 1 s in: a grant then adds nothing.
  RunTo(s, now, 0.9);
  EXPECT_EQ(c.ClassesMulti, 0);
  EXPECT_EQ(c.SubClassesMulti, 0);
  c.CurrentMainClass = cl::kBattleMage;
  c.GrantExp(cl::kBattleMage, 1e6);
  EXPECT_EQ(c.BattleMageCurrentExp, 0);
  RunTo(s, now, 1.05);
  EXPECT_EQ(c.ClassesMulti, 1);
  EXPECT_DOUBLE_EQ(c.SubClassesMulti, 0.1);

  // Battle Mage main and Druid sub through the popup; three Battle Mage levels and one Druid level banked at
  // once come one a step, every 10 s, the Battle Mage's first.
  c.CurrentMainClass = 0;
  c.ChooseBattleMage();
  c.MainClassesFree();
  c.ChooseDruid();
  c.SubClasses();
  ASSERT_EQ(c.CurrentMainClass, cl::kBattleMage);
  ASSERT_EQ(c.CurrentSubClass, cl::kDruid);
  c.GrantExp(cl::kBattleMage, 100000 + 200000 + 300000);
  c.GrantExp(cl::kDruid, 10000 / 0.1);
  const double levels[][2] = {{2, 1}, {3, 1}, {4, 1}, {4, 2}};
  for (const auto& expected : levels) {
    RunTo(s, now, now + 10);
    EXPECT_EQ(c.BattleMageLevel, expected[0]) << now;
    EXPECT_EQ(c.DruidLevel, expected[1]) << now;
  }

  // The Conjurer's 15th level brings ConjTotalLvl + 1 demons (the conjuring tick keeps ConjTotalLvl, 0 in
  // this game); with the Conjurer Perma talent its 13th.
  for (const auto& [talent, level] : {std::pair{0, 15.0}, std::pair{1, 13.0}}) {
    SCOPED_TRACE(talent);
    s.t().ConjurerPermaLevel = talent;
    s.t().PermaTalentBonuses();
    c.ConjurerLevel = level - 2;
    c.RefreshTargetExp();
    for (double l : {level - 1, level}) {
      c.ConjurerCurrentExp = c.ConjurerTargetExp;
      const double step = std::ceil(now / 10) * 10;
      RunTo(s, now, step - 0.05);
      const double before = s.gm->TotalSlaves;
      RunTo(s, now, step + 0.05);
      EXPECT_EQ(c.ConjurerLevel, l);
      const double demons = s.Get<AutoConjuring>().ConjTotalLvl + 1;
      EXPECT_EQ(s.gm->TotalSlaves - before, l == level ? demons : 0) << "at level " << l;
    }
  }

  // Two paid changes cost 10,000 and then 20,000 souls.
  s.gm->SetCurrentSoul(30000);
  c.ChooseDruid();
  c.MainClassesSoul();
  EXPECT_EQ(c.CurrentMainClass, cl::kDruid);
  EXPECT_EQ(c.CurrentSubClass, 0) << "the sub class became the main class";
  EXPECT_DOUBLE_EQ(s.gm->CurrentSoul(), 20000);
  c.ChooseBattleMage();
  c.MainClassesSoul();
  EXPECT_EQ(c.CurrentMainClass, cl::kBattleMage);
  EXPECT_DOUBLE_EQ(s.gm->CurrentSoul(), 0);
  EXPECT_EQ(c.ChangeSoulCost, 30000);
}

}  // namespace
}  // namespace vork
