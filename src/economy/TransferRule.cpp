/*
 * Decides how much a transfer moves and whether it would show. Both Move and Changes take their
 * amount from Movable, so a button's state and its effect agree.
 */
#include "economy/TransferRule.h"

namespace vork::TransferRule {

BigValue Movable(const BigValue& held, const BigValue& amount) { return held >= amount ? amount : held; }

double Movable(double held, const BigValue& amount) {
  const BigValue limited = amount > BigValue::MaxDouble() ? BigValue::MaxDouble() : amount;
  return BigValue(held) >= limited ? limited.ToDouble() : held;
}

bool Changes(const BigValue& from, const BigValue& to, const BigValue& amount) {
  const BigValue moved = Movable(from, amount);
  return from - moved != from || to + moved != to;
}

bool Changes(double from, double to, const BigValue& amount) { return Shifts(from, to, Movable(from, amount)); }

// Compares after rounding: moving 1 from 1e17 to 1e17 changes neither double, so the result is
// false.
bool Shifts(double from, double to, double moved) { return from - moved != from || to + moved != to; }

BigValue Move(BigValue& from, BigValue& to, const BigValue& amount) {
  const BigValue moved = Movable(from, amount);
  from -= moved;
  to += moved;
  return moved;
}

double Move(double& from, double& to, const BigValue& amount) {
  const double moved = Movable(from, amount);
  from -= moved;
  to += moved;
  return moved;
}

std::string_view WhyNothingMoves(bool sourceEmpty, const BigValue& amount, std::string_view emptySource) {
  // Tested before the source, so a zero amount is the reason given even when the source is empty
  // too.
  if (!(amount > BigValue(0))) return "The transfer amount is 0";
  if (sourceEmpty) return emptySource;
  return "The transfer amount is too small to change these counts";
}

}  // namespace vork::TransferRule
