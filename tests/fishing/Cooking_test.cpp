// Cooking's rules: the recipes' stock test and cook, the buff and time a cook sets, the level-ups, the special
// lines, the companion's reaction, quest 2's meal, the countdown and the tables the rules read.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "FishingScene.h"
#include "content/Content.h"
#include "core/base/KeyedTexts.h"
#include "crafting/GemCatalogue.h"
#include "fishing/CookingTables.h"

namespace vork::test {
namespace {

// Scene shared by the cooking tests. The manager belongs to the scene, so cm only borrows it and
// must not outlive the Kitchen; it is fetched in the constructor body, once the base scene exists.
struct Kitchen : FishingScene {
  Kitchen() { cm = &Get<CookingMain>(); }
  // Overwrites each listed kind's stock instead of adding to it. The pointer from fm->Stock is
  // dereferenced without a null test, so pass only kinds that have a stock field.
  void Stock(std::initializer_list<int> kinds, double amount) {
    for (int k : kinds) *fm->Stock(k) = amount;
  }
  CookingMain* cm = nullptr;
};

TEST(CookingTables, TheAuthoredTableHoldsEveryLineRowAndSpecialLine) {
  const auto& lines = cooking::Lines();
  EXPECT_EQ(lines[0].k, 5);
  EXPECT_EQ(lines[0].label, "% OFF/DEF");
  EXPECT_EQ(lines[14].sign, "-");  // line 15 lowers the waves' hit points
  EXPECT_EQ(lines[35].recipe, (std::vector<std::int32_t>{29, 31, 32}));
  int warped = 0, averaged = 0, timerOnly = 0;
  for (const cooking::Line& l : lines) {
    // Flags and comparisons count as 0 or 1 here, so each sum is the number of lines with that
    // property. Changing the authored table means changing the totals below.
    warped += l.warp;
    averaged += l.offline == cooking::Offline::Averaged;
    timerOnly += l.offline == cooking::Offline::TimerOnly;
    // Rows 6 and 12 take three kinds, the others one or two.
    const int row = cooking::RowOf(l.n);
    // The equality works both ways: a three-kind recipe outside rows 6 and 12 fails, and so does a
    // shorter one inside them.
    EXPECT_EQ(l.recipe.size() == 3, row == 6 || row == 12) << l.n;
  }
  EXPECT_EQ(warped, 5);
  EXPECT_EQ(averaged, 19);
  EXPECT_EQ(timerOnly, 3);
  EXPECT_TRUE(cooking::Rows()[0].percent);
  EXPECT_FALSE(cooking::Rows()[3].percent);
  EXPECT_EQ(cooking::SpecialLines()[4].increment, 0.00025);
  EXPECT_FALSE(cooking::SpecialLines()[6].cookable);
}

TEST(CookingTables, AFaultyTableIsRefusedNamingItsLine) {
  // A copy of the real table, from which the first two faulty cases are built, so they differ from
  // a valid file in one respect.
  const std::string good(*content::File("fishing/cooking.txt"));
  struct Case {
    const char* what;
    std::string text;
    const char* says;
  };
  const Case cases[] = {
      {"a 37th line", good, "expected entry"},
      {"no rows", good.substr(0, good.find("\nrow | 1 |")), "36 lines, 12 rows"},
      {"an unknown offline", "line | 1 | 5 | N0 | + | x | 1 | sometimes | 1 | e\n", "offline"},
      {"kind 33", "line | 1 | 5 | N0 | + | x | 1 | - | 33 | e\n", "plain kinds"},
      {"a word for k", "line | 1 | five | N0 | + | x | 1 | - | 1 | e\n", "not a number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string text = c.text;
    // This case carries the good text until here, because the extra line has to go directly before
    // the first row entry. The + 1 steps over the newline that find matched, so the insertion
    // starts on a line of its own.
    if (std::string(c.what) == "a 37th line")
      text.insert(text.find("\nrow | 1 |") + 1, "line | 37 | 1 | N0 | + | x | 1 | - | 1 | e\n");
    // Parsing has to throw. ADD_FAILURE is reached only when it does not, and being non-fatal it
    // lets the remaining cases run.
    try {
      cooking::ParseTables("t.txt", text);
      ADD_FAILURE() << "accepted";
    } catch (const content::ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
      // rfind with position 0 can match only at the start, so this checks that the message begins
      // with the file name given to ParseTables.
      EXPECT_EQ(std::string(e.what()).rfind("t.txt:", 0), 0u) << e.what();
    }
  }
}

TEST(Cooking, ANewGameStartsAtLevelOneWithNothingRunning) {
  Kitchen s;
  EXPECT_EQ(s.cm->CookingLevel, 1);
  EXPECT_EQ(s.cm->CookingExpMax, 15);
  EXPECT_EQ(s.cm->Row12Level, 1);
  EXPECT_EQ(s.cm->Row12ExpMax, 10);
  EXPECT_EQ(s.cm->SRow8Level, 1);
  EXPECT_EQ(s.cm->SRow8ExpMax, 10);
  EXPECT_EQ(s.cm->Line36Timer, 0);
}

TEST(Cooking, ARecipeNeedsAHundredOfEachKindReadThroughTheSaturatingStock) {
  struct Case {
    double crayfish, sardine;
    bool cooks;
    double crayfishAfter;
  };
  // In the last case the check may read a clamped count, but the 100 must come off the stored
  // double: 1e12 leaves 1e12 - 100, not a clamped value less 100.
  const Case cases[] = {
      {99, 500, false, 99},
      {500, 99, false, 500},  // the first kind is not taken when the second is short
      {100, 100, true, 0},
      {1e12, 100, true, 1e12 - 100},  // far past the int range still counts as enough
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.crayfish);
    Kitchen s;
    s.fm->Fish2 = c.crayfish;
    s.fm->Fish3 = c.sardine;
    s.cm->CookLine3();
    EXPECT_EQ(s.cm->Line3Timer > 0, c.cooks);
    EXPECT_EQ(s.fm->Fish2, c.crayfishAfter);
  }
  Kitchen s;
  // An empty recipe asks for nothing, so it passes even with no fish in stock.
  EXPECT_TRUE(s.cm->CanCookRecipe({}));
  EXPECT_TRUE(CookingMain::IsUsedByRecipe(CookingMain::Recipe(35), 32));
  EXPECT_FALSE(CookingMain::IsUsedByRecipe(CookingMain::Recipe(35), 29));
}

TEST(Cooking, ACookSetsTheBuffFromTheLevelBeforeItsLevelUpAndAddsTimeByTheRowLevel) {
  Kitchen s;
  s.Stock({1}, 1e6);
  s.cm->CookLine1();
  // Level 1 gives (1 × 5 + 5) / 100 = 0.10, and row level 1 gives 1 × 150 + 600 = 750 s.
  EXPECT_DOUBLE_EQ(s.cm->Line1Buff, 0.10);
  EXPECT_EQ(s.cm->Line1Timer, 750);
  EXPECT_DOUBLE_EQ(s.cm->Row1Perma, 0.1);
  s.cm->CookLine1();
  EXPECT_EQ(s.cm->Line1Timer, 1500);  // time adds up, the buff stays
  EXPECT_DOUBLE_EQ(s.cm->Line1Buff, 0.10);
  EXPECT_EQ(s.Get<GathCraftAchievement>().CookingDoneCurrent, 2);

  // The tenth cook of the row's lines raises it to level 2; the eleventh adds 2 × 150 + 600 s.
  for (int k = 0; k < 8; ++k) s.cm->CookLine1();
  EXPECT_EQ(s.cm->Row1Level, 2);
  EXPECT_EQ(s.cm->Row1ExpCurrent, 0);
  EXPECT_EQ(s.cm->Row1ExpMax, 20);
  // Time accumulates over the cooks, so the eleventh is measured as a difference.
  const double before = s.cm->Line1Timer;
  s.cm->CookLine1();
  EXPECT_EQ(s.cm->Line1Timer - before, 900);

  // The fifteenth cook raises the cooking level; its buff is still level 1's until the countdown.
  for (int k = 0; k < 3; ++k) s.cm->CookLine1();
  EXPECT_EQ(s.cm->CookingExpCurrent, 14);
  s.cm->CookLine1();
  EXPECT_EQ(s.cm->CookingLevel, 2);
  EXPECT_EQ(s.cm->CookingExpCurrent, 0);
  EXPECT_EQ(s.cm->CookingExpMax, 30);
  EXPECT_DOUBLE_EQ(s.cm->Line1Buff, 0.10);
  // The countdown derives the buff again from the new level: (2 × 5 + 5) / 100 = 0.15.
  s.cm->CheckCookingBuff();
  EXPECT_DOUBLE_EQ(s.cm->Line1Buff, 0.15);
}

TEST(Cooking, EachTrackGainsOneLevelACall) {
  Kitchen s;
  s.cm->CookingExpCurrent = 100;  // a save far past its need
  s.cm->SRow3ExpCurrent = 25;
  s.cm->CookingRowLevelup();
  EXPECT_EQ(s.cm->CookingLevel, 2);
  // Experience beyond the need carries over: 100 - 15 = 85, and the next call takes level 2's
  // need, 85 - 30 = 55. A loop inside one call would break this expectation. Special row 3 goes 25
  // - 10 = 15, short of its next 20.
  EXPECT_EQ(s.cm->CookingExpCurrent, 85);
  EXPECT_EQ(s.cm->SRow3Level, 2);
  EXPECT_EQ(s.cm->SRow3ExpCurrent, 15);
  s.cm->CookingRowLevelup();
  EXPECT_EQ(s.cm->CookingLevel, 3);
  EXPECT_EQ(s.cm->CookingExpCurrent, 55);
  EXPECT_EQ(s.cm->SRow3Level, 2);  // 15 of 20
}

TEST(Cooking, ASpecialLineTakesFourPlainKindsAndItsSpecialOne) {
  struct Case {
    double plain, special;
    bool trophies;
    double timer;
  };
  // The trophies add their seconds to the base time: 1800 + 600 + 1200 = 3600. The short plain
  // kind is 17, third in the recipe, so a check that stopped at the first kinds would miss it.
  const Case cases[] = {
      {250, 100, false, 1800},
      {249, 100, false, 0},
      {250, 99, false, 0},
      {250, 100, true, 3600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plain + c.special);
    Kitchen s;
    s.Stock({1, 9, 17, 25}, 250);
    *s.fm->Stock(c.plain < 250 ? 17 : 1) = c.plain;
    s.fm->Fish33 = c.special;
    if (c.trophies) {
      s.Get<TrophyMain>().SpecialFishing10Bonus = 600;
      s.Get<TrophyMain>().SpecialFishing20Bonus = 1200;
    }
    s.cm->SCookLine1();
    EXPECT_EQ(s.cm->SRow1Timer, c.timer);
    if (c.timer == 0) {
      // A refused cook must leave every plain kind untouched: 750 + 249 = 999 when kind 17 is
      // short, 1000 when the special kind is.
      EXPECT_EQ(s.fm->Fish1 + s.fm->Fish9 + s.fm->Fish17 + s.fm->Fish25, 3 * 250 + c.plain);
      continue;
    }
    EXPECT_DOUBLE_EQ(s.cm->SRow1Buff, 0.04);
    EXPECT_EQ(s.fm->Fish1 + s.fm->Fish9 + s.fm->Fish17 + s.fm->Fish25 + s.fm->Fish33, 0);
    EXPECT_DOUBLE_EQ(s.cm->SRow1Perma, 0.0005);
    EXPECT_EQ(s.cm->SRow1ExpCurrent, 1);
    EXPECT_EQ(s.cm->CookingExpCurrent, 1);
  }
  Kitchen s;
  s.Stock({7, 15, 23, 31, 8, 16, 24, 32, 39, 40}, 1000);
  s.cm->SCookLine7();
  s.cm->SCookLine8();
  EXPECT_EQ(s.fm->Fish7 + s.fm->Fish40, 2000);
  EXPECT_EQ(s.cm->CookingExpCurrent, 0);
}

TEST(Cooking, TheSpecialBuffGrowsWithItsLevelAndBothShops) {
  Kitchen s;
  s.cm->SRow2Level = 3;
  // The row needs time left, since the countdown derives buffs for running rows; row 7, with none,
  // stays at 0.
  s.cm->SRow2Timer = 100;
  s.Get<ArenaShop>().ATSpecialCooking = 4;
  s.Get<TributeShop>().TSSpecialCooking = 2;
  s.cm->CheckCookingBuff();
  EXPECT_NEAR(s.cm->SRow2Buff, 0.1152, 1e-15);
  EXPECT_EQ(s.cm->SRow7Buff, 0);  // idle rows stay 0
}

TEST(Cooking, TheCountdownReDerivesRunningBuffsFromTheLevelOfNow) {
  Kitchen s;
  s.cm->CookingLevel = 10;
  s.cm->Line14Timer = 100;
  s.cm->CheckCookingBuff();
  // Level 10 gives (10 × 5 + 5) / 100 = 0.55 and level 11 gives 0.60, with no new cook between
  // them.
  EXPECT_DOUBLE_EQ(s.cm->Line14Buff, 0.55);
  s.cm->CookingLevel = 11;
  s.cm->CheckCookingBuff();
  EXPECT_DOUBLE_EQ(s.cm->Line14Buff, 0.60);
  // The mixing-speed line runs down with the alchemy lab's time warp, never below 0.
  s.cm->Line33Timer = 30;
  s.cm->LowerMixingTimer(20);
  EXPECT_EQ(s.cm->Line33Timer, 10);
  s.cm->LowerMixingTimer(50);
  EXPECT_EQ(s.cm->Line33Timer, 0);
}

TEST(Cooking, ReadersTakeALineWithItsRowInTheirOwnForm) {
  Kitchen s;
  BabySlavesBoost& babies = s.Get<BabySlavesBoost>();
  s.Get<Reproduction>().ReproductionMaxBabySlaves = 1e9;
  const gems::Gem& gem = gems::Of(1);
  // Baselines taken before the row bonus is set, so the ratios below isolate its factor. A bonus
  // of 12 means 1 + 12 = 13, which the baby-demon step limits to 10.
  const double step = babies.Step(100), refill = babies.HellSpiritGain(), time = s.Get<Crafting>().CraftTime(gem);
  s.cm->Row8Perma = 12;
  EXPECT_DOUBLE_EQ(babies.Step(100) / step, 10);  // the baby-demon progress caps the row factor
  EXPECT_DOUBLE_EQ(babies.HellSpiritGain() / refill, 13);
  // A cooked craft-speed line divides the craft's time with its row.
  s.Stock({20}, 100);
  s.cm->CookLine22();
  // The cook itself raises the row bonus by 0.0002 before the time is read, hence 13.0002 and not
  // 13; 1.04 is the line's own buff at level 1.
  EXPECT_DOUBLE_EQ(s.Get<Crafting>().CraftTime(gem), time / 1.04 / 13.0002);
}

TEST(Cooking, TheLastLineFeedsTheSecondQuestAtItsStepOnly) {
  struct Case {
    std::int32_t step, before, after;
  };
  for (const Case& c : {Case{19, 9, 10}, Case{19, 10, 10}, Case{18, 3, 3}}) {
    SCOPED_TRACE(c.step * 100 + c.before);
    Kitchen s;
    s.Stock({29, 31, 32}, 1000);
    s.mbq->Quest2 = c.step;
    s.mbq->Quest2Item1 = c.before;
    s.cm->CookLine36();
    EXPECT_EQ(s.mbq->Quest2Item1, c.after);
  }
}

TEST(Cooking, ACompanionThatWantsAMealIsFedByACook) {
  Kitchen s;
  WaifuMain& wm = s.Get<WaifuMain>();
  s.Stock({1}, 1e6);
  s.cm->CookLine1();  // no companion: nothing happens
  auto w = wm.CreateWaifu(0, 1, 2, 0);
  ASSERT_TRUE(w);
  wm.SetCurrentWaifu(w);
  w->Mood = 0.2;
  // A new companion may have no wants object yet, and the next line writes through the pointer.
  if (!w->Wants) w->Wants = std::make_shared<WantsData>();
  w->Wants->WantType = Wants::GOLD;
  s.cm->CookLine1();
  EXPECT_EQ(w->Mood, 0.2);
  w->Wants->WantType = Wants::COOK;
  s.cm->CookLine1();
  EXPECT_GT(w->Mood, 0.2);
  ASSERT_TRUE(w->LastGifts);
  // One entry after three cooks: neither the cook without a companion nor the one made while gold
  // was wanted was recorded as a gift.
  EXPECT_EQ(w->LastGifts->Count(), 1);
  EXPECT_EQ((*w->LastGifts)[0]->WantType, Wants::COOK);
  EXPECT_EQ((*w->LastGifts)[0]->WantSpecific, 1);
}

}  // namespace
}  // namespace vork::test
