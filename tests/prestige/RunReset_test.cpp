// The run reset: a full reincarnation from a busy life puts every feature of a life back to its new-run
// value and keeps what is bought to keep; then the town costs in challenges 12 and 14, the life-length bands,
// the spirit refill's halving, the anti-gravity keep, the darkness shop's keeps and the automatic plaza.
#include "prestige/AcceptReincarnation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "PrestigeScene.h"
#include "conjuring/ConjuringSpell.h"
#include "conjuring/SpellSet.h"
#include "economy/TrainingObject.h"

namespace vork {
namespace {

using test::PrestigeScene;

// The fourteen buildings: level, cost to the next level, percentage bonus (where the building has one) and
// the first level's base cost.
struct TownRow {
  // The pointers aim at the live fields of one scene, so a row reads and writes the town itself
  // and must not outlive that scene.
  double* level;
  BigValue* cost;
  // Null for the six buildings without a percentage here. House, cottage and temple have theirs on
  // the GameManager, so those three are set and checked apart from the rows; test for null before
  // any use.
  double* bonus;
  double base;
};
// Filling the busy life and checking the new one both walk this list, so a building added here is
// covered on both sides. The order only decides the number shown in a failure trace.
std::vector<TownRow> Towns(PrestigeScene& s) {
  auto& ho = s.Get<HouseTown>();
  auto& co = s.Get<CottageTown>();
  auto& sc = s.Get<SchoolTown>();
  auto& te = s.Get<TempleTown>();
  auto& sa = s.Get<SanctuaryTown>();
  auto& br = s.Get<BrothelTown>();
  auto& sq = s.Get<SlaveQuartersTown>();
  auto& sp = s.Get<SlavePensTown>();
  auto& sm = s.Get<SmithyTown>();
  auto& ar = s.Get<ArmorerTown>();
  auto& pa = s.Get<PagodaTown>();
  auto& ea = s.Get<EssenceAltarTown>();
  auto& ba = s.Get<BarnTown>();
  auto& fa = s.Get<FarmTown>();
  return {{&ho.HouseCurrentLevel, &ho.HouseCostToLevelBD, nullptr, 100},
          {&co.CottageCurrentLevel, &co.CottageCostToLevelBD, nullptr, 1000},
          {&sc.SchoolCurrentLevel, &sc.SchoolCostToLevelBD, &sc.SchoolBonus, 2500},
          {&te.TempleCurrentLevel, &te.TempleCostToLevelBD, nullptr, 5000},
          {&sa.SanctuaryCurrentLevel, &sa.SanctuaryCostToLevelBD, &sa.SanctuaryBonus, 15000},
          {&br.BrothelCurrentLevel, &br.BrothelCostToLevelBD, &br.BrothelBonus, 15000},
          {&sq.SlaveQuartersCurrentLevel, &sq.SlaveQuartersCostToLevelBD, nullptr, 150000},
          {&sp.SlavePensCurrentLevel, &sp.SlavePensCostToLevelBD, &sp.SlavePensBonus, 100000},
          {&sm.SmithyCurrentLevel, &sm.SmithyCostToLevelBD, &sm.SmithyBonus, 150000},
          {&ar.ArmorerCurrentLevel, &ar.ArmorerCostToLevelBD, &ar.ArmorerBonus, 150000},
          {&pa.PagodaCurrentLevel, &pa.PagodaCostToLevelBD, &pa.PagodaBonus, 500000},
          {&ea.EssenceAltarCurrentLevel, &ea.EssenceAltarCostToLevelBD, &ea.EssenceAltarBonus, 500000},
          {&ba.BarnCurrentLevel, &ba.BarnCostToLevelBD, nullptr, 5e8},
          {&fa.FarmCurrentLevel, &fa.FarmCostToLevelBD, nullptr, 1e9}};
}

// The eighteen dark-matter fields: held, total, ten anti-gravity and six black-hole investments.
std::vector<double*> DarkMatter(DarknessMain& d) {
  // Gives pointers to mutable fields, so one list serves both to fill them and to check them. That
  // is why callers hold a non-const DarknessMain even when they only read.
  return {&d.CurrentDarkMatter,
          &d.TotalDarkMatter,
          &d.OffDefCurrentDarkMatter,
          &d.MeditationCurrentDarkMatter,
          &d.GoldCurrentDarkMatter,
          &d.ExpCurrentDarkMatter,
          &d.DungeonCurrentDarkMatter,
          &d.ManaPowCurrentDarkMatter,
          &d.ManaRefCurrentDarkMatter,
          &d.ClassesCurrentDarkMatter,
          &d.SynV2CurrentDarkMatter,
          &d.EssenceCurrentDarkMatter,
          &d.DemonsBonusCurrentDarkMatterCap,
          &d.ConjuringBonusCurrentDarkMatterCap,
          &d.DungeonBonusCurrentDarkMatterCap,
          &d.AlchemyBonusCurrentDarkMatterCap,
          &d.SlimesBonusCurrentDarkMatterCap,
          &d.GeneratorBonusCurrentDarkMatterCap};
}

// A life in full swing: every field the reset touches away from its new-run value, and some it keeps.
void MakeBusy(PrestigeScene& s) {
  // The values are picked to differ from what a new run starts with, so that a step the reset
  // leaves out shows up as a failed check. Figures that must survive are set to recognisable
  // values too.
  GameManager& gm = *s.gm;
  // A third of the highest stage is the stage term: 150 / 3 = 50, which banks as 100 + 50 = 150.
  gm.MaxStage = 150;
  gm.Stage = 140;
  // Above the 760 that the anti-gravity and dark-matter reset asks for. With a lower value those
  // fields would stay untouched and the checks on them would fail.
  gm.PetStage = 800;
  gm.ConjuringTotalManaSpentBD = BigValue(1e8);
  // Also counted by thirds: 90 / 3 = 30, so the meditation bonus banks as 130.
  gm.TotalMeditationLevel = 90;
  gm.ConjuringTotalLevel = 321;
  gm.AbracaManaRefillPower = gm.HocusManaPower = gm.OpenManaPower = gm.IzzyManaPower = 400;
  gm.SimsaExpBonus = gm.AlakGoldBonus = 300;
  gm.HouseGoldBonus = gm.CottageManaTimerBonus = gm.TempleBonus = 250;
  gm.PermaSlaves = 12;
  // Longer than an hour (3600) and shorter than a day (86400), which puts this life in the 24-hour
  // band.
  gm.Second = 5000;
  // The next life's cap is the sum of this and the amount saved for it: 2e6 + 3e6 = 5e6.
  gm.ManaLimitBD = BigValue(2e6);
  gm.NextLifeManaBD = BigValue(3e6);
  gm.CurrentManaBD = BigValue(123);
  gm.TotalManaBD = BigValue(456);
  gm.ManaTickCurrent = 55;
  gm.PowerLimit = 5000;
  // The fraction is there on purpose: 5000 + 1200.7 = 6200.7, and the new limit must come out as
  // the whole number 6200.
  gm.NextLifePower = 1200.7;
  gm.CurrentPower = 99;
  gm.TotalPower = 990;
  // An odd number shows how the halving rounds: 7 / 2 = 3.5 must become 3, not 4.
  gm.PowerPerTick = 7;
  gm.PowerShadow = 7000;
  gm.PowerTickCurrent = 33;
  gm.CurrentShadow = 2;
  gm.TotalShadow = 3;
  gm.ShadowPrice = 1234;
  gm.TrainingDamageBD = BigValue(10);
  gm.TrainingDefenseBD = BigValue(11);
  gm.GoldCurrentBD = BigValue(12);
  gm.CurrentSlaves = 13;
  gm.TotalSlaves = 14;
  gm.TotalManaSpellBD = BigValue(15);
  gm.TownTotalLevel = 16;
  gm.CurrentExpBD = BigValue(777);
  // The starting mana counts this limit as well as the cap, so it has to be set for the check of
  // 60000 to hold.
  s.Get<ExpShop>().ExpManaLimitBD = BigValue(1e6);
  for (ConjuringSpell* spell : SpellsOf(gm)) {
    spell->Pool() = BigValue(50);
    spell->Power() = BigValue(60);
    spell->Level() = 7;
    spell->Cost() = BigValue(1e9);
    spell->Threshold() = BigValue(1e12);
    // The last three spells have no counter and return null here, so the pointer is tested before
    // it is written through.
    if (spell->Counter() != nullptr) *spell->Counter() = 555;
  }
  for (TrainingObject& module : s.Get<TrainingManager>().trainingTypes) {
    module.SetCurrentLevel(4);
    module.SetCurrentManaBD(BigValue(40));
  }
  for (const TownRow& t : Towns(s)) {
    *t.level = 9;
    *t.cost = BigValue(9e20);
    if (t.bonus != nullptr) *t.bonus = 180;
  }
  // Must follow the loop, which has just set the farm to 9 like the other buildings. The expected
  // gathering costs are those of a farm at 0, so a cost worked out from this old level would stand
  // out.
  s.Get<FarmTown>().FarmCurrentLevel = 50;
  Gathering& gt = s.Get<Gathering>();
  // The levels 25, 9 and 100 reappear in the expected costs as the factors 3, 1 and 11, one more
  // than the full tens in each.
  gt.VoidGatheringLevel = 25;
  gt.AstralGatheringLevel = 9;
  gt.DivineGatheringLevel = 100;
  gt.VoidSlaves = gt.AstralSlaves = gt.DivineSlaves = 3;
  gt.PowerBank = 500;
  s.Get<BattlefieldUpgrade>().DemonicUpgradeGatheringCostLevel = 50;
  BoostMana& bm = s.Get<BoostMana>();
  bm.BoostManaRefillCurrentSlaves = bm.BoostManaPowerCurrentSlaves = 4;
  bm.BoostManaRefillPower = bm.BoostManaPowerPower = 40;
  bm.BoostManaRefillPower100 = bm.BoostManaPowerPower100 = 140;
  BoostStats& bs = s.Get<BoostStats>();
  bs.BoostStrengthCurrentSlaves = bs.BoostDefenseCurrentSlaves = 5;
  bs.BoostStrengthPower = bs.BoostDefensePower = 150;
  BoostIncome& bi = s.Get<BoostIncome>();
  bi.BoostExpCurrentSlaves = bi.BoostGoldCurrentSlaves = 6;
  bi.BoostExpPower = bi.BoostGoldPower = 160;
  BoostAll& ba = s.Get<BoostAll>();
  ba.BoostAllCurrentSlaves = 7;
  ba.BoostManaPower = 70;
  ba.BoostManaPower100 = ba.BoostStatsPower = ba.BoostIncomePower = 170;
  Meditation& md = s.Get<Meditation>();
  md.ManaLevel = md.StatsLevel = md.IncomeLevel = 30;
  md.ManaCurrentExpBD = md.StatsCurrentExpBD = md.IncomeCurrentExpBD = BigValue(99);
  md.ManaExpToLevelBD = md.StatsExpToLevelBD = md.IncomeExpToLevelBD = BigValue(1e9);
  md.ManaMeditationBonus = md.StatsMeditationBonus = md.IncomeMeditationBonus = 130;
  // Demons assigned to meditation are not taken back by the reset, unlike those put on the boosts;
  // the test expects this 8 to be there afterwards.
  md.ManaSlaves = 8;
  Reproduction& rp = s.Get<Reproduction>();
  // Deliberately not the cap the reset works out, which is 10 with the two trophy bonuses set
  // below.
  rp.ReproductionMaxSlaves = 20;
  rp.ReproductionCurrentSlaves = 9;
  rp.ReproductionTime = 1000;
  rp.ReproductionCurrentTime = 500;
  rp.ReproductionV2CurrentSlaves = 2;
  rp.ReproductionV2CurrentTime = 300;
  s.Get<TrophyMain>().ReproductionCap1Bonus = 2;
  s.Get<TrophyMain>().ReproductionCap3Bonus = 3;
  SkillsMain& sk = s.Get<SkillsMain>();
  for (BigValue* pool :
       {&sk.WarAtkMana, &sk.DSAtkMana, &sk.WarCritChanceMana, &sk.DSFreezeChanceMana, &sk.WarCritDmgMana,
        &sk.DSFreezeDurationMana, &sk.WarSpeedMana, &sk.DSSpeedMana, &sk.WarExpMana, &sk.DSExpMana}) {
    *pool = BigValue(1e5);
  }
  sk.WarAtkLevel = 12;
  // AutoPlazaContinue is left alone in this scene, so both switches are expected to go off; the
  // last test of the file covers the other case.
  s.Get<AutoPrestige>().AutoPlazaOn = s.Get<AutoPrestige>().AutoPrestigeOn = 1;
  s.Get<PowerUse>().PowerInvestedCurrent = 42;
  s.Get<PowerUse>().CurrentEssenceBD = BigValue(43);
  Dungeon& dg = s.Get<Dungeon>();
  dg.InvestedShadow = 3;
  for (int p = 0; p < Dungeon::kCount; ++p) dg.Shadow(p) = 1;
  dg.AttackFloor = 17;
  DarknessMain& dm = s.Get<DarknessMain>();
  dm.BabyCreationCurrentShadow = dm.DarkMatterCreationCurrentShadow = 2;
  for (double* field : DarkMatter(dm)) *field = 44;
  // With the shop upgrade at 5, half of the level is carried over: 25 × 5 × 0.1 = 12.5, which
  // rounds to the even 12. A level of 25 is what brings the rounding rule into play.
  dm.OffDefAGLevel = 25;
  dm.OffDefAGCurrentExp = 10;
  // Its shop upgrade is not set, so nothing of the 30 levels is carried over and the slot restarts
  // at 0.
  dm.ManaRefAGLevel = 30;
  dm.DemonsBonusAGLevel = 6;
  dm.DemonsBonusAGCurrentExp = 7;
  s.Get<DarknessShop>().OffDefDAUpgrade = 5;
  s.Get<SoulShop>().StageAutoOnOff = 3;
  // Challenge 11 has no completions here, so the essence term is off and this adds nothing to the
  // preview or the bonus. The banking clears the counter all the same.
  s.Get<BattlefieldMain>().DELife = 1e6;
  s.Get<BattlefieldMain>().BattlefieldLevel = 40;
}

TEST(RunReset, FullReincarnationFromABusyLife) {
  PrestigeScene s;
  s.Frames(31);  // the first refresh: R = 1
  MakeBusy(s);
  ReincarnationBonus& rb = s.Get<ReincarnationBonus>();
  // Has to run after the busy values are in place and before the reincarnation, because the
  // preview is computed from counters that the banking sets to 0.
  rb.RBRefresh();  // the preview of this life
  // A copy and not a reference, since a later refresh would overwrite the field. The terms add up
  // to about 50 + 21.67 + 30 = 101.67.
  const BigValue preview = rb.NextLifeBonusBD;
  s.Get<AcceptReincarnation>().Reincarnate();
  const GameManager& gm = *s.gm;

  // Banking.
  EXPECT_EQ(rb.LifeStageBonusBD, BigValue(150));
  // Compared with a tolerance because the conjuring term is a power, 3 ^ 2.8 or about 21.67, and
  // is not exact in floating point. The stage and meditation terms are whole numbers here and can
  // be compared exactly.
  EXPECT_NEAR(rb.LifeConjuringBonusBD.ToDouble(), 100 + std::pow(3.0, 2.8), 1e-9);
  EXPECT_EQ(rb.LifeMeditationBonusBD, BigValue(130));
  // The raw counters are kept next to the bonuses they earned; the tab's column for the current
  // bonus prints both.
  EXPECT_EQ(s.Get<AcceptReincarnation>().ConjuringBonusBD, BigValue(1e8));
  EXPECT_EQ(s.Get<AcceptReincarnation>().MeditationBonusBD, BigValue(90));
  EXPECT_EQ(gm.MaxStageEver, 150);
  EXPECT_TRUE(gm.ConjuringTotalManaSpentBD.IsZero());
  EXPECT_EQ(gm.TotalMeditationLevel, 0);
  EXPECT_EQ(s.Get<BattlefieldMain>().DELife, 0);

  // Training.
  for (const TrainingObject& module : s.Get<TrainingManager>().trainingTypes) {
    EXPECT_EQ(module.currentLevel(), 0);
    EXPECT_TRUE(module.currentManaBD().IsZero());
  }

  // Conjuring: the percentages, every spell's start values, the temporary demons.
  for (double v : {gm.AbracaManaRefillPower, gm.HocusManaPower, gm.OpenManaPower, gm.IzzyManaPower, gm.SimsaExpBonus,
                   gm.AlakGoldBonus}) {
    EXPECT_EQ(v, 100);
  }
  struct SpellStart {
    // Rows stand in the order SpellsOf returns the spells and are matched by index alone, so a
    // spell added or moved there needs the same change in this table.
    double cost, threshold, power;  // power -1: the spell has no counter
  } const starts[] = {{20, 250, 0},        {20, 250, 0},        {500, 50000, 0},   {500, 50000, 0},
                      {5000, 1.5e6, 0},    {5000, 1.5e6, 0},    {15000, 2.5e7, 0}, {15000, 2.5e7, 100},
                      {250000, 5e10, 100}, {250000, 5e10, 100}, {100000, 5e9, 1},  {250000, 5e10, 1},
                      {500000, 5e11, 1},   {1e6, 1e13, 1},      {2e6, 5e14, 1},    {3.5e6, 2e15, 100},
                      {1e7, 1e16, 100},    {1.5e7, 5e16, -1},   {2e7, 2.5e19, -1}, {3e7, 1.5e21, -1}};
  const SpellSet spells = SpellsOf(gm);
  for (std::size_t k = 0; k < spells.size(); ++k) {
    SCOPED_TRACE(k + 1);
    const ConjuringSpell& spell = *spells[k];
    EXPECT_TRUE(spell.Pool().IsZero());
    EXPECT_TRUE(spell.Power().IsZero());
    EXPECT_EQ(spell.Level(), 0);
    EXPECT_EQ(spell.Cost(), BigValue(starts[k].cost));
    EXPECT_EQ(spell.Threshold(), BigValue(starts[k].threshold));
    if (starts[k].power < 0) {
      EXPECT_EQ(spell.Counter(), nullptr);
    } else {
      // ASSERT and not EXPECT: on a null counter the test must stop here, before the next line
      // reads through it.
      ASSERT_NE(spell.Counter(), nullptr);
      EXPECT_EQ(*spell.Counter(), starts[k].power);
    }
  }
  EXPECT_EQ(gm.PermaSlaves, 0);
  EXPECT_EQ(gm.ConjuringTotalLevel, 321);  // a lifetime counter

  // Town: levels 0, bonuses 100, the base costs; the gathering costs with the farm at 0.
  EXPECT_EQ(gm.HouseGoldBonus, 100);
  EXPECT_EQ(gm.CottageManaTimerBonus, 100);
  EXPECT_EQ(gm.TempleBonus, 100);
  const std::vector<TownRow> towns = Towns(s);
  for (std::size_t k = 0; k < towns.size(); ++k) {
    SCOPED_TRACE(k + 1);
    EXPECT_EQ(*towns[k].level, 0);
    // The plain base cost applies because no challenge is running; challenges 12 and 14 multiply
    // it, as TownCostsByChallenge checks.
    EXPECT_EQ(*towns[k].cost, BigValue(towns[k].base));
    if (towns[k].bonus != nullptr) {
      EXPECT_EQ(*towns[k].bonus, 100);
    }
  }
  const Gathering& gt = s.Get<Gathering>();
  EXPECT_EQ(gt.VoidGatheringCost, 750);     // floor(3 × 500 / 1 / 2)
  EXPECT_EQ(gt.AstralGatheringCost, 250);   // floor(1 × 500 / 2)
  EXPECT_EQ(gt.DivineGatheringCost, 2750);  // floor(11 × 500 / 2)

  // Achievements: one reincarnation in the 24-hour band, the best preview, the life clock.
  const RCAchievements& rc = s.Get<RCAchievements>();
  EXPECT_EQ(rc.RCRebirthCountCurrent, 1);
  EXPECT_EQ(rc.RCRebirthTime24hCurrent, 1);
  EXPECT_EQ(rc.RCRebirthTime1hCurrent, 0);
  // The achievement records the preview taken while the old life's counters were still full, so it
  // must not be computed from the cleared ones.
  EXPECT_EQ(s.Get<OtherAchievements>().ReincPowerCurrentBD, preview);
  EXPECT_EQ(gm.Second, 0);

  // Demons.
  const BoostMana& bm = s.Get<BoostMana>();
  // Adding the fields saves lines, but a sum of 0 shows that each one is 0 only as long as none of
  // them can be negative. The same holds for the other sums in this test.
  EXPECT_EQ(bm.BoostManaRefillCurrentSlaves + bm.BoostManaPowerCurrentSlaves, 0);
  EXPECT_EQ(bm.BoostManaRefillPower100, 100);
  EXPECT_EQ(bm.BoostManaPowerPower100, 100);
  const BoostStats& bs = s.Get<BoostStats>();
  EXPECT_EQ(bs.BoostStrengthCurrentSlaves + bs.BoostDefenseCurrentSlaves, 0);
  EXPECT_EQ(bs.BoostStrengthPower, 100);
  EXPECT_EQ(bs.BoostDefensePower, 100);
  const BoostIncome& bi = s.Get<BoostIncome>();
  EXPECT_EQ(bi.BoostExpCurrentSlaves + bi.BoostGoldCurrentSlaves, 0);
  EXPECT_EQ(bi.BoostExpPower, 100);
  EXPECT_EQ(bi.BoostGoldPower, 100);
  const BoostAll& ba = s.Get<BoostAll>();
  EXPECT_EQ(ba.BoostAllCurrentSlaves, 0);
  EXPECT_EQ(ba.BoostManaPower, 0);
  EXPECT_EQ(ba.BoostManaPower100, 100);
  EXPECT_EQ(ba.BoostStatsPower, 100);
  EXPECT_EQ(ba.BoostIncomePower, 100);
  const Meditation& md = s.Get<Meditation>();
  EXPECT_EQ(md.ManaLevel + md.StatsLevel + md.IncomeLevel, 0);
  EXPECT_TRUE(md.ManaCurrentExpBD.IsZero());
  EXPECT_EQ(md.ManaExpToLevelBD, BigValue(5000));
  EXPECT_EQ(md.StatsExpToLevelBD, BigValue(1000));
  EXPECT_EQ(md.IncomeExpToLevelBD, BigValue(10000));
  EXPECT_EQ(md.ManaMeditationBonus, 100);
  EXPECT_EQ(md.ManaSlaves, 8);  // the meditating demons stay
  const Reproduction& rp = s.Get<Reproduction>();
  EXPECT_EQ(rp.ReproductionMaxSlaves, 10);  // 2 + 5 + 3
  EXPECT_EQ(rp.ReproductionCurrentSlaves, 0);
  EXPECT_EQ(rp.ReproductionTime, 300000);
  EXPECT_EQ(rp.ReproductionCurrentTime, 0);
  EXPECT_EQ(rp.ReproductionV2CurrentSlaves, 0);
  EXPECT_EQ(rp.ReproductionV2CurrentTime, 0);
  EXPECT_EQ(gt.VoidSlaves + gt.AstralSlaves + gt.DivineSlaves + gt.PowerBank, 0);

  // Arena: the pools go, the levels stay.
  const SkillsMain& sk = s.Get<SkillsMain>();
  for (const BigValue* pool :
       {&sk.WarAtkMana, &sk.DSAtkMana, &sk.WarCritChanceMana, &sk.DSFreezeChanceMana, &sk.WarCritDmgMana,
        &sk.DSFreezeDurationMana, &sk.WarSpeedMana, &sk.DSSpeedMana, &sk.WarExpMana, &sk.DSExpMana}) {
    EXPECT_TRUE(pool->IsZero());
  }
  EXPECT_EQ(sk.WarAtkLevel, 12);

  // The hub and the rest of the main reset.
  EXPECT_EQ(s.Get<AutoPrestige>().AutoPlazaOn, 0);
  EXPECT_EQ(s.Get<AutoPrestige>().AutoPrestigeOn, 0);
  EXPECT_EQ(gm.ManaLimitBD, BigValue(5e6));
  EXPECT_TRUE(gm.NextLifeManaBD.IsZero());
  EXPECT_EQ(gm.TotalManaBD, BigValue(60000));  // (5e6 + 1e6) / 100
  EXPECT_EQ(gm.CurrentManaBD, BigValue(60000));
  EXPECT_EQ(gm.ManaTickCurrent, 0);
  EXPECT_EQ(gm.TotalPower, 0);
  EXPECT_EQ(gm.CurrentPower, 0);
  EXPECT_EQ(gm.PowerLimit, 6200);
  // Halved because the scene has no completions of challenge 8; from two completions on the refill
  // is kept whole.
  EXPECT_EQ(gm.PowerPerTick, 3);
  EXPECT_EQ(gm.NextLifePower, 0);
  EXPECT_EQ(gm.MaxStage, 0);
  // The current stage restarts at 1 while the highest stage goes to 0, so the stage term of the
  // new life starts from nothing.
  EXPECT_EQ(gm.Stage, 1);
  EXPECT_EQ(gm.PowerShadow, 0);
  EXPECT_EQ(gm.PowerTickCurrent, 0);
  EXPECT_EQ(gm.CurrentShadow, 0);
  EXPECT_EQ(gm.TotalShadow, 0);
  EXPECT_EQ(gm.ShadowPrice, 1000);
  EXPECT_TRUE(gm.TrainingDamageBD.IsZero());
  EXPECT_TRUE(gm.TrainingDefenseBD.IsZero());
  EXPECT_TRUE(gm.GoldCurrentBD.IsZero());
  EXPECT_EQ(gm.CurrentSlaves + gm.TotalSlaves, 0);
  EXPECT_TRUE(gm.TotalManaSpellBD.IsZero());
  EXPECT_EQ(gm.TownTotalLevel, 0);
  EXPECT_EQ(s.Get<PowerUse>().PowerInvestedCurrent, 0);
  EXPECT_TRUE(s.Get<PowerUse>().CurrentEssenceBD.IsZero());
  const Dungeon& dg = s.Get<Dungeon>();
  EXPECT_EQ(dg.InvestedShadow, 0);
  for (int p = 0; p < Dungeon::kCount; ++p) EXPECT_EQ(dg.Shadow(p), 0);
  EXPECT_EQ(dg.AttackFloor, 17);  // floors stay
  DarknessMain& dm = s.Get<DarknessMain>();
  EXPECT_EQ(dm.BabyCreationCurrentShadow + dm.DarkMatterCreationCurrentShadow, 0);
  for (const double* field : DarkMatter(dm)) EXPECT_EQ(*field, 0);
  EXPECT_EQ(dm.OffDefAGLevel, 12);  // 25 × 5 × 0.1 = 12.5, to even
  EXPECT_EQ(dm.OffDefAGRequiredExp, 112);
  EXPECT_EQ(dm.OffDefAGCurrentExp, 0);
  // The required experience on the next line goes with the new level 0, so level and requirement
  // have to be reset together.
  EXPECT_EQ(dm.ManaRefAGLevel, 0);  // no upgrade
  EXPECT_EQ(dm.ManaRefAGRequiredExp, 10000);
  EXPECT_EQ(dm.DemonsBonusAGLevel, 6);  // black-hole slots stay
  EXPECT_EQ(dm.DemonsBonusAGCurrentExp, 7);
  EXPECT_EQ(s.Get<SoulShop>().StageAutoOnOff, 1);

  // Kept: experience, the best stage ever, the battlefield.
  EXPECT_EQ(gm.CurrentExpBD, BigValue(777));
  EXPECT_EQ(gm.PetStage, 800);
  EXPECT_EQ(s.Get<BattlefieldMain>().BattlefieldLevel, 40);
}

// The two expected costs belong to the cheapest and the dearest building, with base costs of 100
// and 1e9, so one factor is checked at both ends of the list.
struct TownCase {
  int challenge, completions;
  double house, farm;
};

TEST(RunReset, TownCostsByChallenge) {
  // In challenge 12 the factor is 10 to the power of completions + 1: with one completion 100 ×
  // 10² = 10000, with none 100 × 10 = 1000. Challenge 14 has a factor of 100 even at 0
  // completions. Outside both, three completions change nothing.
  for (const TownCase c : {TownCase{12, 1, 10000, 1e11}, TownCase{12, 0, 1000, 1e10}, TownCase{14, 0, 10000, 1e11},
                           TownCase{0, 3, 100, 1e9},
                           // the exponent count + 1 wraps to the lowest integer: 10 to that power is 0
                           TownCase{12, std::numeric_limits<std::int32_t>::max(), 0, 0}}) {
    SCOPED_TRACE(std::to_string(c.challenge) + " " + std::to_string(c.completions));
    PrestigeScene s;
    s.Get<AcceptChallenge>().CurrentChallenge = c.challenge;
    s.Get<AcceptChallenge>().Challenge12Completion = c.completions;
    s.gm->TownTotalLevel = 30;
    s.Get<AcceptReincarnation>().TownReset();
    EXPECT_EQ(s.Get<HouseTown>().HouseCostToLevelBD, BigValue(c.house));
    EXPECT_EQ(s.Get<FarmTown>().FarmCostToLevelBD, BigValue(c.farm));
    EXPECT_EQ(s.gm->TownTotalLevel, 30);  // the hub's total goes with the main reset only
  }
}

TEST(RunReset, LifeLengthBands) {
  struct Case {
    double seconds;
    // The expected counts of the three bands; each life must raise exactly one of them. The
    // borders are uneven: 3600 seconds still counts as one hour, while 86400 already counts as
    // days.
    double h1, h24, days;
  } const cases[] = {{3600, 1, 0, 0}, {3601, 0, 1, 0}, {86399, 0, 1, 0}, {86400, 0, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    // A new scene for each case, because the band counters add up from one reincarnation to the
    // next.
    PrestigeScene s;
    s.gm->Second = c.seconds;
    s.Get<AcceptReincarnation>().Achievements();
    const RCAchievements& rc = s.Get<RCAchievements>();
    EXPECT_EQ(rc.RCRebirthTime1hCurrent, c.h1);
    EXPECT_EQ(rc.RCRebirthTime24hCurrent, c.h24);
    EXPECT_EQ(rc.RCRebirthTimeDaysCurrent, c.days);
    EXPECT_EQ(s.gm->Second, 0);
  }
}

TEST(RunReset, SpiritRefillHalvesUntilTwoCompletionsOfChallengeEight) {
  for (int completions : {1, 2}) {
    PrestigeScene s;
    s.Get<AcceptChallenge>().Challenge8Completion = completions;
    s.gm->PowerPerTick = 7;
    // Called on the GameManager directly, so the halving is seen on its own, without the rest of
    // the main reset.
    s.gm->ResetSpiritForNewLife();
    EXPECT_EQ(s.gm->PowerPerTick, completions == 1 ? 3 : 7);
  }
}

TEST(RunReset, AntiGravityNeedsPetStage760) {
  PrestigeScene s;
  // One below the limit. The gate covers the held dark matter as well as the level and its
  // experience, so all three must come through unchanged.
  s.gm->PetStage = 759;
  DarknessMain& dm = s.Get<DarknessMain>();
  dm.OffDefAGLevel = 25;
  dm.OffDefAGCurrentExp = 3;
  dm.CurrentDarkMatter = 8;
  s.Get<AcceptReincarnation>().MainReset();
  EXPECT_EQ(dm.OffDefAGLevel, 25);
  EXPECT_EQ(dm.OffDefAGCurrentExp, 3);
  EXPECT_EQ(dm.CurrentDarkMatter, 8);
}

// The darkness shop's purchases count from 1, halves to even: 0.5 is none, 1.5 is owned.
TEST(RunReset, DarknessShopKeepsShadowsAndDarkMatter) {
  for (double upgrade : {0.5, 1.0, 1.5}) {
    SCOPED_TRACE(upgrade);
    PrestigeScene s;
    // A shortcut that fits just the three values of this loop, which round to 0, 1 and 2. It is
    // not the rounding rule itself: 0.6 would round to 1, yet this comparison gives false.
    const bool keeps = upgrade >= 1;
    // Opens the dark-matter reset. Without it the dark matter would stay in every case and the 0.5
    // case would fail.
    s.gm->PetStage = 800;
    s.gm->CurrentShadow = 4;
    s.gm->TotalShadow = 5;
    s.gm->ShadowPrice = 777;
    s.Get<Dungeon>().ManaShadow = 1;
    s.Get<Dungeon>().InvestedShadow = 1;
    s.Get<DarknessMain>().BabyCreationCurrentShadow = 2;
    s.Get<DarknessMain>().TotalDarkMatter = 9;
    // Both purchases get the same count, so one pass checks the shadow side and the dark-matter
    // side together.
    s.Get<DarknessShop>().ShadowResetDAUpgrade = upgrade;
    s.Get<DarknessShop>().DarkMatterResetDAUpgrade = upgrade;
    s.Get<AcceptReincarnation>().MainReset();
    EXPECT_EQ(s.gm->CurrentShadow, keeps ? 4 : 0);
    EXPECT_EQ(s.gm->TotalShadow, keeps ? 5 : 0);
    // The price is set anew only when the shadows are cleared, so an odd 777 survives where they
    // are kept.
    EXPECT_EQ(s.gm->ShadowPrice, keeps ? 777 : 1000);
    EXPECT_EQ(s.Get<Dungeon>().ManaShadow, keeps ? 1 : 0);
    EXPECT_EQ(s.Get<DarknessMain>().BabyCreationCurrentShadow, keeps ? 2 : 0);
    EXPECT_EQ(s.Get<DarknessMain>().TotalDarkMatter, keeps ? 9 : 0);
  }
}

TEST(RunReset, ShadowPriceFollowsThePlazaPerk) {
  PrestigeScene s;
  s.Get<PlazaPrestige>().ShadowCostPerkI = 20;
  s.gm->ClearShadows();
  // The perk works as a percentage off the base price: 1000 less 20 percent is 800. The comparison
  // allows for the last digits of floating point.
  EXPECT_DOUBLE_EQ(s.gm->ShadowPrice, 800);
}

TEST(RunReset, AutomaticPlazaContinues) {
  PrestigeScene s;
  AutoPrestige& ap = s.Get<AutoPrestige>();
  // This switch makes the difference from the full reincarnation above, where both automatic modes
  // end at 0.
  ap.AutoPlazaContinue = 1;
  ap.AutoPlazaOn = ap.AutoPrestigeOn = 1;
  s.Get<AcceptReincarnation>().MainReset();
  EXPECT_EQ(ap.AutoPlazaOn, 1);
  EXPECT_EQ(ap.AutoPrestigeOn, 1);
}

}  // namespace
}  // namespace vork
