// The fishing window: the covers by mastery level, eating and the endurance recovery, the display refresh
// and its stock columns, the title by weight, the box switch and the load's fix-ups.
#include <gtest/gtest.h>

#include "FishingScene.h"

namespace vork::test {
namespace {

TEST(FishingCovers, EachLevelOpensItsKindAndItsCookingCovers) {
  FishingScene s;
  FishingMain& fm = *s.fm;
  const FishingDisplay& d = fm.Display;
  fm.FishingSkill = 1;
  fm.FishingUnlock();
  for (int kind = 2; kind <= 40; ++kind) EXPECT_TRUE(d.FishLock[static_cast<std::size_t>(kind)]) << kind;
  EXPECT_TRUE(d.CookRowLock[12]);
  EXPECT_TRUE(d.SLineLock[1]);
  fm.FishingSkill = 14;
  fm.FishingUnlock();
  EXPECT_TRUE(d.FishLock[8] && d.LineLock[8] && d.LineLock[9]);
  EXPECT_FALSE(d.FishLock[7] || d.CookRowLock[3]);
  fm.FishingSkill = 15;
  fm.FishingUnlock();
  EXPECT_FALSE(d.FishLock[8] || d.LineLock[8] || d.LineLock[9]);
  fm.FishingSkill = 110;
  fm.FishingUnlock();
  EXPECT_FALSE(d.FishLock[32] || d.LineLock[35] || d.LineLock[36]);
  EXPECT_TRUE(d.FishLock[33] && d.SLineLock[1]);
  // The special kinds compare the level rounded half to even.
  fm.FishingSkill = 119.5;
  fm.FishingUnlock();
  EXPECT_FALSE(d.FishLock[33] || d.SLineLock[1]);
  fm.FishingSkill = 134.5;
  fm.FishingUnlock();
  EXPECT_TRUE(d.FishLock[34] && d.SLineLock[2]);
  fm.FishingSkill = 14;
  fm.FishingUnlock();
  EXPECT_TRUE(d.FishLock[33] && d.FishLock[8]) << "every cover is set on each call";
}

TEST(FishingEating, AFishRefillsEnduranceWithinTheDaysAllowance) {
  FishingScene s;
  FishingMain& fm = *s.fm;
  fm.SelectFish(1);
  EXPECT_EQ(fm.Display.InfoText, "Cobalt Jellyfish\n\nEat to gain 5 Endurance");
  fm.SelectFish(25);
  EXPECT_EQ(fm.Display.InfoText, "Blue Tail\n\nEat to gain 125 Endurance");
  fm.SelectFish(1);
  fm.Fish1 = 2;
  // Kind 1 gives 5: 4,995 + 5 reaches the maximum of 5,000 and is refused, while 4,994 + 5 = 4,999
  // is taken. The refused press costs no fish and no meal, as the counts after the second press
  // show.
  fm.FatigueCurrent = 4995;
  fm.ClickEatButton();
  EXPECT_EQ(fm.FatigueCurrent, 4995) << "the result must stay below the maximum";
  fm.FatigueCurrent = 4994;
  fm.ClickEatButton();
  EXPECT_EQ(fm.FatigueCurrent, 4999);
  EXPECT_EQ(fm.Fish1, 1);
  EXPECT_EQ(fm.FishEatCurrent, 99);
  EXPECT_EQ(s.Get<GathCraftAchievement>().FishingFishEatCurrent, 1);
  fm.FatigueCurrent = 100;
  fm.ClickEatButton();
  EXPECT_EQ(fm.Fish1, 0);
  fm.ClickEatButton();
  EXPECT_EQ(fm.FatigueCurrent, 105) << "no fish left";
  fm.Fish1 = 10;
  // Endurance is far from full and fish remain, so only the allowance can stop the second press;
  // the first took it from 1 to 0.
  fm.FishEatCurrent = 1;
  fm.ClickEatButton();
  fm.ClickEatButton();
  EXPECT_EQ(fm.FishEatCurrent, 0);
  EXPECT_EQ(fm.Fish1, 9) << "the allowance is spent";
  // The allowance is refilled before the last press, so with fish, room and meals in hand it is
  // the special choice that stops the eating.
  fm.ResetDailyEating();
  EXPECT_EQ(fm.FishEatCurrent, 100);
  fm.SelectSpecialFish();
  EXPECT_EQ(fm.Display.InfoText, "You can't eat a Legendary fish sorry...");
  fm.ClickEatButton();
  EXPECT_EQ(fm.Fish1, 9);
}

TEST(FishingEating, EveryRefreshCountsTowardsAPointEachFifteenSeconds) {
  FishingScene s;
  FishingMain& fm = *s.fm;
  fm.FatigueCurrent = 10;
  // Each call counts as one 0.02 s tick whatever time has passed, so 750 calls make 15 s. The tab
  // is not opened here: recovery goes on with the window closed.
  for (int k = 0; k < 749; ++k) fm.FishingDisplayRefresh();
  EXPECT_EQ(fm.FatigueCurrent, 10);
  fm.FishingDisplayRefresh();
  EXPECT_EQ(fm.FatigueCurrent, 11);
  EXPECT_EQ(fm.FatigueRecoveryTimer, 0);
  fm.FatigueCurrent = 6000;  // above the maximum: pulled down at the next point
  for (int k = 0; k < 750; ++k) fm.FishingDisplayRefresh();
  EXPECT_EQ(fm.FatigueCurrent, 5000);
  // 800 calls would be enough for another point, so a count still at 0 means that the refresh
  // counted nothing.
  s.gm->PetStage = 174;
  for (int k = 0; k < 800; ++k) fm.FishingDisplayRefresh();
  EXPECT_EQ(fm.FatigueRecoveryTimer, 0) << "nothing below stage 175";
}

// At 30 frames a second the 0.02 s refresh still fires 50 times a second: a point every 15 s of play.
TEST(FishingEating, ThirtyFramesASecondKeepTheFifteenSecondPoint) {
  FishingScene s;
  FishingMain& fm = *s.fm;
  // A frame of 1/30 s is longer than the timer's period, so some frames must fire it twice: 50
  // ticks in 30 frames. With one firing a frame, 750 ticks would take 25 s.
  const float frame = 1.0f / 30;
  s.Frames(45, frame);  // past the timer's first second
  fm.FatigueCurrent = 10;
  // The warm-up's ticks have been counted too, so the count is zeroed after it. The two checks
  // stand about 10 ticks to either side of the 750th, which leaves room for a partly run period.
  fm.FatigueRecoveryTimer = 0;
  s.Frames(30 * 15 - 6, frame);  // 14.8 s: about 740 ticks
  EXPECT_EQ(fm.FatigueCurrent, 10);
  s.Frames(12, frame);  // 15.2 s: about 760
  EXPECT_EQ(fm.FatigueCurrent, 11);
}

TEST(FishingWindow, TheRefreshWritesTheShownWindowsTexts) {
  FishingScene s;
  FishingMain& fm = *s.fm;
  fm.FishingDisplayRefresh();
  EXPECT_EQ(fm.Display.MasteryText, "") << "the window is closed";
  s.OpenTab();
  fm.MasteryCurrent = 1500;
  fm.FishingSkill = 2;
  fm.Fish2 = 1234567;
  // The first k is the thousands suffix and kg the unit, so 2,500 reads 2.5kkg.
  fm.WeightTotal = 2500;
  fm.FishingDisplayRefresh();
  EXPECT_EQ(fm.Display.MasteryText, "Mastery: 1.5k / 2.0k");
  EXPECT_EQ(fm.Display.FatigueText, "Endurance: 5,000 / 5,000");
  EXPECT_EQ(fm.Display.WeightText, "Weight: 2.5kkg");
  EXPECT_EQ(fm.Display.SkillText, "2");
  EXPECT_EQ(fm.Display.EatFishToday, "You can eat 100\nmore fishes today");
  EXPECT_EQ(fm.Display.FishQuantityText[0], "0\n1,234,567\n0\n0\n0\n0\n0");
  // The second fish box is closed: nothing builds its three columns until it opens, and then at once.
  for (std::size_t c = 3; c < 6; ++c) EXPECT_EQ(fm.Display.FishQuantityText[c], "") << c;
  // Each box shows 20 kinds in columns of 7, 7 and 6, so kind 40 is the last line of the last
  // column.
  fm.Fish40 = 12;
  fm.OpenFishInventoryBox2();
  EXPECT_EQ(fm.Display.FishQuantityText[5], "0\n0\n0\n0\n0\n12");
  const int lines[6] = {7, 7, 6, 7, 7, 6};
  for (int c = 0; c < 6; ++c) {
    const std::string& t = fm.Display.FishQuantityText[static_cast<std::size_t>(c)];
    EXPECT_EQ(std::count(t.begin(), t.end(), '\n') + 1, lines[c]) << c;
  }
  fm.Log("\nfirst");
  fm.Log("\nsecond");
  EXPECT_EQ(fm.Display.FishingLog, "\nfirst\nsecond");
  EXPECT_FALSE(fm.updatedLog);
}

TEST(FishingWindow, TheTitleFollowsTheTotalWeight) {
  const struct {
    double weight;
    const char* title;
  } cases[] = {{49.9, "Any fish in there?"},
               {50, "Catch and release"},
               {1e6, "Legendary Fisherman"},
               {6e9, "Shut up and fish!!"},
               {-1, ""}};
  for (const auto& c : cases) EXPECT_EQ(FishingMain::TitleFor(c.weight), c.title) << c.weight;
  FishingScene s;
  s.fm->Display.TitleText = "kept";
  // The weight is set before the tab opens, so a refresh during the opening would meet -1 as well.
  s.fm->WeightTotal = -1;
  s.OpenTab();
  s.fm->FishingTitleRefresh();
  EXPECT_EQ(s.fm->Display.TitleText, "kept");
}

TEST(FishingWindow, OneBoxShowsAtATimeAndTheFishTextOnlyWithTheFishBoxes) {
  FishingScene s;
  FishingMain& fm = *s.fm;
  fm.FishingSkill = 20;
  fm.OpenRodInventory2Box();
  EXPECT_EQ(fm.Display.Box, FishingBox::RodInventory2);
  EXPECT_FALSE(fm.Display.FishInventoryItem);
  EXPECT_FALSE(fm.Display.FishLock[10]) << "the box refreshes the fish covers";
  fm.OpenFishInventoryBox2();
  EXPECT_TRUE(fm.Display.FishInventoryItem);
  // ExpSpecialFishingBait1 uncovers bait 2: the field's number is not the bait's. Level 20 also
  // meets the 11 that this bait's text asks for.
  s.Get<ExpShopSpecial>().ExpSpecialFishingBait1 = 1;
  fm.OpenMasterBaitInventory();
  EXPECT_FALSE(fm.Display.BaitLock[2]);
  EXPECT_TRUE(s.mbq->Display.LockedWindow) << "the quest window's states run with its box";
}

TEST(FishingLoad, TheClocksStartAfreshAndTheLevelStaysOnTheCurve) {
  FishingScene s;
  FishingMain& fm = *s.fm;
  s.Get<ArenaShop>().ATFishingBonusesLevel = 1;
  fm.IdleFishingTimer = 300;
  fm.FatigueRecoveryTimer = 500;
  fm.Log("\nold");
  fm.ResetFishingTimers();
  EXPECT_EQ(fm.IdleFishingTimer, 0);
  EXPECT_EQ(fm.FatigueRecoveryTimer, 0);
  EXPECT_TRUE(fm.LogList.empty());
  const struct {
    double loaded, kept;
  } cases[] = {{0, 1}, {-5, 1}, {std::nan(""), 1}, {1000, 1000}, {4000, 1000}, {500, 500}};
  for (const auto& c : cases) {
    fm.FishingSkill = c.loaded;
    // 123 is a marker: a level from 1 to 1,000 keeps the loaded bonuses, and a corrected one gets
    // them worked out from the kept level. NaN equals nothing, so its row expects the new value;
    // it also compares false with both bounds and needs its own care in a clamp.
    fm.FishingOffDefBonuses = 123;
    fm.ClampLoadedSkill();
    EXPECT_EQ(fm.FishingSkill, c.kept) << c.loaded;
    EXPECT_EQ(fm.FishingOffDefBonuses, c.kept == c.loaded ? 123 : fm.OffDefBonusAt(c.kept)) << c.loaded;
  }
}

}  // namespace
}  // namespace vork::test
