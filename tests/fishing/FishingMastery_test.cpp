// The fish stock and the mastery curve: the experience table, one level a frame, the offence bonus from level
// 351, the top level that banks nothing and levels no further, the stock accessors and the log.
#include <gtest/gtest.h>

#include <cmath>

#include "FishingScene.h"
#include "platform/Log.h"

namespace vork::test {
namespace {

TEST(FishingMastery, TheCurveStartsAtOneThousandAndEndsAtTheTopLevel) {
  EXPECT_EQ(FishingMain::XpRequired().size(), 1000u);
  const struct {
    int level;
    double need;
  } cases[] = {{1, 1000}, {2, 2000}, {3, 4000}, {4, 7000}, {13, 1000 + 11.0 * 12 / 2 * 1000 + 12 * 5000.0}};
  for (const auto& c : cases) EXPECT_EQ(FishingMain::XpRequiredFor(c.level), c.need) << c.level;
  EXPECT_EQ(FishingMain::XpRequiredFor(1000), FishingMain::XpRequired().back());
  EXPECT_GT(FishingMain::XpRequiredFor(1000), 1e46);
  EXPECT_EQ(FishingMain::XpRequiredFor(1001), 0);
}

TEST(FishingMastery, ANewGameIsLevelOneWithTheStartValues) {
  FishingScene s;
  const FishingMain& fm = *s.fm;
  EXPECT_EQ(fm.FishingSkill, 1);
  EXPECT_EQ(fm.MasteryCurrent, 0);
  EXPECT_EQ(fm.FatigueCurrent, 5000);
  EXPECT_EQ(fm.FatigueMax, 5000);
  EXPECT_EQ(fm.FishEatCurrent, 100);
  EXPECT_EQ(fm.EnduranceCost, 5);
  EXPECT_EQ(fm.BulkAmount, 1);
  EXPECT_EQ(fm.IdleFishSpeed, 1);
  EXPECT_EQ(fm.RodMasteryGain, 1);
  EXPECT_EQ(fm.FishLevel, 0);
  EXPECT_EQ(s.Get<SoulShop>().SoulFishingSpeedBonus, 1) << "the speed factor starts neutral";
}

TEST(FishingMastery, BankedExperienceGivesOneLevelAFrame) {
  FishingScene s;
  s.fm->MasteryCurrent = 3500;
  s.Frames(1);
  EXPECT_EQ(s.fm->FishingSkill, 2);
  EXPECT_EQ(s.fm->MasteryCurrent, 2500);
  s.Frames(1);
  EXPECT_EQ(s.fm->FishingSkill, 3);
  EXPECT_EQ(s.fm->MasteryCurrent, 500);
  s.Frames(3);
  EXPECT_EQ(s.fm->FishingSkill, 3);
}

TEST(FishingMastery, TheOffenceBonusComesFromLevel351WithTheArenaItem) {
  FishingScene s;
  ArenaShop& shop = s.Get<ArenaShop>();
  const struct {
    double from;
    double item;
    double bonus;
  } cases[] = {{349, 1, 0}, {350, 1, (1.05 - 1) * 5}, {350, 0, 0}, {360, 1, (std::pow(1.05, 11) - 1) * 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from);
    shop.ATFishingBonusesLevel = c.item;
    s.fm->FishingSkill = c.from;
    s.fm->MasteryCurrent = FishingMain::XpRequiredFor(static_cast<int>(c.from));
    s.fm->FishingLevelUp();
    EXPECT_EQ(s.fm->FishingSkill, c.from + 1);
    EXPECT_DOUBLE_EQ(s.fm->FishingOffDefBonuses, c.bonus);
  }
}

TEST(FishingMastery, TheTopLevelBanksNothingAndNeverLevelsFurther) {
  FishingScene s;
  FishingMain& fm = *s.fm;
  fm.FishingSkill = 999;
  fm.MasteryCurrent = 3 * FishingMain::XpRequiredFor(1000);  // covers 999's need and 1000's
  s.Frames(3);
  EXPECT_EQ(fm.FishingSkill, 1000);
  EXPECT_EQ(fm.MasteryCurrent, 3 * FishingMain::XpRequiredFor(1000) - FishingMain::XpRequiredFor(999))
      << "the rest stays banked";
  // A catch at the top: fish and weight, no experience, the capped line after the gained one.
  fm.FishLevel = 2;
  fm.FishWeight = 10;
  const double banked = fm.MasteryCurrent;
  fm.ClickButtonCatch();
  EXPECT_EQ(fm.MasteryCurrent, banked);
  EXPECT_EQ(fm.Fish2, 1);
  EXPECT_EQ(fm.WeightTotal, 10);
  EXPECT_EQ(fm.FishTotalQty, 1);
  ASSERT_GE(fm.LogList.size(), 2u);
  EXPECT_EQ(fm.LogList[fm.LogList.size() - 2].rfind("\nYou gained ", 0), 0u);
  EXPECT_EQ(s.LastLog(), "\nYour Mastery is capped at the moment.");
}

TEST(FishingMastery, TheStockAccessorsServeThePlainKindsOnly) {
  FishingScene s;
  FishingMain& fm = *s.fm;
  auto& log = static_cast<platform::MemoryLog&>(*s.runtime->services().log);
  fm.Fish3 = 12.9;
  fm.Fish33 = 5;
  fm.Fish4 = 1e12;
  EXPECT_EQ(fm.FishOfType(3), 12);
  EXPECT_EQ(fm.FishOfType(4), 2147483647) << "saturated";
  EXPECT_EQ(fm.FishOfType(33), 0);
  EXPECT_TRUE(log.Contains("FishOfType not found 33 if you added more fishing levels update this function"));
  fm.UseFishOfType(3, 100);
  EXPECT_DOUBLE_EQ(fm.Fish3, -87.1) << "no floor";
  fm.UseFishOfType(0, 1);
  EXPECT_TRUE(log.Contains("UseFishOfType not found 0"));
  for (int kind : {0, -1, 33, 40}) EXPECT_EQ(FishingMain::GetFishName(kind), "Mystery Meat") << kind;
  EXPECT_EQ(FishingMain::GetFishName(1), "Cobalt Jellyfish");
  EXPECT_EQ(FishingMain::GetFishName(25), "Bluetail");
  EXPECT_EQ(FishingMain::GetFishName(32), "Grimmonite");
}

TEST(FishingMastery, TheLogKeepsItsLastFiftyLines) {
  FishingScene s;
  for (int k = 1; k <= 51; ++k) s.fm->Log("\n" + std::to_string(k));
  ASSERT_EQ(s.fm->LogList.size(), 50u);
  EXPECT_EQ(s.fm->LogList.front(), "\n2");
  EXPECT_EQ(s.LastLog(), "\n51");
  EXPECT_TRUE(s.fm->updatedLog);
}

// The gain of a catch is the floored product times the mode's factor: an active catch in net mode takes four
// times the product before the floor, a nuke one product whatever its count.
TEST(FishingMastery, TheGainIsTheFlooredProductTimesTheModesFactor) {
  FishingScene s;
  FishingMain& fm = *s.fm;
  fm.FishLevel = 1;
  fm.FishWeight = 0.3;  // P = 1.3
  fm.RodMasteryGain = 1;
  fm.BulkAmount = 4;
  fm.ClickButtonCatchActive();
  EXPECT_EQ(fm.MasteryCurrent, 5);  // floor(4 x 1.3)
  EXPECT_EQ(fm.Fish1, 4);
  fm.MasteryCurrent = 0;
  fm.ClickButtonCatch();
  EXPECT_EQ(fm.MasteryCurrent, 1);  // floor(1.3)
  fm.MasteryCurrent = 0;
  fm.FatigueCurrent = 5000;
  fm.NukeFishing();
  EXPECT_EQ(fm.MasteryCurrent, 1);
  EXPECT_EQ(fm.FishTotalQty, 4 + 1 + 250);
}

}  // namespace
}  // namespace vork::test
