// Triangular numbers in double and big-value arithmetic, in the original's order of operations.
#include "core/base/Utils.h"

#include <cmath>

namespace vork::Utils {

BigValue Triangle(const BigValue& level) { return level * (level + BigValue(1.0)) / BigValue(2.0); }

double ReverseTriangle(double n) { return std::sqrt(2.0 * n + 0.25) - 0.5; }

BigValue ReverseTriangle(const BigValue& n) { return Sqrt(n * BigValue(2.0) + BigValue(0.25)) - BigValue(0.5); }

bool IsUIElementActive(const platform::Input& input) { return input.textFieldFocused(); }

}  // namespace vork::Utils
