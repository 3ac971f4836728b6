// The class descriptions: the head of each trait stage at the rounded level that reaches it, the bonus lines
// from their levels, the cached number texts (two decimals below level 500), the talents that reach the
// Conjurer's and the Cultist's heads, and the locked classes' texts.
#include <gtest/gtest.h>

#include <string>

#include "ClassesScene.h"
#include "classes/ClassesTooltip.h"

namespace vork {
namespace {

using test::ClassesScene;
namespace cl = classes;

// The trait heads are the fixed opening of the expected descriptions, blank line included. By the
// text's own numbers the Battle Mage's cap is reached at level 500, after five steps of 0.1 s.
const std::string kBattleMageTrait = "Perma Trait\nStage enemy respawn -0.1s / 100 level (max 0.5s)\n\n";
// At 0.01 per 10 levels, the 1.5 divider takes 50 steps, so it is reached at level 500.
const std::string kDruidTrait = "Perma Trait\nDivides refill timer by 1 + (0.01 / 10 levels), up to a 1.5 divider\n\n";
// Stops before the level count because the Conjurer talent shortens it: 15 levels at talent 0, 15
// - 2 * 5 = 5 at talent 5. Each case adds the count itself.
const std::string kConjurerTrait = "Perma Trait\n+1 Demons per Conjuring Spell cast / ";
const std::string kNecromancerTrait = "Perma Trait\n+1% Demonic essence / 5 level\n\n";

TEST(ClassTooltips, EachHeadAndLineFromItsLevel) {
  struct Case {
    std::int32_t cls;
    // Fractional on purpose: the head goes by the rounded level, the bonus lines by the level
    // itself. At 74.5 the head reads 74, yet Off/Def is 5 * 74.5 = 372.5, shown as +373%.
    double level;
    // Cultist talent 5 scales both numbers of that class's head by 1.05: 1.00% becomes 1.05% and
    // the 95.00% cap becomes 99.75%. Its cases therefore spell the head out instead of sharing a
    // constant.
    std::int32_t conjurerTalent, cultistTalent;
    std::string description;
  };
  // Neighbouring levels pin each change of form. Triple Summon gains 0.1% per level past 200, so
  // it reaches 50% at 700 and still prints decimals there; at 701 it is held at 50% and prints
  // none.
  const Case cases[] = {
      {cl::kBattleMage, 74, 0, 0, kBattleMageTrait + "Trait unlock at level 75\n\nBonuses\nOff/Def +370%"},
      // 74.5 rounds to 74: still the first head
      {cl::kBattleMage, 74.5, 0, 0, kBattleMageTrait + "Trait unlock at level 75\n\nBonuses\nOff/Def +373%"},
      {cl::kBattleMage, 150, 0, 0,
       kBattleMageTrait + "Trait\n+50% Battle Mage Exp if Sub Class is Druid\n\nBonuses\n\nOff/Def +750%\nGold +100%"},
      {cl::kDruid, 59, 0, 0,
       kDruidTrait +
           "Trait\n+50% Druid Exp if Main Class is Battle Mage\n2nd trait unlock at level 60\n\nBonuses\nMana Refill "
           "+295%\nSpirit Refill (Demons) +147.50%\nHell Mana Refill +18%"},
      {cl::kDruid, 60, 0, 0,
       kDruidTrait + "Trait\n+50% Druid Exp if Main Class is Battle Mage\n+50% Druid Exp if Sub Class is "
                     "Conjurer\n\nBonuses\nMana "
                     "Refill +300%\nSpirit Refill (Demons) +150.00%\nHell Mana Refill +20%"},
      {cl::kConjurer, 34, 0, 0,
       kConjurerTrait + "15 level\n\nTrait unlock at level 35 & 85</b>\n\nBonuses\nConjuring Cost -17.00%"},
      {cl::kConjurer, 50, 0, 0,
       kConjurerTrait +
           "15 level\n\nTrait\n+50% Conjurer Exp if Main Class is Druid\n2nd trait unlock at level 85\n\nBonuses\n"
           "Conjuring Cost -25.00%"},
      {cl::kConjurer, 51, 5, 0,
       kConjurerTrait +
           "5 level\n\nTrait\n+50% Conjurer Exp if Main Class is Druid\n2nd trait unlock at level 85\n\nBonuses\n"
           "Conjuring Cost -25.50%\nConjuring Bonus +1%"},
      {cl::kConjurer, 500, 0, 0,
       kConjurerTrait +
           "15 level\n\nTrait\n+50% Conjurer Exp if Main Class is Druid\n+50% Conjurer Exp if Sub Class is Demonist\n\n"
           "Bonuses\nConjuring Cost -250%\nConjuring Bonus +450%"},
      {cl::kCultist, 49, 0, 0,
       "Perma Trait\n- 1.00% Dungeon HP / 10 level (max 95.00%)\n\nTrait unlock at level 50\n\nBonuses\nDungeon Dmg "
       "+245%"},
      {cl::kCultist, 101, 0, 5,
       "Perma Trait\n- 1.05% Dungeon HP / 10 level (max 99.75%)\n\nTrait\n+50% Cultist Exp if Main Class is Animist\n\n"
       "Bonuses\nDungeon Dmg +505%\nDungeon Bonus +0.50%"},
      {cl::kNecromancer, 100, 0, 0, kNecromancerTrait + "Trait unlock at level 101\n\nBonuses\nBattlefield Dmg +500%"},
      {cl::kNecromancer, 700, 0, 0,
       kNecromancerTrait +
           "Trait\n+50% Necromancer Exp if Main Class is Machinist\n\nBonuses\nBattlefield Dmg +3,500%\nSummon Qty "
           "+600%\nTriple Summon +50.00%"},
      {cl::kNecromancer, 701, 0, 0,
       kNecromancerTrait +
           "Trait\n+50% Necromancer Exp if Main Class is Machinist\n\nBonuses\nBattlefield Dmg +3,505%\nSummon Qty "
           "+601%\nTriple Summon +50%"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << cl::Of(k.cls).part << " " << k.level);
    // A fresh scene per case keeps levels and talents from leaking into the next one.
    ClassesScene s;
    // Must come before the level under test is set, or it would overwrite it with 400.
    s.AllAt(400);  // every class unlocked
    s.c().LevelOf(k.cls) = k.level;
    s.t().ConjurerPermaLevel = k.conjurerTalent;
    s.t().CultistPermaLevel = k.cultistTalent;
    // Runs after both talent levels are set and before the click, so that the description is built
    // from the bonuses of this case.
    s.t().PermaTalentBonuses();
    ClassesTooltip& tip = s.Get<ClassesTooltip>();
    tip.Click(k.cls);
    EXPECT_EQ(tip.ClassesDescription, k.description);
  }
}

// Picking a class writes how it gains experience; a locked class's own button writes what it needs and
// leaves the description; the description of a class still locked writes nothing at all.
TEST(ClassTooltips, LockedClassesTellWhatTheyNeed) {
  // No levels are raised here, so the Battle Mage is open while the Conjurer, Necromancer and
  // Machinist are still locked.
  ClassesScene s;
  ClassesTooltip& tip = s.Get<ClassesTooltip>();
  tip.ClickBattleMage();
  EXPECT_EQ(tip.ClassesInfoText, "Battle Mage gains exp as you kill enemy\n(stage ^ (1 + (stage / 1000)))");
  // A copy, not a reference: the later checks need the text as it stood before the locked clicks.
  const std::string description = tip.ClassesDescription;
  tip.ClickMachinistLocked();
  EXPECT_EQ(tip.ClassesInfoText, "Battle Mage 250 & Conjurer 225 & Beastmaster 150");
  EXPECT_EQ(tip.ClassesDescription, description);
  // The ordinary button of a locked class: the info text left by the Machinist must survive as
  // well as the description.
  tip.ClickNecromancer();
  EXPECT_EQ(tip.ClassesInfoText, "Battle Mage 250 & Conjurer 225 & Beastmaster 150");
  EXPECT_EQ(tip.ClassesDescription, description);
  tip.ClickConjurerLocked();
  EXPECT_EQ(tip.ClassesInfoText, "Battle Mage 50 & Druid 25");
  // The Conjurer's text from the click before must still stand.
  tip.ClickLocked(cl::kBattleMage);
  EXPECT_EQ(tip.ClassesInfoText, "Battle Mage 50 & Druid 25") << "the Battle Mage has no locked form";
}

}  // namespace
}  // namespace vork
