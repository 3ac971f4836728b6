#include "battle/StageLaws.h"

#include "platform/CsNumeric.h"

namespace vork::StageLaws {
namespace {

// k × n − c in the 32-bit arithmetic the bases are formed in, as a big value.
BigValue Base(std::int32_t k, std::int32_t n, std::int32_t c) {
  return BigValue(static_cast<double>(cs::WrapSub(cs::WrapMul(k, n), c)));
}

// The inner laws of stages 11 and above: (15 n − 135)^(1.97 + (n − 9)/100) × tb and its damage twin.
BigValue DefInner(std::int32_t n, double tb) {
  return Pow(Base(15, n, 135), 1.97 + static_cast<double>(n - 9) / 100) * BigValue(tb);
}
BigValue DmgInner(std::int32_t n, double tb) {
  return Pow(Base(20, n, 180), 1.92 + static_cast<double>(n - 9) / 100) * BigValue(tb);
}

// The outer exponents of stages 101 and 301 on, formed in single precision.
double OuterFrom100(std::int32_t n) {
  return static_cast<double>(1.0f + static_cast<float>(cs::WrapSub(n, 100)) / 250.0f);
}
double OuterFrom300(std::int32_t n) {
  return static_cast<double>(1.0f + static_cast<float>(cs::WrapSub(n, 300)) / 300.0f);
}

}  // namespace

BigValue Gold(std::int32_t n) { return Pow(BigValue(static_cast<double>(n)), 1.25); }

BigValue Exp(std::int32_t n) {
  float e;
  if (n <= 10)
    e = 0.5f * static_cast<float>(n);
  else if (n <= 50)
    e = 5.0f + 0.25f * static_cast<float>(n - 10);
  else if (n <= 100)
    e = 15.0f + static_cast<float>(n - 50) / 10.0f;
  else
    e = 20.0f + static_cast<float>(cs::WrapSub(n, 100)) / 20.0f;
  return BigValue(static_cast<double>(e));
}

BigValue Def(std::int32_t n, double tb) {
  if (n <= 10) return Pow(Base(15, n, 0), 1.31) * BigValue(tb);
  if (n <= 100) return DefInner(n, tb);
  if (n <= 300) return Pow(DefInner(n, tb), OuterFrom100(n));
  return Dmg(n, tb) / BigValue(1.5);  // from stage 301 on the defense follows the damage
}

BigValue Dmg(std::int32_t n, double tb) {
  if (n <= 10) return Pow(Base(20, n, 0), 1.41) * BigValue(0.7) * BigValue(tb);
  if (n <= 100) return DmgInner(n, tb);
  BigValue v = Pow(DmgInner(n, tb), OuterFrom100(n));
  if (n <= 300) return v;
  return Pow(v, OuterFrom300(n));
}

BigValue Strength(std::int32_t n, double tb) {
  const BigValue dmg = Dmg(n, tb);
  return dmg + (n > 300 ? dmg / BigValue(1.5) : Def(n, tb));
}

}  // namespace vork::StageLaws
