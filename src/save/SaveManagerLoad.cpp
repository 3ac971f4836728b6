// SaveManager's load side: the start-up in both scenes, the reloads and imports, applying a save, and the
// hand-over of the time away to offline progress.
#include <exception>

#include "battlefield/BattlefieldHellSpiritShop.h"
#include "battlefield/BattlefieldUpgrade.h"
#include "companions/SlimeAdventures.h"
#include "core/FancySlidersOnOff.h"
#include "core/GameManager.h"
#include "core/InfosPanel.h"
#include "core/SettingOnOff.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "offline/TimeSpanComponent.h"
#include "online/ServerLink.h"
#include "platform/CsNumeric.h"
#include "platform/Runtime.h"
#include "platform/Services.h"
#include "platform/WeakCall.h"
#include "save/GameDataManager.h"
#include "save/PreLoaderControls.h"
#include "save/SaveBoxPanel.h"
#include "save/SaveHandOver.h"
#include "save/SaveManager.h"
#include "save/SaveMigrations.h"
#include "save/format/GameData.h"
#include "save/format/LoadedGame.h"
#include "save/format/SaveLog.h"
#include "save/format/SaveMetaData.h"
#include "save/format/SaveSerializer.h"

namespace vork {
namespace {

using platform::DateTime;

std::string Flag(bool value) { return value ? "True" : "False"; }

}  // namespace

void SaveManager::Start() {
  if (!requestQuit) {
    requestQuit = platform::WeakCall(this, [](SaveManager& sm) { sm.runtime().RequestQuit(); });
  }
  timeManager_ = std::make_unique<TimeManager>(*services().clock);
  SaveHandOver& handOver = SaveHandOver::Of(runtime());
  TestBuild = handOver.TestBuild;
  saveBreakLimit = handOver.saveBreakLimit;
  if (fileDialogs == nullptr) fileDialogs = handOver.fileDialogs;
  if (!InPreLoader() && gm_ != nullptr) {
    BindSaveBox();
    if (gm_->SOO != nullptr && gm_->SOO->FSOO != nullptr) gm_->SOO->FSOO->SetOn();
    // The numbers of the first second already in the chosen save's format.
    if (handOver.SaveToLoad && handOver.NumberFormat) gm_->NumberFormat = *handOver.NumberFormat;
    if (gm_->SOO != nullptr) {
      gm_->SOO->Calls.OfflineLoading = platform::WeakCall(this, &SaveManager::OfflineLoading);
      gm_->SOO->Calls.CloudLoad = platform::WeakCall(this, &SaveManager::CloudLoad);
    }
    if (auto* infos = runtime().FindFirst<InfosPanel>())
      infos->Calls.TestBuild = platform::WeakCall(this, [](const SaveManager& sm) { return sm.TestBuild; });
    // What the pre-loader had to say and the player has not closed yet (a run that chose at once).
    if (!handOver.startMessage.empty()) Tell(std::exchange(handOver.startMessage, std::string()));
  }
  WaitAutoLoad();
}

void SaveManager::WaitAutoLoad() { StartFlow(StartUp()); }

platform::Flow SaveManager::StartUp() {
  co_await platform::WaitSeconds(1.0f);
  if (!InPreLoader()) {
    AutoLoadCallback(SaveLoadResult::NoSaveFound);
    co_return;
  }
  // The local save first, shown before any network step.
  OfflineOnlyLoad();
  float logCounter = 0, total = 0;
  for (;;) {
    online::ServerClient& server = Server();
    // Without a configured server, or with no sign-in started, there is no sign-in to wait for.
    if (!server.Configured() || (server.Connected() && server.Authenticated()) || !server.SignInUnderWay() ||
        total >= 7) {
      AutoLoad();
      co_return;
    }
    const float dt = runtime().DeltaTime();
    logCounter += dt;
    total += dt;
    if (logCounter > 5) {
      logCounter = 0;
      SaveLog::Log("Still waiting " + Flag(server.Connected()) + " " + Flag(server.Authenticated()) + " " +
                   std::to_string(total));
    }
    co_await platform::WaitFrames(1);
  }
}

void SaveManager::AutoLoad() {
  SaveLog::Log("Auto load triggered.");
  online::ServerClient& server = Server();
  SaveLog::Log("Connected: " + Flag(server.Connected()) + " Authenticated: " + Flag(server.Authenticated()));
  disableChallenge_ = true;
  RequestAutoLoad();
}

void SaveManager::RequestAutoLoad() {
  const std::uint64_t cycle = cycle_;
  Server().CheckReachable(platform::WeakCall(this, [cycle](SaveManager& sm, bool reachable) {
    // A late answer (the player chose meanwhile, or a newer check started) is dropped.
    if (sm.cycle_ != cycle) return;
    if (reachable)
      sm.FullAutoLoad();
    else
      sm.OfflineOnlyLoad();
  }));
}

std::shared_ptr<LoadedGame> SaveManager::NewSlot(std::function<void(SaveLoadResult)> callback) {
  auto slot = std::make_shared<LoadedGame>();
  slot->callback = std::move(callback);
  return slot;
}

void SaveManager::OfflineOnlyLoad() {
  ++cycle_;
  primaryLoadedGame = NewSlot(platform::WeakCall(this, &SaveManager::AutoLoadCallback));
  secondaryLoadedGame = NewSlot(nullptr);
  const std::shared_ptr<LoadedGame> local = primaryLoadedGame;  // held: the callback forgets the slots
  ReadLocalSave(*local);
}

void SaveManager::FullAutoLoad() {
  ++cycle_;
  primaryLoadedGame = NewSlot(nullptr);
  const std::shared_ptr<LoadedGame> local = primaryLoadedGame;
  ReadLocalSave(*local);
  secondaryLoadedGame = NewSlot(platform::WeakCall(this, &SaveManager::AutoLoadCallback));
  std::weak_ptr<LoadedGame> slot = secondaryLoadedGame;
  SaveLog::LogWarning("Requesting online save");
  Server().RequestSave(platform::WeakCall(this, [slot](SaveManager& sm, online::OnlineAnswer answer) {
    const std::shared_ptr<LoadedGame> s = slot.lock();
    if (!s || s != sm.secondaryLoadedGame) return;  // an answer for a cycle that has ended
    // Not signed in yet, so the server's save is unknown: a sign-in on this screen fetches it after all,
    // or the player could play on from an older save and upload it over the server's.
    if (answer.kind == online::OnlineAnswer::Kind::NoAnswer && !sm.Server().Authenticated()) sm.reloadOnSignIn_ = true;
    EndOnlineLoad(*s, answer);
  }));
}

void SaveManager::ReloadAfterSignIn() {
  if (!InPreLoader()) {
    reloadOnSignIn_ = false;
    return;
  }
  if (!Server().Authenticated()) return;
  reloadOnSignIn_ = false;
  const PreLoaderControls* controls = runtime().FindFirst<PreLoaderControls>();
  if (controls == nullptr || controls->SceneChangeStarted()) return;  // the player has chosen already
  SaveLog::Log("Signed in: loading the online save again");
  RequestAutoLoad();
}

void SaveManager::AutoLoadCallback(SaveLoadResult /*result*/) {
  if (InPreLoader()) {
    const std::shared_ptr<LoadedGame> local = primaryLoadedGame, online = secondaryLoadedGame;
    const bool localValid = local && local->ValidSave(), onlineValid = online && online->ValidSave();
    SaveLoadResult end = SaveLoadResult::LoadSuccess;
    if (localValid && onlineValid) {
      const bool offlineNewer = local->GetSaveTime() >= online->GetSaveTime();
      SaveLog::Log(std::string(offlineNewer ? "Offline is newer than online, using offline: "
                                            : "Online is newer than offline, using online: ") +
                   local->GetSaveTime().ToDateTimeText() + " vs online: " + online->GetSaveTime().ToDateTimeText());
      SetSaves(online, local);
    } else if (localValid) {
      SaveLog::Log("Online does not exist.  Using offline");
      SetSaves(nullptr, local);
    } else if (onlineValid) {
      SaveLog::Log("Offline does not exist.  Using online");
      SetSaves(online, nullptr);
    } else if (local && local->LoadResult() == SaveLoadResult::LoadFailure) {
      // The file is there but refused: a new game starts, and the file stays as it is (SaveFile says how).
      SaveLog::LogWarning("The local save was refused and there is no other save: a new game starts; the file is kept");
      SetSaves(nullptr, nullptr);
      end = SaveLoadResult::NoSaveFound;
    } else {
      SaveLog::Log("Neither save exists.  Starting fresh");
      SetSaves(nullptr, nullptr);
      end = SaveLoadResult::NoSaveFound;
    }
    ++cyclesEnded_;
    EndLoad(end);
    return;
  }

  // The game scene loads its save once, whatever calls come later.
  if (startUpDone_) return;
  startUpDone_ = true;
  SaveHandOver& handOver = SaveHandOver::Of(runtime());
  const std::shared_ptr<LoadedGame> save = std::exchange(handOver.SaveToLoad, nullptr);
  if (save && save->ValidSave()) {
    SaveLog::Log("Loading a game");
    disableChallenge_ = true;
    if (Load(*save)) {
      EndLoad(SaveLoadResult::LoadSuccess);
      return;
    }
    // The new game runs in place of the save, which the save file keeps: no save may overwrite it.
    localSavesBlocked_ = true;
    SaveButtonsInteractable = true;
    Tell(
        "Your save could not be loaded, so a new game runs. The save file is kept as it was and this game is not "
        "saved to it; quit and start again to retry.");
    EndLoad(SaveLoadResult::LoadFailure);
    return;
  }
  SaveLog::Log("Not Loading a game");
  EndLoad(SaveLoadResult::NoSaveFound);
  disableChallenge_ = false;
  SaveButtonsInteractable = true;
  if (gm_ != nullptr && gm_->SOO != nullptr && gm_->SOO->FSOO != nullptr) gm_->SOO->FSOO->SetOn();
}

void SaveManager::SetSaves(const std::shared_ptr<LoadedGame>& online, const std::shared_ptr<LoadedGame>& offline) {
  if (auto* controls = runtime().FindFirst<PreLoaderControls>()) controls->SetSaves(online, offline);
}

void SaveManager::EndLoad(SaveLoadResult /*result*/) {
  primaryLoadedGame.reset();
  secondaryLoadedGame.reset();
}

void SaveManager::Tell(const std::string& message) {
  if (message.empty()) return;
  if (InPreLoader()) {
    // Both load cycles of the pre-loader read the file: the player is told once. The game scene shows it
    // again unless the player closed it here.
    if (message == lastMessage_) return;
    SaveHandOver::Of(runtime()).startMessage = message;
  } else {
    SaveLog::Log(message);
  }
  lastMessage_ = message;
  if (showMessage) showMessage(message);
}

void SaveManager::BindSaveBox() {
  screen::GameScreen* s = screen::GameScreenDriver::ScreenOf(runtime());
  if (s == nullptr) return;
  saveBox_ = SaveBoxPanel::Bind(*this, s->TabBinder("SaveBox"));
  saveBox_->SetSaveFile(services().files->Resolve(saveName_));
  shownInteractable_ = !SaveButtonsInteractable;  // written at the next frame
  if (showMessage) return;
  // The save box is where the player saves and loads: a message opens it with its line.
  const std::weak_ptr<const SaveBoxPanel::Binding> box = saveBox_;
  showMessage = [box](const std::string& message) {
    if (auto b = box.lock()) {
      b->SetText(message);
      b->SetShown(true);
    }
  };
}

void SaveManager::ReadLocalSave(LoadedGame& slot) {
  SaveFile::Loaded loaded = LocalFile().Load();
  Tell(loaded.message);
  if (loaded.from == SaveFile::From::Nothing) {
    slot.EndLoad(loaded.mainRefused ? SaveLoadResult::LoadFailure : SaveLoadResult::NoSaveFound);
    return;
  }
  slot.metaData = std::move(loaded.metaData);
  slot.mainData = std::move(loaded.record);
  slot.EndLoad(SaveLoadResult::LoadSuccess);
}

void SaveManager::EndOnlineLoad(LoadedGame& slot, const online::OnlineAnswer& answer) {
  switch (answer.kind) {
    case online::OnlineAnswer::Kind::SaveFile:
      ReadSaveString(slot, answer.saveString);  // the closed-world reader: a hostile string changes nothing
      return;
    case online::OnlineAnswer::Kind::NoSave: slot.EndLoad(SaveLoadResult::NoSaveFound); return;
    case online::OnlineAnswer::Kind::NoAnswer: slot.EndLoad(SaveLoadResult::LoadFailure); return;
  }
}

LoadRefusal SaveManager::ReadSaveString(LoadedGame& slot, std::string_view text) {
  RefusalWatch watch;
  slot.LoadCombinedSave(text);
  if (slot.ValidSave()) return LoadRefusal::None;
  return watch.refusal() == LoadRefusal::None ? LoadRefusal::BadRecord : watch.refusal();
}

// ---- applying a save ----

void SaveManager::UpgradeSlot(LoadedGame& slot) {
  if (slot.upgraded || !slot.metaData || !slot.mainData) return;
  slot.upgraded = true;  // the ladder's additive steps must never run twice on one record
  if (slot.metaData->saveVersion == saveVersion) return;
  MigrationContext context;
  context.random = services().random;
  if (auto* slimes = runtime().FindFirst<SlimeAdventures>())
    context.setSlimePrestigePoints = [slimes](double points) { slimes->SetPrestigePoints(points); };
  auto* upgrades = runtime().FindFirst<BattlefieldUpgrade>();
  auto* spiritShop = runtime().FindFirst<BattlefieldHellSpiritShop>();
  context.refreshBattlefieldPrices = [upgrades, spiritShop] {
    if (upgrades != nullptr) upgrades->UpgradePriceStates();
    if (spiritShop != nullptr) spiritShop->BFBuildPriceStates();
  };
  RunMigrations(*slot.mainData, slot.metaData->saveVersion, context);
}

bool SaveManager::Load(LoadedGame& slot) {
  if (slot.applied) {
    SaveLog::LogWarning("This save was loaded already; the repeated answer is dropped");
    return false;
  }
  if (!slot.ValidSave()) return false;
  slot.applied = true;
  if (dataManager_ == nullptr) dataManager_ = runtime().FindFirst<GameDataManager>();
  if (dataManager_ == nullptr) {
    SaveLog::LogError("Cannot load: the scene has no game data manager");
    disableChallenge_ = false;
    return false;
  }
  // The game as it was, to go back to when the copy stops half-way. A snapshot shares the managers' arrays
  // and objects, which the copy may change in place (an array of another length, a missing one zeroed), so
  // the way back is a copy of its own: the snapshot through the record's stream and back.
  std::shared_ptr<GameData> before = dataManager_->GetDataSnapshot();
  if (before) {
    std::string why = "the copy is empty";
    try {
      before = NrbfDeserialize<GameData>(NrbfSerialize(*before));
    } catch (const std::exception& e) {
      before = nullptr;
      why = e.what();
    }
    if (!before) {
      SaveLog::LogError("The save was not loaded: the game could not be copied aside: " + why);
      slot.applied = false;
      disableChallenge_ = false;
      return false;
    }
  }
  bool applied = false;
  try {
    UpgradeSlot(slot);
    applied = dataManager_->LoadDataFromSnapshot(*slot.mainData);
  } catch (const std::exception& e) {
    SaveLog::LogError(std::string("The save could not be loaded: ") + e.what());
  }
  CurrentlyLoading = false;
  if (!applied) {
    bool restored = true;
    if (before) {
      try {
        dataManager_->LoadDataFromSnapshot(*before);
      } catch (const std::exception& e) {
        // Half the save and half the game: such a mix must never be saved over the good file.
        SaveLog::LogError(std::string("The game could not be put back as it was: ") + e.what() +
                          "; nothing is saved from now on");
        localSavesBlocked_ = true;
        mixedGame_ = true;
        restored = false;
      }
      CurrentlyLoading = false;
    }
    if (auto* offline = runtime().FindFirst<TimeSpanComponent>()) offline->HideReport();
    if (restored) SaveLog::LogError("The save was not loaded; the game is as it was");
    disableChallenge_ = false;
    return false;
  }
  CalculateOfflineTime(slot.mainData->SaveTime);
  return true;
}

// ---- reloads over a running game ----

void SaveManager::ReloadCallback(SaveLoadResult result) {
  const std::shared_ptr<LoadedGame> slot = primaryLoadedGame;
  if (result == SaveLoadResult::LoadSuccess && slot) {
    if (Load(*slot))
      Tell("The save of " + slot->GetSaveTime().ToDateTimeText() + " is loaded.");
    else
      Tell(mixedGame_ ? "The save could not be loaded, and the game could not be put back as it was: "
                        "nothing is saved any more; quit and start again."
                      : "The save could not be loaded; the game is as it was.");
  } else {
    disableChallenge_ = false;  // nothing is loading any more
  }
  EndLoad(result);
}

void SaveManager::OfflineLoading() {
  primaryLoadedGame = NewSlot(platform::WeakCall(this, &SaveManager::ReloadCallback));
  disableChallenge_ = true;
  const std::shared_ptr<LoadedGame> slot = primaryLoadedGame;
  ReadLocalSave(*slot);
  if (gm_ != nullptr && gm_->SOO != nullptr) gm_->SOO->CloseConfirmationBox();
}

void SaveManager::CloudLoad() {
  if (!IsReady() || !Server().Authenticated()) return;
  if (SecondsBetween(UtcNow(), LastLoadButtonPressTime) < 10) return;
  LastLoadButtonPressTime = UtcNow();
  disableChallenge_ = true;
  primaryLoadedGame = NewSlot(platform::WeakCall(this, &SaveManager::ReloadCallback));
  std::weak_ptr<LoadedGame> weak = primaryLoadedGame;
  SaveLog::LogWarning("Requesting online save");
  Server().RequestSave(platform::WeakCall(this, [weak](SaveManager& sm, online::OnlineAnswer answer) {
    const std::shared_ptr<LoadedGame> s = weak.lock();
    if (!s || s != sm.primaryLoadedGame) return;  // a newer reload took its place
    EndOnlineLoad(*s, answer);
  }));
  if (gm_ != nullptr && gm_->SOO != nullptr) gm_->SOO->CloseConfirmationBox();
}

void SaveManager::LocalLoad() {
  if (!IsReady()) return;
  disableChallenge_ = true;
  primaryLoadedGame = NewSlot(platform::WeakCall(this, &SaveManager::ReloadCallback));
  const std::shared_ptr<LoadedGame> slot = primaryLoadedGame;
  if (fileDialogs == nullptr) {
    SaveLog::LogWarning("No file dialog here: nothing to import");
    slot->EndLoad(SaveLoadResult::LoadFailure);
    return;
  }
  std::weak_ptr<LoadedGame> weak = slot;
  fileDialogs->OpenFile("Import File", "txt",
                        platform::WeakCall(this, [weak](SaveManager& sm, std::optional<std::string> path) {
                          const std::shared_ptr<LoadedGame> s = weak.lock();
                          if (!s || s != sm.primaryLoadedGame) return;
                          if (!path) {  // cancelled: the import ends without loading anything
                            sm.disableChallenge_ = false;
                            sm.EndLoad(SaveLoadResult::NoSaveFound);
                            return;
                          }
                          SaveLog::Log("Importing");
                          if (path->empty()) {
                            SaveLog::Log("IsNullOrEmpty Failure");
                            s->EndLoad(SaveLoadResult::LoadFailure);
                            return;
                          }
                          const platform::FileText text = sm.services().files->ReadText(*path);
                          if (!text.status) {
                            SaveLog::LogWarning(text.status.error);
                            sm.Tell("The file could not be read: " + text.status.error);
                            s->EndLoad(SaveLoadResult::LoadFailure);
                            return;
                          }
                          const LoadRefusal refusal = ReadSaveString(*s, text.text);
                          if (refusal != LoadRefusal::None)
                            sm.Tell("Not imported: " + std::string(RefusalText(refusal)) + ".");
                        }));
}

void SaveManager::ImportFromClipboard() {
  if (!IsReady()) return;
  const std::string text = services().clipboard != nullptr ? services().clipboard->GetText() : std::string();
  disableChallenge_ = true;
  primaryLoadedGame = NewSlot(platform::WeakCall(this, &SaveManager::ReloadCallback));
  const std::shared_ptr<LoadedGame> slot = primaryLoadedGame;  // held: the callback forgets the slot
  SaveLog::Log("Importing from the clipboard");
  if (text.empty()) {
    Tell("Not imported: the clipboard holds no text.");
    slot->EndLoad(SaveLoadResult::LoadFailure);
    return;
  }
  const LoadRefusal refusal = ReadSaveString(*slot, text);
  if (refusal != LoadRefusal::None) Tell("Not imported: " + std::string(RefusalText(refusal)) + ".");
}

void SaveManager::SendTextFromJavascript(const std::string& textFromFile) {
  const std::shared_ptr<LoadedGame> slot = primaryLoadedGame;
  if (!slot) return;
  if (textFromFile.empty()) {
    slot->EndLoad(SaveLoadResult::LoadFailure);
    return;
  }
  ReadSaveString(*slot, textFromFile);
}

bool SaveManager::localExists() const { return services().files->Exists(saveName_); }

void SaveManager::DeleteLocal() {
  if (localExists()) services().files->Remove(saveName_);
}

void SaveManager::SetSaveBreakLimit(std::int32_t newLimit) {
  saveBreakLimit = newLimit;
  SaveHandOver::Of(runtime()).saveBreakLimit = newLimit;
}

// ---- the time away ----

void SaveManager::CalculateOfflineTime(DateTime saveTime) {
  saveFileTime = saveTime;
  bossRand = bossSeedMinutes(saveTime);
  fishRand = fishSeedMinutes(saveTime);
  if (!timeManager_) timeManager_ = std::make_unique<TimeManager>(*services().clock);
  timeManager_->RequestServerTime([this](DateTime loadTime) { LoadTimeReady(loadTime); });
}

void SaveManager::LoadTimeReady(DateTime loadTime) {
  const double span = SecondsBetween(loadTime, saveFileTime);
  if (span < 0 || !timeSpan.IsSet()) {
    // No offline pass will end this load: end it here, so the challenge and the save buttons come back, and
    // close the report window the load opened, which no pass will fill.
    if (span < 0) SaveLog::LogWarning("The save was written later than this clock's time: no offline progress");
    if (auto* offline = runtime().FindFirst<TimeSpanComponent>()) offline->HideReport();
    OfflinePassEnded();
    return;
  }
  SaveLog::Log("Offline loading delay: " + UtcNow().ToDateTimeText());
  StartFlow(OfflineDelayed(span, cs::WrapAdd(gm_ != nullptr ? gm_->updatesRun : 0, 5)));
}

platform::Flow SaveManager::OfflineDelayed(double difference, std::int32_t waitForUpdateNumber) {
  for (;;) {
    const std::int32_t counter = gm_ != nullptr ? gm_->updatesRun : waitForUpdateNumber;
    if (counter >= waitForUpdateNumber) {
      SaveLog::Log("Offline loading now: " + UtcNow().ToDateTimeText());
      if (timeSpan.IsSet())
        timeSpan(difference);
      else
        OfflinePassEnded();
      co_return;
    }
    SaveLog::Log("Delaying offline calcs: " + std::to_string(counter));
    co_await platform::WaitSeconds(0.2f);
  }
}

void SaveManager::OfflinePassEnded() {
  disableChallenge_ = false;
  SaveButtonsInteractable = true;
}

}  // namespace vork
