// vork: the desktop game. Its options are in CommandLine.cpp (vork -h lists them).
#include <cstdio>
#include <stdexcept>
#include <utility>

#include "CommandLine.h"
#include "DesktopGame.h"

int main(int argc, char** argv) {
  vork::desktop::CommandLine line = vork::desktop::ParseCommandLine(argc, argv);
  std::fputs(line.out.c_str(), stdout);
  std::fputs(line.error.c_str(), stderr);
  if (!line.options) return line.exitCode;
  try {
    vork::desktop::DesktopGame game(std::move(*line.options));
    return game.Run();
  } catch (const std::logic_error& fault) {
    // A fault of the program (a screen element its code binds is missing): say which, instead of aborting.
    std::fprintf(stderr, "vork: %s\n", fault.what());
    return 1;
  }
}
