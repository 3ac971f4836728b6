// The chat window's rules: what a typed line or command does, what a received line shows, the lists of users
// and rooms, the line limit and the clicks; and, against the test server, what goes on the wire and how a
// drop and the next sign-in close and reopen the chat.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "TestPeer.h"
#include "online/AuthIAPStorage.h"
#include "online/ChatManager.h"
#include "online/SceneLinks.h"
#include "online/ServerLink.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Services.h"
#include "save/format/SaveLog.h"
#include "ui/Label.h"

namespace vork {
namespace {

using nlohmann::json;
using online::AuthIAPStorage;

const std::string kLt = "<noparse><</noparse>";  // a received "<" as the label holds it: shown, opening no tag

// The chat with a server client that never connects: the rules that need no wire.
struct Chat : ::testing::Test {
  void SetUp() override {
    previous = SaveLog::SetSink([](platform::LogLevel, std::string_view) {});
    online::ServerSettings s;
    s.socket.url = "ws://127.0.0.1:1";
    s.socket.reconnectSeconds = 1000;
    client = &AuthIAPStorage::Install(runtime, s);
    chat = runtime.CreateObjectWith<ChatManager>("ChatManager");
    runtime.Step(0.01f);
  }
  void TearDown() override { SaveLog::SetSink(std::move(previous)); }
  std::string LastLabel() const { return chat->Lines().empty() ? "" : *ChatMessage::Label(chat->Lines().back()); }

  platform::Runtime runtime{platform::MakeHeadlessServices(1)};
  AuthIAPStorage* client = nullptr;
  ChatManager* chat = nullptr;
  SaveLog::Sink previous;
};

TEST_F(Chat, CommandsShowTheirLinesAndKeepOrClearTheInput) {
  const struct {
    std::string input, label;  // label: the last line afterwards ("" for none)
    bool inputKept;
  } kCases[] = {
      {"/W Bob hi there", "<color=#ff1111>To: Bob</color>> hi there ", false},
      {"/silence x", "<color=#ff1111>To: x</color>> (Not implemented) Silence x for 1m", false},
      {"/silence x 5m", "<color=#ff1111>To: x</color>> (Not implemented) Silence x for 5m", false},
      {"/ban x 1d for spam", "<color=#ff1111>To: x</color>> (Not implemented) Ban x for 1d because for spam ", false},
      {"/r Den", "<color=#55FF55> <b> Trying to join Den</b></color>", false},
      {"/r Den a b", "<color=#55FF55> <b> Trying to join Den with a password</b></color>", false},
      {"/w", "", true},
      {"/r", "", true},
      {"/ban x 1d", "", true},
      {"/nothing here", "", true},
      {"/unblock", "", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.input);
    chat->ClearChat();
    chat->Display.input = c.input;
    chat->SendClicked();
    EXPECT_EQ(LastLabel(), c.label);
    EXPECT_EQ(chat->Display.input, c.inputKept ? c.input : "");
  }
}

TEST_F(Chat, TheBlockListDropsABlockedSenderInAnyCase) {
  chat->HandleInput("/block Troll");
  chat->Received({"tROLL", "hi", 0});
  chat->Received({"TROLL", "hi", 1});
  EXPECT_EQ(LastLabel(), "<color=#55FF55> <b>Blocked Troll</b></color>");
  // "/blocklist" begins with "/block": a name after it is blocked too, then listed.
  chat->HandleInput("/blocklist Ann");
  EXPECT_EQ(LastLabel(), "<color=#55FF55> <b>Blocks List Troll, Ann, </b></color>");
  chat->HandleInput("/unblock Troll");
  chat->Received({"Troll", "back", 0});
  EXPECT_EQ(LastLabel(), "<color=#ffffff>Troll</color>> back");
  chat->HandleInput("/unblockall");
  EXPECT_TRUE(chat->blocks().empty());
  EXPECT_EQ(LastLabel(), "<color=#55FF55> <b>Unblocked All Chat was boring without some trolls.</b></color>");
}

TEST_F(Chat, ReceivedTextShowsItsMarkupLiterally) {
  // The player's own line: the name without blanks, cut to 17 characters.
  client->UserName = "Abcdefghij klmnopqr";
  chat->Received({"Abcdefghijklmnopq", "mine", 0});
  EXPECT_EQ(LastLabel(), "<color=#ff1111>Abcdefghijklmnopq</color>> mine");
  chat->Received({"Abcdefghijklmnopqr", "not mine", 0});
  EXPECT_EQ(LastLabel(), "<color=#ffffff>Abcdefghijklmnopqr</color>> not mine");
  // Characters, not bytes: seventeen accented letters are a whole own name.
  std::string accented;
  for (int k = 0; k < 17; ++k) accented += "\u00e9";
  client->UserName = accented + "\u00e9";
  chat->Received({accented, "mine too", 0});
  EXPECT_EQ(LastLabel(), "<color=#ff1111>" + accented + "</color>> mine too");

  chat->Received({"<b>Eve", "<i>hi</i>", 1});
  EXPECT_EQ(LastLabel(), "<color=#55FF55>From: " + kLt + "b>Eve</color>> " + kLt + "i>hi" + kLt + "/i>");
  chat->Received({"Server", "<color=red>restart</color>", ChatMessage::MT_SYSTEM_INFO});
  EXPECT_EQ(LastLabel(), "<color=#55FF55> <b>Server " + kLt + "color=red>restart" + kLt + "/color></b></color>");
  chat->Received({"Odd", "type", 9});
  EXPECT_EQ(ChatMessage::Label(chat->Lines().back()), std::nullopt);

  chat->Help();
  EXPECT_EQ(chat->Lines().back().message, ChatManager::kHelpText) << "the game's own markup stays";

  chat->UpdateRooms({{{"Zoo", "N", 1}, {"<b>Den", "Y", 3}, {"apes", "y", 2}}});
  ASSERT_EQ(chat->rooms().size(), 3u);
  EXPECT_EQ(chat->rooms()[0].Label(), kLt + "b>Den (Pass) 3");
  EXPECT_EQ(chat->rooms()[1].Label(), "apes  2") << "only an exact Y marks a password";
  EXPECT_EQ(chat->rooms()[2].Label(), "Zoo  1");
}

TEST_F(Chat, UsersJoinAndLeaveAndTheRoomCountFollows) {
  chat->UpdateRooms({{{"Lobby", "", 2}}});
  chat->UpdatePlayers({{{"bob"}, {"Ann"}, {"<x>"}}});
  ASSERT_EQ(chat->users().size(), 3u);
  EXPECT_EQ(chat->users()[0].name, "<x>");
  EXPECT_EQ(chat->users()[1].name, "Ann") << "ignoring case";
  EXPECT_EQ(chat->users()[2].name, "bob");
  chat->RoomJoined({"Lobby", "Cid", 3});
  EXPECT_EQ(chat->users()[3].name, "Cid");
  EXPECT_EQ(chat->rooms()[0].Label(), "Lobby  3");
  chat->RoomExit({"Lobby", "<x>", 2});
  EXPECT_EQ(chat->users().size(), 3u);
  EXPECT_EQ(chat->users()[0].name, "Ann");
  EXPECT_EQ(chat->rooms()[0].Label(), "Lobby  2") << "the count is redrawn when the user's row goes too";
  chat->RoomExit({"Lobby", "nobody", 1});
  EXPECT_EQ(chat->rooms()[0].Label(), "Lobby  1");
}

TEST_F(Chat, KeepsAtMost1001LinesDroppingTheOldest) {
  for (int n = 1; n <= 1002; ++n) chat->AppendMessage("u", std::to_string(n), 0);
  ASSERT_EQ(chat->Lines().size(), 1001u);
  EXPECT_EQ(chat->Lines().front().message, "2");
  EXPECT_EQ(chat->Lines().back().message, "1002");
}

TEST_F(Chat, ARightClickCopiesALeftClickWhispers) {
  chat->Received({"Bob", "look <here>", 0});
  chat->Received({"Srv", "<i>restart</i> at 5", ChatMessage::MT_SYSTEM_INFO});
  chat->ClickLine(0, ChatManager::Button::Right);
  EXPECT_EQ(runtime.services().clipboard->GetText(), "look <here>") << "the text as sent, no colour tags";
  // System lines of outside text and of the player's own words are shown literally but copied as they are.
  chat->ClickLine(1, ChatManager::Button::Right);
  EXPECT_EQ(runtime.services().clipboard->GetText(), "<i>restart</i> at 5");
  chat->HandleInput("/block <b>Eve");
  EXPECT_EQ(LastLabel(), "<color=#55FF55> <b>Blocked " + kLt + "b>Eve</b></color>");
  chat->ClickLine(chat->Lines().size() - 1, ChatManager::Button::Right);
  EXPECT_EQ(runtime.services().clipboard->GetText(), "<b>Eve");
  chat->Display.input = "hello";
  chat->ClickLine(1, ChatManager::Button::Left);
  EXPECT_EQ(chat->Display.input, "hello") << "a system line starts no whisper";
  chat->ClickLine(0, ChatManager::Button::Left);
  EXPECT_EQ(chat->Display.input, "/w Bob hello");
  chat->UpdateRooms({{{"Den", "Y", 1}}});
  chat->ClickRoom(0);
  EXPECT_EQ(chat->Display.input, "/r Den");
  chat->UpdatePlayers({{{"Ann"}}});
  chat->ClickUser(0);
  EXPECT_EQ(chat->Display.input, "/w Ann /r Den");
}

// The older text-line format: fields split at the separator, handled by the line's kind once a frame.
TEST_F(Chat, TheOlderLineFormatIsReadByItsKind) {
  client->UserName = "Me Too";
  chat->HandleInput("/block Troll");
  chat->ClearChat();
  const std::string S = "\x08";
  // The first line that is no error opens the chat with a welcome.
  chat->chatQueue.push_back("t" + S + "Ann" + S + "hi <b>");
  runtime.Step(0.01f);
  ASSERT_EQ(chat->Lines().size(), 2u);
  EXPECT_EQ(*ChatMessage::Label(chat->Lines()[0]), "<color=#55FF55> <b> Welcome to VORK chat</b></color>");
  EXPECT_EQ(LastLabel(), "<color=#ffffff>Ann</color>> hi " + kLt + "b>");
  EXPECT_FALSE(chat->Display.openButtonShown);
  EXPECT_TRUE(chat->Display.loggedInShown);

  const struct {
    std::string line, label;  // label: the last line afterwards ("" for nothing added)
  } kCases[] = {
      {"t" + S + "MeToo" + S + "mine", "<color=#ff1111>MeToo</color>> mine"},  // own: no blanks
      {"t" + S + "TROLL" + S + "spam", ""},                                    // blocked in any case
      {"t" + S + "Ann", ""},                                                   // too few fields
      {"a" + S + "News" + S + "<i>up</i>", "<color=#55FF55> <b>News " + kLt + "i>up" + kLt + "/i></b></color>"},
      {"w" + S + "Bob" + S + "psst", "<color=#55FF55>From: Bob</color>> psst"},
      {"w" + S + "troll" + S + "psst", ""},
      {"e" + S + "Too fast", "<color=#55FF55> <b>Error Message: Too fast</b></color>"},
      {"zzz", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.line);
    chat->ClearChat();
    chat->HandleQueuedLine(c.line);
    EXPECT_EQ(LastLabel(), c.label);
  }
  chat->HandleQueuedLine("u" + S + "Zed" + S + "  " + S + "amy");
  ASSERT_EQ(chat->users().size(), 2u);
  EXPECT_EQ(chat->users()[0].name, "amy");
  // "token" announces a new separator: its sixth character.
  chat->HandleQueuedLine("token|rest");
  chat->ClearChat();
  chat->HandleQueuedLine("w|Bob|new sep");
  EXPECT_EQ(LastLabel(), "<color=#55FF55>From: Bob</color>> new sep");
}

// A room password may not go to a server whose address is not secure: the line says so, nothing is sent.
TEST_F(Chat, AJoinWithAPasswordToAnInsecureServerSaysWhy) {
  online::ServerSettings s;
  s.socket.url = "ws://203.0.113.5:3000";  // not on this machine, not wss (the client is never stepped)
  AuthIAPStorage& insecure = AuthIAPStorage::Install(runtime, s);
  insecure.UserName = "Me";
  chat->HandleInput("/r Den secret");
  EXPECT_EQ(LastLabel(),
            "<color=#55FF55> <b>Me Not joining Den: the game server's address is not secure for a room "
            "password</b></color>");
  EXPECT_EQ(chat->Display.input, "");
  chat->HandleInput("/r Den");
  EXPECT_EQ(LastLabel(), "<color=#55FF55> <b>Me Trying to join Den</b></color>") << "no password: joined as usual";
}

// The stub chat of the older transport leaves the chat like ChatManager; the hover button only logs.
TEST_F(Chat, TheOlderTransportsLogoutLeavesTheChatAndTheHoverButtonOnlyLogs) {
  auto* stub = runtime.CreateObjectWith<ChatManagerSocketIO>("ChatManagerSocketIO");
  runtime.Step(0.01f);
  stub->Connected = stub->LoggedIn = true;
  chat->Display.openButtonShown = false;
  chat->SetChatActive(true);
  client->inChat = true;
  ChatManagerSocketIO::i()->ChatLogout();
  EXPECT_FALSE(stub->Connected || stub->LoggedIn);
  EXPECT_TRUE(chat->Display.openButtonShown);
  EXPECT_FALSE(chat->Display.loggedInShown);
  EXPECT_FALSE(client->inChat) << "left for good: no re-entry at the next sign-in";
  EXPECT_TRUE(stub->Connecting);
  stub->Login();
  EXPECT_FALSE(stub->Connecting);

  struct Lines final : platform::ILog {
    std::string all;
    void Write(platform::LogLevel, std::string_view m) override { all += std::string(m) + "\n"; }
  } log;
  ui::Element area("Area", ui::Rect::At(0, 0, 100, 100));
  ui::Element& button = area.Add<ui::Element>("Controls", ui::Rect::At(0, 0, 10, 10));
  ShowChatControls controls;
  controls.Attach(area, button, log);
  EXPECT_FALSE(button.active);
  area.Handle(ui::PointerEventType::Enter, {});
  EXPECT_TRUE(button.active);
  button.Handle(ui::PointerEventType::Click, {});
  area.Handle(ui::PointerEventType::Exit, {});
  EXPECT_FALSE(button.active);
  EXPECT_EQ(log.all, "We could show chat controls\nButton clicked: \n");
}

// The game scene's link holder makes the chat usable and gets the account string (masked) into its field;
// the name label shows the player's name, and without a label does nothing.
TEST_F(Chat, TheSceneLinksShowTheAccountStringMaskedAndTheName) {
  chat->Display.openButtonEnabled = false;
  auto* links = runtime.CreateObjectWith<HardLinks>("HardLinks");
  runtime.Step(0.01f);
  EXPECT_TRUE(chat->Display.openButtonEnabled) << "the chat's open button is ready once the scene's links are taken";
  EXPECT_FALSE(client->CredentialsText) << "no screen: no field";

  ui::Label field("CredentialsText", ui::Rect::At(0, 0, 100, 20));
  client->SetCredentials("steam|0123456789abcdef");
  links->CredentialsText = field.Ref();
  client->GetLinks(*links);
  EXPECT_EQ(field.Text(), "steam|...cdef");
  client->SetCredentials("android|<b>code-9876");
  EXPECT_EQ(field.Text(), "android|...9876");

  online::UsernameText none, named;
  none.Start({}, client);
  none.OnLoad();  // no label: nothing to write, nothing fails
  ui::Label label("Name", ui::Rect::At(0, 0, 100, 20));
  client->SetUserName("<i>Ann");
  named.Start(label.Ref(), client);
  EXPECT_EQ(label.Text(), kLt + "i>Ann");
  client->SetUserName("Bobby");
  named.OnLoad();
  EXPECT_EQ(label.Text(), "Bobby");
}

// Against the test server: what the commands send, and the chat through a drop and the next sign-in.
struct ChatOnline : ::testing::TestWithParam<std::string> {
  void SetUp() override {
    if (!test::PeerInstalled(GetParam())) GTEST_SKIP() << "the test server's packages could not be installed (npm ci)";
    previous = SaveLog::SetSink([this](platform::LogLevel, std::string_view line) { log.emplace_back(line); });
    peer = std::make_unique<test::TestPeer>(std::vector<std::string>{}, GetParam());
    ASSERT_TRUE(peer->Running());
    online::ServerSettings s;
    s.socket.url = "ws://127.0.0.1:" + peer->port();
    s.socket.reconnectSeconds = 0.2;
    client = &AuthIAPStorage::Install(runtime, s);
    chat = runtime.CreateObjectWith<ChatManager>("ChatManager");
    ASSERT_TRUE(peer->WaitFor("CONNECT", 5, [this] { Frame(); }));
    ASSERT_TRUE(Pump([this] { return client->ioConnected; }));
    SignIn();
  }
  void TearDown() override {
    if (previous) SaveLog::SetSink(std::move(previous));
  }
  bool Logged(std::string_view part) const {
    for (const auto& l : log)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  void Reply(const json& replies) {
    peer->Command(json{{"reply", replies}}.dump());
    ASSERT_TRUE(peer->WaitFor("OK", 5));
  }
  void DropAndReconnect() {
    peer->Command(R"({"drop":true})");
    ASSERT_TRUE(Pump([this] { return !client->ioConnected; }));
    ASSERT_TRUE(peer->WaitFor("CONNECT", 5, [this] { Frame(); }));
    ASSERT_TRUE(Pump([this] { return client->ioConnected; }));
  }
  void Frame() { runtime.Step(1.0f / 30); }
  bool Pump(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < end) {
      Frame();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
  }
  void SignIn() {
    client->authenticated = false;
    peer->Command(json{{"emit", "Auth"}, {"args", {{{"username", "Me"}}}}}.dump());
    ASSERT_TRUE(Pump([this] { return client->authenticated; }));
  }
  std::string Received(double seconds = 5) {
    auto line = peer->WaitFor("RECV ", seconds, [this] { Frame(); });
    return line ? json::parse(line->substr(5)).get<std::string>() : "(nothing)";
  }

  platform::Runtime runtime{platform::MakeHeadlessServices(1)};
  std::unique_ptr<test::TestPeer> peer;
  AuthIAPStorage* client = nullptr;
  ChatManager* chat = nullptr;
  std::vector<std::string> log;
  SaveLog::Sink previous;
};

INSTANTIATE_TEST_SUITE_P(BothPeers, ChatOnline, ::testing::ValuesIn(test::Peers()),
                         [](const auto& info) { return test::PeerName(info.param); });

TEST_P(ChatOnline, CommandsSendTheirEvents) {
  const struct {
    const char *input, *sent;
  } kCases[] = {
      {"/W Bob hi there", R"(2["PM",{"towho":"Bob","message":"hi there "}])"},
      {"/r Den", R"(2["JR",{"room":"Den","pass":""}])"},
      {"/r Den a b", R"(2["JR",{"room":"Den","pass":"a b "}])"},
      {" /w Bob hi", R"(2["CM"," /w Bob hi"])"},
      {"hello <b>all</b>", R"(2["CM","hello <b>all</b>"])"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.input);
    chat->HandleInput(c.input);
    EXPECT_EQ(Received(), c.sent);
  }
  for (const char* silent : {"/w", "/silence x", "/ban a b c", "/blocklist x", "/nothing"}) {
    SCOPED_TRACE(silent);
    chat->HandleInput(silent);
    EXPECT_EQ(Received(0.3), "(nothing)");
  }
}

TEST_P(ChatOnline, ADropHidesTheChatAndTheNextSignInReentersIt) {
  chat->Login();
  EXPECT_EQ(Received(), R"(2["EnterChat"])");
  EXPECT_TRUE(chat->Display.loggedInShown);
  EXPECT_FALSE(chat->Display.openButtonShown);
  EXPECT_EQ(chat->Display.openButtonLabel, "Connecting");
  peer->Command(R"({"drop":true})");
  ASSERT_TRUE(Pump([this] { return !client->ioConnected; }));
  EXPECT_FALSE(chat->Display.loggedInShown);
  EXPECT_TRUE(chat->Display.openButtonShown);
  EXPECT_TRUE(client->inChat) << "the wish to be in the chat is kept";
  ASSERT_TRUE(peer->WaitFor("CONNECT", 5, [this] { Frame(); }));
  ASSERT_TRUE(Pump([this] { return client->ioConnected; }));
  SignIn();
  EXPECT_EQ(Received(), R"(2["EnterChat"])");
  EXPECT_TRUE(chat->Display.loggedInShown);
  // Closing the chat leaves it for good: the next sign-in does not enter it.
  chat->CloseChat();
  EXPECT_EQ(Received(), R"(2["ExitChat"])");
  EXPECT_FALSE(client->inChat);
  SignIn();
  EXPECT_EQ(Received(0.3), "(nothing)");
}

// The player's own sign-in of this run comes back with the connection, and with it the chat and the room the
// player was in; the password stays in memory only.
TEST_P(ChatOnline, ADropSignsInAgainAndEndsInTheChatRoom) {
  Reply({{"Auth", {{"emit", "Auth"}, {"args", {{{"username", "Ann"}}}}}}});
  client->authenticated = false;
  ASSERT_TRUE(client->LoginViaUNP("ann", "hunter2"));
  const std::string signIn = R"(2["Auth",{"method":"UNP","userid":"ann","auth":"hunter2"}])";
  EXPECT_EQ(Received(), signIn);
  ASSERT_TRUE(Pump([this] { return client->authenticated; }));
  chat->Login();
  EXPECT_EQ(Received(), R"(2["EnterChat"])");
  chat->HandleInput("/r Den pw");
  const std::string room = R"(2["JR",{"room":"Den","pass":"pw "}])";
  EXPECT_EQ(Received(), room);

  for (int drop = 1; drop <= 2; ++drop) {
    SCOPED_TRACE(drop);
    DropAndReconnect();
    EXPECT_EQ(Received(), signIn);
    EXPECT_EQ(Received(), R"(2["EnterChat"])");
    EXPECT_EQ(Received(), room);
    EXPECT_TRUE(client->authenticated);
    EXPECT_EQ(client->UserName, "Ann");
    EXPECT_TRUE(chat->Display.loggedInShown);
  }
  for (const auto& line : log) EXPECT_EQ(line.find("hunter2"), std::string::npos) << line;
}

// The sign-in kept for the next connection is only one the server accepted: not a login whose answer the drop
// lost, nor one typed while the sign-in after a reconnection was on the wire and refused after it.
TEST_P(ChatOnline, OnlyAnAcceptedSignInIsSentAgainAfterADrop) {
  const json accept = {{"Auth", {{"emit", "Auth"}, {"args", {{{"username", "Ann"}}}}}}};
  const std::string ann = R"(2["Auth",{"method":"UNP","userid":"ann","auth":"hunter2"}])";
  const std::string bob = R"(2["Auth",{"method":"UNP","userid":"bob","auth":"pw2"}])";
  Reply(accept);
  ASSERT_TRUE(client->LoginViaUNP("ann", "hunter2"));
  EXPECT_EQ(Received(), ann);
  ASSERT_TRUE(Pump([this] { return client->UserName == "Ann"; }));

  // A login on the wire when the connection drops: its answer is lost with it.
  Reply({{"Auth", nullptr}});
  ASSERT_TRUE(client->LoginViaUNP("bob", "pw2"));
  EXPECT_EQ(Received(), bob);
  Reply(accept);
  DropAndReconnect();
  EXPECT_EQ(Received(), ann);
  ASSERT_TRUE(Pump([this] { return client->authenticated; }));
  DropAndReconnect();
  EXPECT_EQ(Received(), ann) << "a login the server never answered is sent after the next drop";
  ASSERT_TRUE(Pump([this] { return client->authenticated; }));

  // A login typed while the sign-in after the reconnection waits: the first answer is that sign-in's.
  Reply({{"Auth", nullptr}});
  DropAndReconnect();
  EXPECT_EQ(Received(), ann);
  ASSERT_TRUE(client->LoginViaUNP("bob", "pw2"));
  EXPECT_EQ(Received(), bob);
  peer->Command(json{{"emit", "Auth"}, {"args", {{{"username", "Ann"}}}}}.dump());
  peer->Command(json{{"emit", "AuthError"}, {"args", {{{"message", "wrong password"}}}}}.dump());
  ASSERT_TRUE(Pump([this] { return Logged("wrong password"); }));
  EXPECT_TRUE(client->authenticated);
  EXPECT_FALSE(Logged("signing in again after the connection came back failed")) << "bob's refusal blamed on ann";
  Reply(accept);
  DropAndReconnect();
  EXPECT_EQ(Received(), ann) << "the refused login is sent after the next drop";
}

TEST_P(ChatOnline, ARefusedSignInAfterADropIsToldAndNotTriedAgain) {
  Reply({{"Auth", {{"emit", "Auth"}, {"args", {{{"username", "Ann"}}}}}}});
  ASSERT_TRUE(client->LoginViaUNP("ann", "hunter2"));
  EXPECT_NE(Received(), "(nothing)");
  ASSERT_TRUE(Pump([this] { return client->UserName == "Ann"; }));
  chat->Login();
  EXPECT_EQ(Received(), R"(2["EnterChat"])");
  Reply({{"Auth", {{"emit", "AuthError"}, {"args", {{{"message", "password changed"}}}}}}});
  DropAndReconnect();
  EXPECT_NE(Received().find("\"UNP\""), std::string::npos);
  ASSERT_TRUE(Pump([this] { return Logged("signing in again after the connection came back failed"); }));
  EXPECT_TRUE(Logged("password changed"));
  EXPECT_FALSE(client->authenticated);
  EXPECT_EQ(Received(0.3), "(nothing)") << "neither the chat nor a room without a sign-in";
  DropAndReconnect();
  EXPECT_EQ(Received(0.3), "(nothing)") << "a refused account is not sent again";
}

}  // namespace
}  // namespace vork
