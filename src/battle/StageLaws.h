// The stage monster of every stage as closed laws of the stage number: its base rewards per kill and its
// combat values. Pure functions; the stage change (GameManager::ChangeStage) and the temple upgrade write
// their results into the fight.
#pragma once

#include <cstdint>

#include "platform/BigValue.h"

namespace vork::StageLaws {

// tb is the temple factor, GameManager::TempleBonus / 100 (1 in a new game). Stage numbers below 1 follow
// the first range's laws; nothing here clamps.
BigValue Gold(std::int32_t n);  // n^1.25
BigValue Exp(std::int32_t n);   // in single precision: 0.5 n, 5 + (n - 10)/4, 15 + (n - 50)/10, 20 + (n - 100)/20
BigValue Def(std::int32_t n, double tb);
BigValue Dmg(std::int32_t n, double tb);
// Dmg + Def, the monster's strength the automatic push weighs the hero against (the damage is worked out once).
BigValue Strength(std::int32_t n, double tb);

}  // namespace vork::StageLaws
