// The minion factory, the minion lab and the slime lab over the time away.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "OfflineScene.h"

namespace vork::test {
namespace {

// Runs the minion factory, minion lab and slime lab sections one at a time and pins down what each
// credits, spends and reports. Every test builds a fresh scene, sets stocks, levels and flags,
// then hands the section a pass from PassOf with the seconds away. The section changes the game's
// own objects and writes into the scene's report, so the checks read both. MinionScene starts at
// pet stage 12, where the minion sections open; the slime lab hangs on a flag of its own.
struct MinionScene : OfflineScene {
  MinionScene() { gm->PetStage = 12; }
  MinionLab& ml() const { return Get<MinionLab>(); }
};

TEST(OfflineMinionFactory, BelowStage12OnlyThePerkMultipliersAreSet) {
  MinionScene s;
  // Half a stage short: the gate reads the fractional stage, so 11.5 must not round up to 12.
  s.gm->PetStage = 11.5;
  s.tsc->PerkFoodMulti = s.tsc->PerkPointMulti = 0;
  s.gm->SS->AutoMinionLab = 1;
  s.gm->FP->CurrentPetFood = 100;
  s.ml().CurrentAutoFood = 1;
  offline::MinionFactory(s.PassOf(1000));
  EXPECT_EQ(s.report, "");
  EXPECT_EQ(s.tsc->PerkFoodMulti, 1);  // every perk level 0
  EXPECT_EQ(s.tsc->PerkPointMulti, 1);
  EXPECT_EQ(s.gm->FP->CurrentPetFood, 100);
}

TEST(OfflineMinionFactory, EachBarPaysItsFractionOfCompletionsFlooredOnceAtTheStartTargets) {
  MinionScene s;
  offline::MinionFactory(s.PassOf(9));
  // 0.9 × 3, 9/25 × 9, 9/67.5 × 27 and 9/170 × 81 pet food; one point a completion.
  const double food =
      std::floor(0.9 * 3) + std::floor(9 / 25.0 * 9) + std::floor(9 / 67.5 * 27) + std::floor(9 / 170.0 * 81);
  // The floor is taken per bar: the raw amounts 2.7, 3.24, 3.6 and 4.288 sum to 13.828, so a
  // single floor over the sum would give 13, not 12.
  EXPECT_EQ(s.gm->FP->CurrentPetFood, food);
  EXPECT_EQ(food, 2 + 3 + 3 + 4);
  EXPECT_EQ(s.gm->FP->CurrentPetPoint, 0);  // no bar completes once
  EXPECT_EQ(s.gm->ACB->BattlePetFoodCurrent, food);
  EXPECT_EQ(s.report, "\nMinion Factory.\nGained 12 Pet Food.\nGained 0 Pet Point.\n");
}

TEST(OfflineMinionFactory, TheAutomaticLabsShareTheWholeStock) {
  MinionScene s;
  MinionLab& ml = s.ml();
  s.gm->SS->AutoMinionLab = 1;
  ml.AutoAtk = ml.AutoDef = 1;
  // Set by hand to agree with the two flags above: 1000 food over 2 labs is 500 each. The incomes
  // are zeroed next so that nothing earned blurs the split.
  ml.CurrentAutoFood = 2;
  s.gm->FP->FoodIncomeOne = s.gm->FP->FoodIncomeTwo = s.gm->FP->FoodIncomeThree = s.gm->FP->FoodIncomeFour = 0;
  s.gm->FP->CurrentPetFood = 1000;
  offline::MinionFactory(s.PassOf(5));
  EXPECT_EQ(ml.AttackCurrentFood, 500);
  EXPECT_EQ(ml.DefenseCurrentFood, 500);
  EXPECT_EQ(ml.SpeedCurrentFood, 0);
  EXPECT_EQ(s.gm->FP->CurrentPetFood, 0);
}

TEST(OfflineMinionLab, BelowStage12OnlyTheHeadingIsWritten) {
  MinionScene s;
  s.gm->PetStage = 11;
  s.ml().AttackCurrentFood = 1000;
  s.ml().AutoAtk = 1;
  offline::MinionLabSection(s.PassOf(100));
  EXPECT_EQ(s.report, "\nMinion Lab.\n");
  EXPECT_EQ(s.ml().AttackLevel, 0);
  // Stays 0 although the attack lab has both food and its flag: below the stage the counters are
  // not recounted either.
  EXPECT_EQ(s.ml().FoodChargeCurrent, 0);
}

TEST(OfflineMinionLab, TheFoodLabsLevelUntilTheFoodOrTheTimeRunsOut) {
  struct Case {
    double MinionLab::*food;
    double MinionLab::*level;
    double foodBefore, span, levelTrophies;
    double levelAfter, foodAfter;
    const char* line;
  };
  // The first two rows stand on either side of the 10 food an Attack level costs. With a trophy
  // value of 1, the one level paid for raises the lab by 3 while the line says 1. The other two
  // run out of time: Defense uses 5 food in 0.25 s, Speed 1000 in 5 s.
  const Case cases[] = {
      {&MinionLab::AttackCurrentFood, &MinionLab::AttackLevel, 9, 1000, 0, 0, 9, ""},
      {&MinionLab::AttackCurrentFood, &MinionLab::AttackLevel, 15, 1000, 1, 3, 5,
       "Gained 1 levels in Attack (Consumed 10 Pet Food).\n"},
      // Half a level, no floor taken (the short number form writes it as 1).
      {&MinionLab::DefenseCurrentFood, &MinionLab::DefenseLevel, 1000, 0.25, 0, 0.5, 995,
       "Gained 1 levels in Defense (Consumed 5 Pet Food).\n"},
      {&MinionLab::SpeedCurrentFood, &MinionLab::SpeedLevel, 1e6, 5, 0, 2, 1e6 - 1000,
       "Gained 2 levels in Speed (Consumed 1,000 Pet Food).\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    MinionScene s;
    MinionLab& ml = s.ml();
    s.gm->TM->MinionLabLevel1Bonus = c.levelTrophies;
    ml.*c.food = c.foodBefore;
    offline::MinionLabSection(s.PassOf(c.span));
    EXPECT_EQ(ml.*c.level, c.levelAfter);
    EXPECT_EQ(ml.*c.food, c.foodAfter);
    EXPECT_EQ(s.report, "\nMinion Lab.\n" + std::string(c.line));
  }
}

TEST(OfflineMinionLab, AtTheCapTheTimeLimitedStepReturnsTheFoodAndTheFoodLimitedOneKeepsIt) {
  MinionScene s;
  MinionLab& ml = s.ml();
  const double cap = ml.Cap(LabId::Attack);
  ml.AttackLevel = cap - 1;
  ml.AttackCurrentFood = 1e6;  // the time runs out first
  ml.DefenseLevel = cap - 1;
  ml.DefenseCurrentFood = 25;  // the food runs out first
  offline::MinionLabSection(s.PassOf(100));
  EXPECT_EQ(ml.AttackLevel, cap);
  EXPECT_EQ(ml.AttackCurrentFood, 0);
  // The 998,000 food left after the time-limited step goes back to the shared stock, while the
  // Defense lab below holds on to its last 5.
  EXPECT_EQ(s.gm->FP->CurrentPetFood, 1e6 - 2000);
  EXPECT_EQ(ml.DefenseLevel, cap);
  EXPECT_EQ(ml.DefenseCurrentFood, 5);
}

TEST(OfflineMinionLab, ThePointLabsGainAtMost50LevelsASecondAndClearStoredExperienceOnAGain) {
  MinionScene s;
  MinionLab& ml = s.ml();
  ml.AdvExpCurrentFood = 1e9;  // far more than 50 levels a second
  ml.AdvExpCurrentExp = 7;
  ml.DropCurrentFood = 150;  // 150 × 2 s = 300 experience: level 2 at step 100
  ml.DropCurrentExp = 40;
  ml.RarityCurrentFood = 1;  // too little for a level
  offline::MinionLabSection(s.PassOf(2));
  EXPECT_EQ(ml.AdvExpLevel, 100);
  EXPECT_EQ(ml.AdvExpCurrentExp, 7);  // the capped gain keeps it
  EXPECT_EQ(ml.AdvExpExpToLevel, 101 * 50);
  // Level 1 costs 100 and level 2 costs 200, which uses up the 300 experience exactly.
  EXPECT_EQ(ml.DropLevel, 2);
  EXPECT_EQ(ml.DropCurrentExp, 0);  // kept as the lab does it: stored experience is lost on a gain
  EXPECT_EQ(ml.RarityLevel, 0);
  EXPECT_EQ(ml.RarityCurrentExp, 2);
  EXPECT_EQ(s.report, "\nMinion Lab.\nGained 100 levels in Adventure Exp\nGained 2 levels in Drop Chance\n");
}

TEST(OfflineMinionLab, TheRespawnBonusAtExactly100000LevelsUsesTheLowerLaw) {
  MinionScene s;
  MinionLab& ml = s.ml();
  ml.RespawnLevel = 99'999;
  // The 100,000th level costs 400 × 100,000, so one second lands exactly on the boundary, where a
  // comparison off by one would pick the other law.
  ml.RespawnCurrentFood = 400 * 100'000;  // one level's experience in a second
  offline::MinionLabSection(s.PassOf(1));
  EXPECT_EQ(ml.RespawnLevel, 100'000);
  EXPECT_DOUBLE_EQ(ml.RespawnBonus, 0.2);
}

TEST(OfflineMinionLab, TheCountersFollowTheFoodAndTheFlags) {
  MinionScene s;
  MinionLab& ml = s.ml();
  ml.AutoCrit = 1;          // no food, flag on: counted
  ml.SpeedCurrentFood = 3;  // food, flag off: counted
  ml.AutoRarity = 1;
  offline::MinionLabSection(s.PassOf(10));
  EXPECT_EQ(ml.CurrentAutoFood, 1);
  // Crit counts through its flag and Speed through its food, making 2; the automatic count above
  // goes by flags alone.
  EXPECT_EQ(ml.FoodChargeCurrent, 2);
  EXPECT_EQ(ml.CurrentAutoPoint, 1);
  EXPECT_EQ(ml.PointChargeCurrent, 1);
}

TEST(OfflineSlimeLab, EachLabLevelsUntilItsFoodOrTheTimeRunsOut) {
  {
    OfflineScene s;
    s.gm->SL->SliAttackCurrentFood = 1000;
    offline::SlimeLabSection(s.PassOf(10));
    EXPECT_EQ(s.report, "");
    EXPECT_EQ(s.gm->SL->SliAttackLevel, 0);
  }
  struct Case {
    double SlimeLab::*food;
    double SlimeLab::*level;
    double foodBefore, span, levelTrophies;
    double levelAfter, foodAfter;
    const char* line;
  };
  // Levels are whole here, unlike the minion lab's half level, yet a time-limited lab is charged
  // for the full span: Juice takes 1050 of its 10,000 food over 10.5 s and gains ten levels.
  const Case cases[] = {
      {&SlimeLab::SliAttackCurrentFood, &SlimeLab::SliAttackLevel, 10, 10, 0, 0, 10, ""},
      {&SlimeLab::SliAttackCurrentFood, &SlimeLab::SliAttackLevel, 45.5, 10, 1, 4, 0.5,
       "Gained 4 levels in Attack (Consumed 46 Slime Food).\n"},
      {&SlimeLab::SliJuiceCurrentFood, &SlimeLab::SliJuiceLevel, 10000, 10.5, 0, 10, 8950,
       "Gained 10 levels in Juice (Consumed 1,050 Slime Food).\n"},
      {&SlimeLab::SliSlimeBonusCurrentFood, &SlimeLab::SliSlimeBonusLevel, 1e6, 10, 0, 4, 1e6 - 10000,
       "Gained 4 levels in Slime Bonus (Consumed 10,000 Slime Food).\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    OfflineScene s;
    s.gm->AL->USlimeLab = 1;
    s.gm->TM->SlimeLabLevel1Bonus = c.levelTrophies;
    SlimeLab& sl = *s.gm->SL;
    sl.*c.food = c.foodBefore;
    offline::SlimeLabSection(s.PassOf(c.span));
    EXPECT_EQ(sl.*c.level, c.levelAfter);
    EXPECT_DOUBLE_EQ(sl.*c.food, c.foodAfter);
    EXPECT_EQ(s.report, "\nSlime Lab.\n" + std::string(c.line));
  }
}

}  // namespace
}  // namespace vork::test
