// Number texts in the .NET numeric patterns the game uses, invariant culture ("," groups, "." decimals).
//
// Conversion follows the original runtime (Mono / .NET Framework): a double is first taken to 15 significant
// digits (a float to 7), and the pattern then rounds those digits half away from zero. So 2.5 in "F0" is "3",
// 1e15 in the default form is "1E+15", and -0.001 in "N2" is "0.00" (a value that rounds to zero loses its sign).
//
// Standard patterns: "G"/"Gn" (general; default of ToString()), "R", "Fn", "Nn", "En", "Dn" (integers only).
// Custom patterns: digit placeholders "0" and "#", one "." and "," (grouping between placeholders, or
// division by 1,000 right before the point), with literal text before and after the digits ('x', "x", \x).
// NaN is "NaN", infinities "Infinity" and "-Infinity", whatever the pattern.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vork {

// double.ToString(pattern); an empty pattern is the default form ("G", 15 significant digits).
std::string FormatDouble(double value, std::string_view pattern = {});

// float.ToString(pattern): as FormatDouble with 7 significant digits.
std::string FormatFloat(float value, std::string_view pattern = {});

// int.ToString(pattern) / long.ToString(pattern): every digit is kept.
std::string FormatInt(std::int64_t value, std::string_view pattern = {});

}  // namespace vork
