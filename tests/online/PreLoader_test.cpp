// The start-up with a game server: the pre-loader shows the local and the online save side by side and the
// newer one is loaded, headless as the runner starts it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

#include "../support/Fixture.h"
#include "TestPeer.h"
#include "game/GameScene.h"
#include "game/StartUpRun.h"
#include "online/AndroidManager.h"
#include "online/AuthIAPStorage.h"
#include "online/ServerLink.h"
#include "platform/FileSystem.h"
#include "platform/Runtime.h"
#include "platform/Services.h"
#include "save/PreLoaderControls.h"
#include "save/SaveManager.h"
#include "save/format/LoadedGame.h"
#include "save/format/SaveLog.h"

namespace vork {
namespace {

// The server client's settings for a game server on `port` of this machine, its reachability checked there too.
online::ServerSettings SettingsFor(const std::string& port) {
  online::ServerSettings settings;
  settings.socket.url = "ws://127.0.0.1:" + port;
  settings.reachPort = port;
  return settings;
}

// The start-up against a running test server: a headless runtime, current during the test, and the client's
// settings for the server, which the test installs once it has set what it needs.
struct PreLoaderWithServer : ::testing::Test {
  void SetUp() override {
    if (!test::PeerInstalled()) GTEST_SKIP() << "the test server's packages could not be installed (npm ci)";
    peer.emplace();
    ASSERT_TRUE(peer->Running());
    platform::Runtime::SetCurrent(&runtime);
    settings = SettingsFor(peer->port());
  }
  void TearDown() override { platform::Runtime::SetCurrent(nullptr); }
  void InstallClient() { online::AuthIAPStorage::Install(runtime, settings); }

  std::optional<test::TestPeer> peer;
  platform::Runtime runtime{platform::MakeHeadlessServices(1)};
  online::ServerSettings settings;
};

platform::DateTime SaveTimeOf(const std::string& save) {
  LoadedGame slot;
  SaveManager::ReadSaveString(slot, save);
  return slot.GetSaveTime();
}

TEST(PreLoaderOnline, ShowsBothSavesAndLoadsTheNewer) {
  const struct {
    const char *local, *online, *current;
    std::string peer;
  } kCases[] = {{"early.txt", "mid.txt", "<= Online", "4"},
                {"mid.txt", "early.txt", "Offline =>", "4"},
                {"early.txt", "mid.txt", "<= Online", "2"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.current + (" with " + test::PeerName(c.peer)));
    if (!test::PeerInstalled(c.peer)) GTEST_SKIP() << "the test server's packages could not be installed (npm ci)";
    test::TestPeer peer({}, c.peer);
    ASSERT_TRUE(peer.Running());
    const std::string onlineSave = test::FixtureSaveString(c.online), localSave = test::FixtureSaveString(c.local);
    // The server signs every connection in (as after a platform sign-in) and answers "GetSave".
    peer.Command(R"({"greet":{"emit":"Auth","args":[{"username":"Tester"}]}})");
    ASSERT_TRUE(peer.WaitFor("OK", 5));
    peer.Command(nlohmann::json{{"reply", {{"GetSave", {{"emit", "savefile"}, {"args", {onlineSave}}}}}}}.dump());
    ASSERT_TRUE(peer.WaitFor("OK", 5));

    platform::ServiceBundle services = platform::MakeHeadlessServices(1);
    services.files->WriteText("VORKSave.txt", localSave);
    platform::Runtime runtime(std::move(services));
    platform::Runtime::SetCurrent(&runtime);
    online::AuthIAPStorage::Install(runtime, SettingsFor(peer.port()));

    const StartUpShown shown = RunStartUp(runtime, 1.0f / 30, nullptr);
    EXPECT_EQ(shown.current, c.current);
    EXPECT_EQ(shown.online.rfind("Online:\n ", 0), 0u) << shown.online;
    EXPECT_EQ(shown.offline.rfind("Offline:\n ", 0), 0u) << shown.offline;
    ASSERT_TRUE(shown.loaded);
    const std::string& newer = SaveTimeOf(onlineSave) >= SaveTimeOf(localSave) ? onlineSave : localSave;
    EXPECT_EQ(GameSceneSaves(runtime)->saveFileTime, SaveTimeOf(newer));
    EXPECT_TRUE(peer.WaitFor("RECV ", 1).has_value()) << "the online save was asked for";
    platform::Runtime::SetCurrent(nullptr);
  }
}

// No platform sign-in and no login typed: no sign-in is under way, so the start-up does not wait 7 s for one.
TEST_F(PreLoaderWithServer, WithNoSignInUnderWayTheWaitEndsAtOnce) {
  settings.requestTimeoutSeconds = 1;  // the online load waits for a sign-in that never comes
  InstallClient();
  const StartUpShown shown = RunStartUp(runtime, 1.0f / 30, nullptr);
  EXPECT_EQ(shown.current, "No saves found");
  EXPECT_LT(shown.seconds, 5) << "waited for a sign-in nobody started";
}

// A platform sign-in on the wire holds the start-up (for up to 7 s): the online load starts only once the
// server has answered it, and then asks for the save at once.
TEST_F(PreLoaderWithServer, ASignInUnderWayHoldsTheWaitUntilItIsAnswered) {
  online::AndroidManager::Of(runtime).codeSource = [] { return "code-1"; };
  InstallClient();
  GameScene::Register(runtime);
  runtime.LoadScene(GameScene::kPreLoaderSceneName);
  double gameSeconds = 0;
  const auto frame = [&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    runtime.Step(1.0f / 30);
    gameSeconds += 1.0 / 30;
  };
  ASSERT_TRUE(peer->WaitFor(R"(RECV "2[\"Auth\")", 10, frame).has_value()) << "the platform sign-in was not sent";
  const double sent = gameSeconds;
  while (gameSeconds < sent + 3) frame();
  EXPECT_FALSE(peer->WaitFor("REACH", 0.05).has_value()) << "the start-up went on while the sign-in was under way";
  peer->Command(R"({"emit":"Auth","args":[{"username":"Tester"}]})");
  EXPECT_TRUE(peer->WaitFor("REACH", 5, frame).has_value()) << "the answered sign-in did not end the wait";
  EXPECT_TRUE(peer->WaitFor(R"(RECV "2[\"GetSave\")", 5, frame).has_value());
  EXPECT_LT(gameSeconds, sent + 7) << "the wait ran out instead of ending at the answer";
}

// The online load gives up on a sign-in that does not come; the player signs in on the Account screen later
// and the server's save is fetched and shown after all (else an older local one could be uploaded over it).
TEST_F(PreLoaderWithServer, ASignInAfterTheOnlineLoadGaveUpStillFetchesTheOnlineSave) {
  peer->Command(R"({"reply":{"Auth":{"emit":"Auth","args":[{"username":"Tester"}]}}})");
  ASSERT_TRUE(peer->WaitFor("OK", 5));
  peer->Command(
      nlohmann::json{{"reply", {{"GetSave", {{"emit", "savefile"}, {"args", {test::FixtureSaveString("mid.txt")}}}}}}}
          .dump());
  ASSERT_TRUE(peer->WaitFor("OK", 5));
  settings.requestTimeoutSeconds = 1;
  InstallClient();
  GameScene::Register(runtime);
  runtime.LoadScene(GameScene::kPreLoaderSceneName);
  SaveManager* saves = nullptr;
  for (SaveManager* s : runtime.FindAll<SaveManager>())
    if (s->InPreLoader()) saves = s;
  PreLoaderControls* controls = runtime.FindFirst<PreLoaderControls>();
  ASSERT_NE(saves, nullptr);
  ASSERT_NE(controls, nullptr);
  const auto runUntil = [&](const std::function<bool()>& done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (!done() && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      runtime.Step(1.0f / 30);
    }
    return done();
  };
  ASSERT_TRUE(runUntil([&] { return saves->StartUpCyclesEnded() >= 2; })) << "the online load never gave up";
  EXPECT_EQ(controls->Display.CurrentSave, "No saves found");
  EXPECT_FALSE(peer->WaitFor(R"(RECV "2[\"GetSave\")", 0.2).has_value()) << "asked for the save before a sign-in";

  controls->LoginUsername = "Tester";
  controls->LoginPassword = "secret";
  controls->ManualLogin();
  EXPECT_TRUE(runUntil([&] { return controls->Display.CurrentSave == "<= Online"; }))
      << "the sign-in did not fetch the online save: " << controls->Display.CurrentSave;
  EXPECT_EQ(PlainText(controls->Display.OnlineStats).rfind("Online:\n ", 0), 0u) << controls->Display.OnlineStats;
  EXPECT_TRUE(online::ServerLink::Of(runtime).Client().Authenticated());
}

// Why the game is not connected, and why the online save was not fetched, are on the screen, not only in
// the log.
TEST(PreLoaderOnline, TheScreenSaysWhyThereIsNoConnectionAndNoOnlineSave) {
  std::vector<std::string> log;
  auto previous = SaveLog::SetSink([&](platform::LogLevel, std::string_view line) { log.emplace_back(line); });
  platform::Runtime runtime(platform::MakeHeadlessServices(1));
  platform::Runtime::SetCurrent(&runtime);
  const std::string port = test::ClosedPort();
  online::AuthIAPStorage::Install(runtime, SettingsFor(port));
  GameScene::Register(runtime);
  runtime.LoadScene(GameScene::kPreLoaderSceneName);
  PreLoaderControls* controls = runtime.FindFirst<PreLoaderControls>();
  ASSERT_NE(controls, nullptr);
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!controls->Display.messageGO && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    runtime.Step(1.0f / 30);
  }
  EXPECT_EQ(controls->Display.ServerText, "Not connected to the game server: no connection: Connection refused");
  EXPECT_EQ(controls->Display.messageText, "The online save was not fetched: the game server did not answer on port " +
                                               port + " (no connection: Connection refused).");
  platform::Runtime::SetCurrent(nullptr);
  SaveLog::SetSink(std::move(previous));
}

// The player chose before the server answered: the answer is dropped (a late save with a log line) and the
// game starts as the player chose, also while the scene change is still under way.
TEST(PreLoaderOnline, AnOnlineAnswerAfterThePlayerChoseChangesNothing) {
  if (!test::PeerInstalled()) GTEST_SKIP() << "the test server's packages could not be installed (npm ci)";
  for (const char* answer : {"savefile", "nosave"}) {
    SCOPED_TRACE(answer);
    test::TestPeer peer;
    ASSERT_TRUE(peer.Running());
    peer.Command(R"({"greet":{"emit":"Auth","args":[{"username":"Tester"}]}})");
    ASSERT_TRUE(peer.WaitFor("OK", 5));
    std::vector<std::string> log;
    auto previous = SaveLog::SetSink([&](platform::LogLevel, std::string_view line) { log.emplace_back(line); });
    platform::ServiceBundle services = platform::MakeHeadlessServices(1);
    services.files->WriteText("VORKSave.txt",
                              test::FixtureSaveString("early.txt"));  // a local save the player did not choose
    platform::Runtime runtime(std::move(services));
    platform::Runtime::SetCurrent(&runtime);
    online::AuthIAPStorage::Install(runtime, SettingsFor(peer.port()));
    GameScene::Register(runtime);
    runtime.LoadScene(GameScene::kPreLoaderSceneName);
    const auto frame = [&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      runtime.Step(1.0f / 30);
    };
    ASSERT_TRUE(peer.WaitFor(R"(RECV "2[\"GetSave\")", 10, frame).has_value());
    runtime.FindFirst<PreLoaderControls>()->NewGame();
    const nlohmann::json args = std::string(answer) == "savefile" ? nlohmann::json{test::FixtureSaveString("mid.txt")}
                                                                  : nlohmann::json::array();
    peer.Command(nlohmann::json{{"emit", answer}, {"args", args}}.dump());
    // The answer is on the client's queue before the next frame: it comes during the scene change.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const auto has = [&](std::string_view line) { return std::find(log.begin(), log.end(), line) != log.end(); };
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!has("Not Loading a game") && !has("Loading a game") && std::chrono::steady_clock::now() < until) frame();
    EXPECT_TRUE(has("Not Loading a game")) << "the player's new game was not what started";
    if (std::string(answer) == "savefile") {
      EXPECT_TRUE(has("A save from the server arrived after the start-up had gone on: dropped"));
    }
    platform::Runtime::SetCurrent(nullptr);
    SaveLog::SetSink(std::move(previous));
  }
}

TEST(PreLoaderOnline, WithoutAServerNoSocketOrThreadStarts) {
  platform::Runtime runtime;
  platform::Runtime::SetCurrent(&runtime);
  const StartUpShown shown = RunStartUp(runtime, 1.0f / 30, nullptr);
  EXPECT_EQ(shown.current, "No saves found");
  EXPECT_FALSE(online::ServerLink::Of(runtime).Client().Configured());
  EXPECT_EQ(dynamic_cast<online::AuthIAPStorage*>(&online::ServerLink::Of(runtime).Client()), nullptr);
  platform::Runtime::SetCurrent(nullptr);
}

}  // namespace
}  // namespace vork
