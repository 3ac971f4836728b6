/*
 * Chooses which files and preferences a run works on, then launches the game on them. A save named
 * at start is read from disk first, and only after that is the bundle switched to memory, so a
 * failed read leaves the bundle untouched. A refused claim on the data folder is reported but does
 * not stop the start. StartGame dereferences the runtime's file system, so one must be set by
 * then.
 */
#include "DesktopStartUp.h"

#include <cstdio>
#include <filesystem>

#include "game/GameScene.h"
#include "game/StartUpRun.h"
#include "platform/DesktopPaths.h"
#include "platform/FileSystem.h"
#include "platform/FolderLock.h"
#include "platform/Runtime.h"
#include "platform/Services.h"
#include "save/FileDialog.h"
#include "save/SaveHandOver.h"
#include "ui/Canvas.h"

namespace vork::desktop {

bool UseSaveFile(platform::ServiceBundle& services, const std::string& path) {
  std::error_code ec;
  // A path that cannot be followed (a link in a loop) is left to the read, which names why.
  const auto type = std::filesystem::status(path, ec).type();
  // A missing path has type not_found and is refused here too; only none, the result of a failed
  // status call, goes on to the read.
  if (type != std::filesystem::file_type::regular && type != std::filesystem::file_type::none) {
    std::fprintf(stderr, "vork: cannot read %s: not a regular file\n", platform::PathText(path).c_str());
    return false;
  }
  const platform::FileText text = platform::DiskFileSystem(std::filesystem::current_path().string()).ReadText(path);
  if (!text.status) {
    std::fprintf(stderr, "vork: %s\n", text.status.error.c_str());
    return false;
  }
  KeepFilesInMemory(services).WriteText("VORKSave.txt", text.text);
  return true;
}

platform::MemoryFileSystem& KeepFilesInMemory(platform::ServiceBundle& services) {
  const std::string dataDirectory = services.files ? services.files->DataDirectory() : std::string("/data");
  // The copy is complete before the assignment frees the object that kept points to. Preferences
  // of another type stay as they are.
  if (const auto* kept = dynamic_cast<const platform::MemoryPreferences*>(services.prefs.get()))
    services.prefs = std::make_unique<platform::MemoryPreferences>(*kept);
  auto files = std::make_unique<platform::MemoryFileSystem>(dataDirectory);
  // Taken before the move: the object keeps its address, and services.files owns it from then on.
  platform::MemoryFileSystem& made = *files;
  services.files = std::move(files);
  return made;
}

void TakeDataFolder(platform::ServiceBundle& services, std::unique_ptr<platform::FolderLock>& lock) {
  const std::string refusal = platform::ClaimDataFolder(services, lock);
  if (refusal.empty()) return;
  std::fprintf(stderr, "vork: %s\n", platform::LockedOutNotice(refusal).c_str());
}

void StartGame(platform::Runtime& runtime, ui::Canvas& canvas, bool scripted,
               std::unique_ptr<CanvasFileDialogs>& dialogs) {
  const std::string home = platform::ProcessEnvironment()("HOME").value_or(runtime.services().files->DataDirectory());
  dialogs = std::make_unique<CanvasFileDialogs>(canvas, *runtime.services().files, home);
  // A raw pointer: the caller's dialogs must outlive its use.
  SaveHandOver::Of(runtime).fileDialogs = dialogs.get();
  if (scripted) {
    RunStartUp(runtime, 1.0f / 30, nullptr);  // the pre-loader's choice made at once: the preselected save
    return;
  }
  GameScene::Register(runtime);
  runtime.LoadScene(GameScene::kPreLoaderSceneName);
}

}  // namespace vork::desktop
