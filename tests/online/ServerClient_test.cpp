// The game-server client against a real socket.io server (server/server.js) on 127.0.0.1: the connection,
// every event's JSON both ways, hostile frames, a drop and a reconnect, request time-outs, TLS.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>

#include "../support/Fixture.h"
#include "TestPeer.h"
#include "online/AndroidManager.h"
#include "online/AuthIAPStorage.h"
#include "platform/Runtime.h"
#include "platform/Services.h"
#include "save/SaveManager.h"
#include "save/format/SaveLog.h"

namespace vork {
namespace {

using nlohmann::json;
using online::AuthIAPStorage;
using online::OnlineAnswer;

// Every test runs against both pinned peers (socket.io 4 with engine.io 3 allowed, socket.io 2 on its own).
struct Session : ::testing::TestWithParam<std::string> {
  void SetUp() override {
    if (!test::PeerInstalled(GetParam())) GTEST_SKIP() << "the test server's packages could not be installed (npm ci)";
    previous = SaveLog::SetSink([this](platform::LogLevel, std::string_view line) { log.emplace_back(line); });
  }
  void TearDown() override {
    if (HasFailure())
      for (const auto& l : log) std::printf("log: %s\n", l.c_str());
    client.reset();
    SaveLog::SetSink(std::move(previous));
  }

  void Start(std::vector<std::string> peerArgs = {}, std::string scheme = "ws", std::string caFile = {}) {
    peer = std::make_unique<test::TestPeer>(std::move(peerArgs), GetParam());
    // Ends the test, not only this helper: without a server the test's next steps would use no client.
    if (!peer->Running()) throw std::runtime_error("the test server did not start");
    online::ServerSettings s;
    s.socket.url = scheme + "://127.0.0.1:" + peer->port();
    s.socket.reconnectSeconds = 0.2;
    s.socket.connectTimeoutSeconds = connectTimeout;
    s.socket.caFile = std::move(caFile);
    s.socket.limits.maxFrameBytes = 64 * 1024;
    s.socket.pingIntervalSeconds = pingInterval;
    s.socket.pingTimeoutSeconds = pingTimeout;
    s.reachPort = reachPort.empty() ? peer->port() : reachPort;
    s.requestTimeoutSeconds = timeout;
    s.logRawMessages = logRaw;
    client = std::make_unique<AuthIAPStorage>(s);
  }
  void Frame() { client->Update(runtime, frameDelta); }
  bool Pump(const std::function<bool()>& done, double seconds = 5) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
      Frame();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
  }
  // The next packet the server received, as the client wrote it.
  std::string Received() {
    auto line = peer->WaitFor("RECV ", 5, [this] { Frame(); });
    return line ? json::parse(line->substr(5)).get<std::string>() : "(nothing)";
  }
  void Emit(const std::string& name, const json& args = json::array()) {
    peer->Command(json{{"emit", name}, {"args", args}}.dump());
  }
  void Connect() {
    client->Update(runtime, 0);
    ASSERT_TRUE(peer->WaitFor("CONNECT", 5, [this] { Frame(); }));
    ASSERT_TRUE(Pump([this] { return client->ioConnected; }));
  }
  void SignIn() {
    Emit("Auth", {{{"username", "Tester"}}});
    ASSERT_TRUE(Pump([this] { return client->authenticated; }));
  }
  bool Logged(std::string_view part) const {
    for (const auto& l : log)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  std::size_t Lines(std::string_view part) const {
    std::size_t n = 0;
    for (const auto& l : log) n += l.find(part) != std::string::npos;
    return n;
  }

  float frameDelta = 1.0f / 30;  // game time a frame advances (0: only the time a test steps itself)
  double timeout = 30;
  double pingInterval = 0, pingTimeout = 0;  // 0: the server's
  double connectTimeout = 3;
  bool logRaw = false;
  std::string reachPort;  // empty: the peer's own
  platform::Runtime runtime;
  std::unique_ptr<test::TestPeer> peer;
  std::unique_ptr<AuthIAPStorage> client;
  std::vector<std::string> log;
  SaveLog::Sink previous;
};

INSTANTIATE_TEST_SUITE_P(BothPeers, Session, ::testing::ValuesIn(test::Peers()),
                         [](const auto& info) { return test::PeerName(info.param); });

// Whether a log line could fool a reader: a control character (C0, DEL, C1) or a bidirectional control in it.
bool Unsafe(std::string_view line) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    const auto c = static_cast<unsigned char>(line[i]);
    if (c < 0x20 || c == 0x7F) return true;
    if (c == 0xC2 && i + 1 < line.size() && static_cast<unsigned char>(line[i + 1]) <= 0x9F) return true;
    if (line.substr(i, 3) == "\xE2\x80\xAE" || line.substr(i, 3) == "\xE2\x81\xA6") return true;
  }
  return false;
}

TEST_P(Session, SignsInLoadsAndSavesOnline) {
  Start();
  bool reachable = false, answered = false;
  client->CheckReachable([&](bool r) { answered = true, reachable = r; });
  ASSERT_TRUE(Pump([&] { return answered; }));
  EXPECT_TRUE(reachable);
  Connect();

  // Asked before the sign-in: nothing goes out until "Auth", then exactly one "GetSave".
  std::optional<OnlineAnswer> load;
  client->RequestSave([&](OnlineAnswer a) { load = std::move(a); });
  EXPECT_TRUE(client->RequestSaveOnAuth);
  SignIn();
  EXPECT_EQ(client->UserName, "Tester");
  EXPECT_EQ(Received(), R"(2["GetSave"])");
  const std::string save = test::FixtureSaveString("early.txt");
  Emit("savefile", {save});
  ASSERT_TRUE(Pump([&] { return load.has_value(); }));
  EXPECT_EQ(load->kind, OnlineAnswer::Kind::SaveFile);
  EXPECT_EQ(load->saveString, save);

  // The same string goes back, whole, as a JSON string; "saveok" and "savefail" end it.
  for (const char* answer : {"saveok", "savefail"}) {
    std::optional<bool> ok;
    client->CloudSave(save, [&](bool r) { ok = r; });
    EXPECT_EQ(Received(), "2" + json::array({"Save", save}).dump());
    Emit(answer);
    ASSERT_TRUE(Pump([&] { return ok.has_value(); }));
    EXPECT_EQ(*ok, std::string(answer) == "saveok");
  }

  load.reset();
  client->RequestSave([&](OnlineAnswer a) { load = std::move(a); });
  EXPECT_EQ(Received(), R"(2["GetSave"])");
  Emit("nosave");
  ASSERT_TRUE(Pump([&] { return load.has_value(); }));
  EXPECT_EQ(load->kind, OnlineAnswer::Kind::NoSave);
  EXPECT_TRUE(Logged("No Save"));

  // The server's time, read as ISO 8601 into the time source.
  auto* saves = runtime.CreateObjectWith<SaveManager>("SaveManager");
  client->GetServerTime();
  EXPECT_EQ(Received(), R"(2["GetTime"])");
  Emit("GetTimeResult", {"2026-12-28T10:30:00+01:00"});
  ASSERT_TRUE(Pump([&] { return saves->Time().validServerTime; }));
  EXPECT_EQ(saves->Time().currentTimestamp, platform::DateTime::FromParts(2026, 12, 28, 9, 30, 0));
  Emit("GetTimeResult", {"28/12/2026 10:30"});
  ASSERT_TRUE(Pump([&] { return Logged("not an ISO 8601"); }));
  EXPECT_EQ(saves->Time().currentTimestamp, platform::DateTime::FromParts(2026, 12, 28, 9, 30, 0));
}

// A platform that can sign in (Google Play on a phone): every connection signs in with a fresh code; each
// refusal is retried, the first three after 30 s of game time, every later one after 300 s.
TEST_P(Session, SignInRefusalsAreRetriedSoonThreeTimesThenSeldom) {
  frameDelta = 0;
  int codes = 0;
  online::AndroidManager::Of(runtime).codeSource = [&] { return "code-" + std::to_string(++codes); };
  Start();
  Connect();
  EXPECT_EQ(Received(), R"(2["Auth",{"method":"android","userid":"code-1","auth":""}])");
  EXPECT_TRUE(client->SignInUnderWay());
  const auto refuse = [&](int n) {
    Emit("AuthError", {{{"message", "refused <b>" + std::to_string(n) + "</b>"}}});
    ASSERT_TRUE(Pump([&] { return Lines("refused ") == static_cast<std::size_t>(n); }));
  };
  const auto retriedAfter = [&](float seconds) {
    client->Update(runtime, seconds - 0.5f);
    if (peer->WaitFor("RECV ", 0.3, [this] { Frame(); })) return false;  // too early
    client->Update(runtime, 0.6f);
    return peer->WaitFor("RECV ", 5, [this] { Frame(); }).has_value();
  };
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    refuse(n);
    EXPECT_FALSE(client->SignInUnderWay());
    EXPECT_TRUE(retriedAfter(30));
  }
  refuse(4);
  client->Update(runtime, 299);
  EXPECT_FALSE(peer->WaitFor("RECV ", 0.3, [this] { Frame(); }).has_value()) << "not before 300 s";
  client->Update(runtime, 1.1f);
  EXPECT_TRUE(peer->WaitFor("RECV ", 5, [this] { Frame(); }).has_value()) << "the fourth after 300 s";
  SignIn();
  EXPECT_FALSE(client->SignInUnderWay());
  refuse(5);
  EXPECT_TRUE(client->authenticated) << "a refusal after a success leaves the sign-in";
  EXPECT_TRUE(retriedAfter(300)) << "also after a success between";
  EXPECT_EQ(client->authRetries, 3);
  EXPECT_EQ(codes, 6);
  EXPECT_FALSE(Logged("code-")) << "no code reaches the log";
}

// A flood of refusals nobody asked for schedules a bounded number of retries: the list and the sign-ins that
// follow do not grow with what a hostile server sends.
TEST_P(Session, AFloodOfRefusalsSchedulesABoundedNumberOfRetries) {
  frameDelta = 0;
  online::AndroidManager::Of(runtime).codeSource = [] { return std::string("code"); };
  Start();
  Connect();
  EXPECT_NE(Received(), "(nothing)");
  constexpr int kFlood = 60;
  for (int n = 0; n < kFlood; ++n) Emit("AuthError", {{{"message", "refused"}}});
  ASSERT_TRUE(Pump([&] { return Lines("refused") == kFlood; }));
  client->Update(runtime, 301);
  int signIns = 0;
  while (peer->WaitFor("RECV ", 0.5, [this] { Frame(); })) ++signIns;
  EXPECT_GE(signIns, 1);
  EXPECT_LE(signIns, static_cast<int>(AuthIAPStorage::kMaxRetriesDue));
}

// Without a platform sign-in (this build) a connection signs nothing in and no sign-in is under way.
TEST_P(Session, WithoutAPlatformSignInNothingIsSentUntilThePlayerLogsIn) {
  Start();
  Connect();
  EXPECT_FALSE(peer->WaitFor("RECV ", 0.3, [this] { Frame(); }).has_value());
  EXPECT_FALSE(client->SignInUnderWay());
  EXPECT_TRUE(client->LoginViaUNP("ann", "pw"));
  EXPECT_TRUE(client->SignInUnderWay());
  EXPECT_EQ(Received(), R"(2["Auth",{"method":"UNP","userid":"ann","auth":"pw"}])");
  Emit("AuthError", {{{"message", "wrong"}}});
  ASSERT_TRUE(Pump([&] { return !client->SignInUnderWay(); }));
  EXPECT_TRUE(client->LoginViaHWID("device-1"));
  EXPECT_EQ(Received(), R"(2["Auth",{"method":"hwid","userid":"","auth":"device-1"}])");
  client->LinkAccount();
  EXPECT_EQ(Received(), R"(2["LinkSteam"])") << "not the portal's build";
}

TEST(DeviceId, IsMadeOnceAndKeptAlsoWhenTheStoredTextIsEmpty) {
  platform::Runtime runtime(platform::MakeHeadlessServices(1));
  AuthIAPStorage client(online::ServerSettings{});
  client.Update(runtime, 0);  // no address: plays offline, but has the runtime's preferences
  runtime.services().prefs->SetString("Guid", "");
  const std::string id = client.GetAndroidID();
  EXPECT_EQ(id.size(), 36u);
  for (std::size_t i : {8u, 13u, 18u, 23u}) EXPECT_EQ(id[i], '-');
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef-"), std::string::npos) << id;
  EXPECT_EQ(runtime.services().prefs->GetString("Guid"), id);
  EXPECT_EQ(client.GetAndroidID(), id);
  runtime.services().prefs->DeleteKey("Guid");
  EXPECT_NE(client.GetAndroidID(), id) << "a missing key gets a new one";
}

TEST(AccountString, IsShownOnlyAsItsKindAndLastFourCharacters) {
  const struct {
    const char *value, *shown;
  } kCases[] = {
      {"steam|0aff12cd", "steam|...12cd"},
      {"kong|12345678", "kong|...5678"},
      {"android|4/abc", "android|..."},  // too short to show a part of it
      {"hunter2|x", "...r2|x"},          // not a kind: the text before "|" may be the secret
      {"hunter22|secretpass", "...pass"},
      {"xy", "..."},  // a short value is never shown whole
      {"abcdefgh\xc3\xa9"
       "fgh",
       "...\xc3\xa9"
       "fgh"},  // no character is cut in half
      {"", ""},
  };
  for (const auto& c : kCases) EXPECT_EQ(AuthIAPStorage::Masked(c.value), c.shown) << c.value;
}

TEST_P(Session, EveryEventCarriesItsExactJson) {
  Start();
  Connect();
  SignIn();
  const std::string tricky = "say \"hi\" \\ back\nslash \xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80 </b>";
  client->SendChatMessage(tricky);
  EXPECT_EQ(Received(), "2[\"CM\",\"say \\\"hi\\\" \\\\ back\\nslash \xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80 </b>\"]");
  EXPECT_TRUE(client->JoinRoom("Lobby", ""));
  EXPECT_EQ(Received(), R"(2["JR",{"room":"Lobby","pass":""}])");
  EXPECT_TRUE(client->JoinRoom("Den", "secret"));
  EXPECT_EQ(Received(), R"(2["JR",{"room":"Den","pass":"secret"}])");
  client->SendPrivateMessage("psst", "Bob");
  EXPECT_EQ(Received(), R"(2["PM",{"towho":"Bob","message":"psst"}])");
  EXPECT_TRUE(client->LoginViaUNP("ann", "p\"w"));
  EXPECT_EQ(Received(), R"(2["Auth",{"method":"UNP","userid":"ann","auth":"p\"w"}])");
  EXPECT_TRUE(client->CreateUNP("ann", "pw", "a@b.c"));
  EXPECT_EQ(Received(), R"(2["CreateUNP",{"username":"ann","pass":"pw","email":"a@b.c"}])");
  EXPECT_FALSE(Logged("secret")) << "no password reaches the log";

  std::vector<online::ChatMessageIO> lines;
  std::vector<online::RoomData> rooms;
  std::vector<online::RoomJoinData> joins;
  client->Calls.ChatMessage = [&](const online::ChatMessageIO& m) { lines.push_back(m); };
  client->Calls.Rooms = [&](const online::RoomList& l) { rooms = l.rooms; };
  client->Calls.RoomJoined = [&](const online::RoomJoinData& j) { joins.push_back(j); };
  Emit("CM", {{{"user", "Bob"}, {"message", tricky}, {"mtype", 3}, {"colour", "red"}}});
  Emit("RL", {{{"rooms", {{{"room", "A"}, {"haspass", "Y"}, {"people", 2}}, {{"room", "B"}, {"haspass", "y"}}}}}});
  Emit("RJ", json::array({json::object()}));
  ASSERT_TRUE(Pump([&] { return !joins.empty(); }));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].user, "Bob");
  EXPECT_EQ(lines[0].message, tricky);
  EXPECT_EQ(lines[0].mtype, 3);
  ASSERT_EQ(rooms.size(), 2u);
  EXPECT_TRUE(rooms[0].HasPassword());
  EXPECT_EQ(rooms[0].people, 2);
  EXPECT_FALSE(rooms[1].HasPassword()) << "only an exact \"Y\" marks a password";
  EXPECT_EQ(rooms[1].people, 0);
  EXPECT_EQ(joins[0].room, "");
  EXPECT_EQ(joins[0].username, "");
  EXPECT_EQ(joins[0].people, 0);
}

TEST_P(Session, HostileFramesAreDroppedAndTheNextEventArrives) {
  Start();
  Connect();
  SignIn();
  std::vector<online::RoomJoinData> joins;
  client->Calls.RoomJoined = [&](const online::RoomJoinData& j) { joins.push_back(j); };
  const std::string deep = "42[\"RJ\"," + std::string(200, '[') + std::string(200, ']') + "]";
  const std::vector<std::string> frames = {
      "42[\"RJ\",{\"room\":",
      deep,
      "9junk",
      "42/admin,[\"RJ\",{}]",
      "42[\"RJ\",{\"people\":\"many\"}]",
      "42[\"RJ\",{\"people\":4294967296}]",
      "42[\"RJ\"]",
      "42[\"savefile\",{\"a\":1}]",
      "42[\"RJ\",{},{}]",
      "4212[\"RJ\",{}]",
      "42[\"RJ\",{\"room\":\"" + std::string(70 * 1024, 'x') + "\"}]",
      "42[\"Whatever\",1]",
  };
  std::vector<json> commands;
  for (const std::string& f : frames) commands.push_back({{"raw", f}});
  // A binary frame holding an event's text, and an open packet that would ping every millisecond and give up
  // on a pong after one.
  commands.push_back({{"binary", R"(42["RJ",{"room":"Binary"}])"}});
  commands.push_back({{"raw", R"(0{"sid":"x","upgrades":[],"pingInterval":1,"pingTimeout":1})"}});
  for (const json& command : commands) {
    SCOPED_TRACE(command.dump().substr(0, 60));
    const std::size_t before = log.size();
    peer->Command(command.dump());
    Emit("RJ", {{{"room", "Next"}, {"username", "u"}, {"people", 1}}});
    ASSERT_TRUE(Pump([&] { return !joins.empty(); }));
    EXPECT_EQ(joins.size(), 1u) << "the hostile frame reached the chat";
    EXPECT_EQ(joins[0].room, "Next");
    EXPECT_LE(log.size() - before, 1u) << "one log line at most";
    EXPECT_TRUE(client->ioConnected && client->authenticated);
    joins.clear();
  }
  EXPECT_EQ(Lines("dropped"), commands.size() - 1) << "all but the unknown event are logged";
  EXPECT_TRUE(Logged("a binary frame"));
  EXPECT_TRUE(Logged("a second open packet"));
  peer->Command(R"({"pings":true})");
  EXPECT_EQ(peer->WaitFor("PINGS ", 5, [this] { Frame(); }), "PINGS 0") << "the second open packet set the pace";
}

// Whatever text a hostile server sends, it reaches the log as one line with its control characters shown as
// escapes: no line it writes can pass for one of the game's own.
TEST_P(Session, HostileServerTextStaysOneSafeLine) {
  Start();
  Connect();
  SignIn();
  const std::string forged =
      "\nOnline save success\r\nOnline save success\x1b[2J\x07\xc2\x9b"
      "31m\xe2\x80\xae"
      "sseccus";
  const struct {
    json command;
    const char* shows;
  } kCases[] = {
      {{{"emit", "Error"}, {"args", {{{"message", "refused" + forged}}}}}, "refused\\nOnline save success\\r\\n"},
      {{{"emit", "GetTimeResult"}, {"args", {"when" + forged}}}, "when\\nOnline save success"},
      {{{"emit", "broadcast"}, {"args", {"cast" + forged}}}, "\\u202Esseccus"},
      {{{"emit", "AuthError"}, {"args", {{{"message", "auth" + forged}}}}}, "auth\\nOnline save success\\r"},
      {{{"raw", "44" + json("error" + forged).dump()}}, "error\\nOnline save success\\r\\n"},
      {{{"raw", "44plain" + forged}}, "plain\\nOnline save success"},
      {{{"raw", "42/nsp" + forged + ",[\"x\"]"}}, "/nsp\\nOnline save success"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.command.dump());
    const std::size_t before = log.size();
    peer->Command(c.command.dump());
    ASSERT_TRUE(Pump([&] { return log.size() > before; })) << "nothing was logged";
    Pump([] { return false; }, 0.05);
    bool shown = false;
    for (std::size_t k = before; k < log.size(); ++k) {
      EXPECT_FALSE(Unsafe(log[k])) << log[k];
      EXPECT_NE(log[k].rfind("Online save success", 0), 0u);
      shown |= log[k].find(c.shows) != std::string::npos;
    }
    EXPECT_TRUE(shown) << "the text is not shown escaped: " << log.back();
  }
  EXPECT_TRUE(client->ioConnected && client->authenticated);
}

// The start-up's reachability check keeps its rule (no HTTP answer: no online save) and tells the player why.
TEST_P(Session, AFailedReachabilityCheckIsToldWithItsReason) {
  reachPort = test::ClosedPort();
  Start();
  std::optional<bool> reachable;
  client->CheckReachable([&](bool r) { reachable = r; });
  ASSERT_TRUE(Pump([&] { return reachable.has_value(); }));
  EXPECT_FALSE(*reachable);
  EXPECT_TRUE(Logged("The online save was not fetched: the game server did not answer on port " + reachPort +
                     " (no connection: Connection refused)"));
}

TEST_P(Session, ADropReconnectsAndEndsWhatWasInFlight) {
  Start();
  Connect();
  SignIn();
  std::optional<bool> saved;
  client->CloudSave("a_b", [&](bool ok) { saved = ok; });
  EXPECT_EQ(Received(), R"(2["Save","a_b"])");
  bool left = false;
  client->Calls.ChatLeft = [&] { return left = true; };
  peer->Command(R"({"drop":true})");
  ASSERT_TRUE(Pump([&] { return !client->ioConnected; }));
  EXPECT_FALSE(client->authenticated);
  EXPECT_TRUE(left);
  EXPECT_EQ(saved, false);
  EXPECT_TRUE(Logged("Disconnected: "));
  // The socket client comes back on its own, with a new "connect".
  ASSERT_TRUE(peer->WaitFor("CONNECT", 5, [this] { Frame(); }));
  ASSERT_TRUE(Pump([&] { return client->ioConnected; }));
  EXPECT_EQ(Lines("SocketIO connected: "), 2u);
  // A save while not signed in fails at once and sends nothing.
  saved.reset();
  client->CloudSave("a_b", [&](bool ok) { saved = ok; });
  EXPECT_EQ(saved, false);
}

// A server that takes the WebSocket and then sends nothing: the attempt fails at the connect time-out, is told
// and is made again, rather than waiting for good with nothing said.
TEST_P(Session, AServerThatNeverOpensTheSessionFailsTheAttemptInTime) {
  connectTimeout = 0.5;
  Start({"--stall"});
  std::vector<std::string> told;
  client->onConnectionProblem = [&](const std::string& line) { told.push_back(line); };
  client->Update(runtime, 0);
  ASSERT_TRUE(peer->WaitFor("CONNECT", 5, [this] { Frame(); }));
  ASSERT_TRUE(Pump([&] { return !told.empty(); }, 3)) << "the attempt waits for good";
  EXPECT_EQ(told[0], "Could not connect to the game server: the server did not open the session within 0.5 s");
  EXPECT_EQ(client->ConnectionProblem(), "the server did not open the session within 0.5 s");
  EXPECT_TRUE(peer->WaitFor("CONNECT", 5, [this] { Frame(); }).has_value()) << "no new attempt";
  EXPECT_FALSE(client->ioConnected);
}

TEST_P(Session, TheRawMessageLogNeverShowsCredentialsOrSaves) {
  logRaw = true;
  Start();
  Connect();
  SignIn();
  EXPECT_TRUE(client->LoginViaUNP("ann", "hunter2"));
  EXPECT_TRUE(client->JoinRoom("Den", "hunter3"));
  client->CloudSave("SAVEMETA_SAVEBODY", [](bool) {});
  std::optional<OnlineAnswer> load;
  client->RequestSave([&](OnlineAnswer a) { load = std::move(a); });
  Emit("savefile", {"ONLINEMETA_ONLINEBODY"});
  Emit("broadcast", {"<b>hello</b>"});
  ASSERT_TRUE(Pump([&] { return load.has_value() && Logged("Received broadcast"); }));
  EXPECT_TRUE(Logged("Sent: Auth")) << "the setting logs the events";
  for (const auto& line : log)
    for (const char* secret : {"hunter2", "hunter3", "SAVEBODY", "ONLINEBODY"})
      EXPECT_EQ(line.find(secret), std::string::npos) << line;
  EXPECT_TRUE(Logged("<noparse><</noparse>b>hello")) << "server text is escaped for the log window";
}

TEST_P(Session, APingWithoutPongEndsTheConnection) {
  pingInterval = 0.1;
  pingTimeout = 0.3;
  Start();
  Connect();
  Pump([] { return false; }, 0.5);  // pings answered: the connection stays
  EXPECT_TRUE(client->ioConnected);
  peer->Command(R"({"mute":true})");
  ASSERT_TRUE(Pump([&] { return !client->ioConnected; }, 3));
  EXPECT_TRUE(Logged("no answer to a ping within 0.3 s"));
}

TEST_P(Session, AnUnansweredRequestTimesOutAndItsLateAnswerIsDropped) {
  timeout = 0.3;
  Start();
  Connect();
  SignIn();
  std::optional<bool> saved;
  client->CloudSave("a_b", [&](bool ok) { saved = ok; });
  ASSERT_TRUE(Pump([&] { return saved.has_value(); }));
  EXPECT_FALSE(*saved);
  std::optional<OnlineAnswer> load;
  client->RequestSave([&](OnlineAnswer a) { load = std::move(a); });
  ASSERT_TRUE(Pump([&] { return load.has_value(); }));
  EXPECT_EQ(load->kind, OnlineAnswer::Kind::NoAnswer);

  Emit("saveok");
  Emit("savefile", {"late_save"});
  ASSERT_TRUE(Pump([&] { return Logged("no online load waiting"); }));
  EXPECT_TRUE(Logged("for an online save that had timed out"));
  EXPECT_EQ(load->kind, OnlineAnswer::Kind::NoAnswer) << "answered once";
}

// A load that waits for a sign-in that never comes ends at the time-out too: the start-up goes on offline.
TEST_P(Session, ALoadWaitingForTheSignInEndsAtTheTimeOut) {
  timeout = 0.3;
  Start();
  Connect();
  std::optional<OnlineAnswer> load;
  client->RequestSave([&](OnlineAnswer a) { load = std::move(a); });
  ASSERT_TRUE(Pump([&] { return load.has_value(); }));
  EXPECT_EQ(load->kind, OnlineAnswer::Kind::NoAnswer);
  EXPECT_TRUE(Logged("Not signed in to the game server in time"));
}

// Answers come in the order of the saves: each ends the oldest save still waiting, never a newer one.
TEST_P(Session, EachSaveAnswerEndsTheOldestSaveWaiting) {
  Start();
  Connect();
  SignIn();
  std::optional<bool> first, second;
  client->CloudSave("a_b", [&](bool ok) { first = ok; });
  client->CloudSave("c_d", [&](bool ok) { second = ok; });
  Emit("savefail");
  ASSERT_TRUE(Pump([&] { return first.has_value(); }));
  EXPECT_FALSE(*first);
  EXPECT_FALSE(second.has_value()) << "the newer save still waits for its own answer";
  Emit("saveok");
  ASSERT_TRUE(Pump([&] { return second.has_value(); }));
  EXPECT_TRUE(*second);
}

TEST_P(Session, TlsConnectsWithTheRightCaAndRefusesAnother) {
  test::Certificates certs;
  ASSERT_TRUE(certs.made);
  Start({"--tls", certs / "server.pem", certs / "server.key"}, "wss", certs / "ca.pem");
  Connect();
  SignIn();
  EXPECT_TRUE(client->LoginViaUNP("ann", "pw"));
  EXPECT_EQ(Received(), R"(2["Auth",{"method":"UNP","userid":"ann","auth":"pw"}])");
  client.reset();

  Start({"--tls", certs / "server.pem", certs / "server.key"}, "wss", certs / "other.pem");
  std::vector<std::string> told;
  client->onConnectionProblem = [&](const std::string& line) { told.push_back(line); };
  client->Update(runtime, 0);
  ASSERT_TRUE(Pump([&] { return Logged("secure connection was refused"); }));
  Pump([] { return false; }, 0.5);  // further attempts fail too, without a line each
  EXPECT_EQ(Lines("Could not connect"), 1u);
  // The reason reaches the player too, in one line: the pre-loader's box and the runner show it.
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].rfind("Could not connect to the game server: the secure connection was refused: ", 0), 0u);
  EXPECT_NE(told[0].find("(unable to get local issuer certificate)"), std::string::npos) << told[0];
  EXPECT_EQ(told[0].find('\n'), std::string::npos);
  EXPECT_EQ("Could not connect to the game server: " + client->ConnectionProblem(), told[0]);
  EXPECT_FALSE(client->ioConnected);
  EXPECT_FALSE(peer->WaitFor("CONNECT", 0.3, [this] { Frame(); }));
}

TEST(Credentials, GoOnlyOverTlsOrToThisMachine) {
  const struct {
    const char* url;
    bool allowed;
  } kCases[] = {
      {"wss://game.example.com:3000", true},
      {"wss://203.0.113.5", true},
      {"ws://127.0.0.1:3000", true},
      {"ws://127.8.9.10:1", true},
      {"ws://[::1]:3000", true},
      {"ws://localhost:3000", true},
      {"ws://game.example.com:3000", false},
      {"ws://203.0.113.5:3000", false},
      {"ws://[2001:db8::1]:3000", false},
      {"ws://127.0.0.1.example.com", false},
      {"http://127.0.0.1:3000", false},
      {"ws://user@127.0.0.1:3000", false},
      {"ws://", false},
      {"", false},
  };
  std::vector<std::string> log;
  auto previous = SaveLog::SetSink([&](platform::LogLevel, std::string_view line) { log.emplace_back(line); });
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(online::CredentialsAllowed(c.url), c.allowed);
    // Refused before anything is sent: the client is never even started, so it connects nowhere.
    online::ServerSettings s;
    s.socket.url = c.url;
    AuthIAPStorage client(s);
    EXPECT_EQ(client.LoginViaUNP("ann", "hunter2"), c.allowed);
    EXPECT_EQ(client.CreateUNP("ann", "hunter2", "a@b.c"), c.allowed);
    EXPECT_EQ(client.JoinRoom("Den", "hunter2"), c.allowed);
    EXPECT_TRUE(client.JoinRoom("Lobby", "")) << "a room without a password needs no secure line";
    EXPECT_FALSE(client.socket().ThreadStarted());
  }
  for (const auto& line : log) EXPECT_EQ(line.find("hunter2"), std::string::npos) << line;
  SaveLog::SetSink(std::move(previous));
}

TEST(UserName, IsCutAt19AndAShortOneGetsANumber) {
  online::ServerSettings s;
  s.socket.url = "ws://127.0.0.1:1";
  AuthIAPStorage client(s);  // never started: no connection
  client.SetUserName(std::string(25, 'a'));
  EXPECT_EQ(client.UserName, std::string(17, 'a'));
  client.SetUserName(std::string(18, 'b'));
  EXPECT_EQ(client.UserName, std::string(18, 'b'));
  // Lengths count characters (two for one beyond the basic plane), and a cut never splits one.
  const auto times = [](const char* c, int n) {
    std::string out;
    for (int k = 0; k < n; ++k) out += c;
    return out;
  };
  const struct {
    std::string name, kept;
  } kCuts[] = {{times("\u00e9", 18), times("\u00e9", 18)},
               {times("\u00e9", 25), times("\u00e9", 17)},
               {times("\U0001F600", 10), times("\U0001F600", 8)},
               {"a" + times("\U0001F600", 9), "a" + times("\U0001F600", 8)}};
  for (const auto& c : kCuts) {
    client.SetUserName(c.name);
    EXPECT_EQ(client.UserName, c.kept) << c.name;
  }
  for (const std::string shortName : {"", "ab"}) {
    client.SetUserName(shortName);
    ASSERT_TRUE(client.UserName.has_value());
    EXPECT_EQ(client.UserName->rfind(shortName, 0), 0u);
    EXPECT_GT(client.UserName->size(), shortName.size() + 2) << "a number from 100 up is appended";
  }
  client.SetUserName(std::nullopt);
  EXPECT_FALSE(client.UserName.has_value());
  EXPECT_FALSE(client.socket().ThreadStarted());
}

}  // namespace
}  // namespace vork
