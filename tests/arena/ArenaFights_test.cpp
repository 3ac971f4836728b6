// The pits' fights on the game's own timers (0.05 s frames, scripted rolls): Monster Pit runs of both fighters
// in normal and light-speed mode, the piercing chain, the Champion Pit's day, the exit and the load.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "ArenaScene.h"
#include "prestige/ChallengeCatalogue.h"
#include "ui/Panel.h"

namespace vork::test {
namespace {

// Steps until the fighter's next won round has been paid; false when none came within `limit` seconds.
bool UntilRoundWon(ArenaScene& s, double limit = 30) {
  // Cleared first, or the mark of a round won before the call would be taken for a new win.
  s.am->LastRound = {};
  for (double t = 0; t < limit; t += 0.05) {
    s.runtime->Step(0.05f);
    if (s.am->LastRound.shown) return true;
  }
  return false;
}

// Tokens grow by two with each started block of ten rounds: rounds 1 to 10 pay 2, round 11 pays 4
// and round 21 pays 6. Experience equals the round number, while the arena point stays at one.
TEST(ArenaMonsterPit, ARoundPaysExperienceTokensByTensAndAPoint) {
  struct Case {
    int round;
    double tokens;
  };
  for (const Case c : {Case{1, 2}, Case{10, 2}, Case{11, 4}, Case{21, 6}}) {
    ArenaScene s;
    s.gm->QuestToken = 500;
    s.am->WarriorMonsterPitEntry();
    ASSERT_EQ(s.am->ArenaCurrentFight, 1);
    EXPECT_EQ(s.gm->QuestToken, 0);
    // Only the round number changes; the monster keeps the hit points the entry gave it, so the
    // later rounds are won as quickly as the first.
    s.am->WarriorMonsterPitStage = c.round;
    ASSERT_TRUE(UntilRoundWon(s));
    EXPECT_EQ(s.am->ArenaToken, c.tokens) << c.round;
    EXPECT_EQ(s.am->WarMonsterPitTotalATWarp, c.tokens) << c.round;
    EXPECT_EQ(s.am->ArenaCurrentPoint, 1) << c.round;
    EXPECT_EQ(s.am->LastRound.exp, c.round);
    // Each won round also adds one to the Warrior's maximum hit points: 151 after one round, 152
    // after the two rounds of the piercing chain below.
    EXPECT_EQ(s.am->WarriorMaxHP, 151);
  }
}

TEST(ArenaMonsterPit, AWarriorTooWeakToKillLosesAfter150Hits) {
  for (const bool light : {false, true}) {
    ArenaScene s;
    if (light) s.LightSpeed();
    s.gm->QuestToken = 500;
    s.am->WarriorMonsterPitEntry();
    // Set after the entry, so that it applies to the running fight. With no damage dealt the round
    // cannot be won, and the run can end only by the Warrior's loss.
    s.am->WarriorAttack = 0;
    const double t = s.UntilFightEnds();
    EXPECT_EQ(s.am->ArenaCurrentFight, 0) << light;
    EXPECT_EQ(s.am->WarriorCurrentHP, 0) << light;
    EXPECT_EQ(s.am->MonsterPitWarriorLastRound, 1) << light;
    // The monster's hit waits a step whenever the Warrior hits: a little over 150 s of fight time, which
    // light speed runs in a few seconds.
    if (light) {
      // The same fight has to end the same way in both modes; only the elapsed time of the runtime
      // differs.
      EXPECT_LT(t, 10) << light;
    } else {
      EXPECT_GT(t, 150);
      EXPECT_LT(t, 160);
    }
  }
}

// A 500-hit-point monster killed by one hit while one piercing charge is left.
struct PiercingRun : ArenaScene {
  // The entry comes first because it starts the fight; the charge, the damage and the attack
  // progress are then overwritten before any step has run.
  explicit PiercingRun(double damage) {
    gm->QuestToken = 500;
    am->WarriorMonsterPitEntry();
    am->PiercingLeft = 1;
    am->WarriorAttack = damage;
    // AttackSpeedBase counts up towards WarriorSpeed and a hit falls when it gets there, so a gap
    // of 0.05 is closed by a single 0.05 s step.
    am->AttackSpeedBase = am->WarriorSpeed - 0.05;  // the hit falls in the first step
  }
  // Steps until one of the two follow-ups is queued: the plain next round, which brings a fresh
  // monster, or the piercing one, which brings a monster already wounded by the overflow. It gives
  // up silently after 20 steps (1 s), so the caller has to check which of the two is waiting.
  void UntilChainEnds() {
    for (int k = 0; k < 20 && !am->IsInvoking("WarriorMonsterPitFightNextRound") &&
                    !am->IsInvoking("WarriorMonsterPitFightNextRoundPiercing");
         ++k)
      runtime->Step(0.05f);
  }
};

// Monsters here grow by a tenth per round: 500, 550, 605. A hit of 1200 leaves 700 over, which
// pays for round 2 and leaves 150; with the one charge gone, that rest is dropped. A hit of 1000
// leaves 500, too little for round 2, so that round begins at 550 − 500 = 50.
TEST(ArenaMonsterPit, APiercingHitCarriesItsOverflowIntoTheNextRounds) {
  {
    PiercingRun s(1200);  // 700 over; 700 >= 550 kills round 2 too, 150 left without a charge
    s.UntilChainEnds();
    EXPECT_EQ(s.am->WarriorMonsterPitStage, 2);
    EXPECT_EQ(s.am->ArenaToken, 4);  // rounds 1 and 2 paid
    EXPECT_EQ(s.am->WarriorMaxHP, 152);
    EXPECT_TRUE(s.am->IsInvoking("WarriorMonsterPitFightNextRound"));
    // The next round starts after a pause of 0.5 s; until then the stage still shows the last
    // round won.
    s.Seconds(0.5);
    EXPECT_EQ(s.am->WarriorMonsterPitStage, 3);
    EXPECT_DOUBLE_EQ(s.am->WarriorMonsterPitHP, 605);  // a fresh monster
    EXPECT_EQ(s.am->WarriorOverDamage, 0);
    EXPECT_TRUE(s.am->IsInvoking("WarriorMonsterPitFight"));
  }
  {
    PiercingRun s(1000);  // 500 over is below 550: round 2 starts wounded
    s.UntilChainEnds();
    // Only round 1 is paid, since the overflow wounds the second monster without killing it.
    EXPECT_EQ(s.am->ArenaToken, 2);
    EXPECT_TRUE(s.am->IsInvoking("WarriorMonsterPitFightNextRoundPiercing"));
    s.Seconds(0.5);
    EXPECT_EQ(s.am->WarriorMonsterPitStage, 2);
    EXPECT_DOUBLE_EQ(s.am->WarriorMonsterPitHP, 50);
  }
  {
    PiercingRun s(1000);  // leaving in the pause after the chain starts no further round
    s.UntilChainEnds();
    // The piercing start is still queued at this point. The exit has to cancel it, or a round
    // would begin with no fight entered.
    s.am->ArenaFightExit();
    s.Seconds(2);
    EXPECT_EQ(s.am->ArenaCurrentFight, 0);
    EXPECT_EQ(s.am->WarriorMonsterPitStage, 1);
    EXPECT_EQ(s.am->MonsterPitWarriorLastRound, 1);
    EXPECT_FALSE(s.am->IsInvoking());
  }
}

// A loss is carried out by a delayed call. If the exit left that call queued, it would fire during
// the next run and end a fight it does not belong to.
TEST(ArenaMonsterPit, LeavingInTheLossPauseCannotEndTheNextRun) {
  ArenaScene s;
  s.gm->QuestToken = 1000;
  s.am->WarriorMonsterPitEntry();
  s.am->WarriorAttack = 0;
  s.am->WarriorCurrentHP = 1;
  // Stops on the very step that brings the hit points to 0, so that the loss is still waiting when
  // the exit comes.
  for (int k = 0; k < 40 && s.am->WarriorCurrentHP > 0; ++k) s.runtime->Step(0.05f);
  ASSERT_TRUE(s.am->IsInvoking("ArenaFightLost"));
  s.am->ArenaFightExit();
  s.am->DarkShadowMonsterPitEntry();
  ASSERT_EQ(s.am->ArenaCurrentFight, 2);
  // Time enough for a left-over loss call to go off; the Dark Shadow's fight must still be running
  // afterwards.
  s.Seconds(1);
  EXPECT_EQ(s.am->ArenaCurrentFight, 2);
}

// The scripted rolls are counted, so the number of draws tells whether a hit asked for a freeze at
// all. With a chance of 1, every draw that is made freezes.
TEST(ArenaMonsterPit, AFreezeStopsTheTimerAndIsRolledAgainOnlyWhenNearlyOver) {
  ArenaScene s;
  s.gm->QuestToken = 500;
  s.am->DarkShadowMonsterPitEntry();
  // Far too weak to kill, so the whole test stays within one round and no won round disturbs the
  // timer or the freeze count.
  s.am->DarkShadowAttack = 0.001;
  s.am->DarkShadowSpeed = 0.5;  // a hit about every ten steps
  s.am->DarkShadowFreezeChance = 1;
  for (int k = 0; k < 20 && s.rolls.Draws() == 0; ++k) s.Frames(1, 0.05f);
  ASSERT_EQ(s.rolls.Draws(), 1u);  // the first hit freezes for 2 s
  EXPECT_EQ(s.am->DSFreezeCount, 1);
  // Taken just after the first freeze began, as the mark that the frozen timer must not leave.
  const double timer = s.am->DarkShadowCurrentTimer, hp = s.am->DarkShadowMonsterPitHP;
  s.Frames(38, 0.05f);  // three more hits with more than 0.2 s of freeze left: no roll, no time taken
  EXPECT_EQ(s.rolls.Draws(), 1u);
  EXPECT_EQ(s.am->DarkShadowCurrentTimer, timer);
  // Three hits of 0.001 take 0.003, while two would take only 0.002. The bound of 0.0025 therefore
  // proves that hits go on during a freeze and allows for rounding.
  EXPECT_LT(s.am->DarkShadowMonsterPitHP, hp - 0.0025);
  for (int k = 0; k < 10 && s.rolls.Draws() == 1; ++k) s.Frames(1, 0.05f);
  ASSERT_EQ(s.rolls.Draws(), 2u);  // the freeze nearly over: the next hit rolls, and freezes anew
  EXPECT_EQ(s.am->DSFreezeCount, 2);
  EXPECT_GT(s.am->TimerFrozen, 1.9);
  // Some time did pass on the clock between the first freeze and the second.
  EXPECT_LT(s.am->DarkShadowCurrentTimer, timer);
}

// The timer is compared with its maximum of 100 before the half second is added, and the sum is
// not cut back: 99.8 becomes 100.3, while exactly 100 gains nothing.
TEST(ArenaMonsterPit, AWonRoundAddsHalfASecondWhileBelowTheMaximum) {
  struct Case {
    double before, after;
  };
  for (const Case c : {Case{99.8, 100.3}, Case{100, 100}, Case{40, 40.5}}) {
    ArenaScene s;
    s.gm->QuestToken = 500;
    s.am->DarkShadowMonsterPitEntry();
    s.am->DarkShadowCurrentTimer = c.before;
    // Called directly, so no fight step runs in between and takes time off the timer.
    s.am->DarkShadowMonsterPitFightNextRound();
    EXPECT_DOUBLE_EQ(s.am->DarkShadowCurrentTimer, c.after) << c.before;
    EXPECT_DOUBLE_EQ(s.am->DarkShadowMonsterPitMaxHP, 300 * 1.08);
  }
}

// The timer has less than one step left and the killing hit falls in that same step. The win has
// to count before the timer's end, or the round would be paid and lost at once.
TEST(ArenaMonsterPit, ARoundWonInTheTimersLastStepStands) {
  ArenaScene s;
  s.gm->QuestToken = 500;
  s.am->DarkShadowMonsterPitEntry();
  s.am->DarkShadowCurrentTimer = 0.03;
  s.am->DarkShadowMonsterPitHP = 1;
  s.am->AttackSpeedBase = s.am->DarkShadowSpeed - 0.05;
  s.Frames(1, 0.05f);
  EXPECT_EQ(s.am->LastRound.round, 1);
  EXPECT_FALSE(s.am->IsInvoking("ArenaFightLost"));
  // Longer than the 0.5 s pause, so round 2 has begun by now.
  s.Seconds(0.6);
  EXPECT_EQ(s.am->ArenaCurrentFight, 2);
  EXPECT_EQ(s.am->DarkShadowMonsterPitStage, 2);
  EXPECT_LT(s.am->DarkShadowCurrentTimer, 0.5);  // the next round's half second, running down
}

// The normal step does not look at ArenaCurrentFight before it pays a round: with the number set
// to 0, a killing hit still counts as a win.
TEST(ArenaMonsterPit, ANormalDarkShadowStepWinsItsRoundWhateverTheFightNumber) {
  ArenaScene s;
  s.gm->QuestToken = 500;
  s.am->DarkShadowMonsterPitEntry();
  // Drops the queued steps, so that the one called by hand below is the only one to run.
  s.am->CancelInvoke();
  s.am->ArenaCurrentFight = 0;
  s.am->DarkShadowMonsterPitHP = 1;
  s.am->AttackSpeedBase = s.am->DarkShadowSpeed - 0.05;
  s.am->LastRound = {};
  s.am->DarkShadowMonsterPitFight();
  EXPECT_TRUE(s.am->LastRound.shown);
}

TEST(ArenaMonsterPit, ALossLeavesTheBonusWindowOpenAndOnlyTheChampionExitClosesIt) {
  struct Case {
    const char* how;
    ArenaMain::Window before, after;
  };
  // A loss closes the Info window but spares the bonus window, whereas leaving the Champion Pit
  // closes the bonus window too.
  for (const Case c : {Case{"loss", ArenaMain::Window::ArenaBonus, ArenaMain::Window::ArenaBonus},
                       Case{"loss", ArenaMain::Window::Info, ArenaMain::Window::None},
                       Case{"champion exit", ArenaMain::Window::ArenaBonus, ArenaMain::Window::None}}) {
    ArenaScene s;
    s.gm->QuestToken = 1000;
    if (std::string_view(c.how) == "loss") {
      s.am->WarriorMonsterPitEntry();
      s.am->WarriorAttack = 0;
      // The monster's first hit ends the run; the two seconds below cover that hit and the pause
      // before the loss is carried out.
      s.am->WarriorCurrentHP = 1;
      s.am->ShownWindow = c.before;
      s.Seconds(2);
    } else {
      s.am->WarriorChampionPitEntry();
      s.am->ShownWindow = c.before;
      s.am->ArenaFightExit();
    }
    EXPECT_EQ(s.am->ArenaCurrentFight, 0) << c.how;
    EXPECT_FALSE(s.am->PitWindowShown()) << c.how;
    EXPECT_EQ(s.am->ShownWindow, c.after) << c.how << " " << static_cast<int>(c.before);
  }
}

// Light speed runs the fight in chained calls of many steps each. The pending calls are counted
// because more than one can wait at a time, and an exit has to remove all of them.
TEST(ArenaLightSpeed, ACallRunsAHundredStepsAndCountsTheCallsItLeaves) {
  ArenaScene s;
  s.LightSpeed();
  s.gm->QuestToken = 500;
  s.am->WarriorMonsterPitEntry();
  EXPECT_EQ(s.am->PendingLightSpeedCalls(), 1);
  // Removes the call queued by the entry, so the calls counted below all come from the one made by
  // hand.
  s.am->CancelInvoke();
  s.am->WarriorAttack = 1e9;
  s.am->WarriorSpeed = 100;  // one hit in this call, at its tenth step
  // The gap of 0.5 takes ten steps of 0.05 to close.
  s.am->AttackSpeedBase = 100 - 0.5;
  s.am->WarriorMonsterPitFight();
  EXPECT_EQ(s.am->WarriorMonsterPitStage, 2);
  // The next round's call and the one after step 48 both wait: two, under their own names.
  EXPECT_EQ(s.am->PendingLightSpeedCalls(), 2);
  EXPECT_LT(s.am->WarriorMonsterPitHP, s.am->WarriorMonsterPitMaxHP);  // the new round went on in the same call
  s.am->ArenaFightExit();
  EXPECT_EQ(s.am->PendingLightSpeedCalls(), 0);
  EXPECT_FALSE(s.am->IsInvoking());
}

// In light speed a freeze does not hold the timer; its length becomes a damage factor instead. A
// duration of 5 doubles the attack of 100, so 300 hit points fall to the second hit and the round
// is won within the one call.
TEST(ArenaLightSpeed, ADarkShadowRunWithFreezesHitsHarderInsteadOfStoppingTheClock) {
  ArenaScene s;
  s.LightSpeed();
  s.gm->QuestToken = 1500;
  s.am->DarkShadowMonsterPitEntry();
  s.am->CancelInvoke();
  s.am->DarkShadowFreezeChance = 1;
  s.am->DarkShadowFreezeDuration = 5;  // (5 − 2) / 2 / 1.5 + 1 = 2
  s.am->DarkShadowAttack = 100;
  s.am->AttackSpeedBase = s.am->DarkShadowSpeed - 0.05;
  s.am->DarkShadowMonsterPitFight();
  EXPECT_EQ(s.am->DSFreezeCount, 0);  // zeroed by the won round: 2 × 100 over 300 hit points needs two hits
  EXPECT_EQ(s.am->DarkShadowMonsterPitStage, 2);
  EXPECT_LT(s.am->DarkShadowCurrentTimer, 75);  // the clock ran all the while
  s.am->ArenaFightExit();
  // A whole run to its loss.
  s.am->DarkShadowMonsterPitEntry();
  // With no damage the round cannot be won, so the run lasts until the timer is out.
  s.am->DarkShadowAttack = 0;
  EXPECT_LT(s.UntilFightEnds(), 10);
  EXPECT_EQ(s.am->MonsterPitDarkShadowLastRound, 1);
}

TEST(ArenaChampionPit, AFirstEntryNeedsAThousandQuestTokens) {
  // One token below the fee and exactly the fee: a refused entry takes nothing, starts no fight
  // and leaves the timer at 0.
  for (const int tokens : {999, 1000}) {
    ArenaScene s;
    s.gm->QuestToken = tokens;
    s.am->WarriorChampionPitEntry();
    EXPECT_EQ(s.am->ArenaCurrentFight, tokens >= 1000 ? 3 : 0);
    EXPECT_EQ(s.gm->QuestToken, tokens >= 1000 ? 0 : 999);
    EXPECT_EQ(s.am->ChampionPitTimer, tokens >= 1000 ? 180 : 0);
  }
}

// Compared with the Monster Pit, the experience, tokens and points of a round are five times as
// high: round 11 gives 5 × 11 = 55 experience and 5 × 4 = 20 tokens. The Warrior's base attack
// gains 2 per started ten rounds, so 2 in round 1 and 4 in round 11.
TEST(ArenaChampionPit, RoundsPayFiveTimesAndAddBaseAttack) {
  struct Case {
    int round;
    double exp, tokens, attack;
  };
  for (const Case c : {Case{1, 5, 10, 2}, Case{11, 55, 20, 4}}) {
    ArenaScene s;
    s.gm->QuestToken = 1000;
    s.am->WarriorChampionPitEntry();
    s.am->WarriorChampionPitStage = c.round;
    // One hit point left, so the next hit wins whatever round was written above.
    s.am->WarriorChampionPitHP = 1;
    ASSERT_TRUE(UntilRoundWon(s));
    EXPECT_EQ(s.am->LastRound.exp, c.exp) << c.round;
    EXPECT_EQ(s.am->ArenaToken, c.tokens) << c.round;
    EXPECT_EQ(s.am->ArenaCurrentPoint, 5) << c.round;
    EXPECT_EQ(s.am->WarriorChampionPitAtkBonus, c.attack) << c.round;
    EXPECT_EQ(s.am->WarMonsterPitTotalATWarp, 0);  // no run totals here
  }
  ArenaScene s;  // the Dark Shadow's base attack grows by one per ten rounds
  s.gm->QuestToken = 1000;
  s.am->DarkShadowChampionPitEntry();
  s.am->DarkShadowChampionPitHP = 1;
  ASSERT_TRUE(UntilRoundWon(s));
  EXPECT_EQ(s.am->DarkShadowChampionPitAtkBonus, 1);
  // Fills the texts at once, without a frame, so the log is read in the state the won round left.
  s.am->FillDisplay();
  EXPECT_NE(s.am->Display().roundLog.find("\nDS Base Dmg +1"), std::string::npos);
}

// The Warrior's champion grows by a factor of 1.7 per round: 1500, 2550, 4335. The next-round
// methods are called directly, so no hits or payments play a part.
TEST(ArenaChampionPit, MonstersGrowSteeply) {
  ArenaScene s;
  s.gm->QuestToken = 2000;
  s.am->WarriorChampionPitEntry();
  s.am->WarriorChampionPitFightNextRound();
  EXPECT_DOUBLE_EQ(s.am->WarriorChampionPitMaxHP, 2550);
  s.am->WarriorChampionPitFightNextRound();
  EXPECT_DOUBLE_EQ(s.am->WarriorChampionPitHP, 4335);
  // The round kept for the day moves along with the stage.
  EXPECT_EQ(s.am->WarriorChampionPitRoundReset, 3);
  s.am->ArenaFightExit();
  s.am->DarkShadowChampionPitEntry();
  s.am->DarkShadowChampionPitFightNextRound();
  EXPECT_DOUBLE_EQ(s.am->DarkShadowChampionPitHP, 1600);
}

// A day's run is interrupted by an exit, resumed, lost on time and then reset. Neither the exit
// nor the loss may send the stage back to 1; only the daily reset lets the next entry start over.
// Each of the three entries costs 1,000 tokens.
TEST(ArenaChampionPit, ADayKeepsItsRoundAcrossEntriesUntilTheDailyReset) {
  for (const bool light : {false, true}) {
    ArenaScene s;
    if (light) s.LightSpeed();
    s.gm->QuestToken = 3000;
    s.am->WarriorChampionPitEntry();
    // The stage and the day's kept round are set together, as they are during play.
    s.am->WarriorChampionPitStage = s.am->WarriorChampionPitRoundReset = 7;
    // So many hit points that the Warrior cannot win the round before the 180 s are over; the
    // stage therefore stays 7 throughout.
    s.am->WarriorChampionPitMaxHP = 1e12;
    s.am->WarriorChampionPitHP = 0.4e12;
    s.am->ArenaFightExit();
    EXPECT_EQ(s.am->WarriorChampionPitStageBest, 7) << light;
    s.am->FillDisplay();
    EXPECT_EQ(s.am->Display().pitTexts[2], "Highest Round\n7\nCurrent Round\n7 (40%)") << light;
    s.am->WarriorChampionPitEntry();  // the same day: round 7 at 40 %, a full 180 s
    EXPECT_EQ(s.am->ArenaCurrentFight, 3);
    EXPECT_EQ(s.am->WarriorChampionPitStage, 7);
    EXPECT_EQ(s.am->ChampionPitTimer, 180);
    EXPECT_EQ(s.gm->QuestToken, 1000);
    // The limit lies well above the 180 s of the pit, so it is the pit's own timer that ends the
    // wait.
    s.UntilFightEnds(400);  // the time runs out
    EXPECT_EQ(s.am->ArenaCurrentFight, 0) << light;
    EXPECT_EQ(s.am->ChampionPitTimer, 0);
    EXPECT_EQ(s.am->WarriorChampionPitStage, 7);
    s.Get<DailyReward>().DailyReset();
    s.am->WarriorChampionPitEntry();  // a new day: round 1, a fresh monster
    EXPECT_EQ(s.am->WarriorChampionPitStage, 1) << light;
    EXPECT_EQ(s.am->WarriorChampionPitHP, 1500) << light;
    EXPECT_EQ(s.gm->QuestToken, 0);
  }
}

// A step in which the fighter hits does not check the clock for a loss. The end is therefore
// noticed one step later, when no hit falls.
TEST(ArenaChampionPit, AHitInTheLastStepEarnsOneMoreStep) {
  ArenaScene s;
  s.gm->QuestToken = 1000;
  s.am->WarriorChampionPitEntry();
  s.am->CancelInvoke();
  // Exactly one step of time is left, and the attack is one step from its hit as well.
  s.am->ChampionPitTimer = 0.05;
  s.am->AttackSpeedBase = s.am->WarriorSpeed - 0.05;
  s.am->WarriorChampionPitFight();  // hits as the clock reaches 0
  EXPECT_FALSE(s.am->IsInvoking("ArenaFightLost"));
  // The attack progress started over with the hit, so this step has none and finds the clock run
  // out.
  s.am->WarriorChampionPitFight();
  EXPECT_TRUE(s.am->IsInvoking("ArenaFightLost"));
}

// Round 1 is paid when it is won, but the stage moves on only after the pause. An exit in between
// leaves a beaten monster behind, so the next entry has to go straight to round 2 instead of
// letting round 1 be won again.
TEST(ArenaChampionPit, ARoundLeftInItsPauseIsNotPaidTwice) {
  ArenaScene s;
  s.gm->QuestToken = 2000;
  s.am->WarriorChampionPitEntry();
  s.am->WarriorChampionPitHP = 1;
  ASSERT_TRUE(UntilRoundWon(s));
  s.am->ArenaFightExit();  // in the 0.5 s before round 2
  const double tokens = s.am->ArenaToken;
  s.am->WarriorChampionPitEntry();
  EXPECT_EQ(s.am->WarriorChampionPitStage, 2);
  // A fresh monster of round 2: 1500 × 1.7.
  EXPECT_EQ(s.am->WarriorChampionPitHP, 2550);
  EXPECT_EQ(s.am->ArenaToken, tokens);
}

// A champion counts as beaten only below 0 hit points, not at 0. The entry has to draw the same
// line: taking 0 for a won round would skip round 2 without paying it.
TEST(ArenaChampionPit, AHitLeavingExactlyNothingIsNoWonRoundAcrossAnExit) {
  ArenaScene s;
  s.gm->QuestToken = 2000;
  s.am->WarriorChampionPitEntry();
  s.am->WarriorChampionPitHP = 1;
  ASSERT_TRUE(UntilRoundWon(s));  // round 1 paid; round 2 waits its 0.5 s
  // Passes the pause, so that round 2 is really under way before its hit points are set.
  s.Seconds(0.6);
  ASSERT_EQ(s.am->WarriorChampionPitStage, 2);
  const double tokens = s.am->ArenaToken;
  s.am->WarriorChampionPitHP = s.am->WarriorAttack;  // the next step's hit leaves exactly 0: not yet won
  s.am->AttackSpeedBase = s.am->WarriorSpeed - 0.05;
  s.runtime->Step(0.05f);
  ASSERT_EQ(s.am->WarriorChampionPitHP, 0);
  ASSERT_EQ(s.am->ArenaToken, tokens);
  s.am->ArenaFightExit();
  s.am->WarriorChampionPitEntry();  // the same round, still to be won and paid
  EXPECT_EQ(s.am->WarriorChampionPitStage, 2);
  EXPECT_EQ(s.am->WarriorChampionPitHP, 0);
  EXPECT_EQ(s.am->ArenaToken, tokens);
  // The next hit takes the hit points below 0, and only then is round 2 paid.
  ASSERT_TRUE(UntilRoundWon(s));
  EXPECT_EQ(s.am->LastRound.round, 2);
  EXPECT_GT(s.am->ArenaToken, tokens);
}

// Each entry button is drawn live exactly when its press changes something, and says why when not: the look
// and the four entries ask one question.
TEST(ArenaEntries, AnEntryIsDrawnLiveExactlyWhenItsPressActs) {
  struct Case {
    const char* what;
    int pit;  // 0 and 1 the Monster Pits, 2 and 3 the Champion Pits
    // A plain function pointer is enough, since the lambdas in the table capture nothing.
    void (*set)(ArenaScene&);
    bool acts;
    const char* why;  // a part of the reason shown on hover
  };
  // Rows change only what they need on a scene whose pet stage is high enough for the pits and the
  // nuke. Stage 549 is too low for the Monster Pit and 600 too low for the nuke, and tokens are
  // plentiful there, so the stage alone refuses.
  const Case cases[] = {
      {"monster pit, the fee paid", 0, [](ArenaScene& s) { s.gm->QuestToken = 500; }, true, ""},
      {"monster pit, a token short", 0, [](ArenaScene& s) { s.gm->QuestToken = 499; }, false, "you have 499 QT"},
      {"monster pit below the stage", 1,
       [](ArenaScene& s) {
         s.gm->PetStage = 549;
         s.gm->QuestToken = 5000;
       },
       false, "LOCKED"},
      {"its own fight in the background", 0, [](ArenaScene& s) { s.am->ArenaCurrentFight = 1; }, true, ""},
      {"another pit's fight", 1,
       [](ArenaScene& s) {
         s.gm->QuestToken = 5000;
         s.am->ArenaCurrentFight = 1;
       },
       false, "Another pit"},
      {"nuke, the price paid", 1,
       [](ArenaScene& s) {
         s.am->NukeWindowOn = 1;
         s.gm->QuestToken = 5000;
       },
       true, ""},
      {"nuke below its stage", 0,
       [](ArenaScene& s) {
         s.am->NukeWindowOn = 1;
         s.gm->PetStage = 600;
         s.gm->QuestToken = 5000;
       },
       false, "LOCKED"},
      {"nuke while its own fight runs", 0,
       [](ArenaScene& s) {
         s.am->NukeWindowOn = 1;
         s.gm->QuestToken = 5000;
         s.am->ArenaCurrentFight = 1;
       },
       false, "IN BATTLE"},
      {"champion pit in the nuke view", 2,
       [](ArenaScene& s) {
         s.am->NukeWindowOn = 1;
         s.gm->QuestToken = 5000;
       },
       false, "Can't Nuke Champion"},
      {"champion pit's first run below the stage", 2,
       [](ArenaScene& s) {
         s.gm->PetStage = 500;
         s.gm->QuestToken = 1000;
       },
       false, "LOCKED"},
      // The same day's next run does not ask for the stage again.
      {"champion pit's further run below the stage", 3,
       [](ArenaScene& s) {
         s.gm->PetStage = 500;
         s.gm->QuestToken = 1000;
         s.am->DarkShadowChampionPitReset = 1;
       },
       true, ""},
      {"champion pit's further run, a token short", 2,
       [](ArenaScene& s) {
         s.gm->QuestToken = 999;
         s.am->WarriorChampionPitReset = 1;
       },
       false, "you have 999 QT"},
      {"champion pit, a reset flag below 0", 2,
       [](ArenaScene& s) {
         // The fee is there, so the refusal comes from the flag: −1 is not taken for a further run
         // of the day.
         s.gm->QuestToken = 1000;
         s.am->WarriorChampionPitReset = -1;
       },
       false, "LOCKED"},
  };
  using Press = void (ArenaMain::*)();
  // In the order of the pit numbers, so one index picks both the button's look and its press.
  const Press presses[] = {&ArenaMain::WarriorMonsterPitEntry, &ArenaMain::DarkShadowMonsterPitEntry,
                           &ArenaMain::WarriorChampionPitEntry, &ArenaMain::DarkShadowChampionPitEntry};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ArenaScene s;
    c.set(s);
    // Has to run before the press, because the look must tell beforehand what the press will do.
    s.am->FillDisplay();
    const ArenaDisplay& d = s.am->Display();
    EXPECT_EQ(d.entryOpen[c.pit], c.acts);
    // An empty reason is found in any text, so for the live buttons only the check below says
    // something.
    EXPECT_NE(d.entryTips[c.pit].find(c.why), std::string::npos) << d.entryTips[c.pit];
    if (c.acts) {
      EXPECT_TRUE(d.entryTips[c.pit].empty());
    }
    // Holds what a press can change here. Returning to a fight in the background costs nothing and
    // alters no number, so the pit window's state must be part of it.
    const auto state = [&s] {
      return std::tuple(s.gm->QuestToken, s.am->ArenaCurrentFight, s.am->ArenaToken, s.am->PitWindowShown(),
                        s.am->WarMonsterPitDailyEntry, s.am->DSMonsterPitDailyEntry);
    };
    const auto before = state();
    (s.am->*presses[c.pit])();
    EXPECT_EQ(state() != before, c.acts);
  }
}

TEST(ArenaLoad, ARunningFightGoesOnAfterALoadWithItsStatsAsSaved) {
  for (const bool light : {false, true}) {
    ArenaScene s;
    s.gm->QuestToken = 500;
    s.am->DarkShadowMonsterPitEntry();
    s.am->DarkShadowMonsterPitStage = 4;
    // The load must not work the fighter's stats out again, or the attack would jump in the middle
    // of a fight.
    s.am->DarkShadowAttack = 7;  // not what the stats would give: the load keeps it
    s.am->DarkShadowMonsterPitHP = 1000;
    auto b = s.SavedAndLoaded(light);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->am->ArenaCurrentFight, 2);
    EXPECT_EQ(b->am->DarkShadowAttack, 7);
    EXPECT_FALSE(b->am->PitWindowShown());
    if (light) {
      // In light speed the load itself runs a first call, so the monster is wounded before any
      // step of the runtime.
      EXPECT_LT(b->am->DarkShadowMonsterPitHP, 1000);  // one call at once
      EXPECT_EQ(b->am->PendingLightSpeedCalls(), 1);
    } else {
      EXPECT_TRUE(b->am->IsInvoking("DarkShadowMonsterPitFight"));
      // Long enough for one hit and too short for a second: 1000 − 7 = 993.
      b->Seconds(2.1);
      EXPECT_NEAR(b->am->DarkShadowMonsterPitHP, 993, 1e-6);  // one hit of 7
    }
    EXPECT_EQ(b->am->DarkShadowMonsterPitStage, 4);
  }
  ArenaScene s;  // a fight number of none of the pits is read as none
  // Pits are numbered 1 to 4; with any other number there would be no step to go on with.
  s.am->ArenaCurrentFight = 7;
  auto b = s.SavedAndLoaded();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->am->ArenaCurrentFight, 0);
  EXPECT_FALSE(b->am->IsInvoking());
}

// The load goes into a scene whose own fight is still queued. Steps, chained calls and a waiting
// loss all have to go before the loaded fight starts; otherwise the old Warrior run would play on
// beside it or end it.
TEST(ArenaLoad, ALoadOverARunningFightStopsEverythingOfTheOldOne) {
  struct Case {
    bool light, lossPending;  // the live Warrior run: its steps or chained calls, or its loss in its pause
  };
  for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}}) {
    ArenaScene saved;  // a Dark Shadow run that lasts
    saved.gm->QuestToken = 500;
    saved.am->DarkShadowMonsterPitEntry();
    // Keeps the loaded round from being won, so the Dark Shadow's fight outlasts the watch below.
    saved.am->DarkShadowMonsterPitHP = 1e12;
    ArenaScene live;
    if (c.light) live.LightSpeed();
    live.gm->QuestToken = 500;
    live.am->WarriorMonsterPitEntry();
    if (c.lossPending) {
      live.am->WarriorAttack = 0;
      live.am->WarriorCurrentHP = 1;
      for (int k = 0; k < 40 && live.am->WarriorCurrentHP > 0; ++k) live.runtime->Step(0.05f);
      ASSERT_TRUE(live.am->IsInvoking("ArenaFightLost"));
    } else {
      live.Seconds(0.3);
      ASSERT_TRUE(live.am->IsInvoking());
    }
    // Left-overs of the live fight, set to values other than 0 so that the checks below can see
    // the load clear them.
    live.am->PiercingLeft = 3;
    live.am->WarriorOverDamage = 50;
    live.am->TimerFrozen = 1;
    live.am->Speedatkbonus2 = 2;
    ASSERT_TRUE(saved.LoadedInto(live, c.light)) << c.light;
    EXPECT_EQ(live.am->ArenaCurrentFight, 2) << c.light;
    EXPECT_FALSE(live.am->IsInvoking("ArenaFightLost")) << c.light;
    EXPECT_FALSE(live.am->IsInvoking("WarriorMonsterPitFight")) << c.light;
    EXPECT_EQ(live.am->PiercingLeft, 0) << c.light;
    EXPECT_EQ(live.am->WarriorOverDamage, 0) << c.light;
    if (c.light) {
      EXPECT_EQ(live.am->PendingLightSpeedCalls(), 1);  // one chain, not two (its call at once set its own state)
    } else {
      EXPECT_EQ(live.am->TimerFrozen, 0);
      EXPECT_EQ(live.am->Speedatkbonus2, 0);
    }
    // The loaded Warrior (attack 100 on a 50 HP monster) would win rounds if the old run's steps went on.
    // (Light speed runs the loaded clock out within seconds, so it is watched for less.)
    const int warriorRound = live.am->WarriorMonsterPitStage;
    live.Seconds(c.light ? 0.5 : 3);
    EXPECT_EQ(live.am->ArenaCurrentFight, 2) << c.light;
    EXPECT_EQ(live.am->WarriorMonsterPitStage, warriorRound) << c.light;
    if (c.light) {
      // A second waiting call would mean that the old chain still runs beside the new one.
      EXPECT_LE(live.am->PendingLightSpeedCalls(), 1);
    }
  }
}

TEST(ArenaTexts, TheEntryButtonsSayWhatEachPitCanDo) {
  struct Case {
    int fight;
    bool nuke;
    std::array<const char*, 4> texts;
  };
  // Without a fight the buttons name the price. During one, only the pit being fought in differs
  // from LOCKED: ENTER in the normal view, and in the nuke view the reason why it cannot be nuked.
  const Case cases[] = {
      {0, false, {"Pay 500 QT To Enter", "Pay 500 QT To Enter", "Pay 1,000 QT To Enter", "Pay 1,000 QT To Enter"}},
      {0, true, {"Pay 1,000 QT To Nuke", "Pay 1,000 QT To Nuke", "CAN'T NUKE", "CAN'T NUKE"}},
      {1, false, {"ENTER", "LOCKED", "LOCKED", "LOCKED"}},
      {2, true, {"LOCKED", "IN BATTLE, CAN'T NUKE", "LOCKED", "LOCKED"}},
      {3, true, {"LOCKED", "LOCKED", "CAN'T NUKE", "LOCKED"}},
      {4, false, {"LOCKED", "LOCKED", "LOCKED", "ENTER"}},
  };
  // One scene serves all rows, because each row sets both the fight number and the view before the
  // texts are filled.
  ArenaScene s;
  for (const Case& c : cases) {
    s.am->ArenaCurrentFight = c.fight;
    s.am->NukeWindowOn = c.nuke ? 1 : 0;
    s.am->FillDisplay();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(s.am->Display().entryButtons[i], c.texts[i]) << c.fight << " " << i;
  }
  s.am->NukeWindowOn = 1;
  s.am->ArenaCurrentFight = 0;
  s.am->WarMonsterPitTotalAPWarp = 3;
  s.am->FillDisplay();
  // The nuke view reads the Monster Pit's run totals, so the 3 written above shows up as arena
  // points.
  EXPECT_EQ(s.am->Display().pitTexts[0], "Nuke Reward\n3 AP\n0 AT\n0 Exp");
  EXPECT_EQ(s.am->Display().pitTexts[3], "Can't Nuke Champion Pit");
}

TEST(ArenaTexts, ThePitWindowPicturesTheFightsFighterAndWhatItMeets) {
  ArenaScene s;
  s.am->FillDisplay();
  EXPECT_EQ(s.am->Display().fighterIcon, "");  // no fight yet: the window shows no pictures
  // In the order of the fight numbers: odd ones are the Warrior's, even ones the Dark Shadow's,
  // and from 3 on the opponent is the champion.
  const std::array<std::array<const char*, 2>, 4> sides = {{{"ArenaWarrior", "ArenaPitMonster"},
                                                            {"ArenaDarkShadow", "ArenaPitMonster"},
                                                            {"ArenaWarrior", "ArenaChampion"},
                                                            {"ArenaDarkShadow", "ArenaChampion"}}};
  for (int fight = 1; fight <= 4; ++fight) {
    s.am->ArenaCurrentFight = fight;
    s.am->FillDisplay();
    EXPECT_EQ(s.am->Display().fighterIcon, sides[static_cast<std::size_t>(fight - 1)][0]) << fight;
    EXPECT_EQ(s.am->Display().opponentIcon, sides[static_cast<std::size_t>(fight - 1)][1]) << fight;
  }
}

TEST(ArenaTexts, TheArenaWindowWritesPlainNumbersWholeAndThePitWindowShort) {
  ArenaScene s;
  s.gm->QuestToken = 500;
  s.am->WarriorMonsterPitEntry();
  s.am->WarriorAttack = 1.5e10;
  s.am->WarriorCritDmg = 1e8;
  s.am->WarMonsterPitTotalAPWarp = 2.5e10;
  s.am->FillDisplay();
  // A reference to the scene's own display, so the second FillDisplay shows through it without
  // fetching it again.
  const ArenaDisplay& d = s.am->Display();
  // The line breaks around the number make sure the whole line matches, not a part of a longer
  // figure.
  EXPECT_NE(d.warriorStats.find("\n\n\n15000000000\n\n\n"), std::string::npos) << d.warriorStats;
  // Critical damage is written with the base hit included: (1 + 1e8) × 100 = 10,000,000,100%.
  EXPECT_NE(d.warriorStats.find("\n10000000100%"), std::string::npos) << d.warriorStats;
  // Checks only that the long form is absent; how the pit window shortens the number is left open.
  EXPECT_EQ(d.fightStats.find("10000000100"), std::string::npos) << d.fightStats;
  EXPECT_EQ(d.fightStats.find("15000000000"), std::string::npos) << d.fightStats;
  s.am->NukeWindowOn = 1;
  s.am->FillDisplay();
  EXPECT_EQ(d.pitTexts[0], "Nuke Reward\n25000000000 AP\n0 AT\n0 Exp");
}

// The two locks follow different conditions, the pet stage for the nuke and the challenge for the
// skills. Both are turned round halfway, so a lock that never changes would be noticed.
TEST(ArenaTexts, TheNukeAndSkillsButtonsWearALockWhileTheyCannotOpen) {
  ArenaScene s(true, 600);
  s.Get<OpenCloseFeature>().ArenaOpening();
  s.Frames(2);
  EXPECT_TRUE(s.Element<ui::Panel>("ArenaNukeLock").active);
  EXPECT_FALSE(s.Element<ui::Panel>("ArenaSkillsLock").active);
  s.gm->PetStage = 625;
  s.Get<AcceptChallenge>().CurrentChallenge = challenges::kHardestChallengeEver;
  // The locks are set while frames run, so the new stage and challenge need frames to show.
  s.Frames(2);
  EXPECT_FALSE(s.Element<ui::Panel>("ArenaNukeLock").active);
  EXPECT_TRUE(s.Element<ui::Panel>("ArenaSkillsLock").active);
}

TEST(ArenaTexts, ChallengeFourteenLocksTheSkillsAndTheInfoTextIsWhole) {
  ArenaScene s;
  s.Get<AcceptChallenge>().CurrentChallenge = challenges::kHardestChallengeEver;
  s.am->SkillsWindowOpening();
  // The press is refused without opening anything, in line with the LOCKED text on the button.
  EXPECT_EQ(s.am->ShownWindow, ArenaMain::Window::None);
  s.am->FillDisplay();
  EXPECT_EQ(s.am->Display().skillsButton, "LOCKED");
  s.am->InfoWindowOpening();
  const std::string& info = s.am->InfoText;
  EXPECT_EQ(info.rfind("Completing a Quest after s550 will also reward you with 1 QT", 0), 0u);
  EXPECT_NE(info.find("\n\n<b>Monster Pit:</b>\n\n"), std::string::npos);
  // Together with the check of the beginning, this shows that the text is not cut off at either
  // end.
  EXPECT_TRUE(info.ends_with("You win 5 times more Fighter Experience, Arena Point and Arena Tokens in this Pit."));
  s.am->StoryWindowOpening();
  EXPECT_GT(s.am->StoryText.size(), 2000u);
}

}  // namespace
}  // namespace vork::test
