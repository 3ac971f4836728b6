// The store and portal services this build does not have: neutral answers, and what they would be given
// (the Steam and portal statistics, the portal's user, the legacy import and the link string).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "../support/HeadlessScene.h"
#include "achievements/OtherAchievements.h"
#include "adventure/MinionMain.h"
#include "conjuring/ConjuringSpell.h"
#include "conjuring/SpellSet.h"
#include "core/GameManager.h"
#include "items/InventoryScript.h"
#include "online/AndroidManager.h"
#include "online/AuthIAPStorage.h"
#include "online/PlatformServices.h"
#include "platform/Log.h"
#include "save/SaveManager.h"
#include "save/format/SaveLog.h"
#include "towns/PlazaPrestige.h"

namespace vork {
namespace {

// Turns a list of name and value pairs into a map, so a test can look up one statistic by name.
// The value type follows the list: a variant for the Steam statistics, a double for the portal's.
// emplace keeps the first of two equal names, so a duplicate makes the map smaller than the list.
template <class Stat>
std::map<std::string, decltype(Stat::value)> ByName(const std::vector<Stat>& stats) {
  std::map<std::string, decltype(Stat::value)> out;
  for (const Stat& s : stats) out.emplace(s.name, s.value);
  return out;
}

TEST(Steam, IsNotRunningAndAnswersNeutrally) {
  EXPECT_EQ(SteamManager::GetSteamName(), "UnknownSteamUser");
  EXPECT_EQ(SteamManager::GetSteamAuthTicket(), std::nullopt);
  EXPECT_EQ(SteamManager::GetSteamId(), 0u);
  test::HeadlessScene game;
  EXPECT_FALSE(SteamManager::SubmitStats(game.m)) << "nothing is submitted";
  // The first byte is below 0x10 on purpose: its text must keep the leading zero, "0a", or the
  // ticket's digits would shift. The letters come out in lower case.
  const std::uint8_t ticket[] = {0x0A, 0xFF};
  EXPECT_EQ(SteamManager::TicketText(ticket), "0aff");
  EXPECT_FALSE(SteamManager::TriggerAchievement("ACH_1")) << "no achievement is marked";
  EXPECT_EQ(SteamManager::GetLangauge(), "");
  EXPECT_EQ(SteamManager::ItemLevel(game.Get<InventoryScript>(), -5), 0) << "no such item";
  // The game scene's two reporters run on their timers from its start, doing nothing.
  auto* steam = game.m.Get<SteamManager>();
  auto* board = game.m.Get<KongregateLeaderboard>();
  ASSERT_NE(steam, nullptr);
  ASSERT_NE(board, nullptr);
  EXPECT_TRUE(steam->IsInvoking("SubmitStats"));
  EXPECT_TRUE(board->IsInvoking("ReportKongLeaderboard"));
  EXPECT_FALSE(board->Report()) << "no page to send the leaderboard to";
}

TEST(Steam, StatisticsSaturateAndTheLeftColumnCountsOnlyWhole) {
  // Casting a NaN or an out-of-range double to an integer is undefined in C++, so StatInt has to
  // settle those cases itself: 3e12 ends at the largest 32-bit value and NaN at 0. Fractions are
  // cut towards zero, so -12.9 gives -12 and not -13. The lowest value is written as a subtraction
  // because 2147483648 does not fit a 32-bit int.
  const struct {
    double value;
    std::int32_t stat;
  } kInts[] = {{3e12, 2147483647}, {-3e12, -2147483647 - 1}, {std::nan(""), 0}, {12.9, 12}, {-12.9, -12}};
  for (const auto& c : kInts) EXPECT_EQ(SteamManager::StatInt(c.value), c.stat) << c.value;

  test::HeadlessScene game;
  game.gm->TotalSlaves = 3e12;
  PlazaPrestige& pp = game.Get<PlazaPrestige>();
  pp.PlazaPrestigeTotalPerks = 2e9;
  const SpellSet spells = SpellsOf(game.m);
  for (int k = 0; k < 9; ++k) spells[static_cast<std::size_t>(k)]->Level() = 1;
  auto stats = SteamManager::Stats(game.m);
  EXPECT_EQ(stats.size(), 44u) << "nine of ten spells: the left column's statistic is left alone";
  auto s = ByName(stats);
  EXPECT_EQ(std::get<std::int32_t>(s.at("demons")), 2147483647);
  EXPECT_EQ(std::get<std::int32_t>(s.at("totalperkpoints")), 2000000000);
  // 2e9 alone could not tell a cap from a plain copy. With 5e9 the statistic must still read
  // 2000000000, so this one stops at its own cap, below the 2147483647 that the demons reach.
  pp.PlazaPrestigeTotalPerks = 5e9;
  spells[9]->Level() = 1;
  // This power is far beyond the largest float, about 3.4e38. The statistic must end at that
  // largest float and not become infinity.
  game.Get<OtherAchievements>().ReincPowerCurrentBD = BigValue(1, 50);
  stats = SteamManager::Stats(game.m);
  ASSERT_EQ(stats.size(), 45u);
  s = ByName(stats);
  EXPECT_EQ(std::get<std::int32_t>(s.at("totalperkpoints")), 2000000000);
  EXPECT_EQ(std::get<std::int32_t>(s.at("allleftsideconjures")), 1);
  EXPECT_EQ(std::get<float>(s.at("reincarnationpow")), std::numeric_limits<float>::max());
  // The order is checked on the list itself, since the map from ByName sorts by name.
  EXPECT_EQ(stats.front().name, "crossbows");
}

TEST(Kongregate, ReadsTheUserAndTellsAGuest) {
  KongregateManager k;
  EXPECT_FALSE(k.OnKongregateUserInfo("12|Ann")) << "too few pieces";
  EXPECT_FALSE(k.OnKongregateUserInfo("x1|Ann|tok")) << "an id that is no number";
  EXPECT_EQ(k.username, "Adventurer");
  EXPECT_FALSE(k.authToken.has_value());
  int loads = 0;
  // The listener is added before a refused call and an accepted one. One load and one log entry at
  // the end therefore show that a refused user neither tells the listeners nor writes a line.
  k.onLoad.push_back([&] { ++loads; });
  platform::MemoryLog log;
  EXPECT_FALSE(k.OnKongregateUserInfo("12|Ann", &log));
  ASSERT_TRUE(k.OnKongregateUserInfo("12|Ann|tok", &log));
  EXPECT_EQ(loads, 1) << "told once, for the user that was taken";
  ASSERT_EQ(log.entries().size(), 1u);
  EXPECT_EQ(log.entries()[0].message, "Kong login info : 12 Ann") << "never the token";
  EXPECT_EQ(k.kongID, 12);
  EXPECT_EQ(k.authToken, "tok");
  EXPECT_TRUE(k.isAvailable);
  // The whole name is compared, ignoring case: "ADVENTURER", the default name in capitals, counts
  // as a guest, while "Guest123" only begins like one and is valid.
  for (const auto& [name, valid] : {std::pair{"Guest", false}, {"ADVENTURER", false}, {"Guest123", true}})
    EXPECT_EQ(KongregateManager::isValid(name), valid) << name;
  EXPECT_FALSE(KongregateManager::WebBuild()) << "no page function is ever called";
}

TEST(Kongregate, LeaderboardValuesAboveTheirCapsAreZero) {
  test::HeadlessScene game;
  // A value above its cap is reported as 0, not cut to the cap: level 450 stays, 450.5 gives 0.
  // The bonus is reported twice, whole and in millions: 2e15 passes as 2e15 and 2e9, while 3e15
  // turns both into 0.
  const struct {
    double petLevel, reinc, petStat, millions, whole;
  } kCases[] = {{450, 1.5e15, 450, 1.5e9, 1.5e15}, {450.5, 3e15, 0, 0, 0}, {std::nan(""), 2e15, 0, 2e9, 2e15}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.petLevel);
    game.Get<MinionMain>().SetPetLevel(c.petLevel);
    game.Get<OtherAchievements>().ReincPowerCurrentBD = BigValue(c.reinc);
    const auto s = ByName(KongregateManager::LeaderboardStats(game.m));
    // Counted after ByName, so this also shows that the twelve names differ.
    ASSERT_EQ(s.size(), 12u);
    EXPECT_EQ(s.at("Pet Level"), c.petStat);
    EXPECT_DOUBLE_EQ(s.at("Reincarnation Bonus (M)"), c.millions);
    EXPECT_DOUBLE_EQ(s.at("Reincarnation Bonus"), c.whole);
  }
}

TEST(LegacyImport, JoinsTheDeclaredPartsOnly) {
  std::vector<std::optional<std::string>> parts;
  // Nine parts are on hand, p0 to p8, but the declared count decides how many are joined: with 3,
  // the other six are ignored.
  for (int k = 0; k < 9; ++k) parts.emplace_back("p" + std::to_string(k));
  EXPECT_EQ(PlayFabManager::AssembleImport("META", 3, parts), "META_p0p1p2");
  EXPECT_EQ(PlayFabManager::AssembleImport("META", 10, parts), std::nullopt) << "only nine part keys are read";
  EXPECT_EQ(PlayFabManager::AssembleImport(std::nullopt, 3, parts), std::nullopt) << "no metadata";
  // Part 1 lies within the declared three, so the whole import is refused rather than joined with
  // a gap.
  parts[1].reset();
  EXPECT_EQ(PlayFabManager::AssembleImport("META", 3, parts), std::nullopt) << "a missing part";
}

TEST(LegacyImport, ReadsALinkString) {
  using K = PlayFabManager::Link::Kind;
  const struct {
    const char* text;
    // The number of pieces must fit the kind: three for "kong", two for "steam". The unlink words
    // stand alone, and "android" is not a link kind here.
    K kind;
  } kCases[] = {{"kong|12|tok", K::Kongregate},  {"KONG|12|tok", K::Kongregate}, {"kong|12", K::WrongPieces},
                {"steam|0aff", K::Steam},        {"steam|a|b", K::WrongPieces},  {"unlinkkong", K::UnlinkKongregate},
                {"unlinksteam", K::UnlinkSteam}, {"android|code", K::None}};
  for (const auto& c : kCases) EXPECT_EQ(PlayFabManager::ReadLink(c.text).kind, c.kind) << c.text;
  EXPECT_EQ(PlayFabManager::ReadLink("kong|12|tok").ticket, "tok");

  // Linking warns of a wrong number of pieces, and of a portal account already signed in.
  KongregateManager kong;
  platform::MemoryLog log;
  EXPECT_EQ(PlayFabManager::LinkAccount("kong|12", kong, log).kind, K::WrongPieces);
  EXPECT_EQ(PlayFabManager::LinkAccount("steam|a|b", kong, log).kind, K::WrongPieces);
  EXPECT_EQ(PlayFabManager::LinkAccount("kong|12|tok", kong, log).kind, K::Kongregate);
  kong.authToken = "tok";
  EXPECT_EQ(PlayFabManager::LinkAccount("kong|12|tok", kong, log).kind, K::None);
  std::vector<std::string> warnings;
  for (const auto& e : log.entries()) warnings.push_back(e.message);
  // Four calls give three warnings: the well-formed link made before the token was set logs
  // nothing.
  EXPECT_EQ(warnings,
            (std::vector<std::string>{"Not the right amount of tokens in string",
                                      "Not the right amount of tokens in string", "Already logged into Kongregate"}));
}

// The Google Play calls without Google Play: a manual sign-in says it failed and asks for the start-up load;
// with a code service it signs in to the game server, and a fresh code becomes the account string.
TEST(GooglePlay, TheCallsAnswerAsTheServiceAllows) {
  test::HeadlessScene game;
  online::AndroidManager& gp = online::AndroidManager::Of(*game.runtime);
  EXPECT_EQ(gp.GetServerAuthCode(), "");
  int asked = 0;
  gp.GetAnotherAuthCode([&](const std::string&) { ++asked; });
  gp.GetAnotherAuthCodeAndLink();
  EXPECT_EQ(asked, 0) << "no code without a sign-in";
  gp.ManualGPLogin();
  EXPECT_TRUE(gp.HasAttemptedGPLogin);
  EXPECT_FALSE(gp.LoggedIn);

  online::ServerSettings s;
  s.socket.url = "ws://127.0.0.1:1";
  s.socket.reconnectSeconds = 1000;
  online::AuthIAPStorage& client = online::AuthIAPStorage::Install(*game.runtime, s);
  game.runtime->Step(0.1f);
  // The code source is what changes the outcome: the same ManualGPLogin call left LoggedIn false
  // without it.
  gp.codeSource = [] { return "c0de"; };
  // Set by hand, so the sign-in can begin with no server behind it.
  client.ioConnected = true;
  gp.ManualGPLogin();
  EXPECT_TRUE(gp.LoggedIn);
  game.runtime->Step(0.1f);
  EXPECT_TRUE(client.SignInUnderWay()) << "the manual sign-in started the server's";
  gp.GetAnotherAuthCode();
  EXPECT_EQ(client.credentials, "android|c0de");
  EXPECT_EQ(gp.GetServerAuthCode(), "c0de");
  EXPECT_EQ(gp.GetHardwareID(), client.GetAndroidID()) << "the game's own device id";
}

}  // namespace
}  // namespace vork

namespace vork {
namespace {

// A run with a password, a platform code, a ticket and a device id: none of them reaches a log or the save.
TEST(Secrets, StayOutOfTheLogsAndTheSave) {
  test::HeadlessScene game;
  std::vector<std::string> lines;
  // The sink holds a reference to the local lines. It is put back before the first ASSERT, whose
  // early return would otherwise leave a sink writing to a destroyed vector.
  auto previous = SaveLog::SetSink([&](platform::LogLevel, std::string_view line) { lines.emplace_back(line); });
  online::AndroidManager::Of(*game.runtime).codeSource = [] { return "code-SECRET1"; };
  online::ServerSettings s;
  s.socket.url = "ws://127.0.0.1:1";
  s.socket.reconnectSeconds = 1000;
  s.logRawMessages = true;  // even with every event in the log
  online::AuthIAPStorage& client = online::AuthIAPStorage::Install(*game.runtime, s);
  game.runtime->Step(0.1f);
  client.ioConnected = true;
  client.StartAuth();
  EXPECT_TRUE(client.LoginViaUNP("ann", "pw-SECRET2"));
  EXPECT_TRUE(client.CreateUNP("ann", "pw-SECRET2", "a@b.c"));
  const std::uint8_t ticket[] = {0xDE, 0xAD, 0xBE, 0xEF};
  // These bytes become "deadbeef" in the account string, a text easy to search for below.
  client.SetCredentials("steam|" + SteamManager::TicketText(ticket));
  const std::string id = client.GetAndroidID();
  EXPECT_TRUE(client.LoginViaHWID(id));
  EXPECT_TRUE(client.JoinRoom("Den", "room-SECRET3"));
  online::AndroidManager::Of(*game.runtime).ManualGPLogin();
  online::AndroidManager::Of(*game.runtime).GetAnotherAuthCode();
  KongregateManager kong;
  kong.OnKongregateUserInfo("7|Ann|kong-SECRET4", &game.runtime->log());
  game.runtime->Step(0.1f);
  // The JSON export goes to the clipboard, where the next line reads it.
  game.Get<SaveManager>().ExportToJson();
  const std::string record = game.runtime->services().clipboard->GetText();
  const std::string save = game.Get<SaveManager>().GetExportData();
  SaveLog::SetSink(std::move(previous));
  // This check and the next keep the searches from passing on nothing: the record must have
  // content, and a sent Auth event must really have been logged.
  ASSERT_GT(record.size(), 1000u) << "the record as JSON";
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.find("Sent: Auth") == 0; }));
  const auto& entries = static_cast<platform::MemoryLog&>(game.runtime->log()).entries();
  // "SECRET" is shared by the four marked values, so one search covers the code, both passwords
  // and the portal token. The device id is searched for as it was generated.
  for (const std::string& secret : {std::string("SECRET"), std::string("deadbeef"), id}) {
    SCOPED_TRACE(secret);
    EXPECT_EQ(record.find(secret), std::string::npos);
    EXPECT_EQ(save.find(secret), std::string::npos);
    for (const auto& l : lines) EXPECT_EQ(l.find(secret), std::string::npos) << l;
    for (const auto& e : entries) EXPECT_EQ(e.message.find(secret), std::string::npos) << e.message;
  }
}

}  // namespace
}  // namespace vork
