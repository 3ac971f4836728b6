// The shape every spell shares: the add and lower buttons with the transfer amount, the tick switch and its
// timer, the tick's cover test, gain and level; and the special cases: Abraca's tutorial buttons, clamp and
// challenge-17 cost, Bibbidi's stop at 35, Azam's shadow recount, Labala's bait counter, the after-load
// restart of the ticks and the reclaim's stop.
#include <gtest/gtest.h>

#include <cmath>

#include "ConjuringScene.h"
#include "battle/Dungeon.h"
#include "save/GameDataManager.h"

namespace vork {
namespace {

using test::ConjuringScene;
using test::NearRel;

TEST(SpellButtons, AddAndLowerMoveTheAmountOrAllThereIsAndSwitchTheTick) {
  ConjuringScene s;
  GameManager& gm = *s.gm;
  ConjuringSpell& hocus = s.Spell(SpellId::Hocus);
  gm.SetManaInputBD(BigValue(30));
  gm.CurrentManaBD = BigValue(100);
  hocus.ClickAdd();
  EXPECT_EQ(hocus.Pool(), BigValue(30));
  EXPECT_EQ(gm.CurrentManaBD, BigValue(70));
  EXPECT_EQ(gm.TotalManaSpellBD, BigValue(30));
  EXPECT_EQ(hocus.TickOn(), 1);
  EXPECT_TRUE(hocus.IsInvoking("HocusTick"));
  gm.CurrentManaBD = BigValue(12.5);  // less than the amount: all of it
  hocus.ClickAdd();
  EXPECT_EQ(hocus.Pool(), BigValue(42.5));
  EXPECT_TRUE(gm.CurrentManaBD.IsZero());
  hocus.ClickLower();
  EXPECT_EQ(hocus.Pool(), BigValue(12.5));
  EXPECT_EQ(gm.CurrentManaBD, BigValue(30));
  hocus.ClickLower();  // less than the amount: the whole pool, which stops the tick
  EXPECT_TRUE(hocus.Pool().IsZero());
  EXPECT_TRUE(gm.TotalManaSpellBD.IsZero());
  EXPECT_EQ(gm.CurrentManaBD, BigValue(42.5));
  EXPECT_EQ(hocus.TickOn(), 0);
  EXPECT_FALSE(hocus.IsInvoking("HocusTick"));
}

TEST(SpellButtons, TheAddGateAndTheLowerThresholdHoldBackTenthsOfMana) {
  ConjuringScene s;
  GameManager& gm = *s.gm;
  gm.SetManaInputBD(BigValue(1000));
  for (SpellId id : {SpellId::Sesame, SpellId::Wizzy, SpellId::Shaba, SpellId::Hocus}) {
    SCOPED_TRACE(Spell(id).name);
    ConjuringSpell& spell = s.Spell(id);
    spell.Pool() = BigValue(0.1);
    gm.CurrentManaBD = BigValue(0.1);
    spell.ClickAdd();  // the gated spells move nothing, but the switch starts the tick on the pool
    EXPECT_EQ(spell.Pool(), BigValue(Spell(id).addGate ? 0.1 : 0.2));
    EXPECT_EQ(spell.TickOn(), 1);
    spell.Pool() = BigValue(0.1);
    gm.CurrentManaBD = BigValue(0);
    spell.ClickLower();  // 0.1 cannot be lowered
    EXPECT_EQ(spell.Pool(), BigValue(0.1));
    EXPECT_TRUE(gm.CurrentManaBD.IsZero());
  }
}

TEST(SpellTick, AbracasFirstLevelComesOnTheFortySecondStepAndEmptiesThePool) {
  ConjuringScene s;
  ConjuringSpell& abraca = s.Spell(SpellId::Abraca);
  s.gm->ManaPowerBD = BigValue(15);
  s.Place(abraca, BigValue(20));
  s.Frames(86, 0.01f);  // 0.86 s: 41 steps of 20 × 15 / 50 = 6 power
  EXPECT_EQ(abraca.Level(), 0);
  EXPECT_TRUE(NearRel(abraca.Power(), BigValue(246), 1e-14));
  s.Frames(2, 0.01f);  // the 42nd step at 0.87 s
  EXPECT_EQ(abraca.Level(), 1);
  EXPECT_TRUE(abraca.Pool().IsZero());
  EXPECT_EQ(abraca.TickOn(), 0);
  EXPECT_NEAR(abraca.Cost().ToDouble(), 29.2445, 1e-4);
  EXPECT_NEAR(abraca.Threshold().ToDouble(), 337.794, 1e-3);
  EXPECT_EQ(s.gm->AbracaManaRefillPower, 101);
}

TEST(SpellTick, APoolShortOfTheCostGathersNothingAndAGainPastTheThresholdStillGivesOneLevel) {
  ConjuringScene s;
  ConjuringSpell& open = s.Spell(SpellId::Open);
  s.gm->ManaPowerBD = BigValue(1, 20);
  s.Place(open, BigValue(499.99));  // the cost is 500 (one part in 100,000 of the pool is forgiven: 0.005)
  s.Frames(60);
  EXPECT_TRUE(open.Power().IsZero());
  EXPECT_EQ(open.Level(), 0);
  EXPECT_EQ(open.TickOn(), 1);   // the timer runs on
  open.Pool() = BigValue(5000);  // ten times the cost: far past every threshold each step
  s.Frames(1, 0.021f);           // at most two steps
  EXPECT_GE(open.Level(), 1);
  EXPECT_LE(open.Level(), 2);
  const double before = open.Level();
  s.Frames(1, 0.02f);
  EXPECT_EQ(open.Level(), before + 1);  // one level per step, the surplus power lost
  EXPECT_TRUE(open.Power().IsZero());
}

TEST(SpellTick, TheBurnIsTheEffectiveCostWhileTheSpentCounterTakesTheRawCost) {
  ConjuringScene s;
  s.Get<SanctuaryTown>().SanctuaryBonus = 50;
  ConjuringSpell& simsa = s.Spell(SpellId::Simsa);
  simsa.Power() = simsa.Threshold();
  s.Place(simsa, BigValue(10000));
  const BigValue total = s.gm->TotalManaBD;
  s.Frames(3);
  ASSERT_EQ(simsa.Level(), 1);
  EXPECT_EQ(simsa.Pool(), BigValue(7500));
  EXPECT_EQ(s.gm->TotalManaSpellBD, BigValue(7500));
  EXPECT_EQ(s.gm->TotalManaBD, total - BigValue(2500));
  EXPECT_EQ(s.Get<CSTAchievements>().CSTManaBurnCurrentBD, BigValue(2500));
  EXPECT_EQ(s.gm->ConjuringTotalManaSpentBD, BigValue(5000));
  EXPECT_EQ(simsa.TickOn(), 1);  // a remainder keeps it ticking
  // The other factors divide and scale the same way.
  s.Get<Dungeon>().ConjuringBonus = 200;
  s.Get<ClassesMain>().ConjurerConjuringCost = 1;
  s.gm->Challenge4Bonus = 80;
  EXPECT_TRUE(NearRel(simsa.EffectiveCost(), simsa.Cost() * BigValue(0.5 / 2 / 2 * 0.8), 1e-15));
}

// A fault of the game mended: the cover tolerance let a pool a little short of the cost pay for a level and
// stay below zero, where its tick never stopped and the spells' total no longer matched the pools.
TEST(SpellTick, APoolLeftBelowZeroByALevelIsEmptiedAndItsTickStops) {
  for (SpellId id : {SpellId::Hocus, SpellId::Abraca, SpellId::Dabra}) {
    SCOPED_TRACE(Spell(id).name);
    ConjuringScene s;
    ConjuringSpell& spell = s.Spell(id);
    const BigValue e = spell.EffectiveCost();
    const BigValue pool = e * BigValue(0.999995);  // covered within the tolerance
    spell.Power() = spell.Threshold();
    s.Place(spell, pool);
    const BigValue total = s.gm->TotalManaBD;
    s.Frames(3);
    ASSERT_EQ(spell.Level(), 1);
    EXPECT_TRUE(spell.Pool().IsZero());
    EXPECT_EQ(spell.TickOn(), 0);
    EXPECT_TRUE(s.gm->TotalManaSpellBD.IsZero());
    EXPECT_TRUE(NearRel(s.gm->TotalManaBD, total - pool, 1e-15));  // burnt what the pool held
  }
}

TEST(SpellTick, BibbidiStopsAtLevelThirtyFiveKeepingItsPoolAndTimer) {
  ConjuringScene s;
  ConjuringSpell& bibbidi = s.Spell(SpellId::Bibbidi);
  bibbidi.Level() = 35;
  s.Place(bibbidi, BigValue(1, 40));
  s.gm->ManaPowerBD = BigValue(1, 40);
  s.Frames(90);
  EXPECT_EQ(bibbidi.Level(), 35);
  EXPECT_TRUE(bibbidi.Power().IsZero());
  EXPECT_EQ(bibbidi.Pool(), BigValue(1, 40));
  EXPECT_EQ(bibbidi.TickOn(), 1);
}

TEST(SpellSpecials, AbracaAtTutorialStepFifteenIsGivenTwentyManaAndCannotBeLowered) {
  ConjuringScene s;
  GameManager& gm = *s.gm;
  ConjuringSpell& abraca = s.Spell(SpellId::Abraca);
  s.Get<Tutorial>().TutorialCount = 15;
  gm.CurrentManaBD = gm.TotalManaBD = BigValue(50);
  abraca.ClickAdd();
  EXPECT_EQ(abraca.Pool(), BigValue(20));
  EXPECT_EQ(gm.CurrentManaBD, BigValue(50));
  EXPECT_EQ(gm.TotalManaBD, BigValue(70));
  EXPECT_EQ(gm.TotalManaSpellBD, BigValue(20));
  EXPECT_EQ(abraca.TickOn(), 1);
  abraca.ClickAdd();  // it holds 20 already
  abraca.ClickLower();
  EXPECT_EQ(abraca.Pool(), BigValue(20));
  EXPECT_EQ(gm.CurrentManaBD, BigValue(50));
  // During a challenge the buttons are the ordinary ones.
  s.Get<AcceptChallenge>().CurrentChallenge = 1;
  gm.SetManaInputBD(BigValue(5));
  abraca.ClickLower();
  EXPECT_EQ(abraca.Pool(), BigValue(15));
  EXPECT_EQ(gm.CurrentManaBD, BigValue(55));
}

TEST(SpellSpecials, AbracaNeverLeavesTheTotalManaBelowZero) {
  ConjuringScene s;
  ConjuringSpell& abraca = s.Spell(SpellId::Abraca);
  abraca.Power() = abraca.Threshold();
  s.Place(abraca, BigValue(25));
  s.gm->TotalManaBD = BigValue(5);  // less than the burn
  s.Frames(3);
  ASSERT_EQ(abraca.Level(), 1);
  EXPECT_TRUE(s.gm->TotalManaBD.IsZero());
  EXPECT_EQ(abraca.Pool(), BigValue(5));
  // A pool a little short of the cost, and all the total mana in it: the level burns the pool and the total
  // ends at 0, not at what the pool lacked.
  abraca.Power() = abraca.Threshold();
  const BigValue pool = abraca.EffectiveCost() * BigValue(0.999995);
  abraca.Pool() = pool;
  s.gm->TotalManaSpellBD = s.gm->TotalManaBD = pool;
  s.Frames(3);
  ASSERT_EQ(abraca.Level(), 2);
  EXPECT_TRUE(abraca.Pool().IsZero());
  EXPECT_TRUE(s.gm->TotalManaBD.IsZero());
  EXPECT_TRUE(s.gm->TotalManaSpellBD.IsZero());
}

TEST(SpellSpecials, ChallengeSeventeenRaisesAbracasCostAboveLevelOneHundred) {
  ConjuringScene s;
  ConjuringSpell& abraca = s.Spell(SpellId::Abraca);
  ConjuringSpell& hocus = s.Spell(SpellId::Hocus);
  AcceptChallenge& ac = s.Get<AcceptChallenge>();
  ac.CurrentChallenge = 17;
  auto levelTo = [&](ConjuringSpell& spell, double level) {
    spell.Level() = level - 1;
    spell.Power() = spell.Threshold();
    spell.Cost() = BigValue(1);
    s.Place(spell, BigValue(1));
    s.Frames(3);
    EXPECT_EQ(spell.Level(), level);
    return spell.Cost();
  };
  const BigValue plain = NextCost(Spell(SpellId::Abraca), 101, BigValue(1));
  ac.IFChallenge3Completion = 0;
  EXPECT_EQ(levelTo(abraca, 101), plain);  // 1.01^0 = 1
  ac.IFChallenge3Completion = 10;
  EXPECT_TRUE(NearRel(levelTo(abraca, 101), Pow(plain, std::pow(1.01, 10)), 1e-13));
  EXPECT_EQ(levelTo(abraca, 100), NextCost(Spell(SpellId::Abraca), 100, BigValue(1)));
  EXPECT_EQ(levelTo(hocus, 101), plain);  // Hocus has no such variant
}

TEST(SpellSpecials, AnAzamLevelRecountsTheShadowsAtItsLowerPrice) {
  ConjuringScene s;
  GameManager& gm = *s.gm;
  gm.PowerShadow = 2900;
  gm.TotalShadow = gm.CurrentShadow = 1;
  ConjuringSpell& azam = s.Spell(SpellId::Azam);
  azam.Power() = azam.Threshold();
  s.Place(azam, azam.EffectiveCost());
  s.Frames(3);
  ASSERT_EQ(azam.Level(), 1);
  EXPECT_EQ(*azam.Counter(), 105);
  EXPECT_EQ(gm.TotalShadow, 2);  // 2,900 buys two shadows at 952.38…
  EXPECT_EQ(gm.CurrentShadow, 2);
  EXPECT_EQ(s.Get<OtherAchievements>().ShadowCreatedCurrent, 1);
  EXPECT_NEAR(gm.ShadowPrice, 7 * (1000 / 1.05) - 2900, 1e-9);
  EXPECT_EQ(s.Get<OtherAchievements>().SlavesCreatedCurrent, 20);
}

// Spirit spent since the shadows were invested (the gathering takes it) recounts fewer shadows than the
// dungeons hold: the free count falls below zero by the difference, so free and placed still make the total.
TEST(SpellSpecials, ARecountBelowTheInvestedShadowsLowersTheFreeOnesBelowZero) {
  ConjuringScene s;
  GameManager& gm = *s.gm;
  s.Get<Dungeon>().InvestedShadow = 10;
  gm.PowerShadow = 3500;  // two shadows at the base cost of 1,000
  gm.CountShadows(gm.ShadowBaseCost());
  EXPECT_EQ(gm.TotalShadow, 2);
  EXPECT_EQ(gm.CurrentShadow, -8);
}

// The gathering can take the shadow spirit below zero; a recount then (an Azam level, a cheaper-shadow
// purchase) counts no shadow at all and keeps every number finite.
TEST(SpellSpecials, ARecountOfSpiritSpentBelowZeroCountsNoShadow) {
  for (const double spent : {-851000.0, -500.0, 0.0}) {
    SCOPED_TRACE(spent);
    ConjuringScene s;
    GameManager& gm = *s.gm;
    gm.TotalShadow = gm.CurrentShadow = 10;
    s.Get<OtherAchievements>().ShadowCreatedCurrent = 10;
    gm.PowerShadow = spent;
    const double b = gm.ShadowBaseCost();
    gm.CountShadows(b);
    EXPECT_EQ(gm.TotalShadow, 0);
    EXPECT_EQ(gm.CurrentShadow, 0);
    EXPECT_EQ(s.Get<OtherAchievements>().ShadowCreatedCurrent, 0);
    EXPECT_EQ(gm.ShadowPrice, 2 * b - spent - b);
  }
}

TEST(SpellSpecials, LabalaCountsTheBaitQuestsLabalaLevelsUpToOneHundred) {
  struct Case {
    std::int32_t step, before, after;
  };
  for (const Case c : {Case{5, 98, 99}, Case{5, 99, 100}, Case{5, 100, 100}, Case{4, 10, 10}}) {
    ConjuringScene s;
    MasterBaitQuest& quest = s.Get<MasterBaitQuest>();
    quest.Quest2 = c.step;
    quest.Quest2Item1 = c.before;
    ConjuringSpell& labala = s.Spell(SpellId::Labala);
    labala.Power() = labala.Threshold();
    s.Place(labala, labala.EffectiveCost());
    s.Frames(3);
    ASSERT_EQ(labala.Level(), 1);
    EXPECT_EQ(quest.Quest2Item1, c.after) << c.step << " " << c.before;
  }
}

TEST(SpellSwitches, TheReclaimStopsEveryTickAndALoadStartsEveryFilledOne) {
  ConjuringScene s;
  for (ConjuringSpell* spell : s.spells) s.Place(*spell, BigValue(1));
  s.Get<ReclaimMana>().ReclaimManaClick();
  for (ConjuringSpell* spell : s.spells) {
    EXPECT_EQ(spell->TickOn(), 0) << spell->Info().name;
    EXPECT_FALSE(spell->IsInvoking(spell->Info().tickName));
  }
  // A save with mana in two pools: the load restarts exactly those two ticks.
  s.Spell(SpellId::Izzy).Pool() = BigValue(700);
  s.Spell(SpellId::Labala).Pool() = BigValue(3, 7);
  auto* gdm = s.m.Get<GameDataManager>();
  gdm->SetManagers(s.m);
  const auto record = gdm->GetDataSnapshot();
  ConjuringScene loaded;
  auto* target = loaded.m.Get<GameDataManager>();
  target->SetManagers(loaded.m);
  ASSERT_TRUE(target->LoadDataFromSnapshot(*record));
  for (ConjuringSpell* spell : loaded.spells) {
    const bool filled = spell->Id() == SpellId::Izzy || spell->Id() == SpellId::Labala;
    EXPECT_EQ(spell->TickOn(), filled ? 1 : 0) << spell->Info().name;
    EXPECT_EQ(spell->IsInvoking(spell->Info().tickName), filled) << spell->Info().name;
  }
  EXPECT_EQ(loaded.Spell(SpellId::Izzy).Pool(), BigValue(700));
}

TEST(SpellSwitches, ResetToStartWritesTheStartValuesAndLeavesTheTimerRunning) {
  ConjuringScene s;
  ConjuringSpell& jantar = s.Spell(SpellId::JantarMantar);
  s.Place(jantar, BigValue(1, 9));
  jantar.Level() = 12;
  *jantar.Counter() = 160;
  jantar.Cost() = BigValue(7);
  jantar.ResetToStart();
  EXPECT_TRUE(jantar.Pool().IsZero());
  EXPECT_EQ(jantar.Level(), 0);
  EXPECT_EQ(*jantar.Counter(), 100);
  EXPECT_EQ(jantar.Cost(), BigValue(250000));
  EXPECT_EQ(jantar.Threshold(), BigValue(5e10));
  EXPECT_TRUE(jantar.IsInvoking("JantarMantarTick"));
}

}  // namespace
}  // namespace vork
