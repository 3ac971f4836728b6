// The benchmark fixtures are what they say: the runner's scripted play-through, replayed with the command
// bench/fixtures/README.md gives, writes the committed save to the byte. The sanitizer build, many times
// slower, replays the first twenty minutes (early.txt); the others replay the ten hours (mid.txt) too, and
// the playthrough command's hundred years after them in four stretches of twenty-five (late25.txt ...
// late.txt), each from the committed one before it, side by side: together they pin the whole chain.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>

#include "../support/CliRun.h"

namespace {

namespace fs = std::filesystem;

using vork::test::ReadFileBytes;

void ExpectSucceeds(const std::string& command) {
  const int status = std::system(command.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
}

// The fixture's command for `seconds` of play, its save written in a folder of its own.
std::string Replay(int seconds) {
  const vork::test::TempFolder folder("vork-fixture-");
  ExpectSucceeds("cd '" + folder.dir.string() + "' && '" VORK_CLI "' run --seconds " + std::to_string(seconds) +
                 " --fps 5 --seed 1 --clock 2026-01-01T08:00:00 --play --save replay.txt >/dev/null 2>&1");
  return ReadFileBytes(folder.dir / "replay.txt");
}

// `vork-cli playthrough --only NAME` in a folder of its own, going on from the committed fixture before it
// when `fromCommitted`: the fixture it writes.
std::string PlayThrough(const std::string& name, bool fromCommitted) {
  const vork::test::TempFolder folder("vork-fixture-");
  ExpectSucceeds("'" VORK_CLI "' playthrough --out '" + folder.dir.string() + "' --only " + name +
                 (fromCommitted ? " --from '" VORK_FIXTURES_DIR "'" : "") + " >/dev/null 2>&1");
  return ReadFileBytes(folder.dir / (name + ".txt"));
}

// One case per fixture, so that ctest runs the replays side by side.
struct Fixture {
  const char* name;
  int runSeconds;  // replayed with `run --play` for this long, or 0: written by `playthrough --only name`
  const char* fault;
  bool fromCommitted = false;  // the playthrough goes on from the committed fixture before it
};

// ctest's test names show the case by this, not by its bytes.
void PrintTo(const Fixture& f, std::ostream* out) { *out << f.name << (f.runSeconds > 0 ? " run" : " playthrough"); }

class Fixtures : public testing::TestWithParam<Fixture> {};

TEST_P(Fixtures, TheScriptedPlayThroughReplaysToTheCommittedBytes) {
  const Fixture& f = GetParam();
  const std::string committed = ReadFileBytes(fs::path(VORK_FIXTURES_DIR) / (std::string(f.name) + ".txt"));
  ASSERT_FALSE(committed.empty());
  EXPECT_TRUE((f.runSeconds > 0 ? Replay(f.runSeconds) : PlayThrough(f.name, f.fromCommitted)) == committed) << f.fault;
}

// The sanitizer build, many times slower, replays only the first twenty minutes.
const Fixture kFixtures[] = {
    {"early", 1200, "bench/fixtures/early.txt is not what the script plays: remake it"},
#ifndef VORK_SANITIZED_BUILD
    {"mid", 36000, "bench/fixtures/mid.txt is not what the script plays: remake it"},
    // The playthrough's first late stretch goes on from its own mid, which must be run --play's to the byte.
    {"late25", 0, "bench/fixtures/late25.txt is not what the playthrough plays: remake it"},
    {"late50", 0, "bench/fixtures/late50.txt is not what the playthrough plays from late25.txt: remake it", true},
    {"late75", 0, "bench/fixtures/late75.txt is not what the playthrough plays from late50.txt: remake it", true},
    {"late", 0, "bench/fixtures/late.txt is not what the playthrough plays from late75.txt: remake it", true},
#else
    {"early", 0, "the playthrough's early fixture is not run --play's"},
#endif
};

INSTANTIATE_TEST_SUITE_P(, Fixtures, testing::ValuesIn(kFixtures), [](const testing::TestParamInfo<Fixture>& info) {
  return std::string(info.param.name) + (info.param.runSeconds > 0 ? "Run" : "PlayThrough");
});

}  // namespace
