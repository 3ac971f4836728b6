// The synergy layers' curves as plain functions of a layer number (1 to 21) and a level or a pow: what a level
// needs, what a cycle needs, what the pow is worth. The live chain and the time-away replay both use them.
#pragma once

namespace vork::synergy {

// Experience the level after `level` needs, as a level-up sets it: k × L rounded up to level 1000, then a power
// of 1000 k that is kept unrounded.
double ExpTargetAt(int n, double level);
// Progress one cycle needs at `level`, as a level-up sets it: 10 less per level, never below a tenth.
double ProgressTargetAt(int n, double level);
// The same as the time-away refresh figures it (its own k for layer 18, and a tenth from exactly 90 k on).
double RefreshProgressTargetAt(int n, double level);
// The layer's bonus at `pow`: linear up to 1000 pow, where it equals the layer's scale, then doubling each
// time pow grows by the layer's base.
double BonusAt(int n, double pow);

}  // namespace vork::synergy
