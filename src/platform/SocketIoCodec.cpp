// SocketIoCodec: engine.io 3 packet types are one digit ("0" open ... "6" noop); a message ("4") carries a
// Socket.IO packet, itself a digit ("0" connect, "1" disconnect, "2" event, "4" error), then an optional
// namespace ending in ",", then the JSON data.
#include "platform/SocketIoCodec.h"

namespace vork::platform::sio {
namespace {

using nlohmann::json;

Packet Drop(std::string why) {
  Packet p;
  p.kind = Packet::Kind::Dropped;
  p.why = std::move(why);
  return p;
}

Packet Of(Packet::Kind kind) {
  Packet p;
  p.kind = kind;
  return p;
}

// The JSON data of a packet, held to the limits; nullopt-like `discarded` when it does not parse.
json ParseData(std::string_view text, const Limits& limits, std::string& why) {
  if (JsonDepth(text, limits.maxDepth) > limits.maxDepth) {
    why = "nested deeper than " + std::to_string(limits.maxDepth);
    return json(json::value_t::discarded);
  }
  json data = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (data.is_discarded()) why = "not JSON";
  return data;
}

// A seconds value from the open packet's milliseconds: positive and finite, else 0 (the settings decide).
double Millis(const json& open, const char* key) {
  const auto it = open.find(key);
  if (it == open.end() || !it->is_number()) return 0;
  const double ms = it->get<double>();
  return ms > 0 && ms < 86'400'000 ? ms / 1000 : 0;
}

Packet DecodeSocketIo(std::string_view body, const Limits& limits) {
  if (body.empty()) return Drop("an empty message");
  const char type = body.front();
  body.remove_prefix(1);
  // A namespace other than "/" is not ours.
  if (!body.empty() && body.front() == '/') {
    const std::size_t comma = body.find(',');
    const std::string_view nsp = body.substr(0, comma);
    if (nsp != "/") return Drop("a packet of the namespace " + std::string(nsp.substr(0, 40)));
    body = comma == std::string_view::npos ? std::string_view() : body.substr(comma + 1);
  }
  switch (type) {
    case '0': return Of(Packet::Kind::Connect);
    case '1': return Of(Packet::Kind::Disconnect);
    case '4': {
      Packet p = Of(Packet::Kind::Refused);
      std::string why;
      const json data = body.empty() ? json() : ParseData(body, limits, why);
      p.why = data.is_string() ? data.get<std::string>() : std::string(body.substr(0, 200));
      return p;
    }
    case '2': break;
    default: return Drop(std::string("a Socket.IO packet of type ") + type);
  }
  // An acknowledgement id would sit between the type and the data: we never ask for one.
  if (!body.empty() && body.front() >= '0' && body.front() <= '9') return Drop("an event that asks for an answer");
  std::string why;
  json data = ParseData(body, limits, why);
  if (data.is_discarded()) return Drop("an event that is " + why);
  if (!data.is_array() || data.empty() || !data[0].is_string()) return Drop("an event without a name");
  if (data.size() > 2) return Drop("an event with more than one argument");
  Packet p = Of(Packet::Kind::Event);
  p.name = data[0].get<std::string>();
  if (data.size() == 2) {
    p.hasArg = true;
    p.arg = std::move(data[1]);
  }
  return p;
}

std::string Dump(const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); }

}  // namespace

int JsonDepth(std::string_view text, int limit) {
  int depth = 0, deepest = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > deepest) deepest = depth;
      if (deepest > limit) return deepest;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

Packet Decode(std::string_view frame, const Limits& limits) {
  if (frame.size() > limits.maxFrameBytes)
    return Drop("a frame of " + std::to_string(frame.size()) + " bytes, over the limit of " +
                std::to_string(limits.maxFrameBytes));
  if (frame.empty()) return Drop("an empty frame");
  const char type = frame.front();
  const std::string_view body = frame.substr(1);
  switch (type) {
    case '0': {
      std::string why;
      const json open = ParseData(body, limits, why);
      if (!open.is_object()) return Drop("an open packet that is not a JSON object");
      Packet p = Of(Packet::Kind::Open);
      p.pingIntervalSeconds = Millis(open, "pingInterval");
      p.pingTimeoutSeconds = Millis(open, "pingTimeout");
      return p;
    }
    case '1': return Of(Packet::Kind::Close);
    case '2':  // a server of a later generation pings: we are the side that pings
    case '6': return Of(Packet::Kind::Noop);
    case '3': return Of(Packet::Kind::Pong);
    case '4': return DecodeSocketIo(body, limits);
    default: return Drop("an engine.io packet of type " + std::string(1, type));
  }
}

std::string EncodeEvent(std::string_view name) { return "42" + Dump(json::array({std::string(name)})); }

std::string EncodeEvent(std::string_view name, const json& arg) {
  return "42" + Dump(json::array({std::string(name), arg}));
}

}  // namespace vork::platform::sio
