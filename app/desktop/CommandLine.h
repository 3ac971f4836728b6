// The desktop game's command line: the options it starts with, or why it does not start. Every refusal names
// the option and what is wrong with its value, before a window opens.
#pragma once

#include <optional>
#include <string>

#include "DesktopOptions.h"

namespace vork::desktop {

inline constexpr int kExitUsageOrFile = 2;  // a usage error, or a file that cannot be read or written

// The largest --size: an 8K display. Beyond it a window (and its screenshot) takes gigabytes for nothing.
inline constexpr int kMaxWindowWidth = 7680, kMaxWindowHeight = 4320;

struct CommandLine {
  std::optional<DesktopOptions> options;  // set: the game starts with these
  int exitCode = 0;                       // otherwise the program ends at once with this code,
  std::string out;                        // after printing this on stdout (the help, asked for)
  std::string error;                      // and this on stderr (what is wrong)
};

CommandLine ParseCommandLine(int argc, const char* const* argv);

// The usage lines, the sizes in them taken from the window's limits.
std::string Usage();

}  // namespace vork::desktop
