// The desktop's start-up and the player's files: a second game on the data folder says so on stderr and keeps
// off it, and a run from a save file (--load, --guide) leaves the player's save and preferences alone.
#include "DesktopStartUp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "../support/FolderHolder.h"
#include "../support/TempFolder.h"
#include "platform/FolderLock.h"
#include "platform/Services.h"

namespace vork::desktop {
namespace {

struct DesktopFolder : ::testing::Test, test::TempFolder {
  DesktopFolder() : TempFolder("vork-start-") {}
  // The desktop's files and preferences, in this test's folder.
  platform::ServiceBundle Services() const {
    platform::ServiceBundle services = platform::MakeHeadlessServices();
    services.files = std::make_unique<platform::DiskFileSystem>(folder);
    services.prefs = std::make_unique<platform::FilePreferences>(*services.files, prefs, *services.log);
    return services;
  }
  const std::string folder = (dir / "data").string();
  const std::string prefs = (dir / "config/prefs.json").string();
};

TEST_F(DesktopFolder, ASecondGameOnTheDataFolderSaysSoOnStderrAndWritesNothingThere) {
  test::FolderHolder first(folder);
  ASSERT_EQ(first.state(), platform::FolderLock::State::Held);
  platform::ServiceBundle second = Services();
  std::unique_ptr<platform::FolderLock> lock;
  ::testing::internal::CaptureStderr();
  TakeDataFolder(second, lock);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(said.rfind("vork: Another VORK game is running with the data folder " + folder + ". ", 0), 0u) << said;
  EXPECT_FALSE(second.files->WriteText("VORKSave.txt", "the second game's"));
  EXPECT_FALSE(std::filesystem::exists(folder + "/VORKSave.txt"));
  // Nor its settings, which would overwrite the first game's when it quits last.
  second.prefs->SetInt("NumberFormat", 1);
  second.prefs->Save();
  EXPECT_FALSE(std::filesystem::exists(prefs));

  // Killed, the first leaves the folder to the next game.
  first.Kill();
  platform::ServiceBundle next = Services();
  ::testing::internal::CaptureStderr();
  TakeDataFolder(next, lock);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(next.files->WriteText("VORKSave.txt", "the next game's"));
}

TEST_F(DesktopFolder, ARunFromASaveFileLeavesThePlayersSaveAndPreferencesAlone) {
  {
    platform::ServiceBundle player = Services();
    player.prefs->SetInt("NumberFormat", 2);
    player.prefs->Save();
    ASSERT_TRUE(player.files->WriteText("VORKSave.txt", "the player's save"));
  }
  const std::string before = test::ReadFileBytes(prefs);
  std::ofstream(dir / "other.txt") << "another save";
  platform::ServiceBundle run = Services();
  ASSERT_TRUE(UseSaveFile(run, (dir / "other.txt").string()));
  EXPECT_EQ(run.files->ReadText("VORKSave.txt").text, "another save");
  EXPECT_EQ(run.prefs->GetInt("NumberFormat"), 2);  // the player's settings, read
  run.prefs->SetInt("NumberFormat", 0);
  run.prefs->Save();  // and never written back
  run.files->WriteText("VORKSave.txt", "the run's");
  EXPECT_EQ(test::ReadFileBytes(prefs), before);
  EXPECT_EQ(test::ReadFileBytes(folder + "/VORKSave.txt"), "the player's save");
}

}  // namespace
}  // namespace vork::desktop
