#include "save/SaveFile.h"

#include "platform/FolderLock.h"
#include "save/format/GameData.h"
#include "save/format/LoadedGame.h"
#include "save/format/SaveLog.h"
#include "save/format/SaveMetaData.h"

namespace vork {
namespace {

// "VORKSave.txt" -> "VORKSave-backup.txt" beside it, in the same folder.
std::string Beside(const std::string& name, const std::string& other) {
  const std::size_t slash = name.find_last_of('/');
  return slash == std::string::npos ? other : name.substr(0, slash + 1) + other;
}

// The n-th damaged file's name: VORKSave-damaged.txt, VORKSave-damaged-2.txt, ...
std::string DamagedFile(int n) {
  const std::string first = SaveFile::kDamagedName;
  if (n == 1) return first;
  const std::size_t dot = first.rfind('.');
  return first.substr(0, dot) + "-" + std::to_string(n) + first.substr(dot);
}

}  // namespace

SaveFile::SaveFile(platform::IFileSystem& files, std::string name) : files_(&files), name_(std::move(name)) {}

std::string SaveFile::BackupName() const { return Beside(name_, kBackupName); }

// The first free damaged name beside the main file; the newest one taken when it holds this very text already
// (the same refused file met at another start is kept once).
void SaveFile::KeepAsideLater(std::string text) {
  std::string newest;
  for (int n = 1;; ++n) {
    const std::string name = Beside(name_, DamagedFile(n));
    if (files_->Exists(name)) {
      newest = name;
      continue;
    }
    if (!files_->CheckTarget(name)) continue;  // a link to nothing there: never written through
    damagedName_ = !newest.empty() && files_->ReadText(newest).text == text ? newest : name;
    damaged_ = std::move(text);
    return;
  }
}

SaveFile::Probe SaveFile::Read(const std::string& name) const {
  Probe probe;
  if (!files_->Exists(name)) return probe;
  probe.exists = true;
  platform::FileText text = files_->ReadText(name);
  if (!text.status) {
    SaveLog::LogWarning(text.status.error);
    probe.refusal = LoadRefusal::Unreadable;
    return probe;
  }
  LoadedGame slot;
  {
    RefusalWatch watch;
    slot.LoadCombinedSave(text.text);
    probe.refusal = watch.refusal();
  }
  probe.valid = slot.ValidSave() && slot.metaData != nullptr;
  if (probe.valid) {
    probe.refusal = LoadRefusal::None;
    probe.metaData = slot.metaData;
    probe.record = slot.mainData;
  } else if (probe.refusal == LoadRefusal::None) {
    probe.refusal = LoadRefusal::BadRecord;
  }
  probe.text = std::move(text.text);
  return probe;
}

SaveFile::Loaded SaveFile::Load() {
  Loaded loaded;
  Probe main = Read(name_);
  known_ = true;
  lastGood_.reset();
  lastGoodLazy_ = nullptr;
  damaged_.reset();
  damagedName_.clear();
  mainUnreadable_ = main.exists && main.refusal == LoadRefusal::Unreadable;
  const std::string refusal = files_->FolderRefusal();
  if (!refusal.empty()) loaded.message = platform::LockedOutNotice(refusal);
  const auto tell = [&loaded](const std::string& message) {
    loaded.message += (loaded.message.empty() ? "" : "\n\n") + message;
  };
  if (!main.exists) {
    // A link to nothing or in a loop reads as no save: said now, not first at a save that fails.
    if (const platform::FileStatus blocked = files_->CheckTarget(name_); !blocked) {
      SaveLog::LogError(blocked.error);
      tell("No save was loaded: " + blocked.error + ".\nA new game starts, and nothing is saved until that is mended.");
    }
    return loaded;
  }
  if (main.valid) {
    loaded.from = From::Main;
    loaded.metaData = std::move(main.metaData);
    loaded.record = std::move(main.record);
    lastGood_ = std::move(main.text);
    lastGoodFile_ = name_;
    return loaded;
  }
  loaded.mainRefused = true;
  loaded.mainRefusal = main.refusal;
  if (main.refusal != LoadRefusal::Unreadable) KeepAsideLater(std::move(main.text));
  // Promised only where this game saves at all.
  const std::string keptAs = damaged_ && refusal.empty()
                                 ? "\nThe file is kept as " + damagedName_ + " when this game is first saved."
                                 : std::string();
  Probe backup = Read(BackupName());
  if (backup.valid) {
    SaveLog::LogWarning("The save file " + name_ + " cannot be loaded (" + std::string(RefusalText(main.refusal)) +
                        "); loading the backup " + BackupName() + " instead");
    loaded.from = From::Backup;
    loaded.metaData = std::move(backup.metaData);
    loaded.record = std::move(backup.record);
    tell("Your save file could not be loaded (" + std::string(RefusalText(main.refusal)) +
         ").\nThe backup of your last good save is offered in its place; nothing was overwritten." +
         (mainUnreadable_ ? "\nNothing is saved over the file while it cannot be read." : keptAs));
    // The backup is the last good save from now on: the next write keeps it as the backup again.
    lastGood_ = std::move(backup.text);
    lastGoodFile_ = BackupName();
    return loaded;
  }
  SaveLog::LogError("The save file " + name_ + " cannot be loaded (" + std::string(RefusalText(main.refusal)) +
                    ") and there is no good backup; the file is left as it is");
  // Said as it happens: a damaged file is kept aside at the first save, an unreadable one is never saved over.
  tell("Your save file could not be loaded (" + std::string(RefusalText(main.refusal)) + ") and there is no backup." +
       (mainUnreadable_ ? " The file is left as it is and nothing is saved over it while it cannot be read." : keptAs));
  return loaded;
}

void SaveFile::LearnMain() {
  if (known_) return;
  // Quiet: the save system's reasons for a refused file are logged when it is loaded, not at a save.
  const SaveLog::Sink previous = SaveLog::SetSink(nullptr);
  Probe main = Read(name_);
  SaveLog::SetSink(previous);
  known_ = true;
  mainUnreadable_ = main.exists && main.refusal == LoadRefusal::Unreadable;
  if (main.valid) {
    lastGood_ = std::move(main.text);
    lastGoodLazy_ = nullptr;
    lastGoodFile_ = name_;
  } else if (main.exists && !mainUnreadable_) {
    KeepAsideLater(std::move(main.text));
  }
}

platform::FileStatus SaveFile::Write(const std::string& saveString) { return Write(saveString, nullptr); }

platform::FileStatus SaveFile::WriteLazy(const std::function<std::string()>& make) { return Write({}, make); }

platform::FileStatus SaveFile::Write(const std::string& saveString, const std::function<std::string()>& make) {
  if (const std::string refusal = files_->FolderRefusal(); !refusal.empty())
    return platform::FileStatus::Fail("Not saved: " + refusal);
  if (mainUnreadable_) known_ = false;  // looked at again: the player may have mended it meanwhile
  LearnMain();
  if (mainUnreadable_) {
    return platform::FileStatus::Fail("Not saved: the save file " + name_ +
                                      " exists but cannot be read, so it is not replaced");
  }
  const int stale = files_->RemoveStaleTemporaries(name_) + files_->RemoveStaleTemporaries(BackupName());
  if (stale > 0) SaveLog::Log("Removed " + std::to_string(stale) + " unfinished save file(s) of an earlier run");
  if (damaged_) {
    // The main file still holds the text kept: its permissions go with it.
    const platform::FileStatus kept = files_->WriteCopy(damagedName_, *damaged_, name_);
    if (kept) {
      SaveLog::LogWarning("The save file that could not be loaded is kept as " + damagedName_);
      damaged_.reset();
    } else {
      // Never replace the only copy of what the player had with nothing kept aside.
      SaveLog::LogError(kept.error);
      return kept;
    }
  }
  // The backup is written before the main file: a crash in between leaves both holding a good save.
  if (lastGoodLazy_ || (lastGood_ && (make || *lastGood_ != saveString))) {
    const platform::FileStatus backup = lastGoodLazy_
                                            ? files_->WriteLazyCopy(BackupName(), lastGoodLazy_, lastGoodFile_)
                                            : files_->WriteCopy(BackupName(), *lastGood_, lastGoodFile_);
    if (!backup) SaveLog::LogWarning(backup.error);
  }
  platform::FileStatus written = make ? files_->WriteLazy(name_, make) : files_->WriteText(name_, saveString);
  if (written) {
    lastGood_ = make ? std::nullopt : std::optional<std::string>(saveString);
    lastGoodLazy_ = make;
    lastGoodFile_ = name_;
  }
  return written;
}

}  // namespace vork
