// SocketIoCodec: the text frames of engine.io 3 and the Socket.IO packets of that generation (namespace "/",
// no acknowledgements, no binary), both ways. Pure functions: the network thread decodes with them, the
// fuzz target feeds them anything. A frame is outside input: whatever it holds gives a packet or a reason to
// drop it, never an exception.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace vork::platform::sio {

struct Limits {
  std::size_t maxFrameBytes = 4u << 20;  // a save string is some tens of kilobytes
  int maxDepth = 32;                     // nesting of arrays and objects in an event's payload
};

struct Packet {
  enum class Kind {
    Open,        // engine.io open: the session's ping timing
    Pong,        // engine.io pong, the answer to our ping
    Close,       // engine.io close
    Noop,        // engine.io noop, or a ping from a server of another generation
    Connect,     // Socket.IO connect of "/"
    Disconnect,  // Socket.IO disconnect of "/"
    Event,       // Socket.IO event: `name`, and `arg` when it carries one
    Refused,     // Socket.IO error packet: `why` holds the server's text
    Dropped,     // not a packet we take: `why` says what was wrong
  };
  Kind kind = Kind::Dropped;
  std::string name;
  bool hasArg = false;
  nlohmann::json arg;
  double pingIntervalSeconds = 0, pingTimeoutSeconds = 0;
  std::string why;
};

Packet Decode(std::string_view frame, const Limits& limits = {});

// "42[\"name\"]" and "42[\"name\",arg]": strings escaped as JSON, non-ASCII kept as UTF-8 (bytes that are not
// UTF-8 become U+FFFD, so a frame always goes out).
std::string EncodeEvent(std::string_view name);
std::string EncodeEvent(std::string_view name, const nlohmann::json& arg);
inline constexpr std::string_view kPing = "2";

// The deepest nesting of arrays and objects in a JSON text, strings skipped; stops counting past `limit`.
int JsonDepth(std::string_view text, int limit);

}  // namespace vork::platform::sio
