// The chat window (the game screen's "ChatLayer"): the open button, and while in the chat the last lines,
// the room's users, the rooms and the input with its buttons. ChatManager builds it the first time it binds
// and writes it every frame; only the lines in sight have labels.
#pragma once

#include <array>
#include <memory>

#include "ui/Element.h"

namespace vork {

class ChatManager;
namespace screen {
class GameScreen;
}

namespace ChatPanel {

inline constexpr int kShownLines = 12, kShownUsers = 9, kShownRooms = 5;

void Build(ui::Element& layer);

class Binding {
 public:
  explicit Binding(ui::Element& layer);
  ui::ElementRef window, loginButton, loggedIn, input, send, help, leave, hide;
  std::array<ui::ElementRef, kShownLines> lines;
  std::array<ui::ElementRef, kShownUsers> users;
  std::array<ui::ElementRef, kShownRooms> rooms;
};

// Builds the window when it is not there yet, binds it and sets the controls' handlers.
std::shared_ptr<const Binding> Bind(ChatManager& chat, screen::GameScreen& screen);
void Write(const Binding& b, const ChatManager& chat);
// Gives the input the keyboard with the caret at its end (false when it is not on a canvas or not shown).
bool FocusInput(const Binding& b);

}  // namespace ChatPanel
}  // namespace vork
