// Triangular numbers, which price bulk buys whose cost grows one step per level, and the test that keeps
// keyboard shortcuts quiet while the player types.
#pragma once

#include "platform/BigValue.h"
#include "platform/Input.h"

namespace vork::Utils {

// level × (level + 1) / 2, for fractional levels too (2.5 -> 4.375); nothing is rounded or clamped.
inline double Triangle(double level) { return (level + 1.0) * level * 0.5; }  // inline: the tower's every tick
BigValue Triangle(const BigValue& level);

// The level whose triangular number is n, √(2n + 0.25) − 0.5, fractional: the caller floors or rounds it.
// NaN for n below −0.125.
double ReverseTriangle(double n);
BigValue ReverseTriangle(const BigValue& n);

// True while a text input field holds the selection; shortcut keys must not act then.
bool IsUIElementActive(const platform::Input& input);

}  // namespace vork::Utils
