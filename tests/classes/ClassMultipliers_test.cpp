// The class-experience multipliers: the product of its eighteen factors (the worked example, each factor's
// form, the sub class's tenth and its item), and the live refresh that follows the features' fields every
// 0.1 s whether or not the class window shows.
#include <gtest/gtest.h>

#include <cmath>

#include "ClassesScene.h"
#include "adventure/MinionMain.h"
#include "shops/SoulShop.h"
#include "shops/TrophyMain.h"
#include "towns/PlazaPrestige.h"

namespace vork {
namespace {

using test::ClassesScene;

ClassExpInputs Neutral(ClassRole role) {
  ClassExpInputs in;
  in.role = role;
  return in;
}

TEST(ClassMultipliers, NeutralInputsGiveOneAndATenth) {
  EXPECT_EQ(ClassExpProduct(Neutral(ClassRole::Main)), 1);
  EXPECT_DOUBLE_EQ(ClassExpProduct(Neutral(ClassRole::Sub)), 0.1);
}

// Equipment 20 % (1.2), the first and the third trophy (1.1, 1.5), the perk at level 3 (triangle 6: 1.06).
TEST(ClassMultipliers, TheWorkedExample) {
  for (ClassRole role : {ClassRole::Main, ClassRole::Sub}) {
    ClassExpInputs in = Neutral(role);
    in.pullClassesExp = 20;
    in.trophy10 = 0.1;
    in.trophy50 = 1;
    in.perkLevel = 3;
    const double expected = role == ClassRole::Main ? 2.0988 : 0.20988;
    EXPECT_NEAR(ClassExpProduct(in), expected, 1e-12);
    in.subClassItem = 2;
    in.mainClassItem = 0.25;
    EXPECT_NEAR(ClassExpProduct(in), role == ClassRole::Main ? 2.0988 * 1.25 : 0.62964, 1e-12);
  }
}

// Each factor in its own form, alone.
TEST(ClassMultipliers, EachFactorInItsForm) {
  struct Case {
    const char* what;
    void (*set)(ClassExpInputs&);
    double factor;
  };
  const Case cases[] = {
      {"cooking buff", [](ClassExpInputs& in) { in.cookingBuff = 0.3; }, 1.3},
      {"cooking row", [](ClassExpInputs& in) { in.row12Perma = 0.01; }, 1.01},
      {"synergy layer", [](ClassExpInputs& in) { in.layer18Bonus = 0.5; }, 1.5},
      {"arena", [](ClassExpInputs& in) { in.arenaBonus = 0.2; }, 1.2},
      {"companions", [](ClassExpInputs& in) { in.companions = 1.7; }, 1.7},
      {"generator", [](ClassExpInputs& in) { in.generator = 2.5; }, 2.5},
      {"all four trophies",
       [](ClassExpInputs& in) {
         in.trophy10 = 0.1;
         in.trophy25 = 0.25;
         in.trophy50 = 1;
         in.trophy150 = 1;
       },
       1.35 * 1.5 * 2.5},
      {"perk level 10", [](ClassExpInputs& in) { in.perkLevel = 10; }, 1.55},
      {"dump and ascend", [](ClassExpInputs& in) { in.dumpBonus = 2, in.dumpAscend = 1.5; }, 3},
      {"mech level 100", [](ClassExpInputs& in) { in.romosLevel = 100; }, std::pow(1.005, 100)},
      {"anti-gravity 1000", [](ClassExpInputs& in) { in.antiGravity = 1000; }, 1.5},
      {"perk upgrade 50", [](ClassExpInputs& in) { in.perkUpgrade = 50; }, 6},
      {"potion", [](ClassExpInputs& in) { in.potion = 2; }, 2},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ClassExpInputs in = Neutral(ClassRole::Main);
    k.set(in);
    EXPECT_NEAR(ClassExpProduct(in), k.factor, 1e-12);
  }
  EXPECT_NEAR(std::pow(1.005, 100), 1.6467, 1e-4);
}

// The refresh reads the owners' fields: 0 before its first run, 1 s into the scene; then it follows them
// every 0.1 s with the window closed. The main item reaches only the main multiplier, the sub item only the
// sub one.
TEST(ClassMultipliers, TheRefreshFollowsTheFeaturesWithTheWindowClosed) {
  ClassesScene s;
  EXPECT_EQ(s.c().ClassesMulti, 0);
  EXPECT_EQ(s.c().SubClassesMulti, 0);
  s.Frames(29);
  EXPECT_EQ(s.c().ClassesMulti, 0);
  s.Frames(1);
  EXPECT_EQ(s.c().ClassesMulti, 1);
  EXPECT_DOUBLE_EQ(s.c().SubClassesMulti, 0.1);
  s.Get<MinionMain>().PullClassesExp = 20;
  s.Get<TrophyMain>().ClassesExp10Bonus = 0.1;
  s.Get<TrophyMain>().ClassesExp50Bonus = 1;
  s.Get<PlazaPrestige>().ClassesExpPerk = 3;
  s.Frames(3);
  EXPECT_NEAR(s.c().ClassesMulti, 2.0988, 1e-12);
  EXPECT_NEAR(s.c().SubClassesMulti, 0.20988, 1e-12);
  s.Get<SoulShop>().SoulSubClassExp = 2;
  s.Frames(3);
  EXPECT_NEAR(s.c().ClassesMulti, 2.0988, 1e-12);
  EXPECT_NEAR(s.c().SubClassesMulti, 0.62964, 1e-12);
  s.Get<SoulShop>().SoulMainClassExp = 0.25;
  s.Frames(3);
  EXPECT_NEAR(s.c().ClassesMulti, 2.0988 * 1.25, 1e-12);
  EXPECT_NEAR(s.c().SubClassesMulti, 0.62964, 1e-12);
  EXPECT_FALSE(s.c().WindowShown());
  EXPECT_TRUE(s.c().NextReset.empty()) << "no window text while the window is closed";
}

}  // namespace
}  // namespace vork
