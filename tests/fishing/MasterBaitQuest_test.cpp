// The bait master's quests: the window's locks, the steps and their buttons, the finishes that open the
// master bait, and the record's writers, each moving its counter only at its step and up to its goal.
#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "FishingScene.h"

namespace vork::test {
namespace {

bool EndsWith(const std::string& text, std::string_view end) { return text.ends_with(end); }

// Red and green carry the same word, and the colour tells whether the step's goal is met. CONTINUE
// marks a step without a goal, which passes on a press.
const std::string kRed = "<color=red>COMPLETE</color>", kGreen = "<color=#008200>COMPLETE</color>",
                  kContinue = "<color=#008200>CONTINUE</color>";

// Sets 6 + 9 + 7 = 22 unlock fields in three classes. A bait added to the window's condition has
// to be added here too, or the window stays locked in the test below.
void OwnEveryBait(FishingScene& s) {
  ExpShopSpecial& ess = s.Get<ExpShopSpecial>();
  ess.ExpSpecialFishingBait1 = ess.ExpSpecialFishingBait7 = ess.ExpSpecialFishingBait10 = ess.ExpSpecialFishingBait12 =
      ess.ExpSpecialFishingBait17 = ess.ExpSpecialFishingBait20 = 1;
  PetFighting& p = s.Get<PetFighting>();
  p.UnlockAdvBait3 = p.UnlockAdvBait4 = p.UnlockAdvBait9 = p.UnlockAdvBait11 = p.UnlockAdvBait13 = p.UnlockAdvBait14 =
      p.UnlockAdvBait19 = p.UnlockAdvBait21 = p.UnlockAdvBait23 = 1;
  PlazaPrestige& pp = s.Get<PlazaPrestige>();
  pp.BaitPerkI = pp.BaitPerkII = pp.BaitPerk3 = pp.BaitPerk15 = pp.BaitPerk16 = pp.BaitPerk18 = pp.BaitPerk22 = 1;
}

TEST(MasterBaitWindow, TheWindowOpensWithEveryOrdinaryBait) {
  FishingScene s;
  OwnEveryBait(s);
  s.fm->FishingSkill = 1;  // the mastery is not asked
  s.mbq->MasterBaitQuestStates();
  EXPECT_FALSE(s.mbq->Display.LockedWindow);
  // The lock is worked out anew on each call, so it comes back when one unlock goes. The quest
  // boxes are filled behind it all the same.
  s.Get<PlazaPrestige>().BaitPerk22 = 0;
  s.mbq->MasterBaitQuestStates();
  EXPECT_TRUE(s.mbq->Display.LockedWindow);
  EXPECT_EQ(s.mbq->Display.Box1TitleText, "1st Quest");
  EXPECT_TRUE(s.mbq->Display.FirstQuest && s.mbq->Display.Locked2ndQuest && !s.mbq->Display.FirstSlot);
}

TEST(MasterBaitQuest1, GoalStepsWaitForTheirCountAndDoneStepsClearIt) {
  FishingScene s;
  MasterBaitQuest& q = *s.mbq;
  const MasterBaitQuestDisplay& d = q.Display;
  q.FirstQuestStart();
  EXPECT_EQ(q.Quest1, 1);
  EXPECT_EQ(d.FirstQuestButtonText, kContinue);
  q.FirstQuestStart();
  EXPECT_EQ(q.Quest1, 2);
  EXPECT_EQ(d.FirstQuestText, "First you should go to Magic Glade and bring me 10 Sticks (10% Drop)\n\nSticks 0 / 10");
  EXPECT_EQ(d.FirstQuestButtonText, kRed);
  // Quest1Ready is 1 while an unmet goal holds the step and 0 once the goal is met, which is easy
  // to read the wrong way round.
  EXPECT_EQ(q.Quest1Ready, 1);
  q.FirstQuestStart();
  EXPECT_EQ(q.Quest1, 2) << "a goal not met holds the button";
  q.Quest1Item1 = 10;
  q.FirstQuestStates();
  EXPECT_EQ(d.FirstQuestButtonText, kGreen);
  q.FirstQuestStart();
  EXPECT_EQ(q.Quest1, 3);
  // Quest 1's steps share this counter: a leftover 10 would count towards a later goal.
  EXPECT_EQ(q.Quest1Item1, 0) << "the done step clears the count";
  // The two hours' clock: red at 7,199, green at 7,200.
  q.Quest1 = 12;
  q.Quest1Item1 = 7199;
  q.FirstQuestStates();
  EXPECT_TRUE(EndsWith(d.FirstQuestText, "\n\nTime 1:59:59")) << d.FirstQuestText;
  EXPECT_EQ(q.Quest1Ready, 1);
  q.Quest1Item1 = 7200;
  q.FirstQuestStates();
  EXPECT_TRUE(EndsWith(d.FirstQuestText, "\n\nTime 2:00:00")) << d.FirstQuestText;
  EXPECT_EQ(q.Quest1Ready, 0);
  EXPECT_EQ(MasterBaitQuest::TimeText(3725), "1:02:05");
}

TEST(MasterBaitQuest1, TheFinalPressEndsTheQuestAndOpensTheBait) {
  FishingScene s;
  MasterBaitQuest& q = *s.mbq;
  s.gm->PetStage = 400;
  // Step 26 is the last, and its press jumps to 31 rather than 27. Stage 400 is still under the
  // second quest's 450, so that box then shows its requirements.
  q.Quest1 = 26;
  q.FirstQuestStates();
  EXPECT_EQ(q.Display.FirstQuestButtonText, "<color=#008200>FINISH</color>");
  q.FirstQuestStart();
  EXPECT_EQ(q.Quest1, 31);
  EXPECT_EQ(q.Quest1Done, 1);
  EXPECT_EQ(q.Display.Box1TitleText, "1st Slot");
  EXPECT_TRUE(q.Display.FirstSlot && !q.Display.FirstQuest && !q.Display.Locked2ndQuest);
  EXPECT_EQ(q.Display.SecondQuestText, "Require Stage 450+\nRequire Fishing Skill 110+");
  EXPECT_EQ(q.Display.SecondQuestButtonText, "LOCKED");
  const std::string shown = q.Display.FirstQuestText;
  q.FirstQuestStates();
  EXPECT_EQ(q.Display.FirstQuestText, shown) << "past the finish nothing is written";
  // No bait unlock field is set in this scene, so it is the finished quest that lets bait 23 be
  // chosen.
  s.fm->SetBait(23);
  EXPECT_EQ(s.fm->CurrentBait, 23);
}

TEST(MasterBaitQuest2, ItMovesOnlyFromStage450AndSkill110) {
  FishingScene s;
  MasterBaitQuest& q = *s.mbq;
  q.Quest1Done = 1;
  // The level already fits, so the refusal at 449 comes from the stage alone.
  s.gm->PetStage = 449;
  s.fm->FishingSkill = 110;
  q.SecondQuestStart();
  EXPECT_EQ(q.Quest2, 0);
  s.gm->PetStage = 450;
  q.SecondQuestStart();
  EXPECT_EQ(q.Quest2, 1);
  // Step 8 leaves the countdown's start for step 10, through the talk of step 9.
  q.Quest2 = 8;
  // The states, not the press, store the 5,400 s (1:30:00). The two presses that follow must leave
  // it alone, unlike the done step of the first quest, which clears its count.
  q.SecondQuestStates();
  EXPECT_EQ(q.Quest2Item1, 5400);
  q.SecondQuestStart();
  q.SecondQuestStart();
  EXPECT_EQ(q.Quest2, 10);
  EXPECT_EQ(q.Quest2Item1, 5400);
  EXPECT_TRUE(EndsWith(q.Display.SecondQuestText, "\n\nStick of Life\n0 / 1 (1:30:00)")) << q.Display.SecondQuestText;
  // This step counts down, so its goal is 0: Ready is 1 at 5,400 and drops to 0 when the time is
  // up.
  EXPECT_EQ(q.Quest2Ready, 1);
  s.fm->FishingSkill = 109;
  q.Quest2Item1 = 0;
  q.SecondQuestStates();
  EXPECT_EQ(q.Quest2Ready, 0);
  // The goal is met here, so the refusal shows that SecondQuestStart checks the level on its own,
  // apart from Ready.
  q.SecondQuestStart();
  EXPECT_EQ(q.Quest2, 10) << "the gate holds in the middle of the quest too";
  s.fm->FishingSkill = 110;
  q.Quest2 = 28;
  q.Quest2Item1 = 1000;
  q.SecondQuestStates();
  EXPECT_TRUE(EndsWith(q.Display.SecondQuestText, "\n\nVoid Energy\n1,000 / 1,000")) << q.Display.SecondQuestText;
  q.Quest2 = 36;
  q.SecondQuestStart();
  EXPECT_EQ(q.Quest2, 56);
  EXPECT_EQ(q.Quest2Done, 1);
  EXPECT_TRUE(q.Display.SecondSlot);
  EXPECT_EQ(q.Display.Box2TitleText2, "2nd Slot");
}

// Each writer at its own step, at another step, and at its goal.
TEST(MasterBaitRecord, EachWriterMovesItsCounterAtItsStepUpToItsGoal) {
  // The record stands without a scene: these writers work from its own steps and counters and
  // their arguments.
  MasterBaitQuest q;
  // count is the counter before the event, after the value expected. A row gives one quest a step
  // and leaves the other at 0, which is how the loop knows the counter to watch.
  struct Case {
    const char* what;
    int quest1, quest2, count, after;
    std::function<void(MasterBaitQuest&)> event;
  };
  // Amounts stop at the goal: 13 + 5.7 juice gives 15, and 21,000 + 999.9 s gives 21,600, or 6 h.
  // OnPlaySecond takes the map: step 10 counts down on 16 and not on 15, while step 34 moves on
  // map 2. OnDullahanReward serves both quests, at step 20 of the first and step 25 of the second.
  const Case cases[] = {
      {"release", 5, 0, 1, 2, [](MasterBaitQuest& m) { m.OnFishingRelease(); }},
      {"release at its goal", 5, 0, 2, 2, [](MasterBaitQuest& m) { m.OnFishingRelease(); }},
      {"release elsewhere", 6, 0, 1, 1, [](MasterBaitQuest& m) { m.OnFishingRelease(); }},
      {"clock", 12, 0, 7199, 7200, [](MasterBaitQuest& m) { m.OnPlaySecond(3); }},
      {"clock stops", 12, 0, 7200, 7200, [](MasterBaitQuest& m) { m.OnPlaySecond(3); }},
      {"juice", 15, 0, 13, 15, [](MasterBaitQuest& m) { m.OnSlimeJuiceCycles(5.7); }},
      {"heart", 20, 0, 1, 2, [](MasterBaitQuest& m) { m.OnDullahanReward(); }},
      {"hearts offline", 20, 0, 0, 2, [](MasterBaitQuest& m) { m.OfflineDullahanRewards(9); }},
      {"waited offline", 24, 0, 21000, 21600, [](MasterBaitQuest& m) { m.OfflineWaitedSeconds(999.9); }},
      {"labala", 0, 5, 99, 100, [](MasterBaitQuest& m) { m.OnLabalaLevel(); }},
      {"labala at its goal", 0, 5, 100, 100, [](MasterBaitQuest& m) { m.OnLabalaLevel(); }},
      {"king", 0, 7, 2, 3, [](MasterBaitQuest& m) { m.OnKaneReward(); }},
      {"countdown on map 16", 0, 10, 5, 4, [](MasterBaitQuest& m) { m.OnPlaySecond(16); }},
      {"countdown elsewhere", 0, 10, 5, 5, [](MasterBaitQuest& m) { m.OnPlaySecond(15); }},
      {"device anywhere", 0, 34, 1, 0, [](MasterBaitQuest& m) { m.OnPlaySecond(2); }},
      {"device stops", 0, 34, 0, 0, [](MasterBaitQuest& m) { m.OnPlaySecond(2); }},
      {"synergy", 0, 17, 2, 3, [](MasterBaitQuest& m) { m.OnSynergyLayer7Cycle(); }},
      {"cook", 0, 19, 9, 10, [](MasterBaitQuest& m) { m.OnCookLine36(); }},
      {"cook elsewhere", 0, 18, 9, 9, [](MasterBaitQuest& m) { m.OnCookLine36(); }},
      {"soul sucker", 0, 25, 0, 1, [](MasterBaitQuest& m) { m.OnDullahanReward(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    q.Quest1 = c.quest1;
    q.Quest2 = c.quest2;
    std::int32_t& counter = c.quest1 != 0 ? q.Quest1Item1 : q.Quest2Item1;
    // The rows share q, so both counters are cleared for each. This must come before the count
    // goes in, because counter refers to one of them.
    q.Quest1Item1 = q.Quest2Item1 = 0;
    counter = c.count;
    c.event(q);
    EXPECT_EQ(counter, c.after);
  }
}

TEST(MasterBaitRecord, AFindDrawsItsChanceOnlyWhenItsStepWaits) {
  FishingScene s;
  MasterBaitQuest& q = *s.mbq;
  FishRandom rand;
  q.Quest1 = 3;
  EXPECT_EQ(q.OnAdventureKill(1, rand), "");
  EXPECT_EQ(rand.floatDraws, 0);
  q.Quest1 = 2;
  q.Quest1Item1 = 9;
  // The chance includes its bound: 10.0 is a find, 10.5 is not. The third call must not draw, as a
  // draw there would take floatDraws to 3.
  rand.floats = {10.5f, 10.0f};
  EXPECT_EQ(q.OnAdventureKill(1, rand), "") << "10.5 misses the 10 % chance";
  EXPECT_EQ(q.OnAdventureKill(1, rand), "\nYou found a stick. (10/10)");
  EXPECT_EQ(q.OnAdventureKill(1, rand), "") << "the goal is reached";
  EXPECT_EQ(rand.floatDraws, 2);
  q.Quest2 = 14;
  rand.floats = {0.5f};
  EXPECT_EQ(q.OnAdventureKill(17, rand), "\nYou found an Orb of Nothingness. (1/1)");
  q.Quest2 = 28;
  q.Quest2Item1 = 5;
  // 10.0 lifts the count from 5 to 6 and 10.1 misses. VoidGathered is handed the draw as a
  // function, so taking a number is left to it.
  rand.floats = {10.0f, 10.1f};
  auto draw = [&rand] { return static_cast<double>(rand.Range(0.0f, 100.0f)); };
  q.VoidGathered(draw);
  q.VoidGathered(draw);
  EXPECT_EQ(q.Quest2Item1, 6);
}

}  // namespace
}  // namespace vork::test
