#include "DesktopStartUp.h"

#include <cstdio>
#include <filesystem>

#include "game/GameScene.h"
#include "game/StartUpRun.h"
#include "platform/DesktopPaths.h"
#include "platform/FileSystem.h"
#include "platform/Runtime.h"
#include "platform/Services.h"
#include "save/FileDialog.h"
#include "save/SaveHandOver.h"
#include "ui/Canvas.h"

namespace vork::desktop {

bool UseSaveFile(platform::ServiceBundle& services, const std::string& path) {
  std::error_code ec;
  if (std::filesystem::status(path, ec).type() != std::filesystem::file_type::regular) {
    std::fprintf(stderr, "vork: cannot read %s: not a regular file\n", path.c_str());
    return false;
  }
  const platform::FileText text = platform::DiskFileSystem(std::filesystem::current_path().string()).ReadText(path);
  if (!text.status) {
    std::fprintf(stderr, "vork: %s\n", text.status.error.c_str());
    return false;
  }
  const std::string dataDirectory = services.files ? services.files->DataDirectory() : std::string("/data");
  auto files = std::make_unique<platform::MemoryFileSystem>(dataDirectory);
  files->WriteText("VORKSave.txt", text.text);
  services.files = std::move(files);
  return true;
}

void StartGame(platform::Runtime& runtime, ui::Canvas& canvas, bool scripted,
               std::unique_ptr<CanvasFileDialogs>& dialogs) {
  const std::string home = platform::ProcessEnvironment()("HOME").value_or(runtime.services().files->DataDirectory());
  dialogs = std::make_unique<CanvasFileDialogs>(canvas, *runtime.services().files, home);
  SaveHandOver::Of(runtime).fileDialogs = dialogs.get();
  if (scripted) {
    RunStartUp(runtime, 1.0f / 30, nullptr);  // the pre-loader's choice made at once: the preselected save
    return;
  }
  GameScene::Register(runtime);
  runtime.LoadScene(GameScene::kPreLoaderSceneName);
}

}  // namespace vork::desktop
