// The army: hiring with hell mana, the types' unlocks, and the 0.1 s recomputation of their stats.
#include <gtest/gtest.h>

#include <cmath>

#include "BattlefieldScene.h"

namespace vork::test {
namespace {

TEST(BattlefieldHiring, PaysTheSumOfTheRisingPricesUnrounded) {
  struct Case {
    int troop;
    double price, n, cost, priceAfter;
  };
  const Case cases[] = {
      {1, 1, 3, 6, 4},          // 1 + 2 + 3
      {2, 10, 2, 30, 30},       // 10 + 20
      {1, 1, 2.5, 4.375, 3.5},  // (2.5 × 3.5) / 2: a fractional amount stays fractional
      {5, 10000, 1, 10000, 20000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.troop * 100 + c.n);
    BattlefieldScene s;
    s.bfa->BattlefieldUnitBoughtCurrent = 500;
    s.bfa->BattlefieldHighestWaveCurrent = 150;
    s.bfm->Price(c.troop) = c.price;
    s.Hire(c.troop, c.n, 1000000);
    EXPECT_EQ(s.gm->HellMana, 1000000 - c.cost);
    EXPECT_EQ(s.bfm->Price(c.troop), c.priceAfter);
    EXPECT_EQ(s.bfm->Quantity(c.troop), c.n);
    EXPECT_EQ(s.bfa->BattlefieldUnitBoughtCurrent, 500 + c.n);
  }
}

TEST(BattlefieldHiring, GoblinsCountTowardsTheSuccubusOnly) {
  BattlefieldScene s;
  s.bfa->BattlefieldUnitBoughtCurrent = 500;
  s.Hire(2, 2, 30);
  EXPECT_EQ(s.bfm->Unit2Bought, 2);
  s.Hire(1, 3, 6);
  EXPECT_EQ(s.bfm->Unit2Bought, 2);
  EXPECT_EQ(s.bfa->BattlefieldUnitBoughtCurrent, 505);
}

TEST(BattlefieldHiring, ALockedTypeTooLittleManaOrANonNumberCostChangesNothing) {
  BattlefieldScene s;
  s.Hire(2, 1, 1e9);  // goblins open at 500 troops hired
  EXPECT_EQ(s.bfm->Unit2Quantity, 0);
  EXPECT_EQ(s.gm->HellMana, 1e9);
  s.Hire(1, 3, 5.99);
  EXPECT_EQ(s.bfm->Unit1Quantity, 0);
  EXPECT_EQ(s.gm->HellMana, 5.99);
  // An amount beyond the double range: the cost is no number, and the pool and the record stay sound.
  s.gm->SetManaInputBD(BigValue(1, 400));
  s.gm->HellMana = std::numeric_limits<double>::infinity();
  s.bfm->BuyUnit(1);
  s.bfa->BattlefieldUnitBoughtCurrent = 500;
  s.bfm->BuyUnit(2);
  EXPECT_EQ(s.bfm->Unit1Quantity, 0);
  EXPECT_EQ(s.bfm->Unit2Quantity, 0);
  EXPECT_FALSE(std::isnan(s.gm->HellMana));
}

TEST(BattlefieldUnlocks, HiredTroopsGoblinsAndWavesOpenTheTypes) {
  BattlefieldScene s;
  BattlefieldMain& b = *s.bfm;
  EXPECT_TRUE(b.TroopUnlocked(1));
  for (int n = 2; n <= 5; ++n) EXPECT_FALSE(b.TroopUnlocked(n)) << n;
  s.bfa->BattlefieldUnitBoughtCurrent = 499;
  b.Unit1Quantity = 10000;  // summoned or not, troops alive do not count
  EXPECT_FALSE(b.TroopUnlocked(2));
  s.bfa->BattlefieldUnitBoughtCurrent = 500;
  EXPECT_TRUE(b.TroopUnlocked(2));
  b.Unit2Bought = 1000;
  EXPECT_TRUE(b.TroopUnlocked(3));
  s.bfa->BattlefieldHighestWaveCurrent = 50;
  EXPECT_TRUE(b.TroopUnlocked(4));
  EXPECT_FALSE(b.TroopUnlocked(5));
  s.bfa->BattlefieldHighestWaveCurrent = 150;
  EXPECT_TRUE(b.TroopUnlocked(5));
  b.TroopUnlock();
  for (int n = 2; n <= 5; ++n) EXPECT_FALSE(b.Display.troopLocks[static_cast<std::size_t>(n - 1)]) << n;
}

TEST(BattlefieldStats, ANewGameIsNeutral) {
  BattlefieldScene s;
  s.bfm->UnitStats();
  EXPECT_EQ(s.bfm->AtkBonusBD, BigValue(1));
  EXPECT_EQ(s.bfm->Reward(1), 1);
  const double attacks[] = {10, 60, 350, 2000, 11000}, deaths[] = {35, 30, 25, 20, 15};
  const double times[] = {1000, 2500, 5000, 10000, 20000};
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    const auto i = static_cast<std::size_t>(n - 1);
    EXPECT_EQ(s.bfm->Attack(n), BigValue(attacks[i]));
    EXPECT_EQ(s.bfm->Death(n), deaths[i]);
    EXPECT_EQ(s.bfm->AttackTime(n), times[i]);
  }
}

TEST(BattlefieldStats, TheGoblinSkillStartsAboveTenAndPerkIISpreadsIt) {
  struct Case {
    double goblins;
    std::int32_t perkI, perkII;
    bool skeletons, goblinsToo;
  };
  const Case cases[] = {
      {10, 1, 1, false, false},
      {11, 0, 0, false, false},
      {11, 1, 0, false, true},
      {11, 1, 1, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.goblins + 10 * c.perkI + 100 * c.perkII);
    BattlefieldScene s;
    s.bfm->Unit2Quantity = c.goblins;
    s.Get<PlazaPrestige>().GobPerkI = c.perkI;
    s.Get<PlazaPrestige>().GobPerkII = c.perkII;
    s.bfm->UnitStats();
    const double q = 11, g = 1 - 0.1 * std::log10(0.1 * q + 0.0001 * q * q);
    EXPECT_EQ(s.bfm->Unit1CoD, c.skeletons ? 35 * g : 35);
    EXPECT_EQ(s.bfm->Unit2CoD, c.goblinsToo ? 30 * g : 30);
    EXPECT_EQ(s.bfm->Unit3CoD, 25);
  }
}

TEST(BattlefieldStats, ChancesOfDeathStopAtTwoAndAttackTimesAtTen) {
  BattlefieldScene s;
  PlazaPrestige& pp = s.Get<PlazaPrestige>();
  pp.GobPerkI = pp.GobPerkII = pp.SucPerkI = pp.SucPerkII = 1;
  s.bfm->Unit2Quantity = s.bfm->Unit3Quantity = 1e12;  // skill factors far below 0
  s.bfm->UnitStats();
  EXPECT_LT(s.bfm->CoDBonusGobSkill, 0);
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(s.bfm->AttackTime(n), 10) << n;
  EXPECT_EQ(s.bfm->Death(1), 2);
  EXPECT_EQ(s.bfm->Death(2), 2);
  EXPECT_EQ(s.bfm->Death(3), 25);  // the goblin skill reaches the two lowest types only
  EXPECT_EQ(s.bfm->AttackTime(4), 10000);
}

TEST(BattlefieldStats, TheCyclopsSkillRaisesTheCyclopsAttackAlone) {
  BattlefieldScene s;
  const double q = 20;
  s.bfm->Unit4Quantity = q;
  s.Get<PlazaPrestige>().GolPerkI = 1;
  s.bfu->Unit4AtkUpgradeLevel = 3;
  s.Get<PlazaPrestige>().BFAtkPerkI = 4;  // AtkBonusBD 1.1
  s.bfm->UnitStats();
  EXPECT_EQ(s.bfm->Unit4AtkBD, Round(BigValue(2600) * s.bfm->AtkBonusBD *
                                     BigValue(1 + 0.6 * std::log10(0.01 * q + 0.9 + 0.00015 * q * q))));
  EXPECT_EQ(s.bfm->Unit1AtkBD, Round(BigValue(10) * s.bfm->AtkBonusBD));
  EXPECT_EQ(s.bfm->Unit2AtkBD, Round(BigValue(60) * s.bfm->AtkBonusBD));
}

// The stats are worked out again only when an input or a stat itself moved since the last time: each kind
// of input reaches them, and a stat written from elsewhere (a load, a new game) is put right.
TEST(BattlefieldStats, KeptStatsFollowTheirInputsAndAStatWrittenElsewhere) {
  BattlefieldScene s;
  s.bfm->UnitStats();
  ASSERT_EQ(s.bfm->Attack(3), BigValue(350));
  s.bfu->Unit3AtkUpgradeLevel = 2;  // an upgrade level
  s.bfm->UnitStats();
  const BigValue upgraded = s.bfm->Attack(3);
  EXPECT_GT(upgraded, BigValue(350));
  s.Get<PlazaPrestige>().BFAtkPerkI = 4;  // a factor of the attack bonus
  s.bfm->UnitStats();
  EXPECT_NEAR(s.bfm->AtkBonusBD.ToDouble(), 1.1, 1e-12);
  EXPECT_GT(s.bfm->Attack(3), upgraded);
  s.Get<ReincarnationBonus>().ReincBFBonusBD = BigValue(2);  // a big factor
  s.bfm->UnitStats();
  EXPECT_NEAR(s.bfm->AtkBonusBD.ToDouble(), 2.2, 1e-12);
  s.Get<PlazaPrestige>().BFCoDPerkI = 50;  // the chance of death
  s.bfm->UnitStats();
  EXPECT_EQ(s.bfm->Death(1), 17.5);
  s.bfm->Unit1CoD = 35;  // written from elsewhere
  s.bfm->Unit1AtkBD = BigValue(10);
  s.bfm->UnitStats();
  EXPECT_EQ(s.bfm->Death(1), 17.5);
  EXPECT_EQ(s.bfm->Attack(1), Round(BigValue(10) * s.bfm->AtkBonusBD));
}

}  // namespace
}  // namespace vork::test
