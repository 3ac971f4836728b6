// ServerClient: the one door from the save system to the game server (the online save, the online load, the
// reachability check and the sign-in state). The game runs fully offline with NoServerClient; the online
// services plug a real client in through ServerLink.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace vork::platform {
class ILog;
class Runtime;
}  // namespace vork::platform

namespace vork::online {

// The answer to an online load: the save string of "savefile", "nosave", or no answer in the set time.
struct OnlineAnswer {
  enum class Kind { SaveFile, NoSave, NoAnswer };
  Kind kind = Kind::NoAnswer;
  std::string saveString;
};

class ServerClient {
 public:
  virtual ~ServerClient() = default;

  virtual bool Configured() const = 0;     // a server address is set at all
  virtual bool Connected() const = 0;      // the socket is connected
  virtual bool Authenticated() const = 0;  // the player is signed in
  virtual std::string Credentials() const = 0;
  // A sign-in has been started and not answered yet (the start-up waits for it no longer than that).
  virtual bool SignInUnderWay() const { return false; }
  // The pre-loader's account forms. False when nothing could be sent (no connection, no server).
  virtual bool LoginViaUNP(const std::string& /*username*/, const std::string& /*password*/) { return false; }
  virtual bool CreateUNP(const std::string& /*username*/, const std::string& /*pass*/, const std::string& /*email*/) {
    return false;
  }
  virtual bool LinkAccount() { return false; }
  // Whether credentials may go to this server at all (wss, or ws to this machine): what a refusal says.
  virtual bool SecureForCredentials() const { return true; }
  virtual std::optional<std::string> PlayerName() const { return std::nullopt; }  // the name the server knows
  // Why the game is not connected (the last attempt's failure or the drop, one safe line); empty otherwise.
  virtual std::string ConnectionProblem() const { return {}; }

  // The reachability check of the start-up: `done(true)` on any answer of the server (an error status
  // included), `done(false)` on a network failure or a time-out. May answer at once or in a later frame.
  virtual void CheckReachable(std::function<void(bool reachable)> done) = 0;
  // The online save ("Save"): `done(true)` for "saveok"; `done(false)` for "savefail", or at once when the
  // socket is not connected or the player is not signed in. A server that never answers never calls it.
  virtual void CloudSave(const std::string& saveString, std::function<void(bool ok)> done) = 0;
  // The online load ("GetSave"): answered once, by "savefile", "nosave" or no answer in the set time. Without
  // a connection the request waits for the next sign-in (a newer request takes its place).
  virtual void RequestSave(std::function<void(OnlineAnswer)> answer) = 0;
  // Once a frame on the main thread (the link's Update): the server's events are handled here.
  virtual void Update(platform::Runtime& /*runtime*/, float /*deltaTime*/) {}
};

// No game server configured: never connected or signed in, every online save fails at once, the server
// counts as unreachable, and an online load is never answered.
class NoServerClient final : public ServerClient {
 public:
  explicit NoServerClient(platform::ILog* log = nullptr) : log_(log) {}

  bool Configured() const override { return false; }
  bool Connected() const override { return false; }
  bool Authenticated() const override { return false; }
  std::string Credentials() const override { return {}; }
  void CheckReachable(std::function<void(bool)> done) override;
  void CloudSave(const std::string& saveString, std::function<void(bool)> done) override;
  void RequestSave(std::function<void(OnlineAnswer)> answer) override;

 private:
  platform::ILog* log_;
};

}  // namespace vork::online
