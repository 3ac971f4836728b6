// vork-cli's memory over long runs: the peak resident memory of `vork-cli run` on the mid save for game spans
// ten times apart, as the kernel counts it for the child (wait4's ru_maxrss). The peak stays where the first
// hour puts it however long the run: nothing the runner keeps grows with game time.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <string>
#include <vector>

extern char** environ;

namespace {

// The peak resident memory of one run in MB, or -1 when it did not run to its end.
double PeakMegabytesOfRun(const std::string& seconds) {
  const std::string mid = VORK_FIXTURES_DIR "/mid.txt";
  std::vector<std::string> args{VORK_CLI, "run", "--load", mid, "--fps", "5", "--clock", "2026-03-05T11:00:00"};
  args.insert(args.end(), {"--seconds", seconds});
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, VORK_CLI, &quiet, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&quiet);
  if (spawned != 0) return -1;
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return static_cast<double>(usage.ru_maxrss) / 1024;  // kilobytes on Linux
}

void BM_CliRunPeakMemory(benchmark::State& state) {
  const std::string seconds = std::to_string(state.range(0));
  double peak = -1;
  for (auto _ : state) peak = PeakMegabytesOfRun(seconds);
  if (peak < 0) state.SkipWithError("vork-cli run did not end with exit code 0");
  state.counters["peak_MB"] = peak;
  state.counters["game_hours"] = static_cast<double>(state.range(0)) / 3600;
}
BENCHMARK(BM_CliRunPeakMemory)
    ->Arg(3'600)
    ->Arg(36'000)
    ->Arg(360'000)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

}  // namespace
