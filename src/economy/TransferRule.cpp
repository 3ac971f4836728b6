#include "economy/TransferRule.h"

namespace vork::TransferRule {

BigValue Movable(const BigValue& held, const BigValue& amount) { return held >= amount ? amount : held; }

double Movable(double held, const BigValue& amount) {
  const BigValue limited = amount > BigValue::MaxDouble() ? BigValue::MaxDouble() : amount;
  return BigValue(held) >= limited ? limited.ToDouble() : held;
}

bool Moves(const BigValue& held, const BigValue& amount) {
  const BigValue moved = Movable(held, amount);
  return moved > BigValue() && held - moved != held;
}

bool Moves(double held, const BigValue& amount) {
  const double moved = Movable(held, amount);
  return moved > 0 && held - moved != held;
}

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

}  // namespace vork::TransferRule
