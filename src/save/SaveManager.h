// SaveManager: the save system's manager, one in each scene. It is the one entry point to saving and loading
// for the desktop, the headless runner and the autosave alike:
//   - saving: the autosave countdown, the hub's fifteen-second local save, save and export, the online save
//     through the server client, the "Game saved" notice (SaveManager.cpp);
//   - loading: the start-up in the pre-loader (the local save read, shown and chosen) and in the game scene
//     (the chosen save upgraded and copied into every manager one second after the start), the reloads, the
//     imports, and the hand-over of the time away to offline progress (SaveManagerLoad.cpp);
//   - the two seeded reward generators, re-seeded from every save time by 15-minute slots.
// Save times come from the runtime's clock, so a run with a fixed clock writes the same bytes every time.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/Hook.h"
#include "platform/Component.h"
#include "platform/DateTime.h"
#include "platform/SeededRandom.h"
#include "save/SaveFile.h"
#include "save/TimeManager.h"
#include "save/format/SaveEnums.h"

namespace vork {

class GameData;
class GameDataManager;
class GameManager;
class LoadedGame;
class PreLoaderControls;
class SaveHandOver;
struct GameSceneManagers;
namespace online {
class ServerClient;
struct OnlineAnswer;
}  // namespace online
namespace SaveBoxPanel {
class Binding;
}

// Asks the player for a file (the desktop's own dialogs, drawn in the game window). `done` receives the
// chosen path, or nothing when the player cancels; it may run later, in another frame.
class IFileDialogs {
 public:
  virtual ~IFileDialogs() = default;
  // "Export File": a save dialog proposing `fileName` with the extension `extension` ("txt").
  virtual void SaveFile(std::string_view title, std::string_view fileName, std::string_view extension,
                        std::function<void(std::optional<std::string> path)> done) = 0;
  // "Import File": an open dialog for one file with the extension `extension`.
  virtual void OpenFile(std::string_view title, std::string_view extension,
                        std::function<void(std::optional<std::string> path)> done) = 0;
};

class SaveManager : public platform::Component {
 public:
  static SaveManager* i();  // the scene's save manager, made on first use when there is none

  SaveManager();
  ~SaveManager() override;

  void SetSceneReferences(const GameSceneManagers& m);  // the game scene's hub and snapshot
  void Start() override;                                // the start-up: WaitAutoLoad
  void Update(float deltaTime) override;                // F7, the status watchdog, the autosave floor

  // ---- scene settings ----
  std::int32_t saveVersion = 99;              // the record version this build writes
  std::int32_t OnlineSaveThrottleTime = 300;  // seconds between confirmed online saves
  std::int32_t AutoSaveTime = 600;            // seconds of the autosave countdown (at least 5)
  std::int32_t SavingTimeout = 30;            // seconds before the watchdog clears a pending status
  SaveLoadStatus status = SaveLoadStatus::Ready;

  // ---- save side ----
  void LocalSave();            // the save file, then the export
  void LocalNotExportSave();   // the save file only
  void CloudSave();            // the throttled online save
  void SaveAll();              // LocalNotExportSave, then CloudSave (the exit box)
  void AutoSave();             // LocalNotExportSave, then CloudSave; nothing in the pre-loader
  void UpdateAutoSaveTimer();  // one second of the countdown; saves when due
  // The save box's "Save now" and "Export File": LocalNotExportSave and LocalSave, with a save file they do not
  // write told in the box (NotSaved).
  void ManualSave();
  void ManualExport();
  // Builds a save string stamped `time` and performs the requests of `status`.
  void SaveTimeReady(platform::DateTime time, SaveLoadStatus saveStatus);
  void EndSave(SaveLoadResult result);
  void OnCloudSaveComplete(bool success);
  void StartSave();  // the "Started Saving" notification
  std::int32_t SecondsUntilManualOnlineSave() const;
  std::int32_t SecondsUntilAutoSave() const { return secondsUntilNextAutoSave; }
  bool IsReady() const { return status == SaveLoadStatus::Ready; }
  const std::string& SaveName() const { return saveName_; }
  bool DisableChallenge() const { return disableChallenge_; }
  void SetDisableChallenge(bool value) { disableChallenge_ = value; }
  void ExportToJson();  // the record as JSON on the clipboard (F7)

  // ---- export and import ----
  void RequestExport(const std::string& saveData);               // the "Export File" dialog, then the file
  void ForceExportToClipBoard();                                 // a fresh save string on the clipboard
  std::string GetExportData();                                   // a fresh save string
  void ShareExport();                                            // a fresh save string to the share sheet, "VORK Save"
  void SendTextFromJavascript(const std::string& textFromFile);  // a web page's text: the running import
  // "VORKSave-" + yyyy + "-" + MM + "-" + dd + ".txt" of a local date.
  static std::string ExportFileName(platform::DateTime localDate);

  // ---- load side ----
  void WaitAutoLoad();  // starts the start-up routine
  void AutoLoad();
  void RequestAutoLoad();
  void FullAutoLoad();
  void OfflineOnlyLoad();
  void AutoLoadCallback(SaveLoadResult result);
  void ReloadAfterSignIn();    // the pre-loader's start-up load again, once signed in (see reloadOnSignIn_)
  void OfflineLoading();       // reload the local save over the running game
  void CloudLoad();            // reload the online save over the running game
  void LocalLoad();            // import a save file over the running game
  void ImportFromClipboard();  // import a pasted save string over the running game
  void StartLoad() { disableChallenge_ = true; }
  void EndLoad(SaveLoadResult result);
  // Upgrades and copies a verified save into the game, then hands the time away over. False, with the game
  // as it was, when the save cannot be applied (a second answer for the same save included).
  bool Load(LoadedGame& slot);
  bool localExists() const;
  void DeleteLocal();
  void SetSaveBreakLimit(std::int32_t newLimit);
  // Reads the local save file into `slot` (the backup when the file is refused) and ends the slot.
  void ReadLocalSave(LoadedGame& slot);
  // Reads a whole save string into `slot` and ends it (import, clipboard).
  // Returns why the string was refused (None when it loaded).
  static LoadRefusal ReadSaveString(LoadedGame& slot, std::string_view text);
  // Ends an online load's slot with the server's answer: a save string read as above, "nosave" as no save,
  // no answer in the set time as a failure.
  static void EndOnlineLoad(LoadedGame& slot, const online::OnlineAnswer& answer);

  // ---- time away ----
  void CalculateOfflineTime(platform::DateTime saveTime);
  void LoadTimeReady(platform::DateTime loadTime);
  Hook<void(double seconds)> timeSpan;  // the offline pass, registered by TimeSpanComponent at its start
  bool SkipShowingOffline = false;
  bool CurrentlyLoading = false;  // set by the snapshot reader while it copies
  // The offline pass ended (TimeSpanComponent): the load is over, the save buttons are usable.
  void OfflinePassEnded();

  // ---- state ----
  std::int32_t secondsUntilNextAutoSave = 0;
  platform::DateTime timeOfLastManualOnlineSave{};
  std::int32_t SaveExit = 0;
  bool allowExports = true;
  bool TestBuild = false;
  std::int32_t saveBreakLimit = 0;
  bool SaveButtonsInteractable = false;  // ManualSaveButton, ManualSaveButton2, ExportButton
  std::shared_ptr<LoadedGame> primaryLoadedGame;
  std::shared_ptr<LoadedGame> secondaryLoadedGame;
  platform::DateTime LastLoadButtonPressTime{};
  platform::DateTime saveFileTime{};
  bool working = false;
  platform::DateTime timeSinceSaveLoadStart{};
  int localSavesWritten = 0;  // save files written by this manager
  // Saving to the save file is off after a start-up load that failed: the file keeps the good save
  // instead of the new game that runs in its place.
  bool LocalSavesBlocked() const { return localSavesBlocked_; }
  // Why no save pass writes the save file this run (the above, or a data folder another game holds), or empty.
  std::string LocalSaveRefusal() const;
  // The save file not written by the last pass that was to write it, for the player: "Not saved: ", why, then
  // what to do; empty when it was written.
  const std::string& NotSaved() const { return notSaved_; }
  // The game scene's start-up ran: the chosen save was loaded (or refused), or a new game kept.
  bool StartUpDone() const { return startUpDone_; }
  // Pre-loader cycles that have shown their saves: the local one first, then the one after the server check.
  int StartUpCyclesEnded() const { return cyclesEnded_; }

  // ---- seeded reward generators ----
  std::shared_ptr<platform::SeededRandom> bossRand = std::make_shared<platform::SeededRandom>(1);
  std::shared_ptr<platform::SeededRandom> fishRand = std::make_shared<platform::SeededRandom>(1);
  std::int32_t lastBossSeedMinutes = 0;
  std::int32_t lastFishSeedMinutes = 0;
  // The slot of a time: whole 15-minute spans since 2000-06-06 01:01:10, truncated toward zero.
  static std::int32_t SeedSlot(platform::DateTime time);
  std::shared_ptr<platform::SeededRandom> bossSeedMinutes(platform::DateTime time);
  std::shared_ptr<platform::SeededRandom> fishSeedMinutes(platform::DateTime time);

  // The save string of a snapshot at local time `time`: stamps the record's SaveTime, re-seeds both
  // generators, and joins the metadata part and the record part with "_". Throws SaveError when a part
  // cannot be written; the save pass then ends without a result.
  std::string BuildSaveString(GameData& snapshot, platform::DateTime time);
  // The same save string, made later: the record is stamped, the generators re-seeded and the record's
  // stream written now; the compression and the text wait for the first call of the result, which always
  // gives the same string. For saves that a folder in memory may never be asked for.
  std::function<std::string()> LazySaveString(GameData& snapshot, platform::DateTime time);
  // A fresh snapshot's save string at the local now; nullopt (logged) when it cannot be built.
  std::optional<std::string> BuildCurrentSaveString();

  // Called when the metadata self-check finds the Base64 round trip broken; the platform quits the game.
  std::function<void()> requestQuit;
  // The desktop's file dialogs; none headless (an export then writes nothing, an import ends refused).
  IFileDialogs* fileDialogs = nullptr;  // else the front-end's, from SaveHandOver
  // Outcomes for the player's eyes (the pre-loader's message box; in the game the save box, opened with its
  // line); may be unset (headless: the log has them).
  std::function<void(const std::string& message)> showMessage;
  const std::string& LastMessage() const { return lastMessage_; }

  platform::DateTime LocalNow() const;
  platform::DateTime UtcNow() const;
  bool InPreLoader() const;
  SaveFile& LocalFile();
  online::ServerClient& Server();
  TimeManager& Time();  // the time source ("GetTimeResult" sets it)

 private:
  // What a save does to the record and the game before it is written: the record's SaveTime, and the two
  // generators re-seeded for the save's time slot.
  void StampForSave(GameData& snapshot, platform::DateTime time);
  platform::Flow StartUp();
  platform::Flow OfflineDelayed(double difference, std::int32_t waitForUpdateNumber);
  bool AutoSaveConditions() const;
  void ShowSaveNotice();
  void SetSaves(const std::shared_ptr<LoadedGame>& online, const std::shared_ptr<LoadedGame>& offline);
  void UpgradeSlot(LoadedGame& slot);
  void Tell(const std::string& message);
  void FileNotSaved(std::string_view why, std::string_view whatToDo);  // sets NotSaved, told when the player asked
  void BindSaveBox();
  std::shared_ptr<LoadedGame> NewSlot(std::function<void(SaveLoadResult)> callback);
  void ReloadCallback(SaveLoadResult result);
  void QuitGame();

  std::string saveName_ = "VORKSave.txt";
  std::shared_ptr<const SaveBoxPanel::Binding> saveBox_;
  bool shownInteractable_ = false;
  GameManager* gm_ = nullptr;
  GameDataManager* dataManager_ = nullptr;
  std::unique_ptr<SaveFile> localFile_;
  std::unique_ptr<TimeManager> timeManager_;
  bool disableChallenge_ = false;
  bool localSavesBlocked_ = false;
  bool lastPassFailed_ = false;  // the last save pass ended without a result (its online pass is not made)
  bool mixedGame_ = false;       // a failed reload left half a save in the game: nothing is saved anywhere
  bool playerAsked_ = false;     // the pass under way is the player's press (ManualSave, ManualExport)
  std::string notSaved_;
  std::string lastMessage_;
  bool startUpDone_ = false;  // the game scene's start-up load ran (it runs once)
  std::uint64_t cycle_ = 0;   // the pre-loader's load cycle: a late answer of an older one is dropped
  int cyclesEnded_ = 0;
  // The pre-loader's online load ended unanswered while not signed in: a later sign-in there loads again.
  bool reloadOnSignIn_ = false;
};

}  // namespace vork
