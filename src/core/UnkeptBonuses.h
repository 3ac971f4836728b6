// Inputs of the hub's rates and needs that their features do not keep yet. Each reader gives the value the
// feature starts with, so the products stay neutral until the feature lands; then its reader becomes a
// plain read of the feature's field (or query) and goes from here.
#pragma once

namespace vork::Unkept {

// MinionMain's equipment sums (percent; 0 without gear).
inline double PullManaRefill() { return 0; }
inline double PullManaPower() { return 0; }
inline double PullHellManaRefill() { return 0; }
inline double PullManaCapRate() { return 0; }
// CookingMain's line buffs (fractions; 0 while no buff runs).
inline double Line4Buff() { return 0; }
inline double Line5Buff() { return 0; }
inline double Line13Buff() { return 0; }
inline double Line16Buff() { return 0; }
// PowerMana's generator percentages (100 with empty essence pools).
inline double ManaRefillCurrent() { return 100; }
inline double ManaRefillPermanent() { return 100; }
inline double ManaPowerCurrent() { return 100; }
inline double ManaPowerPermanent() { return 100; }
// ClassesMain's class experience multipliers of the main and the sub class.
inline double ClassesMulti() { return 1; }
inline double SubClassesMulti() { return 1; }
// WaifuMain.GetBonusMultiMood(id, offline) and AlchemyLab.GetBonusValue(id, false): 1 without companions
// and without completed mixes.
inline double Mood(int /*bonusId*/, bool /*offline*/) { return 1; }
inline double Alch(int /*bonusId*/) { return 1; }

}  // namespace vork::Unkept
