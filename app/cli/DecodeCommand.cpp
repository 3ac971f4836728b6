// vork-cli decode FILE: reads a save string with the game's own reader and prints its metadata and record as
// JSON, or the reader's log lines and a non-zero exit when it refuses the save.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

#include "platform/FileSystem.h"
#include "save/format/GameDataJson.h"
#include "save/format/LoadedGame.h"
#include "save/format/SaveLog.h"

namespace vork::cli {

int DecodeCommand(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: vork-cli decode FILE\n");
    return 2;
  }
  // Regular files only, and no larger than the game reads: a directory, a pipe or a device is refused
  // with its reason instead of being read as an empty or endless save string. The type is checked before
  // the file is opened, as opening a pipe would wait for a writer.
  std::error_code ec;
  const auto type = std::filesystem::status(argv[2], ec).type();
  if (type != std::filesystem::file_type::regular && type != std::filesystem::file_type::not_found) {
    std::fprintf(stderr, "Cannot read %s: not a regular file\n", argv[2]);
    return 2;
  }
  const platform::FileText text = platform::DiskFileSystem(std::filesystem::current_path().string()).ReadText(argv[2]);
  if (!text.status) {
    std::fprintf(stderr, "%s\n", text.status.error.c_str());
    return 2;
  }

  // The reader's lines are the reasons of a refusal: show them on stderr.
  const auto previous = SaveLog::SetSink([](SaveLog::LogLevel, std::string_view line) { std::cerr << line << '\n'; });
  LoadedGame slot;
  slot.LoadCombinedSave(text.text);
  SaveLog::SetSink(previous);
  if (!slot.ValidSave() || !slot.metaData) {
    std::fprintf(stderr, "save refused: %s\n", ToString(slot.LoadResult()).c_str());
    return 1;
  }
  nlohmann::ordered_json out;
  out["metaData"] = ToJson(*slot.metaData);
  out["record"] = ToJson(*slot.mainData);
  std::cout << out.dump(1) << '\n';
  return 0;
}

}  // namespace vork::cli
