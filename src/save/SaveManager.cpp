// SaveManager's save side: the save passes, the autosave, the notice, the export, the generators.
#include "save/SaveManager.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "core/GameManager.h"
#include "core/NotificationManager.h"
#include "core/Tutorial.h"
#include "core/base/ManagerLookup.h"
#include "game/registry/GameSceneManagers.h"
#include "game/registry/SceneNames.h"
#include "online/ServerLink.h"
#include "platform/Runtime.h"
#include "platform/Services.h"
#include "platform/WeakCall.h"
#include "save/ExitGame.h"
#include "save/GameDataManager.h"
#include "save/SaveBoxPanel.h"
#include "save/format/Base64.h"
#include "save/format/Compression.h"
#include "save/format/GameData.h"
#include "save/format/GameDataJson.h"
#include "save/format/LoadedGame.h"
#include "save/format/Md5.h"
#include "save/format/RecordCopy.h"
#include "save/format/SaveError.h"
#include "save/format/SaveLog.h"
#include "save/format/SaveMetaData.h"
#include "save/format/SaveSerializer.h"
#include "save/format/SaveUtilities.h"

namespace vork {
namespace {

using platform::DateTime;
using platform::SeededRandom;

std::shared_ptr<SeededRandom> Reseed(DateTime time, std::int32_t& lastSlot, std::shared_ptr<SeededRandom>& current) {
  const std::int32_t slot = SaveManager::SeedSlot(time);
  if (slot == lastSlot) return current;
  lastSlot = slot;
  current = std::make_shared<SeededRandom>(slot);
  return current;
}

std::string TwoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// A pass that wrote no save file, as the player reads it: this, why, then what to do.
constexpr std::string_view kNotSaved = "Not saved: ";
constexpr std::string_view kFileAsItWas = "The save file is left as it was.";

}  // namespace

SaveManager* SaveManager::i() {
  static platform::Ref<SaveManager> cache;
  return ManagerLookup::GetManager(cache, "SaveManager");
}

SaveManager::SaveManager() { secondsUntilNextAutoSave = AutoSaveTime; }

SaveManager::~SaveManager() = default;

void SaveManager::SetSceneReferences(const GameSceneManagers& m) {
  gm_ = m.Get<GameManager>();
  dataManager_ = m.Get<GameDataManager>();
  if (gm_ == nullptr) return;
  // The hub's one-second tick drives the autosave; a weak handle, as the hub may outlive this object.
  gm_->Saves.UpdateAutoSaveTimer = platform::WeakCall(this, &SaveManager::UpdateAutoSaveTimer);
  gm_->Saves.secondsUntilNextAutoSave = platform::WeakCall(this, &SaveManager::SecondsUntilAutoSave);
  gm_->Saves.LocalNotExportSave = platform::WeakCall(this, &SaveManager::LocalNotExportSave);
}

platform::DateTime SaveManager::LocalNow() const { return services().clock->LocalNow(); }
platform::DateTime SaveManager::UtcNow() const { return services().clock->UtcNow(); }

bool SaveManager::InPreLoader() const { return gameObject().scene().name() == SceneNames::kPreLoader; }

SaveFile& SaveManager::LocalFile() {
  if (!localFile_) localFile_ = std::make_unique<SaveFile>(*services().files, saveName_);
  return *localFile_;
}

TimeManager& SaveManager::Time() {
  if (!timeManager_) timeManager_ = std::make_unique<TimeManager>(*services().clock);
  return *timeManager_;
}

online::ServerClient& SaveManager::Server() { return online::ServerLink::Of(runtime()).Client(); }

void SaveManager::Update(float /*deltaTime*/) {
  const platform::Input* input = services().input;
  if (input != nullptr && !input->textFieldFocused() && input->GetKeyUp(platform::Key::F7)) ExportToJson();
  if (working) {
    if (status == SaveLoadStatus::Ready) {
      working = false;
    } else if (SecondsBetween(UtcNow(), timeSinceSaveLoadStart) > SavingTimeout) {
      SaveLog::Log("Saving system seems to have timed out: " + ToString(status));
      status = SaveLoadStatus::Ready;
      working = false;
    }
  } else if (status != SaveLoadStatus::Ready) {
    working = true;
    timeSinceSaveLoadStart = UtcNow();
  }
  if (AutoSaveTime <= 4) AutoSaveTime = 5;
  if (reloadOnSignIn_) ReloadAfterSignIn();
  if (saveBox_ && shownInteractable_ != SaveButtonsInteractable) {
    shownInteractable_ = SaveButtonsInteractable;
    saveBox_->SetButtonsInteractable(SaveButtonsInteractable);
  }
}

// ---- save passes ----

void SaveManager::LocalSave() { SaveTimeReady(LocalNow(), SaveLoadStatus::SaveAndExport); }

void SaveManager::LocalNotExportSave() { SaveTimeReady(LocalNow(), SaveLoadStatus::WaitingForOfflineSave); }

void SaveManager::CloudSave() {
  const std::int32_t left = SecondsUntilManualOnlineSave();
  if (left <= 0) {
    SaveTimeReady(LocalNow(), SaveLoadStatus::WaitingForOnlineSave);
    return;
  }
  SaveLog::Log(std::to_string(left) + " seconds until next online save");
}

void SaveManager::SaveAll() {
  LocalNotExportSave();
  if (!lastPassFailed_) CloudSave();
}

void SaveManager::AutoSave() {
  if (InPreLoader()) return;
  LocalNotExportSave();
  if (!lastPassFailed_) CloudSave();
}

bool SaveManager::AutoSaveConditions() const {
  return gm_ != nullptr && gm_->TT != nullptr && gm_->TT->TutorialCount >= 12 && gm_->GameStartedTime >= 30;
}

void SaveManager::UpdateAutoSaveTimer() {
  if (secondsUntilNextAutoSave > 0) secondsUntilNextAutoSave -= 1;
  if (secondsUntilNextAutoSave == 0 && AutoSaveConditions()) AutoSave();
}

std::int32_t SaveManager::SecondsUntilManualOnlineSave() const {
  const double elapsed = SecondsBetween(UtcNow(), timeOfLastManualOnlineSave);
  const double throttle = OnlineSaveThrottleTime;
  return static_cast<std::int32_t>(std::clamp(throttle - elapsed, 0.0, std::max(throttle, 0.0)));
}

std::optional<std::string> SaveManager::BuildCurrentSaveString() {
  if (dataManager_ == nullptr) dataManager_ = runtime().FindFirst<GameDataManager>();
  if (dataManager_ == nullptr) {
    SaveLog::LogError("Cannot save: the scene has no game data manager");
    return std::nullopt;
  }
  const std::shared_ptr<GameData> record = dataManager_->GetDataSnapshot();
  if (!record) return std::nullopt;  // the reason is logged by the snapshot
  try {
    return BuildSaveString(*record, LocalNow());
  } catch (const SaveError& e) {
    SaveLog::LogError(std::string("Cannot save: ") + e.what());
    return std::nullopt;
  }
}

std::string SaveManager::LocalSaveRefusal() const {
  if (localSavesBlocked_) return "the save file keeps the save that could not be loaded at the start";
  return services().files->FolderRefusal();
}

void SaveManager::ManualSave() {
  const bool asked = std::exchange(playerAsked_, true);
  LocalNotExportSave();
  playerAsked_ = asked;
}

void SaveManager::ManualExport() {
  const bool asked = std::exchange(playerAsked_, true);
  LocalSave();
  playerAsked_ = asked;
}

// The automatic passes only log it: the start-up told the player already why this game does not save.
void SaveManager::FileNotSaved(std::string_view why, std::string_view whatToDo) {
  notSaved_ = std::string(kNotSaved).append(why).append(". ").append(whatToDo);
  if (playerAsked_) Tell(notSaved_);
}

void SaveManager::SaveTimeReady(DateTime time, SaveLoadStatus saveStatus) {
  lastPassFailed_ = true;  // until the pass has a result or hands over to the server
  SaveLoadStatus st = saveStatus & ~SaveLoadStatus::WaitingForServerTime;
  // Only a pass with the save file in it says whether it was written: the online pass after the file's
  // (SaveAll) leaves that as it was.
  const bool toFile = HasFlag(st, SaveLoadStatus::WaitingForOfflineSave);
  if (toFile) notSaved_.clear();
  const auto notSaved = [this, toFile](std::string_view why, std::string_view whatToDo) {
    if (toFile) FileNotSaved(why, whatToDo);
  };
  SaveLog::Log("SaveTimeReady: " + ToString(st));
  if (st == SaveLoadStatus::Ready) {
    lastPassFailed_ = false;
    return;
  }
  const auto only = [&st](SaveLoadStatus bit) { return st == bit || st == (bit | SaveLoadStatus::IsAutoSave); };
  if (mixedGame_) {
    // Half a save and half the game: no copy of it may replace a good save, on this computer or online.
    SaveLog::LogError("Not saved: a reload stopped half-way and the game could not be put back; quit and start again");
    notSaved("a load stopped half-way and the game could not be put back as it was",
             "Quit and start again: the save file still holds your last save.");
    EndSave(SaveLoadResult::OfflineSaveFailure);
    return;
  }
  const std::string blocked = LocalSaveRefusal();
  const bool fileRefused = toFile && !blocked.empty();
  if (fileRefused) {
    notSaved(blocked, localSavesBlocked_ ? "Quit and start again to try loading it once more."
                                         : "Play on in that one, or quit both and start again.");
  }
  if (fileRefused && only(SaveLoadStatus::WaitingForOfflineSave)) {
    // Checked before the string is built: the blocked file save is tried every countdown, not every second.
    // A deliberate refusal with its result: the online pass of the same save still goes ahead.
    SaveLog::LogWarning("Not saved: " + blocked);
    lastPassFailed_ = false;
    EndSave(SaveLoadResult::OfflineSaveFailure);
    return;
  }

  if (dataManager_ == nullptr) dataManager_ = runtime().FindFirst<GameDataManager>();
  const std::shared_ptr<GameData> record = dataManager_ ? dataManager_->GetDataSnapshot() : nullptr;
  if (!record) {
    SaveLog::LogError("Cannot save: no snapshot of the game");
    notSaved("the game could not be copied into a save (the log says why)", kFileAsItWas);
    return;
  }
  // A pass that only writes the save file leaves the string to be made when the file is read.
  const bool fileOnly = only(SaveLoadStatus::WaitingForOfflineSave) && blocked.empty();
  std::string saveString;
  std::function<std::string()> lazyString;
  try {
    if (fileOnly)
      lazyString = LazySaveString(*record, time);
    else
      saveString = BuildSaveString(*record, time);
  } catch (const SaveError& e) {
    SaveLog::LogError(std::string("Cannot save: ") + e.what());
    notSaved(std::string("the save string could not be made (") + e.what() + ")", kFileAsItWas);
    return;
  }

  if (HasFlag(st, SaveLoadStatus::WaitingForOfflineSave)) {
    if (fileRefused) {
      SaveLog::LogWarning("Not saved to the save file: " + blocked);
    } else {
      const platform::FileStatus written =
          lazyString ? LocalFile().WriteLazy(lazyString) : LocalFile().Write(saveString);
      if (!written) {
        SaveLog::LogError(written.error);
        std::string_view why = written.error;
        if (why.starts_with(kNotSaved)) why.remove_prefix(kNotSaved.size());
        notSaved(why, kFileAsItWas);
        return;
      }
      ++localSavesWritten;
    }
    if (only(SaveLoadStatus::WaitingForOfflineSave)) {
      lastPassFailed_ = false;
      EndSave(SaveLoadResult::OfflineSaveSuccess);
      return;
    }
    st = st & ~SaveLoadStatus::WaitingForOfflineSave;
  }
  if (HasFlag(st, SaveLoadStatus::WaitingForExport)) {
    // The file dialog answers later; its outcome (written, failed or cancelled) is told then.
    if (allowExports) RequestExport(saveString);
    if (only(SaveLoadStatus::WaitingForExport)) {
      lastPassFailed_ = false;
      // An export is no save on this computer: "Game saved" only when the save file was written too.
      EndSave(fileRefused ? SaveLoadResult::OfflineSaveFailure : SaveLoadResult::OfflineSaveSuccess);
      return;
    }
    st = st & ~SaveLoadStatus::WaitingForExport;
  }
  if (HasFlag(st, SaveLoadStatus::WaitingForOnlineSave)) {
    lastPassFailed_ = false;
    Server().CloudSave(saveString, platform::WeakCall(this, &SaveManager::OnCloudSaveComplete));
  }
}

void SaveManager::OnCloudSaveComplete(bool success) {
  EndSave(success ? SaveLoadResult::OnlineSaveSuccess : SaveLoadResult::OnlineSaveFailure);
}

void SaveManager::EndSave(SaveLoadResult result) {
  switch (result) {
    case SaveLoadResult::OfflineSaveSuccess:
      SaveLog::Log("Offline save success");
      ShowSaveNotice();
      break;
    case SaveLoadResult::OnlineSaveSuccess:
      SaveLog::Log("Online save success");
      ShowSaveNotice();
      timeOfLastManualOnlineSave = UtcNow();
      if (SaveExit == 1) {
        runtime().log().Info("Game Closed");
        QuitGame();
      }
      break;
    case SaveLoadResult::OnlineSaveFailure:
      SaveLog::Log("Online save failure");
      // An exit save waits for the online answer: without one the exit box says so, never stays silent.
      if (SaveExit == 1)
        if (auto* exit = runtime().FindFirst<ExitGame>()) exit->OnlineExitSaveFailed();
      break;
    default: break;
  }
  secondsUntilNextAutoSave = AutoSaveTime;
}

void SaveManager::ShowSaveNotice() {
  if (gm_ == nullptr) return;
  gm_->Display.GameSave = true;
  gm_->Display.GameSaveText = "Game saved";
  // The notice stays two seconds after the last save.
  CancelInvoke("CloseGameSaved");
  Invoke("CloseGameSaved", 2, platform::WeakCall(gm_, &GameManager::CloseGameSaved));
}

void SaveManager::StartSave() {
  if (auto* nm = NotificationManager::i())
    nm->AddNotification(nm->SettingsSprite, "Saving ", "Started Saving", 2, NotificationManager::SCR_SETTINGS, 0, true);
}

void SaveManager::QuitGame() {
  if (requestQuit) requestQuit();
}

void SaveManager::ExportToJson() {
  if (dataManager_ == nullptr) return;  // the pre-loader has no snapshot
  const std::shared_ptr<GameData> record = dataManager_->GetDataSnapshot();
  if (record && services().clipboard != nullptr) services().clipboard->SetText(JsonText(ToJson(*record)));
}

// ---- export ----

std::string SaveManager::ExportFileName(DateTime localDate) {
  return "VORKSave-" + std::to_string(localDate.Year()) + "-" + TwoDigits(localDate.Month()) + "-" +
         TwoDigits(localDate.Day()) + ".txt";
}

void SaveManager::RequestExport(const std::string& saveData) {
  const std::string name = ExportFileName(LocalNow());
  if (fileDialogs == nullptr) {
    SaveLog::LogWarning("No file dialog here: the export " + name + " was not written");
    Tell("Export failed: this game has no file dialog, so " + name + " was not written.");
    return;
  }
  fileDialogs->SaveFile("Export File", name, "txt",
                        platform::WeakCall(this, [saveData](SaveManager& sm, std::optional<std::string> path) {
                          if (!path || path->empty()) return;  // cancelled: nothing written, nothing said
                          std::string target = *path;
                          if (!target.ends_with(".txt")) target += ".txt";
                          const platform::FileStatus written = sm.services().files->WriteText(target, saveData);
                          if (!written) {
                            SaveLog::LogError(written.error);
                            sm.Tell("Export failed: " + written.error);
                            return;
                          }
                          SaveLog::Log("Exported the save to " + platform::PathText(target));
                          sm.Tell("Exported the save to " + platform::PathText(target));
                        }));
}

void SaveManager::ForceExportToClipBoard() {
  const std::optional<std::string> text = BuildCurrentSaveString();
  if (!text || services().clipboard == nullptr) {
    Tell("Copy failed: the save string could not be made; the log says why.");
    return;
  }
  services().clipboard->SetText(*text);
  Tell("The save string is on the clipboard.");
}

std::string SaveManager::GetExportData() { return BuildCurrentSaveString().value_or(std::string()); }

void SaveManager::ShareExport() {
  const std::optional<std::string> text = BuildCurrentSaveString();
  if (text && services().share != nullptr) services().share->ShareText("VORK Save", *text);
}

// ---- seeded reward generators ----

std::int32_t SaveManager::SeedSlot(DateTime time) {
  static const DateTime kEpoch = DateTime::FromParts(2000, 6, 6, 1, 1, 10);
  const auto ticks =
      static_cast<std::int64_t>(static_cast<std::uint64_t>(time.ticks) - static_cast<std::uint64_t>(kEpoch.ticks));
  const double minutes = static_cast<double>(ticks) * 1.6666666666666667e-09;
  // Valid date-times give |slot| below 2^30; the clamp only keeps damaged times defined.
  const double slot = minutes / 15;
  if (!(slot > INT32_MIN && slot < INT32_MAX)) return INT32_MIN;
  return static_cast<std::int32_t>(slot);
}

std::shared_ptr<SeededRandom> SaveManager::bossSeedMinutes(DateTime time) {
  return Reseed(time, lastBossSeedMinutes, bossRand);
}

std::shared_ptr<SeededRandom> SaveManager::fishSeedMinutes(DateTime time) {
  return Reseed(time, lastFishSeedMinutes, fishRand);
}

namespace {

// The string of a record's stream: the metadata part (with the checksum of the gzipped record) and the
// record part, joined with "_" (`fixedHead`: the stream's beginning every record shares, see GzipCompress). Calls
// `quit` when the metadata part's self-check fails.
std::string EncodeSaveString(std::span<const std::uint8_t> stream, std::size_t fixedHead, DateTime time,
                             std::int32_t version, const std::function<void()>& quit) {
  SaveMetaData meta;
  meta.testSave = false;
  meta.saveTime = time;
  meta.splitIntoParts = 1;
  meta.saveVersion = version;
  const std::vector<std::uint8_t> record = GzipCompress(stream, fixedHead);
  const auto digest = Md5(record);
  meta.checksum = MakeNetArray<std::uint8_t>({digest.begin(), digest.end()});
  std::string recordPart = Base64Encode(record);

  const std::vector<std::uint8_t> metaBytes = SaveUtilities::Serialize(meta);
  std::string metaPart = Base64Encode(metaBytes);

  // Self-check of the metadata part: it must decode to the very bytes it was made from.
  const std::vector<std::uint8_t> again = Base64Decode(metaPart);
  if (again.size() != metaBytes.size()) SaveLog::LogError("meta data lengths do not match!");
  const std::size_t common = std::min(again.size(), metaBytes.size());
  for (std::size_t i = 0; i < common; ++i) {
    if (again[i] == metaBytes[i]) continue;
    SaveLog::LogError("meta data does not match! " + std::to_string(i) + " " + std::to_string(again[i]) + " " +
                      std::to_string(metaBytes[i]));
    if (quit) quit();
  }
  return metaPart + "_" + recordPart;
}

}  // namespace

void SaveManager::StampForSave(GameData& snapshot, DateTime time) {
  snapshot.SaveTime = time;
  bossRand = bossSeedMinutes(time);
  fishRand = fishSeedMinutes(time);
}

std::string SaveManager::BuildSaveString(GameData& snapshot, DateTime time) {
  StampForSave(snapshot, time);
  std::size_t fixedHead = 0;
  const std::vector<std::uint8_t> stream = NrbfSerialize(snapshot, &fixedHead);
  return EncodeSaveString(stream, fixedHead, time, saveVersion, requestQuit);
}

std::function<std::string()> SaveManager::LazySaveString(GameData& snapshot, DateTime time) {
  StampForSave(snapshot, time);
  struct Pending {
    // The record as it was: the snapshot shares arrays and companions with the game, which move on. A copy
    // costs a fraction of the stream, which most autosaves in a folder in memory never need.
    std::shared_ptr<GameData> record;
    DateTime time;
    std::int32_t version;
    std::function<void()> quit;
    std::optional<std::string> text;
  };
  auto pending = std::make_shared<Pending>(Pending{DetachedCopy(snapshot), time, saveVersion, requestQuit, {}});
  return [pending] {
    if (!pending->text) {
      std::size_t fixedHead = 0;
      const std::vector<std::uint8_t> stream = NrbfSerialize(*pending->record, &fixedHead);
      pending->text = EncodeSaveString(stream, fixedHead, pending->time, pending->version, pending->quit);
      pending->record.reset();
    }
    return *pending->text;
  };
}

}  // namespace vork
