// vork-cli run: the game headless, started as a player starts it. The save file given with --load is the
// local save the pre-loader finds; the preselected save is loaded (a new game when there is none), the game
// scene runs S seconds of game time at a fixed frame delta, and --save writes the running game's save string.
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "CliOptions.h"
#include "RunClock.h"
#include "RunServices.h"
#include "core/GameManager.h"
#include "game/GameScene.h"
#include "game/ScriptedPlayer.h"
#include "game/StartUpRun.h"
#include "game/registry/GameSceneManagers.h"
#include "offline/TimeSpanComponent.h"
#include "online/AuthIAPStorage.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/Runtime.h"
#include "platform/Services.h"
#include "platform/SocketIoClient.h"
#include "save/LoadRefusal.h"
#include "save/SaveManager.h"
#include "save/format/LoadedGame.h"
#include "save/format/SaveLog.h"

namespace vork::cli {
namespace {

// The most frames one run steps: about 38 days of game time at 30 frames a second.
constexpr double kMaxFrames = 100'000'000;
// Frames the runner waits after the load for the offline pass (it comes after five).
constexpr int kFramesToOfflinePass = 300;

volatile std::sig_atomic_t gInterrupted = 0;
void OnInterrupt(int /*signal*/) { gInterrupted = 1; }

struct RunOptions {
  std::optional<double> seconds;
  std::optional<double> fps;
  std::optional<double> away;
  std::optional<std::string> save, load, clock, server, serverCa;
  std::optional<std::uint64_t> seed;
  bool log = false;  // the game's own log lines on stderr too
  bool play = false;
};

// Usage errors end with exit code 2 and say what is wrong.
std::optional<std::string> Parse(int argc, char** argv, RunOptions& o) {
  for (int i = 2; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--log") {
      if (o.log) return std::string("--log is given twice");
      o.log = true;
      continue;
    }
    if (arg == "--play") {
      if (o.play) return std::string(arg) + " is given twice";
      o.play = true;
      continue;
    }
    if (i + 1 >= argc) {
      const bool known = arg == "--seconds" || arg == "--fps" || arg == "--save" || arg == "--load" ||
                         arg == "--clock" || arg == "--seed" || arg == "--away" || arg == "--server" ||
                         arg == "--server-ca";
      return known ? std::string(arg) + ": the value is missing" : "unknown option " + Quote(arg);
    }
    const std::string_view value = argv[++i];
    const auto once = [&](bool given) -> std::optional<std::string> {
      if (given) return std::string(arg) + " is given twice";
      return std::nullopt;
    };
    std::optional<std::string> problem;
    if (arg == "--seconds") {
      if ((problem = once(o.seconds.has_value()))) return problem;
      const auto v = ParseDecimal(value);
      if (!v) return "--seconds: " + Quote(value) + " is not a number (decimal digits, e.g. 60 or 1.5e3)";
      if (*v < 0) return "--seconds: " + std::string(value) + " is below 0";
      o.seconds = v;
    } else if (arg == "--fps") {
      if ((problem = once(o.fps.has_value()))) return problem;
      const auto v = ParseDecimal(value);
      if (!v) return "--fps: " + Quote(value) + " is not a number (decimal digits, e.g. 30)";
      // As the desktop can run: a fraction of a frame a second would stretch a short run past any span check.
      if (!(*v >= 1 && *v <= 1000)) return "--fps: " + std::string(value) + " is out of range (1 to 1000)";
      o.fps = v;
    } else if (arg == "--save" || arg == "--load") {
      std::optional<std::string>& target = arg == "--save" ? o.save : o.load;
      if ((problem = once(target.has_value()))) return problem;
      if (value.empty()) return std::string(arg) + ": the file name is empty";
      target = std::string(value);
    } else if (arg == "--clock") {
      if ((problem = once(o.clock.has_value()))) return problem;
      if (!ParseClock(value)) return "--clock: " + Quote(value) + " is not a local date and time (yyyy-MM-ddTHH:mm:ss)";
      o.clock = std::string(value);
    } else if (arg == "--away") {
      if ((problem = once(o.away.has_value()))) return problem;
      const auto v = ParseDuration(value);
      if (!v) return "--away: " + Quote(value) + " is not a duration (e.g. 3d, 5h, 90m, 45s or seconds)";
      if (*v < 0) return "--away: " + std::string(value) + " is below 0";
      o.away = v;
    } else if (arg == "--server" || arg == "--server-ca") {
      std::optional<std::string>& target = arg == "--server" ? o.server : o.serverCa;
      if ((problem = once(target.has_value()))) return problem;
      if (arg == "--server" && !platform::ServerUrl::Parse(value))
        return "--server: " + Quote(value) + " is not a game server address (ws://host:port or wss://host:port)";
      target = std::string(value);
    } else if (arg == "--seed") {
      if ((problem = once(o.seed.has_value()))) return problem;
      const auto v = ParseWhole(value);
      if (!v) return "--seed: " + Quote(value) + " is not a whole number (decimal digits)";
      o.seed = v;
    } else {
      return "unknown option " + Quote(arg);
    }
  }
  if (o.away) {
    if (!o.load) return "--away needs the save to load (--load FILE)";
    if (o.clock) return "--away sets the clock from the save's time: leave out --clock";
    if (!o.seconds) o.seconds = 0;
  }
  if (o.serverCa) {
    if (!o.server) return std::string("--server-ca needs the game server (--server URL)");
    if (const auto problem = platform::CaFileProblem(*o.serverCa)) return "--server-ca: " + *problem;
  }
  if (!o.seconds) return "--seconds is required";
  const double fps = o.fps.value_or(30);
  const double frames = std::round(*o.seconds * fps);
  if (frames > kMaxFrames) {
    return "--seconds: " + FormatCount(*o.seconds) + " s at " + FormatCount(fps) + " frames a second is " +
           FormatCount(frames) + " frames; a run steps at most " + FormatCount(kMaxFrames) +
           " frames, so it would not finish";
  }
  return std::nullopt;
}

// A target that cannot be written is found before the run, not after it: what is there must be a regular file
// or a link to one (a pipe, a device or a folder is never replaced), in a writable folder, with a name that
// leaves room for the temporary file's. Temporaries that killed runs left beside it are removed.
std::optional<std::string> CheckSaveTarget(const std::string& path) {
  platform::DiskFileSystem files(std::filesystem::current_path().string());
  std::string target;
  const platform::FileStatus replaceable = files.CheckReplaceable(path, &target);
  if (!replaceable) return "--save: " + replaceable.error;
  files.RemoveStaleTemporaries(target);
  return std::nullopt;
}

// The --load file's text, checked by the game's own reader before anything runs.
int ReadLoadFile(const std::string& path, std::string& text, platform::DateTime& saveTime) {
  std::error_code ec;
  const auto type = std::filesystem::status(path, ec).type();
  if (type != std::filesystem::file_type::regular && type != std::filesystem::file_type::not_found &&
      type != std::filesystem::file_type::none) {  // none: a link in a loop, which the read names
    std::fprintf(stderr, "vork-cli run: cannot read %s: not a regular file\n", platform::PathText(path).c_str());
    return kExitUsageOrFile;
  }
  const platform::FileText file = platform::DiskFileSystem(std::filesystem::current_path().string()).ReadText(path);
  if (!file.status) {
    std::fprintf(stderr, "vork-cli run: %s\n", file.status.error.c_str());
    return kExitUsageOrFile;
  }
  LoadedGame slot;
  const LoadRefusal refusal = SaveManager::ReadSaveString(slot, file.text);
  if (refusal != LoadRefusal::None) {
    std::fprintf(stderr, "load refused: %s is not a valid save: %s; nothing was run\n",
                 platform::PathText(path).c_str(), std::string(RefusalText(refusal)).c_str());
    return kExitRefused;
  }
  text = file.text;
  saveTime = slot.mainData->SaveTime;
  return kExitDone;
}

// Which save the run plays, and that save's summary as the pre-loader showed it.
std::string PlayedSaveText(const StartUpShown& shown) {
  if (!shown.hadSave) return "No save: a new game";
  const bool online = shown.current == "<= Online";
  std::string summary = online ? shown.online : shown.offline;
  while (!summary.empty() && summary.back() == '\n') summary.pop_back();
  return std::string(online ? "Playing the online save" : "Playing the local save") + "\n" + summary;
}

// "  42.0% of 86400 s of game time" on a terminal, once the run has taken a second of wall time.
class Progress {
 public:
  explicit Progress(double total) : total_(total), shown_(::isatty(STDERR_FILENO) == 1) {}
  ~Progress() { Clear(); }
  void Update(double done) {
    if (!shown_) return;
    const auto now = std::chrono::steady_clock::now();
    if (now - start_ < std::chrono::seconds(1) || now - last_ < std::chrono::milliseconds(200)) return;
    last_ = now;
    std::fprintf(stderr, "\r  %5.1f%% of %s s of game time (Ctrl-C stops without saving)", 100 * done / total_,
                 FormatCount(total_).c_str());
    std::fflush(stderr);
    printed_ = true;
  }
  void Clear() {
    if (printed_) std::fprintf(stderr, "\r\033[K");
    printed_ = false;
  }

 private:
  double total_;
  bool shown_;
  bool printed_ = false;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now(), last_{};
};

}  // namespace

int RunCommand(int argc, char** argv) {
  for (int i = 2; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "-h" || arg == "--help") return PrintHelp(stdout), kExitDone;
  }
  RunOptions options;
  if (const auto problem = Parse(argc, argv, options)) return UsageError("run", *problem);
  if (options.save) {
    if (const auto problem = CheckSaveTarget(*options.save)) return UsageError("run", *problem);
  }
  // The game's log lines go to stderr with --log only; the runner's own lines (progress, result, refusals with
  // their reason) always do.
  const bool log = options.log;
  const auto previousSink = SaveLog::SetSink([log](auto, std::string_view line) {
    if (log) std::cerr << line << '\n';
  });
  struct RestoreSink {
    SaveLog::Sink sink;
    ~RestoreSink() { SaveLog::SetSink(std::move(sink)); }
  } restore{previousSink};
  std::string saveText;
  platform::DateTime saveTime{};
  if (options.load) {
    if (const int code = ReadLoadFile(*options.load, saveText, saveTime); code != kExitDone) return code;
  }

  gInterrupted = 0;
  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  struct sigaction previousAction {};
  sigaction(SIGINT, &action, &previousAction);
  struct RestoreSignal {
    struct sigaction action;
    ~RestoreSignal() { sigaction(SIGINT, &action, nullptr); }
  } restoreSignal{previousAction};

  platform::ServiceBundle services = MakeRunServices(options.seed.value_or(1));
  const auto& recentLog = static_cast<const RecentLog&>(*services.log);
  // Away: the clock starts that long after the save was written and stands still until the offline pass
  // has run, so the pass sees exactly the time asked for.
  std::optional<platform::DateTime> start = options.clock ? ParseClock(*options.clock) : std::nullopt;
  if (options.away) start = platform::DateTime{saveTime.ticks, platform::DateTimeKind::Local}.AddSeconds(*options.away);
  auto clock = std::make_unique<RunClock>(start);
  RunClock& runClock = *clock;
  services.clock = std::move(clock);
  // The save file the pre-loader finds is the --load file, in the run's own data folder (in memory): what
  // the game writes there meanwhile (its autosaves) stays in the run.
  if (options.load) services.files->WriteText("VORKSave.txt", saveText);
  platform::Runtime runtime(std::move(services));
  platform::Runtime::SetCurrent(&runtime);
  if (options.server) {
    online::ServerSettings server;
    server.socket.url = *options.server;
    server.socket.caFile = options.serverCa.value_or("");
    // Why the game server cannot be reached is the runner's own line, told as it happens.
    online::AuthIAPStorage::Install(runtime, server).onConnectionProblem = [](const std::string& line) {
      std::fprintf(stderr, "%s\n", line.c_str());
    };
  }

  const double fps = options.fps.value_or(30);
  const float delta = static_cast<float>(1.0 / fps);
  const auto passRan = [&runtime] {
    const TimeSpanComponent* offline = runtime.FindFirst<TimeSpanComponent>();
    return offline != nullptr && offline->Passes > 0;
  };
  const auto clockMoves = [&] { return !options.away || passRan(); };
  // Ctrl-C ends the start-up at its next frame: with a game server it may wait for an answer for seconds.
  struct Interrupted {};
  StartUpShown shown;
  try {
    shown = RunStartUp(runtime, delta, [&] {
      if (gInterrupted) throw Interrupted{};
      if (clockMoves()) runClock.Advance(delta);
    });
  } catch (const Interrupted&) {
  }
  if (gInterrupted) {
    std::fprintf(stderr, "interrupted during the start-up: nothing was saved\n");
    return kExitInterrupted;
  }
  std::printf("%s\n", PlayedSaveText(shown).c_str());
  if (!shown.message.empty()) std::printf("%s\n", shown.message.c_str());
  std::fflush(stdout);  // the start-up is over: what it showed comes out before the long part
  SaveManager* saves = GameSceneSaves(runtime);
  if (saves == nullptr || !saves->StartUpDone()) {
    std::fprintf(stderr, "vork-cli run: the game scene did not start\n");
    return kExitUsageOrFile;
  }
  if (shown.hadSave && !shown.loaded) {
    std::fprintf(stderr, "load refused: the save could not be copied into the game; nothing was run\n");
    return kExitRefused;
  }
  if (options.away) {
    // The pass runs five hub frames after the load.
    for (int f = 0; f < kFramesToOfflinePass && !passRan(); ++f) runtime.Step(delta);
    const TimeSpanComponent* offline = runtime.FindFirst<TimeSpanComponent>();
    if (offline == nullptr || offline->Passes == 0) {
      std::fprintf(stderr, "vork-cli run: the offline pass did not run\n");
      return kExitUsageOrFile;
    }
    std::printf("%s\n", PlainText(offline->OfflineText).c_str());
    std::fflush(stdout);
  }

  const auto frames = static_cast<std::uint64_t>(std::llround(*options.seconds * fps));
  std::optional<ScriptedPlayer> player;
  if (options.play) player.emplace(GameScene::Find(runtime));
  std::int64_t playedSeconds = 0;
  Progress progress(*options.seconds);
  for (std::uint64_t f = 0; f < frames; ++f) {
    if (gInterrupted) {
      progress.Clear();
      std::fprintf(stderr, "interrupted after %.3f s of game time: nothing was saved\n", f / fps);
      return kExitInterrupted;
    }
    runtime.Step(delta);
    runClock.Advance(delta);
    // The script acts once every whole second of game time, after that second's last frame.
    if (player) {
      for (const auto second = static_cast<std::int64_t>(std::floor(static_cast<double>(f + 1) / fps));
           playedSeconds < second;)
        player->EverySecond(++playedSeconds);
    }
    progress.Update(static_cast<double>(f + 1) / fps);
  }
  progress.Clear();

  const GameSceneManagers managers = GameScene::Find(runtime);
  const GameManager& gm = *managers.Get<GameManager>();
  std::printf("frames %llu, game time %.3f s, timers pending %zu\n", static_cast<unsigned long long>(frames),
              *options.seconds, runtime.timers().size());
  std::printf("stage %d (max %.0f), mana %s, gold %s, souls %.17g\n", gm.Stage, gm.MaxStage,
              gm.CurrentManaBD.ToString().c_str(), gm.GoldCurrentBD.ToString().c_str(), gm.CurrentSoul());

  if (options.save) {
    const std::uint64_t mark = recentLog.Written();
    const std::optional<std::string> text = saves->BuildCurrentSaveString();
    // A Ctrl-C after the last frame still means nothing is saved: it is asked once more before the write.
    if (gInterrupted) {
      std::fprintf(stderr, "interrupted at the end of the run: nothing was saved\n");
      return kExitInterrupted;
    }
    if (!text) {
      std::fputs(SaveFailedText(recentLog, mark, options.log).c_str(), stderr);
      return kExitUsageOrFile;
    }
    // Looked at again: what is there may have changed during the run.
    if (const auto problem = CheckSaveTarget(*options.save)) {
      std::fprintf(stderr, "save failed: %s\n", problem->c_str());
      return kExitUsageOrFile;
    }
    platform::DiskFileSystem files(std::filesystem::current_path().string());
    const platform::FileStatus written = files.WriteText(*options.save, *text);  // temporary file, then rename
    if (!written) {
      std::fprintf(stderr, "save failed: %s\n", written.error.c_str());
      return kExitUsageOrFile;
    }
    std::printf("saved %zu characters to %s\n", text->size(), platform::PathText(*options.save).c_str());
  }
  return kExitDone;
}

}  // namespace vork::cli
