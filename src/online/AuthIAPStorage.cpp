#include "online/AuthIAPStorage.h"

#include <chrono>
#include <cmath>
#include <limits>
#include <random>

#include "core/NotificationManager.h"
#include "online/AndroidManager.h"
#include "online/SceneLinks.h"
#include "online/ServerLink.h"
#include "platform/DateTime.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/Services.h"
#include "save/PreLoaderControls.h"
#include "save/SaveManager.h"
#include "save/format/SaveLog.h"
#include "ui/ElementWrites.h"
#include "ui/RichText.h"

namespace vork::online {
namespace {

using nlohmann::json;

// Time-outs run on the wall clock: a headless run steps frames far faster than the network answers.
double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

std::string Flag(bool value) { return value ? "True" : "False"; }

// Server text for a log line or a label, which read rich-text tags: one line, control characters shown as
// escapes, at most a quote's length, and every tag shown as written.
std::string Shown(std::string_view text) { return ui::EscapeRichText(platform::SafeText(text)); }

std::string Dumped(const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); }

}  // namespace

bool CredentialsAllowed(const std::string& url) {
  const std::optional<platform::ServerUrl> parsed = platform::ServerUrl::Parse(url);
  return parsed && (parsed->tls || parsed->Loopback());
}

AuthIAPStorage::AuthIAPStorage(ServerSettings settings)
    : settings_(std::move(settings)), socket_(std::make_unique<platform::SocketIoClient>(settings_.socket)) {}

AuthIAPStorage::~AuthIAPStorage() = default;

AuthIAPStorage& AuthIAPStorage::Install(platform::Runtime& runtime, ServerSettings settings) {
  auto client = std::make_unique<AuthIAPStorage>(std::move(settings));
  AuthIAPStorage& made = *client;
  ServerLink::Of(runtime).SetClient(std::move(client));
  return made;
}

void AuthIAPStorage::Update(platform::Runtime& runtime, float deltaTime) {
  runtime_ = &runtime;
  if (!started_) {
    started_ = true;
    socket_->SetHandler([this](const platform::SocketIoIncoming& in) { Handle(in); });
    if (!platform::ServerUrl::Parse(settings_.socket.url)) {
      SaveLog::LogError("The game server's address is not a ws:// or wss:// address: playing offline");
      ConnectionTrouble("Playing offline", "the game server's address is not a ws:// or wss:// address");
    }
    // The platform sign-in starts with the client, so its answer is known by the first "connect".
    AndroidManager::Of(runtime).InitGooglePlay();
    socket_->Connect();
  }
  socket_->Dispatch();
  if (waitingForPlatform_ && AndroidManager::Of(runtime).HasAttemptedGPLogin) {
    waitingForPlatform_ = false;
    StartAuth();
  }
  // The scheduled sign-in retries run on game time, as timed calls of the scene do.
  for (std::size_t k = 0; k < authRetriesDue_.size();) {
    authRetriesDue_[k] -= deltaTime;
    if (authRetriesDue_[k] > 0) {
      ++k;
      continue;
    }
    authRetriesDue_.erase(authRetriesDue_.begin() + static_cast<std::ptrdiff_t>(k));
    StartAuth();
  }
  while (!pendingSaves_.empty() && Now() >= pendingSaves_.front().deadline) {
    ++lateSaveAnswers_;
    EndOldestSave(false, "no answer to the online save");
  }
  if (signingInAgain_ && Now() >= signInAgainDeadline_) SignInAgainFailed("the server did not answer in time");
  // Also a load still waiting for the sign-in: without one the start-up would wait for good.
  if (pendingLoad_ && Now() >= loadDeadline_) {
    SaveLog::LogWarning(loadSent_ ? "The server did not answer the online load in time"
                                  : "Not signed in to the game server in time: no online save");
    EndPendingLoad({OnlineAnswer::Kind::NoAnswer, {}});
  }
}

// ---- sends ----

void AuthIAPStorage::Emit(const std::string& name) {
  if (settings_.logRawMessages) SaveLog::Log("Sent: " + name);
  socket_->Send(platform::sio::EncodeEvent(name));
}

void AuthIAPStorage::Emit(const std::string& name, const nlohmann::ordered_json& arg, bool secret) {
  if (settings_.logRawMessages)
    SaveLog::Log("Sent: " + name + " " + (secret ? std::string("(not shown)") : Shown(Dumped(json(arg)))));
  socket_->Send("42" + nlohmann::ordered_json::array({name, arg}).dump(-1, ' ', false, json::error_handler_t::replace));
}

bool AuthIAPStorage::MayCarryCredentials(const std::string& what) {
  if (CredentialsAllowed(settings_.socket.url)) return true;
  SaveLog::LogError(what + " not sent: the game server's address is neither wss:// nor on this machine");
  return false;
}

void AuthIAPStorage::CloudSave(const std::string& savedata, std::function<void(bool)> done) {
  if (runtime_ != nullptr)
    runtime_->log().Warning("Attempting cloud save: " + Flag(ioConnected) + " " + Flag(authenticated));
  if (!ioConnected || !authenticated) {
    if (done) done(false);
    return;
  }
  pendingSaves_.push_back({std::move(done), Now() + settings_.requestTimeoutSeconds});
  Emit("Save", savedata, true);
}

void AuthIAPStorage::RequestSave(std::function<void(OnlineAnswer)> answer) {
  SaveLog::LogWarning("ioConnected: " + Flag(ioConnected) + " && " + Flag(authenticated));
  pendingLoad_ = std::move(answer);  // the latest load is the one an answer belongs to
  loadInPreLoader_ = OpenPreLoader() != nullptr;
  loadDeadline_ = Now() + settings_.requestTimeoutSeconds;
  loadSent_ = ioConnected && authenticated;
  if (loadSent_)
    Emit("GetSave");
  else
    RequestSaveOnAuth = true;
}

void AuthIAPStorage::CheckReachable(std::function<void(bool)> done) {
  socket_->CheckReachable(settings_.reachPort, settings_.reachTimeoutSeconds,
                          [this, done = std::move(done)](bool reachable, const std::string& why) {
                            // The rule stands (no HTTP answer: no online save), but the player learns of it.
                            if (!reachable)
                              Tell("The online save was not fetched: the game server did not answer on port " +
                                   settings_.reachPort + " (" + why + ").");
                            if (done) done(reachable);
                          });
}

void AuthIAPStorage::GetServerTime() {
  if (ioConnected) {
    SaveLog::Log("Asking server for time");
    Emit("GetTime");
    return;
  }
  SaveLog::Log("ioConnected is false");
  if (runtime_ != nullptr)
    if (auto* saves = runtime_->FindFirst<SaveManager>()) saves->Time().FailedServerTime();
}

bool AuthIAPStorage::SignInUnderWay() const {
  if (authenticated) return false;
  if (authAwaited_ || waitingForPlatform_) return true;
  // Not connected yet: a sign-in follows the connection only when the platform has one to offer.
  const AndroidManager* platform = runtime_ != nullptr ? runtime_->FindFirst<AndroidManager>() : nullptr;
  return !ioConnected && platform != nullptr && (!platform->HasAttemptedGPLogin || platform->LoggedIn);
}

void AuthIAPStorage::StartAuth() {
  if (runtime_ == nullptr) return;
  AndroidManager& platform = AndroidManager::Of(*runtime_);
  if (!platform.HasAttemptedGPLogin) {
    waitingForPlatform_ = true;  // Update asks again once the platform has answered
    return;
  }
  // Answered at once or not at all, while this client lives.
  platform.GetAnotherAuthCode([this](const std::string& code) { AuthCallback(code); });
}

void AuthIAPStorage::AuthCallback(const std::string& code) {
  if (!MayCarryCredentials("The platform sign-in")) return;
  authAwaited_ = true;
  // A platform code is good once: the next connection asks the platform again.
  typedSignIn_.reset();
  typedPending_.reset();
  Emit("Auth", ToJson(AuthDetails{"android", code, ""}), true);
}

bool AuthIAPStorage::LoginViaHWID(const std::string& hwid) {
  if (!MayCarryCredentials("The device sign-in")) return false;
  authAwaited_ = true;
  typedPending_ = AuthDetails{"hwid", "", hwid};
  Emit("Auth", ToJson(*typedPending_), true);
  return true;
}

bool AuthIAPStorage::LinkAccount() {
  if (!ioConnected) return false;
  Emit(LoginViaKongregate ? "LinkKong" : "LinkSteam");
  return true;
}

std::string AuthIAPStorage::GetAndroidID() {
  platform::IPreferences* prefs = runtime_ != nullptr ? runtime_->services().prefs : nullptr;
  if (prefs != nullptr && prefs->HasKey("Guid")) {
    std::string stored = prefs->GetString("Guid");
    if (!stored.empty()) return stored;
  }
  // A device id from the system's entropy, as 8-4-4-4-12 lower-case hexadecimal digits. An empty stored
  // text gets one too and keeps it: a different id on every call would make every sign-in a new device.
  std::random_device entropy;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string id;
  for (int i = 0; i < 32; ++i) {
    if (i == 8 || i == 12 || i == 16 || i == 20) id += '-';
    id += kHex[entropy() & 15u];
  }
  if (prefs != nullptr) {
    prefs->SetString("Guid", id);
    prefs->Save();
  }
  return id;
}

void AuthIAPStorage::SetCredentials(std::string text) {
  credentials = std::move(text);
  Calls.CredentialsChanged(Masked(credentials));  // every place that shows it: the pre-loader, the scene's field
}

void AuthIAPStorage::GetLinks(HardLinks& links) {
  CredentialsText = links.CredentialsText;
  ui::SetText(CredentialsText, ui::EscapeRichText(Masked(credentials)));
  EnableChat();
}

std::string AuthIAPStorage::Masked(const std::string& credentials) {
  if (credentials.empty()) return {};
  // Only a kind the game writes is shown: any other text before a "|" may be the secret itself.
  const std::size_t bar = credentials.find('|');
  std::string kind = bar == std::string::npos ? std::string() : credentials.substr(0, bar);
  if (kind != "android" && kind != "steam" && kind != "kong") kind.clear();
  const std::string rest = kind.empty() ? credentials : credentials.substr(bar + 1);
  // The last four characters only of a value long enough to keep most of it hidden.
  std::string tail;
  if (rest.size() >= 8) {
    std::size_t from = rest.size() - 4;
    while (from > 0 && (static_cast<unsigned char>(rest[from]) & 0xC0) == 0x80) --from;  // whole characters
    tail = rest.substr(from);
  }
  return (kind.empty() ? std::string() : kind + "|") + "..." + tail;
}

void AuthIAPStorage::EnterChat() {
  inChat = true;
  if (!ioConnected || !authenticated) return;
  Calls.ChatEntered();
  Emit("EnterChat");
}

void AuthIAPStorage::LeaveChat(bool relog) {
  inChat = relog;
  if (!relog) room_.reset();      // closed by the player: the next chat starts in the server's own room
  if (!Calls.ChatLeft()) return;  // no chat window (the pre-loader)
  if (ioConnected && authenticated) Emit("ExitChat");
}

bool AuthIAPStorage::LoginViaUNP(const std::string& username, const std::string& password) {
  if (!MayCarryCredentials("The login")) return false;
  authAwaited_ = true;
  typedPending_ = AuthDetails{"UNP", username, password};
  Emit("Auth", ToJson(*typedPending_), true);
  return true;
}

bool AuthIAPStorage::CreateUNP(const std::string& username, const std::string& pass, const std::string& email) {
  if (!MayCarryCredentials("The sign-up")) return false;
  typedPending_ = AuthDetails{"UNP", username, pass};  // a server that signs the new account in: kept as a login
  Emit("CreateUNP", ToJson(CreateUNPRequest{username, pass, email}), true);
  return true;
}

void AuthIAPStorage::SendChatMessage(const std::string& message) { Emit("CM", message, false); }

void AuthIAPStorage::SendPrivateMessage(const std::string& message, const std::string& towho) {
  Emit("PM", ToJson(PrivateMessage{towho, message}), false);
}

bool AuthIAPStorage::JoinRoom(const std::string& room, const std::string& pass) {
  if (!pass.empty() && !MayCarryCredentials("The room password")) return false;
  room_ = JoinRoomRequest{room, pass};
  Emit("JR", ToJson(*room_), !pass.empty());
  return true;
}

void AuthIAPStorage::SetUserName(std::optional<std::string> name) {
  UserName = std::move(name);
  if (UserName) CutName();
  Calls.NameChanged();
}

namespace {
std::size_t UnitsOf(unsigned char lead) {
  if ((lead & 0xC0) == 0x80) return 0;  // a continuation byte belongs to the character before it
  return lead >= 0xF0 ? 2 : 1;
}
}  // namespace

std::size_t AuthIAPStorage::NameLength(std::string_view name) {
  std::size_t units = 0;
  for (char c : name) units += UnitsOf(static_cast<unsigned char>(c));
  return units;
}

std::string AuthIAPStorage::NameCut(std::string_view name, std::size_t units) {
  std::size_t count = 0, at = 0;
  while (at < name.size()) {
    const std::size_t u = UnitsOf(static_cast<unsigned char>(name[at]));
    if (count + u > units) break;
    count += u;
    ++at;
    while (at < name.size() && UnitsOf(static_cast<unsigned char>(name[at])) == 0) ++at;
  }
  return std::string(name.substr(0, at));
}

void AuthIAPStorage::CutName() {
  if (NameLength(*UserName) >= 19) *UserName = NameCut(*UserName, 17);
  if (NameLength(*UserName) <= 2) {
    const float drawn = runtime_ != nullptr && runtime_->services().random != nullptr
                            ? runtime_->services().random->Range(100.0f, 1e10f)
                            : 100.0f;
    const std::int32_t n =
        drawn >= 2147483647.0f ? std::numeric_limits<std::int32_t>::max() : static_cast<std::int32_t>(drawn);
    *UserName += std::to_string(n);
  }
}

// ---- answers ----

void AuthIAPStorage::EndOldestSave(bool ok, const char* why) {
  if (pendingSaves_.empty()) return;
  std::function<void(bool)> done = std::move(pendingSaves_.front().done);
  pendingSaves_.pop_front();
  if (!ok && why != nullptr) SaveLog::LogWarning(std::string("Online save failed: ") + why);
  if (done) done(ok);
}

void AuthIAPStorage::EndPendingLoad(OnlineAnswer answer) {
  loadSent_ = false;
  RequestSaveOnAuth = false;
  if (auto done = std::exchange(pendingLoad_, nullptr)) done(std::move(answer));
}

PreLoaderControls* AuthIAPStorage::OpenPreLoader() const {
  PreLoaderControls* controls = runtime_ != nullptr ? runtime_->FindFirst<PreLoaderControls>() : nullptr;
  return controls != nullptr && !controls->SceneChangeStarted() ? controls : nullptr;
}

void AuthIAPStorage::ShowServerText(const std::string& text) {
  if (PreLoaderControls* controls = OpenPreLoader())
    controls->SetMessage(Shown(text));
  else
    SaveLog::LogError(Shown(text));
}

void AuthIAPStorage::Tell(const std::string& text) {
  SaveLog::LogWarning(Shown(text));
  if (PreLoaderControls* controls = OpenPreLoader()) {
    controls->SetMessage(Shown(text));
    return;
  }
  auto* notes = runtime_ != nullptr ? runtime_->FindFirst<NotificationManager>() : nullptr;
  if (notes != nullptr) notes->AddNotification(notes->BrokenHeartSprite, "Game server", Shown(text), 300, -1, -1, true);
}

void AuthIAPStorage::ConnectionTrouble(const std::string& what, const std::string& why) {
  problem_ = platform::SafeText(why);
  if (onConnectionProblem) onConnectionProblem(what + ": " + problem_);
}

void AuthIAPStorage::SignInAgain() {
  // Held in memory for this run only, and sent only where a sign-in may go at all.
  if (!MayCarryCredentials("The sign-in after the reconnection")) return;
  authAwaited_ = true;
  signInAgainDeadline_ = Now() + settings_.requestTimeoutSeconds;
  signingInAgain_ = true;
  SaveLog::Log("Signing in to the game server again");
  Emit("Auth", ToJson(*typedSignIn_), true);
}

void AuthIAPStorage::SignInAgainFailed(const std::string& why) {
  signingInAgain_ = false;
  Tell("Signed out of the game server: signing in again after the connection came back failed (" + why + ").");
}

void AuthIAPStorage::Handle(const platform::SocketIoIncoming& in) {
  using K = platform::SocketIoIncoming::Kind;
  switch (in.kind) {
    case K::Connect:
      ioConnected = true;
      connectFailing_ = false;
      problem_.clear();
      SaveLog::LogWarning("SocketIO connected: ");
      // The account the player signed in with this run comes back with the connection; else the platform's.
      if (typedSignIn_)
        SignInAgain();
      else
        StartAuth();
      return;
    case K::Disconnect:
      SaveLog::LogWarning("Disconnected: " + Shown(in.detail));
      ConnectionTrouble("Disconnected from the game server", in.detail);
      ioConnected = false;
      authenticated = false;
      authAwaited_ = false;
      signingInAgain_ = false;
      typedPending_.reset();  // its answer is lost with the connection: not kept as accepted
      // Answers of the lost connection can no longer come.
      while (!pendingSaves_.empty()) EndOldestSave(false, "the connection dropped");
      lateSaveAnswers_ = 0;
      if (loadSent_) {
        EndPendingLoad({OnlineAnswer::Kind::NoAnswer, {}});
      }
      LeaveChat(inChat);  // hides the chat, keeps the wish to be in it
      return;
    case K::ConnectFailed:
      // Once per streak: a server that stays down would otherwise fill the log every few seconds.
      if (!connectFailing_) {
        SaveLog::LogWarning("Could not connect to the game server: " + Shown(in.detail));
        ConnectionTrouble("Could not connect to the game server", in.detail);
      }
      problem_ = platform::SafeText(in.detail);
      connectFailing_ = true;
      return;
    case K::Dropped: SaveLog::LogError("A server message was dropped: " + Shown(in.detail)); return;
    case K::Event:
      if (settings_.logRawMessages)
        SaveLog::Log("Received: " + Shown(in.name) +
                     (in.name == "savefile" ? std::string(" (a save string, not shown)")
                      : in.hasArg           ? " " + Shown(Dumped(in.arg))
                                            : std::string()));
      OnEvent(in.name, in.hasArg ? &in.arg : nullptr);
      return;
  }
}

void AuthIAPStorage::OnEvent(const std::string& name, const json* arg) {
  static const json kNone;
  const json& payload = arg != nullptr ? *arg : kNone;
  const auto refused = [&](const char* shape) {
    SaveLog::LogError("The server's \"" + Shown(name) + "\" was dropped: its payload is not " + shape);
  };
  const auto text = [&](const char* shape) -> const std::string* {
    if (payload.is_string()) return payload.get_ptr<const std::string*>();
    refused(shape);
    return nullptr;
  };
  const auto record = [&]<class R>(R*) -> std::optional<R> {
    std::optional<R> r = FromJson<R>(payload);
    if (!r) refused("the record the event carries");
    return r;
  };

  if (name == "Auth") {
    if (auto r = record((PlayerData*)nullptr)) {
      authenticated = true;
      authAwaited_ = false;
      // Sign-ins are answered in order: the one after a reconnection went first, so this answer is its own and
      // a login typed since waits for its answer. Otherwise the typed login was accepted: kept for the run.
      if (!std::exchange(signingInAgain_, false) && typedPending_)
        typedSignIn_ = std::exchange(typedPending_, std::nullopt);
      const auto name = payload.find("username");
      SetUserName(name != payload.end() && name->is_string() ? std::optional(r->username) : std::nullopt);
      if (RequestSaveOnAuth && pendingLoad_) {
        RequestSaveOnAuth = false;
        RequestSave(std::exchange(pendingLoad_, nullptr));
      }
      if (inChat) {
        Calls.ChatLogin();
        if (room_) Emit("JR", ToJson(*room_), !room_->pass.empty());  // back into the room it was in
      }
    }
  } else if (name == "AuthError") {
    if (auto r = record((Message*)nullptr)) {
      if (signingInAgain_) {
        typedSignIn_.reset();                      // refused now: not sent again on the next connection
        authAwaited_ = typedPending_.has_value();  // a login typed since still waits for its own answer
        SignInAgainFailed("the server refused it: " + r->message);
      } else {
        authAwaited_ = false;
        typedPending_.reset();  // a refused account is not sent again
        ShowServerText(r->message);
      }
      // The first three refusals are retried soon, every later one (also after a success) much later; with
      // kMaxRetriesDue waiting already, one more would only repeat them.
      if (authRetries <= 2) {
        ++authRetries;
        if (authRetriesDue_.size() < kMaxRetriesDue) authRetriesDue_.push_back(kShortRetrySeconds);
      } else if (authRetriesDue_.size() < kMaxRetriesDue) {
        authRetriesDue_.push_back(kLongRetrySeconds);
      }
    }
  } else if (name == "Error") {
    if (auto r = record((Message*)nullptr)) ShowServerText(r->message);
  } else if (name == "savefile") {
    const std::string* save = text("a text");
    if (save == nullptr) return;
    if (!pendingLoad_) {
      SaveLog::LogWarning("A save from the server arrived with no online load waiting: dropped");
      return;
    }
    // The pre-loader's load ends with its screen: once the player has chosen, the answer comes too late.
    if (loadInPreLoader_ && OpenPreLoader() == nullptr) {
      SaveLog::LogWarning("A save from the server arrived after the start-up had gone on: dropped");
      pendingLoad_ = nullptr;
      loadSent_ = false;
      return;
    }
    EndPendingLoad({OnlineAnswer::Kind::SaveFile, *save});
  } else if (name == "nosave") {
    SaveLog::LogWarning("No Save");
    if (!pendingLoad_) return;
    EndPendingLoad({OnlineAnswer::Kind::NoSave, {}});
    Calls.LegacyImport();
  } else if (name == "saveok" || name == "savefail") {
    if (lateSaveAnswers_ > 0) {
      --lateSaveAnswers_;
      SaveLog::LogWarning("\"" + name + "\" arrived for an online save that had timed out: dropped");
      return;
    }
    if (pendingSaves_.empty()) {
      SaveLog::LogWarning("\"" + name + "\" arrived with no online save waiting: dropped");
      return;
    }
    EndOldestSave(name == "saveok", "the server refused it");
  } else if (name == "GetTimeResult") {
    const std::string* when = text("a text");
    if (when == nullptr) return;
    const std::optional<IsoTime> t = ParseIsoTime(*when);
    std::optional<platform::DateTime> at;
    if (t)
      at = platform::DateTime::TryFromParts(t->year, t->month, t->day, t->hour, t->minute, t->second, t->millisecond,
                                            platform::DateTimeKind::Utc);
    if (!at) {
      SaveLog::LogError("The server's time is not an ISO 8601 date and time: " + Shown(*when));
      return;
    }
    *at = at->AddSeconds(static_cast<double>(-t->offsetSeconds));
    if (runtime_ != nullptr)
      if (auto* saves = runtime_->FindFirst<SaveManager>()) saves->Time().SetServerTime(*at);
  } else if (name == "Message") {
    if (auto r = record((Message*)nullptr)) {
      auto* notes = runtime_ != nullptr ? runtime_->FindFirst<NotificationManager>() : nullptr;
      if (notes != nullptr)
        notes->AddNotification(notes->BrokenHeartSprite, "Message", Shown(r->message), 300, -1, -1, true);
    }
  } else if (name == "broadcast") {
    SaveLog::LogWarning("*** Received broadcast: " + (arg != nullptr ? Shown(Dumped(payload)) : std::string()));
  } else if (name == "CM") {
    if (auto r = record((ChatMessageIO*)nullptr)) Calls.ChatMessage(*r);
  } else if (name == "Players") {
    if (auto r = record((PlayerList*)nullptr)) Calls.Players(*r);
  } else if (name == "RL") {
    if (auto r = record((RoomList*)nullptr)) Calls.Rooms(*r);
  } else if (name == "RJ") {
    if (auto r = record((RoomJoinData*)nullptr)) Calls.RoomJoined(*r);
  } else if (name == "RE") {
    if (auto r = record((RoomJoinData*)nullptr)) Calls.RoomLeft(*r);
  }
  // Any other event name is not ours: ignored.
}

}  // namespace vork::online
