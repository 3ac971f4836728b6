// The synergy chain over the time away: the batched layer replay against the cycles one by one, and the
// section's gate, order, costs, levels and lines.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "OfflineScene.h"
#include "content/SynergyLayers.h"
#include "platform/CsNumeric.h"
#include "synergy/SynergyMain.h"
#include "synergy/SynergyRules.h"

namespace vork::test {
namespace {

using offline::SynergyCycleGains;
using offline::SynergyLayerGain;

// Comparing bit patterns is stricter than ==, which takes 0.0 and -0.0 as equal and never matches
// a NaN with itself.
std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }

// The layer's cycles one at a time, in the section's order: cost, pow, energy, experience, level.
SynergyLayerGain LiteralLayer(SynergyMain& sm, int n, std::uint64_t cycles, const SynergyCycleGains& g, double& page,
                              double& pass) {
  const SynergyLayerFields& f = SynergyMain::FieldsOf(n);
  // The first layer of a page has no layer to pay, so it can't run dry and does all the cycles
  // asked for.
  const bool first = content::synergy::FirstOfPage(n);
  const double energy = content::synergy::LayerOf(n).energy * g.essence;
  SynergyLayerGain gain;
  for (std::uint64_t i = 0; i < cycles; ++i) {
    // Read before the level-up below, so a cycle's cost and pow both belong to the level it
    // started at.
    const double level = sm.*f.level;
    if (!first) {
      double& before = sm.*SynergyMain::FieldsOf(n - 1).powCurrent;
      const double cost = cs::Round(2 * level);
      // An unpaid cycle leaves before anything is added: no pow, energy or experience, and it
      // isn't counted.
      if (before < cost) break;
      before -= cost;
    }
    // Rounded in each cycle, so the total is a sum of rounded gains. At level 1 with a pow gain of
    // 2.5 two cycles give 2 + 2 = 4, not 5.
    sm.*f.powCurrent += cs::Round(level * g.pow);
    // Added one cycle at a time on purpose: each addition rounds to a double, and the batched
    // replay has to land on the same bits as this sum.
    page += energy;
    pass += energy;
    sm.*f.expCurrent += g.exp;
    gain.exp += g.exp;
    // An if, not a loop: a cycle gives at most one level, however far the experience is past the
    // target.
    if (sm.*f.expCurrent >= sm.*f.expTarget) {
      gain.levels += 1;
      // Takes the overflow out of the reported gain. With 25 gained against a target of 10 the
      // gain is 25 - 15 = 10. It has to come before LevelUp, which changes both fields.
      gain.exp -= sm.*f.expCurrent - sm.*f.expTarget;
      sm.LevelUp(n);
    }
    gain.cycles += 1;
  }
  return gain;
}

// One starting state for a layer. The gains are listed as experience, pow, essence; powBefore is
// unused for the first layer of a page; page and pass are the energy sums to start from, set high
// in some rows to force rounding.
struct LayerCase {
  const char* what;
  int n;
  SynergyCycleGains gains;
  double level, expCurrent, powBefore, pow, page, pass;
};

// From 2^53 on doubles are 2 apart, so odd sums are ties. Adding 3 to 2^53 + 2 gives 2^53 + 5,
// which rounds to the even significand at 2^53 + 4: the sum grows by 2, not 3.
constexpr double kTwo53 = 9007199254740992.0;
constexpr std::uint64_t kDay = 864'000;  // a day of cycles at ten a second

// TheFixturesReachTheirCases picks rows 2, 5, 9 and 10 by index, so new rows belong at the end.
const std::vector<LayerCase> kLayerCases = {
    {"neutral gains from the start", 1, {1, 1, 1}, 1, 0, 0, 0, 0, 0},
    {"a tenth of experience, pow ties of 2.5, energy ties from an odd significand",
     1,
     {0.1, 2.5, 3},
     1,
     0.05,
     0,
     0,
     kTwo53 + 2,
     kTwo53 + 2},
    {"every cycle a level until the curve overtakes the gain", 8, {1e7, 1.3, 0.7}, 1, 0, 0, 0, 0, 0},
    {"experience far past its target levels at the first cycle", 15, {1, 1, 1}, 5, kTwo53, 0, 0, 0, 0},
    {"experience parked on a tie below a target past 2^53", 15, {1, 1, 1}, 30000, kTwo53, 0, 0, 0, 0},
    {"a cost paid until the layer before runs dry", 2, {3.7, 1.1, 1}, 3, 0, 4e6 + 5, 0, 0, 0},
    {"a cost paid from a pool across binades, ties in the pool",
     9,
     {0.3, 0.5, 1.5},
     3,
     0,
     18014398509481988.0,
     7,
     0,
     0},
    {"a last layer with plenty of pow before it", 21, {2000, 3.5, 0.01}, 40, 17, 1e15, 1e15, 1e300, 0},
    {"a level past 1000 with its power curve", 7, {5e5, 1.9, 2}, 1200, 0, 1e12, 0, 0, 0},
    // 20 cycles of cost 2 reach the level; the next level's cost is 4.
    {"the layer before pays exactly up to a level, then not the dearer cost", 2, {1, 1, 1}, 1, 0, 40, 0, 0, 0},
    {"the layer before gives out on the level's own cycle", 2, {1, 1, 1}, 1, 0, 39, 0, 0, 0},
};

void Prepare(SynergyMain& sm, const LayerCase& c) {
  const SynergyLayerFields& f = SynergyMain::FieldsOf(c.n);
  sm.*f.level = c.level - 1;
  // Entered from one level below, so that LevelUp itself sets the targets. The experience must be
  // written afterwards, because LevelUp resets it.
  sm.LevelUp(c.n);  // the targets of the level
  sm.*f.expCurrent = c.expCurrent;
  sm.*f.powCurrent = c.pow;
  if (!content::synergy::FirstOfPage(c.n)) sm.*SynergyMain::FieldsOf(c.n - 1).powCurrent = c.powBefore;
}

TEST(OfflineSynergyReplay, ADayOfBatchedCyclesEqualsTheCyclesOneByOneBitForBit) {
  for (const LayerCase& c : kLayerCases) {
    OfflineScene batched, literal;
    SynergyMain& a = *batched.gm->SYM;
    SynergyMain& b = *literal.gm->SYM;
    Prepare(a, c);
    Prepare(b, c);
    // Both functions add to these through references, so each side needs its own copies of the
    // starting sums.
    double pageA = c.page, passA = c.pass, pageB = c.page, passB = c.pass;
    const SynergyLayerGain ga = offline::ReplaySynergyLayer(*batched.gm, c.n, kDay, c.gains, pageA, passA);
    const SynergyLayerGain gb = LiteralLayer(b, c.n, kDay, c.gains, pageB, passB);
    EXPECT_EQ(ga.cycles, gb.cycles) << c.what;
    EXPECT_EQ(ga.levels, gb.levels) << c.what;
    EXPECT_EQ(Bits(ga.exp), Bits(gb.exp)) << c.what << ": " << ga.exp << " vs " << gb.exp;
    EXPECT_EQ(Bits(pageA), Bits(pageB)) << c.what;
    EXPECT_EQ(Bits(passA), Bits(passB)) << c.what;
    const SynergyLayerFields& f = SynergyMain::FieldsOf(c.n);
    for (double SynergyMain::*field : {f.level, f.expCurrent, f.expTarget, f.progressTarget, f.powCurrent})
      EXPECT_EQ(Bits(a.*field), Bits(b.*field)) << c.what;
    // Layers 8 and 15 are included although they pay nothing: the pow of the layer before them
    // must come through untouched.
    if (c.n > 1) {
      const SynergyLayerFields& before = SynergyMain::FieldsOf(c.n - 1);
      EXPECT_EQ(Bits(a.*before.powCurrent), Bits(b.*before.powCurrent)) << c.what;
    }
  }
}

TEST(OfflineSynergyReplay, TheFixturesReachTheirCases) {
  // The table above is only as strong as the paths its rows take.
  OfflineScene s;
  SynergyMain& sm = *s.gm->SYM;
  double page = 0, pass = 0;
  Prepare(sm, kLayerCases[2]);
  const SynergyLayerGain levels = offline::ReplaySynergyLayer(*s.gm, 8, kDay, kLayerCases[2].gains, page, pass);
  EXPECT_GT(levels.levels, 5000);  // thousands of cycles each a level
  Prepare(sm, kLayerCases[5]);
  const SynergyLayerGain dry = offline::ReplaySynergyLayer(*s.gm, 2, kDay, kLayerCases[5].gains, page, pass);
  EXPECT_LT(dry.cycles, kDay);
  EXPECT_GT(dry.cycles, 1000u);
  // Shows why the replay stopped: what is left on layer 1 no longer pays one more cycle.
  EXPECT_LT(sm.Layer1PowCurrent, cs::Round(2 * sm.Layer2Level));
  // With 1 experience a cycle the level needs 20 cycles of cost 2. A pool of 40 pays all 20 and
  // gives the level; 39 pays 19, leaves 1, and the cycle that would have brought the level goes
  // unpaid.
  for (const auto& [row, cycles, levels] : {std::tuple{9, 20u, 1}, std::tuple{10, 19u, 0}}) {
    Prepare(sm, kLayerCases[row]);
    const SynergyLayerGain edge = offline::ReplaySynergyLayer(*s.gm, 2, kDay, kLayerCases[row].gains, page, pass);
    EXPECT_EQ(edge.cycles, cycles) << kLayerCases[row].what;
    EXPECT_EQ(edge.levels, levels) << kLayerCases[row].what;
  }
}

// Opens the section's gate, but with no babies on a layer: BabyWorking is set directly, so a test
// can pass the gate while the layers stay idle.
struct SynergyScene : OfflineScene {
  SynergyScene() {
    gm->PetStage = 415;
    sm().BabyWorking = 1;
  }
  SynergyMain& sm() const { return *gm->SYM; }
  void Babies(int n, double babies) {
    sm().*SynergyMain::FieldsOf(n).babyCurrent = babies;
    // The gate reads the total and the layers read their own count, so both have to move together.
    sm().BabyWorking += babies;
  }
  std::string Run(double seconds) {
    offline::Synergy(PassOf(seconds));
    return report;
  }
};

TEST(OfflineSynergy, RunsFromMinionStage415WithBabiesWorking) {
  struct Row {
    double stage, working;
    bool runs;
  };
  // Layer 1 has babies in all three rows, so only the stage or the working total can keep it from
  // running.
  for (const Row& r : {Row{414, 1, false}, Row{415, 1, true}, Row{415, 0, false}}) {
    SynergyScene s;
    s.gm->PetStage = r.stage;
    s.sm().BabyWorking = r.working;
    s.sm().Layer1BabyCurrent = 1000;
    s.Run(3600);
    EXPECT_EQ(s.report.empty(), !r.runs) << r.stage;
    EXPECT_EQ(s.sm().Layer1PowCurrent > 0, r.runs) << r.stage;
  }
}

TEST(OfflineSynergy, NoBabiesOnAnyLayerWritesTheHeadingAndThreeZeroEnergies) {
  SynergyScene s;
  EXPECT_EQ(s.Run(3600), "\nSynergy\nGained 0 Sin Energy.\nGained 0 Cos Energy.\nGained 0 Tan Energy.\n");
}

TEST(OfflineSynergy, AnUnpaidFirstCycleRunsNothingButBothBonusesAreRecomputed) {
  SynergyScene s;
  SynergyMain& sm = s.sm();
  sm.Layer2Level = 3;  // a cycle takes round(6) = 6 pow
  sm.Layer1PowCurrent = 5;
  // 99 is a marker: both bonuses must be overwritten from the pow held, 5 and 0, even though no
  // cycle ran.
  sm.Layer1Bonus = sm.Layer2Bonus = 99;
  s.Babies(2, 1e6);
  s.Run(3600);
  EXPECT_EQ(sm.Layer1PowCurrent, 5);
  EXPECT_EQ(sm.Layer2PowCurrent, 0);
  EXPECT_EQ(sm.Layer1Bonus, synergy::BonusAt(1, 5));
  EXPECT_EQ(sm.Layer2Bonus, 0);
  EXPECT_NE(s.report.find("Meditation gained 0 exp (0 levels).\n"), std::string::npos) << s.report;
}

// Layer 2 starts without pow to spend, so it can only run if layer 1 has already been replayed in
// the same pass. In the other order its first cycle would be unpaid.
TEST(OfflineSynergy, Layer2SpendsThePowLayer1GainedEarlierInThePass) {
  for (const bool layer1Works : {true, false}) {
    SynergyScene s;
    if (layer1Works) s.Babies(1, 1e6);
    s.Babies(2, 1e6);
    s.Run(100);  // up to 1,000 cycles of each, layer 1 first
    EXPECT_EQ(s.sm().Layer2PowCurrent > 0, layer1Works);
    EXPECT_LT(s.sm().Layer1PowCurrent, layer1Works ? cs::Round(2 * s.sm().Layer2Level) : 1);
  }
}

TEST(OfflineSynergy, OneLevelACycleAndTheOverflowIsNotCounted) {
  SynergyScene s;
  SynergyMain& sm = s.sm();
  s.gm->POM->SynergyBonus = 25;  // 25 experience a cycle against targets of 10 and 20
  // So many babies push the bar to its limit of ten cycles a second, which makes the seconds below
  // exact cycle counts. The first 25 loses 15 over the target of 10, the second loses 5 over 20,
  // so 10 + 20 = 30 is reported.
  s.Babies(1, 1e9);
  s.Run(0.2);  // two cycles
  EXPECT_EQ(sm.Layer1Level, 3);
  EXPECT_EQ(sm.Layer1ExpCurrent, 0);
  EXPECT_EQ(s.report.find("Off/Def gained 30 exp (2 levels).\n"), std::string("\nSynergy\n").size()) << s.report;
}

TEST(OfflineSynergy, PowRoundsTiesToEvenAndTheProgressRemainderUsesTheTargetAfterTheLevels) {
  struct Row {
    double pull, pow;
  };
  // The two rows tell ties to even from other roundings: half up would turn 2.5 into 3, and
  // cutting down would turn 3.5 into 3.
  for (const Row& r : {Row{150, 2}, Row{250, 4}}) {  // 2.5 → 2, 3.5 → 4
    SynergyScene s;
    s.gm->PM->PullSynergyPow = r.pull;
    s.Babies(1, 1e9);
    s.Run(0.1);
    EXPECT_EQ(s.sm().Layer1PowCurrent, r.pow) << r.pull;
  }
  SynergyScene s;
  s.gm->POM->SynergyBonus = 10;  // the first cycle is a level
  s.Babies(1, 1e9);
  s.Run(0.125);  // c = 1.25: one cycle, then 1.25 × 9,990 = 12,487.5 (on the old 10,000 it would be whole)
  EXPECT_EQ(s.sm().Layer1ProgressTarget, synergy::RefreshProgressTargetAt(1, 2));
  EXPECT_EQ(s.sm().Layer1ProgressCurrent, 0.5);
}

TEST(OfflineSynergy, ADamagedBarRunsAtMostTenCyclesASecondAndAnUnmeasurableOneNone) {
  struct Row {
    double babies, target, cycles;
  };
  // A target of 0 would mean an endless speed and is held to 10 a second, 100 cycles in 10 s. A
  // NaN in either value gives 0 cycles.
  for (const Row& r : {Row{1e6, 0, 100}, Row{std::nan(""), 10000, 0}, Row{1e6, std::nan(""), 0}, Row{-5, 10000, 0}}) {
    SynergyScene s;
    s.sm().Layer1BabyCurrent = r.babies;
    s.sm().Layer1ProgressTarget = r.target;
    const OfflinePass pass = s.PassOf(10);
    // Written as a negated comparison so that the NaN row, for which < is false, is still
    // measured.
    if (!(r.babies < 0)) {  // a layer without babies is skipped before its bar is measured
      EXPECT_EQ(offline::SynergyCycles(*s.gm, 1, 10), r.cycles) << r.babies << " " << r.target;
    }
    offline::Synergy(pass);
    // Layer 1 yields 1 energy a cycle here, so the energy total doubles as the cycle count.
    EXPECT_EQ(s.tsc->TotalSinEnergy, r.cycles) << r.babies << " " << r.target;
    EXPECT_FALSE(std::isnan(s.sm().Layer1ProgressCurrent)) << r.babies << " " << r.target;
  }
}

TEST(OfflineSynergy, TheLinesOfTheFirstLayersOfPagesAndOfTheLastLayer) {
  SynergyScene s;
  // Layers 1, 8 and 15 open the three pages and pay no cost. Layer 21 has babies too, but nothing
  // has given layer 20 pow, so its line reads 0. Ten cycles just meet layer 1's target of 10,
  // hence its one level.
  for (int n : {1, 8, 15, 21}) s.Babies(n, 1e6);
  const std::string r = s.Run(1);
  for (const char* line : {"\nSynergy\nOff/Def gained 10 exp (1 levels).\n", "\nGold gained 10exp (0 levels).\n",
                           "\nExp gained 10exp (0 levels).\n", "\nAlchemy Bonuses 0 exp (0 levels).\n",
                           "Gained 10 Sin Energy.\n", "Gained 10 Cos Energy.\n", "Gained 10 Tan Energy.\n"})
    EXPECT_NE(r.find(line), std::string::npos) << line << " in " << r;
  EXPECT_EQ(s.sm().SinEnergyTotal, 10);
  EXPECT_EQ(s.sm().SinEnergyCurrent, 10);
}

}  // namespace
}  // namespace vork::test
