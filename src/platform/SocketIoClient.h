// SocketIoClient: our Socket.IO client of the engine.io 3 generation, over a WebSocket (Boost.Beast), in the
// clear or over TLS (OpenSSL, the server's certificate checked against the trusted CAs and the host name).
// All network work runs on one thread of its own, started by the first Connect or CheckReachable; what the
// network brings (the connection coming up or going, each event, each frame dropped, each reachability
// answer) waits in arrival order until the main thread's Dispatch. A client never made starts no thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/MainThreadQueue.h"
#include "platform/SocketIoCodec.h"

namespace vork::platform {

// "ws://host:port" or "wss://host:port" (a path after the port is ignored; the socket path is a setting).
struct ServerUrl {
  bool tls = false;
  std::string host;  // without brackets for IPv6
  std::string port;
  static std::optional<ServerUrl> Parse(std::string_view url);
  // 127.0.0.0/8, ::1 or "localhost": traffic that never leaves the machine.
  bool Loopback() const;
};

// Why a PEM file of trusted CAs cannot serve (missing, not a file, no certificate in it); nullopt when it can.
std::optional<std::string> CaFileProblem(const std::string& path);

// The server's ping timing is held to these bounds: a server cannot make the client ping many times a second,
// nor give up on a pong within a blink, nor leave a dead connection unnoticed for hours.
inline constexpr double kMinPingSeconds = 1, kMaxPingSeconds = 300;

struct SocketIoSettings;
// A session's ping interval and pong time-out in seconds: the settings' own when set, else the open packet's
// held within the bounds above (25 s and 20 s when it gives none).
std::pair<double, double> PingTiming(const SocketIoSettings& settings, const sio::Packet& open);

// "3 s", "0.5 s": seconds as a reader writes them.
std::string SecondsText(double seconds);

struct SocketIoSettings {
  std::string url;
  std::string path = "/socket.io/";
  double reconnectSeconds = 5;        // wait after a drop or a failed attempt
  double connectTimeoutSeconds = 10;  // name lookup, TCP, TLS, the WebSocket handshake and the session's opening each
  double pingIntervalSeconds = 0;     // 0: the server's (its open packet, held within the bounds above)
  double pingTimeoutSeconds = 0;      // 0: the server's (likewise)
  std::string caFile;                 // PEM file of the CAs trusted for wss; empty: the system's
  sio::Limits limits;
};

struct SocketIoIncoming {
  enum class Kind { Connect, Disconnect, Event, Dropped, ConnectFailed };
  Kind kind = Kind::Dropped;
  std::string name;  // the event's
  bool hasArg = false;
  nlohmann::json arg;
  std::string detail;  // a disconnect's reason, a dropped frame's fault, why connecting failed
};

class SocketIoClient {
 public:
  explicit SocketIoClient(SocketIoSettings settings);
  ~SocketIoClient();  // closes the connection and ends the thread
  SocketIoClient(const SocketIoClient&) = delete;
  SocketIoClient& operator=(const SocketIoClient&) = delete;

  // Main thread. The handler receives every incoming item during Dispatch.
  void SetHandler(std::function<void(const SocketIoIncoming&)> handler) { handler_ = std::move(handler); }
  // Connects now and again after every drop, reconnectSeconds later, until the client goes.
  void Connect();
  // Sends an encoded frame (sio::EncodeEvent) while the connection is up; dropped otherwise.
  void Send(std::string frame);
  // An HTTP GET of "/" on the server's host and `port`: `done(true, "")` on any HTTP answer, `done(false, why)`
  // on a network failure or no answer within `timeoutSeconds`. Answered during a later Dispatch.
  void CheckReachable(std::string port, double timeoutSeconds, std::function<void(bool, const std::string&)> done);
  // Main thread, once a frame: hands over everything that arrived, oldest first.
  std::size_t Dispatch();

  bool ThreadStarted() const;
  const SocketIoSettings& settings() const { return settings_; }

 private:
  struct Net;
  SocketIoSettings settings_;
  std::function<void(const SocketIoIncoming&)> handler_;
  MainThreadQueue queue_;
  std::unique_ptr<Net> net_;
};

}  // namespace vork::platform
