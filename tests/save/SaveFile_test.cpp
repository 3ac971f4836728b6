// The save file: atomic replacement with the last good save kept as the backup, the fall-back to the backup
// when the main file is refused, the refused file kept aside, temporary files of killed writers removed, and
// a writer killed at random moments hundreds of times never leaving the player without a loadable save.
#include "save/SaveFile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "SaveTestUtil.h"
#include "platform/FileSystem.h"
#include "save/SaveManager.h"
#include "save/format/GameData.h"

namespace vork {
namespace {

namespace fs = std::filesystem;
using platform::DateTime;
using platform::DateTimeKind;

std::string SaveStringAt(int second, double souls = 0) {
  GameData record;
  record.CurrentSoul = souls;
  SaveManager saves;
  return saves.BuildSaveString(record, DateTime::FromParts(2026, 3, 5, 10, 0, second, DateTimeKind::Local));
}

struct TempFolder {
  std::string path;
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "vork-savefile-XXXXXX").string();
    path = ::mkdtemp(pattern.data());
  }
  ~TempFolder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  int Temporaries() const {
    int n = 0;
    for (const auto& e : fs::directory_iterator(path))
      if (e.path().filename().string().find(".tmp-") != std::string::npos) ++n;
    return n;
  }
};

TEST(SaveFile, EachWriteKeepsThePreviousGoodSaveAsTheBackup) {
  platform::MemoryFileSystem files;
  SaveFile file(files, "VORKSave.txt");
  const std::string first = SaveStringAt(1), second = SaveStringAt(2), third = SaveStringAt(3);
  ASSERT_TRUE(file.Write(first));
  EXPECT_FALSE(files.Exists("VORKSave-backup.txt"));  // nothing good to keep yet
  ASSERT_TRUE(file.Write(second));
  EXPECT_EQ(files.ReadText("VORKSave-backup.txt").text, first);
  // A new object (the next run) learns the main file's state from the file itself.
  SaveFile next(files, "VORKSave.txt");
  ASSERT_TRUE(next.Write(third));
  EXPECT_EQ(files.ReadText("VORKSave.txt").text, third);
  EXPECT_EQ(files.ReadText("VORKSave-backup.txt").text, second);
}

TEST(SaveFile, ARefusedMainFileFallsBackToTheBackupWithALogLineAndIsKeptAside) {
  platform::MemoryFileSystem files;
  const std::string good = SaveStringAt(1, 42);
  files.WriteText("VORKSave-backup.txt", good);
  files.WriteText("VORKSave.txt", "damaged_text");
  test::LogCatcher log;
  SaveFile file(files, "VORKSave.txt");
  const SaveFile::Loaded loaded = file.Load();
  ASSERT_EQ(loaded.from, SaveFile::From::Backup);
  EXPECT_EQ(loaded.record->CurrentSoul, 42);
  EXPECT_EQ(loaded.mainRefusal, LoadRefusal::BadMetaData);
  EXPECT_NE(loaded.message.find("could not be loaded"), std::string::npos);
  ASSERT_FALSE(log.lines.empty());
  EXPECT_EQ(log.lines.back(),
            "The save file VORKSave.txt cannot be loaded (not a save string: its first part is no save header); "
            "loading the backup VORKSave-backup.txt instead");
  // Loading overwrites nothing.
  EXPECT_EQ(files.ReadText("VORKSave.txt").text, "damaged_text");
  EXPECT_EQ(files.ReadText("VORKSave-backup.txt").text, good);

  // The next save keeps the damaged file aside and the good save as the backup.
  const std::string next = SaveStringAt(5);
  ASSERT_TRUE(file.Write(next));
  EXPECT_EQ(files.ReadText("VORKSave-damaged.txt").text, "damaged_text");
  EXPECT_EQ(files.ReadText("VORKSave-backup.txt").text, good);
  EXPECT_EQ(files.ReadText("VORKSave.txt").text, next);
}

// Each refused file is kept under a name of its own, and the load's message names it; the same refused file met
// at another start is kept once.
TEST(SaveFile, EveryRefusedMainFileIsKeptUnderItsOwnName) {
  platform::MemoryFileSystem files;
  files.WriteText("VORKSave-backup.txt", SaveStringAt(1));
  const char* expected[] = {"VORKSave-damaged.txt", "VORKSave-damaged-2.txt", "VORKSave-damaged-3.txt"};
  for (int round = 0; round < 3; ++round) {
    const std::string damaged = "damaged_" + std::to_string(round);
    files.WriteText("VORKSave.txt", damaged);
    test::LogCatcher quiet;
    SaveFile file(files, "VORKSave.txt");
    const SaveFile::Loaded loaded = file.Load();
    ASSERT_EQ(loaded.from, SaveFile::From::Backup);
    EXPECT_NE(loaded.message.find(std::string("The file is kept as ") + expected[round]), std::string::npos)
        << loaded.message;
    ASSERT_TRUE(file.Write(SaveStringAt(10 + round)));
    EXPECT_EQ(files.ReadText(expected[round]).text, damaged);
  }
  for (int round = 0; round < 3; ++round)
    EXPECT_EQ(files.ReadText(expected[round]).text, "damaged_" + std::to_string(round));

  // The last one again (its save was never replaced): its copy is the newest kept file already.
  files.WriteText("VORKSave.txt", "damaged_2");
  test::LogCatcher quiet;
  SaveFile again(files, "VORKSave.txt");
  EXPECT_NE(again.Load().message.find("The file is kept as VORKSave-damaged-3.txt"), std::string::npos);
  ASSERT_TRUE(again.Write(SaveStringAt(20)));
  EXPECT_FALSE(files.Exists("VORKSave-damaged-4.txt"));
}

TEST(SaveFile, NoMainFileIsNoSaveEvenWithABackup) {
  platform::MemoryFileSystem files;
  files.WriteText("VORKSave-backup.txt", SaveStringAt(1));
  SaveFile file(files, "VORKSave.txt");
  EXPECT_EQ(file.Load().from, SaveFile::From::Nothing);
}

TEST(SaveFile, ARefusedMainFileWithoutABackupIsLeftAsItIs) {
  platform::MemoryFileSystem files;
  std::string tampered = SaveStringAt(1);
  tampered[tampered.size() - 5] = tampered[tampered.size() - 5] == 'A' ? 'B' : 'A';
  files.WriteText("VORKSave.txt", tampered);
  SaveFile file(files, "VORKSave.txt");
  const SaveFile::Loaded loaded = file.Load();
  EXPECT_EQ(loaded.from, SaveFile::From::Nothing);
  EXPECT_TRUE(loaded.mainRefused);
  EXPECT_EQ(loaded.mainRefusal, LoadRefusal::ChecksumMismatch);
  EXPECT_EQ(files.ReadText("VORKSave.txt").text, tampered);
}

// A save file that is a link to nothing (the folder it points into is gone) or in a loop reads as no save: the
// start says so, instead of a silent new game whose saves all fail.
TEST(SaveFile, ASaveFileThatIsALinkLeadingNowhereIsSaidAtTheStart) {
  TempFolder dir;
  platform::DiskFileSystem files(dir.path);
  fs::create_symlink("/nowhere/VORKSave.txt", dir.path + "/VORKSave.txt");
  fs::create_symlink("loop.txt", dir.path + "/VORKSave-loop.txt");
  fs::create_symlink("VORKSave-loop.txt", dir.path + "/loop.txt");
  struct Case {
    const char* name;
    const char* says;
  };
  for (const Case& c : {Case{"VORKSave.txt", "it is a link to nothing (/nowhere/VORKSave.txt does not exist)"},
                        Case{"VORKSave-loop.txt", "it is a link in a loop"}}) {
    SCOPED_TRACE(c.name);
    test::LogCatcher log;
    SaveFile file(files, c.name);
    const SaveFile::Loaded loaded = file.Load();
    EXPECT_EQ(loaded.from, SaveFile::From::Nothing);
    EXPECT_EQ(loaded.message.rfind("No save was loaded: Cannot write " + dir.path + "/" + c.name, 0), 0u)
        << loaded.message;
    EXPECT_NE(loaded.message.find(c.says), std::string::npos) << loaded.message;
    EXPECT_FALSE(file.Write(SaveStringAt(1)));
    EXPECT_TRUE(fs::is_symlink(dir.path + "/" + c.name));
  }
}

// A folder another game holds is read, never written: the load says so first, and each write is refused.
TEST(SaveFile, AFolderAnotherGameHoldsIsReadButNeverWritten) {
  auto memory = std::make_unique<platform::MemoryFileSystem>();
  platform::MemoryFileSystem& inside = *memory;
  const std::string save = SaveStringAt(1, 9);
  inside.WriteText("VORKSave.txt", save);
  inside.WriteText("VORKSave-backup.txt", SaveStringAt(0));
  platform::LockedOutFileSystem files(std::move(memory), "another VORK game is running with the data folder /data");
  SaveFile file(files, "VORKSave.txt");
  const SaveFile::Loaded loaded = file.Load();
  ASSERT_EQ(loaded.from, SaveFile::From::Main);
  EXPECT_EQ(loaded.record->CurrentSoul, 9);
  EXPECT_EQ(loaded.message.rfind("Another VORK game is running with the data folder /data. So that neither", 0), 0u)
      << loaded.message;
  const platform::FileStatus refused = file.Write(SaveStringAt(2));
  EXPECT_EQ(refused.error, "Not saved: another VORK game is running with the data folder /data");
  EXPECT_EQ(inside.ReadText("VORKSave.txt").text, save);
  EXPECT_EQ(inside.files().size(), 2u);
}

// A player who keeps the save private finds every copy of it private too: the backup takes the mode of the save
// it copies, each damaged file kept aside the mode of the file it was; a new save gets the usual mode.
TEST(SaveFile, EveryCopyOfTheSaveTakesThePermissionsOfTheSaveItCopies) {
  TempFolder dir;
  platform::DiskFileSystem files(dir.path);
  const auto modeOf = [&dir](const char* name) {
    struct stat info {};
    return ::stat((dir.path + "/" + name).c_str(), &info) == 0 ? info.st_mode & 07777 : 0u;
  };
  const mode_t mask = ::umask(022);
  ::umask(mask);
  SaveFile file(files, "VORKSave.txt");
  ASSERT_TRUE(file.Write(SaveStringAt(1)));
  EXPECT_EQ(modeOf("VORKSave.txt"), 0644 & ~mask);
  int second = 2;
  for (const mode_t mode : {0600, 0640}) {  // the second replaces a backup of another mode
    SCOPED_TRACE(mode);
    ASSERT_EQ(::chmod((dir.path + "/VORKSave.txt").c_str(), mode), 0);
    ASSERT_TRUE(file.Write(SaveStringAt(second++)));
    EXPECT_EQ(modeOf("VORKSave-backup.txt"), mode);
    EXPECT_EQ(modeOf("VORKSave.txt"), mode);
  }

  // Two damaged saves of two modes, each kept with its own; the backup loaded in their place keeps its mode.
  const std::pair<mode_t, const char*> damaged[] = {{0600, "VORKSave-damaged.txt"}, {0604, "VORKSave-damaged-2.txt"}};
  for (const auto& [mode, keptAs] : damaged) {
    SCOPED_TRACE(keptAs);
    ASSERT_TRUE(files.WriteText("VORKSave.txt", "damaged " + std::to_string(mode)));
    ASSERT_EQ(::chmod((dir.path + "/VORKSave.txt").c_str(), mode), 0);
    test::LogCatcher quiet;
    SaveFile next(files, "VORKSave.txt");
    ASSERT_EQ(next.Load().from, SaveFile::From::Backup);
    ASSERT_TRUE(next.Write(SaveStringAt(second++)));
    EXPECT_EQ(modeOf(keptAs), mode);
    EXPECT_EQ(modeOf("VORKSave-backup.txt"), 0640u);
  }
}

TEST(SaveFile, AFailedWriteLeavesBothFilesAsTheyWere) {
  platform::MemoryFileSystem files;
  SaveFile file(files, "VORKSave.txt");
  const std::string first = SaveStringAt(1), second = SaveStringAt(2);
  ASSERT_TRUE(file.Write(first));
  files.FailWrites(true);
  EXPECT_FALSE(file.Write(second));
  files.FailWrites(false);
  EXPECT_EQ(files.ReadText("VORKSave.txt").text, first);
  EXPECT_FALSE(files.Exists("VORKSave-backup.txt"));
}

TEST(SaveFile, TemporariesOfDeadWritersGoAtTheNextSaveAndALiveWritersStay) {
  TempFolder dir;
  platform::DiskFileSystem files(dir.path);
  // A process that has ended (its id is free again) and one that still runs (this one's parent).
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  const std::string dead = dir.path + "/VORKSave.txt.tmp-" + std::to_string(child) + "-3";
  const std::string alive = dir.path + "/VORKSave.txt.tmp-" + std::to_string(::getppid()) + "-0";
  const std::string other = dir.path + "/notes.txt.tmp-" + std::to_string(child) + "-0";
  for (const std::string& p : {dead, alive, other}) ASSERT_TRUE(files.WriteText(p, "half"));
  SaveFile file(files, "VORKSave.txt");
  ASSERT_TRUE(file.Write(SaveStringAt(1)));
  EXPECT_FALSE(fs::exists(dead));
  EXPECT_TRUE(fs::exists(alive));
  EXPECT_TRUE(fs::exists(other));
}

// Writers killed at random moments, aimed at the write: afterwards the save file and its backup always load,
// and at most the one temporary file of the killed write is left, which the next save removes.
TEST(SaveFileCrash, AWriterKilledAtAnyMomentLeavesALoadableSaveAndNoPileOfTemporaries) {
  TempFolder dir;
  platform::DiskFileSystem files(dir.path);
  const std::vector<std::string> saves = {SaveStringAt(1, 1), SaveStringAt(2, 2), SaveStringAt(3, 3)};
  SaveFile first(files, "VORKSave.txt");
  ASSERT_TRUE(first.Write(saves[0]));
  ASSERT_TRUE(first.Write(saves[1]));

  // How long one save takes here, so that the kills land inside writes.
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(first.Write(saves[static_cast<std::size_t>(i) % 3]));
  const auto perWrite = (std::chrono::steady_clock::now() - start) / 10;
  const auto microseconds = std::max<long>(50, std::chrono::duration_cast<std::chrono::microseconds>(perWrite).count());

  std::mt19937 random(12345);
  std::uniform_int_distribution<long> delay(0, 3 * microseconds);
  const auto isWhole = [&saves](const std::string& text) {
    return std::find(saves.begin(), saves.end(), text) != saves.end();
  };
  // The writer of every round: made here, so that it knows the files and starts writing at once.
  SaveFile writerFile(files, "VORKSave.txt");
  ASSERT_TRUE(writerFile.Write(saves[2]));
  const int kRounds = 300;
  int killedMidRun = 0;
  for (int round = 0; round < kRounds; ++round) {
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      for (std::size_t i = 0;; ++i)
        if (!writerFile.Write(saves[i % 3])) ::_exit(2);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
    ::kill(writer, SIGKILL);
    int status = 0;
    ::waitpid(writer, &status, 0);
    killedMidRun += WIFSIGNALED(status) ? 1 : 0;
    ASSERT_LE(dir.Temporaries(), 1) << "round " << round;
    // Each file holds one whole save string, never a part of one (every one of them loads).
    ASSERT_TRUE(isWhole(files.ReadText("VORKSave.txt").text)) << "round " << round;
    ASSERT_TRUE(isWhole(files.ReadText("VORKSave-backup.txt").text)) << "round " << round;
  }
  SaveFile reader(files, "VORKSave.txt");
  EXPECT_EQ(reader.Load().from, SaveFile::From::Main);
  EXPECT_EQ(killedMidRun, kRounds);
  SaveFile last(files, "VORKSave.txt");
  ASSERT_TRUE(last.Write(saves[2]));
  EXPECT_EQ(dir.Temporaries(), 0);
}

}  // namespace
}  // namespace vork
