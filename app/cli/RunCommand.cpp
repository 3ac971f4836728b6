// vork-cli run: builds the game scene headless, optionally loads a save string first, steps game time at a
// fixed frame delta, prints a short summary and optionally writes the running scene's save string.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "game/AllManagers.h"
#include "game/GameScene.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/Runtime.h"
#include "save/GameDataManager.h"
#include "save/SaveManager.h"
#include "save/format/GameData.h"
#include "save/format/LoadedGame.h"
#include "save/format/SaveError.h"
#include "save/format/SaveLog.h"

namespace vork::cli {
namespace {

struct RunOptions {
  double seconds = -1;
  double fps = 30;
  std::string save;
  std::string load;
};

int Usage() {
  std::fprintf(stderr, "usage: vork-cli run --seconds S [--fps F] [--save FILE] [--load FILE]\n");
  return 2;
}

bool ParseNumber(const char* text, double& out) {
  char* end = nullptr;
  out = std::strtod(text, &end);
  return end != text && *end == '\0' && std::isfinite(out);
}

bool Parse(int argc, char** argv, RunOptions& o) {
  for (int i = 2; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (i + 1 >= argc) return false;
    const char* value = argv[++i];
    if (arg == "--seconds") {
      if (!ParseNumber(value, o.seconds) || o.seconds < 0) return false;
    } else if (arg == "--fps") {
      if (!ParseNumber(value, o.fps) || o.fps <= 0 || o.fps > 1000) return false;
    } else if (arg == "--save") {
      o.save = value;
    } else if (arg == "--load") {
      o.load = value;
    } else {
      return false;
    }
  }
  return o.seconds >= 0;
}

// The record of a save file, verified by the save string's reader; null (reasons on stderr) when refused.
std::shared_ptr<GameData> ReadSave(const std::string& path) {
  // Regular files up to the game's read limit; anything else is refused with its reason (the type before
  // opening: opening a pipe would wait for a writer).
  std::error_code ec;
  const auto type = std::filesystem::status(path, ec).type();
  if (type != std::filesystem::file_type::regular && type != std::filesystem::file_type::not_found) {
    std::fprintf(stderr, "Cannot read %s: not a regular file\n", path.c_str());
    return nullptr;
  }
  const platform::FileText text = platform::DiskFileSystem(std::filesystem::current_path().string()).ReadText(path);
  if (!text.status) {
    std::fprintf(stderr, "%s\n", text.status.error.c_str());
    return nullptr;
  }
  LoadedGame loaded;
  loaded.LoadCombinedSave(text.text);
  return loaded.ValidSave() ? loaded.mainData : nullptr;
}

}  // namespace

int RunCommand(int argc, char** argv) {
  RunOptions options;
  if (!Parse(argc, argv, options)) return Usage();

  const auto previousSink = SaveLog::SetSink([](auto, std::string_view line) { std::cerr << line << '\n'; });
  struct RestoreSink {
    SaveLog::Sink sink;
    ~RestoreSink() { SaveLog::SetSink(std::move(sink)); }
  } restore{previousSink};

  // Read and verify the save before the scene exists: a refused save changes nothing.
  std::shared_ptr<GameData> save;
  if (!options.load.empty()) {
    save = ReadSave(options.load);
    if (!save) {
      std::fprintf(stderr, "load refused: %s is not a valid save; nothing was loaded\n", options.load.c_str());
      return 1;
    }
  }

  platform::Runtime runtime;
  GameScene::Register(runtime);
  runtime.LoadScene(GameScene::kGameSceneName);
  const GameSceneManagers managers = GameScene::Find(runtime);
  GameDataManager* snapshot = managers.Get<GameDataManager>();
  snapshot->SetManagers(managers);
  // Every manager sets its new-game values at start; the save is copied over them afterwards, as the game
  // does one second into the scene. A zero-length frame runs the start step without advancing game time.
  runtime.Step(0.0f);
  if (save && !snapshot->LoadDataFromSnapshot(*save)) {
    std::fprintf(stderr, "load failed: the game scene is incomplete\n");
    return 1;
  }

  const float delta = static_cast<float>(1.0 / options.fps);
  const auto frames = static_cast<std::uint64_t>(std::llround(options.seconds * options.fps));
  for (std::uint64_t f = 0; f < frames; ++f) runtime.Step(delta);

  const GameManager& gm = *managers.Get<GameManager>();
  std::printf("frames %llu, game time %.3f s, timers pending %zu\n", static_cast<unsigned long long>(frames),
              runtime.Time(), runtime.timers().size());
  std::printf("stage %d (max %.0f), mana %s, gold %s, souls %.17g\n", gm.Stage, gm.MaxStage,
              gm.CurrentManaBD.ToString().c_str(), gm.GoldCurrentBD.ToString().c_str(), gm.CurrentSoul());

  if (!options.save.empty()) {
    auto record = snapshot->GetDataSnapshot();
    if (!record) return 1;
    std::string text;
    try {
      SaveManager saves;
      // A save carries the wall clock's local time: the game hands the time since then to offline progress.
      text = saves.BuildSaveString(*record, platform::DesktopClock().LocalNow());
    } catch (const SaveError& e) {
      std::fprintf(stderr, "save failed: %s\n", e.what());
      return 1;
    }
    platform::DiskFileSystem files(std::filesystem::current_path().string());
    const platform::FileStatus written = files.WriteText(options.save, text);  // temporary file, then rename
    if (!written) {
      std::fprintf(stderr, "save failed: %s\n", written.error.c_str());
      return 1;
    }
    std::printf("saved %zu characters to %s\n", text.size(), options.save.c_str());
  }
  return 0;
}

}  // namespace vork::cli
