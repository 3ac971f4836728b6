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

// M: the multiplier of every boost's demons (stored each frame as the classes' ...Bonus field). `timeAway`: the
// special cooking row 1 at its average over the time away, as the offline pass takes it.
double Multiplier(const GameManager& gm, bool timeAway = false);
// T: the trade factor of the mana, stats and income boosts (not the all-boost).
double TradeFactor(const GameManager& gm);
// P: the permanent demons of the all-boost, its own demons included.
double PermanentDemons(const GameManager& gm);

// What the boosts make of their demons, with F a meditation bonus / 100: play's frame and the time away both
// take these. A mana boost's n demons give 2 n M T F flat and n / 10 M T F + 100 percent.
struct ManaBoostPowers {
  double flat, percent;
};
ManaBoostPowers ManaBoost(double demons, double M, double T, double F);
// The all-boost's P permanent demons give mana (flat and percent), stats and income, each a fifth of a boost's.
struct AllBoostPowers {
  double mana, mana100, stats, income;
};
AllBoostPowers AllBoost(double P, double M, double Fm, double Fs, double Fi);
// A gold or experience boost's n demons: n / 20 M T F + 100 percent.
double IncomeBoost(double demons, double M, double T, double F);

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
