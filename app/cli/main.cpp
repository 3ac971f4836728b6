// vork-cli: the headless runner. Steps the game without a window (run), plays the benchmark fixtures
// again (playthrough) and reads save strings (decode).
#include <cstdio>
#include <string_view>

#include "CliOptions.h"

namespace vork::cli {
int DecodeCommand(int argc, char** argv);
int RunCommand(int argc, char** argv);
int PlayThroughCommand(int argc, char** argv);
}  // namespace vork::cli

int main(int argc, char** argv) {
  using namespace vork::cli;
  if (argc < 2) return UsageError("", "a command is missing");
  const std::string_view command = argv[1];
  if (command == "-h" || command == "--help" || command == "help") {
    PrintHelp(stdout);
    return kExitDone;
  }
  if (command == "decode") return DecodeCommand(argc, argv);
  if (command == "run") return RunCommand(argc, argv);
  if (command == "playthrough") return PlayThroughCommand(argc, argv);
  return UsageError("", "unknown command " + Quote(command));
}
