// Inputs of the hub's rates and needs that their features do not keep yet. Each reader gives the value the
// feature starts with, so the products stay neutral until the feature lands; then its reader becomes a
// plain read of the feature's field (or query) and goes from here.
#pragma once

namespace vork::Unkept {

// AlchemyLab.GetBonusValue(id, offline): 1 without completed mixes.
inline double Alch(int /*bonusId*/) { return 1; }
inline double Alch(int /*bonusId*/, bool /*offline*/) { return 1; }

}  // namespace vork::Unkept
