// Rounding and conversions that follow the original runtime's documented algorithms.
#include "platform/CsNumeric.h"

namespace vork::cs {

double Round(double x, int decimals) {
  static constexpr double kPower10[16] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                          1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  if (decimals <= 0) return Round(x);
  if (decimals > 15) decimals = 15;  // .NET refuses more than 15 digits
  // Past 1e16 every double is whole at any scale; .NET leaves such values (and NaN/inf) untouched.
  if (!(std::fabs(x) < 1e16)) return x;
  double power10 = kPower10[decimals];
  return Round(x * power10) / power10;
}

bool TryConvertToInt32(double x, std::int32_t& out) {
  // Same shape as Convert.ToInt32(double): truncate, then settle the remainder half to even.
  if (x >= 0) {
    if (!(x < 2147483647.5)) return false;
    auto result = static_cast<std::int32_t>(x);
    double dif = x - result;
    if (dif > 0.5 || (dif == 0.5 && (result & 1) != 0)) ++result;
    out = result;
    return true;
  }
  if (!(x >= -2147483648.5)) return false;  // also NaN
  auto result = static_cast<std::int32_t>(x);
  double dif = x - result;
  if (dif < -0.5 || (dif == -0.5 && (result & 1) != 0)) --result;
  out = result;
  return true;
}

}  // namespace vork::cs
