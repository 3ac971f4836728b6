/*
 * Compares the online and offline saves, preselects one, takes the player's choice and starts the
 * change to the game scene. What is on show lives in Display, and Write passes it to the bound
 * panel, so a method changes Display first and calls Write after. The chosen slot travels in
 * SaveHandOver, which SetSaves fills and LoadOnline, LoadOffline and NewGame overwrite before
 * ChangeScene. Once ChangeScene has set load_, a second scene change, a refresh and new saves are
 * turned away. The account forms go out through ServerLink's client and report a failed send
 * through SetMessage.
 */
#include "save/PreLoaderControls.h"

#include <algorithm>

#include "core/base/StringUtils.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "game/registry/SceneNames.h"
#include "online/AuthIAPStorage.h"
#include "online/ServerLink.h"
#include "platform/Log.h"
#include "platform/NumberFormat.h"
#include "platform/Runtime.h"
#include "platform/Services.h"
#include "platform/WeakCall.h"
#include "save/PreLoaderPanel.h"
#include "save/SaveHandOver.h"
#include "save/SaveManager.h"
#include "save/format/GameData.h"
#include "save/format/LoadedGame.h"
#include "save/format/SaveLog.h"
#include "ui/RichText.h"

namespace vork {
namespace {

// These tags go in front of a summary and are not closed, so the colour runs to the end of that
// label: white for the preselected save, grey for the other.
constexpr const char* kChosen = "<color=#ffffffff>";
constexpr const char* kOther = "<color=#7f7f7fff>";

// A saved number format outside the three known ones reads as the new game's.
int ValidFormat(std::int32_t format) {
  // The value comes out of a save and can be any integer. Both named ends are accepted; one above
  // NF_ENGINEERING gives DefaultNumberFormat.
  return format >= StringUtils::NF_SHORT && format <= StringUtils::NF_ENGINEERING ? format
                                                                                  : StringUtils::DefaultNumberFormat;
}

std::string Flag(bool value) { return value ? "True" : "False"; }

// The reason comes with it, so the player need not read the log to learn why.
std::string NotConnectedText(const std::string& problem) {
  // The colon appears only with a reason: an empty problem gives the bare sentence, "timed out"
  // gives "Not connected to the game server: timed out".
  return "Not connected to the game server" + (problem.empty() ? std::string() : ": " + ui::EscapeRichText(problem));
}

// The highest mana cap the save has reached: its achievement record, which no feature keeps up yet in
// every save, or else the mana cap it holds.
BigValue ManaCapOf(const GameData& d) { return Max(d.ManaCapCurrentBD.Normalized(), d.ManaLimitBD.Normalized()); }

}  // namespace

// Display is filled before the panel is bound and written, so the first Write already carries the
// server text and the account string. Without a game screen screen_ stays null.
void PreLoaderControls::Start() {
  if (auto* saves = runtime().FindFirst<SaveManager>()) {
    saves->showMessage = platform::WeakCall(this, &PreLoaderControls::SetMessage);
  }
  online::ServerClient& server = online::ServerLink::Of(runtime()).Client();
  Display.ServerText = server.Configured() ? "" : "Playing offline: no game server is configured.";
  // The account string to link another device with, masked; it follows every change.
  Display.ExportCredentials = online::AuthIAPStorage::Masked(server.Credentials());
  if (auto* auth = dynamic_cast<online::AuthIAPStorage*>(&server)) {
    // The string goes into Display as it arrives, with no call to Masked here, so whoever raises
    // CredentialsChanged has to pass the shortened form.
    auth->Calls.CredentialsChanged = platform::WeakCall(this, [](PreLoaderControls& c, const std::string& shown) {
      c.Display.ExportCredentials = shown;
      c.Write();
    });
  }
  if (screen::GameScreen* s = screen::GameScreenDriver::ScreenOf(runtime())) {
    screen_ = PreLoaderPanel::Bind(*this, s->TabBinder("PreLoader"));
  }
  Write();
}

void PreLoaderControls::OnDestroy() {
  if (screen_) screen_->SetShown(false);
}

void PreLoaderControls::Update(float /*deltaTime*/) {
  // The bar is full at a load progress of 0.9: 0.45 shows as 0.5, while 0.95 would give about 1.06
  // and is clamped to 1.
  if (load_ && !load_->isDone()) Display.Progress = std::clamp(load_->progress() / 0.9f, 0.0f, 1.0f);
  const online::ServerClient& server = online::ServerLink::Of(runtime()).Client();
  // Without a configured server the offline line set in Start stays. Otherwise a player name wins
  // over a bare connection, and the connection problem is told only when there is neither.
  if (server.Configured()) {
    const std::optional<std::string> name = server.PlayerName();
    Display.ServerText = name ? "Signed in to the game server as " + ui::EscapeRichText(platform::SafeText(*name))
                         : server.Connected() ? std::string("Connected to the game server: not signed in")
                                              : NotConnectedText(server.ConnectionProblem());
  }
  Write();
}

void PreLoaderControls::OpenLinkScreen(bool open) {
  Display.LinkScreenGO = open;
  Write();
}

// Both copies have to go, the strings here and the text in the input fields. ClearPasswords does
// not notify the change handlers, so clearing the fields alone would leave the strings filled.
void PreLoaderControls::ForgetPasswords() {
  LoginPassword.clear();
  SignupPass1.clear();
  SignupPass2.clear();
  if (screen_) screen_->ClearPasswords();
}

// Why an account form went nowhere: no connection, or an address that must not carry a password.
void PreLoaderControls::NotSent(const online::ServerClient& server) {
  // The address is blamed only while connected; with no connection and an insecure address the
  // player hears about the connection.
  SetMessage(server.Connected() && !server.SecureForCredentials()
                 ? "Not sent: the game server's address is not secure (neither wss:// nor on this machine)."
                 : "Not sent: the game is not connected to the game server.");
}

void PreLoaderControls::ManualLogin() {
  online::ServerClient& server = online::ServerLink::Of(runtime()).Client();
  // The short-circuit keeps LoginViaUNP from being called without a connection. The passwords are
  // wiped after the attempt, whatever its outcome; wiping them before it would send an empty one.
  if (!server.Connected() || !server.LoginViaUNP(LoginUsername, LoginPassword)) NotSent(server);
  ForgetPasswords();
}

void PreLoaderControls::PlayfabSignup() {
  // A mismatch returns before anything is sent and before ForgetPasswords, so the typed text stays
  // in the fields to be corrected.
  if (SignupPass1 != SignupPass2) {
    SetMessage("Your password fields do not match, retype them to make sure they are the same.");
    return;
  }
  online::ServerClient& server = online::ServerLink::Of(runtime()).Client();
  if (!server.Connected() || !server.CreateUNP(SignupUsername, SignupPass1, SignupEmail)) NotSent(server);
  ForgetPasswords();
}

void PreLoaderControls::LinkAccount() {
  if (!online::ServerLink::Of(runtime()).Client().LinkAccount())
    SetMessage("Not sent: the game is not connected to the game server.");
}

void PreLoaderControls::CopyCredentialsToClipboard() {
  if (services().clipboard != nullptr) services().clipboard->SetText(Display.ExportCredentials);
}

void PreLoaderControls::PasteCredentialsFromClipboard() {
  const std::string text = services().clipboard != nullptr ? services().clipboard->GetText() : std::string();
  Display.ImportCredentials = online::AuthIAPStorage::Masked(text);
  Write();
}

void PreLoaderControls::Write() {
  if (screen_) screen_->Write(Display);
}

std::string PreLoaderControls::Summary(const LoadedGame& slot, bool online, int numberFormat) {
  // mainData is dereferenced without a test, so the slot must hold one; SetSaves asks ValidSave
  // before it calls this.
  const GameData& d = *slot.mainData;
  return std::string(online ? "Online:\n " : "Offline:\n ") + slot.GetSaveTime().ToDateTimeText() +
         "\nStage: " + FormatDouble(d.PetStage) +
         "\nMana Cap: " + StringUtils::ToShortString(ManaCapOf(d), 9, 3, numberFormat) +
         "\nSpirit Cap: " + StringUtils::ToShortString(d.PowerLimit, 9, 3, numberFormat) +
         "\nPet Exp: " + StringUtils::ToShortString(d.PetTotalExp, 9, 3, numberFormat);
}

void PreLoaderControls::SetSaves(std::shared_ptr<LoadedGame> online, std::shared_ptr<LoadedGame> offline) {
  SaveLog::LogWarning("We are in set saves: on: " + Flag(online != nullptr) + " off: " + Flag(offline != nullptr));
  // The player has chosen and the scene is changing: a late answer of the server must not change what loads.
  if (SceneChangeStarted()) {
    SaveLog::LogWarning("The player has chosen already: the saves shown stay as they were");
    return;
  }
  // Both pointers were taken by value, so an import can pass the current OnlineSave or OfflineSave
  // back in for the slot it leaves alone.
  OnlineSave = std::move(online);
  OfflineSave = std::move(offline);
  SaveHandOver& handOver = SaveHandOver::Of(runtime());
  if (auto* saves = runtime().FindFirst<SaveManager>()) handOver.TestBuild = saves->TestBuild;

  const auto timeOf = [](const std::shared_ptr<LoadedGame>& s) { return s ? s->GetSaveTime() : platform::DateTime{}; };
  std::string onlineColour = "<color=#ffffff>", offlineColour = "<color=#ffffff>";
  int format = StringUtils::DefaultNumberFormat;
  // Online wins without an offline rival or with an equal or later time: 12:00 against 12:00 picks
  // online, 11:59 against 12:00 falls through to offline. The hand-over shares the slot, which
  // keeps it alive beyond this component.
  if (OnlineSave && (!OfflineSave || timeOf(OnlineSave) >= timeOf(OfflineSave))) {
    Display.CurrentSave = "<= Online";
    handOver.SaveToLoad = OnlineSave;
    onlineColour = kChosen;
    offlineColour = kOther;
  } else if (OfflineSave) {
    Display.CurrentSave = "Offline =>";
    handOver.SaveToLoad = OfflineSave;
    onlineColour = kOther;
    offlineColour = kChosen;
  } else {
    Display.CurrentSave = "No saves found";
  }
  // Runs after the choice and before the summaries: the preselected save's format is used for both
  // cards, so their numbers can be compared.
  if (handOver.SaveToLoad && handOver.SaveToLoad->mainData) {
    format = ValidFormat(handOver.SaveToLoad->mainData->NumberFormat);
    handOver.NumberFormat = format;
  }
  // "Load latest" needs two saves to choose between; with one, that slot's own button is enough.
  Display.LoadCurrentGO = OnlineSave && OfflineSave;
  Display.LoadOnlineGO = OnlineSave != nullptr;
  Display.LoadOfflineGO = OfflineSave != nullptr;
  // A slot that exists but fails ValidSave reads as not found, which also keeps Summary away from
  // it.
  Display.OnlineStats = OnlineSave && OnlineSave->ValidSave() ? onlineColour + Summary(*OnlineSave, true, format)
                                                              : std::string("Online Save not found\n");
  Display.OfflineStats = OfflineSave && OfflineSave->ValidSave() ? offlineColour + Summary(*OfflineSave, false, format)
                                                                 : std::string("Offline Save not found");
  savesShown_ = true;
  Write();
}

void PreLoaderControls::ChangeScene() {
  if (load_) return;  // one scene change
  // load_ is also the flag behind SceneChangeStarted: from here on SetSaves keeps the saves as
  // they are and RefreshLoader does nothing.
  load_ = runtime().LoadSceneAsync(SceneNames::kGame, 10);
  Display.ProgressShown = true;
  Display.Progress = 0;
  Write();
}

// SetSaves has already put the preselected save into the hand-over, so there is nothing to set
// here.
void PreLoaderControls::LoadLatest() { ChangeScene(); }

void PreLoaderControls::LoadMainScene() { ChangeScene(); }

void PreLoaderControls::LoadOffline() {
  SaveHandOver::Of(runtime()).SaveToLoad = OfflineSave;
  ChangeScene();
}

void PreLoaderControls::LoadOnline() {
  SaveHandOver::Of(runtime()).SaveToLoad = OnlineSave;
  ChangeScene();
}

void PreLoaderControls::NewGame() {
  SaveHandOver& handOver = SaveHandOver::Of(runtime());
  // SetSaves may have left a preselected save and its number format in the hand-over. Both must
  // go, or the game scene would be given that save instead of a new game.
  handOver.SaveToLoad.reset();
  handOver.NumberFormat.reset();
  ChangeScene();
}

void PreLoaderControls::RefreshLoader() {
  if (!load_) runtime().LoadScene(SceneNames::kPreLoader);
}

void PreLoaderControls::ImportSave() {
  const std::string text = services().clipboard != nullptr ? services().clipboard->GetText() : std::string();
  // Reading into a fresh slot leaves the saves on show untouched when the string is refused.
  // Without a clipboard the reader gets an empty string.
  auto slot = std::make_shared<LoadedGame>();
  const LoadRefusal refusal = SaveManager::ReadSaveString(*slot, text);
  if (refusal != LoadRefusal::None || !slot->ValidSave()) {
    SetMessage("Failed to load save from clipboard\n(" + std::string(RefusalText(refusal)) + ")");
    return;
  }
  // The import takes the offline place and the newer save is chosen again: an import from 10:00
  // beside an online save from 11:00 leaves online preselected, so the message tells the player to
  // choose load offline.
  SetSaves(OnlineSave, slot);
  SetMessage("Imported save, close this window and choose load offline to use it.");
}

void PreLoaderControls::ImportPlayfabSave(const std::string& save) {
  auto slot = std::make_shared<LoadedGame>();
  // A refused save changes neither the slots nor the message box.
  if (SaveManager::ReadSaveString(*slot, save) != LoadRefusal::None) return;
  SetSaves(slot, OfflineSave);
  SetMessage("Imported Playfab save, close this window and choose load ONLINE to use it.");
}

void PreLoaderControls::SetMessage(std::string text) {
  // One message is held at a time; a new one replaces the text of a box that is still open.
  Display.messageText = std::move(text);
  Display.messageGO = true;
  Write();
}

void PreLoaderControls::CloseMessage() {
  SaveHandOver::Of(runtime()).startMessage.clear();  // read: the game scene need not say it again
  Display.messageGO = false;
  Write();
}

}  // namespace vork
