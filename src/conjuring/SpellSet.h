// The twenty spells of a scene as the shape sees them, in the order of the spell table: what auto-conjuring,
// offline conjuring, the panel, the reclaim's and the load's tick switches walk.
#pragma once

#include <array>

#include "conjuring/SpellTable.h"

namespace vork {

class ConjuringSpell;
class GameManager;
struct GameSceneManagers;

using SpellSet = std::array<ConjuringSpell*, kSpellCount>;

SpellSet SpellsOf(const GameSceneManagers& m);
SpellSet SpellsOf(const GameManager& gm);  // through the hub's references

}  // namespace vork
