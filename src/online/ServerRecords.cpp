/*
 * Writes request records as JSON and reads received payloads back, field by field. Text, Int32 and
 * List share one convention: true with the target untouched for a missing or null key, false for a
 * value that can't be used. Each FromJson stops at the first false and returns nullopt.
 * ParseIsoTime works by fixed character positions and hands the offset back without applying it.
 */
#include "online/ServerRecords.h"

#include <charconv>
#include <limits>

namespace vork::online {
namespace {

using nlohmann::json;

bool Text(const json& o, const char* key, std::string& out) {
  const auto it = o.find(key);
  if (it == o.end() || it->is_null()) return true;  // missing: the default
  if (!it->is_string()) return false;
  out = it->get<std::string>();
  return true;
}

bool Int32(const json& o, const char* key, std::int32_t& out) {
  const auto it = o.find(key);
  if (it == o.end() || it->is_null()) return true;
  // A number written with a fraction, even 3.0, is not an integer here and is refused, as is the
  // text "3".
  if (it->is_number_integer()) {
    // An unsigned value above INT64_MAX would wrap in the signed read: 18446744073709551615 would
    // become -1 and pass the range test. Held at INT64_MAX, it fails that test.
    const std::int64_t v = it->is_number_unsigned() && it->get<std::uint64_t>() > std::uint64_t(INT64_MAX)
                               ? INT64_MAX
                               : it->get<std::int64_t>();
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) return false;
    out = static_cast<std::int32_t>(v);
    return true;
  }
  return false;
}

// One unreadable element refuses the whole list. Rows read before it stay in `out`, so a caller
// must drop its record on false, as the FromJson functions do.
template <class Row, class Read>
bool List(const json& o, const char* key, std::vector<Row>& out, Read read) {
  const auto it = o.find(key);
  if (it == o.end() || it->is_null()) return true;
  if (!it->is_array()) return false;
  for (const json& e : *it) {
    std::optional<Row> row = read(e);
    if (!row) return false;
    out.push_back(std::move(*row));
  }
  return true;
}

}  // namespace

// ordered_json keeps the keys in the order written; plain json would sort them by name.
nlohmann::ordered_json ToJson(const AuthDetails& r) {
  return {{"method", r.method}, {"userid", r.userid}, {"auth", r.auth}};
}
nlohmann::ordered_json ToJson(const CreateUNPRequest& r) {
  return {{"username", r.username}, {"pass", r.pass}, {"email", r.email}};
}
nlohmann::ordered_json ToJson(const PrivateMessage& r) { return {{"towho", r.towho}, {"message", r.message}}; }
nlohmann::ordered_json ToJson(const JoinRoomRequest& r) { return {{"room", r.room}, {"pass", r.pass}}; }

template <>
std::optional<Message> FromJson(const json& p) {
  Message r;
  // The object test must come first: find on an array or a number gives end(), which Text would
  // take for a missing key and accept.
  if (!p.is_object() || !Text(p, "message", r.message)) return std::nullopt;
  return r;
}
template <>
std::optional<PlayerData> FromJson(const json& p) {
  PlayerData r;
  if (!p.is_object() || !Text(p, "username", r.username)) return std::nullopt;
  return r;
}
template <>
std::optional<ChatMessageIO> FromJson(const json& p) {
  ChatMessageIO r;
  if (!p.is_object() || !Text(p, "user", r.user) || !Text(p, "message", r.message) || !Int32(p, "mtype", r.mtype))
    return std::nullopt;
  return r;
}
template <>
std::optional<RoomData> FromJson(const json& p) {
  RoomData r;
  if (!p.is_object() || !Text(p, "room", r.room) || !Text(p, "haspass", r.haspass) || !Int32(p, "people", r.people))
    return std::nullopt;
  return r;
}
template <>
std::optional<RoomJoinData> FromJson(const json& p) {
  RoomJoinData r;
  if (!p.is_object() || !Text(p, "room", r.room) || !Text(p, "username", r.username) || !Int32(p, "people", r.people))
    return std::nullopt;
  return r;
}
template <>
std::optional<PlayerList> FromJson(const json& p) {
  PlayerList r;
  if (!p.is_object() || !List(p, "players", r.players, FromJson<PlayerData>)) return std::nullopt;
  return r;
}
template <>
std::optional<RoomList> FromJson(const json& p) {
  RoomList r;
  if (!p.is_object() || !List(p, "rooms", r.rooms, FromJson<RoomData>)) return std::nullopt;
  return r;
}

std::optional<IsoTime> ParseIsoTime(const std::string& s) {
  // yyyy-MM-ddTHH:mm:ss
  if (s.size() < 19 || s.size() > 40 || s[4] != '-' || s[7] != '-' || (s[10] != 'T' && s[10] != 't') || s[13] != ':' ||
      s[16] != ':')
    return std::nullopt;
  // Digits are checked before from_chars, which would otherwise take a minus sign or stop early at
  // a stray character.
  const auto num = [&](std::size_t at, std::size_t len, int& out) {
    for (std::size_t i = at; i < at + len; ++i)
      if (s[i] < '0' || s[i] > '9') return false;
    std::from_chars(s.data() + at, s.data() + at + len, out);
    return true;
  };
  // Zeroed, so a text without fraction or offset leaves both at 0.
  IsoTime t{};
  if (!num(0, 4, t.year) || !num(5, 2, t.month) || !num(8, 2, t.day) || !num(11, 2, t.hour) || !num(14, 2, t.minute) ||
      !num(17, 2, t.second))
    return std::nullopt;
  std::size_t at = 19;
  if (at < s.size() && s[at] == '.') {
    const std::size_t first = ++at;
    while (at < s.size() && s[at] >= '0' && s[at] <= '9') ++at;
    // A dot needs at least one digit after it.
    if (at == first) return std::nullopt;
    int ms = 0;
    // Takes exactly three digits, padding with zeros and dropping the rest: ".5" goes 5, 50, 500,
    // and ".1234567" gives 123.
    for (std::size_t i = first; i < first + 3; ++i) ms = ms * 10 + (i < at ? s[i] - '0' : 0);
    t.millisecond = ms;
  }
  if (at == s.size()) return t;  // no offset: universal time, as the server writes it
  if ((s[at] == 'Z' || s[at] == 'z') && at + 1 == s.size()) return t;
  // The exact length keeps s[at + 3] inside the text and rules out anything after the offset.
  if ((s[at] == '+' || s[at] == '-') && at + 6 == s.size() && s[at + 3] == ':') {
    int h = 0, m = 0;
    if (!num(at + 1, 2, h) || !num(at + 4, 2, m) || h > 23 || m > 59) return std::nullopt;
    // "-05:30" gives -(18000 + 1800) = -19800; subtracting that moves the time 5.5 hours later.
    t.offsetSeconds = (s[at] == '-' ? -1 : 1) * (h * 3600 + m * 60);
    return t;
  }
  return std::nullopt;
}

}  // namespace vork::online
