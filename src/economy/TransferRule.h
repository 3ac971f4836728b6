// The one rule by which every add and lower button of the game moves the transfer amount
// (GameManager::ManaInputBD): if the source holds at least the amount, exactly the amount moves, otherwise
// the whole source. A pool kept as a double moves min(amount, the largest double) converted to a double;
// the comparison is always made between big values. A feature's own limits (a capacity, a cap) are applied
// by the feature to what these return.
//
// Every add and lower button, including those of features built later (spells, training, the generator,
// labs, troops, any placement), moves the amount through Move, or through Movable where the feature limits
// the result first; none compares the amount with a pool on its own. An add moves from the free pool into
// the feature, a lower the other way: Move(free, placed, amount) and Move(placed, free, amount).
#pragma once

#include "platform/BigValue.h"

namespace vork::TransferRule {

// What moves out of `held` for `amount`: the amount when held >= amount, else all of held.
BigValue Movable(const BigValue& held, const BigValue& amount);
// The same for a pool kept as a double: the amount is first limited to the largest double.
double Movable(double held, const BigValue& amount);

// Whether a move out of `held` changes it: something to move, and more than the rounding of what is held (a
// transfer amount left at 1e-490 by repeated percentages moves nothing from a pool of millions). An add or
// lower button that would move nothing is drawn disabled.
bool Moves(const BigValue& held, const BigValue& amount);
bool Moves(double held, const BigValue& amount);

// Moves Movable(from, amount) from `from` into `to` and returns it (the lower buttons call it the other way).
BigValue Move(BigValue& from, BigValue& to, const BigValue& amount);
double Move(double& from, double& to, const BigValue& amount);

}  // namespace vork::TransferRule
