// The arena's milestone bonuses: the values by level, what stays until a recompute, and the bonus panel's text
// in each of its bands.
#include <gtest/gtest.h>

#include <string>

#include "ArenaScene.h"

namespace vork::test {
namespace {

// Each bonus starts with one step at its milestone and adds a step per level from there, so at
// level L it is (L − milestone + 1) × step. The Dungeon bonus opens at 250 with a step of 0.005:
// nothing at 249, 0.005 at 250. The Demons bonus opens at 150, so level 250 gives 101 × 0.005 =
// 0.505.
TEST(ArenaBonus, ValuesUnlockAtTheirMilestonesAndGrowByTheirStep) {
  struct Case {
    std::int32_t level;
    double ArenaBonus::*field;
    double value;
  };
  const Case cases[] = {
      {0, &ArenaBonus::ABRefillBonus, 0},
      {1, &ArenaBonus::ABRefillBonus, 0.10},
      {1, &ArenaBonus::ABPowerBonus, 0},
      {3, &ArenaBonus::ABPowerBonus, 0.20},
      {5, &ArenaBonus::ABEssenceBonus, 0.05},
      {250, &ArenaBonus::ABDemonsBonuses, 0.505},
      {250, &ArenaBonus::ABDungeonBonuses, 0.005},
      {249, &ArenaBonus::ABDungeonBonuses, 0},
      {600, &ArenaBonus::ABAlchemyBonuses, 0.2525},
      {600, &ArenaBonus::ABArenaDmgBonus, 5.26},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // A fresh scene per row is needed: a recompute leaves bonuses above the level as they are, so
    // the 0.005 from level 250 would survive into the row for 249.
    ArenaScene s;
    s.am->ArenaLevelS = c.level;
    ArenaBonus& ab = s.Get<ArenaBonus>();
    ab.CurrentArenaBonuses();
    EXPECT_NEAR(ab.*c.field, c.value, 1e-12);
  }
}

TEST(ArenaBonus, ValuesKeepTheirSavedFiguresUntilALevelUpOrTheWindowRecomputesThem) {
  ArenaScene s;
  ArenaBonus& ab = s.Get<ArenaBonus>();
  s.am->ArenaLevelS = 120;
  ab.ABRefillBonus = 1.5;      // as a save left it
  ab.ABAlchemyBonuses = 0.75;  // above the level: never touched
  // Plain frames must not recompute anything; otherwise the saved 1.5 would turn into 6.05 here.
  s.Frames(3);
  EXPECT_EQ(ab.ABRefillBonus, 1.5);
  s.am->ArenaBonusWindowOpening();
  EXPECT_NEAR(ab.ABRefillBonus, 0.05 * 120 + 0.05, 1e-12);
  // Alchemy unlocks at 500, so at level 120 the recompute passes it by instead of setting it to 0.
  EXPECT_EQ(ab.ABAlchemyBonuses, 0.75);
  // A level gained recomputes them too.
  s.am->ArenaCurrentPoint = s.am->ArenaTargetPoint;
  s.am->ArenaLevelup();
  EXPECT_EQ(s.am->ArenaLevelS, 121);
  EXPECT_NEAR(ab.ABRefillBonus, 0.05 * 121 + 0.05, 1e-12);
  // 0.05 × 121 + 0.05 = 6.10, written as 610%. No frame has run since the level-up, so the call
  // itself rebuilds the text as well.
  EXPECT_NE(ab.BonusText.find("Mana Refill +610%"), std::string::npos);
}

TEST(ArenaBonus, ThePanelTextNamesTheNextMilestoneInTheSizesOfItsBand) {
  struct Case {
    std::int32_t level;
    const char* starts;
    const char* ends;
  };
  // Rows sit on both sides of the band edges at 100, 300 and 500, where the size tags change.
  const Case cases[] = {
      {1, "CURRENT BONUS<size=22><color=white>\nMana Refill +10%</size></color>",
       "%</size></color>\nNEXT BONUS AT LVL 3<size=22><color=white>\nMana Power"},
      {99, "CURRENT BONUS<size=22><color=white>\nMana Refill +500%\nMana Power +500%\nEssence +475%",
       "\nArena Dmg +25%</size></color>\nNEXT BONUS AT LVL 100<size=22><color=white>\nSlimes Essence"},
      {100, "<size=22>CURRENT BONUS<size=18><color=white>\nMana Refill +505%",
       "\nSlimes Essence +0.5%<size=22></color>\nNEXT BONUS AT LVL 150<size=18><color=white>\nDemons Bonuses"},
      {299, "<size=22>CURRENT BONUS",
       "%<size=22></color>\nNEXT BONUS AT LVL 300<size=18><color=white>\nGenerator Bonuses"},
      {300, "<size=18>CURRENT BONUS<size=16><color=white>\nMana Refill +",
       "\nGenerator Bonuses +0.25%<size=18></color>\nNEXT BONUS AT LVL 400<size=16><color=white>\nSlimes Bonuses"},
      {499, "<size=18>CURRENT BONUS",
       "%<size=18></color>\nNEXT BONUS AT LVL 500<size=16><color=white>\nAlchemy Bonuses"},
      {500, "<size=19>CURRENT BONUS<size=17><color=white>\nMana Refill +2,505%", "\nAlchemy Bonuses +0.25%"},
      {600, "<size=19>CURRENT BONUS",
       "%\nDungeon Bonuses +175.5%\nGenerator Bonuses +75.25%\nSlimes Bonuses "
       "+50.25%\nAlchemy Bonuses +25.25%"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    const std::string text = ArenaBonus::BonusTextAt(c.level, StringUtils::DefaultNumberFormat);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(text.rfind(c.starts, 0), 0u) << text;
    const std::string ends = c.ends;
    // Must stop the test here: with a shorter text the unsigned subtraction below would wrap and
    // substr would throw.
    ASSERT_GE(text.size(), ends.size()) << text;
    EXPECT_EQ(text.substr(text.size() - ends.size()), ends) << text;
  }
  // At level 0 nothing is unlocked, so the current part is left out altogether.
  EXPECT_EQ(ArenaBonus::BonusTextAt(0, StringUtils::DefaultNumberFormat),
            "NEXT BONUS AT LVL 1<size=22><color=white>\nMana Refill");
  // The panel shows the text while the bonus window is open.
  ArenaScene s(true);
  s.am->ArenaLevelS = 250;
  s.Get<OpenCloseFeature>().ArenaOpening();
  s.am->ArenaBonusWindowOpening();
  s.Frames(1);
  EXPECT_NE(
      s.am->Display().windowText.find("%\nDemons Bonuses +50.5%\nConjuring Bonuses +25.5%\nDungeon Bonuses +0.5%"),
      std::string::npos)
      << s.am->Display().windowText;
}

}  // namespace
}  // namespace vork::test
