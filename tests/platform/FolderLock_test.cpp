// One game at a time on a data folder: a second process is refused while the first runs, a first one killed
// leaves no lock behind, and a game locked out of its folder reads it but writes nothing there.
#include "platform/FolderLock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../support/FolderHolder.h"
#include "../support/TempFolder.h"
#include "platform/Services.h"

namespace vork::platform {
namespace {

namespace fs = std::filesystem;
using State = FolderLock::State;

TEST(FolderLock, ASecondProcessIsRefusedAndAKilledFirstOneLeavesNoLock) {
  const test::TempFolder temp("vork-lock-");
  const std::string folder = (temp.dir / "data").string();  // made by the first game
  test::FolderHolder first(folder);
  ASSERT_EQ(first.state(), State::Held);
  EXPECT_EQ(FolderLock(folder).state(), State::HeldByAnother);
  EXPECT_EQ(FolderLock(temp.dir.string()).state(), State::Held) << "another folder is free";

  first.Kill();
  ASSERT_TRUE(fs::exists(folder + "/vork.lock"));  // the file stays behind; the lock went with the process
  const FolderLock next(folder);
  EXPECT_EQ(next.state(), State::Held);
  test::FolderHolder third(folder);
  EXPECT_EQ(third.state(), State::HeldByAnother);
}

TEST(FolderLock, AFolderThatCannotHoldTheLockFileFailsWithTheReason) {
  const test::TempFolder temp("vork-lock-");
  std::ofstream(temp.dir / "file") << "x";
  const FolderLock lock((temp.dir / "file").string());  // a file where the folder should be
  EXPECT_EQ(lock.state(), State::Failed);
  EXPECT_NE(lock.problem().find("cannot open"), std::string::npos) << lock.problem();
}

TEST(ClaimDataFolder, TheGameLockedOutReadsItsFolderButWritesOnlyElsewhere) {
  const test::TempFolder temp("vork-lock-");
  const std::string folder = (temp.dir / "data").string();
  fs::create_directories(folder);
  std::ofstream(folder + "/VORKSave.txt") << "the first game's save";
  test::FolderHolder first(folder);
  ASSERT_EQ(first.state(), State::Held);

  ServiceBundle services = MakeHeadlessServices();
  services.files = std::make_unique<DiskFileSystem>(folder);
  std::unique_ptr<FolderLock> lock;
  const std::string refusal = ClaimDataFolder(services, lock);
  EXPECT_EQ(refusal, "another VORK game is running with the data folder " + folder);
  IFileSystem& files = *services.files;
  EXPECT_EQ(files.FolderRefusal(), refusal);
  EXPECT_EQ(files.ReadText("VORKSave.txt").text, "the first game's save");
  for (const std::string& name : {std::string("VORKSave.txt"), std::string("new.txt"), folder + "/../data/x.txt"}) {
    SCOPED_TRACE(name);
    const FileStatus refused = files.WriteText(name, "the second game's");
    EXPECT_FALSE(refused);
    EXPECT_NE(refused.error.find(refusal), std::string::npos) << refused.error;
  }
  EXPECT_FALSE(files.WriteLazy("VORKSave.txt", [] { return std::string("lazy"); }));
  EXPECT_FALSE(files.WriteCopy("VORKSave-backup.txt", "copy", "VORKSave.txt"));
  EXPECT_FALSE(files.WriteLazyCopy(
      "VORKSave-backup.txt", [] { return std::string("copy"); }, "VORKSave.txt"));
  EXPECT_FALSE(fs::exists(folder + "/VORKSave-backup.txt"));
  EXPECT_FALSE(files.Remove("VORKSave.txt"));
  EXPECT_EQ(files.ReadText("VORKSave.txt").text, "the first game's save");
  EXPECT_FALSE(fs::exists(folder + "/new.txt"));
  // An export the player puts elsewhere is written.
  const std::string elsewhere = (temp.dir / "export.txt").string();
  EXPECT_TRUE(files.WriteText(elsewhere, "exported"));
  EXPECT_EQ(files.ReadText(elsewhere).text, "exported");

  // The folder of a game that runs alone is its own.
  first.Kill();
  ServiceBundle alone = MakeHeadlessServices();
  alone.files = std::make_unique<DiskFileSystem>(folder);
  EXPECT_EQ(ClaimDataFolder(alone, lock), "");
  EXPECT_TRUE(alone.files->WriteText("VORKSave.txt", "written"));
}

}  // namespace
}  // namespace vork::platform
