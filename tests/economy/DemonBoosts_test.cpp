// The demon boosts: the transfer rule on their buttons, their outputs for fixed demon counts, challenge 14,
// the automatic assignment's selectors and its routing, and the reclaims.
#include <gtest/gtest.h>

#include <limits>

#include "EconomyScene.h"
#include "economy/DemonBoosts.h"
#include "economy/TransferRule.h"

namespace vork {
namespace {

using test::EconomyScene;

TEST(DemonBoosts, AddAndLowerMoveTheAmountOrWhatIsLeft) {
  struct Case {
    double free, placed;
    BigValue amount;
    double freeAfterAdd, placedAfterAdd;
  } const cases[] = {
      {100, 0, BigValue(30), 70, 30},      // the source holds more
      {30, 0, BigValue(30), 0, 30},        // exactly the amount
      {29, 0, BigValue(30), 0, 29},        // less: the whole source
      {100, 5, BigValue(1, 400), 0, 105},  // beyond the double range: still only what there is
      {0, 5, BigValue(30), 0, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.free);
    EconomyScene s;
    BoostIncome& bi = s.Get<BoostIncome>();
    s.gm->CurrentSlaves = c.free;
    bi.BoostGoldCurrentSlaves = c.placed;
    s.gm->SetManaInputBD(c.amount);
    bi.ClickBoostGoldAdd();
    EXPECT_EQ(s.gm->CurrentSlaves, c.freeAfterAdd);
    EXPECT_EQ(bi.BoostGoldCurrentSlaves, c.placedAfterAdd);
    // Lowering by the same amount: the count back to the free demons, at most all of it.
    bi.ClickBoostGoldLower();
    // The add's result is the lower's start. With 5 placed, 100 free and 1e400 asked, the boost
    // reaches 105 and the lower empties it, so 105 end up free: the 5 placed beforehand come back
    // too.
    EXPECT_EQ(bi.BoostGoldCurrentSlaves, c.placedAfterAdd - TransferRule::Movable(c.placedAfterAdd, c.amount));
    EXPECT_EQ(s.gm->CurrentSlaves + bi.BoostGoldCurrentSlaves, c.free + c.placed);
  }
}

// The 70 free demons are exactly seven presses of 10, so the free count reaches 0 and each boost
// holds 10 only if each button moved its own share. A button wired to another's count would leave
// one boost at 0 and another at 20.
TEST(DemonBoosts, EveryButtonMovesBetweenTheFreeDemonsAndItsOwnCount) {
  EconomyScene s;
  BoostMana& bm = s.Get<BoostMana>();
  BoostStats& bs = s.Get<BoostStats>();
  BoostIncome& bi = s.Get<BoostIncome>();
  BoostAll& ba = s.Get<BoostAll>();
  s.gm->CurrentSlaves = 70;
  s.gm->SetManaInputBD(BigValue(10));
  bm.ClickBoostRefillAdd();
  bm.ClickBoostPowerAdd();
  bs.ClickBoostStrengthAdd();
  bs.ClickBoostDefenseAdd();
  bi.ClickBoostExpAdd();
  bi.ClickBoostGoldAdd();
  ba.ClickBoostAllAdd();
  EXPECT_EQ(s.gm->CurrentSlaves, 0);
  for (double n :
       {bm.BoostManaRefillCurrentSlaves, bm.BoostManaPowerCurrentSlaves, bs.BoostStrengthCurrentSlaves,
        bs.BoostDefenseCurrentSlaves, bi.BoostExpCurrentSlaves, bi.BoostGoldCurrentSlaves, ba.BoostAllCurrentSlaves})
    EXPECT_EQ(n, 10);
  bm.ClickBoostRefillLower();
  bm.ClickBoostPowerLower();
  bs.ClickBoostStrengthLower();
  bs.ClickBoostDefenseLower();
  bi.ClickBoostExpLower();
  bi.ClickBoostGoldLower();
  ba.ClickBoostAllLower();
  EXPECT_EQ(s.gm->CurrentSlaves, 70);
}

// With 10 demons in a boost the part above the base scales and the base of 100 does not: strength
// is 100 + 5, and M 2 makes it 100 + 10, not 210. Meditation counts as a percentage, so 150 turns
// the refill's 20 into 30. The all-boost works from 20 demons of its own and follows M and
// meditation but not T: its 8 becomes 16 and 12, and stays 8 under T 2.
TEST(DemonBoosts, OutputsForFixedDemonCounts) {
  struct Case {
    const char* what;
    double genetic;     // PlazaTown.GeneticSaveLevel: M = level / 20 + 1
    double tradeArena;  // ArenaShop.ATDemonsBoost: T = value + 1
    double meditation;  // all three meditation bonuses
    double refillPower, refillPower100, strength, gold, allMana, allMana100, allStats, allIncome;
  } const cases[] = {
      {"neutral", 0, 0, 100, 20, 101, 105, 100.5, 8, 100.4, 102, 100.2},
      {"M 2", 20, 0, 100, 40, 102, 110, 101, 16, 100.8, 104, 100.4},
      {"T 2 (not the all-boost)", 0, 1, 100, 40, 102, 110, 101, 8, 100.4, 102, 100.2},
      {"meditation 150", 0, 0, 150, 30, 101.5, 107.5, 100.75, 12, 100.6, 103, 100.3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EconomyScene s;
    s.Get<PlazaTown>().GeneticSaveLevel = c.genetic;
    s.Get<ArenaShop>().ATDemonsBoost = c.tradeArena;
    Meditation& med = s.Get<Meditation>();
    med.ManaMeditationBonus = med.StatsMeditationBonus = med.IncomeMeditationBonus = c.meditation;
    BoostMana& bm = s.Get<BoostMana>();
    bm.BoostManaRefillCurrentSlaves = 10;
    s.Get<BoostStats>().BoostStrengthCurrentSlaves = 10;
    s.Get<BoostIncome>().BoostGoldCurrentSlaves = 10;
    s.gm->PermaSlaves = 12;  // P = 20 with no demons in the all-boost: 12 of the hub's and 8 of the minion's gear
    s.Get<MinionMain>().PullPermaSlaves = 8;
    // One frame of the boosts alone: meditation's own frame step would rewrite its bonuses from the levels.
    bm.Update(0);
    s.Get<BoostStats>().Update(0);
    s.Get<BoostIncome>().Update(0);
    BoostAll& ba = s.Get<BoostAll>();
    ba.Update(0);
    EXPECT_DOUBLE_EQ(bm.BoostManaRefillPower, c.refillPower);
    EXPECT_DOUBLE_EQ(bm.BoostManaRefillPower100, c.refillPower100);
    EXPECT_DOUBLE_EQ(s.Get<BoostStats>().BoostStrengthPower, c.strength);
    EXPECT_DOUBLE_EQ(s.Get<BoostIncome>().BoostGoldPower, c.gold);
    EXPECT_EQ(ba.BoostPermaSlave, 20);
    EXPECT_DOUBLE_EQ(ba.BoostManaPower, c.allMana);
    EXPECT_DOUBLE_EQ(ba.BoostManaPower100, c.allMana100);
    EXPECT_DOUBLE_EQ(ba.BoostStatsPower, c.allStats);
    EXPECT_DOUBLE_EQ(ba.BoostIncomePower, c.allIncome);
    // This bonus is M alone: 2 at a level of 20, and 1 in the cases that change T or meditation.
    EXPECT_DOUBLE_EQ(bm.BoostManaBonus, 1 + c.genetic / 20);
  }
}

TEST(DemonBoosts, TheBoostsFeedTheRates) {
  EconomyScene s;
  s.Get<BoostMana>().BoostManaRefillCurrentSlaves = 1000;  // +200 flat, +100 %
  s.Frames(3);
  // This is the rate with the 1000 demons placed; the scene plain gives the one without them after
  // the same three frames.
  const BigValue neutral = s.gm->ManaPerTickBD;
  EconomyScene plain;
  plain.Frames(3);
  // The percentage takes 100 to 200, a doubling; 1.99 leaves room for rounding below it.
  EXPECT_GT(neutral, plain.gm->ManaPerTickBD * BigValue(1.99));
}

// Neutral differs by the kind of output: a flat bonus is 0, a percentage 100 and a multiplier 1.
// The 50 demons in the all-boost and the 10 permanent ones count as 0 here.
TEST(DemonBoosts, ChallengeFourteenMakesEveryOutputNeutralButTheButtonsStillMove) {
  EconomyScene s;
  s.Get<AcceptChallenge>().CurrentChallenge = 14;
  s.Get<BoostMana>().BoostManaPowerCurrentSlaves = 50;
  s.Get<BoostAll>().BoostAllCurrentSlaves = 50;
  s.gm->PermaSlaves = 10;
  s.Frames(1);
  EXPECT_EQ(s.Get<BoostMana>().BoostManaPowerPower, 0);
  EXPECT_EQ(s.Get<BoostMana>().BoostManaPowerPower100, 100);
  EXPECT_EQ(s.Get<BoostMana>().BoostManaBonus, 1);
  EXPECT_EQ(s.Get<BoostAll>().BoostPermaSlave, 0);
  EXPECT_EQ(s.Get<BoostAll>().BoostManaPower100, 100);
  s.gm->CurrentSlaves = 5;
  s.Get<BoostStats>().ClickBoostDefenseAdd();
  EXPECT_EQ(s.Get<BoostStats>().BoostDefenseCurrentSlaves, 5);
}

TEST(DemonBoosts, TheDefenceLowerSetsTheHerosMaximumAndTheFrameKeepsTheHitPointsUnderIt) {
  EconomyScene s;
  Fighting& ft = s.Get<Fighting>();
  ft.PlayerDefenseBD = BigValue(40);
  // No demons are placed here, yet the press has an effect: it sets the maximum to 5 x 40 = 200.
  s.Get<BoostStats>().ClickBoostDefenseLower();
  EXPECT_EQ(ft.PlayerMaxHPBD, BigValue(200));
  ft.PlayerCurrentHPBD = BigValue(999);
  s.Get<BoostStats>().Update(0);
  EXPECT_EQ(ft.PlayerCurrentHPBD, BigValue(200));
}

// The destination counts: 1 beside 1e17 free demons leaves the free count as it was and still fills the boost.
// The defence lower acts, with no demons placed, while the maximum is not 5 x the defence.
TEST(DemonBoosts, APressActsWhereEitherCountOrTheHerosMaximumChanges) {
  EconomyScene s;
  BoostMana& bm = s.Get<BoostMana>();
  BoostStats& bs = s.Get<BoostStats>();
  // Doubles near 1e17 are 16 apart, so taking 1 away leaves the same number. A check that looked
  // at the source alone would refuse this press, though the boost goes from 0 to 1.
  s.gm->CurrentSlaves = 1e17;
  s.gm->SetManaInputBD(BigValue(1));
  ASSERT_TRUE(DemonBoosts::CanAdd(*s.gm, bm.BoostManaRefillCurrentSlaves));
  bm.ClickBoostRefillAdd();
  EXPECT_EQ(bm.BoostManaRefillCurrentSlaves, 1);
  EXPECT_EQ(s.gm->CurrentSlaves, 1e17);
  bm.BoostManaRefillCurrentSlaves = 1e17;  // now neither count changes by 1
  EXPECT_FALSE(DemonBoosts::CanAdd(*s.gm, bm.BoostManaRefillCurrentSlaves));

  Fighting& ft = s.Get<Fighting>();
  ft.PlayerDefenseBD = BigValue(40);
  // 200 is already 5 x 40 and no demons are placed, so a press would change nothing; at 999 the
  // same press has a maximum to reset.
  ft.PlayerMaxHPBD = BigValue(200);
  EXPECT_FALSE(bs.CanLowerDefense());
  ft.PlayerMaxHPBD = BigValue(999);
  ASSERT_TRUE(bs.CanLowerDefense());
  bs.ClickBoostDefenseLower();
  EXPECT_EQ(ft.PlayerMaxHPBD, BigValue(200));
}

// SoulAutoSlaves is 0 while not owned, 1 while on and 2 while off, and the selectors keep it in
// step with AutoSlavesSelect: clearing the choice sets 2, making one sets 1. The choice itself is
// a number, here 1 for the refill, 6 for the experience and 0 for none.
TEST(AutoSlaves, TheSelectorsChooseClearAndSwitchTheUpgrade) {
  EconomyScene s;
  SoulShop& ss = s.Get<SoulShop>();
  s.gm->AutoSlavesSelectBoostGold();  // not owned: nothing
  EXPECT_EQ(s.gm->AutoSlavesSelect, 0);
  ss.SoulAutoSlaves = 1;
  s.gm->AutoSlavesSelect = 1;
  s.gm->AutoSlavesSelectBoostRefill();  // the chosen one again: cleared, switched off
  EXPECT_EQ(s.gm->AutoSlavesSelect, 0);
  EXPECT_EQ(ss.SoulAutoSlaves, 2);
  s.gm->AutoSlavesSelectBoostExp();  // another: chosen, switched on
  EXPECT_EQ(s.gm->AutoSlavesSelect, 6);
  EXPECT_EQ(ss.SoulAutoSlaves, 1);
  s.Get<AcceptChallenge>().CurrentChallenge = 14;
  // Challenge 14 blocks the selector: the earlier choice of 6 stands and is not cleared either.
  s.gm->AutoSlavesSelectBoostAll();
  EXPECT_EQ(s.gm->AutoSlavesSelect, 6);
}

// The gained demons are split, not duplicated: stage and boost together grow by the number gained,
// as 4 + 4 = 8 where one place is taken. At a best stage of 49 the reproduction stays at 0
// although it has room.
TEST(AutoSlaves, NewDemonsFillTheFirstReproductionStageFromStageFiftyThenTheChosenBoost) {
  struct Case {
    double bestStage, inStage, gained;
    double stageAfter, goldAfter;
  } const cases[] = {
      {49, 0, 8, 0, 8},  // below stage 50 reproduction is skipped entirely
      {50, 0, 3, 3, 0},  // room for all
      {50, 1, 8, 5, 4},  // fills the 4 places left, the rest to the boost
      {50, 5, 8, 5, 8},  // full
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.inStage);
    EconomyScene s;
    s.gm->MaxStageLife = c.bestStage;
    s.Get<Reproduction>().ReproductionCurrentSlaves = c.inStage;
    s.gm->AutoSlavesSelect = 5;
    s.gm->TempSlavesAuto = c.gained;
    s.gm->AutoSlavesInBoost();
    EXPECT_EQ(s.Get<Reproduction>().ReproductionCurrentSlaves, c.stageAfter);
    EXPECT_EQ(s.Get<BoostIncome>().BoostGoldCurrentSlaves, c.goldAfter);
  }
}

TEST(Reclaim, DemonsComeBackExceptTheFirstReproductionStage) {
  EconomyScene s;
  s.gm->TotalSlaves = 100;
  s.gm->CurrentSlaves = 3;
  s.Get<Reproduction>().ReproductionCurrentSlaves = 10;
  s.Get<Reproduction>().ReproductionV2CurrentSlaves = 20;
  s.Get<BoostMana>().BoostManaRefillCurrentSlaves = 40;
  s.Get<BoostAll>().BoostAllCurrentSlaves = 7;
  s.Get<Gathering>().AstralSlaves = 20;
  s.Get<ReclaimMana>().ReclaimSlavesClick();
  // 90 is the total of 100 less the 10 left in the first stage, and also the 3 free plus the 20,
  // 40, 7 and 20 taken back. A reclaim that returned the first stage's 10 as well would give 100.
  EXPECT_EQ(s.gm->CurrentSlaves, 90);
  EXPECT_EQ(s.Get<Reproduction>().ReproductionV2CurrentSlaves, 0);
  EXPECT_EQ(s.Get<Reproduction>().ReproductionCurrentSlaves, 10);
  EXPECT_EQ(s.Get<BoostMana>().BoostManaRefillCurrentSlaves, 0);
  EXPECT_EQ(s.Get<BoostAll>().BoostAllCurrentSlaves, 0);
  EXPECT_EQ(s.Get<Gathering>().AstralSlaves, 0);
}

TEST(Reclaim, ManaComesBackFromTheTotalAndTheFlagKeepsTheGoals) {
  EconomyScene s;
  s.gm->TotalManaBD = BigValue(5000);
  s.gm->CurrentManaBD = BigValue(1234);  // drifted, nothing placed
  (*s.gm->OffenseGoalBD)[3] = BigValue(9);
  (*s.gm->ShadowSkills)[4] = BigValue(8);
  s.Get<AbracaSpell>().AbracaCurrentManaBD = BigValue(50);
  s.Get<LabalaSpell>().LabalaCurrentManaBD = BigValue(60);
  s.Get<SkillsMain>().DSExpMana = BigValue(70);
  s.gm->TotalManaSpellBD = BigValue(110);
  s.Get<ReclaimMana>().ReclaimManaClick(false);
  // The free mana is set from the total. Adding the placed 50, 60 and 70 to the drifted 1234 would
  // give 1414 and keep the drift.
  EXPECT_EQ(s.gm->CurrentManaBD, BigValue(5000));
  EXPECT_TRUE(s.Get<AbracaSpell>().AbracaCurrentManaBD.IsZero());
  EXPECT_TRUE(s.Get<LabalaSpell>().LabalaCurrentManaBD.IsZero());
  EXPECT_TRUE(s.Get<SkillsMain>().DSExpMana.IsZero());
  EXPECT_TRUE(s.gm->TotalManaSpellBD.IsZero());
  EXPECT_EQ((*s.gm->OffenseGoalBD)[3], BigValue(9));
  EXPECT_EQ((*s.gm->ShadowSkills)[4], BigValue(8));
  s.Get<ReclaimMana>().ReclaimManaClick();
  EXPECT_TRUE((*s.gm->OffenseGoalBD)[3].IsZero());
  EXPECT_TRUE((*s.gm->ShadowSkills)[4].IsZero());
}

// Mana in the tower is placed, not spent: the reclaim empties every module, so the free mana it makes equal
// to the total is all the mana there is, and the goals follow the flag.
TEST(Reclaim, TrainingManaComesBackWithoutBeingCountedTwice) {
  EconomyScene s;
  TrainingManager& t = s.Get<TrainingManager>();
  s.gm->TotalManaBD = BigValue(5000);
  s.gm->CurrentManaBD = BigValue(5000);
  s.gm->SetManaInputBD(BigValue(1500));
  t.ClickAdd("Sword");
  t.ClickAdd("Axe2");
  t.ClickAdd("Bow");
  // Three presses of 1500 leave 5000 - 4500 = 500. The test stops here if a press moved nothing,
  // as the reclaim would then have less to prove.
  ASSERT_EQ(s.gm->CurrentManaBD, BigValue(500));
  s.Get<ReclaimMana>().ReclaimManaClick(false);
  BigValue placed;
  for (const TrainingObject& module : t.trainingTypes) placed += module.currentManaBD();
  EXPECT_TRUE(placed.IsZero());
  // Setting the free mana to the total without emptying the modules would make this sum 5000 +
  // 4500 = 9500.
  EXPECT_EQ(s.gm->CurrentManaBD + placed, s.gm->TotalManaBD);
  EXPECT_EQ((*s.gm->OffenseGoalBD)[0], BigValue(1500));  // auto-conjuring places the goals again
  s.Get<ReclaimMana>().ReclaimManaClick();
  EXPECT_TRUE((*s.gm->OffenseGoalBD)[0].IsZero());
  EXPECT_TRUE((*s.gm->DefenseGoalBD)[1].IsZero());
}

TEST(Reclaim, TheRepairOfBrokenManaPoolsReclaimsThePlacedMana) {
  EconomyScene s;
  s.Get<HocusSpell>().HocusCurrentManaBD = BigValue(500);
  s.gm->TotalManaBD = BigValue::NaN();
  // A total that is not a number gives nothing to hand back, so the repair empties the spell and
  // leaves the free mana at zero; the 500 placed is not added to it.
  s.gm->AntiBreakMain();
  EXPECT_TRUE(s.Get<HocusSpell>().HocusCurrentManaBD.IsZero());
  EXPECT_TRUE(s.gm->CurrentManaBD.IsZero());
}

TEST(Reclaim, SpiritAndShadows) {
  EconomyScene s;
  s.gm->TotalPower = 900;
  s.gm->CurrentPower = 100;
  s.Get<Gathering>().PowerBank = 300;
  s.Get<PowerUse>().PowerInvestedCurrent = 500;
  s.Get<ReclaimMana>().ReclaimSpiritClick();
  EXPECT_EQ(s.gm->CurrentPower, 900);
  EXPECT_EQ(s.Get<Gathering>().PowerBank, 0);
  EXPECT_EQ(s.Get<PowerUse>().PowerInvestedCurrent, 0);

  Dungeon& dg = s.Get<Dungeon>();
  dg.AttackShadow = 5;
  dg.FishingShadow = 3;
  dg.InvestedShadow = 8;
  s.gm->CurrentShadow = 2;
  s.Get<ReclaimMana>().ReclaimShadowClick();
  EXPECT_EQ(dg.InvestedShadow, 0);
  // The 2 free shadows gain the 8 invested, which are the 5 on attack and the 3 on fishing;
  // returning both the sum and its parts would give 18.
  EXPECT_EQ(s.gm->CurrentShadow, 10);
  EXPECT_EQ(dg.AttackShadow, 0);
  EXPECT_EQ(dg.FishingShadow, 0);
}

}  // namespace
}  // namespace vork
