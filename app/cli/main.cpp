// vork-cli: the headless runner. Steps the game scene without a window.
#include <cstdio>
#include <cstring>

#include "platform/BuildInfo.h"

namespace vork::cli {
int DecodeCommand(int argc, char** argv);
}  // namespace vork::cli
namespace vork::cli {
int RunCommand(int argc, char** argv);
}  // namespace vork::cli

int main(int argc, char** argv) {
  if (argc < 2 || std::strcmp(argv[1], "--help") == 0) {
    std::printf(
        "%s headless runner\n"
        "usage: vork-cli run --seconds S [--fps F] [--save FILE] [--load FILE]\n"
        "       vork-cli decode FILE   (a save string's metadata and record as JSON)\n",
        vork::BuildName());
    return argc < 2 ? 2 : 0;
  }
  if (std::strcmp(argv[1], "decode") == 0) return vork::cli::DecodeCommand(argc, argv);
  if (std::strcmp(argv[1], "run") == 0) return vork::cli::RunCommand(argc, argv);
  std::fprintf(stderr, "unknown command: %s\n", argv[1]);
  return 2;
}
