/*
 * Draws the chat window and keeps it in step with a ChatManager. Build creates the elements under
 * fixed names, Binding looks the same names up and holds references to them, and Bind joins the
 * two and routes clicks and typing back to the manager. Write copies the manager's state into the
 * bound elements, with Window choosing from the scroll offset which items the pooled rows show.
 * The click handlers and Write share one ShownRows record, so a click on a pooled row reaches the
 * item last written to it. Write and FocusInput need a Binding, so Bind has to come first.
 */
#include "online/ChatPanel.h"

#include <algorithm>
#include <cmath>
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
#include "ui/LayoutGroup.h"
#include "ui/Panel.h"
#include "ui/RichText.h"
#include "ui/ScrollView.h"

namespace vork::ChatPanel {
namespace {

constexpr const char* kLayer = "ChatLayer";
constexpr float kCharWidth = 0.6f;  // of the font size: wider than most glyphs, so a wrap is rarely missed

std::string Numbered(const char* stem, int k) { return stem + std::to_string(k); }

// Counts UTF-8 characters rather than bytes: a continuation byte has the bit pattern 10xxxxxx and
// is skipped, so a two-byte accented letter counts once.
std::size_t Characters(std::string_view text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// A scroll view whose column is a spacer, the pooled rows, a spacer: the spacers stand for the rows out of sight.
ui::ScrollView& List(ui::Element& parent, const std::string& name, ui::Rect rect) {
  auto& view = parent.Add<ui::ScrollView>(name, rect);
  view.Content().spacing = {0, 0};  // the rows' tops are worked out without gaps
  view.Content().Add<ui::Element>(name + "Top", ui::Rect::Sized(rect.size.x, 0));
  return view;
}

// Ends a list begun with List. It has to be called after the pooled rows are added, since the
// children's order puts this spacer below them.
void Bottom(ui::ScrollView& view, const std::string& name, float width) {
  view.Content().Add<ui::Element>(name + "Bottom", ui::Rect::Sized(width, 0));
}

void SetHeight(const ui::ElementRef& e, float h) {
  if (ui::Element* el = e.get()) el->rect.size.y = h;
}

// Binds the pool to the rows in sight of a list whose row k starts at tops[k] (tops has one entry more).
template <std::size_t N, class Fill>
void Window(const ui::ElementRef& viewRef, const ui::ElementRef& top, const ui::ElementRef& bottom,
            const std::array<ui::ElementRef, N>& pool, std::array<int, N>& shown, const std::vector<float>& tops,
            Fill fill) {
  // Without a view the offset and height are both 0, so no row starts inside the view and the
  // whole pool ends up hidden.
  auto* view = ui::As<ui::ScrollView>(viewRef);
  const float offset = view != nullptr ? view->Scroll().Offset().y : 0;
  const float viewHeight = view != nullptr ? view->rect.size.y : 0;
  // An empty list still has the single entry 0 in tops, which gives a count of 0. A tops without
  // entries is not allowed, as back() and the lookup of first need one.
  const int count = static_cast<int>(tops.size()) - 1;
  // The first row whose bottom is below the view's top.
  int first = static_cast<int>(std::upper_bound(tops.begin() + 1, tops.end(), offset) - (tops.begin() + 1));
  // With rows 24 high and an offset of 50, the bottoms are 24, 48, 72, so first is 2 and the top
  // spacer becomes 48. An offset past the end gives first == count: no row is bound and the top
  // spacer takes the full height.
  first = std::clamp(first, 0, std::max(count, 0));
  SetHeight(top, tops[static_cast<std::size_t>(first)]);
  int k = 0;
  // Ends at the pool's size, at the last item or at the first row that starts at or below the
  // view's lower edge. For the users' view, 216 high, an offset of 50 reaches to 266 and binds
  // rows 2 to 11, which uses all ten pooled rows.
  for (;
       k < static_cast<int>(N) && first + k < count && tops[static_cast<std::size_t>(first + k)] < offset + viewHeight;
       ++k) {
    const int item = first + k;
    shown[static_cast<std::size_t>(k)] = item;
    ui::Show(pool[static_cast<std::size_t>(k)], true);
    // The row gets the full distance to the next top, replacing the height it was built with. Any
    // other height would shift the rows below it away from their tops.
    SetHeight(pool[static_cast<std::size_t>(k)],
              tops[static_cast<std::size_t>(item + 1)] - tops[static_cast<std::size_t>(item)]);
    fill(pool[static_cast<std::size_t>(k)], item);
  }
  const float end = tops[static_cast<std::size_t>(first + k)];
  // Pooled rows left over are hidden and marked -1, the value on which the click handlers do
  // nothing.
  for (int j = k; j < static_cast<int>(N); ++j) {
    shown[static_cast<std::size_t>(j)] = -1;
    ui::Show(pool[static_cast<std::size_t>(j)], false);
  }
  // Top spacer, bound rows and bottom spacer add up to tops.back(), so the scrollable height stays
  // the same while the pool moves through the list.
  SetHeight(bottom, tops.back() - end);
}

// Three items give 0, 24, 48, 72, and no items give just 0, the one entry Window needs.
std::vector<float> EvenTops(std::size_t count) {
  std::vector<float> tops(count + 1);
  for (std::size_t k = 0; k <= count; ++k) tops[k] = static_cast<float>(k) * kRowHeight;
  return tops;
}

}  // namespace

// Walks the label's runs, collecting the width and the largest font size of the current text line,
// and adds that line's height when the next one begins.
float LineHeight(const ChatMessageData& line) {
  const std::optional<std::string> label = ChatMessage::Label(line);
  if (!label) return kLineFontSize * 1.25f;
  const ui::RichText runs = ui::ParseRichText(*label, kLineFontSize);
  float height = 0, lineSize = 0, lineWidth = 0;
  // Closes the collected text line and resets its size and width. At size 14 a character counts as
  // 8.4 wide, so 120 characters make 1008, which is 2.4 list widths and so 3 rows, or 52.5 in
  // height. A line without text still takes one row.
  const auto endLine = [&] {
    const float size = lineSize > 0 ? lineSize : kLineFontSize;
    const float rows = std::max(1.0f, std::ceil(lineWidth / kLinesWidth));
    height += rows * size * 1.25f;
    lineSize = lineWidth = 0;
  };
  bool any = false;
  for (const ui::TextRun& run : runs.runs) {
    // A line break on the very first run closes nothing, as no text line precedes it; without this
    // test the label would gain an empty row at the top.
    if (run.newLine && any) endLine();
    any = true;
    const float size = run.size > 0 ? run.size : kLineFontSize;
    lineSize = std::max(lineSize, size);
    lineWidth += static_cast<float>(Characters(run.text)) * size * kCharWidth;
  }
  // The last text line has no break after it and is closed here. A label that parses to no runs
  // also gets its one row this way.
  endLine();
  return height + 4;
}

// Creates the elements with the window, the logged-in panel and the pooled rows all inactive;
// Write turns on what the display state asks for. The names given here are the ones Binding looks
// up, so the two must change together.
void Build(ui::Element& layer) {
  auto& window = layer.Add<ui::Panel>("ChatWindow", ui::Rect::Anchored({1, 0.5f}, {1, 0.5f}, -16, 20, 640, 480),
                                      ui::PanelStyle::Window, "Chat");
  window.Add<ui::Button>("ChatHideButton", ui::Rect::Anchored({1, 0}, {1, 0}, -10, 8, 70, 30), "Hide",
                         ui::ButtonStyle::Secondary);
  window.Add<ui::Label>("ChatUserName", ui::Rect::At(120, 10, 200, 26), "", 14);
  auto& account = window.Add<ui::Label>("ChatCredentials", ui::Rect::At(330, 10, 220, 26), "", 13);
  account.color = screen::kDimText;
  window.Add<ui::Button>("ChatLoginButton", ui::Rect::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, 0, 0, 200, 44), "Open Chat",
                         ui::ButtonStyle::Primary);
  auto& in = window.Add<ui::Panel>("ChatLoggedInPanel", ui::Rect::Fill(10, 44, 10, 10), ui::PanelStyle::Clear);

  auto& lines = List(in, "ChatLines", ui::Rect::At(0, 0, kLinesWidth, kLinesHeight));
  for (int k = 0; k < kShownLines; ++k) {
    auto& line =
        lines.Content().Add<ui::Label>(Numbered("ChatLine", k), ui::Rect::Sized(kLinesWidth, 20), "", kLineFontSize);
    line.wrap = true;
    line.shrinkToFit = true;
    line.vAlign = ui::VAlign::Top;
    line.active = false;
  }
  Bottom(lines, "ChatLines", kLinesWidth);

  auto& usersCaption = in.Add<ui::Label>("ChatUsersCaption", ui::Rect::At(432, 0, 180, 20), "Users", 13);
  usersCaption.color = screen::kDimText;
  auto& users = List(in, "ChatUsers", ui::Rect::At(432, 22, 180, 9 * kRowHeight));
  for (int k = 0; k < kShownUsers; ++k)
    users.Content()
        .Add<ui::Button>(Numbered("ChatUser", k), ui::Rect::Sized(180, kRowHeight - 2), "", ui::ButtonStyle::Secondary)
        .active = false;
  Bottom(users, "ChatUsers", 180);

  auto& roomsCaption = in.Add<ui::Label>("ChatRoomsCaption", ui::Rect::At(432, 238, 180, 20), "Rooms", 13);
  roomsCaption.color = screen::kDimText;
  auto& rooms = List(in, "ChatRooms", ui::Rect::At(432, 260, 180, 5 * kRowHeight));
  for (int k = 0; k < kShownRooms; ++k)
    rooms.Content()
        .Add<ui::Button>(Numbered("ChatRoom", k), ui::Rect::Sized(180, kRowHeight - 2), "", ui::ButtonStyle::Secondary)
        .active = false;
  Bottom(rooms, "ChatRooms", 180);

  in.Add<ui::InputField>("ChatInput", ui::Rect::At(0, 388, 300, 34), "say something, or /help");
  in.Add<ui::Button>("ChatSendButton", ui::Rect::At(306, 388, 70, 34), "Send", ui::ButtonStyle::Primary);
  in.Add<ui::Button>("ChatHelpButton", ui::Rect::At(382, 388, 50, 34), "?", ui::ButtonStyle::Secondary);
  in.Add<ui::Button>("ChatLeaveButton", ui::Rect::At(438, 388, 174, 34), "Leave chat", ui::ButtonStyle::Secondary);
  in.active = false;
  window.active = false;
}

// Finds the elements by the names Build gave them, so the window must already be in the layer. The
// numbered names run over the same pool sizes as in Build.
Binding::Binding(ui::Element& layer) {
  const ui::Binder b(layer, "ChatManager");
  window = b.Bind<ui::Panel>("ChatWindow").Ref();
  hide = b.Bind<ui::Button>("ChatHideButton").Ref();
  userName = b.Bind<ui::Label>("ChatUserName").Ref();
  credentials = b.Bind<ui::Label>("ChatCredentials").Ref();
  loginButton = b.Bind<ui::Button>("ChatLoginButton").Ref();
  loggedIn = b.Bind<ui::Panel>("ChatLoggedInPanel").Ref();
  lineView = b.Bind<ui::ScrollView>("ChatLines").Ref();
  lineTop = b.Bind<ui::Element>("ChatLinesTop").Ref();
  lineBottom = b.Bind<ui::Element>("ChatLinesBottom").Ref();
  userView = b.Bind<ui::ScrollView>("ChatUsers").Ref();
  userTop = b.Bind<ui::Element>("ChatUsersTop").Ref();
  userBottom = b.Bind<ui::Element>("ChatUsersBottom").Ref();
  roomView = b.Bind<ui::ScrollView>("ChatRooms").Ref();
  roomTop = b.Bind<ui::Element>("ChatRoomsTop").Ref();
  roomBottom = b.Bind<ui::Element>("ChatRoomsBottom").Ref();
  for (int k = 0; k < kShownLines; ++k) lines[k] = b.Bind<ui::Label>(Numbered("ChatLine", k)).Ref();
  for (int k = 0; k < kShownUsers; ++k) users[k] = b.Bind<ui::Button>(Numbered("ChatUser", k)).Ref();
  for (int k = 0; k < kShownRooms; ++k) rooms[k] = b.Bind<ui::Button>(Numbered("ChatRoom", k)).Ref();
  input = b.Bind<ui::InputField>("ChatInput").Ref();
  send = b.Bind<ui::Button>("ChatSendButton").Ref();
  help = b.Bind<ui::Button>("ChatHelpButton").Ref();
  leave = b.Bind<ui::Button>("ChatLeaveButton").Ref();
  // The arrays start out as zeros, and 0 is a real item index. Filling them with -1 makes a click
  // before the first Write find no item.
  shown->lines.fill(-1);
  shown->users.fill(-1);
  shown->rooms.fill(-1);
}

std::shared_ptr<const Binding> Bind(ChatManager& chat, screen::GameScreen& screen) {
  ui::Element& layer = screen.FrameBinder("ChatManager").Bind<ui::Element>(kLayer);
  // A layer that already has children is taken as built, so binding again reuses its elements
  // instead of adding a second window.
  if (layer.Children().empty()) Build(layer);
  auto binding = std::make_shared<const Binding>(layer);
  // The handlers hold the record itself, not the Binding, so it stays alive for as long as any of
  // them does.
  const std::shared_ptr<ShownRows> shown = binding->shown;
  ui::OnClick(binding->hide, platform::WeakCall(&chat, &ChatManager::ToggleChat));
  ui::OnClick(binding->loginButton, platform::WeakCall(&chat, &ChatManager::PressOpen));
  ui::OnClick(binding->send, platform::WeakCall(&chat, &ChatManager::SendClicked));
  ui::OnClick(binding->help, platform::WeakCall(&chat, &ChatManager::Help));
  ui::OnClick(binding->leave, platform::WeakCall(&chat, &ChatManager::CloseChat));
  // A row's click goes to the item it shows now; a row showing nothing is hidden.
  for (int k = 0; k < kShownUsers; ++k)
    ui::OnClick(binding->users[k], platform::WeakCall(&chat, [shown, k](ChatManager& c) {
                  // The pool index k is fixed while its item changes: with the list scrolled to
                  // 50, row 0 stands for user 2. The item index dates from the last Write.
                  if (shown->users[k] >= 0) c.ClickUser(static_cast<std::size_t>(shown->users[k]));
                }));
  for (int k = 0; k < kShownRooms; ++k)
    ui::OnClick(binding->rooms[k], platform::WeakCall(&chat, [shown, k](ChatManager& c) {
                  if (shown->rooms[k] >= 0) c.ClickRoom(static_cast<std::size_t>(shown->rooms[k]));
                }));
  for (int k = 0; k < kShownLines; ++k)
    if (ui::Element* line = binding->lines[k].get())
      line->On(ui::PointerEventType::Click,
               platform::WeakCall(&chat, [shown, k](ChatManager& c, const ui::PointerEvent& e) {
                 // Lines listen for the pointer event itself because ClickLine also needs to know
                 // which mouse button was used.
                 if (shown->lines[k] < 0) return;
                 c.ClickLine(static_cast<std::size_t>(shown->lines[k]),
                             e.button == ui::PointerButton::Right  ? ChatManager::Button::Right
                             : e.button == ui::PointerButton::Left ? ChatManager::Button::Left
                                                                   : ChatManager::Button::Other);
               }));
  if (auto* field = ui::As<ui::InputField>(binding->input)) {
    // Typed text goes into Display.input at once. Write compares the field with that value, so
    // without this handler it would put the old text back over what the player typed.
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
  ui::SetLive(b.loginButton, chat.OpenButtonLive(), chat.OpenButtonWhyNot());
  ui::SetCaption(b.loginButton, d.openButtonLabel);
  ui::Show(b.loggedIn, d.loggedInShown);
  if (!d.loggedInShown) return;

  // The Binding is const, but the record behind its pointer is not: it carries the bound items and
  // line tops from one Write to the next.
  ShownRows& shown = *b.shown;
  // The lines' heights are worked out again only when the lines changed; a new line brings the view to it.
  if (shown.linesRevision != chat.LinesRevision()) {
    shown.linesRevision = chat.LinesRevision();
    shown.lineTops.assign(1, 0.0f);
    // Each entry adds one line's height to the one before: heights of 21.5 and 39 give 0, 21.5,
    // 60.5.
    for (const ChatMessageData& line : chat.Lines()) shown.lineTops.push_back(shown.lineTops.back() + LineHeight(line));
    // Only an append moves the view. Lines that change without one leave the player's scroll
    // position alone.
    if (shown.linesAppended != chat.LinesAppended())
      if (auto* view = ui::As<ui::ScrollView>(b.lineView)) view->Scroll().SetVerticalNormalized(0);
    shown.linesAppended = chat.LinesAppended();
  }
  // Runs even when the lines are unchanged, because the scroll offset may have moved. The items
  // index chat.Lines(), so a change to the lines must also change LinesRevision, or lineTops no
  // longer matches them.
  Window(b.lineView, b.lineTop, b.lineBottom, b.lines, shown.lines, shown.lineTops,
         [&](const ui::ElementRef& row, int item) {
           ui::SetText(row, ChatMessage::Label(chat.Lines()[static_cast<std::size_t>(item)]).value_or(""));
         });
  Window(b.userView, b.userTop, b.userBottom, b.users, shown.users, EvenTops(chat.users().size()),
         [&](const ui::ElementRef& row, int item) {
           if (auto* button = ui::As<ui::Button>(row))
             button->Caption().SetText(chat.users()[static_cast<std::size_t>(item)].Label());
         });
  Window(b.roomView, b.roomTop, b.roomBottom, b.rooms, shown.rooms, EvenTops(chat.rooms().size()),
         [&](const ui::ElementRef& row, int item) {
           if (auto* button = ui::As<ui::Button>(row))
             button->Caption().SetText(chat.rooms()[static_cast<std::size_t>(item)].Label());
         });
  // The field is written only when its text differs, and without notification, so that the
  // manager's own value does not come back through onValueChanged.
  if (auto* field = ui::As<ui::InputField>(b.input); field != nullptr && field->Text() != d.input)
    field->SetTextWithoutNotify(d.input);
}

bool FocusInput(const Binding& b) {
  auto* field = ui::As<ui::InputField>(b.input);
  if (field == nullptr) return false;
  // The keyboard focus belongs to the canvas at the root of the tree, so the parents are climbed
  // to the top; a root of another type means the input cannot be focused.
  ui::Element* root = field;
  while (root->Parent() != nullptr) root = root->Parent();
  auto* canvas = dynamic_cast<ui::Canvas*>(root);
  if (canvas == nullptr) return false;
  canvas->Focus(field);
  field->CaretEnd();  // also when it had the keyboard already: a whisper click put a name before the text
  // Asks the canvas which field has the focus instead of assuming that the request took effect.
  return canvas->FocusedField() == field;
}

}  // namespace vork::ChatPanel
