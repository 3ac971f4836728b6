// The standard headers nearly every file of the game library includes, parsed once per build (VORK_PCH).
#pragma once
#pragma GCC system_header

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>
