// SaveFile: the save file VORKSave.txt in the data directory, with the last good save kept beside it as
// VORKSave-backup.txt. Every write replaces a file atomically (platform::IFileSystem::WriteText), the
// previous good save first becomes the backup, and temporary files that a killed process left are removed.
// A main file that is refused on reading falls back to the backup, with a log line saying so; a refused
// main file is kept aside before the next save replaces it, each under a name of its own (VORKSave-damaged.txt,
// then VORKSave-damaged-2.txt, -3, ...). A main file that exists but cannot be read at all (no permission, not a
// regular file, far too large) is never replaced: its text cannot be kept aside, and it may well be the player's
// good save. Each copy (the backup, a damaged file kept aside) takes the permissions of the file it copies. A
// folder another game holds (platform::IFileSystem::FolderRefusal) is never written.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/FileSystem.h"
#include "save/LoadRefusal.h"

namespace vork {

class GameData;
struct SaveMetaData;

class SaveFile {
 public:
  static constexpr const char* kBackupName = "VORKSave-backup.txt";
  static constexpr const char* kDamagedName = "VORKSave-damaged.txt";  // the first; then VORKSave-damaged-2.txt ...

  // `name` is the save file's name in the data directory (SaveManager::SaveName).
  SaveFile(platform::IFileSystem& files, std::string name);

  enum class From { Nothing, Main, Backup };
  struct Loaded {
    From from = From::Nothing;
    std::shared_ptr<SaveMetaData> metaData;  // verified by the save-string reader
    std::shared_ptr<GameData> record;
    bool mainRefused = false;  // the main file exists but is no valid save
    LoadRefusal mainRefusal = LoadRefusal::None;
    std::string message;  // for the player, when the main file was refused
  };
  // Reads and verifies the main file; a refused one falls back to the backup. A missing main file is no
  // save (the backup is not consulted: the player removed the save, or never had one).
  Loaded Load();

  // Writes `saveString` as the main file, the previous good save becoming the backup. The main file's
  // state is learnt by reading it once, at the first write of this object, unless Load told it already.
  platform::FileStatus Write(const std::string& saveString);
  // The same with the string made by `make`, which a folder in memory calls only when the file is read
  // (platform::IFileSystem::WriteLazy). `make` may be called more than once and must give the same text.
  platform::FileStatus WriteLazy(const std::function<std::string()>& make);

  bool MainExists() const { return files_->Exists(name_); }
  platform::FileStatus RemoveMain() { return files_->Remove(name_); }

  const std::string& Name() const { return name_; }
  std::string BackupName() const;
  // The name the refused main file is kept under at the next write; empty when there is nothing to keep.
  const std::string& DamagedName() const { return damagedName_; }

 private:
  struct Probe {
    bool exists = false;
    bool valid = false;
    LoadRefusal refusal = LoadRefusal::None;
    std::string text;
    std::shared_ptr<SaveMetaData> metaData;
    std::shared_ptr<GameData> record;
  };
  Probe Read(const std::string& name) const;
  void LearnMain();
  void KeepAsideLater(std::string text);
  platform::FileStatus Write(const std::string& saveString, const std::function<std::string()>& make);

  platform::IFileSystem* files_;
  std::string name_;
  bool known_ = false;                         // lastGood_ and damaged_ reflect the main file
  std::optional<std::string> lastGood_;        // the main file's text while it is a good save
  std::function<std::string()> lastGoodLazy_;  // or what makes it, for a lazy write
  std::string lastGoodFile_;                   // the file that holds it: the backup takes its permissions
  std::optional<std::string> damaged_;         // a refused main file's text, kept aside at the next write
  std::string damagedName_;                    // under this name
  bool mainUnreadable_ = false;                // the main file exists but cannot be read: it is never replaced
};

}  // namespace vork
