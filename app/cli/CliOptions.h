// What the runner's commands share: the exit codes, the help, the usage errors and the strict readers of
// option values (decimal numbers only: no hex, no spaces around, no "inf").
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "platform/DateTime.h"

namespace vork::cli {

constexpr int kExitDone = 0;
constexpr int kExitRefused = 1;      // a save the game's reader refuses
constexpr int kExitUsageOrFile = 2;  // a usage error, or a file that cannot be read or written
constexpr int kExitInterrupted = 130;

void PrintHelp(std::FILE* out);
// Prints "vork-cli COMMAND: PROBLEM", the usage lines and where the help is; returns kExitUsageOrFile.
int UsageError(std::string_view command, std::string_view problem);

// A decimal number: [-]digits[.digits][e[+-]digits], nothing around it, finite.
std::optional<double> ParseDecimal(std::string_view text);
// Decimal digits only, within 64 bits.
std::optional<std::uint64_t> ParseWhole(std::string_view text);
// A duration: a decimal number of seconds, or one with the unit s, m, h or d ("3d", "1.5h", "90m").
std::optional<double> ParseDuration(std::string_view text);
// yyyy-MM-ddTHH:mm:ss (a space may stand for the T), a local time.
std::optional<platform::DateTime> ParseClock(std::string_view text);
// The text in double quotes, made safe for the terminal (platform::SafeText: escapes, at most 200 characters).
std::string Quote(std::string_view text);
// 1e12 -> "1,000,000,000,000"; beyond 1e18 or with a fraction: the shortest exact text.
std::string FormatCount(double value);

}  // namespace vork::cli
