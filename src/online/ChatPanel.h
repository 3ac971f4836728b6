// The chat window (the game screen's "ChatLayer"): the open button, the player's name and account string,
// and while in the chat the lines, the room's users, the rooms and the input with its buttons. The three
// lists scroll through everything the chat holds (wheel or drag); each keeps labels only for the rows in
// sight, a pool that is re-bound as the view moves. A line's height follows its text, long lines wrap.
// ChatManager builds the window the first time it binds and writes it every frame.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/Element.h"

namespace vork {

class ChatManager;
struct ChatMessageData;
namespace screen {
class GameScreen;
}

namespace ChatPanel {

// The pools: enough rows to fill each list's view with the shortest rows, and one more.
inline constexpr int kShownLines = 19, kShownUsers = 10, kShownRooms = 6;
inline constexpr float kLinesWidth = 420, kLinesHeight = 380, kLineFontSize = 14, kRowHeight = 24;

// The height a line's label takes: its text lines, long ones wrapped at the list's width (a width per
// character that errs on the wide side; the label shrinks its text rather than overflow).
float LineHeight(const ChatMessageData& line);

void Build(ui::Element& layer);

// Which item each pooled row shows (-1: none), as the last Write bound them.
struct ShownRows {
  std::array<int, kShownLines> lines{};
  std::array<int, kShownUsers> users{};
  std::array<int, kShownRooms> rooms{};
  std::uint64_t linesRevision = ~0ull, linesAppended = ~0ull;
  std::vector<float> lineTops;  // each line's top in the list, and the end last
};

class Binding {
 public:
  explicit Binding(ui::Element& layer);
  ui::ElementRef window, loginButton, loggedIn, input, send, help, leave, hide, userName, credentials;
  ui::ElementRef lineView, lineTop, lineBottom, userView, userTop, userBottom, roomView, roomTop, roomBottom;
  std::array<ui::ElementRef, kShownLines> lines;
  std::array<ui::ElementRef, kShownUsers> users;
  std::array<ui::ElementRef, kShownRooms> rooms;
  std::shared_ptr<ShownRows> shown = std::make_shared<ShownRows>();
};

// Builds the window when it is not there yet, binds it and sets the controls' handlers.
std::shared_ptr<const Binding> Bind(ChatManager& chat, screen::GameScreen& screen);
void Write(const Binding& b, const ChatManager& chat);
// Gives the input the keyboard with the caret at its end (false when it is not on a canvas or not shown).
bool FocusInput(const Binding& b);

}  // namespace ChatPanel
}  // namespace vork
