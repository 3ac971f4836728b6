// The store and portal services of other builds, as this build has them: none. Steam is not running (the name
// "UnknownSteamUser", no ticket, id 0, nothing submitted), the portal bridge is idle (no user, no token, no
// statistics sent) and there is no legacy backend to import old online saves from. What those services would
// be given is still worked out here, so that it stays right for a build that has them: the Steam and portal
// statistics, the portal's user information, the legacy import's assembly and the link string's reading.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/Component.h"

namespace vork {

namespace platform {
class ILog;
}
struct GameSceneManagers;
class InventoryScript;

// A game-scene component: from the scene's start the statistics go out every 60 s (which, with Steam not
// running, does nothing).
class SteamManager : public platform::Component {
 public:
  static constexpr float kStatsSeconds = 60;
  void SetSceneReferences(const GameSceneManagers& m);
  void Start() override;

  static bool Running() { return false; }
  static std::optional<std::string> GetSteamAuthTicket() { return std::nullopt; }
  static std::string GetSteamName() { return "UnknownSteamUser"; }
  static std::uint64_t GetSteamId() { return 0; }
  static bool OverlayOK() { return false; }
  static std::string GetLangauge() { return {}; }  // no language without the client
  // The count held in the slot of the item with that id, 0 without one.
  static std::int32_t ItemLevel(const InventoryScript& inventory, std::int32_t itemid);
  // Marks the achievement on Steam; false, with nothing done, while Steam is not running.
  static bool TriggerAchievement(std::string_view achievementId);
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

 private:
  std::shared_ptr<const GameSceneManagers> managers_;
};

struct KongregateManager {
  std::int32_t kongID = 0;
  std::string username = "Adventurer";
  std::optional<std::string> authToken;  // in memory only: never logged, shown or saved
  bool isAvailable = false;

  static bool WebBuild() { return false; }
  // "id|name|token" from the page; anything else (fewer pieces, an id that is no number) keeps the user. A
  // new user is logged (id and name, never the token) when there is a log, and told to `onLoad`.
  bool OnKongregateUserInfo(std::string_view userInfo, platform::ILog* log = nullptr);
  std::vector<std::function<void()>> onLoad;
  // Sends one statistic to the portal's page: nothing outside the web build.
  static bool ReportAnalytic(std::string_view eventName, double amount);
  static bool isValid(std::string_view username);  // not a guest: "adventurer", "guest", "tatters" in any case
  // The twelve leaderboard statistics as they would be sent, each 0 above its cap or when not a number.
  struct Stat {
    std::string name;
    double value;
  };
  static std::vector<Stat> LeaderboardStats(const GameSceneManagers& m);
};

// A game-scene component: the twelve leaderboard statistics every 1,200 s, the first after 60 s (which,
// outside the web build, sends nothing).
class KongregateLeaderboard : public platform::Component {
 public:
  static constexpr float kFirstSeconds = 60, kPeriodSeconds = 1200;
  void SetSceneReferences(const GameSceneManagers& m);
  void Start() override;
  // One report; false when there is no page to send it to.
  bool Report() const;

 private:
  std::shared_ptr<const GameSceneManagers> managers_;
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
  // A link asked for by the account string: warns of a platform already signed in or of a wrong number of
  // pieces. With no legacy backend in this build nothing is linked; what was asked for comes back.
  static Link LinkAccount(std::string_view credentials, const KongregateManager& kong, platform::ILog& log);
};

}  // namespace vork
