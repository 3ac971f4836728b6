// PreLoaderControls: the pre-loader's screen. It shows the local and the online save side by side with the
// newer one preselected, and lets the player load either, load the preselected one, start a new game or
// import a save string from the clipboard; the choice crosses into the game scene in SaveHandOver. With a game
// screen it binds the screen's "PreLoader" cover (PreLoaderPanel); headless, Display holds what it shows.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Component.h"

namespace vork::platform {
class AsyncLoad;
}
namespace vork::online {
class ServerClient;
}

namespace vork {

class LoadedGame;
namespace PreLoaderPanel {
class Binding;
}

struct PreLoaderDisplay {
  std::string OnlineStats, OfflineStats, CurrentSave;
  bool LoadOnlineGO = false, LoadOfflineGO = false, LoadCurrentGO = false;
  bool messageGO = false;
  std::string messageText;
  std::string ServerText;  // how the game server stands
  bool LinkScreenGO = false;
  std::string ExportCredentials, ImportCredentials;  // account strings, shown masked
  bool ProgressShown = false;
  float Progress = 0;
};

class PreLoaderControls : public platform::Component {
 public:
  void Start() override;  // shows and binds the screen's pre-loader cover
  void Update(float deltaTime) override;
  void OnDestroy() override;  // the cover goes with the pre-loader

  // Shows the two slots (either may be empty) and preselects the newer save, the online one on a tie.
  void SetSaves(std::shared_ptr<LoadedGame> online, std::shared_ptr<LoadedGame> offline);
  bool SavesShown() const { return savesShown_; }  // SetSaves ran (the local save has been read)

  void LoadLatest();     // the preselected save
  void LoadMainScene();  // the same
  void LoadOffline();
  void LoadOnline();
  void NewGame();
  void RefreshLoader();  // the pre-loader starts over
  void ImportSave();     // a save string from the clipboard as the local save
  void ImportPlayfabSave(const std::string& save);
  void SetMessage(std::string text);
  void CloseMessage();

  // ---- the account screen: sign in, sign up, the account string for linking another device ----
  void OpenLinkScreen(bool open);
  void ManualLogin();    // LoginUsername and LoginPassword
  void PlayfabSignup();  // only when both password fields are the same
  void LinkAccount();
  void CopyCredentialsToClipboard();     // the masked account string: the whole one never leaves the game
  void PasteCredentialsFromClipboard();  // shown (masked), nothing else is done with it
  std::string LoginUsername, LoginPassword, SignupEmail, SignupUsername, SignupPass1, SignupPass2;
  bool SceneChangeStarted() const { return load_ != nullptr; }

  std::shared_ptr<LoadedGame> OnlineSave, OfflineSave;
  PreLoaderDisplay Display;

  // The summary of one slot ("Offline:\n " + save time, stage, mana cap, spirit cap, pet experience).
  static std::string Summary(const LoadedGame& slot, bool online, int numberFormat);

 private:
  void NotSent(const online::ServerClient& server);
  void ChangeScene();
  void Write();
  void ForgetPasswords();

  std::shared_ptr<const platform::AsyncLoad> load_;
  std::shared_ptr<const PreLoaderPanel::Binding> screen_;
  bool savesShown_ = false;
};

}  // namespace vork
