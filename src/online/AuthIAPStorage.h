// AuthIAPStorage: the game's one client of its own server, over our Socket.IO client. It keeps the
// connection (made in the pre-loader, kept through the scene change by ServerLink), reacts to the server's
// events, and carries the online save and load for the save system. Every server message is outside input:
// a payload of the wrong shape gets one log line and changes nothing. Credentials travel only over wss, or
// ws to this machine; a request the server never answers ends after requestTimeoutSeconds.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Hook.h"
#include "online/ServerClient.h"
#include "online/ServerRecords.h"
#include "platform/SocketIoClient.h"
#include "ui/Element.h"

namespace vork {
class HardLinks;
class PreLoaderControls;
}  // namespace vork

namespace vork::online {

struct ServerSettings {
  platform::SocketIoSettings socket;  // address, socket path, reconnect and ping timing, trusted CAs
  std::string reachPort = "3007";     // the reachability check's HTTP port on the same host
  double reachTimeoutSeconds = 5;
  double requestTimeoutSeconds = 30;  // a "Save" or "GetSave" left unanswered that long has failed
  bool logRawMessages = false;        // every event both ways in the log (never credentials or saves)
};

// Whether credentials may go to this address: wss, or ws to a loopback address.
bool CredentialsAllowed(const std::string& url);

class AuthIAPStorage final : public ServerClient {
 public:
  explicit AuthIAPStorage(ServerSettings settings);
  ~AuthIAPStorage() override;
  // Makes the runtime's server client this one, connected to `settings`' server from the next frame. Without
  // a call the game has no server: no socket, no thread.
  static AuthIAPStorage& Install(platform::Runtime& runtime, ServerSettings settings);

  // ---- the save system's door ----
  bool Configured() const override { return true; }
  bool Connected() const override { return ioConnected; }
  bool Authenticated() const override { return authenticated; }
  std::string Credentials() const override { return credentials; }
  void CheckReachable(std::function<void(bool)> done) override;
  void CloudSave(const std::string& savedata, std::function<void(bool)> done) override;
  void RequestSave(std::function<void(OnlineAnswer)> answer) override;
  // Registers the handlers and connects on the first frame; then the events of each frame, the time-outs.
  void Update(platform::Runtime& runtime, float deltaTime) override;

  bool SignInUnderWay() const override;
  std::string ConnectionProblem() const override { return ioConnected ? std::string() : problem_; }
  // Called with one line (made safe) when connecting fails (once until a connection comes up) or the
  // connection drops: a front-end without a screen prints it.
  std::function<void(const std::string& line)> onConnectionProblem;

  // ---- sign-in ----
  // The platform sign-in: once the platform has answered, a fresh code from it goes out as an "android"
  // sign-in. Without a platform sign-in (this build) nothing is sent and the client stays connected.
  void StartAuth();
  void AuthCallback(const std::string& code);
  // False, with nothing sent, when credentials may not go to this server (or there is no connection). The
  // account the player signs in with is kept in memory for this run (never written, never logged) and signs
  // in again on every new connection; a refusal then is told to the player and forgets it.
  bool LoginViaUNP(const std::string& username, const std::string& password) override;
  bool LoginViaHWID(const std::string& hwid);
  bool CreateUNP(const std::string& username, const std::string& pass, const std::string& email) override;
  bool LinkAccount() override;
  bool SecureForCredentials() const override {
    return CredentialsAllowed(settings_.socket.url);
  }  // "LinkKong" on the portal's build, "LinkSteam" on the others
  std::optional<std::string> PlayerName() const override { return authenticated ? UserName : std::nullopt; }
  // The device id under the preference "Guid": made once and kept (also when the key holds an empty text).
  std::string GetAndroidID();

  // ---- operations ----
  void GetServerTime();
  void SendChatMessage(const std::string& message);
  void SendPrivateMessage(const std::string& message, const std::string& towho);
  bool JoinRoom(const std::string& room, const std::string& pass);
  void EnterChat();
  void LeaveChat(bool relog);
  void EnableChat() { Calls.EnableChat(); }
  // The game scene's link holder wakes: its account field shows the account string from now on, and the
  // chat's open button becomes usable.
  void GetLinks(HardLinks& links);
  void SetUserName(std::optional<std::string> name);
  void SetCredentials(std::string text);
  // The account string as the screens show and copy it: its kind (android, steam, kong) and, of a value of
  // eight characters or more, its last four; never the whole value.
  static std::string Masked(const std::string& credentials);
  // Name lengths count characters as the server and the older clients do (UTF-16 units: two for a character
  // beyond the basic plane); a cut ends at a whole character, so a name never holds half of one.
  static std::size_t NameLength(std::string_view name);
  static std::string NameCut(std::string_view name, std::size_t units);

  // ---- state ----
  bool ioConnected = false;
  bool authenticated = false;  // the server accepted a sign-in on this connection
  bool RequestSaveOnAuth = false;
  bool inChat = false;
  std::int32_t authRetries = 0;  // short sign-in retries used; never reset
  // The platforms this build signs in through: none (no portal, no Steam client, no Google Play).
  bool LoginViaKongregate = false;
  bool LoginViaSteam = false;
  bool LoginViaAndroid = false;
  static constexpr double kShortRetrySeconds = 30, kLongRetrySeconds = 300;
  // At most this many sign-in retries wait at once: refusals a server floods in cannot grow the list for good.
  static constexpr std::size_t kMaxRetriesDue = 8;
  std::optional<std::string> UserName;
  std::string credentials;
  ui::ElementRef CredentialsText;  // the game scene's account field, when it has one

  // Calls into the chat window (set by ChatManager while the game scene lives) and the legacy import.
  struct CallTable {
    Hook<void()> ChatLogin;        // re-enters the chat after a sign-in
    Hook<void()> ChatEntered;      // the in-chat panel shows, the open button hides
    Hook<bool()> ChatLeft{false};  // the open button shows, the in-chat panel hides; false without a chat window
    Hook<void()> EnableChat;
    Hook<void(const std::string& shown)> CredentialsChanged;  // the masked account string, to every place showing it
    Hook<void()> NameChanged;                                 // UserName was set
    Hook<void(const ChatMessageIO&)> ChatMessage;
    Hook<void(const PlayerList&)> Players;
    Hook<void(const RoomList&)> Rooms;
    Hook<void(const RoomJoinData&)> RoomJoined;
    Hook<void(const RoomJoinData&)> RoomLeft;
    Hook<void()> LegacyImport;
  } Calls;

  const platform::SocketIoClient& socket() const { return *socket_; }
  const ServerSettings& settings() const { return settings_; }

 private:
  void Handle(const platform::SocketIoIncoming& in);
  void OnEvent(const std::string& name, const nlohmann::json* arg);
  void Emit(const std::string& name);
  void Emit(const std::string& name, const nlohmann::ordered_json& arg, bool secret);
  bool MayCarryCredentials(const std::string& what);
  void CutName();                                // at most 17 characters of a long name, a number after a short one
  void ShowServerText(const std::string& text);  // the pre-loader's message box, else the log as an error
  // What the player must learn without the log: the pre-loader's message box, in the game a notification.
  void Tell(const std::string& text);
  PreLoaderControls* OpenPreLoader() const;  // the pre-loader's screen while the player is still on it
  void ConnectionTrouble(const std::string& what, const std::string& why);
  void SignInAgain();
  void SignInAgainFailed(const std::string& why);
  void EndOldestSave(bool ok, const char* why);
  void EndPendingLoad(OnlineAnswer answer);

  ServerSettings settings_;
  std::unique_ptr<platform::SocketIoClient> socket_;
  platform::Runtime* runtime_ = nullptr;
  bool started_ = false;
  bool connectFailing_ = false;              // the last attempt failed (said once until a connection comes up)
  std::string problem_;                      // why the last attempt failed or the connection dropped (safe text)
  std::optional<AuthDetails> typedPending_;  // the player's sign-in on the wire, kept once accepted
  std::optional<AuthDetails> typedSignIn_;   // the player's own accepted sign-in of this run (memory only)
  bool signingInAgain_ = false;              // that sign-in is on the wire again after a reconnection
  double signInAgainDeadline_ = 0;
  std::optional<JoinRoomRequest> room_;  // the chat room the player joined, entered again after a reconnection
  bool loadInPreLoader_ = false;         // the waiting online load was asked for on the pre-loader's screen
  // The saves on the wire, oldest first: the server answers them in order, so each answer ends the oldest.
  struct PendingSave {
    std::function<void(bool)> done;
    double deadline;
  };
  std::deque<PendingSave> pendingSaves_;
  int lateSaveAnswers_ = 0;             // answers still owed to saves that timed out: dropped when they come
  bool authAwaited_ = false;            // an "Auth" is on the wire
  bool waitingForPlatform_ = false;     // StartAuth waits for the platform sign-in's answer
  std::vector<double> authRetriesDue_;  // seconds of game time until each scheduled StartAuth
  std::function<void(OnlineAnswer)> pendingLoad_;
  bool loadSent_ = false;  // "GetSave" is on the wire (the time-out runs from then)
  double loadDeadline_ = 0;
};

}  // namespace vork::online
