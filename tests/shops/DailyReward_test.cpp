// The daily clock (its steps, texts, pacing and the sixteen reset effects), the fourteen-day track (claims,
// rewards by day and level, the markers) and the time away it takes off the countdown.
#include <gtest/gtest.h>

#include <string>

#include "ShopScene.h"
#include "platform/NumberFormat.h"
#include "prestige/ChallengeCatalogue.h"

namespace vork {
namespace {

using test::ShopScene;

// Each scene opens the daily window before the test body runs, and `d` is a reference into the
// scene's own managers, so a test that changes it changes the state the other features see.
struct DailyScene : ShopScene {
  DailyScene() { Tabs().DailyOpening(); }
  DailyReward& d = Get<DailyReward>();
  // Steps the clock to the next reset and claims the day it unlocked.
  void ResetAndClaim() {
    // From 0 one step makes the countdown -1, and only a negative countdown resets. Setting 0
    // first therefore unlocks a day however much time was left; the clock stands at 82797 after
    // the claim's closing step.
    d.DailyTimer = 0;
    d.DailyTime();
    // A failed ASSERT leaves only this helper, not the calling test, so the claim is skipped and
    // the caller's own checks still run.
    ASSERT_TRUE(d.ClaimPending());
    d.DailyClaim();
  }
};

// The clock starts at 3600 and each step takes one off before writing the texts. Step 1 shows 3599
// as 59:59, step 3600 shows 0 without a reset, and the next step goes below 0 and resets.
TEST(DailyClock, TheFirstStepWrites5959AndTheFirstResetComesAtStep3601) {
  DailyScene s;
  EXPECT_EQ(s.d.DailyTimer, 3600);
  s.d.DailyTime();
  EXPECT_EQ(s.d.Display.NextClaimCounter, "59:59");
  EXPECT_EQ(s.d.Display.NextPowerCounter, "28 Days");
  EXPECT_EQ(s.d.Display.ClaimPowerText, "1");
  EXPECT_EQ(s.Get<GameEvent>().DailyEventTimer, 3599);
  for (int step = 2; step <= 3600; ++step) s.d.DailyTime();
  EXPECT_EQ(s.d.DailyCountPlusOne, 0);
  EXPECT_EQ(s.d.Display.NextClaimCounter, "0");
  s.d.DailyTime();  // step 3,601: -1, the texts first, then the reset
  EXPECT_EQ(s.d.DailyCountPlusOne, 1);
  // The reset adds the period of 82799 to the countdown instead of setting it: -1 + 82799 = 82798.
  // Adding keeps the overshoot, which lets a deeply negative countdown be worked off one reset at
  // a time.
  EXPECT_EQ(s.d.DailyTimer, 82798);
  EXPECT_EQ(s.d.Display.NextClaimCounter, "-1");
  EXPECT_TRUE(s.d.Display.ClaimedButtonShown);
  s.d.DailyTime();  // the next step sees the pending claim
  EXPECT_EQ(s.d.Display.NextClaimCounter, "READY!!!");
  EXPECT_FALSE(s.d.Display.ClaimedButtonShown);
  EXPECT_TRUE(s.d.Display.DailyReady3 && s.d.Display.DailyReadyMain);
  // 82,799 steps later the next reset is due.
  for (int step = 0; step < 82797; ++step) s.d.DailyTime();
  // The step that showed READY already took the clock from 82798 to 82797, so the loop's 82,797
  // steps end exactly on 0, one step short of the reset.
  EXPECT_EQ(s.d.DailyTimer, 0);
}

TEST(DailyClock, TheCountdownTextTakesHoursMinutesAndSecondsByIntegerDivision) {
  // 22509 is 6 hours (21600), 15 minutes (900) and 9 seconds. Leading units that are zero are
  // dropped, but the units after the first are padded to two digits. Negative values show only the
  // seconds remainder; C++ division truncates toward zero, so -61 gives -1.
  const std::pair<std::int32_t, const char*> cases[] = {{22509, "6:15:09"}, {82798, "22:59:58"}, {3600, "1:00:00"},
                                                        {3599, "59:59"},    {60, "01:00"},       {59, "59"},
                                                        {0, "0"},           {-2, "-2"},          {-61, "-1"}};
  for (const auto& [t, text] : cases) EXPECT_EQ(DailyReward::CountdownText(t), text) << t;
}

TEST(DailyClock, PacingStepsOnceASecondAndEveryTwentiethOfASecondWhileNegativeAtMostOnceAFrame) {
  DailyScene s;
  s.d.DeltaTrack = 0;
  const std::int32_t start = s.d.DailyTimer;
  s.Frames(300);  // ten seconds at 30 fps
  // The tolerance of one step allows for the rounding of the summed frame times, which can put the
  // last whole second just before or after the final frame.
  EXPECT_NEAR(start - s.d.DailyTimer, 10, 1);
  // A catch-up: a step every 0.05 s, each a reset while the countdown stays negative.
  s.d.DailyTimer = -200000;
  s.d.DeltaTrack = 0;
  s.Frames(2, 0.05f);
  // Each of the two frames takes one off and adds a period: -200002 + 165598 = -34404. That is
  // still negative, so the fast pace holds for a third step, which lands on 48394.
  EXPECT_EQ(s.d.DailyTimer, -200002 + 2 * DailyReward::kPeriod);
  s.Frames(1, 0.05f);
  EXPECT_EQ(s.d.DailyTimer, -200003 + 3 * DailyReward::kPeriod);
  s.Frames(1, 0.05f);  // caught up: back to a step a second
  EXPECT_EQ(s.d.DailyTimer, -200003 + 3 * DailyReward::kPeriod);
  // Long frames: one step a frame while negative, then the surplus spent as one 1-s step a frame.
  s.d.DailyTimer = -200000;
  s.d.DeltaTrack = 0;
  s.Frames(3, 1.0f / 3);
  EXPECT_EQ(s.d.DailyTimer, -200003 + 3 * DailyReward::kPeriod);
  // A step made while negative spends 0.05 s of the gathered time and not the whole frame. Three
  // such steps out of one second leave 0.85 s in DeltaTrack.
  EXPECT_NEAR(s.d.DeltaTrack, 1 - 0.15, 1e-5);
  s.Frames(1, 1.0f / 3);
  EXPECT_EQ(s.d.DailyTimer, -200004 + 3 * DailyReward::kPeriod);
  // The countdown is positive again, so a step now costs a full second: 0.85 + 0.333 = 1.183 s
  // covers one step and leaves about 0.183 s.
  EXPECT_NEAR(s.d.DeltaTrack, 0.85 + 1.0 / 3 - 1, 1e-5);
}

// Every field set up here starts at a value different from the one expected after the reset, so a
// field the reset fails to write shows up as a failure.
TEST(DailyReset, WritesEveryDailyFieldOfTheOtherFeatures) {
  DailyScene s;
  GameManager& gm = *s.gm;
  auto& sa = s.Get<SlimeAdventures>();
  auto& clm = s.Get<ClassesMain>();
  auto& am = s.Get<ArenaMain>();
  auto& as = s.Get<ArenaShop>();
  auto& ev = s.Get<GameEvent>();
  int soulItemsStates = 0;
  s.d.Calls.SoulItemsStates = [&] { ++soulItemsStates; };
  sa.PrestigesLeft = 1;
  ev.DailyEggsLimit = 4;
  gm.SoulLimit = 1234;
  clm.ChangeSoulCost = 70000;
  clm.ChangeFreeCharge = 0;
  s.Get<WorldRaidReward>().Boss5SpecialLimit = 3;
  s.Get<FishingMain>().FishEatCurrent = 2;
  am.WarriorChampionPitReset = am.DarkShadowChampionPitReset = 1;
  am.WarriorChampionPitRoundReset = am.DarkShadowChampionPitRoundReset = 9;
  am.WarMonsterPitDailyEntry = am.DSMonsterPitDailyEntry = 4;
  as.SoulDailyQuestToken = 1;
  as.SoulDailyAutoQuest = 2;
  s.d.DailyTimer = -5;
  s.d.DailyReset();
  // DailyReset is called directly, without a step before it, so nothing is taken off first: -5 +
  // 82799 = 82794. The event timer below must hold the same number.
  EXPECT_EQ(s.d.DailyTimer, 82794);
  EXPECT_EQ(sa.PrestigesLeft, 3);
  EXPECT_EQ(ev.DailyEventTimer, 82794);
  EXPECT_EQ(ev.DailyEggsLimit, 0);
  EXPECT_EQ(gm.SoulLimit, 0);
  EXPECT_EQ(clm.ChangeSoulCost, 10000);
  EXPECT_EQ(clm.ChangeFreeCharge, 1);
  EXPECT_EQ(s.Get<WorldRaidReward>().Boss5SpecialLimit, 0);
  EXPECT_EQ(s.Get<FishingMain>().FishEatCurrent, 100);
  EXPECT_EQ(s.d.DailyCountPlusOne, 1);
  EXPECT_EQ(am.WarriorChampionPitReset + am.DarkShadowChampionPitReset, 0);
  EXPECT_EQ(am.WarriorChampionPitRoundReset, 1);
  EXPECT_EQ(am.DarkShadowChampionPitRoundReset, 1);
  EXPECT_EQ(am.WarMonsterPitDailyEntry + am.DSMonsterPitDailyEntry, 0);
  EXPECT_EQ(as.SoulDailyQuestToken + as.SoulDailyAutoQuest, 0);
  EXPECT_EQ(soulItemsStates, 1);
}

TEST(DailyReset, CapsPrestigesAndFreeChargesAndNeverDoublesAPendingClaim) {
  DailyScene s;
  auto& sa = s.Get<SlimeAdventures>();
  auto& clm = s.Get<ClassesMain>();
  auto& tm = s.Trophies();
  sa.PrestigesLeft = 5;
  s.d.DailyReset();
  // A reset adds two prestiges, as 1 became 3 in the test above, but the total stops at 6, so from
  // 5 only one is added.
  EXPECT_EQ(sa.PrestigesLeft, 6);
  s.d.DailyReset();
  EXPECT_EQ(sa.PrestigesLeft, 6);
  // Free class changes: one a day up to 1 plus the two trophies.
  clm.ChangeFreeCharge = 1;
  s.d.DailyReset();
  EXPECT_EQ(clm.ChangeFreeCharge, 1);
  tm.ClassesCharge1Bonus = tm.ClassesCharge2Bonus = 1;
  for (int day = 0; day < 4; ++day) s.d.DailyReset();
  // The limit is 1 + 1 + 1 = 3 with both trophies held. The four resets take the charge from 1 to
  // 2 and 3, then leave it there.
  EXPECT_EQ(clm.ChangeFreeCharge, 3);
  // The first reset unlocked a day; the later ones, with the claim pending, add nothing.
  EXPECT_EQ(s.d.DailyCountPlusOne, 1);
  s.d.Display.DayClaimed[0] = true;  // a marker only ClaimStatus would hide
  s.d.DailyReset();
  EXPECT_EQ(s.d.DailyCountPlusOne, 1);
  EXPECT_TRUE(s.d.Display.DayClaimed[0]);
}

TEST(DailyReset, PaysTrophyPointsFromPetStage100) {
  struct Case {
    double petStage;
    std::int32_t trophyStage;
    double arena, tribute;
    std::int32_t paid;
  };
  // The columns are pet stage, soul trophy stage, the arena and tribute bonuses, and the points
  // paid. Just under stage 100 nothing is paid even with the bonuses; without them stage 100 pays
  // 20 and stage 400 pays 80. The starting 7 shows that points are added, not set.
  const Case cases[] = {{99.9, 1, 25, 25, 0}, {100, 1, 25, 25, 56}, {100, 0, 0, 0, 20}, {400, 0, 0, 0, 80}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.petStage);
    DailyScene s;
    s.gm->PetStage = c.petStage;
    s.Shop().SoulTrophyStage = c.trophyStage;
    s.Get<ArenaShop>().ATDailyTrophy = c.arena;
    s.Get<TributeShop>().TSDailyTrophy = c.tribute;
    s.Trophies().TrophyPoint = 7;
    s.d.DailyReset();
    EXPECT_EQ(s.Trophies().TrophyPoint, 7 + c.paid);
  }
}

TEST(DailyTrack, AClaimNeedsAPendingDayAndEndsWithAStep) {
  DailyScene s;
  const std::int32_t charges = s.gm->AutoQuestCharges;
  s.d.DailyClaim();  // nothing pending
  EXPECT_EQ(s.d.DailyTotalClaim, 0);
  EXPECT_EQ(s.gm->AutoQuestCharges, charges);
  s.d.DailyTimer = 100;
  s.d.DailyReset();
  s.d.DailyClaim();
  EXPECT_EQ(s.d.DailyTotalClaim, 1);
  EXPECT_EQ(s.d.DailyCount, 1);
  EXPECT_EQ(s.d.DailyPowerIncrease, 27);
  EXPECT_EQ(s.gm->AutoQuestCharges, charges + 500);
  // The reset brought 100 to 82899, and the step that closes the claim takes one off, giving
  // 82898. That step also refreshes the countdown text checked next.
  EXPECT_EQ(s.d.DailyTimer, 100 + DailyReward::kPeriod - 1);  // the closing step
  EXPECT_EQ(s.d.Display.NextClaimCounter, DailyReward::CountdownText(s.d.DailyTimer));
  EXPECT_TRUE(s.d.Display.DayClaimed[0]);
  s.d.DailyClaim();  // the second press does nothing
  EXPECT_EQ(s.d.DailyTotalClaim, 1);
  EXPECT_EQ(s.gm->AutoQuestCharges, charges + 500);
  // A claim made with the countdown at 0 ends with a reset: the next day is pending at once.
  s.d.DailyTimer = 0;
  s.d.DailyTime();
  s.d.DailyTimer = 0;
  s.d.DailyClaim();
  // The first step to -1 unlocked day 2. The claim pays it and then steps the clock from 0 to -1
  // again, so its closing step runs a reset that unlocks day 3 and leaves 82798.
  EXPECT_TRUE(s.d.ClaimPending());
  EXPECT_EQ(s.d.DailyTimer, DailyReward::kPeriod - 1);
}

TEST(DailyTrack, DayOnePaysBaseManaAManaShareAndAPotionAndSaysSo) {
  DailyScene s;
  const std::int32_t pots = s.Shop().SoulManaTimeQuantity1h;
  s.ResetAndClaim();
  EXPECT_EQ(s.d.DailyBaseMana, 15);
  EXPECT_DOUBLE_EQ(s.d.DailyManaBonus, 0.006);
  EXPECT_EQ(s.Shop().SoulManaTimeQuantity1h, pots + 1);
  // LastRewardLog is optional; value_or turns a missing text into an empty one, so the comparison
  // fails instead of throwing. The share is stored as a fraction, 0.006, and shown as 0.6%.
  EXPECT_EQ(s.d.LastRewardLog.value_or(""),
            "15 Mana Refill & Power\n0.6% Mana Refill & Power (Total: 0.6%)\n1 Mana Pots (1h)\n500 Auto Quest");
}

TEST(DailyTrack, TheRewardFactorRaisesTheManaShareOfDays1_7_8And14AndTheSoulsOfDay6) {
  DailyScene s;
  // The two trophies add to a base of 1, so the factor is 1 + 0.3 + 0.7 = 2 and the share of 0.006
  // becomes 0.012.
  s.Trophies().DailyReward30Bonus = 0.3;
  s.Trophies().DailyReward70Bonus = 0.7;
  double before = 0;
  for (int day = 1; day <= 14; ++day) {
    SCOPED_TRACE(day);
    before = s.d.DailyManaBonus;
    const double souls = s.Souls(), total = s.gm->TotalSoul;
    s.ResetAndClaim();
    const bool share = day == 1 || day == 7 || day == 8 || day == 14;
    EXPECT_NEAR(s.d.DailyManaBonus - before, share ? 0.012 : 0, 1e-12);
    if (share) {
      EXPECT_NE(s.d.LastRewardLog.value_or("").find("\n1.2% Mana Refill"), std::string::npos);
    }
    const double paidSouls = day == 6 || day == 13 ? 10000 : 0;
    EXPECT_EQ(s.Souls() - souls, paidSouls);
    EXPECT_EQ(s.gm->TotalSoul - total, paidSouls);
  }
  // The fourteenth claim wraps the day count to 0 and counts one finished cycle in
  // DailyRewardPower.
  EXPECT_EQ(s.d.DailyCount, 0);
  EXPECT_EQ(s.d.DailyRewardPower, 1);
}

TEST(DailyTrack, PetPointsAndExperienceAreAFifthOfTheAchievementCountsAndChallenges13And14SetTheExpAside) {
  DailyScene s;
  s.Get<AchievementBattle>().BattlePetPointCurrent = 1000;
  s.Get<TrainingAchievement>().TrainingTotalExpCurrentBD = BigValue(5e20);
  s.ResetAndClaim();  // day 1
  // The balances are read after day 1 so that the differences below hold only what day 2 pays:
  // 1000 / 5 = 200, added to both the current and the total points.
  const double pp = s.Get<FoodProd>().CurrentPetPoint, tp = s.Get<FoodProd>().TotalPetPoint;
  s.ResetAndClaim();  // day 2
  EXPECT_EQ(s.Get<FoodProd>().CurrentPetPoint - pp, 200);
  EXPECT_EQ(s.Get<FoodProd>().TotalPetPoint - tp, 200);
  EXPECT_EQ(s.d.LastRewardLog.value_or(""), "200 Pet Points\n500 Auto Quest");
  s.ResetAndClaim();  // day 3
  EXPECT_EQ(s.d.DailySpiritRefill, 3);
  // The 7 is a marker: in this challenge the reward must leave the current experience alone and go
  // to the set-aside value, while the total still grows. A fifth of 5e20 is 1e20.
  s.gm->CurrentExpBD = BigValue(7);
  s.gm->ExpTotalBD = BigValue(0);
  s.Get<AcceptChallenge>().CurrentChallenge = challenges::kLearnToWalkAgain;
  s.Get<StatsSaveChallenge>().TempCurrentExpBD = BigValue(0);
  s.ResetAndClaim();  // day 4, in challenge 13
  EXPECT_EQ(s.gm->CurrentExpBD, BigValue(7));
  EXPECT_EQ(s.Get<StatsSaveChallenge>().TempCurrentExpBD, BigValue(1e20));
  EXPECT_EQ(s.gm->ExpTotalBD, BigValue(1e20));
  EXPECT_EQ(s.d.LastRewardLog.value_or(""),
            StringUtils::ToShortString(BigValue(1e20), 9, 3, s.gm->NumberFormat) + " Experience\n500 Auto Quest");
}

TEST(DailyTrack, TheLevelRisesAfter28LevelClaimsAndTheLastDayAddsPotionsByLevel) {
  DailyScene s;
  SoulShop& shop = s.Shop();
  for (int claim = 1; claim <= 27; ++claim) s.ResetAndClaim();
  EXPECT_EQ(s.d.DailyPower, 1);
  const double base = s.d.DailyBaseMana;
  s.ResetAndClaim();  // the 28th, day 14 of the second cycle: still paid at level 1
  // Rewards are worked out before the level goes up, so the 28th claim still adds 15. The next one
  // adds 15 * 2 = 30, which makes 45 over the base.
  EXPECT_EQ(s.d.DailyBaseMana - base, 15);
  EXPECT_EQ(s.d.DailyPower, 2);
  EXPECT_EQ(s.d.DailyPowerIncrease, 56);
  s.ResetAndClaim();  // the 29th, day 1 at level 2
  EXPECT_EQ(s.d.DailyBaseMana - base, 45);
  EXPECT_EQ(s.d.DailyPowerIncrease, 55);
  EXPECT_EQ(s.d.Display.NextPowerCounter, "55 Days");

  // Day 14 at level 3: the perks potion, not the classes potion; at level 4 both.
  for (std::int32_t P : {3, 4}) {
    SCOPED_TRACE(P);
    s.d.DailyPower = P;
    // A high count of remaining claims keeps the level from rising during this claim. Counts of 13
    // and 14 make day 14 the pending one without playing the cycle.
    s.d.DailyPowerIncrease = 100;
    s.d.DailyCount = 13;
    s.d.DailyCountPlusOne = 14;
    const std::int32_t perks = shop.SoulPerksTimeQuantity6h, classes = shop.SoulClassesTimeQuantity6h,
                       slimes = shop.SoulSlimesTimeQuantity6h, power = s.d.DailyRewardPower;
    s.d.DailyClaim();
    EXPECT_EQ(shop.SoulSlimesTimeQuantity6h, slimes + 1);
    EXPECT_EQ(shop.SoulPerksTimeQuantity6h, perks + 1);
    EXPECT_EQ(shop.SoulClassesTimeQuantity6h, classes + (P >= 4 ? 1 : 0));
    EXPECT_EQ(s.d.DailyCount, 0);
    // This holds only because the countdown is still far above 0 here; with it at 0 the claim's
    // closing step would reset and unlock the next day at once.
    EXPECT_EQ(s.d.DailyCountPlusOne, 0);
    EXPECT_EQ(s.d.DailyRewardPower, power + 1);
    const std::string& text = s.d.LastRewardLog.value();
    EXPECT_NE(text.find("1 Gathering/Slimes/Perks Pots (6h)\n"), std::string::npos);
    EXPECT_EQ(text.find("1 Classes Pots (12h)") != std::string::npos, P >= 4);
    // rfind with start position 0 can match only at the beginning, so this tests that the text
    // opens with the base mana line: 45 at level 3, 60 at level 4.
    EXPECT_EQ(text.rfind(FormatInt(15 * P) + " Mana Refill & Power\n", 0), 0u);
  }
}

TEST(DailyTrack, TheMarkersShowTheDaysClaimedInTheCycle) {
  DailyScene s;
  for (int day = 1; day <= 5; ++day) s.ResetAndClaim();
  for (int k = 1; k <= 13; ++k) EXPECT_EQ(s.d.Display.DayClaimed[k - 1], k <= 5) << k;
  s.d.DailyCount = 0;
  s.d.DailyCountPlusOne = 1;  // a new cycle's first day pending: left as they were
  s.d.ClaimStatus();
  EXPECT_TRUE(s.d.Display.DayClaimed[4]);
  // With no day claimed and none pending the cycle is empty, and only then does ClaimStatus clear
  // the old markers; in the case above the pending first day kept them.
  s.d.DailyCountPlusOne = 0;
  s.d.ClaimStatus();
  for (bool shown : s.d.Display.DayClaimed) EXPECT_FALSE(shown);
}

TEST(DailyClock, TimeAwayIsTakenOffOnlyAfterAClaimAtMost828000Truncated) {
  DailyScene s;
  s.d.DailyTimer = 5000;
  s.d.TakeTimeAway(10800);
  EXPECT_EQ(s.d.DailyTimer, 5000);
  s.d.DailyTotalClaim = 1;
  s.d.TakeTimeAway(1000.9);
  // The fraction is dropped before the subtraction: 1000.9 takes off 1000, leaving 4000.
  EXPECT_EQ(s.d.DailyTimer, 4000);
  s.d.TakeTimeAway(900000);
  // The 900000 seconds are cut to 828000, which leaves -824000. TakeTimeAway runs no reset itself;
  // the negative countdown is left for the later steps, and ten of them bring it back above 0, to
  // 3980.
  EXPECT_EQ(s.d.DailyTimer, 4000 - 828000);
}

}  // namespace
}  // namespace vork
