// The companion bonus queries: one companion's value of an id, its mood scaling, the diminishing above the id's
// limit, the museum's share, and the game-wide best source. Nothing is cached: every call reads live state
// (only what the query's slots need of it).
#include <algorithm>
#include <cmath>
#include <optional>

#include "arena/ArenaBonus.h"
#include "arena/ArenaShop.h"
#include "classes/TalentTreeMain.h"
#include "companions/AlchemyLab.h"
#include "companions/SlimeLab.h"
#include "companions/WaifuMain.h"
#include "core/GameManager.h"
#include "darkness/DarknessMain.h"
#include "economy/PowerMana.h"
#include "fishing/CookingMain.h"
#include "shops/SoulShop.h"
#include "synergy/SynergyMain.h"
#include "synergy/TributeMain.h"
#include "synergy/TributeShop.h"
#include "towns/PlazaPrestige.h"

namespace vork {
namespace {

constexpr double kRateFloor = 0.85;
constexpr double kRateCeiling = 0.998;  // the sources' maxima; a rate of 1 would never diminish
// Up to this many half-limit bands above the limit the bands are walked one by one (every band costs a pass);
// beyond, the closed form takes the whole run.
constexpr double kWalkedBands = 16;

// What one query needs of the rest of the game, read once per query: every companion and slot it looks at
// uses the same factors.
struct Env {
  int modifier;
  double limit, rate;
  double layer20, generatorSlot, alchemy, slimeLab;  // per slot, in the order the slot's product takes them
  double arena, antiGravity, atomos, cookBuff, cookPerma, generatorSum;  // on the sum
  double museum;
  WaifuMain::Diminisher diminish;
};

Env MakeEnv(const WaifuMain& wm, int modifier) {
  const GameManager& gm = *wm.GM;
  const double generator = gm.POM->PowerV2SlimeBonusesPermanent;
  return {modifier,
          WaifuMain::GetBonusLimit(modifier),
          wm.DiminishingRate(),
          1 + gm.SYM->Layer20Bonus,
          1 + generator / 100,
          gm.AL->GetBonusValue(WaifuMain::SLIMEBONUSBONUS, false),
          1 + gm.SL->SliSlimeBonus,
          1 + gm.AB->ABSlimesBonuses,
          1 + gm.DAM->SlimesBonusAGLevel / 20,
          std::pow(1.0025, gm.TRM->AtomosSlimeBonusesLevel),
          1 + gm.CM->SRow5Buff,
          1 + gm.CM->SRow5Perma,
          1 + generator / 2000,
          wm.MuseumMod(),
          WaifuMain::Diminisher(WaifuMain::GetBonusLimit(modifier), wm.DiminishingRate())};
}

// The factors of a query, read when the first slot of its id turns up: most companions hold none of most ids,
// and a query that meets no slot needs none of them.
class LazyEnv {
 public:
  LazyEnv(const WaifuMain& wm, int modifier) : wm_(wm), modifier_(modifier) {}
  int modifier() const { return modifier_; }
  const Env& get() {
    if (!env_) env_ = MakeEnv(wm_, modifier_);
    return *env_;
  }

 private:
  const WaifuMain& wm_;
  int modifier_;
  std::optional<Env> env_;
};

bool Holds(const WaifuData& wd, int modifier) {
  if (!wd.BonusIDs || !wd.BonusValue) return false;
  const std::size_t slots = std::min(wd.BonusIDs->size(), wd.BonusValue->size());
  for (std::size_t k = 0; k < slots; ++k)
    if ((*wd.BonusIDs)[k] == modifier) return true;
  return false;
}

// The companion's sum for the id before the "+ 1" of a multiplier; (0, 1) when it holds no such slot.
WaifuMain::BonusPart Value(const WaifuMain& wm, LazyEnv& lazy, const WaifuData& wd, bool museum) {
  WaifuMain::BonusPart out{0, 1};
  if (!Holds(wd, lazy.modifier())) return out;
  const Env& env = lazy.get();
  const std::vector<std::int32_t>& ids = *wd.BonusIDs;
  const std::vector<double>& values = *wd.BonusValue;
  const std::size_t slots = std::min(ids.size(), values.size());
  const double rarity = WaifuMain::RarityMod(wd.Rarity);
  double sum = 0;
  bool held = false;
  for (std::size_t k = 0; k < slots; ++k) {
    if (ids[k] != env.modifier) continue;
    held = true;
    const double raw = values[k] * env.layer20 * env.generatorSlot * rarity * env.alchemy * env.slimeLab;
    const WaifuMain::BonusPart d = env.diminish(raw);
    sum += d.value;
    out.factor = d.factor;
  }
  if (!held) return out;
  const WaifuSO* so = wm.TemplateOf(wd);
  double x = sum * (so != nullptr ? so->TierBonus : 1) * env.arena * env.antiGravity * env.atomos * env.cookBuff *
             env.cookPerma * env.generatorSum;
  if (museum) x *= env.museum;
  out.value = x;
  return out;
}

double Best(const WaifuMain& wm, int modifier, bool offline, bool additive) {
  const double none = additive ? 0 : 1;
  if (wm.GM == nullptr || wm.Frozen()) return none;
  LazyEnv env(wm, modifier);
  double v = none;
  if (wm.currentWaifu && !offline) {
    const WaifuData& current = *wm.currentWaifu;
    const double full = Value(wm, env, current, false).value + none;
    const double mood = WaifuMain::MoodMulti(current);
    v = additive ? full * mood : (full - 1) * mood + 1;
  }
  for (const std::shared_ptr<WaifuData>& m : wm.museum) v = std::max(v, Value(wm, env, *m, true).value + none);
  return v;
}

}  // namespace

double WaifuMain::DiminishingRate() const {
  const double r =
      kRateFloor + GM->TTM->AnimistBuffBonus + 0.001 * GM->AS->ATSlimeDRReduction + 0.002 * GM->TRS->TSSlimeDRReduction;
  return std::clamp(r, kRateFloor, kRateCeiling);
}

double WaifuMain::MuseumMod() const {
  return 0.25 + 0.05 * GM->AL->UMuseumBonus + 0.05 * GM->PP->SlimesMuseumBonus + 0.05 * GM->SS->SoulMuseumPow +
         0.01 * GM->AS->ATMuseumBonus + 0.01 * GM->TRS->TSMuseumBonus;
}

double WaifuMain::MoodMulti(const WaifuData& wd) {
  return std::max(0.0, std::min((wd.Mood - 0.2) * 1.8181818181818181, 1.0));
}

WaifuMain::BonusPart WaifuMain::DiminishLoop(double limit, double r, double effect) {
  if (!(effect > limit)) return {effect, 1};
  const double half = limit / 2;
  double value = limit, excess = effect - limit, factor = r;
  while (excess > 0) {
    excess = r * excess;
    factor = r * factor;
    if (excess <= half) {
      value += excess;
      break;
    }
    value += half;
    excess -= half;
  }
  return {value, factor};
}

// Before pass j + 1 the excess is x_j = r^j (x_0 − x*) + x*, x* = −h / (1 − r) (each pass scales by r and takes
// a half band h), and the walk stops at the first j with x_j ≤ h / r, that is r^j ≤ q = (h / r − x*) / (x_0 − x*).
// j is found bit by bit from the powers r^(2^b); the value is the limit, j whole bands and the last scaled excess.
WaifuMain::Diminisher::Diminisher(double limit, double r)
    : limit_(limit), r_(r), half_(limit / 2), fixed_(0), stop_(0), closed_(r > 0 && r < 1) {
  if (!closed_) return;
  fixed_ = -half_ / (1 - r);
  stop_ = half_ / r;
}

// Most queries never reach the closed form (no slot far above its limit): the powers are made on first use.
void WaifuMain::Diminisher::MakePowers() const {
  double p = r_;
  for (double& power : powers_) {
    power = p;
    p *= p;
  }
  powersMade_ = true;
}

WaifuMain::BonusPart WaifuMain::Diminisher::operator()(double effect) const {
  if (!(effect > limit_)) return {effect, 1};
  const double x0 = effect - limit_;
  if (x0 <= kWalkedBands * half_ || !closed_) return DiminishLoop(limit_, r_, effect);
  if (!std::isfinite(effect)) return {effect, 0};
  if (!powersMade_) MakePowers();
  const double span = x0 - fixed_;
  const double q = (stop_ - fixed_) / span;
  double j = 0, rj = 1;
  if (q < 1) {
    // The largest j with r^j > q, from the highest bit down; the walk stops one pass later.
    for (int b = kBits - 1; b >= 0; --b) {
      const double next = rj * powers_[b];
      if (next > q) {
        rj = next;
        j += static_cast<double>(1u << b);
      }
    }
    if (j >= static_cast<double>((1u << kBits) - 1)) return DiminishLoop(limit_, r_, effect);  // r this close to 1
    j += 1;
    rj *= r_;
  }
  const double excess = rj * span + fixed_;
  return {limit_ + j * half_ + r_ * excess, rj * r_ * r_};
}

WaifuMain::BonusPart WaifuMain::Diminish(double limit, double r, double effect) { return Diminisher(limit, r)(effect); }

WaifuMain::BonusPart WaifuMain::DiminishedValue(int bonus, double effect) const {
  return Diminish(GetBonusLimit(bonus), DiminishingRate(), effect);
}

WaifuMain::BonusPart WaifuMain::GetBonusMulti(const WaifuData& wd, int modifier, bool museum) const {
  LazyEnv lazy(*this, modifier);
  BonusPart p = Value(*this, lazy, wd, museum);
  p.value += 1;
  return p;
}

WaifuMain::BonusPart WaifuMain::GetBonusAdd(const WaifuData& wd, int modifier, bool museum) const {
  LazyEnv lazy(*this, modifier);
  return Value(*this, lazy, wd, museum);
}

WaifuMain::BonusPart WaifuMain::GetBonusMultiMood(const WaifuData& wd, int modifier, bool museum) const {
  BonusPart p = GetBonusMulti(wd, modifier, museum);
  p.value = (p.value - 1) * MoodMulti(wd) + 1;
  return p;
}

WaifuMain::BonusPart WaifuMain::GetBonusAddMood(const WaifuData& wd, int modifier, bool museum) const {
  BonusPart p = GetBonusAdd(wd, modifier, museum);
  p.value *= MoodMulti(wd);
  return p;
}

double WaifuMain::GetBonusMultiMood(int modifier, bool offline) const { return Best(*this, modifier, offline, false); }

double WaifuMain::GetBonusAddMood(int modifier, bool offline) const { return Best(*this, modifier, offline, true); }

}  // namespace vork
