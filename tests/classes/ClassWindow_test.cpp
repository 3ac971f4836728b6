// The class window: the main and sub panels (names, icons, pairing lines, bonus lines in their number forms,
// the Druid's hell lines, the triple-summon cap), the class list, the time to the next daily reset, and the
// level step each refresh of the shown window takes.
#include <gtest/gtest.h>

#include "ClassesScene.h"
#include "adventure/MonsterPop.h"
#include "classes/ClassesTexts.h"
#include "core/GameManager.h"
#include "shops/DailyReward.h"

namespace vork {
namespace {

using test::ClassesScene;
namespace cl = classes;

struct Window : ClassesScene {
  Window() { OpenWindow(); }
  // The main panel's bonus text for `cls` at `level`, its bonuses computed first.
  std::string MainBonus(std::int32_t cls, double level, std::int32_t sub = 0) {
    c().CurrentMainClass = cls;
    c().CurrentSubClass = sub;
    c().LevelOf(cls) = level;
    c().ClassesBonuses();
    c().SubClassesBonuses();
    c().ClassesStates();
    return c().Display.main.bonus;
  }
};

TEST(ClassWindow, EmptySlotsShowTheirPlaceholders) {
  Window w;
  const ClassesDisplay& d = w.c().Display;
  EXPECT_EQ(d.main.name, "Main Class");
  EXPECT_EQ(d.sub.name, "Sub Class");
  EXPECT_EQ(d.main.icon, 0);
  EXPECT_EQ(d.sub.icon, 0);
  EXPECT_EQ(d.main.level, "");
  EXPECT_EQ(d.main.bonus, "");
  EXPECT_EQ(d.rows[cl::kBattleMage - 1].level, "1");
  EXPECT_EQ(d.rows[cl::kBattleMage - 1].exp, "0/100,000");
  EXPECT_EQ(d.rows[cl::kMachinist - 1].level, "0");
}

// Each text of the table at the levels where it changes form.
TEST(ClassWindow, BonusLinesAtTheirLevels) {
  struct Case {
    std::int32_t cls;
    double level;
    std::int32_t sub;
    std::string text;
  };
  const Case cases[] = {
      {cl::kBattleMage, 74, cl::kDruid, "Off/Def +370%"},
      {cl::kBattleMage, 75, cl::kDruid, "+50% Exp (Druid sub)\n\nOff/Def +375%"},
      {cl::kBattleMage, 201, 0, "Off/Def +1,005%\nGold +202%\nExp +1%"},
      {cl::kDruid, 120, 0, "Mana Refill +600%\nSpirit Refill +300.00%"},
      {cl::kConjurer, 9, 0, "Conjuring Cost -4.50%"},
      {cl::kConjurer, 2000, 0, "Conjuring Cost -1,000%\nConjuring Bonus +1,950%"},
      {cl::kAnimist, 499, 0, "Slime Exp +249.50%\nSlime Attack +449%\nSlime Juice +199.50%\nSlime Essence +87.25%"},
      {cl::kAnimist, 500, 0, "Slime Exp +250%\nSlime Attack +450%\nSlime Juice +200%\nSlime Essence +88%"},
      {cl::kNecromancer, 699, 0, "Battlefield Dmg +3,495%\nSummon Qty +599%\nTriple Summon +49.90%"},
      {cl::kNecromancer, 700, 0, "Battlefield Dmg +3,500%\nSummon Qty +600%\nTriple Summon +50% (Maxed)"},
      {cl::kCultist, 400, cl::kAnimist, "Dungeon Dmg +2,000%\nDungeon Bonus +150.00%"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << cl::Of(k.cls).part << " " << k.level);
    Window w;
    w.AllAt(400);
    EXPECT_EQ(w.MainBonus(k.cls, k.level, k.sub), k.text);
  }
}

// The sub panel: its own rates, its pairing line with the main class, and the Battle Mage's none.
TEST(ClassWindow, TheSubPanelShowsTheReducedBonuses) {
  Window w;
  w.AllAt(400);
  ClassesMain& c = w.c();
  c.CurrentMainClass = cl::kBattleMage;
  c.CurrentSubClass = cl::kDruid;
  c.DruidLevel = 25;
  c.ClassesBonuses();
  c.SubClassesBonuses();
  c.ClassesStates();
  EXPECT_EQ(c.Display.sub.name, "Druid");
  EXPECT_EQ(c.Display.sub.icon, cl::kDruid);
  EXPECT_EQ(c.Display.main.name, "Battle Mage");
  EXPECT_EQ(c.Display.sub.bonus, "+50% Exp (Battle Mage main)\n\nMana Refill +62.50%\nSpirit Refill +31.25%");
  c.CurrentMainClass = cl::kDruid;
  c.CurrentSubClass = cl::kBattleMage;
  c.ClassesBonuses();
  c.SubClassesBonuses();
  c.ClassesStates();
  EXPECT_EQ(c.Display.sub.bonus, "Off/Def +1,000%\nGold +300%\nExp +100.00%");
}

// The Druid's hell lines want the first portal broken, the hell spirit line also hell spirit made.
TEST(ClassWindow, TheDruidsHellLinesFollowThePortal) {
  Window w;
  EXPECT_EQ(w.MainBonus(cl::kDruid, 120), "Mana Refill +600%\nSpirit Refill +300.00%");
  w.Get<MonsterPop>().DimensionalDead = 1;
  EXPECT_EQ(w.MainBonus(cl::kDruid, 120), "Mana Refill +600%\nSpirit Refill +300.00%\nHell Mana Refill +140%");
  w.gm->HellPowerPerTick = 0.5;
  EXPECT_EQ(w.MainBonus(cl::kDruid, 120),
            "Mana Refill +600%\nSpirit Refill +300.00%\nHell Mana Refill +140%\nHell Spirit Refill +20%");
}

TEST(ClassWindow, TheTimeToTheNextResetInItsThreeForms) {
  const std::pair<std::int32_t, const char*> cases[] = {{3600, "1:00:00"}, {3599, "59:59"}, {60, "01:00"}, {59, "59"},
                                                        {3725, "1:02:05"}, {125, "02:05"},  {7, "7"},      {0, "0"}};
  for (const auto& [t, text] : cases) EXPECT_EQ(ClassesTexts::NextResetText(t), text) << t;
  Window w;
  w.Get<DailyReward>().DailyTimer = 3725;
  w.c().ClassesStates();
  EXPECT_EQ(w.c().NextReset, "1:02:05");
}

// While the window shows, each refresh levels the first ready class once; a main class id the game never
// makes hides every main icon and leaves the main texts as they were.
TEST(ClassWindow, EachRefreshOfTheShownWindowTakesOneLevelStep) {
  Window w;
  ClassesMain& c = w.c();
  c.BattleMageCurrentExp = c.BattleMageTargetExp;
  c.DruidCurrentExp = c.DruidTargetExp;
  c.ClassesStates();
  EXPECT_EQ(c.BattleMageLevel, 2);
  EXPECT_EQ(c.DruidLevel, 1);
  c.ClassesStates();
  EXPECT_EQ(c.DruidLevel, 2);
  c.CurrentMainClass = cl::kDruid;
  c.ClassesStates();
  const std::string before = c.Display.main.name;
  c.CurrentMainClass = 99;
  c.ClassesStates();
  EXPECT_EQ(c.Display.main.icon, -1);
  EXPECT_EQ(c.Display.main.name, before);
  EXPECT_EQ(c.Display.sub.icon, 0);
}

}  // namespace
}  // namespace vork
