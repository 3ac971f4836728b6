// vork-cli as a user meets it: precise usage errors with exit code 2, -h with the exit codes, refused saves
// with exit code 1 and a reason in words, a round trip through a real start-up and load, the same bytes from
// the same seed and clock, the game's whole log of a long run with --log, runs that could not finish refused, and
// Ctrl-C that stops without a half save.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "../support/CliRun.h"
#include "../support/Fixture.h"
#include "save/SaveManager.h"
#include "save/format/GameData.h"
#include "save/format/LoadedGame.h"

namespace {

namespace fs = std::filesystem;

using Result = vork::test::CliResult;

// Each test runs vork-cli in a folder of its own.
struct RunnerFixture : vork::test::CliFolder {
  // The prefix names the folder the base class makes; the tests put their files in `dir` and then
  // name them to vork-cli by relative path.
  RunnerFixture() : CliFolder("vork-cli-") {}
};

// `says` is matched as a part of the output, so a row may give just the telling fragment of a
// longer message; each refusal must also point to -h.
TEST_F(RunnerFixture, EveryUsageErrorSaysWhatIsWrongAndExitsWithTwo) {
  struct Case {
    const char* args;
    const char* says;
  };
  // The quotes inside some rows are for the shell: they carry a leading space or an empty argument
  // through to vork-cli. 1e300 seconds at 1e-300 frames a second multiply to a single frame, so a
  // limit on the frame count alone would let that row pass; the rate has to be checked by itself.
  const Case cases[] = {
      {"run --seconds abc", "--seconds: \"abc\" is not a number"},
      {"run --seconds 0x10", "--seconds: \"0x10\" is not a number"},
      {"run --seconds ' 5'", "--seconds: \" 5\" is not a number"},
      {"run --seconds 5x", "--seconds: \"5x\" is not a number"},
      {"run --seconds inf", "--seconds: \"inf\" is not a number"},
      {"run --seconds -1", "--seconds: -1 is below 0"},
      {"run --seconds 1 --fps 0", "--fps: 0 is out of range"},
      {"run --seconds 1 --fps 5000", "--fps: 5000 is out of range"},
      {"run --seconds 1 --fps 0.5", "--fps: 0.5 is out of range"},
      {"run --seconds 1e300 --fps 1e-300", "--fps: 1e-300 is out of range"},
      {"run --seconds", "--seconds: the value is missing"},
      {"run --fps 30", "--seconds is required"},
      {"run --seconds 1 --seconds 2", "--seconds is given twice"},
      {"run --seconds 1 --save ''", "--save: the file name is empty"},
      {"run --seconds 1 --load ''", "--load: the file name is empty"},
      {"run --seconds 1 --save nowhere/x.txt", "nowhere does not exist"},
      {"run --seconds 1 --clock tomorrow", "--clock: \"tomorrow\" is not a local date and time"},
      {"run --seconds 1 --seed -3", "--seed: \"-3\" is not a whole number"},
      {"run --seconds 1 --colour red", "unknown option \"--colour\""},
      {"run --away 3d", "--away needs the save to load"},
      {"run --load a.txt --away 3x", "--away: \"3x\" is not a duration"},
      {"run --load a.txt --away -1h", "--away: -1h is below 0"},
      {"run --load a.txt --away 3d --clock 2026-03-05T10:00:00", "leave out --clock"},
      {"run --seconds 1 --log --log", "--log is given twice"},
      {"run --seconds 1 --server ws://127.0.0.1:", "--server: \"ws://127.0.0.1:\" is not a game server address"},
      {"run --seconds 1 --server http://127.0.0.1:3000", "is not a game server address"},
      {"run --seconds 1 --server wss://127.0.0.1:3000 --server-ca nope.pem", "--server-ca: nope.pem does not exist"},
      {"run --seconds 1 --server wss://127.0.0.1:3000 --server-ca .", "--server-ca: . is not a regular file"},
      {"run --seconds 1 --server wss://127.0.0.1:3000 --server-ca notpem.txt",
       "--server-ca: notpem.txt holds no PEM certificate"},
      {"run --seconds 1 --server-ca notpem.txt", "--server-ca needs the game server"},
      {"fly", "unknown command \"fly\""},
      {"", "a command is missing"},
      {"decode", "the save FILE is missing"},
      {"decode a b", "give one FILE only"},
      {"playthrough --only late2", "--only: \"late2\" is not early, mid, late25, late50, late75 or late"},
      {"playthrough --only mid --from .", "--from: only with --only of a fixture that goes on from another"},
      {"playthrough --out", "--out: the value is missing"},
      {"playthrough --out nowhere", "--out: \"nowhere\" is not a folder"},
      {"playthrough --fast", "unknown option \"--fast\""},
  };
  // Written before the loop because two rows name it: the file has to exist and be a regular file,
  // so that its content is the one thing left to refuse. nope.pem is deliberately not created.
  std::ofstream(dir / "notpem.txt") << "not a certificate\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const Result r = Run(c.args);
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("vork-cli -h for help"), std::string::npos) << r.out;
  }
}

TEST_F(RunnerFixture, RunsThatCouldNotFinishAreRefusedWithTheReason) {
  // 1e12 seconds, some 31,700 years, still fits a 64-bit integer; 1e30 is far beyond the 9.2e18
  // such an integer holds. The refusal must therefore hold for a length that cannot be counted as
  // well as for one that is merely hopeless.
  for (const char* seconds : {"1e12", "1e30"}) {
    const Result r = Run(std::string("run --seconds ") + seconds);
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.out.find("so it would not finish"), std::string::npos) << r.out;
  }
}

TEST_F(RunnerFixture, TheHelpListsTheCommandsAndTheExitCodes) {
  // "run -h" lacks the required --seconds and still exits with 0: a request for help has to win
  // over the check for missing options.
  for (const char* args : {"-h", "--help", "run -h", "decode --help"}) {
    SCOPED_TRACE(args);
    const Result r = Run(args);
    EXPECT_EQ(r.code, 0);
    for (const char* part : {"usage: vork-cli run --seconds S", "exit codes:", "0  done", "1  save refused",
                             "2  usage error, or a file that cannot be read or written", "130 interrupted"})
      EXPECT_NE(r.out.find(part), std::string::npos) << part;
  }
}

TEST_F(RunnerFixture, ARefusedSaveGivesExitCodeOneAndAReasonBesideTheGamesLogLine) {
  // The text has no underscore, so splitting it gives one part where a save string has two: the "1
  // != 2" of the game's log line expected below.
  std::ofstream(dir / "bad.txt") << "just some text";
  // The run needs --log to show the game's line, while decode shows it without the option.
  for (const char* command : {"run --seconds 1 --load bad.txt --log", "decode bad.txt"}) {
    SCOPED_TRACE(command);
    const Result r = Run(command);
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.out.find("Combined Failure: 1 != 2"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("not a save string: expected two parts joined by _"), std::string::npos) << r.out;
  }
  // Without --log the run says only its own refusal, with the reason.
  const Result quiet = Run("run --seconds 1 --load bad.txt");
  EXPECT_EQ(quiet.code, 1);
  EXPECT_EQ(quiet.out.find("Combined Failure"), std::string::npos) << quiet.out;
  EXPECT_NE(quiet.out.find("not a save string: expected two parts joined by _"), std::string::npos) << quiet.out;
  // A file that cannot be read is exit code 2, not 1: code 1 is for a file that was read and then
  // refused as a save.
  for (const char* command : {"run --seconds 1 --load missing.txt", "decode missing.txt"}) {
    const Result r = Run(command);
    EXPECT_EQ(r.code, 2) << command;
    EXPECT_NE(r.out.find("missing.txt"), std::string::npos) << r.out;
  }
}

TEST_F(RunnerFixture, APathThatIsNotUtf8IsShownEscapedAndALinkInALoopIsNamed) {
  // The link's target is its own name, so following it never reaches a file and the system gives
  // up with an error.
  fs::create_symlink("loop", dir / "loop");
  for (const char* command : {"decode loop", "run --seconds 1 --load loop"}) {
    const Result r = Run(command);
    EXPECT_EQ(r.code, 2) << command;
    EXPECT_NE(r.out.find("a link in a loop"), std::string::npos) << r.out;
  }
  // The hex escape ends at the dot, which is no hex digit, so the name holds the single byte E9.
  // UTF-8 would need continuation bytes after it.
  for (const char* command : {"decode 'caf\xE9.txt'", "run --seconds 1 --load 'caf\xE9.txt'"}) {
    const Result r = Run(command);
    EXPECT_EQ(r.code, 2) << command;
    // The doubled backslash expects four visible characters, \xE9, in the message; the check after
    // it makes sure that the raw byte is not printed as well.
    EXPECT_NE(r.out.find("caf\\xE9.txt: No such file or directory"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find('\xE9'), std::string::npos) << r.out;
  }
}

// A save's texts are outside input: one that is not UTF-8 is played and written back as it is, and its JSON
// carries U+FFFD in place of each stray byte.
TEST_F(RunnerFixture, ASaveWhoseTextIsNotUtf8IsDecodedWithReplacementCharacters) {
  ASSERT_EQ(Run("run --seconds 1 --save a.txt").code, 0);
  // The slot is filled from a save the runner really wrote, so just the one text changed below
  // differs from a normal save. The assertion comes first because mainData is dereferenced right
  // after it.
  vork::LoadedGame slot;
  ASSERT_EQ(vork::SaveManager::ReadSaveString(slot, Read("a.txt")), vork::LoadRefusal::None);
  // C3 opens a two-byte sequence, but "(" cannot continue it, and FF occurs nowhere in UTF-8. So
  // two bytes are stray: each becomes one U+FFFD (EF BF BD) in `shown`, and the "(" survives.
  slot.mainData->LastRewardLog = "Gold \xC3( and \xFF";
  std::ofstream(dir / "odd.txt") << vork::SaveManager().BuildSaveString(*slot.mainData, slot.GetSaveTime());
  const std::string shown = "\"LastRewardLog\": \"Gold \xEF\xBF\xBD( and \xEF\xBF\xBD\"";
  const Result decoded = Run("decode odd.txt");
  EXPECT_EQ(decoded.code, 0) << decoded.out.substr(0, 2000);
  EXPECT_NE(decoded.out.find(shown), std::string::npos);
  const Result played = Run("run --seconds 1 --load odd.txt --save b.txt");
  ASSERT_EQ(played.code, 0) << played.out;
  EXPECT_NE(Run("decode b.txt").out.find(shown), std::string::npos);
}

TEST_F(RunnerFixture, ASaveRoundTripsThroughARealStartUpAndTheSameSeedAndClockWriteTheSameBytes) {
  const Result first = Run("run --seconds 5 --clock 2026-03-05T10:00:00 --save a.txt");
  ASSERT_EQ(first.code, 0) << first.out;
  EXPECT_NE(first.out.find("No save: a new game"), std::string::npos) << first.out;
  // The game's own lines only with --log.
  EXPECT_EQ(first.out.find("Auto load triggered."), std::string::npos) << first.out;
  // The file name is left off the end so that b.txt and c.txt come from identical commands. Both
  // load a.txt, which they do not write, and start about an hour after it was saved.
  const std::string load = "run --load a.txt --seconds 5 --clock 2026-03-05T11:00:00 --seed 7 --log --save ";
  const Result second = Run(load + "b.txt");
  ASSERT_EQ(second.code, 0) << second.out;
  // The last digit of the seconds is left open: the save is stamped during or after a five-second
  // run that began at 10:00:00.
  EXPECT_NE(second.out.find("Offline:\n 2026-03-05 10:00:0"), std::string::npos) << second.out;
  EXPECT_NE(second.out.find("Loading a game"), std::string::npos) << second.out;
  EXPECT_NE(second.out.find("Offline loading now"), std::string::npos) << second.out;  // the hour away handed over
  ASSERT_EQ(Run(load + "c.txt").code, 0);
  // Two empty results would also compare equal, so the bytes are first shown to be there.
  EXPECT_FALSE(Read("b.txt").empty());
  EXPECT_EQ(Read("b.txt"), Read("c.txt"));
  const Result decoded = Run("decode b.txt");
  EXPECT_EQ(decoded.code, 0);
  EXPECT_NE(decoded.out.find("\"saveVersion\": 99"), std::string::npos);
}

TEST_F(RunnerFixture, TheLogOfALongRunHoldsEveryLineAsTheGameWroteIt) {
  // Ten hours on the mid save: an autosave every 15 s, its lines many more than the runner keeps in memory.
  std::ofstream(dir / "mid.txt") << vork::test::FixtureText("mid.txt");
  const Result r = Run("run --load mid.txt --seconds 36000 --fps 5 --clock 2026-03-05T11:00:00 --log");
  ASSERT_EQ(r.code, 0) << r.out.substr(0, 2000);
  std::size_t saves = 0;
  // A match needs both lines whole and next to each other, so a lost, cut or interleaved line
  // lowers the count. Stepping on by one character from the start of a match cannot find the same
  // one again.
  for (std::size_t at = 0;
       (at = r.out.find("SaveTimeReady: WaitingForOfflineSave\nOffline save success\n", at)) != std::string::npos; ++at)
    ++saves;
  // 36000 / 15 - 1 = 2399 saves, or 4798 lines from these pairs alone, against the 1000 that
  // RecentLog keeps: the output cannot come from that store at the end of the run.
  EXPECT_EQ(saves, 36000 / 15 - 1);  // every one but the first, which falls in the load's second
}

TEST_F(RunnerFixture, ASaveLoadedDaysLaterPrintsTheOfflineReport) {
  ASSERT_EQ(Run("run --seconds 60 --clock 2026-03-05T10:00:00 --save a.txt").code, 0);
  // --away stands in for both --seconds and --clock: the start is set from the save's own time,
  // which is why the report can be expected to say exactly three days.
  const Result r = Run("run --load a.txt --away 3d");
  ASSERT_EQ(r.code, 0) << r.out;
  // The amounts are left out and just the words around them are matched, so a change of the game's
  // balance does not break the test.
  for (const char* line : {"You were offline for 3 Days 0:00:00, while you were away you made:\n\nMana & Spirit.\n",
                           " Mana Created.\n", " Spirit Created.\n", "You Killed ", "Spell Gain.\n"})
    EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
  EXPECT_EQ(r.out.find('<'), std::string::npos) << r.out;  // plain text
}

TEST_F(RunnerFixture, ASaveReplacesOnlyARegularFileAndWritesThroughALinkToOne) {
  // Opening a pipe for writing blocks until someone reads it, and nobody does here: a run that
  // tried to open it would hang, so its kind has to be found out beforehand.
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0644), 0);
  fs::create_symlink("pipe", dir / "to-pipe");
  fs::create_symlink("gone.txt", dir / "to-nothing");
  fs::create_symlink("loop", dir / "loop");
  struct Case {
    std::string target;
    const char* says;
  };
  // The last name has 244 characters and would itself fit the usual 255, but it leaves just 11 for
  // a temporary's suffix such as the .tmp-PID-N of the next test.
  const Case refused[] = {
      {"loop", "it is a link in a loop"},
      {"pipe", "it is a named pipe (FIFO)"},
      {"to-pipe", "it is a link to a named pipe (FIFO)"},
      {"/dev/null", "it is a character device"},
      {"to-nothing", "it is a link to nothing"},
      {std::string(240, 'n') + ".txt", "the name is too long"},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.target);
    const auto started = std::chrono::steady_clock::now();
    const Result r = Run("run --seconds 100000 --save '" + c.target + "'");  // refused before the run
    // 100000 seconds of play are asked for, so a target checked only when saving would show up
    // here as a late refusal.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
  }
  // Nothing was replaced or added.
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(dir / "pipe")));
  // is_symlink looks at the link itself. Renaming a finished save over the path would have put a
  // regular file in the link's place.
  EXPECT_TRUE(fs::is_symlink(dir / "to-pipe"));
  EXPECT_TRUE(fs::is_symlink(dir / "to-nothing"));
  // Opening the dangling link for writing would have created its target.
  EXPECT_FALSE(fs::exists(dir / "gone.txt"));
  EXPECT_TRUE(fs::is_character_file("/dev/null"));

  // A link to a regular file stays a link; its target takes the save.
  std::ofstream(dir / "kept.txt") << "old";
  fs::create_symlink("kept.txt", dir / "to-kept");
  const Result r = Run("run --seconds 1 --save to-kept");
  ASSERT_EQ(r.code, 0) << r.out;
  EXPECT_TRUE(fs::is_symlink(dir / "to-kept"));
  // "old" is no save string and decode would refuse it, so exit code 0 proves that the new save
  // went into the link's target.
  EXPECT_EQ(Run("decode kept.txt").code, 0);
}

TEST_F(RunnerFixture, TheTemporariesOfKilledRunsAreRemovedByTheNextSave) {
  // A process that has ended: its pid names the temporaries it left.
  const pid_t gone = ::fork();
  ASSERT_GE(gone, 0);
  // _exit skips the exit handlers and buffered output the child copied from the test program. The
  // parent then has to reap it: until waitpid, the dead child still holds its pid and would count
  // as existing.
  if (gone == 0) ::_exit(0);
  ::waitpid(gone, nullptr, 0);
  for (int k = 0; k < 3; ++k)
    std::ofstream(dir / ("out.txt.tmp-" + std::to_string(gone) + "-" + std::to_string(k))) << "half a save";
  const Result r = Run("run --seconds 1 --save out.txt");
  ASSERT_EQ(r.code, 0) << r.out;
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(dir)) left.push_back(e.path().filename().string());
  // The whole folder is compared, so the new run's own temporary must be gone too, not just the
  // three left by the dead pid.
  EXPECT_EQ(left, std::vector<std::string>{"out.txt"});
}

TEST_F(RunnerFixture, CtrlCStopsARunWithoutWritingASave) {
  // The test forks by itself instead of calling Run because it needs the child's pid and has to
  // send the signal in the middle of the run. The pipe tells it when that is.
  int out[2];
  ASSERT_EQ(::pipe(out), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // 126 and 127 mark a failed chdir or exec, so neither can be taken for the 130 expected below.
    if (::chdir(dir.c_str()) != 0) ::_exit(126);
    ::dup2(out[1], STDOUT_FILENO);
    ::close(out[0]);
    std::freopen("/dev/null", "w", stderr);
    ::execl(VORK_CLI, VORK_CLI, "run", "--seconds", "3000000", "--save", "out.txt", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(out[1]);
  // The start-up's first line says the long part has begun; then Ctrl-C.
  char c = 0;
  // Reads byte by byte up to the first newline. The parent has closed its own write end, so a
  // child that dies early ends the loop with end-of-file instead of blocking it. The runner must
  // flush that line, as output to a pipe is normally held back in blocks.
  while (::read(out[0], &c, 1) == 1 && c != '\n') {
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  ::kill(child, SIGINT);
  int status = 0;
  ::waitpid(child, &status, 0);
  ::close(out[0]);
  // A process killed by the signal's default action would fail here: the runner has to catch
  // Ctrl-C and exit by itself, with 128 + 2 (SIGINT) = 130.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 130);
  EXPECT_FALSE(fs::exists(dir / "out.txt"));
  // The child's stderr went to /dev/null, so the folder should be empty; whatever is found, a
  // temporary included, fails the test by name.
  for (const auto& e : fs::directory_iterator(dir)) ADD_FAILURE() << "left behind: " << e.path();
}

}  // namespace
