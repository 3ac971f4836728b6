// The spell table against the game's numbers: every spell's first costs and thresholds and the levels on both
// sides of each branch bound of its laws, and what one level of each spell pays (its counter, the hub's
// bonus, demons, soul progress and the counters of levels and mana).
#include <gtest/gtest.h>

#include <cmath>

#include "ConjuringScene.h"
#include "conjuring/SpellTable.h"

namespace vork {
namespace {

using test::ConjuringScene;
using test::NearRel;

TEST(SpellTable, TheSceneHandsTheSpellsOutInTableOrder) {
  ConjuringScene s;
  for (const SpellInfo& info : Spells()) {
    SCOPED_TRACE(info.name);
    EXPECT_EQ(s.Spell(info.id).Id(), info.id);
    EXPECT_EQ(SpellsOf(*s.gm)[static_cast<std::size_t>(IndexOf(info.id))], &s.Spell(info.id));
    EXPECT_EQ(std::string(info.tickName), std::string(info.name) + "Tick");
    // The start step's values.
    EXPECT_EQ(s.Spell(info.id).Cost(), BigValue(info.startCost));
    EXPECT_EQ(s.Spell(info.id).Threshold(), BigValue(info.startThreshold));
  }
}

// The new cost and threshold at level L from the cost C and threshold P before it; the expected values are
// the game's laws written out (std::pow on doubles).
struct LawCase {
  SpellId id;
  double L;
  double C, cost;
  double P, threshold;
};

TEST(SpellTable, CostsAndThresholdsAtTheFirstLevelsAndEachBranchBound) {
  using std::pow;
  using I = SpellId;
  const LawCase cases[] = {
      // Abraca and Hocus: K = L² + 4.647; K^1.95 to 20, K^((L − 20)/100 + 1.95) to 100, then ^((L − 100)/250 + 1).
      {I::Abraca, 1, 20, pow(5.647, 1.95), 250, pow(16, 2.1)},  // ≈ 29.2445 and ≈ 337.794
      {I::Abraca, 20, 0, pow(404.647, 1.95), 0, pow(415, 2.1)},
      {I::Abraca, 21, 0, pow(445.647, 1.96), 0, pow(456, 2.1)},  // ≈ 155,604.6
      {I::Abraca, 100, 0, pow(10004.647, 2.75), 0, pow(10015, 2.1)},
      {I::Abraca, 101, 0, pow(pow(10205.647, 2.76), 1.004), 0, pow(10216, 2.1)},
      {I::Hocus, 1, 20, pow(5.647, 1.95), 250, pow(16, 2.1)},
      {I::Hocus, 101, 0, pow(pow(10205.647, 2.76), 1.004), 0, pow(10216, 2.1)},
      // Open and Izzy: L² + 13.322, exponent 2.4, bound 90.
      {I::Open, 1, 500, pow(14.322, 2.4), 50000, pow(31, 3.2)},
      {I::Open, 90, 0, pow(8113.322, 3.1), 0, pow(8130, 3.2)},
      {I::Open, 91, 0, pow(pow(8294.322, 3.11), 1.004), 0, pow(8311, 3.2)},
      {I::Izzy, 20, 0, pow(413.322, 2.4), 0, pow(430, 3.2)},
      {I::Izzy, 21, 0, pow(454.322, 2.41), 0, pow(471, 3.2)},
      // Simsa and Alak: L² + 30.17, exponent 2.5, bound 80.
      {I::Simsa, 1, 5000, pow(31.17, 2.5), 1.5e6, pow(47.69, 3.7)},
      {I::Simsa, 80, 0, pow(6430.17, 3.1), 0, pow(6446.69, 3.7)},
      {I::Alak, 81, 0, pow(pow(6591.17, 3.11), 1.004), 0, pow(6607.69, 3.7)},
      // Happis and Bibbidi: one branch.
      {I::Happis, 1, 15000, pow(41.382, 2.8), 2.5e7, pow(79.87, 3.9)},
      {I::Happis, 10, 0, pow(140.382, 4.6), 0, pow(178.87, 3.9)},
      {I::Bibbidi, 1, 15000, pow(41.382, 2.65), 2.5e7, pow(79.87, 3.9)},
      {I::Bibbidi, 35, 0, pow(1265.382, 4.35), 0, pow(1303.87, 3.9)},
      // JantarMantar and Shaba: K = (L + 7)² + 50.637, exponent 2.7, bound 70; a threshold exponent rising by L/100.
      {I::JantarMantar, 1, 250000, pow(114.637, 2.7), 5e10, pow(82.383, 5.61)},
      {I::JantarMantar, 20, 0, pow(779.637, 2.7), 0, pow(481.383, 5.8)},
      {I::Shaba, 70, 0, pow(5979.637, 3.2), 0, pow(4981.383, 6.3)},
      {I::Shaba, 71, 0, pow(pow(6134.637, 3.21), 1.004), 0, pow(5122.383, 6.31)},
      // Multiplying: C + C × 20 and P × 20 (Azam: × 2 and × 2).
      {I::Dabra, 1, 1e5, 2.1e6, 5e9, 1e11},
      {I::Dabra, 2, 2.1e6, 4.41e7, 1e11, 2e12},
      {I::Pocus, 1, 2.5e5, 5.25e6, 5e10, 1e12},
      {I::Sesame, 1, 5e5, 1.05e7, 5e11, 1e13},
      {I::Wizzy, 1, 1e6, 2.1e7, 1e13, 2e14},
      {I::Labim, 1, 2e6, 4.2e7, 5e14, 1e16},
      {I::Azam, 1, 3.5e6, 1.05e7, 2e15, 4e15},
      // Stepped: a = (L + 1) × k; C + a to 10, + a^((L − 8)/100 + 1) to 40, then that ^((L − 40)/100 + 1);
      // P + (L + 1) × p.
      {I::Crappis, 1, 1e7, 3e7, 1e16, 3e16},
      {I::Crappis, 10, 1e9, 1e9 + 1.1e8, 1e18, 1e18 + 11e16},
      {I::Crappis, 11, 1e9, 1e9 + pow(1.2e8, 1.03), 1e18, 1e18 + 12e16},
      {I::Crappis, 40, 1e12, 1e12 + pow(4.1e8, 1.32), 1e19, 1e19 + 41e16},
      {I::Crappis, 41, 1e12, 1e12 + pow(pow(4.2e8, 1.33), 1.01), 1e19, 1e19 + 42e16},
      {I::Bobbidi, 1, 1.5e7, 4.5e7, 5e16, 1.5e17},
      {I::Bobbidi, 41, 1e13, 1e13 + pow(pow(6.3e8, 1.33), 1.01), 1e20, 1e20 + 42 * 5e16},
      {I::JaduMantar, 1, 2e7, 6e7, 2.5e19, 7.5e19},
      {I::JaduMantar, 11, 1e10, 1e10 + pow(2.4e8, 1.03), 1e21, 1e21 + 12 * 2.5e19},
      {I::Labala, 1, 3e7, 9e7, 1.5e21, 4.5e21},
      {I::Labala, 40, 1e12, 1e12 + pow(1.23e9, 1.32), 1e23, 1e23 + 41 * 1.5e21},
  };
  for (const LawCase& c : cases) {
    SCOPED_TRACE(std::string(Spell(c.id).name) + " level " + std::to_string(static_cast<int>(c.L)));
    EXPECT_TRUE(NearRel(NextCost(Spell(c.id), c.L, BigValue(c.C)), BigValue(c.cost), 1e-12));
    EXPECT_TRUE(NearRel(NextThreshold(Spell(c.id), c.L, BigValue(c.P)), BigValue(c.threshold), 1e-12));
  }
  // The worked values of the game's own examples.
  EXPECT_NEAR(NextCost(Spell(I::Abraca), 1, BigValue(20)).ToDouble(), 29.2445, 1e-4);
  EXPECT_NEAR(NextThreshold(Spell(I::Abraca), 1, BigValue(250)).ToDouble(), 337.794, 1e-3);
  EXPECT_NEAR(NextCost(Spell(I::Abraca), 21, BigValue(0)).ToDouble(), 155604.6, 0.05);
}

// What one level of each spell pays, with every other feature neutral.
struct RewardCase {
  SpellId id;
  double GameManager::*hubBonus;  // raised from 100 to 101, or none
  bool counter;
  double counterAfter;  // <X>Power after the first level
  double demons;        // left: free and total demons; right: permanent demons
  double created;       // the demons-created achievement
  double R;
};

TEST(SpellTable, OneLevelOfEachSpellPaysItsCounterBonusDemonsAndSoulProgress) {
  using I = SpellId;
  using G = GameManager;
  const RewardCase cases[] = {
      {I::Abraca, &G::AbracaManaRefillPower, true, 1, 1, 1, 50},
      {I::Hocus, &G::HocusManaPower, true, 1, 1, 1, 50},
      {I::Open, &G::OpenManaPower, true, 1, 2, 2, 75},
      {I::Izzy, &G::IzzyManaPower, true, 1, 2, 2, 75},
      {I::Simsa, &G::SimsaExpBonus, true, 1, 3, 3, 100},
      {I::Alak, &G::AlakGoldBonus, true, 1, 3, 3, 100},
      {I::Happis, nullptr, true, 1, 4, 4, 125},
      {I::Bibbidi, nullptr, true, 101, 4, 4, 125},
      {I::JantarMantar, nullptr, true, 105, 5, 5, 150},
      {I::Shaba, nullptr, true, 105, 5, 5, 150},
      {I::Dabra, nullptr, true, 2, 10, 10, 500},
      {I::Pocus, nullptr, true, 2, 12, 12, 1000},
      {I::Sesame, nullptr, true, 2, 14, 14, 1500},
      {I::Wizzy, nullptr, true, 2, 16, 16, 2000},
      {I::Labim, nullptr, true, 2, 18, 18, 2500},
      {I::Azam, nullptr, true, 105, 20, 20, 3000},
      {I::Crappis, nullptr, true, 110, 22, 20, 3500},  // pays 22, counts 20
      {I::Bobbidi, nullptr, false, 0, 25, 25, 4000},
      {I::JaduMantar, nullptr, false, 0, 30, 30, 5000},
      {I::Labala, nullptr, false, 0, 40, 40, 5000},
  };
  double G::*const bonuses[] = {&G::AbracaManaRefillPower, &G::HocusManaPower, &G::OpenManaPower,
                                &G::IzzyManaPower,         &G::SimsaExpBonus,  &G::AlakGoldBonus};
  for (const RewardCase& c : cases) {
    SCOPED_TRACE(Spell(c.id).name);
    ConjuringScene s;
    GameManager& gm = *s.gm;
    ConjuringSpell& spell = s.Spell(c.id);
    const BigValue e = spell.EffectiveCost();
    EXPECT_EQ(e, spell.Cost());  // neutral factors
    spell.Power() = spell.Threshold();
    s.Place(spell, e);
    s.Frames(3);
    ASSERT_EQ(spell.Level(), 1);
    EXPECT_TRUE(spell.Pool().IsZero());
    EXPECT_EQ(spell.TickOn(), 0);  // an empty pool stops the tick
    EXPECT_EQ(spell.Counter() != nullptr, c.counter);
    if (c.counter) {
      EXPECT_EQ(*spell.Counter(), c.counterAfter);
    }
    for (double G::*b : bonuses) EXPECT_EQ(gm.*b, b == c.hubBonus ? 101 : 100);
    const bool left = spell.Left();
    EXPECT_EQ(gm.CurrentSlaves, left ? c.demons : 0);
    EXPECT_EQ(gm.TotalSlaves, left ? c.demons : 0);
    EXPECT_EQ(gm.PermaSlaves, left ? 0 : c.demons);
    EXPECT_EQ(s.Get<OtherAchievements>().SlavesCreatedCurrent, c.created);
    EXPECT_EQ(gm.TotalSpirit, c.R);
    EXPECT_EQ(gm.ConjuringTotalLevel, 1);
    EXPECT_EQ(s.Get<CSTAchievements>().CSTLeftLevelCurrent, left ? 1 : 0);
    EXPECT_EQ(s.Get<CSTAchievements>().CSTRightLevelCurrent, left ? 0 : 1);
    EXPECT_EQ(s.Get<CSTAchievements>().CSTManaBurnCurrentBD, e);
    EXPECT_EQ(gm.ConjuringTotalManaSpentBD, BigValue(Spell(c.id).startCost));
    EXPECT_TRUE(gm.TotalManaSpellBD.IsZero());
    EXPECT_TRUE(spell.Power().IsZero());
    EXPECT_EQ(spell.Cost(), NextCost(Spell(c.id), 1, BigValue(Spell(c.id).startCost)));
  }
}

TEST(SpellTable, LeftDemonsAddTheirBonusesAndGoThroughAutomaticPlacementWhenItIsOn) {
  ConjuringScene s;
  s.Get<PlazaTown>().DemonMarketLevel = 2;
  s.Get<AcceptChallenge>().Challenge3Slaves = 3;
  s.Get<ClassesMain>().ConjurerPerma = 4;
  s.Get<TrophyMain>().ConjuringDemons1Bonus = 1;
  s.Get<TrophyMain>().ConjuringDemons3Bonus = 3;
  s.Get<SoulShop>().SoulAutoSlaves = 1;
  s.gm->AutoSlavesSelect = 7;  // the all-boosts boost
  ConjuringSpell& jantar = s.Spell(SpellId::JantarMantar);
  jantar.Power() = jantar.Threshold();
  s.Place(jantar, jantar.EffectiveCost());
  s.Frames(3);
  ASSERT_EQ(jantar.Level(), 1);
  const double d = 2 + (3 + 5) + 4 + 1 + 3;
  EXPECT_EQ(s.gm->CurrentSlaves, 0);  // placed, not free
  EXPECT_EQ(s.gm->TotalSlaves, d);
  EXPECT_EQ(s.Get<OtherAchievements>().SlavesCreatedCurrent, d);
  EXPECT_EQ(s.Get<BoostAll>().BoostAllCurrentSlaves, d);
}

}  // namespace
}  // namespace vork
