// The arena's state and its fighters: start values, stats, the three level-ups, the fees and the nuke.
#include <gtest/gtest.h>

#include <cmath>

#include "ArenaScene.h"

namespace vork::test {
namespace {

using Fighter = ArenaMain::Fighter;

// Writes levels, points, tokens and best totals straight into the fields of a headless arena,
// calls one of its actions and compares the fields afterwards. The level-up calls spend points or
// experience against a stored target, while the stats calls derive attack, piercing and multiplier
// from the level, so they must run after a level is set by hand. A pit entry charges quest tokens
// and starts a fight, but once the nuke window has been opened the same call pays out the stored
// best run instead. Scenes start at stage 700, where both are open, unless a test passes its own
// stage.
TEST(ArenaLevels, ANewGameStartsAtLevelZeroWithItsFightersAtLevelOne) {
  ArenaScene s;
  const ArenaMain& a = *s.am;
  EXPECT_EQ(a.ArenaLevelS, 0);
  EXPECT_EQ(a.ArenaCurrentPoint, 0);
  EXPECT_EQ(a.ArenaTargetPoint, 50);
  EXPECT_EQ(a.MonsterPitFee(Fighter::Warrior), 500);
  EXPECT_EQ(a.MonsterPitFee(Fighter::DarkShadow), 500);
  EXPECT_EQ(a.WarriorLevel, 1);
  EXPECT_EQ(a.WarriorTargetExp, 20);
  EXPECT_EQ(a.DarkShadowTargetExp, 10);
  EXPECT_EQ(a.WarriorCurrentHP, 150);
  EXPECT_EQ(a.DarkShadowCurrentTimer, 75);
  EXPECT_EQ(a.DarkShadowMaxTimer, 100);
  EXPECT_EQ(a.WarriorMonsterPitMaxHP, 500);
  EXPECT_EQ(a.DarkShadowChampionPitMaxHP, 1000);
  EXPECT_EQ(a.WarriorChampionPitRoundReset, 1);
  // The stats a level-1 fighter has with no bonus are the start values.
  s.am->WarriorStats();
  // Both stats calls must leave the start values as they are. For the warrior at level 1 that is
  // (2 × 1 + 98) × 1 = 100 attack.
  s.am->DarkShadowStats();
  EXPECT_EQ(a.WarriorAttack, 100);
  EXPECT_EQ(a.DarkShadowAttack, 50);
  EXPECT_EQ(a.WarriorSpeed, 2);
  EXPECT_EQ(a.WarriorCritDmg, 0.5);
  EXPECT_EQ(a.DarkShadowFreezeDuration, 2);
}

// Each level is paid from the points at hand and raises the target by 50. With 149 points the
// first level takes 50, and the 99 left fall one short of the new target of 100. With 10,000,
// nineteen levels take 9,500 and the 500 left do not reach 1,000.
TEST(ArenaLevels, ArenaPointsBuyLevelsAtMostAHundredACall) {
  struct Case {
    double points;
    int level;
    double left, target;
  };
  // 50 × level + 50 each: 50 points give level 1; 9,500 the first nineteen; 100 levels cost 252,500.
  for (const Case c : {Case{50, 1, 0, 100}, Case{149, 1, 99, 100}, Case{10000, 19, 500, 1000},
                       Case{300000, 100, 300000 - 252500.0, 5050}}) {
    ArenaScene s;
    s.am->ArenaCurrentPoint = c.points;
    s.am->ArenaLevelup();
    EXPECT_EQ(s.am->ArenaLevelS, c.level) << c.points;
    EXPECT_EQ(s.am->ArenaCurrentPoint, c.left) << c.points;
    EXPECT_EQ(s.am->ArenaTargetPoint, c.target) << c.points;
  }
  ArenaScene s;  // the rest waits for the next call
  s.am->ArenaCurrentPoint = 300000;
  s.am->ArenaLevelup();
  s.am->ArenaLevelup();
  // Levels 101 to 109 cost 5,050 to 5,450, together 47,250, so 250 points stay below the next
  // target.
  EXPECT_EQ(s.am->ArenaLevelS, 109);  // 47,500 left buys nine more
}

// Runs the level-ups through the calls held by the raid reward, which must reach this same arena.
// Each balance equals its first target exactly (50, 20 and 10), so one level each also shows that
// meeting the target is enough.
TEST(ArenaLevels, TheTerraScraperShareEndsInTheArenasLevelUps) {
  ArenaScene s;
  auto& calls = s.Get<WorldRaidReward>().Calls;
  s.am->ArenaCurrentPoint = 50;
  s.am->WarriorCurrentExp = 20;
  s.am->DarkShadowCurrentExp = 10;
  calls.ArenaLevelup();
  calls.WarriorLevelup();
  calls.DarkShadowLevelup();
  EXPECT_EQ(s.am->ArenaLevelS, 1);
  EXPECT_EQ(s.am->WarriorLevel, 2);
  EXPECT_EQ(s.am->DarkShadowLevel, 2);
}

// The cases sit on both sides of the band edges. Going from 99 to 100 adds 200 and from 100 to 101
// adds 500, so level 100 still belongs to the lower band. Dark Shadow's step is half the warrior's
// where both are listed: 20 against 40, and 250 against 500.
TEST(ArenaLevels, TheTargetGrowsByTheBandOfTheNewLevel) {
  struct Case {
    Fighter who;
    int oldLevel;
    double increment;
  };
  for (const Case c :
       {Case{Fighter::Warrior, 1, 20}, Case{Fighter::Warrior, 10, 40}, Case{Fighter::DarkShadow, 10, 20},
        Case{Fighter::Warrior, 99, 200}, Case{Fighter::Warrior, 100, 500}, Case{Fighter::DarkShadow, 100, 250},
        Case{Fighter::Warrior, 749, 74000}, Case{Fighter::Warrior, 750, 187500},
        Case{Fighter::DarkShadow, 99999, 500000.0 * 9999}, Case{Fighter::Warrior, 100000, 5e9 * 10000 * 11}}) {
    EXPECT_EQ(ArenaMain::TargetIncrement(c.who, c.oldLevel), c.increment) << c.oldLevel;
  }
  // Fifty levels a call, the rest kept: 1e9 experience at level 1.
  ArenaScene s;
  s.am->WarriorCurrentExp = 1e9;
  s.am->WarriorLevelup();
  EXPECT_EQ(s.am->WarriorLevel, 51);
  // More experience than the target is left, so the cap of fifty ended the call and not a lack of
  // experience.
  EXPECT_GT(s.am->WarriorCurrentExp, s.am->WarriorTargetExp);
  s.am->WarriorLevelup();
  EXPECT_EQ(s.am->WarriorLevel, 101);
}

// Whole fifties count: level 99 still has one, level 100 has two. Piercing equals that count and
// the multiplier is one more, so 49 gives 0 and 1 while 100 gives 2 and 3.
TEST(ArenaLevels, PiercingAndTheMultiplierComeEveryFiftyLevels) {
  struct Case {
    int level;
    double piercing, multi;
  };
  for (const Case c : {Case{49, 0, 1}, Case{50, 1, 2}, Case{99, 1, 2}, Case{100, 2, 3}}) {
    ArenaScene s;
    s.am->WarriorLevel = s.am->DarkShadowLevel = c.level;
    s.am->WarriorStats();
    s.am->DarkShadowStats();
    EXPECT_EQ(s.am->WarriorPiercing, c.piercing) << c.level;
    EXPECT_EQ(s.am->DarkShadowMulti, c.multi) << c.level;
  }
}

TEST(ArenaLevels, TheLevelFactorIsReckonedInSinglePrecision) {
  // 1 + 2/100 in floats is 1.0199999809..., not the double 1.02.
  EXPECT_EQ(ArenaMain::LevelFactor(3), static_cast<double>(1.0f + 2.0f / 100.0f));
  // Guards the rounding itself: reckoning the factor in doubles would give 1.02 and fail here.
  EXPECT_NE(ArenaMain::LevelFactor(3), 1.02);
  ArenaScene s;
  s.am->WarriorLevel = 3;
  s.am->WarriorStats();
  // The float factor is widened first and then multiplied by 104 in double precision; the order
  // matters because the comparison is exact.
  EXPECT_EQ(s.am->WarriorAttack, (2 * 3 + 98) * static_cast<double>(1.0f + 0.02f));
}

TEST(ArenaFees, EachEntryOrNukeOfTheDayRaisesTheFeeAndTheNukePrice) {
  ArenaScene s;
  ArenaMain& a = *s.am;
  s.gm->QuestToken = 100000;
  a.WarriorMonsterPitEntry();
  EXPECT_EQ(s.gm->QuestToken, 99500);
  // Leaving the fight does not take the entry back: the fee stays raised from 500 to 1,000, and
  // the nuke costs twice the fee.
  a.ArenaFightExit();
  EXPECT_EQ(a.MonsterPitFee(Fighter::Warrior), 1000);
  EXPECT_EQ(a.NukePrice(Fighter::Warrior), 2000);
  // From here on the same entry call is a nuke, so the next one takes 2,000 and not 1,000: 99,500
  // becomes 97,500.
  a.NukeWindowOpening();
  a.WarriorMonsterPitEntry();  // a nuke counts as an entry
  EXPECT_EQ(s.gm->QuestToken, 97500);
  EXPECT_EQ(a.MonsterPitFee(Fighter::Warrior), 1500);
  EXPECT_EQ(a.MonsterPitFee(Fighter::DarkShadow), 500);  // each fighter counts its own
  EXPECT_EQ(a.NukePrice(Fighter::DarkShadow), 1000);
  s.Get<PlazaPrestige>().ArenaNukePrice = 25;
  // The reduction is a share of the price, not a fixed sum: 25 takes 5% off, so 1,000 becomes 950
  // and, after one entry, 2,000 becomes 1,900.
  EXPECT_EQ(a.NukePrice(Fighter::DarkShadow), 950);
  a.DSMonsterPitDailyEntry = 1;
  EXPECT_EQ(a.NukePrice(Fighter::DarkShadow), 1900);
  // Reductions past the whole price make the nuke free, never a refund.
  s.Get<AcceptChallenge>().Challenge14Completion = 20;
  EXPECT_EQ(a.NukePrice(Fighter::DarkShadow), 0);
}

TEST(ArenaFees, ANukePaysTheBestRunAgainWithoutAFight) {
  ArenaScene s;
  ArenaMain& a = *s.am;
  s.gm->QuestToken = 5000;
  a.NukeWindowOpening();
  a.WarriorMonsterPitEntry();  // best totals 0: the price is paid for nothing
  EXPECT_EQ(s.gm->QuestToken, 4000);
  EXPECT_EQ(a.ArenaToken, 0);
  EXPECT_EQ(a.ArenaCurrentFight, 0);
  // The nuke pays from these best totals, so they are set by hand in place of a played run. The
  // second nuke of the day costs 2,000, and its points and experience are turned into levels
  // within the same call.
  a.WarMonsterPitTotalATWarp = 12;
  a.WarMonsterPitTotalAPWarp = 60;
  a.WarMonsterPitTotalExpWarp = 25;
  a.WarriorMonsterPitEntry();
  EXPECT_EQ(s.gm->QuestToken, 2000);
  EXPECT_EQ(a.ArenaToken, 12);
  EXPECT_EQ(a.ArenaLevelS, 1);  // 60 points: level 1, 10 left
  EXPECT_EQ(a.ArenaCurrentPoint, 10);
  EXPECT_EQ(a.WarriorLevel, 2);  // 25 experience: level 2, 5 left
  EXPECT_EQ(a.WarriorCurrentExp, 5);
  EXPECT_EQ(a.WarMonsterPitTotalAT, 0);  // no run total changes
  a.WarriorMonsterPitEntry();            // 3,000 > 2,000 quest tokens: nothing
  EXPECT_EQ(s.gm->QuestToken, 2000);
}

// Each gate is tried one stage below and exactly at its limit. The 5,000 quest tokens cover the
// fees, so only the stage can refuse an entry.
TEST(ArenaFees, ThePitsOpenAt550AndTheNukeAt625) {
  for (const double stage : {549.0, 550.0}) {
    ArenaScene s(false, stage);
    s.gm->QuestToken = 5000;
    s.am->WarriorMonsterPitEntry();
    EXPECT_EQ(s.am->ArenaCurrentFight, stage >= 550 ? 1 : 0) << stage;
    // Ends the first fight so that the second entry starts from none; the current fight then reads
    // 4 for Dark Shadow's champion pit, where the warrior's monster pit gave 1.
    s.am->ArenaFightExit();
    s.am->DarkShadowChampionPitEntry();
    EXPECT_EQ(s.am->ArenaCurrentFight, stage >= 550 ? 4 : 0) << stage;
  }
  for (const double stage : {624.0, 625.0}) {
    ArenaScene s(false, stage);
    s.am->NukeWindowOpening();
    EXPECT_EQ(s.am->NukeWindowOn, stage >= 625 ? 1 : 0) << stage;
    // The button text is read from the display, which has to be filled again after the stage and
    // window are set.
    s.am->FillDisplay();
    EXPECT_EQ(s.am->Display().nukeButton, stage >= 625 ? "Pit" : "LOCKED") << stage;
  }
}

}  // namespace
}  // namespace vork::test
