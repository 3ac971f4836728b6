// The synergy chain over the time away: layer after layer, each for the whole span, its cycles replayed in
// batches. Between two level-ups and while the layer before can pay, every cycle adds the same amounts to the
// same fields, so a batch is a run of repeated additions (`cs::RepeatedSum`), each equal bit for bit to the
// cycles one by one. A layer's line shows the experience that counted towards its levels.
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "adventure/MinionMain.h"
#include "content/SynergyLayers.h"
#include "core/GameManager.h"
#include "offline/OfflineFactors.h"
#include "offline/OfflineSections.h"
#include "offline/TimeSpanComponent.h"
#include "platform/CsNumeric.h"
#include "platform/RepeatedSum.h"
#include "shops/SoulShop.h"
#include "shops/TrophyMain.h"
#include "synergy/SynergyMain.h"

namespace vork::offline {
namespace {

namespace layers = content::synergy;

constexpr double kSynergyPetStage = 415;
constexpr double kCyclesPerSecond = 10;  // the chain tick's 0.1 s: at most one cycle a tick

struct Line {
  std::string_view label, separator;
};
// clang-format off
constexpr std::array<Line, layers::kLayerCount> kLines{{
    {"Off/Def gained ", " exp ("}, {"Meditation gained ", " exp ("}, {"DE gained ", " exp ("},
    {"Perk gained ", " exp ("}, {"Demons gained ", " exp ("}, {"Essence gained ", " exp ("},
    {"Conjuring gained ", " exp ("},
    {"Gold gained ", "exp ("}, {"Mana Power gained ", " exp ("}, {"Mana Refill gained ", " exp ("},
    {"Reincarnation gained ", " exp ("}, {"Slime Attack gained ", " exp ("}, {"Dungeon gained ", " exp ("},
    {"Generator gained ", " exp ("},
    {"Exp gained ", "exp ("}, {"Dungeon Dmg gained ", " exp ("}, {"MCR gained ", " exp ("},
    {"Classes Exp gained ", " exp ("}, {"Slime Exp gained ", " exp ("}, {"Slime Bonuses gained ", " exp ("},
    {"Alchemy Bonuses ", " exp ("},
}};
// clang-format on

double& PassEnergy(TimeSpanComponent& tsc, int page) {
  return page == 1 ? tsc.TotalSinEnergy : page == 2 ? tsc.TotalCosEnergy : tsc.TotalTanEnergy;
}
double& PageEnergy(SynergyMain& sm, int page) {
  return page == 1 ? sm.SinEnergyCurrent : page == 2 ? sm.CosEnergyCurrent : sm.TanEnergyCurrent;
}

double Added(double start, double addend, std::uint64_t count) {
  cs::RepeatedSum sum(start, addend);
  sum.Add(count);
  return sum.Value();
}

}  // namespace

SynergyCycleGains SynergyCycleGainsOf(const GameManager& gm) {
  const SynergyMain& sm = *gm.SYM;
  const SoulShop& ss = *gm.SS;
  const double t = ss.SoulSynergyTimeBonusb;
  return {sm.ExpGainBeforeSoul() * t * (1 + ss.SoulSynergyExp), sm.PowGainBeforeSoul() * t * (1 + ss.SoulSynergyPow),
          sm.EssenceGainNow()};
}

double SynergyCycles(const GameManager& gm, int n, double span) {
  const SynergyLayerFields& f = SynergyMain::FieldsOf(n);
  const SynergyMain& sm = *gm.SYM;
  const double most = kCyclesPerSecond * span;
  const double bar = span * (sm.*f.babyCurrent) * kCyclesPerSecond * gm.SS->SoulSynergyTimeBonusb *
                     (1 + gm.TM->SynergySpeed5Bonus + gm.TM->SynergySpeed10Bonus) / (sm.*f.progressTarget);
  if (std::isnan(bar)) return 0;  // a bar that cannot be measured fills nothing
  return bar < most ? bar : most;
}

SynergyLayerGain ReplaySynergyLayer(GameManager& gm, int n, std::uint64_t cycles, const SynergyCycleGains& gains,
                                    double& pageEnergy, double& passEnergy) {
  SynergyMain& sm = *gm.SYM;
  const SynergyLayerFields& f = SynergyMain::FieldsOf(n);
  const bool first = layers::FirstOfPage(n);
  double* before = first ? nullptr : &(sm.*SynergyMain::FieldsOf(n - 1).powCurrent);
  SynergyLayerGain gain;
  // After a level the experience starts from 0 again: the sums from 0 are laid out once for every level.
  const bool growing = gains.exp > 0 && std::isfinite(gains.exp);
  const cs::RepeatedSumFromZero fromZero(growing ? gains.exp : 1, growing ? cycles : 0);
  std::uint64_t done = 0;
  while (done < cycles) {
    const double level = sm.*f.level;
    const double target = sm.*f.expTarget;
    const double expStart = sm.*f.expCurrent;
    // The cycles up to the next level-up, then as many of them as the layer before can pay.
    cs::RepeatedSum exp(expStart, gains.exp);
    std::uint64_t toLevel = 0;
    if (growing && expStart == 0) {
      double sum = 0;
      toLevel = fromZero.UntilAtLeast(cycles - done, target, sum);
      exp = cs::RepeatedSum(sum, gains.exp);
    } else {
      toLevel = exp.AddUntilAtLeast(cycles - done, target);
    }
    std::uint64_t run = toLevel;
    if (before != nullptr) {
      const double cost = cs::Round(2 * level);
      cs::RepeatedSum pay(*before, -cost);
      run = pay.AddWhileNotBelow(toLevel, cost);
      *before = pay.Value();
    }
    const bool stopped = run < toLevel;
    if (stopped) exp = cs::RepeatedSum(expStart, gains.exp), exp.Add(run);
    sm.*f.expCurrent = exp.Value();
    sm.*f.powCurrent = Added(sm.*f.powCurrent, cs::Round(level * gains.pow), run);
    gain.exp = Added(gain.exp, gains.exp, run);
    done += run;
    if (stopped) break;
    if (sm.*f.expCurrent >= target) {
      gain.levels += 1;
      gain.exp -= sm.*f.expCurrent - target;  // the overflow past the target is lost, not counted
      sm.LevelUp(n);
    } else {
      break;  // every cycle asked for ran without a level
    }
  }
  const double energy = layers::LayerOf(n).energy * gains.essence;
  pageEnergy = Added(pageEnergy, energy, done);
  passEnergy = Added(passEnergy, energy, done);
  gain.cycles = done;
  return gain;
}

void Synergy(const OfflinePass& pass) {
  GameManager& gm = pass.gm;
  SynergyMain& sm = *gm.SYM;
  if (!(sm.BabyWorking > 0) || !(gm.PetStage >= kSynergyPetStage)) return;
  pass.Write("\nSynergy\n");
  TimeSpanComponent& tsc = pass.tsc;
  const SynergyCycleGains gains = SynergyCycleGainsOf(gm);
  tsc.ExpPerFill = gains.exp;
  tsc.PowBonus = gains.pow;
  tsc.SynergyEssenceBonus = gains.essence;
  for (int n = 1; n <= layers::kLayerCount; ++n) {
    const SynergyLayerFields& f = SynergyMain::FieldsOf(n);
    if (!(sm.*f.babyCurrent > 0)) continue;
    const double c = SynergyCycles(gm, n, pass.span);
    const auto cycles = c >= 1 ? static_cast<std::uint64_t>(std::floor(c)) : std::uint64_t{0};
    const int page = layers::PageOf(n);
    const SynergyLayerGain gain = ReplaySynergyLayer(gm, n, cycles, gains, PageEnergy(sm, page), PassEnergy(tsc, page));
    if (!layers::FirstOfPage(n)) sm.UpBon(n - 1);
    sm.UpBon(n);
    // What the bar filled beyond its whole cycles, measured on the target after the level-ups; a damaged
    // target measures nothing rather than leave the bar at NaN, where it would never fill again.
    const double rest = std::fmod(c * (sm.*f.progressTarget), 1.0);
    if (std::isfinite(rest)) sm.*f.progressCurrent += rest;
    const Line& line = kLines[static_cast<std::size_t>(n - 1)];
    pass.Write(std::string(line.label) + Short(gm, gain.exp) + std::string(line.separator) +
               std::to_string(gain.levels) + " levels).\n");
  }
  sm.SinEnergyTotal += tsc.TotalSinEnergy;
  sm.CosEnergyTotal += tsc.TotalCosEnergy;
  sm.TanEnergyTotal += tsc.TotalTanEnergy;
  sm.CurrentSynergyBonus();
  pass.Write("Gained " + Short(gm, tsc.TotalSinEnergy) + " Sin Energy.\n");
  pass.Write("Gained " + Short(gm, tsc.TotalCosEnergy) + " Cos Energy.\n");
  pass.Write("Gained " + Short(gm, tsc.TotalTanEnergy) + " Tan Energy.\n");
}

}  // namespace vork::offline
