// The one-second play clock: its schedule under real frame deltas, the reset timers, the automatic-quest
// charges, the bait-master quest steps, the elapsed-time text and the current-challenge panel.
#include <gtest/gtest.h>

#include <string>

#include "adventure/StageMap.h"
#include "arena/ArenaShop.h"
#include "battle/Dungeon.h"
#include "battlefield/BattlefieldMain.h"
#include "classes/TalentTreeMain.h"
#include "conjuring/AbracaSpell.h"
#include "core/GameManager.h"
#include "core/Timer.h"
#include "economy/PowerUse.h"
#include "fishing/MasterBaitQuest.h"
#include "platform/Runtime.h"
#include "prestige/AcceptChallenge.h"
#include "prestige/ChallengeTime.h"
#include "shops/DumpResMain.h"
#include "shops/SoulShop.h"
#include "shops/TrophyMain.h"
#include "towns/HouseTown.h"

namespace vork {
namespace {

// The clock on a runtime; the values it advances live in plain (unattached) managers, so nothing but the
// clock runs.
struct PlayClock : ::testing::Test {
  platform::Runtime runtime;
  Timer* clock = nullptr;
  GameManager gm;
  TalentTreeMain ttm;
  DumpResMain drm;
  TrophyMain tm;
  SoulShop ss;
  ArenaShop as;
  MasterBaitQuest mbq;
  StageMap sm;
  AcceptChallenge ac;
  ChallengeTime ct;
  HouseTown ht;
  AbracaSpell abs;
  PowerUse pu;
  Dungeon dg;
  BattlefieldMain bfm;

  // The runtime is made current before the clock is created in it. Charges of 10000 with a timer
  // of 300 are the cap and the full period without bonuses, so a tick leaves both alone and tests
  // about other values need not care about them.
  void SetUp() override {
    platform::Runtime::SetCurrent(&runtime);
    clock = runtime.CreateObjectWith<Timer>("Timer");
    clock->GM = &gm, clock->TTM = &ttm, clock->DRM = &drm, clock->TM = &tm, clock->SS = &ss, clock->AS = &as;
    clock->MBQ = &mbq, clock->SM = &sm, clock->AC = &ac, clock->CT = &ct, clock->HT = &ht, clock->ABS = &abs;
    clock->PU = &pu, clock->DG = &dg, clock->BFM = &bfm;
    gm.AutoQuestCharges = 10000;
    gm.AutoQuestChargesTimer = 300;
  }
  void Run(double seconds, float delta) {
    for (double t = 0; t + 1e-9 < seconds; t += delta) runtime.Step(delta);
  }
};

TEST_F(PlayClock, FirstTicks50MillisecondsAfterItsFirstFrameThenEverySecond) {
  runtime.Step(1.0f / 30);  // t = 0.033: the clock starts; first tick due at 0.083
  runtime.Step(1.0f / 30);
  EXPECT_EQ(gm.Second, 0);
  runtime.Step(1.0f / 30);  // t = 0.1
  EXPECT_EQ(gm.Second, 1);
  // The second tick is due one second after the first, at 0.083 + 1 = 1.083 s. Frame 32 stands at
  // 32/30 = 1.067 s and falls just short; frame 33 at 1.1 s is the first one past it.
  for (int f = 4; f <= 32; ++f) runtime.Step(1.0f / 30);  // t = 1.067
  EXPECT_EQ(gm.Second, 1);
  runtime.Step(1.0f / 30);  // t = 1.1
  EXPECT_EQ(gm.Second, 2);
  // The repeat is registered under the method's name and stays pending after it has fired. The
  // tests below call TimePass directly to get one play second without stepping frames.
  EXPECT_TRUE(clock->IsInvoking("TimePass"));
}

// Each case ends at 3 s of game time, with ticks 0.05 s, 1.05 s and 2.05 s after the first frame.
// In 1/3 s frames that first frame is at 0.333, so the ticks fall due at 0.383, 1.383 and 2.383,
// and a fourth at 3.383 is not reached.
TEST(PlayClockRates, OneStepPerGameSecondAtAnyFrameRate) {
  struct Case {
    float delta;
    int frames;
    double seconds;  // play seconds counted
  };
  // 3 s of game time at 30 and 60 fps and in capped 1/3 s frames (a 2 s hiccup counts as 1/3 s).
  for (const Case c : {Case{1.0f / 30, 90, 3}, Case{1.0f / 60, 180, 3}, Case{1.0f / 3, 9, 3}, Case{2.0f, 9, 3}}) {
    SCOPED_TRACE(c.delta);
    // A runtime and manager per case start game time and all the counters from zero, so no case
    // inherits ticks from the one before.
    platform::Runtime runtime;
    platform::Runtime::SetCurrent(&runtime);
    GameManager gm;
    runtime.CreateObjectWith<Timer>("Timer")->GM = &gm;
    for (int f = 0; f < c.frames; ++f) runtime.Step(c.delta);
    // One tick moves these five counters together, so a rate error would show in each of them.
    EXPECT_EQ(gm.Second, c.seconds);
    EXPECT_EQ(gm.LifeTime, c.seconds);
    EXPECT_EQ(gm.OpenTime, c.seconds);
    EXPECT_EQ(gm.GameRateTime, c.seconds);
    EXPECT_EQ(gm.GameStartedTime, c.seconds);
  }
}

// A timer above zero loses a whole second even if less is left, and one found below zero is set to
// 0 on the next tick: 0.4 becomes -0.6, then 0. Code that reads these timers must therefore accept
// a negative value for one second.
TEST_F(PlayClock, ResetTimersTestBeforeTheyCountSoAFractionGoesBelowZeroOnce) {
  ttm.TalentTreeResetTime = 0.4;
  drm.DumpResetTimer = 2.5;
  clock->TimePass();
  EXPECT_DOUBLE_EQ(ttm.TalentTreeResetTime, -0.6);
  EXPECT_DOUBLE_EQ(drm.DumpResetTimer, 1.5);
  clock->TimePass();
  EXPECT_EQ(ttm.TalentTreeResetTime, 0);
  EXPECT_DOUBLE_EQ(drm.DumpResetTimer, 0.5);
  // From 0.5 the third tick gives -0.5 and the fourth clears it to 0.
  clock->TimePass();
  clock->TimePass();
  EXPECT_EQ(drm.DumpResetTimer, 0);
}

TEST_F(PlayClock, QuestChargesAtTheCapAreHeldThereWithAFullTimer) {
  clock->TimePass();
  EXPECT_EQ(gm.AutoQuestCharges, 10000);
  EXPECT_EQ(gm.AutoQuestChargesTimer, 300);
  // Charges above the cap are cut back, not left to run down, and the 17 seconds remaining are
  // replaced by a full period.
  gm.AutoQuestCharges = 10500;  // granted elsewhere
  gm.AutoQuestChargesTimer = 17;
  clock->TimePass();
  EXPECT_EQ(gm.AutoQuestCharges, 10000);
  EXPECT_EQ(gm.AutoQuestChargesTimer, 300);
  // Trophy bonuses raise the cap; fractions count in the cap but are cut from the charges it sets.
  tm.AutoQuestLimit5kBonus = 5000.5;
  tm.AutoQuestLimit10kBonus = 10000.7;
  gm.AutoQuestCharges = 30000;
  clock->TimePass();
  // Each bonus is cut on its own before adding: 10000 + 5000 + 10000 = 25000. Cutting the sum
  // 25001.2 instead would give 25001.
  EXPECT_EQ(gm.AutoQuestCharges, 25000);
}

// The period is 300 less 60 per SoulQuestTimer and less ten times ATAutoQuestTimer, cut to a whole
// number. The countdown from 2 grants nothing at 1; reaching 0 grants one charge and starts the
// shortened period of 235.
TEST_F(PlayClock, QuestChargesRefillOnePerPeriodBelowTheCap) {
  ss.SoulQuestTimer = 1;
  as.ATAutoQuestTimer = 0.55;  // 5.5 cut to 5
  gm.AutoQuestCharges = 9998;
  gm.AutoQuestChargesTimer = 2;
  clock->TimePass();
  EXPECT_EQ(gm.AutoQuestCharges, 9998);
  EXPECT_EQ(gm.AutoQuestChargesTimer, 1);
  clock->TimePass();
  EXPECT_EQ(gm.AutoQuestCharges, 9999);
  EXPECT_EQ(gm.AutoQuestChargesTimer, 300 - 60 - 5);
}

TEST_F(PlayClock, AQuestPeriodOfZeroOrLessStillGrantsOneChargePerSecond) {
  ss.SoulQuestTimer = 5;  // 300 - 300 = 0
  // Takes another 10 off, so the period is -10. The first tick brings the timer from 1 to 0,
  // grants a charge and reloads -10; every later tick finds the timer already below zero and
  // grants again, but never more than one charge at a time.
  as.ATAutoQuestTimer = 1;
  gm.AutoQuestCharges = 0;
  gm.AutoQuestChargesTimer = 1;
  for (int k = 1; k <= 4; ++k) {
    clock->TimePass();
    EXPECT_EQ(gm.AutoQuestCharges, k);
    EXPECT_EQ(gm.AutoQuestChargesTimer, -10);
  }
}

// The correction to 0 is separate from the refill: the timer just counts from 50 to 49 and no
// charge is added.
TEST_F(PlayClock, NegativeQuestChargesBelowTheCapAreSetToZero) {
  gm.AutoQuestCharges = -7;
  gm.AutoQuestChargesTimer = 50;
  clock->TimePass();
  EXPECT_EQ(gm.AutoQuestCharges, 0);
  EXPECT_EQ(gm.AutoQuestChargesTimer, 49);
}

TEST_F(PlayClock, BaitQuestStepsThatWaitCountOnTheirStepsOnly) {
  struct Case {
    int quest1, item1, map, quest2, item2;
    int wantItem1, wantItem2;
  };
  // Quest1 steps 12 and 24 count Quest1Item1 up and stop at 7200 and 21600, while the neighbouring
  // steps 11 and 25 leave it alone. Quest2 step 10 counts Quest2Item1 down on map 16 and step 34
  // does so on map 1, both stopping at 0. The last row has both quests waiting, and one tick
  // serves both.
  const Case cases[] = {
      {12, 0, 0, 0, 0, 1, 0},         {12, 7199, 0, 0, 0, 7200, 0},   {12, 7200, 0, 0, 0, 7200, 0},
      {24, 21599, 0, 0, 0, 21600, 0}, {24, 21600, 0, 0, 0, 21600, 0}, {11, 5, 0, 0, 0, 5, 0},
      {25, 5, 0, 0, 0, 5, 0},         {0, 0, 16, 10, 3, 0, 2},        {0, 0, 15, 10, 3, 0, 3},
      {0, 0, 16, 10, 0, 0, 0},        {0, 0, 1, 34, 1, 0, 0},         {0, 0, 1, 34, 0, 0, 0},
      {0, 0, 16, 50, 3, 0, 3},        {12, 9, 16, 10, 9, 10, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "quest1 " << c.quest1 << " quest2 " << c.quest2 << " map " << c.map);
    // The managers are shared by all rows, so every input is written again; otherwise a count left
    // by the previous row would carry over.
    mbq.Quest1 = c.quest1, mbq.Quest1Item1 = c.item1, mbq.Quest2 = c.quest2, mbq.Quest2Item1 = c.item2;
    sm.CurrentMap = c.map;
    clock->TimePass();
    EXPECT_EQ(mbq.Quest1Item1, c.wantItem1);
    EXPECT_EQ(mbq.Quest2Item1, c.wantItem2);
  }
}

TEST(PlayClockText, ElapsedTimeGrowsFieldsAtTheMinuteHourAndDay) {
  struct Case {
    double s;
    const char* text;
  };
  for (const Case c :
       {Case{0, "0"}, Case{59, "59"}, Case{59.9, "59"}, Case{60, "01:00"}, Case{61, "01:01"}, Case{3599, "59:59"},
        Case{3600, "1:00:00"}, Case{3661, "1:01:01"}, Case{86399, "23:59:59"}, Case{86400, "1 Days 0:00:00"},
        Case{90061, "1 Days 1:01:01"}, Case{200 * 86400.0 + 45296, "200 Days 12:34:56"}}) {
    // Fractions are cut, not rounded, so 59.9 reads 59. Minutes are padded to two digits but hours
    // are not, and the word stays "Days" even for one day. In the last case 45296 = 12 * 3600 + 34
    // * 60 + 56.
    EXPECT_EQ(Timer::ElapsedText(c.s), c.text) << c.s;
  }
}

TEST_F(PlayClock, TheDisplayShowsTheReincarnationsTimeOrTheChallengesWhileOneRuns) {
  clock->TimeTitle = "Time";
  // The text is built after the step, so 89 shows as 90 seconds, 01:30.
  gm.Second = 89;
  clock->TimePass();
  EXPECT_EQ(clock->TimeDisplayText, "Time\n01:30");
  EXPECT_EQ(clock->CurrentChallenge, "Current Challenge:\nNone\nChallenge Time:\nNone");
  EXPECT_EQ(ct.C1Second, 0);

  ac.CurrentChallenge = 2;
  ct.C1Second = 3599;
  clock->TimePass();
  EXPECT_EQ(ct.C1Second, 3600);
  EXPECT_EQ(clock->TimeDisplayText, "Time\n1:00:00");
  // The panel embeds the whole time display, title included, straight after its own "Challenge
  // Time:" label. The display must therefore be refreshed before the panel.
  EXPECT_EQ(clock->CurrentChallenge, "Current Challenge:\nInferno\nChallenge Time:Time\n1:00:00");

  // Leaving the challenge: the reincarnation's time again; the challenge's seconds are kept.
  ac.CurrentChallenge = 0;
  clock->TimePass();
  // 89 plus three ticks: the reincarnation's seconds kept counting during the challenge, although
  // the display showed the other clock.
  EXPECT_EQ(gm.Second, 92);
  EXPECT_EQ(clock->TimeDisplayText, "Time\n01:32");
  EXPECT_EQ(clock->CurrentChallenge, "Current Challenge:\nNone\nChallenge Time:\nNone");
  EXPECT_EQ(ct.C1Second, 3600);
}

// Challenges 1 to 14 end with the challenge's time, 7 and 12 adding a progress pair; 15 to 20 show
// a progress value instead. Each source gets a different number, so a panel reading the wrong
// manager fails.
TEST_F(PlayClock, EveryChallengeHasItsPanelText) {
  clock->TimeTitle = "T";
  ct.C1Second = 4;  // 5 after the step
  ac.Challenge7Current = 3, ac.Challenge7Goal = 12, ac.Challenge12Goal = 400;
  gm.TownTotalLevel = 77, gm.MaxStage = 12345;
  ht.HouseCurrentLevel = 1500, abs.AbracaCurrentLevel = 2500000, dg.AttackFloor = 42, bfm.BattlefieldLevel = 1001;
  pu.CurrentEssenceBD = BigValue(1.5, 12);
  const std::string t = "\nChallenge Time:T\n5";
  const std::pair<int, std::string> cases[] = {
      {1, "First Step" + t},
      {2, "Inferno" + t},
      {3, "Demons Master" + t},
      {4, "No Conjuring" + t},
      {5, "Blade Storm" + t},
      {6, "Time Loop" + t},
      {7, "Farmer Life (3/12)" + t},
      {8, "In Spiritus" + t},
      {9, "Air Elemental" + t},
      {10, "O P M" + t},
      {11, "No Reincarnation" + t},
      {12, "Real Estate (77/400)" + t},
      {13, "Learn To Walk Again" + t},
      {14, "Hardest Challenge Ever" + t},
      {15, "Infinite First Step\nCurrent Stage:\n12,345"},
      {16, "The Hangover\nHouse Level:\n1,500"},
      {17, "Am I Potter\nAbraca Level:\n2,500,000"},
      {18, "Unstable Experience\nEssence:\n1.500e12"},
      {19, "Deep And Dark\nOff/Def Dungeon Floor:\n42"},
      {20, "Army General\nBattlefield Wave:\n1,001"},
  };
  for (const auto& [challenge, text] : cases) {
    SCOPED_TRACE(challenge);
    ac.CurrentChallenge = challenge;
    // Every tick adds a second to the running challenge, so the count goes back to 4 for the
    // shared ending to read 5 in each case.
    ct.C1Second = 4;
    clock->TimePass();
    EXPECT_EQ(clock->CurrentChallenge, "Current Challenge:\n" + text);
  }
  // A number outside the list keeps the panel's text (the time display still moves on).
  ac.CurrentChallenge = 21;
  // The last case left C1Second at 5; an unknown number still counts as a running challenge for
  // the clock, hence 6.
  clock->TimePass();
  EXPECT_EQ(clock->CurrentChallenge, "Current Challenge:\n" + cases[19].second);
  EXPECT_EQ(clock->TimeDisplayText, "T\n6");
}

}  // namespace
}  // namespace vork

#include "game/GameScene.h"

namespace vork {
namespace {

TEST(PlayClockInTheGameScene, IsWiredToTheHubAndCountsItsSeconds) {
  platform::Runtime runtime;
  platform::Runtime::SetCurrent(&runtime);
  GameScene::Register(runtime);
  runtime.LoadScene(GameScene::kGameSceneName);
  const GameSceneManagers m = GameScene::Find(runtime);
  Timer* clock = m.Get<Timer>();
  ASSERT_NE(clock, nullptr);
  EXPECT_EQ(clock->GM, m.Get<GameManager>());
  EXPECT_EQ(clock->AC, m.Get<AcceptChallenge>());
  EXPECT_EQ(clock->MBQ, m.Get<MasterBaitQuest>());
  // The seconds are compared with the value after loading, so the test does not depend on what
  // LifeTime the scene starts with.
  const double before = m.Get<GameManager>()->LifeTime;
  for (int f = 0; f < 75; ++f) runtime.Step(1.0f / 30);  // 2.5 s: ticks at 0.083, 1.083, 2.083
  EXPECT_EQ(m.Get<GameManager>()->LifeTime, before + 3);
  EXPECT_EQ(clock->CurrentChallenge, "Current Challenge:\nNone\nChallenge Time:\nNone");
}

}  // namespace
}  // namespace vork
