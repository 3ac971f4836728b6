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

#include <string_view>

#include "platform/BigValue.h"

namespace vork::TransferRule {

// What moves out of `held` for `amount`: the amount when held >= amount, else all of held.
BigValue Movable(const BigValue& held, const BigValue& amount);
// The same for a pool kept as a double: the amount is first limited to the largest double.
double Movable(double held, const BigValue& amount);

// Whether Move(from, to, amount) changes either pool. The destination counts as much as the source: an
// amount of 1 beside 1e17 free demons leaves the free count as it was but still puts 1 into an empty boost.
// Nothing changes for an amount of 0, an empty source, or an amount below the rounding of both pools.
bool Changes(const BigValue& from, const BigValue& to, const BigValue& amount);
bool Changes(double from, double to, const BigValue& amount);
// The same for a move a feature has worked out itself (limited by a capacity, or rounded).
bool Shifts(double from, double to, double moved);

// Moves Movable(from, amount) from `from` into `to` and returns it (the lower buttons call it the other way).
BigValue Move(BigValue& from, BigValue& to, const BigValue& amount);
double Move(double& from, double& to, const BigValue& amount);

// Why an add or lower button changes nothing, for the hover of the button drawn disabled: `emptySource`
// (say what is missing: "No free demons to add") when the source holds nothing, else what the transfer
// amount lacks.
std::string_view WhyNothingMoves(bool sourceEmpty, const BigValue& amount, std::string_view emptySource);

}  // namespace vork::TransferRule
