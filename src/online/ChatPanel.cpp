#include "online/ChatPanel.h"

#include <string>

#include "core/screen/GameScreen.h"
#include "core/screen/ScreenStyle.h"
#include "online/ChatManager.h"
#include "platform/WeakCall.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/ElementWrites.h"
#include "ui/InputField.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace vork::ChatPanel {
namespace {

constexpr const char* kLayer = "ChatLayer";

std::string Numbered(const char* stem, int k) { return stem + std::to_string(k); }

}  // namespace

void Build(ui::Element& layer) {
  auto& window = layer.Add<ui::Panel>("ChatWindow", ui::Rect::Anchored({1, 0.5f}, {1, 0.5f}, -16, 20, 640, 480),
                                      ui::PanelStyle::Window, "Chat");
  window.Add<ui::Button>("ChatHideButton", ui::Rect::Anchored({1, 0}, {1, 0}, -10, 8, 70, 30), "Hide",
                         ui::ButtonStyle::Secondary);
  window.Add<ui::Button>("ChatLoginButton", ui::Rect::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, 0, 0, 200, 44), "Open Chat",
                         ui::ButtonStyle::Primary);
  auto& in = window.Add<ui::Panel>("ChatLoggedInPanel", ui::Rect::Fill(10, 44, 10, 10), ui::PanelStyle::Clear);
  for (int k = 0; k < kShownLines; ++k) {
    auto& line = in.Add<ui::Label>(Numbered("ChatLine", k), ui::Rect::At(0, k * 28.0f, 420, 26), "", 14);
    line.wrap = false;
  }
  auto& usersCaption = in.Add<ui::Label>("ChatUsersCaption", ui::Rect::At(432, 0, 180, 20), "Users", 13);
  usersCaption.color = screen::kDimText;
  for (int k = 0; k < kShownUsers; ++k)
    in.Add<ui::Button>(Numbered("ChatUser", k), ui::Rect::At(432, 22 + k * 24.0f, 180, 22), "",
                       ui::ButtonStyle::Secondary);
  auto& roomsCaption = in.Add<ui::Label>("ChatRoomsCaption", ui::Rect::At(432, 238, 180, 20), "Rooms", 13);
  roomsCaption.color = screen::kDimText;
  for (int k = 0; k < kShownRooms; ++k)
    in.Add<ui::Button>(Numbered("ChatRoom", k), ui::Rect::At(432, 260 + k * 24.0f, 180, 22), "",
                       ui::ButtonStyle::Secondary);
  in.Add<ui::InputField>("ChatInput", ui::Rect::At(0, 388, 300, 34), "say something, or /help");
  in.Add<ui::Button>("ChatSendButton", ui::Rect::At(306, 388, 70, 34), "Send", ui::ButtonStyle::Primary);
  in.Add<ui::Button>("ChatHelpButton", ui::Rect::At(382, 388, 50, 34), "?", ui::ButtonStyle::Secondary);
  in.Add<ui::Button>("ChatLeaveButton", ui::Rect::At(438, 388, 174, 34), "Leave chat", ui::ButtonStyle::Secondary);
  in.active = false;
  window.active = false;
}

Binding::Binding(ui::Element& layer) {
  const ui::Binder b(layer, "ChatManager");
  window = b.Bind<ui::Panel>("ChatWindow").Ref();
  hide = b.Bind<ui::Button>("ChatHideButton").Ref();
  loginButton = b.Bind<ui::Button>("ChatLoginButton").Ref();
  loggedIn = b.Bind<ui::Panel>("ChatLoggedInPanel").Ref();
  for (int k = 0; k < kShownLines; ++k) lines[k] = b.Bind<ui::Label>(Numbered("ChatLine", k)).Ref();
  for (int k = 0; k < kShownUsers; ++k) users[k] = b.Bind<ui::Button>(Numbered("ChatUser", k)).Ref();
  for (int k = 0; k < kShownRooms; ++k) rooms[k] = b.Bind<ui::Button>(Numbered("ChatRoom", k)).Ref();
  input = b.Bind<ui::InputField>("ChatInput").Ref();
  send = b.Bind<ui::Button>("ChatSendButton").Ref();
  help = b.Bind<ui::Button>("ChatHelpButton").Ref();
  leave = b.Bind<ui::Button>("ChatLeaveButton").Ref();
}

std::shared_ptr<const Binding> Bind(ChatManager& chat, screen::GameScreen& screen) {
  ui::Element& layer = screen.FrameBinder("ChatManager").Bind<ui::Element>(kLayer);
  if (layer.Children().empty()) Build(layer);
  auto binding = std::make_shared<const Binding>(layer);
  ui::OnClick(binding->hide, platform::WeakCall(&chat, &ChatManager::ToggleChat));
  ui::OnClick(binding->loginButton, platform::WeakCall(&chat, &ChatManager::Login));
  ui::OnClick(binding->send, platform::WeakCall(&chat, &ChatManager::SendClicked));
  ui::OnClick(binding->help, platform::WeakCall(&chat, &ChatManager::Help));
  ui::OnClick(binding->leave, platform::WeakCall(&chat, &ChatManager::CloseChat));
  for (int k = 0; k < kShownUsers; ++k)
    ui::OnClick(binding->users[k], platform::WeakCall(&chat, &ChatManager::ClickShownUser, k));
  for (int k = 0; k < kShownRooms; ++k)
    ui::OnClick(binding->rooms[k], platform::WeakCall(&chat, &ChatManager::ClickShownRoom, k));
  for (int k = 0; k < kShownLines; ++k)
    if (ui::Element* line = binding->lines[k].get())
      line->On(ui::PointerEventType::Click, platform::WeakCall(&chat, [k](ChatManager& c, const ui::PointerEvent& e) {
                 c.ClickShownLine(k, e.button == ui::PointerButton::Right  ? ChatManager::Button::Right
                                     : e.button == ui::PointerButton::Left ? ChatManager::Button::Left
                                                                           : ChatManager::Button::Other);
               }));
  if (auto* field = ui::As<ui::InputField>(binding->input)) {
    field->onValueChanged =
        platform::WeakCall(&chat, [](ChatManager& c, const std::string& t) { c.Display.input = t; });
    field->onSubmit = platform::WeakCall(&chat, [](ChatManager& c, const std::string& t) { c.HandleInput(t); });
  }
  return binding;
}

void Write(const Binding& b, const ChatManager& chat) {
  const ChatDisplay& d = chat.Display;
  ui::Show(b.window, d.windowShown);
  if (!d.windowShown) return;  // nothing is drawn for a hidden window
  ui::Show(b.loginButton, d.openButtonShown);
  if (auto* button = ui::As<ui::Button>(b.loginButton)) {
    button->interactable = d.openButtonEnabled;
    button->Caption().SetText(d.openButtonLabel);
  }
  ui::Show(b.loggedIn, d.loggedInShown);
  if (!d.loggedInShown) return;
  const std::size_t first = chat.FirstShownLine();
  for (int k = 0; k < kShownLines; ++k) {
    const std::size_t at = first + static_cast<std::size_t>(k);
    const std::optional<std::string> label =
        at < chat.Lines().size() ? ChatMessage::Label(chat.Lines()[at]) : std::optional<std::string>();
    ui::SetText(b.lines[k], label.value_or(""));
  }
  for (int k = 0; k < kShownUsers; ++k) {
    const bool shown = static_cast<std::size_t>(k) < chat.users().size();
    ui::Show(b.users[k], shown);
    if (auto* button = ui::As<ui::Button>(b.users[k]); shown && button != nullptr)
      button->Caption().SetText(chat.users()[k].Label());
  }
  for (int k = 0; k < kShownRooms; ++k) {
    const bool shown = static_cast<std::size_t>(k) < chat.rooms().size();
    ui::Show(b.rooms[k], shown);
    if (auto* button = ui::As<ui::Button>(b.rooms[k]); shown && button != nullptr)
      button->Caption().SetText(chat.rooms()[k].Label());
  }
  if (auto* field = ui::As<ui::InputField>(b.input); field != nullptr && field->Text() != d.input)
    field->SetTextWithoutNotify(d.input);
}

bool FocusInput(const Binding& b) {
  auto* field = ui::As<ui::InputField>(b.input);
  if (field == nullptr) return false;
  ui::Element* root = field;
  while (root->Parent() != nullptr) root = root->Parent();
  auto* canvas = dynamic_cast<ui::Canvas*>(root);
  if (canvas == nullptr) return false;
  canvas->Focus(field);
  field->CaretEnd();  // also when it had the keyboard already: a whisper click put a name before the text
  return canvas->FocusedField() == field;
}

}  // namespace vork::ChatPanel
