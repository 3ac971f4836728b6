#include "economy/TrainingObject.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "achievements/TrainingAchievement.h"
#include "adventure/MinionMain.h"
#include "battlefield/BattlefieldHellSpiritShop.h"
#include "battlefield/BattlefieldUpgrade.h"
#include "classes/TalentTreeMain.h"
#include "companions/AlchemyLab.h"
#include "companions/WaifuMain.h"
#include "core/GameManager.h"
#include "core/SoulProgress.h"
#include "core/base/StringUtils.h"
#include "core/base/Utils.h"
#include "platform/BigSum.h"
#include "platform/CsNumeric.h"
#include "platform/Log.h"
#include "platform/NumberFormat.h"
#include "prestige/AcceptChallenge.h"
#include "prestige/ChallengeCatalogue.h"
#include "shops/TrophyMain.h"
#include "towns/SchoolTown.h"

namespace vork {
namespace {

// The companions' and the alchemy lab's bonus id of training.
constexpr int kTrainingBonusId = 9;

bool SpellsTabShown(const GameManager* gm) {
  return gm != nullptr && gm->TabShown && gm->TabShown(HubTab::SpellFeature);
}

}  // namespace

TrainingObject::TrainingObject(const TrainingModuleRow& row)
    : trainingName(row.name),
      trainingType(row.type),
      position(row.position),
      EXPBase(row.EXPBase),
      EXPMultiplier(row.EXPMultiplier),
      bonusIncrement(row.bonusIncrement) {}

void TrainingObject::LogPowerNaN(const BigValue& v) const {
  if (log != nullptr)
    log->Warning("Got error in: " + std::string(TrainingModules::TypeName(trainingType)) + " " + v.ToString());
}

BigValue TrainingObject::powerRequiredBD() const { return BigValue(EXPBase + currentLevel() * EXPMultiplier); }

double TrainingObject::Speed() const {
  double s = 1;
  if (GM != nullptr && GM->TM != nullptr) s += GM->TM->SpellLevel1Bonus + GM->TM->SpellLevel3Bonus;
  if (GM != nullptr && GM->TTM != nullptr) s += GM->TTM->BattleMageSpellBonus;
  return s;
}

double TrainingObject::Update(double time) {
  const double k = BuyLevels(time, Speed());
  if (SpellsTabShown(GM)) ShowOnTab();
  SetCurrentBonusBD(BonusOf(currentValueBD()));
  return k;
}

double TrainingObject::BuyLevels(double time, double s, bool* steady) {
  // The same level, power, speed, span and cost unit as a purchase that bought nothing and logged nothing:
  // nothing again (most modules hold no mana and wait so, tick after tick).
  const bool same = Steady(time, s);
  if (steady != nullptr) *steady = same;
  if (same) return 0;
  memo_.steady = false;
  const Memo inputs{true, realLevel, s, time, EXPBase, realPowerBD};
  const auto nothing = [&] {
    memo_ = inputs;
    if (steady != nullptr) *steady = true;
    return 0.0;
  };
  const double L = currentLevel();
  const BigValue P = currentPowerBD();
  // The cap and its cost move only with a level or another speed: kept from the last purchase.
  CapMemo& c = capMemo_;
  if (!(c.valid && c.level == L && c.speed == s && c.time == time && c.unit == EXPBase)) {
    // A level bought at the same speed and span keeps the cap; only its cost moves.
    const double cap = c.valid && c.speed == s && c.time == time ? c.cap : cs::Round(s * time / 0.02);
    c = CapMemo{true, L, s, time, EXPBase, cap, LevelCost(L, cap)};
  }
  const double n = c.cap;
  const BigValue costOfCap = c.cost;
  if (costOfCap.IsNaN() && log != nullptr)
    log->Error("Got error in: " + std::string(TrainingModules::TypeName(trainingType)) + " " +
               FormatDouble(bonusIncrement) + " * " + FormatDouble(n));

  double k = n;
  BigValue cost = costOfCap;
  if (!(P > costOfCap)) {
    // Power short of one level buys none: the inverse triangle below cannot come out above zero then.
    if (n == 1 && P < costOfCap) return nothing();
    // The levels the power covers, from the inverse triangle; a square root in floating point can land a
    // hair below a triangular number, so the estimate is settled on the largest count whose price the power
    // meets: power that is exactly the price of n levels buys n.
    const BigValue B(EXPBase);
    const BigValue within = Utils::ReverseTriangle((BigValue(Utils::Triangle(L)) * B + P) / B);
    k = Floor(within - BigValue(L)).ToDouble();
    if (!(k >= 0)) k = 0;  // no power, or a cost that is not a number
    if (k > n) k = n;
    if (k < n && LevelCost(L, k + 1) <= P)
      k += 1;
    else if (k > 0 && !(LevelCost(L, k) <= P))
      k -= 1;
    cost = LevelCost(L, k);
  }
  if (!(k > 0)) {
    if (costOfCap.IsFinite() && P.IsFinite()) return nothing();
    return 0;
  }
  return Purchase(L, P, k, cost, s, time);
}

double TrainingObject::Purchase(double L, BigValue P, double k, BigValue cost, double s, double time) {
  SetCurrentLevel(L + k);
  // The next purchase's cap and cost at the new level, made now: the next tick finds them ready (the division
  // that makes the big cost is then out of the way of its comparison), and a mover short of that level or
  // above it can tell so without the purchase.
  const double n = capMemo_.cap;
  capMemo_ = CapMemo{true, currentLevel(), s, time, EXPBase, n, LevelCost(currentLevel(), n)};
  SetCurrentPowerBD(P - cost);
  const double gained = k * bonusIncrement;
  // A module buying one level a tick gains the same amount each time: its big number is kept.
  GainMemo& g = gainMemo_;
  if (!(g.gained == gained)) g = GainMemo{gained, BigValue(gained)};
  const BigValue gainedBD = g.big;
  ShareLevels(k, s, gained, gainedBD);
  SetCurrentValueBD(currentValueBD() + gainedBD);
  return k;
}

void TrainingObject::ShareLevels(double k, double s, double gained, const BigValue& gainedBD) {
  if (GM != nullptr) SoulProgress::GrantTrainingLevels(*GM, k, s);
  if (trainingType != TrainingType::Attack) return;
  if (GM != nullptr) {
    // The two totals grow together and mostly hold the same number, bit for bit: one sum serves both then.
    const BigValue& d = GM->TrainingDamageBD;
    const BigValue& f = GM->TrainingDefenseBD;
    const bool alike = std::bit_cast<std::uint64_t>(d.mantissa) == std::bit_cast<std::uint64_t>(f.mantissa) &&
                       d.exponent == f.exponent;
    GM->TrainingDamageBD += gainedBD;
    GM->TrainingDefenseBD = alike ? GM->TrainingDamageBD : GM->TrainingDefenseBD + gainedBD;
  }
  if (TA != nullptr) {
    TA->TrainingStrBonusCurrent += gained;
    TA->TrainingDefBonusCurrent += gained;
    TA->TrainingStrLevelCurrent += k;
    TA->TrainingDefLevelCurrent += k;
  }
}

bool TrainingObject::FarAbovePrices(int ticks, const BigValue& fed, const BigValue& own) const {
  const double level = currentLevel(), n = capMemo_.cap;
  // The span's levels whole numbers, all of them exact: the last price reads Triangle(level + n × (ticks + 1)).
  const double last = level + n * (ticks + 1);
  const BigValue power = currentPowerBD();
  const auto whole = [](double v) { return static_cast<double>(static_cast<std::int64_t>(v)) == v; };
  if (!(level >= 0 && n >= 1 && last < 9007199254740992.0 && whole(level) && whole(n) && EXPBase > 0 &&
        power.Sign() > 0 && fed.Sign() >= 0 && own.Sign() >= 0))
    return false;
  // A price is Triangle(L + n) - Triangle(L), n × L + n (n + 1) / 2 exactly, in doubles: each triangle is
  // off by at most one rounding (below 2^-53 of it), the difference and the product by EXPBase by one more
  // each. The span's dearest level and its larger triangle bound them all; twice the rounding and a
  // thousandth more cover the roundings of the bound itself.
  const double top = level + n * ticks;
  const double dearest = (n * top + n * (n + 1) * 0.5 + Utils::Triangle(last) * 4.5e-16) * EXPBase * 1.001;
  // The power only grows over the span (nothing negative is added). A sum whose smaller term is more than 17
  // powers of ten below the larger gives the larger back as it is. Every price below 10^(exponent - 19) has
  // an exponent of at most that less 19 (one that rounds up to the power of ten included), 19 below the power.
  const std::int64_t below = power.exponent > -1000 ? power.exponent - 19 : -1000;
  if (below >= -bigvalue_detail::kPowersOfTenZero && below <= 308)
    return dearest < bigvalue_detail::kPow10[static_cast<int>(below)];
  const BigValue big(dearest);
  return big.IsFinite() && power.exponent > big.exponent + 18;
}

bool TrainingObject::RunKeptTicks(int ticks, const BigValue& fed, const BigValue& own, double time, double s,
                                  std::uint64_t& bought) {
  KeptRun run;
  if (!PlanKeptTicks(ticks, fed, own, time, s, run)) return false;
  TakeKeptRun(run);
  bought = run.bought;
  return true;
}

bool TrainingObject::PlanKeptTicks(int ticks, const BigValue& fed, const BigValue& own, double time, double s,
                                   KeptRun& run) const {
  const CapMemo& c = capMemo_;
  if (!(ticks > 0 && ticks <= 64 && c.valid && c.cap >= 1 && c.level == currentLevel() && c.speed == s &&
        c.time == time && c.unit == EXPBase && c.cost.IsFinite() && currentPowerBD().IsFinite()))
    return false;
  // The purchase of the cap's n levels, as Purchase works it out.
  const double n = c.cap;
  const bool one = n == 1;
  const double gained = n * bonusIncrement;
  const bool keptGain = gainMemo_.gained == gained;
  const BigValue gainedBD = keptGain ? gainMemo_.big : BigValue(gained);
  double level = currentLevel();
  BigValue power = currentPowerBD(), cost = c.cost, value = currentValueBD();
  const bool addFed = !fed.IsZero(), addOwn = !own.IsZero();
  std::uint64_t mask = 0;
  if (FarAbovePrices(ticks, fed, own)) {
    // Every tick buys the cap, and paying its price leaves the power as it was: only the last price is made.
    BigSum p(power), v(value);
    BigSum::Slot fedSlot, ownSlot, gainSlot;
    if (addFed && addOwn) {
      for (int t = 0; t < ticks; ++t) {
        p.Add(fed, fedSlot);
        p.Add(own, ownSlot);
      }
    } else if (addFed || addOwn) {
      p.AddTimes(addFed ? fed : own, ownSlot, ticks);
    }
    v.AddTimes(gainedBD, gainSlot, ticks);
    // Whole numbers below 2^53 (FarAbovePrices): every sum of the levels is exact, as is n × ticks.
    level = level + n * ticks;
    power = p.Value();
    value = v.Value();
    // A power that grew past every finite value stays so (its later sums too): it goes tick by tick.
    if (!power.IsFinite()) return false;
    cost = LevelCost(level, n);
    if (!cost.IsFinite()) return false;
    mask = ticks == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << ticks) - 1;
  } else {
    for (int t = 0; t < ticks; ++t) {
      if (addFed) power = power + fed;
      if (addOwn) power = power + own;
      // Both finite: the comparison by sign, exponent and mantissa (a power of infinity goes tick by tick).
      if (!power.IsFinite()) return false;
      const int order = bigvalue_detail::CompareFinite(power, cost);
      if (order < 0 && one) continue;
      if (order <= 0) return false;
      level = level + n;
      const BigValue next = LevelCost(level, n);
      power = power - cost;
      if (power.IsNaN() || !next.IsFinite()) return false;
      cost = next;
      value = value + gainedBD;
      mask |= std::uint64_t{1} << t;
    }
  }
  run = KeptRun{level, power, cost, value, mask, s, gained, gainedBD, keptGain};
  return true;
}

void TrainingObject::TakeKeptRun(const KeptRun& run) {
  SetCurrentLevel(run.level);
  capMemo_ = CapMemo{true, currentLevel(), run.speed, capMemo_.time, EXPBase, capMemo_.cap, run.cost};
  SetCurrentPowerBD(run.power);
  SetCurrentValueBD(run.value);
  if (run.bought != 0) {
    memo_.steady = false;
    if (!run.keptGain) gainMemo_ = GainMemo{run.gained, run.gainedBD};
  }
}

void TrainingObject::ShowOnTab() {
  trainingMana = currentManaBD();
  trainingSlider = static_cast<float>((currentPowerBD() / powerRequiredBD()).ToDouble());
}

namespace {

BigValue Apply(BigValue v, const TrainingObject::BonusFactor* factors, std::size_t count) {
  for (std::size_t f = 0; f < count; ++f) v = factors[f].divides ? v / factors[f].value : v * factors[f].value;
  return v;
}

}  // namespace

void TrainingObject::RefreshBonus(const BonusFactor* factors, std::size_t count, bool factorsFinite,
                                  std::uint64_t factorsVersion) {
  const BigValue v = currentValueBD();
  // The same value through the same factors, and the bonus as that made it: the same bonus.
  const BonusMemo& m = bonusMemo_;
  if (m.valid && m.factors == factorsVersion && m.value == v && m.bonus == realBonusBD) return;
  // Zero through finite factors stays the canonical zero.
  SetCurrentBonusBD(v.IsZero() && factorsFinite ? v : Apply(v, factors, count));
  bonusMemo_ = BonusMemo{true, factorsVersion, v, realBonusBD};
}

BigValue TrainingObject::BonusOf(const BigValue& value) const {
  BonusFactor factors[kBonusFactors];
  return Apply(value, factors, BonusFactors(factors));
}

std::size_t TrainingObject::BonusFactors(BonusFactor (&out)[kBonusFactors]) const {
  std::size_t count = 0;
  const auto times = [&](const BigValue& factor) {
    if (!(factor.mantissa == 1 && factor.exponent == 0)) out[count++] = {factor};
  };
  if (AC != nullptr) {
    times(BigValue(1 + 0.5 * AC->SecondChallengeCompletion));
    times(BigValue(1.0 + AC->Challenge5Completion));
    times(BigValue(1 + 1.5 * AC->Challenge9Completion));
  }
  times(BigValue(1 + (BFU != nullptr ? BFU->DemonicUpgradeTrainingLevel : 0)));
  times(BigValue(1 + (BFHS != nullptr ? BFHS->HellSpiritUpgradeTrainingLevel : 0)));
  if (const TrophyMain* tm = GM != nullptr ? GM->TM : nullptr) {
    times(BigValue(1 + tm->Spell25Bonus));
    times(BigValue(1 + tm->Spell100Bonus));
    times(BigValue(1 + 0.5 * tm->SpellGoldExpDung50Bonus));
    times(BigValue(1 + 1.5 * tm->SpellGoldExpDung150Bonus));
  }
  if (ST != nullptr) {
    out[count++] = {BigValue(ST->SchoolBonus)};
    out[count++] = {BigValue(100), true};
  }
  times(BigValue(GM != nullptr && GM->WM != nullptr ? GM->WM->GetBonusMultiMood(kTrainingBonusId, false) : 1));
  times(BigValue(GM != nullptr && GM->AL != nullptr ? GM->AL->GetBonusValue(kTrainingBonusId, false) : 1));
  times(BigValue(1 + (GM != nullptr && GM->PM != nullptr ? GM->PM->PullTrainingBonus : 0) / 100));
  return count;
}

double TrainingObject::CalcBaseValue() const {
  double a = bonusIncrement;
  if (AC != nullptr)
    a = a * (1 + 0.5 * AC->SecondChallengeCompletion) * (1.0 + AC->Challenge5Completion) *
        (1 + 1.5 * AC->Challenge9Completion);
  const TrophyMain* tm = GM != nullptr ? GM->TM : nullptr;
  const double spell25 = tm != nullptr ? tm->Spell25Bonus : 0;
  if (AC != nullptr && AC->CurrentChallenge == challenges::kHardestChallengeEver) return a * (1 + spell25);
  return a * (1 + (BFU != nullptr ? BFU->DemonicUpgradeTrainingLevel : 0)) *
         (1 + (BFHS != nullptr ? BFHS->HellSpiritUpgradeTrainingLevel : 0)) * (1 + spell25) *
         (1 + (tm != nullptr ? tm->Spell100Bonus : 0)) * (1 + 0.5 * (tm != nullptr ? tm->SpellGoldExpDung50Bonus : 0)) *
         (1 + 1.5 * (tm != nullptr ? tm->SpellGoldExpDung150Bonus : 0));
}

std::shared_ptr<TrainingData> TrainingObject::ToData() const {
  auto d = std::make_shared<TrainingData>();
  d->Name = trainingName;
  d->ManaBD = currentManaBD();
  d->PowerBD = currentPowerBD();
  d->Level = currentLevel();
  d->BonusBD = currentBonusBD();
  d->ValueBD = currentValueBD();
  return d;
}

void TrainingObject::FromData(const TrainingData* loadData) {
  if (loadData == nullptr) return;
  const TrainingData& d = *loadData;
  // A value that is not a finite amount (a damaged or edited save) is not taken: the module keeps its own,
  // where a NaN level or power would stall it for good and write the log full on every tick.
  auto take = [](double legacy, const BigValue& value, auto set) {
    const BigValue v = legacy > 0 ? BigValue(legacy) : value.Normalized();
    if (v.IsFinite()) set(v);
  };
  take(d.Mana, d.ManaBD, [this](const BigValue& v) { SetCurrentManaBD(v); });
  take(d.Power, d.PowerBD, [this](const BigValue& v) { SetCurrentPowerBD(v); });
  if (std::isfinite(d.Level) && d.Level >= 0) SetCurrentLevel(d.Level);
  take(d.Bonus, d.BonusBD, [this](const BigValue& v) { SetCurrentBonusBD(v); });
  take(d.Value, d.ValueBD, [this](const BigValue& v) { SetCurrentValueBD(v); });
}

void TrainingObject::SetUp() {
  if (currentLevel() > 0) return;
  trainingSlider = 0;
  Reset();
}

void TrainingObject::Reset() {
  SetCurrentPowerBD(BigValue());
  SetCurrentManaBD(BigValue());
  SetCurrentLevel(0);
  SetCurrentBonusBD(BigValue());
  SetCurrentValueBD(BigValue());
}

}  // namespace vork
