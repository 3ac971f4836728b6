// What the four demon-boost classes share: the demon-boost multiplier, the trade factor, the all-boost's
// permanent demons (meditation counts them too) and the add and lower buttons. The inputs of other features
// are reached through the hub.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "economy/DemonDisplay.h"

namespace vork {

class GameManager;

namespace DemonBoosts {

// M: the multiplier of every boost's demons (stored each frame as the classes' ...Bonus field).
double Multiplier(const GameManager& gm);
// T: the trade factor of the mana, stats and income boosts (not the all-boost).
double TradeFactor(const GameManager& gm);
// P: the permanent demons of the all-boost, its own demons included.
double PermanentDemons(const GameManager& gm);

// The buttons of every boost: the transfer amount between the free demons and the boost's `count`.
void Add(GameManager& gm, double& count);
void Lower(GameManager& gm, double& count);
// Whether they change anything; the rows' look asks the same, and says why not.
bool CanAdd(const GameManager& gm, double count);
bool CanLower(const GameManager& gm, double count);
std::string_view WhyNot(const GameManager& gm, double count, bool add);

// A row of the demons tab: the count "N0", the output text, and the automatic assignment's state for the
// boost's choice (1..7).
DemonBoostRowDisplay Row(const GameManager& gm, double count, std::int32_t choice, std::string output);
// "+20" for a flat output and "+1.00%" for a percent output (100 neutral), short forms from a million.
std::string FlatText(double flat, std::int32_t numberFormat);
std::string PercentText(double percent, std::int32_t numberFormat);

}  // namespace DemonBoosts
}  // namespace vork
