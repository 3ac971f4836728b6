// The fight: the tick's attacks, the wave check and its reward, and the counter-attack.
#include <gtest/gtest.h>

#include <cmath>

#include "BattlefieldScene.h"
#include "prestige/ChallengeCatalogue.h"

namespace vork::test {
namespace {

// A tick adds 2 to the progress, so four ticks reach 8 and the fifth reaches 10 and strikes for 3
// × 10 = 30, then the progress starts from 0. Ten more ticks give two more strikes, 90 in all. The
// attack counter rises by one for the whole type's strike, not by one per troop.
TEST(BattlefieldFight, ATypeStrikesWhenItsProgressReachesItsAttackTime) {
  BattlefieldScene s;
  BattlefieldMain& b = *s.bfm;
  b.Unit1Quantity = 3;
  b.Unit1AtkTime = 10;  // five ticks of 2
  b.UnitFighting(4);
  EXPECT_EQ(b.BattlefieldCurrentHPBD, BigValue(250000));
  b.UnitFighting(1);
  EXPECT_DOUBLE_EQ(b.BattlefieldCurrentHPBD.ToDouble(), 250000 - 30);
  EXPECT_EQ(b.UnitSpeed[0], 0);
  EXPECT_EQ(s.bfa->BattlefieldAtkDoneCurrent, 1);
  b.UnitFighting(10);
  EXPECT_DOUBLE_EQ(b.BattlefieldCurrentHPBD.ToDouble(), 250000 - 90);
}

// The batch must match the single ticks exactly, hence EXPECT_EQ on the HP and not a tolerance.
// The figures are awkward on purpose: 13.7 is no multiple of 2, so the first strike falls on the
// seventh tick, at 14, and the quantity has a fraction.
TEST(BattlefieldFight, OneCallOfManyTicksIsThatManySingleTicks) {
  BattlefieldScene one, many;
  for (BattlefieldScene* s : {&one, &many}) {
    s->bfa->BattlefieldUnitBoughtCurrent = 500;
    s->bfm->Unit1Quantity = 7.5;
    s->bfm->Unit2Quantity = 3;
    s->bfm->Unit1AtkTime = 13.7;
    s->bfm->Unit2AtkTime = 10;
    s->bfm->Unit1AtkBD = BigValue(3.3, 30);
  }
  one.bfm->UnitFighting(17);
  for (int k = 0; k < 17; ++k) many.bfm->UnitFighting(1);
  EXPECT_EQ(one.bfm->BattlefieldCurrentHPBD, many.bfm->BattlefieldCurrentHPBD);
  EXPECT_EQ(one.bfm->UnitSpeed, many.bfm->UnitSpeed);
  EXPECT_EQ(one.bfa->BattlefieldAtkDoneCurrent, many.bfa->BattlefieldAtkDoneCurrent);
}

TEST(BattlefieldFight, LessThanHalfATroopNeitherAttacksNorKeepsProgress) {
  BattlefieldScene s;
  BattlefieldMain& b = *s.bfm;
  b.Unit1Quantity = 0.4;
  // Progress left from an earlier army is wiped, so troops hired later start their attack from 0.
  b.UnitSpeed[0] = 900;
  b.UnitFighting(100);
  EXPECT_EQ(b.UnitSpeed[0], 0);
  EXPECT_EQ(b.BattlefieldCurrentHPBD, BigValue(250000));
}

// In the warp a tick adds 10 instead of 2. Damage is multiplied by 1 + min(99, bank / 10): 250 s
// give 26, so two ticks deal 520, and 5000 s would give 501 but are held at 100, so one tick deals
// 1000. Fighting doesn't spend the bank; otherwise the second tick would hit for less.
TEST(BattlefieldFight, TheWarpCountsFiveTimesFasterWithItsDamageBonus) {
  BattlefieldScene s;
  BattlefieldMain& b = *s.bfm;
  b.Unit1Quantity = 1;
  b.Unit1AtkTime = 10;
  b.TimeWarpOnOff = 1;
  b.BattlefieldTimeWarp = 250;  // power min(99, 25)
  b.UnitFighting(2);            // an attack on every tick
  EXPECT_DOUBLE_EQ(b.BattlefieldCurrentHPBD.ToDouble(), 250000 - 2 * 10 * 26);
  b.BattlefieldTimeWarp = 5000;
  b.UnitFighting(1);
  EXPECT_DOUBLE_EQ(b.BattlefieldCurrentHPBD.ToDouble(), 250000 - 520 - 1000);
}

// Guards against a damage figure kept from an earlier tick. After the repeated first row, each row
// changes just one factor, quantity and attack in turn, so a product that isn't made again when
// either moves shows up at once.
TEST(BattlefieldFight, EachTickStrikesWithTheQuantityAndAttackItFinds) {
  BattlefieldScene s;
  BattlefieldMain& b = *s.bfm;
  b.Unit1AtkTime = 2;  // an attack on every tick
  const struct {
    double quantity;
    double attack;
  } ticks[] = {{3, 10}, {3, 10}, {5, 10}, {5, 7}, {3, 7}, {3, 10}};
  double hp = 250000;
  for (const auto& t : ticks) {
    b.Unit1Quantity = t.quantity;
    b.Unit1AtkBD = BigValue(t.attack);
    b.UnitFighting(1);
    hp -= t.quantity * t.attack;
    EXPECT_DOUBLE_EQ(b.BattlefieldCurrentHPBD.ToDouble(), hp) << t.quantity << " troops of attack " << t.attack;
  }
}

TEST(BattlefieldWave, ABeatenWaveCarriesItsExcessDamageAndPays) {
  BattlefieldScene s;
  BattlefieldMain& b = *s.bfm;
  b.BattlefieldCurrentHPBD = BigValue(100 - 250);
  b.WaveCheck();
  // The exponent is written in this order because the HP is compared exactly. The next wave has
  // about 307,500 HP, and the 150 damage beyond the kill is taken from it.
  const BigValue full = Pow(BigValue(250000), 1.0 / 60 + 1);
  EXPECT_EQ(b.BattlefieldLevel, 1);
  EXPECT_EQ(b.BattlefieldMaxHPBD, full);
  EXPECT_EQ(b.BattlefieldCurrentHPBD, BigValue(-150) + full);
  EXPECT_EQ(b.DemonicEssence, 1);
  EXPECT_EQ(b.DELife, 1);
  EXPECT_EQ(s.bfa->BattlefieldDemonicEssenceCurrent, 1);
  EXPECT_EQ(s.bfa->BattlefieldWaveKilledCurrent, 1);
  EXPECT_EQ(s.bfa->BattlefieldHighestWaveCurrent, 1);
  // One wave a frame, however far below 0.
  b.BattlefieldCurrentHPBD = BigValue(-1e300);
  b.WaveCheck();
  EXPECT_EQ(b.BattlefieldLevel, 2);
}

TEST(BattlefieldWave, ChallengeTwentyCountsTheWaveButPaysNothing) {
  BattlefieldScene s;
  BattlefieldMain& b = *s.bfm;
  s.Get<AcceptChallenge>().CurrentChallenge = challenges::kArmyGeneral;
  s.Get<AcceptChallenge>().IFChallenge6Completion = 3;
  // Exactly 0 HP already counts as a beaten wave.
  b.BattlefieldCurrentHPBD = BigValue(0);
  b.WaveCheck();
  EXPECT_EQ(b.DemonicEssence, 0);
  EXPECT_EQ(b.DELife, 0);
  EXPECT_EQ(s.bfa->BattlefieldWaveKilledCurrent, 1);
  EXPECT_EQ(s.bfa->BattlefieldHighestWaveCurrent, 1);
  // The three completions raise the wave's HP to a further power, 1.01³ = 1.030301, on top of the
  // usual 1 + 1/60.
  EXPECT_EQ(b.BattlefieldMaxHPBD, Pow(Pow(BigValue(250000), 1.0 / 60 + 1), std::pow(1.01, 3.0)));
  EXPECT_EQ(b.Reward(2), 2);  // what the next wave would pay outside the challenge
}

TEST(BattlefieldWave, TheHighestWaveBeyondAThousandGivesOffenceAndDefence) {
  struct Case {
    double wave, bonus;
  };
  // The bonus is 1.05 to the number of waves beyond 1000, minus 1. At 2500 the exponent is 1000,
  // not 1500. 1.05 - 1 stands unsimplified because in doubles it isn't equal to 0.05, and the
  // comparison is exact.
  const Case cases[] = {{1000, 0}, {1001, 1.05 - 1}, {2500, std::pow(1.05, 1000.0) - 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wave);
    BattlefieldScene s;
    s.bfm->BattlefieldLevel = c.wave - 1;
    s.bfm->BattlefieldCurrentHPBD = BigValue(0);
    s.bfm->WaveCheck();
    EXPECT_EQ(s.Get<ExpShopSpecial>().BFWaveOffDefBonus, c.bonus);
  }
}

TEST(BattlefieldWave, TheRewardMultipliesItsSources) {
  BattlefieldScene s;
  s.Get<PlazaTown>().CommandoSaveLevel = 10;  // × 2
  s.Get<PlazaPrestige>().DEPerk = 4;          // × 1.1
  s.Get<TrophyMain>().BFDE10Bonus = 0.1;      // × 1.1
  EXPECT_EQ(s.bfm->Reward(100), std::round(100 * 2 * 1.1 * 1.1));
  s.Get<PlazaPrestige>().AngPerkII = 1;
  s.bfm->Unit5Quantity = 10;  // the fallen-angel skill starts above ten
  EXPECT_EQ(s.bfm->Reward(100), 242);
  s.bfm->Unit5Quantity = 100;
  // The first three sources make 100 × 2 × 1.1 × 1.1 = 242. A hundred fallen angels multiply that
  // by 1 + 0.6 × log10(3.4), about 1.319, which rounds to 319.
  EXPECT_EQ(s.bfm->Reward(100), std::round(242 * (1 + 0.6 * std::log10(1.0 + 0.9 + 1.5))));
}

// ---- the counter-attack ----

struct CounterCase {
  const char* name;
  // Counted from 0, so the strength K of the attack is level + 1: level 4 strikes with 5 and level
  // 54 with 55.
  double level;
  std::array<double, 5> before;
  int rolled;  // the type whose death roll succeeded, 0 none
  std::array<double, 5> after;
};

// Only the roll of the first stack that holds troops decides; if it succeeds, hits left over pass
// to the next stacks whatever their rolls. With K 10 on {2, 1, 0, 4, 9}, seven die in the first
// stacks and three of the nine fallen angels follow. At level 54, 55 hits take 50 skeletons and 5
// goblins, then the breach takes 2 more goblins.
TEST(BattlefieldCounterAttack, KillsFromTheFirstStackOnAndBreaksTheDefenceFromWaveFifty) {
  const CounterCase cases[] = {
      {"K 5 on 3 skeletons and 10 goblins", 4, {3, 10, 0, 0, 0}, 1, {0, 8, 0, 0, 0}},
      {"K 10 reaches the fallen angels", 9, {2, 1, 0, 4, 9}, 1, {0, 0, 0, 0, 6}},
      {"K 5 on the first stack alone", 4, {7, 10, 0, 0, 0}, 1, {2, 10, 0, 0, 0}},
      {"a failed roll kills nothing", 4, {3, 10, 0, 0, 0}, 2, {3, 10, 0, 0, 0}},
      {"only fallen angels, too few", 9, {0, 0, 0, 0, 7}, 5, {0, 0, 0, 0, 0}},
      {"a new game's rolls kill nothing, the breach still does", 54, {5, 0, 0, 0, 0}, 0, {3, 0, 0, 0, 0}},
      {"level 54: the hits, then the breach of 2", 54, {50, 10, 0, 0, 0}, 1, {0, 3, 0, 0, 0}},
      {"less than half a troop is none", 4, {5.4, 0, 0, 0, 0}, 1, {0, 0, 0, 0, 0}},
  };
  for (const CounterCase& c : cases) {
    SCOPED_TRACE(c.name);
    BattlefieldScene s;
    BattlefieldMain& b = *s.bfm;
    b.BattlefieldLevel = c.level;
    for (int n = 1; n <= 5; ++n) {
      b.Quantity(n) = c.before[static_cast<std::size_t>(n - 1)];
      // The attack uses the rolls stored before it and draws the next ones afterwards, so the
      // values set here decide this attack.
      b.DeathRoll(n) = n == c.rolled ? 1 : 0;
    }
    b.CounterAttack();
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(b.Quantity(n), c.after[static_cast<std::size_t>(n - 1)]) << n;
  }
}

// One roll is drawn per type, in type order, even with no troops at all. A type is marked when its
// chance is at least the roll, so a tie kills, 0 succeeds and 100 fails.
TEST(BattlefieldCounterAttack, DrawsNewRollsAgainstTheChancesOfDeath) {
  BattlefieldScene s;
  BattlefieldMain& b = *s.bfm;
  for (float r : {35.f, 35.5f, 0.f, 100.f, 14.9f}) s.rolls.Push(r);
  b.CounterAttack();
  EXPECT_EQ(s.rolls.Draws(), 5u);
  EXPECT_EQ(b.Unit1Death, 1);  // 35 ≥ 35
  EXPECT_EQ(b.Unit2Death, 0);  // 30 < 35.5
  EXPECT_EQ(b.Unit3Death, 1);
  EXPECT_EQ(b.Unit4Death, 0);
  EXPECT_EQ(b.Unit5Death, 1);
}

TEST(BattlefieldCounterAttack, ItsPeriodShrinksFromWaveTwentySixToAMinute) {
  struct Case {
    double level, period;
  };
  const Case cases[] = {{0, 600},  {24, 600}, {25, 591},  {30, 557}, {40, 496}, {48, 451},
                        {49, 445}, {60, 385}, {100, 178}, {123, 65}, {124, 60}, {500, 60}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    BattlefieldScene s;
    s.bfm->BattlefieldLevel = c.level;
    s.bfm->CounterAttack();
    EXPECT_EQ(s.bfm->BattlefieldAttackTimer, c.period);
  }
  BattlefieldScene s;
  // The perk multiplies after the floor of a minute: 60 × 1.1 = 66. At level 24 it does nothing,
  // or the period would be 660.
  s.Get<PlazaPrestige>().BFCounterPerkI = 4;  // × 1.1, only from level 25
  s.bfm->BattlefieldLevel = 24;
  EXPECT_EQ(s.bfm->CounterPeriod(), 600);
  s.bfm->BattlefieldLevel = 124;
  EXPECT_EQ(s.bfm->CounterPeriod(), 66);
}

}  // namespace
}  // namespace vork::test
