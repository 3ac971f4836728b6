// ServerRecords: the JSON records of the game server's events. Sent records are written with their keys in
// the order below; a received object may carry extra keys (ignored) or lack some (empty text, 0), but a key
// of the wrong type refuses the whole payload.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace vork::online {

// Sent.
struct AuthDetails {
  std::string method, userid, auth;
};
struct CreateUNPRequest {
  std::string username, pass, email;
};
struct PrivateMessage {
  std::string towho, message;
};
struct JoinRoomRequest {
  std::string room, pass;
};

// Received.
struct ChatMessageIO {
  std::string user, message;
  std::int32_t mtype = 0;
};
struct Message {
  std::string message;
};
struct PlayerData {
  std::string username;
};
struct PlayerList {
  std::vector<PlayerData> players;
};
struct RoomData {
  std::string room, haspass;
  std::int32_t people = 0;
  bool HasPassword() const { return haspass == "Y"; }  // exactly "Y"
};
struct RoomList {
  std::vector<RoomData> rooms;
};
struct RoomJoinData {
  std::string room, username;
  std::int32_t people = 0;
};

nlohmann::ordered_json ToJson(const AuthDetails& r);
nlohmann::ordered_json ToJson(const CreateUNPRequest& r);
nlohmann::ordered_json ToJson(const PrivateMessage& r);
nlohmann::ordered_json ToJson(const JoinRoomRequest& r);

// nullopt when the payload is not an object of the record's shape.
template <class Record>
std::optional<Record> FromJson(const nlohmann::json& payload);

// A "GetTimeResult" text: ISO 8601, "yyyy-MM-ddTHH:mm:ss" with optional fractions and an optional "Z" or
// "+hh:mm" / "-hh:mm" offset, read as universal time. Anything else is nullopt.
struct IsoTime {
  int year, month, day, hour, minute, second, millisecond;
  std::int64_t offsetSeconds;  // to subtract for universal time
};
std::optional<IsoTime> ParseIsoTime(const std::string& text);

}  // namespace vork::online
