// Fuzz target of the game-server frame decoder: each input is one WebSocket text frame from the server,
// decoded as the network thread does and, when it is an event, read as every record the client takes. The
// decoder may only drop a frame; anything thrown, any crash, leak or undefined behaviour is a finding.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "online/ServerRecords.h"
#include "platform/SocketIoCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vork;
  const std::string_view frame(reinterpret_cast<const char*>(data), size);
  platform::sio::Limits limits;
  limits.maxFrameBytes = 32 * 1024;
  const platform::sio::Packet p = platform::sio::Decode(frame, limits);
  if (p.kind == platform::sio::Packet::Kind::Event) {
    online::FromJson<online::Message>(p.arg);
    online::FromJson<online::PlayerData>(p.arg);
    online::FromJson<online::ChatMessageIO>(p.arg);
    online::FromJson<online::PlayerList>(p.arg);
    online::FromJson<online::RoomList>(p.arg);
    online::FromJson<online::RoomJoinData>(p.arg);
    if (p.arg.is_string()) online::ParseIsoTime(p.arg.get<std::string>());
    // What the client sends back must always encode.
    platform::sio::EncodeEvent(p.name, p.arg);
  }
  return 0;
}
