// Inputs of the hub's rates and needs that their features do not keep yet. Each reader gives the value the
// feature starts with, so the products stay neutral until the feature lands; then its reader becomes a
// plain read of the feature's field (or query) and goes from here.
#pragma once

namespace vork::Unkept {

// CookingMain's line buffs (fractions; 0 while no buff runs).
inline double Line4Buff() { return 0; }
inline double Line5Buff() { return 0; }
inline double Line13Buff() { return 0; }
inline double Line16Buff() { return 0; }
inline double Line7Buff() { return 0; }
inline double Line23Buff() { return 0; }
inline double Line24Buff() { return 0; }
inline double Line2Buff() { return 0; }
inline double Line17Buff() { return 0; }  // ... and the one the reincarnation multiplier reads
// ... and the ones the adventure minion and its factory read.
inline double Line14Buff() { return 0; }
inline double Line21Buff() { return 0; }
inline double Line28Buff() { return 0; }
inline double Line29Buff() { return 0; }
inline double Line30Buff() { return 0; }
inline double Line15Buff() { return 0; }  // ... and the one that lowers the battlefield's waves
inline double Line9Buff() { return 0; }   // ... and the battlefield's troop attack and
inline double Line25Buff() { return 0; }  // Demonic Essence
// ... and the companions' (line 19: slime experience; line 20: training experience).
inline double Line19Buff() { return 0; }
inline double Line20Buff() { return 0; }
inline double Line18Buff() { return 0; }  // ... and the one that raises the plaza's perk gain
inline double Line34Buff() { return 0; }  // ... and the class-experience ones: line 34 the main class's,
inline double Line35Buff() { return 0; }  // line 35 the sub class's
inline double Line33Buff() { return 0; }  // ... and the one that speeds the alchemy lab's mixing

}  // namespace vork::Unkept
