// ServerClient: the one door from the save system to the game server (the online save, the online load, the
// reachability check and the sign-in state). The game runs fully offline with NoServerClient; the online
// services plug a real client in through ServerLink.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace vork::platform {
class ILog;
}

namespace vork::online {

class ServerClient {
 public:
  virtual ~ServerClient() = default;

  virtual bool Configured() const = 0;     // a server address is set at all
  virtual bool Connected() const = 0;      // the socket is connected
  virtual bool Authenticated() const = 0;  // the player is signed in
  virtual std::string Credentials() const = 0;

  // The reachability check of the start-up: `done(true)` on any answer of the server (an error status
  // included), `done(false)` on a network failure or a time-out. May answer at once or in a later frame.
  virtual void CheckReachable(std::function<void(bool reachable)> done) = 0;
  // The online save ("Save"): `done(true)` for "saveok"; `done(false)` for "savefail", or at once when the
  // socket is not connected or the player is not signed in. A server that never answers never calls it.
  virtual void CloudSave(const std::string& saveString, std::function<void(bool ok)> done) = 0;
  // The online load ("GetSave"): `answer(text)` for "savefile", `answer(nullopt)` for "nosave". Without a
  // connection the request waits for the next sign-in.
  virtual void RequestSave(std::function<void(std::optional<std::string> saveString)> answer) = 0;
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
  void RequestSave(std::function<void(std::optional<std::string>)> answer) override;

 private:
  platform::ILog* log_;
};

}  // namespace vork::online
