/*
 * Holds the constant spell table and works out the cost and threshold of a spell's next level from
 * its row. Small constexpr builders turn the numbers in a row into rule structs, each tagged with
 * the law that says how to read them. Compile-time checks tie a row's position to its SpellId,
 * which lets Spell index the table directly. NextCost and NextThreshold then switch on the row's
 * law; they keep no state, so the caller has to store what they return.
 */
#include "conjuring/SpellTable.h"

#include <iterator>
#include <limits>

#include "core/GameManager.h"

namespace vork {
namespace {

// Infinity lets a plain "level below cap" test pass for any finite level, so uncapped spells need
// no special case.
constexpr double kNoCap = std::numeric_limits<double>::infinity();
constexpr SpellColumn L = SpellColumn::Left;
constexpr SpellColumn R = SpellColumn::Right;
constexpr bool kGate = true;  // the add button's 0.1 gate
constexpr bool kNoGate = false;

// The arguments fill CostRule by position, so their order has to match its fields; the shorter
// builders below leave the remaining fields at 0.
constexpr CostRule Branched(double add, double shift, double exp, double upper) {
  return {CostLaw::Branched, add, shift, exp, upper};
}
constexpr CostRule Growing(double divisor) { return {CostLaw::Growing, divisor}; }
constexpr CostRule CostTimes(double factor) { return {CostLaw::Multiplying, factor}; }
constexpr CostRule CostSteps(double step) { return {CostLaw::Stepped, step}; }
constexpr ThresholdRule Power(double add, double exp) { return {ThresholdLaw::Power, add, exp}; }
constexpr ThresholdRule Rising(double add, double exp) { return {ThresholdLaw::RisingPower, add, exp}; }
constexpr ThresholdRule Times(double factor) { return {ThresholdLaw::Multiplying, factor}; }
constexpr ThresholdRule Steps(double step) { return {ThresholdLaw::Stepped, step}; }
// Sets `has` even when the start is 0: Counter(0, 1) is a real counter beginning at zero, unlike
// kNoCounter, whose `has` stays false.
constexpr CounterRule Counter(double start, double step) { return {true, start, step}; }
constexpr CounterRule kNoCounter{};
constexpr RewardRule Demons(double b) { return {b, 0}; }
constexpr RewardRule Perma(double permanent, double created) { return {permanent, created}; }
// The defaults mean a Stage rule with stage 0, so such a spell is open from MaxStage 0 on, without
// a separate "always open" kind.
constexpr UnlockRule kOpen{};
constexpr UnlockRule Stage(double stage, bool countedBefore = false) {
  return {SpellUnlock::Stage, stage, countedBefore};
}
constexpr UnlockRule kExpSpecial{SpellUnlock::ExpSpecial};
constexpr UnlockRule kConPerk{SpellUnlock::ConPerk};

using G = GameManager;
using Id = SpellId;

// Each row: id, name, timer, column, start cost, start threshold, counter (start, step), add gate, level cap;
// then the cost law, the threshold law, the hub bonus, the demons, R and what unlocks it to the automations.
// clang-format off
constexpr SpellInfo kTable[] = {
    {Id::Abraca, "Abraca", "AbracaTick", L, 20, 250, Counter(0, 1), kGate, kNoCap,
     Branched(4.647, 0, 1.95, 100), Power(15, 2.1), &G::AbracaManaRefillPower, Demons(1), 50, kOpen},
    {Id::Hocus, "Hocus", "HocusTick", L, 20, 250, Counter(0, 1), kNoGate, kNoCap,
     Branched(4.647, 0, 1.95, 100), Power(15, 2.1), &G::HocusManaPower, Demons(1), 50, kOpen},
    {Id::Open, "Open", "OpenTick", L, 500, 50000, Counter(0, 1), kNoGate, kNoCap,
     Branched(13.322, 0, 2.4, 90), Power(30, 3.2), &G::OpenManaPower, Demons(2), 75, kOpen},
    {Id::Izzy, "Izzy", "IzzyTick", L, 500, 50000, Counter(0, 1), kNoGate, kNoCap,
     Branched(13.322, 0, 2.4, 90), Power(30, 3.2), &G::IzzyManaPower, Demons(2), 75, kOpen},
    {Id::Simsa, "Simsa", "SimsaTick", L, 5000, 1.5e6, Counter(0, 1), kNoGate, kNoCap,
     Branched(30.17, 0, 2.5, 80), Power(46.69, 3.7), &G::SimsaExpBonus, Demons(3), 100, kOpen},
    {Id::Alak, "Alak", "AlakTick", L, 5000, 1.5e6, Counter(0, 1), kNoGate, kNoCap,
     Branched(30.17, 0, 2.5, 80), Power(46.69, 3.7), &G::AlakGoldBonus, Demons(3), 100, kOpen},
    {Id::Happis, "Happis", "HappisTick", L, 15000, 2.5e7, Counter(0, 1), kNoGate, kNoCap,
     Growing(5), Power(78.87, 3.9), nullptr, Demons(4), 125, Stage(60, true)},
    {Id::Bibbidi, "Bibbidi", "BibbidiTick", L, 15000, 2.5e7, Counter(100, 1), kNoGate, 35,
     Growing(20), Power(78.87, 3.9), nullptr, Demons(4), 125, Stage(60)},
    {Id::JantarMantar, "JantarMantar", "JantarMantarTick", L, 250000, 5e10, Counter(100, 5), kNoGate, kNoCap,
     Branched(50.637, 7, 2.7, 70), Rising(81.383, 5.6), nullptr, Demons(5), 150, Stage(80)},
    {Id::Shaba, "Shaba", "ShabaTick", L, 250000, 5e10, Counter(100, 5), kGate, kNoCap,
     Branched(50.637, 7, 2.7, 70), Rising(81.383, 5.6), nullptr, Demons(5), 150, Stage(80)},
    {Id::Dabra, "Dabra", "DabraTick", R, 100000, 5e9, Counter(1, 1), kNoGate, kNoCap,
     CostTimes(20), Times(20), nullptr, Perma(10, 10), 500, kOpen},
    {Id::Pocus, "Pocus", "PocusTick", R, 250000, 5e10, Counter(1, 1), kNoGate, kNoCap,
     CostTimes(20), Times(20), nullptr, Perma(12, 12), 1000, kOpen},
    {Id::Sesame, "Sesame", "SesameTick", R, 500000, 5e11, Counter(1, 1), kGate, kNoCap,
     CostTimes(20), Times(20), nullptr, Perma(14, 14), 1500, kOpen},
    {Id::Wizzy, "Wizzy", "WizzyTick", R, 1e6, 1e13, Counter(1, 1), kGate, kNoCap,
     CostTimes(20), Times(20), nullptr, Perma(16, 16), 2000, Stage(60)},
    {Id::Labim, "Labim", "LabimTick", R, 2e6, 5e14, Counter(1, 1), kNoGate, kNoCap,
     CostTimes(20), Times(20), nullptr, Perma(18, 18), 2500, Stage(80)},
    {Id::Azam, "Azam", "AzamTick", R, 3.5e6, 2e15, Counter(100, 5), kNoGate, kNoCap,
     CostTimes(2), Times(2), nullptr, Perma(20, 20), 3000, Stage(120)},
    {Id::Crappis, "Crappis", "CrappisTick", R, 1e7, 1e16, Counter(100, 10), kNoGate, kNoCap,
     CostSteps(1e7), Steps(1e16), nullptr, Perma(22, 20), 3500, kExpSpecial},
    {Id::Bobbidi, "Bobbidi", "BobbidiTick", R, 1.5e7, 5e16, kNoCounter, kNoGate, kNoCap,
     CostSteps(1.5e7), Steps(5e16), nullptr, Perma(25, 25), 4000, Stage(160)},
    {Id::JaduMantar, "JaduMantar", "JaduMantarTick", R, 2e7, 2.5e19, kNoCounter, kNoGate, kNoCap,
     CostSteps(2e7), Steps(2.5e19), nullptr, Perma(30, 30), 5000, Stage(225)},
    {Id::Labala, "Labala", "LabalaTick", R, 3e7, 1.5e21, kNoCounter, kNoGate, kNoCap,
     CostSteps(3e7), Steps(1.5e21), nullptr, Perma(40, 40), 5000, kConPerk},
};
// clang-format on

// Every spell has one row, at the index of its id, and the left column is the first ten rows.
static_assert(std::size(kTable) == kSpellCount, "one row per spell");
// Runs at compile time, after the size check above has made sure that kTable[k] exists for each k.
constexpr bool RowsInOrder() {
  for (int k = 0; k < kSpellCount; ++k) {
    // Swapping the Wizzy and Labim rows, for example, stops the build at k = 13, where
    // Spell(SpellId::Wizzy) would otherwise return Labim's numbers.
    if (static_cast<int>(kTable[k].id) != k) return false;
    if ((kTable[k].column == SpellColumn::Left) != (k < kLeftSpellCount)) return false;
  }
  return true;
}
static_assert(RowsInOrder(), "rows in SpellId order, the left column first");

}  // namespace

std::span<const SpellInfo> Spells() { return kTable; }
// The index is not checked, so the id has to be one of the enumerators.
const SpellInfo& Spell(SpellId id) { return kTable[IndexOf(id)]; }

// C matters only to Multiplying and Stepped; the other two laws compute the cost from the level
// alone. The parameter L hides the column constant of the same name in this function.
BigValue NextCost(const SpellInfo& spell, double L, const BigValue& C) {
  const CostRule& r = spell.cost;
  switch (r.law) {
    case CostLaw::Branched: {
      // For Abraca at L 1, K = 1 + 4.647 = 5.647, and the cost is 5.647^1.95, about 29.
      const BigValue K((L + r.shift) * (L + r.shift) + r.a);
      if (L <= 20) return Pow(K, r.exp);
      // At L 20 the added exponent would be 0, so the two formulas meet there without a jump. For
      // Abraca at L 60 the exponent is 0.4 + 1.95 = 2.35.
      const BigValue second = Pow(K, (L - 20) / 100 + r.exp);
      if (L <= r.upper) return second;
      // The exponents multiply: Abraca at L 150 has 1.3 + 1.95 = 3.25, times 50/250 + 1 = 1.2,
      // which makes K^3.9. At L = upper the outer exponent is 1, so this join is smooth too.
      return Pow(second, (L - r.upper) / 250 + 1);
    }
    // The divisor works inversely, a smaller one growing faster: at L 10 the exponent is 4.6 for
    // Happis (5) but 3.1 for Bibbidi (20).
    case CostLaw::Growing: return Pow(BigValue(L * L + 40.382), L / r.a + 2.6);
    // The factor is added on top of the old cost, so 20 means 21 times: Dabra goes from 100,000 to
    // 2,100,000.
    case CostLaw::Multiplying: return C + C * BigValue(r.a);
    case CostLaw::Stepped: {
      // For Crappis at L 1, a = 2 × 1e7, which takes the cost from 1e7 to 3e7.
      const BigValue a((L + 1) * r.a);
      if (L <= 10) return C + a;
      // The exponent counts from 8 but is first used at L 11, so it starts at 1.03 rather than 1
      // and the increment jumps there.
      const BigValue first = Pow(a, (L - 8) / 100 + 1);
      if (L <= 40) return C + first;
      return C + Pow(first, (L - 40) / 100 + 1);
    }
  }
  // Reached only if the law is none of the enumerators; the cost then stays as it was.
  return C;
}

// As with the cost, only Multiplying and Stepped build on the old value P.
BigValue NextThreshold(const SpellInfo& spell, double L, const BigValue& P) {
  const ThresholdRule& r = spell.threshold;
  switch (r.law) {
    // For Abraca at L 1 this is (1 + 15)^2.1, about 338, up from the starting 250.
    case ThresholdLaw::Power: return Pow(BigValue(L * L + r.a), r.exp);
    case ThresholdLaw::RisingPower: return Pow(BigValue(L * L + r.a), L / 100 + r.exp);
    // A straight product, unlike the Multiplying cost: Dabra's factor of 20 takes 5e9 to 1e11, so
    // its cost (×21) grows slightly faster than its threshold.
    case ThresholdLaw::Multiplying: return P * BigValue(r.a);
    // The increment stays linear in L, with none of the powers the Stepped cost gains above L 10.
    // Crappis at L 1 goes from 1e16 to 3e16.
    case ThresholdLaw::Stepped: return P + BigValue((L + 1) * r.a);
  }
  return P;
}

}  // namespace vork
