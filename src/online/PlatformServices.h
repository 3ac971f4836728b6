// The store and portal services of other builds, as this build has them: none. Steam is not running (the name
// "UnknownSteamUser", no ticket, id 0, nothing submitted), the portal bridge is idle (no user, no token, no
// statistics sent) and there is no legacy backend to import old online saves from. What those services would
// be given is still worked out here, so that it stays right for a build that has them: the Steam and portal
// statistics, the portal's user information, the legacy import's assembly and the link string's reading.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vork {

struct GameSceneManagers;

struct SteamManager {
  static bool Running() { return false; }
  static std::optional<std::string> GetSteamAuthTicket() { return std::nullopt; }
  static std::string GetSteamName() { return "UnknownSteamUser"; }
  static std::uint64_t GetSteamId() { return 0; }
  static bool OverlayOK() { return false; }
  // A ticket's bytes as text: two lower-case hexadecimal digits a byte.
  static std::string TicketText(std::span<const std::uint8_t> bytes);
  // A double as a statistic: truncated toward zero, saturating at the 32-bit range, not-a-number 0.
  static std::int32_t StatInt(double value);

  struct Stat {
    std::string name;
    std::variant<std::int32_t, float> value;
  };
  // The 45 statistics as they would be set, in order ("allleftsideconjures" only when the ten spells of the
  // left column are all above level 0).
  static std::vector<Stat> Stats(const GameSceneManagers& m);
  // Sets and stores the statistics; false, with nothing done, while Steam is not running.
  static bool SubmitStats(const GameSceneManagers& m);
};

struct KongregateManager {
  std::int32_t kongID = 0;
  std::string username = "Adventurer";
  std::optional<std::string> authToken;  // in memory only: never logged, shown or saved
  bool isAvailable = false;

  static bool WebBuild() { return false; }
  // "id|name|token" from the page; anything else (fewer pieces, an id that is no number) keeps the user.
  bool OnKongregateUserInfo(std::string_view userInfo);
  static bool isValid(std::string_view username);  // not a guest: "adventurer", "guest", "tatters" in any case
  // The twelve leaderboard statistics as they would be sent, each 0 above its cap or when not a number.
  struct Stat {
    std::string name;
    double value;
  };
  static std::vector<Stat> LeaderboardStats(const GameSceneManagers& m);
};

struct PlayFabManager {
  static constexpr int kPartKeys = 9;  // "save0" ... "save8"
  // The save string of a legacy account's user data: "saveMetaData", "_", the first `parts` part keys joined.
  // nullopt when the metadata is missing, declares more parts than are read, or a part is missing.
  static std::optional<std::string> AssembleImport(const std::optional<std::string>& metadata, int parts,
                                                   std::span<const std::optional<std::string>> partValues);
  // What a pasted link string asks for.
  struct Link {
    enum class Kind { None, Kongregate, Steam, UnlinkKongregate, UnlinkSteam, WrongPieces } kind = Kind::None;
    std::string id, ticket;  // the pieces (never logged)
  };
  static Link ReadLink(std::string_view credentials);
};

}  // namespace vork
