// ChatManager: the chat window of the game scene. It keeps the lines shown (at most 1,001, oldest dropped),
// the users of the room and the list of rooms, both sorted, and a block list that lives as long as the scene;
// nothing of it is saved. Everything typed goes to the game server through AuthIAPStorage. Every text that
// came from outside (names, lines, room names, the server's system lines) is shown with its "<" as plain
// characters, so markup in a label comes only from the game's own texts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "online/SceneLinks.h"
#include "online/ServerRecords.h"
#include "platform/Component.h"
#include "platform/Flow.h"
#include "ui/Element.h"

namespace vork {

namespace online {
class AuthIAPStorage;
}
namespace platform {
class ILog;
}
class OpenCloseFeature;
struct GameSceneManagers;
namespace ChatPanel {
class Binding;
}

struct ChatMessageData {
  std::string username, message;  // as received or typed: a right click copies the message as it is
  std::int32_t messageType = 0;
  bool literal = false;  // a system line of outside text or the player's words: its markup is shown, not applied
};

// The message types of a chat line.
namespace ChatMessage {
inline constexpr std::int32_t MT_NORMAL = 0, MT_WHISPER = 1, MT_SYSTEM_INFO = 2, MT_SELF_SENT = 3, MT_SELF_NORMAL = 4;
// The line's rich-text label; a line of an unknown type shows nothing.
std::optional<std::string> Label(const ChatMessageData& line);
}  // namespace ChatMessage

// The text as it is, each "<" shown and opening no tag.
inline constexpr std::size_t kChatChars = 1000;  // the most of one chat text a line shows
std::string StripLessThan(std::string_view text);

struct ChatRoomRow {
  std::string roomname, hasPass;
  std::int32_t users = 0;
  std::string Label() const;  // name, " ", "(Pass)" or nothing, " ", the count
};
struct ChatUserRow {
  std::string name;  // as the server sent it
  std::string Label() const { return StripLessThan(name); }
};

struct ChatDisplay {
  bool windowShown = false;    // the whole chat window
  bool loggedInShown = false;  // the part shown while in the chat
  bool openButtonShown = true, openButtonEnabled = false;
  std::string openButtonLabel = "Open Chat";
  std::string input;
  bool inputFocused = false;
};

class ChatManager : public platform::Component {
 public:
  static constexpr std::size_t kMaxLines = 1000;  // more than this: the oldest goes before the next is added
  static constexpr float kConnectingSeconds = 5;

  static ChatManager* i();

  void SetSceneReferences(const GameSceneManagers& m);
  void Start() override;  // takes the server client's chat calls and binds the window when there is a screen
  void Update(float deltaTime) override;
  void OnDestroy() override;

  // ---- the window's controls ----
  void Login();  // enter the chat ("Connecting" for 5 s): the open button, and the sign-in after a reconnection
  // The open button takes a press from the server client's EnableChat until a press starts connecting; it is
  // drawn disabled otherwise, and a press then changes nothing.
  bool OpenButtonLive() const { return Display.openButtonEnabled; }
  void PressOpen() {
    if (OpenButtonLive()) Login();
  }
  std::string_view OpenButtonWhyNot() const;
  platform::Flow Login2();  // waits a second, nothing more
  void CloseChat();         // leave it for good
  void ToggleChat();
  void SetChatActive(bool active);
  void SendClicked() { HandleInput(Display.input); }
  void HandleInput(const std::string& input);
  void Help();
  void ClearChat() {
    lines_.clear();
    ++linesRevision_;
  }
  // A click on a shown line: the right button copies its text, the left one whispers to a player's line.
  enum class Button { Left, Right, Other };
  void ClickLine(std::size_t index, Button button);
  void ClickUser(std::size_t index);  // whisper to that user
  void ClickRoom(std::size_t index);  // "/r" and the room's name in the input

  // ---- from the server ----
  void Received(const online::ChatMessageIO& line);
  void UpdatePlayers(const online::PlayerList& list);
  void UpdateRooms(const online::RoomList& list);
  void RoomJoined(const online::RoomJoinData& data);
  void RoomExit(const online::RoomJoinData& data);
  void EnableChat();
  // The chat as left by a logout: the open button shows, the in-chat panel hides.
  void ShowLoggedOut();

  // The older text-line format: lines of fields split at SEP, handled once a frame, oldest first. Nothing in
  // this build fills the queue; a transport speaking that format would.
  void HandleQueuedLine(const std::string& line);
  std::deque<std::string> chatQueue;
  std::string SEP = "\x08";  // one character

  void AppendMessage(std::string username, std::string message, std::int32_t typeOfMessage, bool literal = false);
  bool NotBlocked(std::string_view name) const;

  const std::deque<ChatMessageData>& Lines() const { return lines_; }
  std::uint64_t LinesRevision() const { return linesRevision_; }  // bumped by every change of the lines
  std::uint64_t LinesAppended() const { return linesAppended_; }  // bumped by every line added
  const std::vector<ChatUserRow>& users() const { return users_; }
  const std::vector<ChatRoomRow>& rooms() const { return rooms_; }
  const std::vector<std::string>& blocks() const { return blocks_; }

  ChatDisplay Display;
  // The help text, shown as a system line from "Help".
  static const std::string kHelpText;

 private:
  online::AuthIAPStorage* Server() const;
  std::string OwnName() const;  // the player's name as the server relays it: no blanks, at most 17 characters
  void WhisperTo(const std::string& name);
  void UpdateRoomCount(const std::string& room, std::int32_t people);
  void SortUsers();
  void Write();

  std::deque<ChatMessageData> lines_;
  std::uint64_t linesRevision_ = 0, linesAppended_ = 0;
  online::UsernameText nameLabel_;
  std::vector<ChatUserRow> users_;
  std::vector<ChatRoomRow> rooms_;
  std::vector<std::string> blocks_;
  float connectingLeft_ = 0;        // the open button says "Connecting" while this runs
  OpenCloseFeature* OCF = nullptr;  // the navigation keeps whether the window is open
  std::shared_ptr<const ChatPanel::Binding> screen_;
};

// The chat of an older socket transport, kept as a stub: its logout leaves the chat as ChatManager's does.
class ChatManagerSocketIO : public platform::Component {
 public:
  static ChatManagerSocketIO* i();
  void ChatLogout();  // clears the flags, shows the open button, hides the in-chat panel, leaves the chat
  void Login() { Connecting = false; }
  void initConnection() {}
  bool Connected = false, LoggedIn = false, Connecting = true;
};

// A button that shows only while the pointer is over it; its click is only logged.
class ShowChatControls {
 public:
  // Hooks `area`'s pointer enter and exit to show and hide `button`, hidden at first.
  void Attach(ui::Element& area, ui::Element& button, platform::ILog& log);  // `log` outlives the elements
  ui::ElementRef button;
};

}  // namespace vork
