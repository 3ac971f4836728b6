// The minion lab: food and point lab steps, level-ups at the caps with the trophies, slots, the add and lower
// buttons through the transfer amount, the automatic switches and split, the bonus curves and the frame step.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "AdventureScene.h"
#include "save/SnapshotHooks.h"

namespace vork {
namespace {

// Each test builds this scene as a local object instead of using a gtest fixture class, so one
// test can hold two separate games or make a fresh one for every table row. The three pointers
// lead to objects reached through the scene's m and must not be used after the scene ends.
struct LabScene : test::AdventureScene {
  LabScene() {
    ml = m.Get<MinionLab>();
    fp = m.Get<FoodProd>();
    tm = m.Get<TrophyMain>();
    ml->CancelInvoke("AutoMinionLab");  // the tests run the split themselves
  }
  // The add and lower buttons read this amount when they are pressed. It stays set until the next
  // call, so several presses in a row move the same amount.
  void Amount(double a) { gm->SetManaInputBD(BigValue(a)); }
  // Calls the lab's step directly, past Update and its time account, so that a test can count
  // steps exactly.
  void Steps(LabId lab, int n) {
    for (int k = 0; k < n; ++k) ml->LabStep(lab);
  }
  MinionLab* ml = nullptr;
  FoodProd* fp = nullptr;
  TrophyMain* tm = nullptr;
};

// The countdown starts at 50 and falls by 10 a step, so five steps bring it to 0 and the sixth
// levels up. With a portion of 10 food, 25 becomes 15 and then 5. Those 5 cannot pay a third
// level, so they go back to the pool and the slot is freed.
TEST(MinionLabFood, AttackLevelsEverySixStepsAndAManualLabGivesBackItsRest) {
  LabScene s;
  s.fp->CurrentPetFood = 25;
  s.Amount(25);
  s.ml->AttackAdd();
  EXPECT_EQ(s.fp->CurrentPetFood, 0.0);
  EXPECT_EQ(s.ml->FoodChargeCurrent, 1);
  s.Steps(LabId::Attack, 5);
  EXPECT_EQ(s.ml->AttackTime, 0.0);
  EXPECT_EQ(s.ml->AttackLevel, 0.0);
  s.Steps(LabId::Attack, 1);
  EXPECT_EQ(s.ml->AttackLevel, 1.0);
  EXPECT_EQ(s.ml->AttackCurrentFood, 15.0);
  // The attack curve agrees with the square root of level / 1e6, which is 0.001 at level 1.
  EXPECT_DOUBLE_EQ(s.ml->AttackBonus, 0.001);
  s.Steps(LabId::Attack, 6);
  EXPECT_EQ(s.ml->AttackLevel, 2.0);
  EXPECT_EQ(s.ml->AttackCurrentFood, 0.0);
  EXPECT_EQ(s.fp->CurrentPetFood, 5.0);
  EXPECT_EQ(s.ml->FoodChargeCurrent, 0);
}

TEST(MinionLabFood, AnAutomaticLabKeepsItsRestAndItsSlot) {
  LabScene s;
  s.fp->CurrentPetFood = 25;
  s.ml->AutoAtkOnOff();  // an idle lab with a free slot takes the whole pool as the only automatic lab
  EXPECT_EQ(s.ml->AttackCurrentFood, 25.0);
  EXPECT_EQ(s.ml->CurrentAutoFood, 1);
  s.Steps(LabId::Attack, 12);
  EXPECT_EQ(s.ml->AttackLevel, 2.0);
  EXPECT_EQ(s.ml->AttackCurrentFood, 5.0);
  EXPECT_EQ(s.ml->FoodChargeCurrent, 1);
  // Less than a portion: no countdown, no level.
  s.Steps(LabId::Attack, 30);
  // 50 is the full countdown. A lab that cannot pay a portion waits there, so the next level-up
  // still needs all six steps once food arrives.
  EXPECT_EQ(s.ml->AttackTime, 50.0);
  EXPECT_EQ(s.ml->AttackLevel, 2.0);
  // Switched off while holding food: the slot stays until the lab is emptied.
  s.ml->AutoAtkOnOff();
  EXPECT_EQ(s.ml->CurrentAutoFood, 0);
  EXPECT_EQ(s.ml->FoodChargeCurrent, 1);
  // Far more than the 5 food left in the lab: the lower button moves what is there and counts the
  // lab as emptied.
  s.Amount(1000);
  s.ml->AttackLower();
  EXPECT_EQ(s.fp->CurrentPetFood, 5.0);
  EXPECT_EQ(s.ml->FoodChargeCurrent, 0);
}

TEST(MinionLabFood, EachFoodLabsPortionAndTimer) {
  // The step count is the one on which the level-up lands, so one step fewer must still leave
  // level 0.
  struct Case {
    LabId lab;
    double portion;
    int steps;
  };
  for (const Case& c : {Case{LabId::Defense, 10, 6}, Case{LabId::CritDmg, 100, 11}, Case{LabId::Speed, 500, 21}}) {
    SCOPED_TRACE(static_cast<int>(c.lab));
    LabScene s;
    // Two portions, so that exactly one is left after the first level-up. A lab holding a full
    // portion can go on and keeps it, whereas a smaller rest would be handed back and the last
    // check would read 0.
    s.fp->CurrentPetFood = c.portion * 2;
    s.Amount(c.portion * 2);
    s.ml->Add(c.lab);
    s.Steps(c.lab, c.steps - 1);
    EXPECT_EQ(s.ml->Level(c.lab), 0.0);
    s.Steps(c.lab, 1);
    EXPECT_EQ(s.ml->Level(c.lab), 1.0);
    EXPECT_EQ(s.ml->Assigned(c.lab), c.portion);
  }
}

TEST(MinionLabCaps, CapsByTrophiesAndTheLevelUpThatReachesOne) {
  LabScene s;
  struct Case {
    double cap1, cap2;
    double attack, critDmg, speed, advExp, drop, respawn;
  };
  // The two trophies add up. Attack and defense gain 15e6 from the first and 35e6 from the second,
  // so both give 50e6 + 15e6 + 35e6 = 100e6. Adventure experience has half the attack cap, drop
  // and rarity gain 5e6 and 10e6, and the other three caps never move.
  const Case cases[] = {
      {0, 0, 50e6, 10e6, 5e6, 25e6, 10e6, 5e6},
      {1, 0, 65e6, 10e6, 5e6, 32.5e6, 15e6, 5e6},
      {0, 1, 85e6, 10e6, 5e6, 42.5e6, 20e6, 5e6},
      {1, 1, 100e6, 10e6, 5e6, 50e6, 25e6, 5e6},
  };
  for (const Case& c : cases) {
    s.tm->MinionLabCap1Bonus = c.cap1;
    s.tm->MinionLabCap2Bonus = c.cap2;
    EXPECT_EQ(s.ml->Cap(LabId::Attack), c.attack);
    EXPECT_EQ(s.ml->Cap(LabId::Defense), c.attack);
    EXPECT_EQ(s.ml->Cap(LabId::CritDmg), c.critDmg);
    EXPECT_EQ(s.ml->Cap(LabId::Speed), c.speed);
    EXPECT_EQ(s.ml->Cap(LabId::AdvExp), c.advExp);
    EXPECT_EQ(s.ml->Cap(LabId::Drop), c.drop);
    EXPECT_EQ(s.ml->Cap(LabId::Rarity), c.drop);
    EXPECT_EQ(s.ml->Cap(LabId::Respawn), c.respawn);
  }

  // Both level trophies: four levels a level-up, and the one past the cap is set back onto it.
  LabScene t;
  t.tm->MinionLabLevel1Bonus = 1;
  t.tm->MinionLabLevel2Bonus = 2;
  // Two below the cap of 50e6. The level-up adds 1 + 1 + 2 = 4 levels and would end at 50,000,002,
  // so it is cut to 50e6. The switch below takes all 100 food into the lab; the level-up costs 10
  // and the other 90 return to the pool, together with the slot and the automatic mode.
  t.ml->AttackLevel = 49'999'998;
  t.fp->CurrentPetFood = 100;
  t.ml->AutoAtkOnOff();
  t.Steps(LabId::Attack, 6);
  EXPECT_EQ(t.ml->AttackLevel, 50e6);
  EXPECT_EQ(t.ml->AttackCurrentFood, 0.0);
  EXPECT_EQ(t.fp->CurrentPetFood, 90.0);
  EXPECT_EQ(t.ml->FoodChargeCurrent, 0);
  EXPECT_EQ(t.ml->AutoAtk, 0);
  EXPECT_EQ(t.ml->CurrentAutoFood, 0);
  // At the cap every add, lower and switch-on is refused; a raised cap opens the lab again.
  t.Amount(10);
  t.ml->AttackAdd();
  t.ml->AutoAtkOnOff();
  EXPECT_EQ(t.ml->AttackCurrentFood, 0.0);
  EXPECT_EQ(t.ml->AutoAtk, 0);
  // Raises the attack cap from 50e6 to 65e6, so the same level is below the cap again and the same
  // press now goes through.
  t.tm->MinionLabCap1Bonus = 1;
  t.ml->AttackAdd();
  EXPECT_EQ(t.ml->AttackCurrentFood, 10.0);
}

TEST(MinionLabCaps, APointLabAtItsCapReturnsItsPoints) {
  LabScene s;
  s.ml->RespawnLevel = 4'999'999;
  // The lab gathers a tenth of its points a step, here 10, so a threshold of 1 makes the very next
  // step the level-up that reaches the cap.
  s.ml->RespawnExpToLevel = 1;
  s.fp->CurrentPetPoint = 100;
  s.Amount(100);
  s.ml->RespawnAdd();
  // Switched on while holding points, so that the step has both a slot and an automatic count to
  // give back. The points come back in full because point labs do not spend them.
  s.ml->AutoRespawnOnOff();
  s.ml->RespawnLab();
  EXPECT_EQ(s.ml->RespawnLevel, 5e6);
  EXPECT_EQ(s.fp->CurrentPetPoint, 100.0);
  EXPECT_EQ(s.ml->RespawnCurrentFood, 0.0);
  EXPECT_EQ(s.ml->PointChargeCurrent, 0);
  EXPECT_EQ(s.ml->CurrentAutoPoint, 0);
  EXPECT_EQ(s.ml->Slider(LabId::Respawn), 0.0f);
}

// ---- point labs ------------------------------------------------------------------------------------------------

TEST(MinionLabPoints, GatherATenthAStepAndKeepThePoints) {
  LabScene s;
  s.fp->CurrentPetPoint = 1000;
  s.Amount(1000);
  s.ml->DropAdd();
  // A threshold far out of reach keeps level-ups away, so the gathered experience can be read
  // undisturbed: ten steps of 100 make 1000, and the slider shows 1000 / 1e9 = 1e-6.
  s.ml->DropExpToLevel = 1e9;
  s.ml->DropLab();
  EXPECT_EQ(s.ml->DropCurrentExp, 100.0);
  s.Steps(LabId::Drop, 9);
  EXPECT_EQ(s.ml->DropCurrentExp, 1000.0);
  EXPECT_EQ(s.ml->DropCurrentFood, 1000.0);
  EXPECT_FLOAT_EQ(s.ml->Slider(LabId::Drop), 1e-6f);
}

TEST(MinionLabPoints, DirectLevelUpOrGatheredExperience) {
  LabScene s;
  // A tenth of 2500 is 250, five times the first threshold of 50. At this size the lab levels up
  // directly: no experience is stored and the slider is shown full.
  s.ml->AdvExpCurrentFood = 2500;
  s.ml->AdvExpLab();
  EXPECT_EQ(s.ml->AdvExpLevel, 1.0);
  EXPECT_EQ(s.ml->AdvExpExpToLevel, 100.0);
  EXPECT_EQ(s.ml->AdvExpCurrentExp, 0.0);
  EXPECT_EQ(s.ml->Slider(LabId::AdvExp), 1.0f);
  EXPECT_DOUBLE_EQ(s.ml->AdvExpBonus, 0.005);

  LabScene g;
  // One point less gathers 249.9 and takes the other path. The threshold of 50 is paid and 199.9
  // stays, which is already more than the new threshold of 100, yet the second level has to wait
  // for the next step.
  g.ml->AdvExpCurrentFood = 2499;
  g.ml->AdvExpLab();
  EXPECT_EQ(g.ml->AdvExpLevel, 1.0) << "one level-up a step at most";
  EXPECT_DOUBLE_EQ(g.ml->AdvExpCurrentExp, 199.9);
  EXPECT_EQ(g.ml->AdvExpExpToLevel, 100.0);
}

TEST(MinionLabPoints, NewGameThresholdsAndTheFirstLevelUp) {
  LabScene s;
  EXPECT_EQ(s.ml->AdvExpExpToLevel, 50.0);
  EXPECT_EQ(s.ml->DropExpToLevel, 100.0);
  EXPECT_EQ(s.ml->RarityExpToLevel, 250.0);
  EXPECT_EQ(s.ml->RespawnExpToLevel, 500.0);
  EXPECT_EQ(s.ml->FoodChargeMax, 1);
  EXPECT_EQ(s.ml->PointChargeMax, 1);
  // Both labs gain exactly their threshold in one step, 250 and 500, which shows that reaching the
  // threshold is enough and it need not be passed.
  s.ml->RarityCurrentFood = 2500;
  s.ml->RespawnCurrentFood = 5000;
  s.ml->RarityLab();
  s.ml->RespawnLab();
  EXPECT_EQ(s.ml->RarityExpToLevel, 400.0);
  EXPECT_EQ(s.ml->RespawnExpToLevel, 800.0);
}

// ---- bonuses ---------------------------------------------------------------------------------------------------

TEST(MinionLabBonuses, CurvesAtTheirSampleLevels) {
  struct Case {
    LabId lab;
    double at1, at1e5, at1e6;
  };
  const Case cases[] = {
      {LabId::Attack, 0.001, 0.316228, 1.0},  {LabId::Defense, 0.001, 0.316228, 1.0},
      {LabId::CritDmg, 0.004, 0.4, 1.004755}, {LabId::Speed, 0.002, 0.2, 0.335411},
      {LabId::Respawn, 0.002, 0.2, 0.335411}, {LabId::AdvExp, 0.005, 0.5, 1.255943},
      {LabId::Drop, 0.02, 2.0, 5.023773},     {LabId::Rarity, 0.015, 1.5, 3.76783},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.lab));
    EXPECT_EQ(MinionLab::BonusAt(c.lab, 0), 0.0);
    EXPECT_NEAR(MinionLab::BonusAt(c.lab, 1), c.at1, 1e-12);
    // The table holds six decimals for the higher levels, hence the wider tolerance than at level
    // 1.
    EXPECT_NEAR(MinionLab::BonusAt(c.lab, 1e5), c.at1e5, 1e-6);
    EXPECT_NEAR(MinionLab::BonusAt(c.lab, 1e6), c.at1e6, 1e-6);
  }
  // Below the flattening, these curves climb once per started thousand levels. Level 100,000 gives
  // 100 * 0.002 = 0.2, and level 100,001 starts the next thousand, so it gives 101 * 0.002 =
  // 0.202.
  EXPECT_NEAR(MinionLab::BonusAt(LabId::Speed, 100'001), 0.202, 1e-12);
}

TEST(MinionLabBonuses, TheLoadRecomputesAllEightFromTheLevels) {
  LabScene s;
  s.ml->AttackLevel = 1e6;
  s.ml->RarityLevel = 1;
  s.ml->SpeedBonus = 7;  // a stale value from before the load
  // Bonuses are derived from levels, so a load has to overwrite all of them. The speed level is 0
  // here, and its stale 7 must become 0 instead of being left alone.
  SnapshotHooks().MinionLabBonuses(s.m);
  EXPECT_NEAR(s.ml->AttackBonus, 1.0, 1e-12);
  EXPECT_NEAR(s.ml->RarityBonus, 0.015, 1e-12);
  EXPECT_EQ(s.ml->SpeedBonus, 0.0);
}

// ---- add, lower, slots ---------------------------------------------------------------------------------------

TEST(MinionLabSlots, FullSlotsStillFeedAHoldingLabButNotAnIdleOne) {
  LabScene s;
  s.fp->CurrentPetFood = 100;
  s.Amount(10);
  s.ml->AttackAdd();
  // The only food slot is taken by the attack lab, so this press must move nothing. The next press
  // on the attack lab works because a slot is counted per holding lab and not per press.
  s.ml->DefenseAdd();
  EXPECT_EQ(s.ml->DefenseCurrentFood, 0.0);
  s.ml->AttackAdd();
  EXPECT_EQ(s.ml->AttackCurrentFood, 20.0);
  EXPECT_EQ(s.fp->CurrentPetFood, 80.0);
  EXPECT_EQ(s.ml->FoodChargeCurrent, 1);
  // Point labs have their own slots.
  s.fp->CurrentPetPoint = 10;
  s.ml->DropAdd();
  EXPECT_EQ(s.ml->DropCurrentFood, 10.0);
  EXPECT_EQ(s.ml->PointChargeCurrent, 1);
}

TEST(MinionLabSlots, AddAndLowerMoveAtMostWhatTheSourceHolds) {
  LabScene s;
  s.fp->CurrentPetFood = 30;
  // An amount far above the pool is cut to the pool before the move, so the subtraction ends at
  // exactly 0 and never goes negative.
  s.Amount(1e300);
  s.ml->SpeedAdd();
  EXPECT_EQ(s.fp->CurrentPetFood, 0.0) << "the whole pool, leaving exactly 0";
  EXPECT_EQ(s.ml->SpeedCurrentFood, 30.0);
  s.Amount(10);
  s.ml->SpeedLower();
  EXPECT_EQ(s.ml->SpeedCurrentFood, 20.0);
  EXPECT_EQ(s.ml->FoodChargeCurrent, 1);
  s.ml->AutoSpeedOnOff();
  EXPECT_EQ(s.ml->CurrentAutoFood, 1);
  s.Amount(20);  // equal to the assignment: the slot and the automatic mode go
  s.ml->SpeedLower();
  EXPECT_EQ(s.fp->CurrentPetFood, 30.0);
  EXPECT_EQ(s.ml->FoodChargeCurrent, 0);
  EXPECT_EQ(s.ml->AutoSpeed, 0);
  EXPECT_EQ(s.ml->CurrentAutoFood, 0);
}

TEST(MinionLabSlots, RefusalsChangeNothing) {
  LabScene s;
  s.Amount(10);
  s.ml->AttackAdd();  // empty pool
  s.fp->CurrentPetFood = 10;
  s.Amount(0);
  s.ml->AttackAdd();    // no transfer amount
  s.ml->AttackLower();  // empty lab
  EXPECT_EQ(s.ml->AttackCurrentFood, 0.0);
  EXPECT_EQ(s.fp->CurrentPetFood, 10.0);
  EXPECT_EQ(s.ml->FoodChargeCurrent, 0);
  // The new game has one food slot, so a count of 1 means full although no lab holds anything.
  s.ml->FoodChargeCurrent = 1;  // no free slot: the switch refuses an idle lab
  s.ml->AutoDefOnOff();
  EXPECT_EQ(s.ml->AutoDef, 0);
  EXPECT_EQ(s.ml->CurrentAutoFood, 0);
}

// A holding lab acts only where the move changes a count; the look asks the same, and says why not.
TEST(MinionLabSlots, APressToAHoldingLabActsWhereACountChanges) {
  LabScene s;
  s.fp->CurrentPetFood = 1e17;
  s.Amount(1);
  // Taking 1 from 1e17 leaves the pool as it was, since neighbouring doubles are 16 apart at that
  // size. The lab itself goes from 0 to 1, and that change is enough to allow the press.
  ASSERT_TRUE(s.ml->CanAdd(LabId::Attack));  // idle: it takes a slot
  s.ml->AttackAdd();
  EXPECT_EQ(s.ml->AttackCurrentFood, 1.0);
  ASSERT_TRUE(s.ml->CanAdd(LabId::Attack));  // holding 1: it gains the next one
  // Set by hand to the pool's size: 1e17 + 1 and 1e17 - 1 both round back to 1e17, so neither an
  // add nor a lower could show any effect.
  s.ml->AttackCurrentFood = 1e17;            // now neither count changes by 1
  EXPECT_FALSE(s.ml->CanAdd(LabId::Attack));
  EXPECT_FALSE(s.ml->CanLower(LabId::Attack));
  EXPECT_EQ(s.ml->WhyNot(LabId::Attack, true), "The transfer amount is too small to change these counts");
  EXPECT_FALSE(s.ml->CanAdd(LabId::Defense));  // idle, and the only slot is taken
  EXPECT_EQ(s.ml->WhyNot(LabId::Defense, true), "No free food slot");
  s.fp->CurrentPetPoint = 0;
  EXPECT_EQ(s.ml->WhyNot(LabId::Drop, true), "No pet points to add");
}

TEST(MinionLabSlots, AnAddToAnEmptyAutomaticLabUsesTheSlotItHolds) {
  LabScene s;
  s.ml->AutoAtkOnOff();  // nothing in the pool: automatic, empty, slot held
  EXPECT_EQ(s.ml->FoodChargeCurrent, 1);
  // With a second slot free, an add that wrongly claimed another slot would succeed and show up as
  // a count of 2. With one slot it would only be refused.
  s.ml->FoodChargeMax = 2;
  s.fp->CurrentPetFood = 10;
  s.Amount(10);
  s.ml->AttackAdd();
  EXPECT_EQ(s.ml->AttackCurrentFood, 10.0);
  EXPECT_EQ(s.ml->FoodChargeCurrent, 1);
}

// The slot and automatic counts are saved 32-bit integers: a save can hold them at the edge, and they wrap
// there as the old ints did.
TEST(MinionLabSlots, SlotAndAutomaticCountsWrapAtTheIntegerEdge) {
  // Signed overflow is undefined in C++, so code that moves these counts must not rely on a plain
  // increment or decrement at the edge. One up from the maximum has to read as the minimum, and
  // one down from the minimum as the maximum.
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  {
    SCOPED_TRACE("an automatic lab switched on takes a slot");
    LabScene s;
    s.ml->FoodChargeMax = kMax;
    // One below the maximum, so a slot still counts as free and the switch is not refused. The
    // automatic count is already at its maximum and wraps.
    s.ml->FoodChargeCurrent = kMax - 1;
    s.ml->CurrentAutoFood = kMax;
    s.ml->AutoAtkOnOff();
    EXPECT_EQ(s.ml->FoodChargeCurrent, kMax);
    EXPECT_EQ(s.ml->CurrentAutoFood, kMin);
  }
  {
    SCOPED_TRACE("an emptied lab gives its slot and its automatic mode back");
    LabScene s;
    s.ml->AttackCurrentFood = 5;
    s.ml->AutoAtk = 1;
    s.ml->FoodChargeCurrent = kMin;
    s.ml->CurrentAutoFood = kMin;
    s.Amount(10);
    s.ml->AttackLower();
    EXPECT_EQ(s.ml->FoodChargeCurrent, kMax);
    EXPECT_EQ(s.ml->CurrentAutoFood, kMax);
  }
  {
    SCOPED_TRACE("a point lab at its cap frees its slot");
    LabScene s;
    s.ml->AdvExpCurrentFood = 100;
    // One level short of the cap, with a threshold of 1 against 10 gathered experience, so a
    // single step reaches the cap and releases both counts.
    s.ml->AdvExpLevel = s.ml->Cap(LabId::AdvExp) - 1;
    s.ml->AdvExpExpToLevel = 1;
    s.ml->AutoExp = 1;
    s.ml->PointChargeCurrent = kMin;
    s.ml->CurrentAutoPoint = kMin;
    s.ml->LabStep(LabId::AdvExp);
    EXPECT_EQ(s.ml->PointChargeCurrent, kMax);
    EXPECT_EQ(s.ml->CurrentAutoPoint, kMax);
  }
}

// ---- the automatic split ---------------------------------------------------------------------------------------

TEST(MinionLabAuto, TheSplitSharesThePoolEquallyAmongAutomaticLabs) {
  LabScene s;
  // Without this shop flag the split hands nothing out.
  s.m.Get<SoulShop>()->AutoMinionLab = 1;
  s.ml->FoodChargeMax = 3;
  s.ml->AutoAtkOnOff();
  s.ml->AutoDefOnOff();
  s.ml->AutoCritOnOff();
  // Filled only after the three switches. Had the food been there earlier, the first switch would
  // have taken it all as the only automatic lab; now the split gives each lab 300 / 3 = 100.
  s.fp->CurrentPetFood = 300;
  s.ml->AutoMinionLab();
  EXPECT_EQ(s.ml->AttackCurrentFood, 100.0);
  EXPECT_EQ(s.ml->DefenseCurrentFood, 100.0);
  EXPECT_EQ(s.ml->CritDmgCurrentFood, 100.0);
  EXPECT_EQ(s.fp->CurrentPetFood, 0.0);
  MinionLabDisplay d;
  s.ml->FillDisplay(d);
  EXPECT_TRUE(d.autoOnOffShown);
  EXPECT_FALSE(d.autoOffShown[0]);
  EXPECT_TRUE(d.autoOffShown[3]);
  // The pool comes first, then the used and the available slots.
  EXPECT_EQ(d.currentFood, "0 (3/3)");
}

TEST(MinionLabAuto, SwitchingOnTakesItsShareAtOnce) {
  LabScene s;
  s.ml->FoodChargeMax = 2;
  s.ml->AttackCurrentFood = 5;
  s.ml->FoodChargeCurrent = 1;
  s.ml->AutoAtkOnOff();  // holds food: no pool share
  s.fp->CurrentPetFood = 90;
  // The second automatic lab takes 90 / 2 = 45 and leaves the other half in the pool, although the
  // first one still holds its own food.
  s.ml->AutoDefOnOff();
  EXPECT_EQ(s.ml->CurrentAutoFood, 2);
  EXPECT_EQ(s.ml->DefenseCurrentFood, 45.0);
  EXPECT_EQ(s.fp->CurrentPetFood, 45.0);
  EXPECT_EQ(s.ml->FoodChargeCurrent, 2);
}

TEST(MinionLabAuto, WithoutTheShopsAutomaticLabAutomaticLabsGetNothing) {
  LabScene s;
  s.ml->AutoExpOnOff();
  s.fp->CurrentPetPoint = 100;
  s.ml->AutoMinionLab();
  EXPECT_EQ(s.ml->CurrentAutoPoint, 1);
  EXPECT_EQ(s.ml->AdvExpCurrentFood, 0.0);
  EXPECT_EQ(s.ml->TempPoint, 100.0) << "the share is still worked out";
  MinionLabDisplay d;
  s.ml->FillDisplay(d);
  EXPECT_FALSE(d.autoOnOffShown);
}

TEST(MinionLabFrame, OneBatchOfStepsAFrameAndTheRestCarriedOver) {
  LabScene s;
  s.ml->AttackCurrentFood = 1000;
  s.ml->FoodChargeCurrent = 1;
  // One step costs 0.1 s, and a frame runs each lab at most once however much time has built up.
  // So 0.35 leaves 0.25, and the two empty frames that follow work this off to 0.05 while the
  // countdown goes 40, 30, 20.
  s.ml->Update(0.35f);
  EXPECT_EQ(s.ml->AttackTime, 40.0);
  EXPECT_NEAR(s.ml->LabDelta, 0.25f, 1e-6f);
  s.ml->Update(0);
  s.ml->Update(0);
  EXPECT_EQ(s.ml->AttackTime, 20.0);
  s.ml->Update(0);
  EXPECT_EQ(s.ml->AttackTime, 20.0) << "less than 0.1 s left";
}

}  // namespace
}  // namespace vork
