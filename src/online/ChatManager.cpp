/*
 * Runs the game scene's chat window: it turns typed text and clicks into server calls or local
 * commands, and turns server events into lines, users and rooms. Start puts handlers into the
 * server client's call table, so events arrive there, while HandleInput sends the other way.
 * Methods change only the lists and Display; Write, run at the end of each Update, carries that
 * state to the bound screen when there is one. The open button and the in-chat panel are switched
 * by the entered and left events, not by the press itself. Outside text is stored raw and escaped
 * only when a label is built.
 */
#include "online/ChatManager.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "core/NotificationManager.h"
#include "core/OpenCloseFeature.h"
#include "core/base/ManagerLookup.h"
#include "core/screen/GameScreenDriver.h"
#include "game/registry/GameSceneManagers.h"
#include "online/AuthIAPStorage.h"
#include "online/ChatPanel.h"
#include "online/ServerLink.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Services.h"
#include "platform/WeakCall.h"
#include "ui/ElementWrites.h"
#include "ui/RichText.h"

namespace vork {
using online::AuthIAPStorage;
using online::ChatMessageIO;
using online::PlayerData;
using online::PlayerList;
using online::RoomData;
using online::RoomJoinData;
using online::RoomList;
using online::ServerLink;

namespace {

platform::Ref<ChatManager> instance;
platform::Ref<ChatManagerSocketIO> socketIoInstance;

// Case is ignored the same way on every machine (ASCII letters), whatever the player's locale.
char Folded(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// The size test comes first because std::equal reads as many characters from b as a has.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Folded(x) == Folded(y); });
}

// substr stops at the end of the text, so a text shorter than the start compares unequal instead
// of reading past its end.
bool StartsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

bool StartsWithIgnoringCase(std::string_view text, std::string_view start) {
  return text.size() >= start.size() && EqualsIgnoringCase(text.substr(0, start.size()), start);
}

// One fixed order for the lists: ignoring case, then by the exact text.
bool Before(std::string_view a, std::string_view b) {
  const auto folded = [](std::string_view s) {
    std::string f(s);
    for (char& c : f) c = Folded(c);
    return f;
  };
  // The exact text breaks ties, so names that differ only in case still have a fixed place: "Bob"
  // and "bob" fold alike, and "Bob" goes first because 'B' is the smaller byte. Two names are
  // equivalent only when they are identical.
  const std::string fa = folded(a), fb = folded(b);
  return fa != fb ? fa < fb : a < b;
}

std::string Trimmed(std::string_view s) {
  // The cast to unsigned char is needed: a byte of a UTF-8 character can be negative as a char,
  // and std::isspace is undefined for such values.
  const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return std::string(s);
}

// At every single blank: two blanks in a row give an empty word.
std::vector<std::string> Words(const std::string& s) {
  // The result holds at least one word: a text without a blank comes back whole, and an empty text
  // gives one empty word. "/w Bob hi" gives "/w", "Bob", "hi", so a command's arguments start at
  // index 1.
  std::vector<std::string> words;
  std::size_t from = 0;
  for (;;) {
    const std::size_t at = s.find(' ', from);
    words.push_back(s.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) return words;
    from = at + 1;
  }
}

// Words `from` (0-based) to the last, each followed by one blank.
std::string WordsFrom(const std::vector<std::string>& words, std::size_t from) {
  // The last word gets its blank too: "/w Bob hi there" from word 2 gives "hi there ". A start
  // past the last word gives an empty text.
  std::string out;
  for (std::size_t k = from; k < words.size(); ++k) out += words[k] + " ";
  return out;
}

}  // namespace

// Every "<" is shown as itself and opens no tag (the small less-than sign U+FE64 would do the same, but the
// game's fonts have no such glyph); a control character is shown as an escape, and a line stays one line.
std::string StripLessThan(std::string_view text) { return ui::EscapeRichText(platform::SafeText(text, kChatChars)); }

std::optional<std::string> ChatMessage::Label(const ChatMessageData& line) {
  // Name and message are escaped before the colour tags go round them, so the tags added here keep
  // working while those inside the text are shown as characters.
  const std::string name = StripLessThan(line.username);
  switch (line.messageType) {
    case MT_NORMAL: return "<color=#ffffff>" + name + "</color>> " + StripLessThan(line.message);
    case MT_WHISPER: return "<color=#55FF55>From: " + name + "</color>> " + StripLessThan(line.message);
    // The game's own system lines keep their markup; the server's and the player's words are shown literally.
    case MT_SYSTEM_INFO:
      // Only this type looks at the literal flag, because the other types always escape the
      // message. Whoever appends a system line holding outside words must therefore set it.
      return "<color=#55FF55> <b>" + name + " " + (line.literal ? StripLessThan(line.message) : line.message) +
             "</b></color>";
    case MT_SELF_SENT: return "<color=#ff1111>To: " + name + "</color>> " + StripLessThan(line.message);
    case MT_SELF_NORMAL: return "<color=#ff1111>" + name + "</color>> " + StripLessThan(line.message);
    default: return std::nullopt;
  }
}

std::string ChatRoomRow::Label() const {
  // Both blanks stay when there is no password: a room "Lobby" with 3 users reads "Lobby  3", and
  // with a password "Lobby (Pass) 3".
  return StripLessThan(roomname) + " " + (hasPass == "Y" ? "(Pass)" : "") + " " + std::to_string(users);
}

const std::string ChatManager::kHelpText =
    "/w <name> <message> - <color=#ffffff>Send a private message</color>\n/clear <color=#ffffff>Erases the chat "
    "screen</color>\n\n/block <name> - <color=#ffffff>Block/ignore user</color>\n/unblock <name> - "
    "<color=#ffffff>Unblock user</color>\n/unblockall - <color=#ffffff>Clear your block list</color>\n/blocklist - "
    "<color=#ffffff>List all users you have blocked</color>\nLeft click message or a username to whisper to "
    "someone.\n\n";

ChatManager* ChatManager::i() { return ManagerLookup::MyInstance(instance); }

// The runtime may hold another kind of server client; the cast then gives null, which is why
// callers test the result before using it.
AuthIAPStorage* ChatManager::Server() const {
  return dynamic_cast<AuthIAPStorage*>(&ServerLink::Of(runtime()).Client());
}

// May be null: Write then leaves the shown flag alone, and ToggleChat flips it directly.
void ChatManager::SetSceneReferences(const GameSceneManagers& m) { OCF = m.Get<OpenCloseFeature>(); }

// Copies the state to the screen. The focus request is used up by one call even if the window is
// hidden at that moment, so it does not take effect later when the window opens. Without a screen
// the function returns earlier and the request stays set.
void ChatManager::Write() {
  // The navigation's state wins on every write, so a change made directly to windowShown lasts
  // only while there is no OCF.
  if (OCF != nullptr) Display.windowShown = OCF->ChatOpen != 0;
  if (!screen_) return;
  ChatPanel::Write(*screen_, *this);
  // After a line is sent, a help or a whisper click the player types on without clicking the field.
  if (std::exchange(Display.inputFocused, false) && Display.windowShown && Display.loggedInShown)
    ChatPanel::FocusInput(*screen_);
}

void ChatManager::Start() {
  if (AuthIAPStorage* server = Server()) {
    auto& c = server->Calls;
    c.ChatLogin = platform::WeakCall(this, &ChatManager::Login);
    // Entering and leaving are mirror images: exactly one of the open button and the in-chat panel
    // is shown after either handler.
    c.ChatEntered = platform::WeakCall(this, [](ChatManager& m) {
      m.Display.openButtonShown = false;
      m.SetChatActive(true);
    });
    c.ChatLeft = platform::WeakCall(this, [](ChatManager& m) {
      m.Display.openButtonShown = true;
      m.SetChatActive(false);
      // True tells the caller that a chat window handled the call; the replacement set in
      // OnDestroy answers false.
      return true;
    });
    c.EnableChat = platform::WeakCall(this, &ChatManager::EnableChat);
    c.ChatMessage = platform::WeakCall(this, &ChatManager::Received);
    c.Players = platform::WeakCall(this, &ChatManager::UpdatePlayers);
    c.Rooms = platform::WeakCall(this, &ChatManager::UpdateRooms);
    c.RoomJoined = platform::WeakCall(this, &ChatManager::RoomJoined);
    c.RoomLeft = platform::WeakCall(this, &ChatManager::RoomExit);
    c.NameChanged = platform::WeakCall(this, [](ChatManager& m) { m.nameLabel_.OnLoad(); });
  }
  // Without a game screen the binding stays null and the chat runs on its state alone: Write
  // returns early and the name label gets an empty element.
  if (auto* s = screen::GameScreenDriver::ScreenOf(runtime())) screen_ = ChatPanel::Bind(*this, *s);
  nameLabel_.Start(screen_ ? screen_->userName : ui::ElementRef(), Server());
  // Puts the starting state on the screen at once rather than after the first Update.
  Write();
}

void ChatManager::OnDestroy() {
  if (AuthIAPStorage* server = Server()) {
    // The pre-loader has no chat window: leaving the chat there changes nothing on the screen.
    server->Calls.ChatLeft = [] { return false; };
  }
}

void ChatManager::Update(float deltaTime) {
  while (!chatQueue.empty()) {
    // The line is taken out of the queue before it is handled, so the handler works on its own
    // copy whatever happens to the queue meanwhile.
    const std::string line = std::move(chatQueue.front());
    chatQueue.pop_front();
    HandleQueuedLine(line);
  }
  // Counts down from kConnectingSeconds and acts once: after the step that reaches zero or below,
  // this test fails until Login starts the count again. It gives the player the button back when
  // no answer came, so a second try is possible.
  if (connectingLeft_ > 0) {
    connectingLeft_ -= deltaTime;
    if (connectingLeft_ <= 0) {
      Display.openButtonEnabled = true;
      Display.openButtonLabel = "Open Chat";
    }
  }
  Write();
}

platform::Flow ChatManager::Login2() { co_await platform::WaitSeconds(1.0f); }

// Changes the display only; telling the server is left to the caller, as ChatLogout does.
void ChatManager::ShowLoggedOut() {
  Display.openButtonShown = true;
  SetChatActive(false);
}

void ChatManager::HandleQueuedLine(const std::string& line) {
  std::vector<std::string> fields;
  // Splits at each SEP, keeping empty fields, so there is at least one field. With "|" as
  // separator, "t|Bob|hi" gives "t", "Bob", "hi": the kind is field 0 and its arguments follow. An
  // empty SEP leaves the line whole, since a search for it would match without ever advancing.
  for (std::size_t from = 0;;) {
    const std::size_t at = SEP.empty() ? std::string::npos : line.find(SEP, from);
    fields.push_back(line.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) break;
    from = at + SEP.size();
  }
  // The separator is part of the test, so with one set a kind matches a whole first field: "t"
  // does not match "token" or "text".
  const auto kind = [&](std::string_view k) { return StartsWith(line, std::string(k) + SEP); };
  // Any line but an error counts as proof that the chat has been entered. Hiding the button here
  // makes the welcome appear once, until the button is shown again.
  if (!kind("e") && Display.openButtonShown) {
    EnableChat();
    Display.openButtonShown = false;
    SetChatActive(true);
    AppendMessage("", "Welcome to VORK chat", ChatMessage::MT_SYSTEM_INFO);
  }
  const std::size_t n = fields.size();
  if (StartsWith(line, "token")) {
    // The separator is the line's sixth character (a whole UTF-8 character).
    if (line.size() <= 5 || (static_cast<unsigned char>(line[5]) & 0xC0) == 0x80) return;
    // Takes in the continuation bytes (0x80 to 0xBF) that follow, so a separator of several bytes
    // is kept whole. "token|" makes "|" the separator for the lines handled after this one.
    std::size_t end = 6;
    while (end < line.size() && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) ++end;
    SEP = line.substr(5, end - 5);
  } else if (kind("t")) {
    if (n < 3) return;
    AuthIAPStorage* server = Server();
    std::string own = server != nullptr && server->UserName ? *server->UserName : std::string();
    own.erase(std::remove(own.begin(), own.end(), ' '), own.end());
    // This format compares against up to 26 units of the name, while OwnName cuts at 17; the two
    // are not interchangeable.
    own = AuthIAPStorage::NameCut(own, 26);
    // The player's own name is tested before the block list, so own lines appear even if that name
    // is blocked.
    if (fields[1] == own)
      AppendMessage(fields[1], fields[2], ChatMessage::MT_SELF_NORMAL);
    else if (NotBlocked(fields[1]))
      AppendMessage(fields[1], fields[2], ChatMessage::MT_NORMAL);
  } else if (kind("a")) {
    if (n >= 3) AppendMessage(fields[1], fields[2], ChatMessage::MT_SYSTEM_INFO, true);
  } else if (kind("e")) {
    if (n < 2) return;
    AppendMessage("Error Message:", fields[1], ChatMessage::MT_SYSTEM_INFO, true);
    if (NotificationManager* notes = NotificationManager::i())
      notes->AddNotification(notes->BrokenHeartSprite, "Chat Error", StripLessThan(fields[1]), 5, -1, -1, true);
  } else if (kind("w")) {
    if (n >= 3 && NotBlocked(fields[1])) AppendMessage(fields[1], fields[2], ChatMessage::MT_WHISPER);
  } else if (kind("u")) {
    // The line carries the full list, so it replaces the old one; fields that are empty or blank
    // add no user.
    users_.clear();
    for (std::size_t k = 1; k < n; ++k)
      if (!Trimmed(fields[k]).empty()) users_.push_back({fields[k]});
    SortUsers();
  }
}

void ChatManager::EnableChat() {
  Display.openButtonEnabled = true;
  Display.openButtonLabel = "Open Chat";
}

// Asks the server to enter and locks the button for the countdown. The panel is not opened here:
// that waits for the ChatEntered handler.
void ChatManager::Login() {
  if (AuthIAPStorage* server = Server()) server->EnterChat();
  Display.openButtonEnabled = false;
  Display.openButtonLabel = "Connecting";
  connectingLeft_ = kConnectingSeconds;
}

std::string_view ChatManager::OpenButtonWhyNot() const {
  // An empty text means the button can be pressed. This is tested first because EnableChat may
  // free the button while the countdown still runs.
  if (OpenButtonLive()) return {};
  return connectingLeft_ > 0 ? "Connecting to the chat: the button opens again in a few seconds"
                             : "The chat opens once the game server has answered";
}

// With a server, Display is not touched here: the ChatLeft handler set in Start makes the same two
// changes. They are made directly only when there is no server to leave.
void ChatManager::CloseChat() {
  if (AuthIAPStorage* server = Server()) {
    server->LeaveChat(false);
    return;
  }
  Display.openButtonShown = true;
  SetChatActive(false);
}

void ChatManager::ToggleChat() {
  if (OCF != nullptr)
    OCF->ChatOpening();
  else
    Display.windowShown = !Display.windowShown;
  // Reads the navigation's state back right away, so the window follows in the same call.
  Write();
}

void ChatManager::SetChatActive(bool active) { Display.loggedInShown = active; }

void ChatManager::Help() {
  // Appended without the literal flag, because the help text's own colour tags must apply.
  AppendMessage("Help", kHelpText, ChatMessage::MT_SYSTEM_INFO);
  Display.inputFocused = true;
}

std::string ChatManager::OwnName() const {
  const AuthIAPStorage* server = Server();
  std::string own = server != nullptr && server->UserName ? *server->UserName : std::string();
  own.erase(std::remove(own.begin(), own.end(), ' '), own.end());
  return AuthIAPStorage::NameCut(own, 17);
}

void ChatManager::Received(const ChatMessageIO& line) {
  // The comparison is exact, case included, and comes before the block test. The message type the
  // server gave is ignored for the player's own lines.
  if (line.user == OwnName()) {
    AppendMessage(line.user, line.message, ChatMessage::MT_SELF_NORMAL);
  } else if (NotBlocked(line.user)) {
    // A system line from the server is outside text too: its markup is shown, not applied.
    AppendMessage(line.user, line.message, line.mtype, line.mtype == ChatMessage::MT_SYSTEM_INFO);
  }
}

void ChatManager::AppendMessage(std::string username, std::string message, std::int32_t typeOfMessage, bool literal) {
  // Tested before the new line is added, so the list settles at 1,001: with 1,001 lines one goes,
  // leaving 1,000, and the new one makes 1,001 again.
  if (lines_.size() > kMaxLines) lines_.pop_front();
  lines_.push_back({std::move(username), std::move(message), typeOfMessage, literal});
  // Two counters, because ClearChat bumps only the revision: a reader can tell a new line from a
  // mere change.
  ++linesRevision_;
  ++linesAppended_;
}

bool ChatManager::NotBlocked(std::string_view name) const {
  return std::none_of(blocks_.begin(), blocks_.end(),
                      [&](const std::string& b) { return EqualsIgnoringCase(b, name); });
}

// Input not starting with "/" goes to the server as a chat line; the rest is matched against the
// commands below, which do not exclude each other. An unknown command, or one with too few words,
// stays in the field so the player can correct it. The input is focused again on each path.
void ChatManager::HandleInput(const std::string& input) {
  const std::string trimmed = Trimmed(input);
  std::string& field = Display.input;
  if (trimmed.empty()) {
    Display.inputFocused = true;
    return;
  }
  AuthIAPStorage* server = Server();
  if (!StartsWith(input, "/")) {
    // Shown once the server relays it back.
    if (server != nullptr) server->SendChatMessage(input);
    field.clear();
    Display.inputFocused = true;
    return;
  }
  // The words come from the trimmed text, so a trailing blank adds no empty word and n counts what
  // was typed: "/block " has one word and blocks nobody.
  const std::vector<std::string> w = Words(trimmed);
  const std::size_t n = w.size();
  // Every test that matches acts; the player's own words shown in a line are escaped like outside text.
  if (StartsWithIgnoringCase(input, "/clear")) {
    ClearChat();
    field.clear();
  }
  if (StartsWithIgnoringCase(input, "/block") && n >= 2) {
    AppendMessage("Blocked", w[1], ChatMessage::MT_SYSTEM_INFO, true);
    blocks_.push_back(w[1]);
    field.clear();
  }
  if (StartsWith(input, "/unblock")) {
    if (n >= 2) {
      AppendMessage("Unblocked", w[1], ChatMessage::MT_SYSTEM_INFO, true);
      if (auto it = std::find(blocks_.begin(), blocks_.end(), w[1]); it != blocks_.end()) blocks_.erase(it);
    }
    field.clear();
  }
  // Typed alone, "/unblockall" also matches the "/unblock" test above, but with a single word that
  // branch only clears the field; the list is emptied here.
  if (StartsWith(input, "/unblockall")) {
    AppendMessage("Unblocked All", "Chat was boring without some trolls.", ChatMessage::MT_SYSTEM_INFO);
    blocks_.clear();
    field.clear();
  }
  // Typed alone, this is one word, so the "/block" test above, which wants two, does not take it
  // for a name to block.
  if (StartsWith(input, "/blocklist")) {
    std::string list;
    for (const std::string& b : blocks_) list += b + ", ";
    AppendMessage("Blocks List", list, ChatMessage::MT_SYSTEM_INFO, true);
    field.clear();
  }
  // Only a local line results; nothing is sent. "/ban Bob 1d being rude" has Bob as word 1, 1d as
  // word 2 and the reason from word 3 on.
  if (StartsWithIgnoringCase(input, "/ban") && n >= 4) {
    AppendMessage(w[1], "(Not implemented) Ban " + w[1] + " for " + w[2] + " because " + WordsFrom(w, 3),
                  ChatMessage::MT_SELF_SENT);
    field.clear();
  }
  if (StartsWithIgnoringCase(input, "/silence") && n >= 2) {
    AppendMessage(w[1], "(Not implemented) Silence " + w[1] + " for " + (n == 2 ? std::string("1m") : w[2]),
                  ChatMessage::MT_SELF_SENT);
    field.clear();
  }
  if (StartsWithIgnoringCase(input, "/w") && n >= 2) {
    const std::string message = WordsFrom(w, 2);
    // The player's copy is shown at once and does not wait for the server, unlike an ordinary chat
    // line; it appears even when there is no server client.
    AppendMessage(w[1], message, ChatMessage::MT_SELF_SENT);
    if (server != nullptr) server->SendPrivateMessage(message, w[1]);
    field.clear();
  }
  if (StartsWithIgnoringCase(input, "/r") && n >= 2) {
    const std::string own = server != nullptr && server->UserName ? *server->UserName : std::string();
    const std::string password = n >= 3 ? WordsFrom(w, 2) : std::string();
    // The address matters only when a password was typed; a room without one is joined over any
    // connection.
    if (n >= 3 && server != nullptr && !server->SecureForCredentials()) {
      // The password may not go to this server: say so rather than claim a join.
      AppendMessage(own, "Not joining " + w[1] + ": the game server's address is not secure for a room password",
                    ChatMessage::MT_SYSTEM_INFO, true);
    } else {
      // The line says only that a password was given and never repeats it, since chat lines stay
      // on the screen and can be copied.
      AppendMessage(own, "Trying to join " + w[1] + (n >= 3 ? " with a password" : ""), ChatMessage::MT_SYSTEM_INFO,
                    true);
      if (server != nullptr) server->JoinRoom(w[1], password);
    }
    field.clear();
  }
  Display.inputFocused = true;
}

void ChatManager::WhisperTo(const std::string& name) {
  // Put in front of what is already typed, so a half-written line becomes the whisper's text: "hi"
  // and a click on Bob give "/w Bob hi".
  Display.input = "/w " + name + " " + Display.input;
  Display.inputFocused = true;
}

void ChatManager::ClickLine(std::size_t index, Button button) {
  // An index past the end is ignored: lines may have been cleared since the row was drawn.
  if (index >= lines_.size()) return;
  const ChatMessageData& line = lines_[index];
  if (button == Button::Right) {
    // Copies the stored text, not the label, so neither colour tags nor escapes end up in the
    // clipboard.
    if (services().clipboard != nullptr) services().clipboard->SetText(line.message);
  } else if (button == Button::Left &&
             (line.messageType == ChatMessage::MT_NORMAL || line.messageType == ChatMessage::MT_WHISPER)) {
    WhisperTo(line.username);
  }
}

void ChatManager::ClickUser(std::size_t index) {
  if (index < users_.size()) WhisperTo(users_[index].name);
}

void ChatManager::ClickRoom(std::size_t index) {
  if (index >= rooms_.size()) return;
  // Replaces the typed text, unlike a whisper click. Nothing is sent yet, so the player can add a
  // password before sending.
  Display.input = "/r " + rooms_[index].roomname;
  Display.inputFocused = true;
}

void ChatManager::SortUsers() {
  std::stable_sort(users_.begin(), users_.end(),
                   [](const ChatUserRow& a, const ChatUserRow& b) { return Before(a.name, b.name); });
}

void ChatManager::UpdatePlayers(const PlayerList& list) {
  // The message is a full list and replaces the old one; RoomJoined and RoomExit then change it
  // one user at a time.
  users_.clear();
  for (const PlayerData& p : list.players) users_.push_back({p.username});
  SortUsers();
}

void ChatManager::UpdateRooms(const RoomList& list) {
  rooms_.clear();
  for (const RoomData& r : list.rooms) rooms_.push_back({r.room, r.haspass, r.people});
  std::stable_sort(rooms_.begin(), rooms_.end(),
                   [](const ChatRoomRow& a, const ChatRoomRow& b) { return Before(a.roomname, b.roomname); });
}

// A room that is not in the list is ignored; no row is made for it.
void ChatManager::UpdateRoomCount(const std::string& room, std::int32_t people) {
  for (ChatRoomRow& r : rooms_)
    if (r.roomname == room) r.users = people;
}

void ChatManager::RoomJoined(const RoomJoinData& data) {
  users_.push_back({data.username});
  // Sorting after each addition keeps the order the window relies on; removing a row in RoomExit
  // cannot disturb it.
  SortUsers();
  UpdateRoomCount(data.room, data.people);
}

void ChatManager::RoomExit(const RoomJoinData& data) {
  // The room's row shows the new count whether or not the user's row was found.
  UpdateRoomCount(data.room, data.people);
  const auto it =
      std::find_if(users_.begin(), users_.end(), [&](const ChatUserRow& u) { return u.name == data.username; });
  // At most one row goes per exit, so if a name is listed twice the other row stays.
  if (it != users_.end()) users_.erase(it);
}

ChatManagerSocketIO* ChatManagerSocketIO::i() { return ManagerLookup::MyInstance(socketIoInstance); }

void ChatManagerSocketIO::ChatLogout() {
  Connected = false;
  LoggedIn = false;
  // There may be no chat window at this point; the flags are cleared and the server is told all
  // the same.
  if (ChatManager* chat = ChatManager::i()) chat->ShowLoggedOut();
  if (auto* server = dynamic_cast<AuthIAPStorage*>(&ServerLink::Of(runtime()).Client())) server->LeaveChat(false);
}

void ShowChatControls::Attach(ui::Element& area, ui::Element& shown, platform::ILog& log) {
  // The handlers hold what they need themselves: they may outlive this object.
  button = shown.Ref();
  // Hidden before the handlers are set, so the button first appears when the pointer enters the
  // area.
  shown.active = false;
  area.On(ui::PointerEventType::Enter, [target = button, &log](const ui::PointerEvent&) {
    ui::Show(target, true);
    log.Info("We could show chat controls");
  });
  area.On(ui::PointerEventType::Exit, [target = button](const ui::PointerEvent&) { ui::Show(target, false); });
  shown.On(ui::PointerEventType::Click, [&log](const ui::PointerEvent&) { log.Info("Button clicked: "); });
}

}  // namespace vork
