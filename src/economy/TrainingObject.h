// TrainingObject: one module of the mage tower. Mana placed in it turns into power on the training tick;
// power buys levels at a triangular cost (level k + 1 costs (k + 1) × EXPBase); each level raises the
// module's value and bonus, grants soul progress and, for attack modules, the hero's offense and defense
// totals. A plain object held in TrainingManager's list; its saved form is TrainingData.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/base/Utils.h"
#include "economy/TrainingModules.h"
#include "platform/BigValue.h"
#include "save/format/SaveRecords.h"

namespace vork {

class AcceptChallenge;
class BattlefieldHellSpiritShop;
class BattlefieldUpgrade;
class GameManager;
class SchoolTown;
class TrainingAchievement;
namespace platform {
class ILog;
}

class TrainingObject {
 public:
  static constexpr std::size_t kBonusFactors = 14;  // the factors of the bonus (BonusOf)

  TrainingObject() = default;
  explicit TrainingObject(const TrainingModuleRow& row);

  // References, set by the manager with the scene (a module without them trains at neutral bonuses).
  SchoolTown* ST = nullptr;
  TrainingAchievement* TA = nullptr;
  AcceptChallenge* AC = nullptr;
  BattlefieldUpgrade* BFU = nullptr;
  BattlefieldHellSpiritShop* BFHS = nullptr;
  GameManager* GM = nullptr;      // the hub: ManaPowerBD, the totals, the soul fields, the trophy shop
  platform::ILog* log = nullptr;  // the platform log

  std::string trainingName = "Body";
  TrainingType trainingType = TrainingType::Attack;
  std::int32_t position = 0;
  double EXPBase = 0;
  double EXPMultiplier = 100;
  double bonusIncrement = 1;

  // The five training values. Each stored field holds its value plus kOffset; these read and write it.
  BigValue currentValueBD() const { return Unshifted(realValueBD); }
  BigValue currentManaBD() const { return Unshifted(realManaBD); }
  BigValue currentPowerBD() const { return Unshifted(realPowerBD); }
  BigValue currentBonusBD() const { return Unshifted(realBonusBD); }
  double currentLevel() const { return realLevel - kOffset; }
  void SetCurrentValueBD(const BigValue& v) { realValueBD = Shifted(v); }
  void SetCurrentManaBD(const BigValue& v) { realManaBD = Shifted(v); }
  // Logs a power that is not a number.
  void SetCurrentPowerBD(const BigValue& v) {
    realPowerBD = Shifted(v);
    if (realPowerBD.IsNaN()) LogPowerNaN(v);
  }
  void SetCurrentBonusBD(const BigValue& v) { realBonusBD = Shifted(v); }
  void SetCurrentLevel(double v) { realLevel = v + kOffset; }

  // What the bar measures against: EXPBase + level × EXPMultiplier (the next level's real cost is
  // (level + 1) × EXPBase; the two agree when EXPMultiplier equals EXPBase).
  BigValue powerRequiredBD() const;

  // Training speed s = 1 + the two trophy-shop spell-level effects + the battle mage talent.
  double Speed() const;
  // The power n more levels cost from level `level`: (Triangle(level + n) - Triangle(level)) × EXPBase,
  // worked out in doubles.
  BigValue LevelCost(double level, double n) const {
    return BigValue((Utils::Triangle(level + n) - Utils::Triangle(level)) * EXPBase);
  }
  // Advances the module by `time` seconds and returns the levels gained (closed form: the offline pass calls
  // it with the time away). At most round(s × time / 0.02) levels, halves to even.
  double Update(double time);
  // Update's steps, for the manager's tick, which runs many ticks at once: the levels bought at speed s
  // (what Update does before the tab and the bonus), the tab's mana and bar, and the bonus.
  // `steady` tells whether it bought nothing and logged nothing: the same call again does the same.
  double BuyLevels(double time, double s, bool* steady = nullptr);
  // Whether BuyLevels(time, s) would find the inputs of its last purchase that bought nothing.
  bool Steady(double time, double s) const {
    return memo_.steady && realLevel == memo_.level && realPowerBD == memo_.power && s == memo_.speed &&
           time == memo_.time && EXPBase == memo_.unit;
  }
  bool PowerIsNaN() const { return realPowerBD.IsNaN(); }
  // What BuyLevels(time, s) would do by the cap it kept, where that cap is a whole number of levels (one or
  // more) of a finite price: with the power above that price buy them all (BuyKeptLevels); with the power
  // short of it and a cap of one level nothing (and no log line). Unknown otherwise (a power short of a cap of
  // several levels may still buy some of them). The tick's movers ask this first.
  enum class KeptCap { Unknown, Short, Covered };
  KeptCap ByKeptCap(double time, double s) const {
    const CapMemo& c = capMemo_;
    if (!(c.valid && c.cap >= 1 && c.level == currentLevel() && c.speed == s && c.time == time && c.unit == EXPBase &&
          c.cost.IsFinite()))
      return KeptCap::Unknown;
    const BigValue p = currentPowerBD();
    if (p > c.cost) return KeptCap::Covered;
    return c.cap == 1 && p < c.cost ? KeptCap::Short : KeptCap::Unknown;
  }
  // BuyLevels(time, s) where ByKeptCap(time, s) is Covered: the cap's levels, at the kept price.
  double BuyKeptLevels(double s) {
    memo_.steady = false;
    return Purchase(currentLevel(), currentPowerBD(), capMemo_.cap, capMemo_.cost, s, capMemo_.time);
  }
  // A batch's later ticks for a module whose kept cap is a whole number of levels of a finite price: each tick
  // adds `fed` (its weapon's power, zero for none) and `own` to the power, then buys the cap's levels where the
  // power is above their price, as the tick's movers do one tick at a time. Worked out on copies, and kept
  // only where every one of the `ticks` ticks (at most 64) stays so: no power that is not a number, none
  // exactly at the price, none short of the price of a cap of several levels (which may buy some of them), no
  // price that is not finite. Then bit t of `bought` tells that tick t bought the cap, whose share outside the
  // module (ShareKeptLevels) the caller adds in its place among the other modules'; otherwise false, and
  // nothing changed.
  bool RunKeptTicks(int ticks, const BigValue& fed, const BigValue& own, double time, double s, std::uint64_t& bought);
  // RunKeptTicks in two steps: the run worked out (false where it would be refused, the module untouched),
  // then taken.
  struct KeptRun {
    double level = 0;
    BigValue power, cost, value;
    std::uint64_t bought = 0;
    double speed = 0, gained = 0;
    BigValue gainedBD;
    bool keptGain = false;
  };
  bool PlanKeptTicks(int ticks, const BigValue& fed, const BigValue& own, double time, double s, KeptRun& run) const;
  void TakeKeptRun(const KeptRun& run);
  // What a purchase of k levels at speed s gives outside the module: soul progress and, for an attack module,
  // the hero's offense and defense totals and the achievements' sums. `gainedBD` is BigValue(gained).
  void ShareLevels(double k, double s, double gained, const BigValue& gainedBD);
  // ShareLevels of one of RunKeptTicks' purchases: the kept cap's levels and their gain.
  void ShareKeptLevels(double s) { ShareLevels(KeptLevels(), s, KeptGain(), KeptGainBD()); }
  // That purchase's levels, their gain and the gain's big number (after RunKeptTicks bought).
  double KeptLevels() const { return capMemo_.cap; }
  double KeptGain() const { return gainMemo_.gained; }
  const BigValue& KeptGainBD() const { return gainMemo_.big; }
  // SetCurrentPowerBD(currentPowerBD() + p).
  void AddPowerBD(const BigValue& p) { SetCurrentPowerBD(currentPowerBD() + p); }
  void ShowOnTab();
  struct BonusFactor {
    BigValue value;
    bool divides = false;  // the value divides instead of multiplying
  };
  // `factorsVersion` names the factor list: the same number, the same factors.
  void RefreshBonus(const BonusFactor* factors, std::size_t count, bool factorsFinite, std::uint64_t factorsVersion);
  // The bonus from the value and every bonus source, recomputed by each update.
  BigValue BonusOf(const BigValue& value) const;
  // The factors BonusOf multiplies the value by, in its order, leaving out each factor of exactly 1 (a
  // product by 1 is exact): the same for every module. Returns how many of the `out` slots it filled.
  std::size_t BonusFactors(BonusFactor (&out)[kBonusFactors]) const;
  // The value a level would add, for the detail panel (without the school, companion, alchemy and minion
  // factors of the bonus).
  double CalcBaseValue() const;

  // The saved form (the legacy doubles stay 0) and back. A record's big values are normalised here; a
  // legacy double above 0 takes the place of its big value; a value that is not finite (and a negative
  // level) is not taken.
  std::shared_ptr<TrainingData> ToData() const;
  void FromData(const TrainingData* loadData);
  // Start of the scene: a module at level 0 or below starts empty.
  void SetUp();
  void Reset();  // reincarnation: level 0, value, mana, power and bonus 0

  // The module's mana label and bar, as of its last update while the spells tab was shown: the mana the
  // label shows (its text is built where a screen shows it) and the bar.
  std::optional<BigValue> trainingMana;
  float trainingSlider = 0;

  // The offset of the stored fields. Zero: any other additive offset would cost the big values their low
  // digits (power 35 read back as 35.0000000002), and an update must buy n levels with power that is exactly
  // the price of n, which an inexact read breaks at every triangular number.
  static constexpr double kOffset = 0;

 private:
  static inline const BigValue kOffsetBD{kOffset};
  // A stored field and its value. With the offset at zero they are the same number: adding the big zero gives
  // back, bit for bit, every value in normal form (all the big-number operations give, and a load normalises
  // what it reads), so the additions are left out. Only a zero of another form (negative, or with an exponent)
  // would have come out as the canonical zero.
  static BigValue Shifted(const BigValue& v) {
    if constexpr (kOffset == 0)
      return v;
    else
      return v + kOffsetBD;
  }
  static BigValue Unshifted(const BigValue& stored) {
    if constexpr (kOffset == 0)
      return stored;
    else
      return stored - kOffsetBD;
  }
  void LogPowerNaN(const BigValue& v) const;
  // Whether the power stands so far above every price of a span of RunKeptTicks (the level and cap as kept,
  // `fed` and `own` added each tick) that each tick buys the cap and paying it leaves the power unchanged.
  bool FarAbovePrices(int ticks, const BigValue& fed, const BigValue& own) const;
  // BuyLevels' purchase of k levels for `cost` from level L and power P (both as they stand), with the cap
  // memo valid for them.
  double Purchase(double L, BigValue P, double k, BigValue cost, double s, double time);
  BigValue realValueBD{kOffset}, realManaBD{kOffset}, realPowerBD{kOffset};
  double realLevel = kOffset;
  BigValue realBonusBD{kOffset};
  // The inputs of the last purchase that bought nothing and logged nothing (BuyLevels), as stored, and the
  // last bonus made (RefreshBonus) with what it was made from.
  struct Memo {
    bool steady = false;
    double level = 0, speed = 0, time = 0, unit = 0;
    BigValue power;
  } memo_;
  struct CapMemo {
    bool valid = false;
    double level = 0, speed = 0, time = 0, unit = 0;
    double cap = 0;
    BigValue cost;  // LevelCost(level, cap)
  } capMemo_;
  struct GainMemo {
    double gained = 0;
    BigValue big;  // BigValue(gained)
  } gainMemo_;
  struct BonusMemo {
    bool valid = false;
    std::uint64_t factors = 0;  // the manager's count of factor lists that differed from the one before
    BigValue value, bonus;
  } bonusMemo_;
};

}  // namespace vork
