// The synergy layers: the start values, the level and bonus curves, and the chain tick's cycles.
#include <gtest/gtest.h>

#include <cmath>

#include "SynergyScene.h"
#include "content/SynergyLayers.h"
#include "synergy/SynergyRules.h"

namespace vork::test {
namespace {

namespace layers = content::synergy;

// The layers stand on three pages of seven, and the position p within a page sets a layer's
// energy: the triangle number p(p + 1) / 2, so position 3 gives 6. Pages 2 and 3 repeat page 1's d
// and b and scale its k by 2 and 5.
TEST(SynergyLayers, TheTableKeepsItsSeriesAndTriangles) {
  for (int n = 1; n <= layers::kLayerCount; ++n) {
    SCOPED_TRACE(n);
    const int p = layers::PositionOf(n);
    EXPECT_EQ(layers::LayerOf(n).energy, p * (p + 1) / 2);
    const double pageScale[] = {1, 2, 5};
    EXPECT_EQ(layers::LayerOf(n).k, layers::LayerOf(p).k * pageScale[layers::PageOf(n) - 1]);
    EXPECT_EQ(layers::LayerOf(n).d, layers::LayerOf(p).d);
    EXPECT_EQ(layers::LayerOf(n).b, layers::LayerOf(p).b);
  }
}

TEST(SynergyLayers, ANewGameStartsEveryLayerAtLevelOneWithItsTargets) {
  SynergyScene s;
  for (int n = 1; n <= layers::kLayerCount; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(s.Level(n), 1);
    // Layer 18 does not start from its table row: the row's k is 275, but the first exp target of
    // a new game is 280. Its progress target does follow the row, at 275,000.
    EXPECT_EQ(s.ExpTarget(n), n == 18 ? 280 : layers::LayerOf(n).k);
    EXPECT_EQ(s.ProgressTarget(n), 1000 * layers::LayerOf(n).k);
    EXPECT_EQ(s.Pow(n), 0);
    EXPECT_EQ(s.Bonus(n), 0);
  }
  EXPECT_EQ(s.sym->SynergyExpGain, 1);
  EXPECT_EQ(s.sym->SynergyPowGain, 1);
  EXPECT_EQ(s.sym->SynergyEssenceGain, 0) << "until the first tick";
  EXPECT_EQ(s.sym->CurrentPage, 1);
  EXPECT_EQ(s.sym->BabyWorkingOnOff, 0);
}

TEST(SynergyLayers, LevelUpsSetTheTargetsOfTheNewLevel) {
  struct Case {
    int n;
    double from, expTarget, progressTarget;
  };
  // Up to level 1000 the exp target is k x level. The progress target starts at 1000 k and loses
  // 10 with each level down to a tenth: layer 1 (k 10) has 10,000 - 899 x 10 = 1,010 at level 900.
  // Past level 1000 the exp target is 1000 k raised to (level - 999) / 11,000 + 1 for layer 1, and
  // over 2,000 instead for layer 21.
  const Case cases[] = {
      {18, 1, 550, 274'990},                                   // 275 x 2, not 280's
      {1, 999, 10'000, 1'000},                                 // round(10 x 1000)
      {1, 1000, std::pow(10'000.0, 2.0 / 11'000 + 1), 1'000},  // past 1000 the power, unrounded
      {1, 899, 9'000, 1'010},                                  // 10 less a level ...
      {1, 900, 9'010, 1'000},                                  // ... down to a tenth
      {21, 67'500, std::pow(750'000.0, (67'501 - 999) / 2000.0 + 1), 75'000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "layer " << c.n << " from " << c.from);
    SynergyScene s;
    // Only the level is written, so both targets still hold their start values when LevelUp runs;
    // the expected ones must come from the new level.
    s.Level(c.n) = c.from;
    s.Exp(c.n) = 1e9;
    s.sym->LevelUp(c.n);
    EXPECT_EQ(s.Level(c.n), c.from + 1);
    EXPECT_EQ(s.Exp(c.n), 0) << "the excess is dropped";
    EXPECT_EQ(s.ExpTarget(c.n), c.expTarget);
    EXPECT_EQ(s.ProgressTarget(c.n), c.progressTarget);
  }
  // Pins the size of the power used in the table above: at level 1001 it lies just over the 10,010
  // that k x level would give.
  EXPECT_NEAR(std::pow(10'000.0, 2.0 / 11'000 + 1), 10'016.76, 0.01);
}

TEST(SynergyLayers, TheTimeAwayRefreshFiguresItsOwnProgressTargets) {
  SynergyScene s;
  // On a fresh scene this already changes layer 18, from the new game's 275,000 to 280,000; the
  // other layers come out the same.
  s.sym->CurrentSynergyBonus();
  for (int n = 1; n <= layers::kLayerCount; ++n)
    EXPECT_EQ(s.ProgressTarget(n), n == 18 ? 280'000 : 1000 * layers::LayerOf(n).k) << n;
  s.Level(1) = 900;  // exactly 90 k: a tenth here, 10 more from a level-up
  s.Level(18) = 2;
  s.Pow(3) = 6'000;
  s.sym->CurrentSynergyBonus();
  EXPECT_EQ(s.ProgressTarget(1), 1'000);
  // Counted down from 280,000, where a level-up to level 2 gives 274,990.
  EXPECT_EQ(s.ProgressTarget(18), 279'990);
  EXPECT_EQ(s.Bonus(3), synergy::BonusAt(3, 6'000));
}

TEST(SynergyLayers, TheBonusIsLinearToAThousandPowThenDoublesByTheBase) {
  struct Case {
    int n;
    double pow, bonus;
  };
  // Layer 1 gives pow / 1000 up to 1,000 pow, then doubles each time the pow grows sixfold: 6,000
  // gives 2 and 36,000 gives 4. Layer 6 reaches only 0.5 at 1,000 pow and doubles with each
  // fourfold, so 4,000 gives 1.
  const Case cases[] = {{1, 0, 0},     {1, 500, 0.5},   {1, 1'000, 1},     {1, 6'000, 2}, {1, 36'000, 4},
                        {6, 4'000, 1}, {6, 1'000, 0.5}, {20, 1'000, 0.25}, {11, 200, 0.1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "layer " << c.n << " at " << c.pow);
    SynergyScene s;
    s.Pow(c.n) = c.pow;
    s.sym->UpBon(c.n);
    EXPECT_DOUBLE_EQ(s.Bonus(c.n), c.bonus);
  }
}

TEST(SynergyTick, NeutralFactorsGiveProductsOfOne) {
  SynergyScene s;
  // The tick is called directly here and below, so no timer, frame or working switch takes part.
  s.sym->SynergyBabyProgress();
  EXPECT_EQ(s.sym->SynergyExpGain, 1);
  EXPECT_EQ(s.sym->SynergyPowGain, 1);
  EXPECT_EQ(s.sym->SynergyEssenceGain, 1);
  EXPECT_EQ(s.Progress(1), 0) << "no baby demon works: nothing else moves";
}

TEST(SynergyTick, TheProductsTakeEveryFactor) {
  SynergyScene s;
  s.Get<MinionMain>().PullSynergyExp = 50;
  s.Get<PlazaPrestige>().SynergyPowPerk = 2;  // triangle 3
  s.Get<TrophyMain>().SynergyEnergy70Bonus = 0.7;
  s.Get<SoulShop>().SoulSynergyTimeBonus = 1.5;
  s.Get<TributeMain>().AtomosSynExpLevel = 1;
  s.sym->SynergyBabyProgress();
  // Exp takes the pull's 50 % as 1.5, the tribute level as 1.01 and the time bonus of 1.5. Pow
  // takes the perk's triangle as 1.03 and the same time bonus. Essence takes only the trophy's 0.7
  // on top of 1.
  EXPECT_DOUBLE_EQ(s.sym->SynergyExpGain, 1.5 * 1.01 * 1.5);
  EXPECT_DOUBLE_EQ(s.sym->SynergyPowGain, 1.03 * 1.5);
  EXPECT_DOUBLE_EQ(s.sym->SynergyEssenceGain, 1.7);
}

TEST(SynergyTick, TenBabiesFillLayerOneInAThousandRuns) {
  SynergyScene s;
  s.Place(1, 10);
  // Each run adds the 10 babies to the bar, so 999 runs leave it one short of 10,000 and the next
  // one completes the cycle.
  for (int run = 1; run < 1000; ++run) s.sym->SynergyBabyProgress();
  EXPECT_EQ(s.Progress(1), 9'990);
  EXPECT_EQ(s.Exp(1), 0);
  s.sym->SynergyBabyProgress();
  EXPECT_EQ(s.Progress(1), 0);
  EXPECT_EQ(s.Exp(1), 1);
  EXPECT_EQ(s.Pow(1), 1);
  EXPECT_EQ(s.sym->SinEnergyCurrent, 1);
  EXPECT_EQ(s.sym->SinEnergyTotal, 1);
  EXPECT_EQ(s.Bonus(1), 0.001);
  // Nine more cycles bring the exp to 10, the first target. The level-up comes with the last of
  // them, so the shorter bar of 9,990 has not yet been used.
  for (int run = 0; run < 9'000; ++run) s.sym->SynergyBabyProgress();
  EXPECT_EQ(s.Level(1), 2) << "10 exp";
  EXPECT_EQ(s.Exp(1), 0);
  EXPECT_EQ(s.ExpTarget(1), 20);
  EXPECT_EQ(s.ProgressTarget(1), 9'990);
  EXPECT_EQ(s.Pow(1), 10);
}

TEST(SynergyTick, ALayerWaitsForThePowItWouldTakeFromTheLayerBefore) {
  SynergyScene s;
  s.Level(2) = 3;
  s.Place(2, 1e6);  // a full bar every run
  s.Pow(1) = 5;     // round(2 x 3) = 6 needed
  s.sym->SynergyBabyProgress();
  EXPECT_EQ(s.Progress(2), 0) << "a gated bar does not move";
  EXPECT_EQ(s.Exp(2), 0);
  s.Pow(1) = 6;
  s.Get<MinionMain>().PullSynergyPow = 50;  // pow gain 1.5: round(4.5) = 4
  // The cycle takes 6 pow from layer 1 and makes 3 x 1.5 = 4.5, which rounds half to even. The
  // energy stays at layer 2's 3 whatever the pow gain. Layer 2 is still locked here: the tick does
  // not ask for the unlock.
  s.sym->SynergyBabyProgress();
  EXPECT_EQ(s.Pow(1), 0);
  EXPECT_EQ(s.Pow(2), 4);
  EXPECT_EQ(s.sym->SinEnergyCurrent, 3);
  EXPECT_EQ(s.sym->SinEnergyTotal, 3);
  EXPECT_EQ(s.Bonus(1), 0);
  EXPECT_EQ(s.Bonus(2), 0.004);
  EXPECT_EQ(s.Exp(2), 1);
}

TEST(SynergyTick, PowFlowsDownAPageInOneRunAndEachPageStartsAfresh) {
  SynergyScene s;
  s.Place(1, 1e6);
  s.Place(2, 1e6);
  s.Pow(1) = 1;  // layer 1's cycle makes 2: enough for layer 2 the same run
  s.Place(8, 1e6);
  s.Place(15, 1e6);
  // Layers run in rising order: layer 1 ends its cycle with 2 pow before layer 2 asks for round(2
  // x 1) = 2. In the reverse order layer 2 would find only 1 and wait.
  s.sym->SynergyBabyProgress();
  EXPECT_EQ(s.Pow(1), 0);
  EXPECT_EQ(s.Pow(2), 1);
  EXPECT_EQ(s.Pow(8), 1) << "layer 8 runs with layer 7 at 0 pow";
  EXPECT_EQ(s.Pow(15), 1);
  EXPECT_EQ(s.sym->SinEnergyCurrent, 1 + 3);
  EXPECT_EQ(s.sym->CosEnergyTotal, 1);
  EXPECT_EQ(s.sym->TanEnergyTotal, 1);
  EXPECT_EQ(s.Exp(1), 1) << "an overfull bar makes one cycle a run";
}

TEST(SynergyTick, LayerSevenCyclesCountForTheSecondQuestLine) {
  SynergyScene s;
  MasterBaitQuest& q = s.Get<MasterBaitQuest>();
  q.Quest2 = 17;
  q.Quest2Item1 = 2;
  s.Unlock(7) = 1;
  s.Place(7, 1e7);
  // Enough for all three cycles at 2 pow each, so a count that stands still below is due to the
  // quest and not to a waiting layer.
  s.Pow(6) = 100;
  s.sym->SynergyBabyProgress();
  EXPECT_EQ(q.Quest2Item1, 3);
  s.sym->SynergyBabyProgress();
  EXPECT_EQ(q.Quest2Item1, 3) << "met at 3";
  q.Quest2 = 18;
  q.Quest2Item1 = 0;
  s.sym->SynergyBabyProgress();
  EXPECT_EQ(q.Quest2Item1, 0) << "another quest";
}

}  // namespace
}  // namespace vork::test
