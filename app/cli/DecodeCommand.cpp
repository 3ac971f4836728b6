// vork-cli decode FILE: reads a save string with the game's own reader and prints its metadata and record as
// JSON, or why the game refuses it (the reason in words, and the reader's own log lines).
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "CliOptions.h"
#include "platform/FileSystem.h"
#include "save/LoadRefusal.h"
#include "save/SaveManager.h"
#include "save/format/GameDataJson.h"
#include "save/format/LoadedGame.h"
#include "save/format/SaveLog.h"

namespace vork::cli {

int DecodeCommand(int argc, char** argv) {
  for (int i = 2; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "-h" || arg == "--help") return PrintHelp(stdout), kExitDone;
  }
  if (argc != 3) return UsageError("decode", argc < 3 ? "the save FILE is missing" : "give one FILE only");
  const std::string path = argv[2];
  if (path.empty()) return UsageError("decode", "the file name is empty");
  // Regular files only, and no larger than the game reads: a directory, a pipe or a device is refused
  // with its reason instead of being read as an empty or endless save string. The type is checked before
  // the file is opened, as opening a pipe would wait for a writer. A path that cannot be followed (a link in a
  // loop) is left to the read, which names why.
  std::error_code ec;
  const auto type = std::filesystem::status(path, ec).type();
  if (type != std::filesystem::file_type::regular && type != std::filesystem::file_type::not_found &&
      type != std::filesystem::file_type::none) {
    std::fprintf(stderr, "Cannot read %s: not a regular file\n", platform::PathText(path).c_str());
    return kExitUsageOrFile;
  }
  const platform::FileText text = platform::DiskFileSystem(std::filesystem::current_path().string()).ReadText(path);
  if (!text.status) {
    std::fprintf(stderr, "%s\n", text.status.error.c_str());
    return kExitUsageOrFile;
  }

  // The reader's lines are the technical record of a refusal: they go to stderr beside the reason.
  const auto previous = SaveLog::SetSink([](SaveLog::LogLevel, std::string_view line) { std::cerr << line << '\n'; });
  LoadedGame slot;
  const LoadRefusal refusal = SaveManager::ReadSaveString(slot, text.text);
  SaveLog::SetSink(previous);
  if (refusal != LoadRefusal::None || !slot.metaData) {
    std::fprintf(stderr, "save refused: %s\n", std::string(RefusalText(refusal)).c_str());
    return kExitRefused;
  }
  nlohmann::ordered_json out;
  out["metaData"] = ToJson(*slot.metaData);
  out["record"] = ToJson(*slot.mainData);
  std::cout << JsonText(out, 1) << '\n';
  return kExitDone;
}

}  // namespace vork::cli
