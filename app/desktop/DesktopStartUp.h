// How the desktop game starts: in the pre-loader, where the player sees the local save and chooses; or, for
// a run that is scripted from the command line (screenshots), straight through the same start-up to the
// game scene with the preselected save. The "Import File" and "Export File" dialogs are drawn in the window.
#pragma once

#include <memory>
#include <string>

namespace vork {
class CanvasFileDialogs;
}
namespace vork::platform {
class FolderLock;
class MemoryFileSystem;
class Runtime;
struct ServiceBundle;
}  // namespace vork::platform
namespace vork::ui {
class Canvas;
}

namespace vork::desktop {

// A save file to start from (screenshots of a later game): the game's files are kept in memory with that
// file as the local save, so the player's own save is neither read nor written. False, with the reason on
// stderr, when the file cannot be read.
bool UseSaveFile(platform::ServiceBundle& services, const std::string& path);

// The run's files in memory from now on, beside the same data folder's name; the preferences become a copy in
// memory too (they wrote through the files replaced), so the player's own files are left alone.
platform::MemoryFileSystem& KeepFilesInMemory(platform::ServiceBundle& services);

// Takes the data folder for this game; `lock` holds it for the process's life. When another game runs on it,
// says so on stderr: this one reads its save as usual but writes nothing there, and its start-up tells the
// player why.
void TakeDataFolder(platform::ServiceBundle& services, std::unique_ptr<platform::FolderLock>& lock);

// Registers the scenes and starts: the pre-loader for a player, or the whole start-up at once when
// `scripted`. The file dialogs draw on `canvas` and are handed to every scene's save manager.
void StartGame(platform::Runtime& runtime, ui::Canvas& canvas, bool scripted,
               std::unique_ptr<CanvasFileDialogs>& dialogs);

}  // namespace vork::desktop
