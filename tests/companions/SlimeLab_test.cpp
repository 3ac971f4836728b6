// The slime lab: cycles, levels and bonuses of the six labs, n steps at once against n single ones, the
// conversion of pet food, feeding with the transfer amount, the tooltips and names.
#include <gtest/gtest.h>

#include <cmath>

#include "../support/HeadlessScene.h"
#include "../support/SaveString.h"
#include "adventure/FoodProd.h"
#include "companions/AlchemyLab.h"
#include "companions/SlimeLab.h"
#include "companions/SlimeLabPanel.h"
#include "core/GameManager.h"
#include "save/format/GameData.h"
#include "shops/TrophyMain.h"

namespace vork {
namespace {

struct SlimeLabs : ::testing::Test {
  test::HeadlessScene s;
  SlimeLab& sl = s.Get<SlimeLab>();
  AlchemyLab& al = s.Get<AlchemyLab>();

  SlimeLabs() {
    sl.CancelInvoke();
    al.USlimeLab = 1;
  }
  void UnlockAll() { al.USLExp = al.USLJuice = al.USLSlimeEssence = al.USLSlimeBonus = al.USLAlchemyBonus = 1; }
};

TEST_F(SlimeLabs, AFedLabCompletesACycleEveryHalfSecondAndShowsItsBonus) {
  sl.SliAttackCurrentFood = 100;
  sl.SlimeLabSkill(4);
  EXPECT_EQ(sl.SliAttackLevel, 0);
  sl.SlimeLabSkill(1);
  EXPECT_EQ(sl.SliAttackLevel, 1);
  EXPECT_EQ(sl.SliAttackCurrentFood, 90);
  sl.SlimeLabSkill(100);
  EXPECT_EQ(sl.SliAttackLevel, 10);
  EXPECT_EQ(sl.SliAttackCurrentFood, 0);
  EXPECT_NEAR(sl.SliAttackBonus, std::sqrt(10.0) / 50, 1e-15);
  sl.MouseOverSliAttack();
  EXPECT_NE(sl.SlimeLabTooltipText1.find("Current Bonus: 6.32%"), std::string::npos) << sl.SlimeLabTooltipText1;
  EXPECT_EQ(sl.SlimeLabTooltip, 2);
}

TEST_F(SlimeLabs, BonusesAtLevelHundredAndNothingWithoutTheLab) {
  const double expected[] = {0.2, 0.1, 0.05, 1.0 / 35, 0.02, 0.01};
  for (int k = 0; k < SlimeLab::kLabs; ++k)
    EXPECT_NEAR(SlimeLab::BonusOf(100, SlimeLab::Labs()[static_cast<std::size_t>(k)].divisor), expected[k], 1e-15) << k;
  al.USlimeLab = 0;
  sl.SliAttackCurrentFood = 100;
  sl.SlimeLabSkill(50);
  EXPECT_EQ(sl.SliAttackLevel, 0);
}

// The batched step is the offline pass's bulk rule: it must land exactly where the single steps land, for food
// that runs out, food with a fraction (9.5 counts as 10), a doubled portion and a lab part-way through a cycle.
TEST_F(SlimeLabs, NStepsAtOnceEqualNSingleSteps) {
  struct Case {
    double food, trophies, time;
    std::int64_t n;
  };
  const Case cases[] = {{100, 0, 0, 37},  {100, 0, 0, 1000},  {9.5, 0, 0, 20},
                        {10.5, 0, 0, 20}, {1e6, 1, 0, 12345}, {123457, 0, 30, 999},
                        {1e9, 0, 0, 3},   {5, 0, 20, 100},    {250001, 0, 0, 25921}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "food " << c.food << " m " << 1 + c.trophies << " n " << c.n);
    test::HeadlessScene one, bulk;
    SlimeLab* labs[] = {&one.Get<SlimeLab>(), &bulk.Get<SlimeLab>()};
    for (test::HeadlessScene* scene : {&one, &bulk}) {
      AlchemyLab& a = scene->Get<AlchemyLab>();
      a.USlimeLab = a.USLExp = a.USLJuice = a.USLSlimeEssence = a.USLSlimeBonus = a.USLAlchemyBonus = 1;
      scene->Get<TrophyMain>().SlimeLabLevel1Bonus = c.trophies;
    }
    for (SlimeLab* lab : labs) {
      lab->CancelInvoke();
      for (const SlimeLab::LabRow& row : SlimeLab::Labs()) {
        lab->*row.food = c.food * (row.foodPerCycle / 10);
        lab->*row.time = std::fmod(c.time, row.cycle);
      }
    }
    for (std::int64_t k = 0; k < c.n; ++k) labs[0]->SlimeLabSkill(1);
    labs[1]->SlimeLabSkill(c.n);
    for (const SlimeLab::LabRow& row : SlimeLab::Labs()) {
      EXPECT_EQ(labs[0]->*row.food, labs[1]->*row.food);
      EXPECT_EQ(labs[0]->*row.time, labs[1]->*row.time);
      EXPECT_EQ(labs[0]->*row.level, labs[1]->*row.level);
      EXPECT_EQ(labs[0]->*row.bonus, labs[1]->*row.bonus);
    }
  }
}

TEST_F(SlimeLabs, HalfFoodRoundsToEvenAndTrophiesDoubleThePortion) {
  sl.SliAttackCurrentFood = 9.5;  // counts as 10
  sl.SlimeLabSkill(5);
  EXPECT_EQ(sl.SliAttackLevel, 1);
  EXPECT_EQ(sl.SliAttackCurrentFood, -0.5);
  s.Get<TrophyMain>().SlimeLabLevel1Bonus = 1;
  sl.SliExpCurrentFood = 100;
  al.USLExp = 1;
  sl.SlimeLabSkill(5);
  EXPECT_EQ(sl.SliExpLevel, 2);
  EXPECT_EQ(sl.SliExpCurrentFood, 50);
}

TEST_F(SlimeLabs, TypedAmountsSetTheConversionAndTheFieldsShowEachOther) {
  sl.PetFoodInput = "25,000,000";
  sl.ModifyPetFoodInput();
  EXPECT_EQ(sl.SlimeFoodInputValue, 2);
  EXPECT_EQ(sl.PetFoodInputValue, 20'000'000);
  EXPECT_EQ(sl.SlimeFoodInput, "2");
  sl.SlimeFoodInput = "1.5";
  sl.ModifySlimeFoodInput();
  EXPECT_EQ(sl.SlimeFoodInputValue, 1.5);
  EXPECT_EQ(sl.PetFoodInputValue, 15'000'000);
  EXPECT_EQ(sl.PetFoodInput, "15,000,000");
  // A write from code while the other handler runs does not re-enter.
  sl.WhichInput = SlimeLab::WRITING_MAX;
  sl.PetFoodInput = "90,000,000";
  sl.ModifyPetFoodInput();
  EXPECT_EQ(sl.SlimeFoodInputValue, 1.5);
  sl.WhichInput = SlimeLab::NONE;
  // Past the largest double, and below nothing.
  sl.SlimeFoodInput = "1e400";
  sl.ModifySlimeFoodInput();
  EXPECT_EQ(sl.SlimeFoodInputValue, 1.7976931348623157e308);
  sl.SlimeFoodInput = "-3";
  sl.ModifySlimeFoodInput();
  EXPECT_EQ(sl.SlimeFoodInputValue, 0);
}

TEST_F(SlimeLabs, ConvertingTakesPetFoodOrChangesNothing) {
  FoodProd& fp = s.Get<FoodProd>();
  fp.CurrentPetFood = 35'000'000;
  sl.MaxSlimeFood();
  EXPECT_EQ(sl.SlimeFoodInputValue, 3);
  EXPECT_EQ(sl.PetFoodInput, "30,000,000");
  sl.ConvertFood();
  EXPECT_EQ(fp.CurrentPetFood, 5'000'000);
  EXPECT_EQ(sl.CurrentSlimeFood, 3);
  sl.ConvertFood();  // not enough left
  EXPECT_EQ(fp.CurrentPetFood, 5'000'000);
  EXPECT_EQ(sl.CurrentSlimeFood, 3);
}

TEST_F(SlimeLabs, FeedingMovesTheTransferAmountOrAllThereIs) {
  GameManager& gm = *s.gm;
  sl.CurrentSlimeFood = 100;
  gm.SetManaInputBD(BigValue(30));
  sl.SliAttackAdd();
  EXPECT_EQ(sl.CurrentSlimeFood, 70);
  EXPECT_EQ(sl.SliAttackCurrentFood, 30);
  gm.SetManaInputBD(BigValue(1e300) * BigValue(1e300));
  sl.SliAttackAdd();
  EXPECT_EQ(sl.CurrentSlimeFood, 0);
  EXPECT_EQ(sl.SliAttackCurrentFood, 100);
  gm.SetManaInputBD(BigValue(40));
  sl.SliAttackLower();
  EXPECT_EQ(sl.CurrentSlimeFood, 40);
  EXPECT_EQ(sl.SliAttackCurrentFood, 60);
  sl.SliJuiceAdd();  // locked: nothing
  EXPECT_EQ(sl.SliJuiceCurrentFood, 0);
  EXPECT_EQ(sl.LabName(SlimeLab::JUICE), "Locked");
  UnlockAll();
  EXPECT_EQ(sl.LabName(SlimeLab::JUICE), "Slime Juice");
  sl.SliJuiceAdd();
  EXPECT_EQ(sl.SliJuiceCurrentFood, 40);
  EXPECT_EQ(sl.SlimeLabTooltip, 4);
}

TEST_F(SlimeLabs, EveryTooltipFillsAndAHoverWithoutItsUnlockChangesNothing) {
  UnlockAll();
  for (int id = 0; id <= 9; ++id) EXPECT_FALSE(sl.TooltipText(id).empty()) << id;
  EXPECT_EQ(sl.TooltipText(9), "Enter how much slime food to create.\n1 Slime food costs 10,000,000 Pet Food.");
  al.USLAlchemyBonus = 0;
  sl.MouseOverConvertButton();
  sl.MouseOverSliAlchemyBonus();
  EXPECT_EQ(sl.SlimeLabTooltip, 1);
}

// The window's bars show each lab's cycle done, its food and level, and the names once the tab names them.
TEST_F(SlimeLabs, TheWindowShowsEachLabsCycleFoodAndLevel) {
  al.USLExp = 1;
  sl.SliJuiceCurrentFood = 1000;  // its cycle is not done in 0.3 s: the food stays
  sl.SliExpCurrentFood = 100;
  sl.SlimeLabSkill(3);  // 30 of the experience lab's 50
  sl.SlimeLabStates();
  SlimeLabDisplay d;
  sl.FillDisplay(d);
  EXPECT_FLOAT_EQ(d.progress[SlimeLab::EXP], 0.6f);
  EXPECT_FLOAT_EQ(d.progress[SlimeLab::ALCHEMYBONUS], 0);
  EXPECT_EQ(d.names[SlimeLab::EXP], "Slime Exp");
  EXPECT_EQ(d.names[SlimeLab::SLIMEBONUS], "Locked");
  EXPECT_EQ(d.food[SlimeLab::JUICE], "1,000");
  EXPECT_EQ(d.level[SlimeLab::ATTACK], "0");
}

// The save keeps each lab's food, level and bonus and the free food; a cycle in progress is not kept (its
// record member stays 0), so a load starts every lab's clock again.
TEST_F(SlimeLabs, ASaveKeepsFoodLevelsAndBonusesAndNotTheCycleInProgress) {
  UnlockAll();
  sl.CurrentSlimeFood = 12.5;
  sl.SliAttackCurrentFood = 100;
  sl.SliAlchemyBonusCurrentFood = 1e6;
  sl.SlimeLabSkill(13);  // two attack cycles and 30 of the next; the alchemy lab halfway through its first
  ASSERT_EQ(sl.SliAttackTime, 30);
  ASSERT_EQ(sl.SliAlchemyTime, 130);
  const auto record = test::ThroughASaveString(s, platform::DateTime::FromParts(2026, 12, 28, 12, 0, 0));
  ASSERT_TRUE(record);
  const GameData& d = *record;
  EXPECT_EQ(d.CurrentSlimeFood, 12.5);
  EXPECT_EQ(d.SliAttackCurrentFood, 80);
  EXPECT_EQ(d.SliAttackLevel, 2);
  EXPECT_EQ(d.SliAttackBonus, sl.SliAttackBonus);
  EXPECT_EQ(d.SliAlchemyBonusCurrentFood, 1e6);
  EXPECT_EQ(d.SliAttackTime, 0);
  EXPECT_EQ(d.SliAlchemyTime, 0);

  test::HeadlessScene b;
  ASSERT_TRUE(test::LoadRecordInto(b, d));
  const SlimeLab& lb = b.Get<SlimeLab>();
  EXPECT_EQ(lb.SliAttackLevel, 2);
  EXPECT_EQ(lb.SliAttackCurrentFood, 80);
  EXPECT_EQ(lb.SliAttackBonus, sl.SliAttackBonus);
  EXPECT_EQ(lb.SliAttackTime, 0);
  EXPECT_EQ(lb.SliAlchemyTime, 0);
}

}  // namespace
}  // namespace vork
