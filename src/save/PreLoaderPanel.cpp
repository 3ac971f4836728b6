/*
 * Creates the pre-loader's elements and connects them to PreLoaderControls. Build makes the tree
 * under fixed element names, a Binding finds elements by those names and keeps references to them,
 * and Bind attaches the click and text handlers before it shows the cover. After that data flows
 * two ways: Binding::Write copies a PreLoaderDisplay onto the screen, and typed text goes straight
 * into the controls' strings. The elements must exist before a Binding is made, and a renamed
 * element has to be renamed in both places.
 */
#include "save/PreLoaderPanel.h"

#include "core/screen/ScreenStyle.h"
#include "platform/WeakCall.h"
#include "save/PreLoaderControls.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/ElementWrites.h"
#include "ui/InputField.h"
#include "ui/Label.h"
#include "ui/LayoutGroup.h"
#include "ui/Panel.h"
#include "ui/RichText.h"
#include "ui/Slider.h"

namespace vork::PreLoaderPanel {
namespace {

// One save's card: its summary and its load button.
void AddCard(ui::Element& parent, const std::string& name, float x, const char* button) {
  // The name also decides the other names: "OnlineStats" gives the panel OnlineStatsCard and the
  // button LoadOnlineGO, while any other name gives the button LoadOfflineGO. A third card would
  // therefore repeat a button name that Binding looks up.
  auto& card = parent.Add<ui::Panel>(name + "Card", ui::Rect::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, x, -10, 380, 300),
                                     ui::PanelStyle::Card);
  auto& stats = card.Add<ui::Label>(name, ui::Rect::Fill(22, 18, 22, 70), "", 17);
  stats.vAlign = ui::VAlign::Top;
  card.Add<ui::Button>(std::string("Load") + (name == "OnlineStats" ? "Online" : "Offline") + "GO",
                       screen::BottomStrip(16, 40, 90), button);
}

// The account screen: sign in on the left, sign up on the right, the account string below.
void AddLinkScreen(ui::Element& content) {
  // The local variable screen does not get in the way of screen::BottomStrip below: a name in
  // front of :: is looked up among namespaces and types, not variables.
  auto& screen = content.Add<ui::Panel>("LinkScreenGO", ui::Rect::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, 0, 0, 760, 470),
                                        ui::PanelStyle::Window, "Account");
  // The names given to this helper must be those in kFields, because Binding finds the inputs
  // through that list. The masked flag is set for the three password inputs.
  const auto field = [&](const char* name, float x, float y, const char* placeholder, bool masked) {
    auto& f = screen.Add<ui::InputField>(name, ui::Rect::At(x, y, 330, 34), placeholder);
    f.masked = masked;
  };
  auto& signIn = screen.Add<ui::Label>("LoginCaption", ui::Rect::At(30, 50, 330, 26), "Sign in", 17);
  signIn.bold = true;
  field("LoginUsername", 30, 82, "user name", false);
  field("LoginPassword", 30, 124, "password", true);
  screen.Add<ui::Button>("ManualLoginButton", ui::Rect::At(30, 166, 160, 38), "Sign in", ui::ButtonStyle::Primary);
  auto& signUp = screen.Add<ui::Label>("SignupCaption", ui::Rect::At(400, 50, 330, 26), "Sign up", 17);
  signUp.bold = true;
  field("SignupEmail", 400, 82, "e-mail", false);
  field("SignupUsername", 400, 124, "user name", false);
  field("SignupPass1", 400, 166, "password", true);
  field("SignupPass2", 400, 208, "password again", true);
  screen.Add<ui::Button>("SignupButton", ui::Rect::At(400, 250, 160, 38), "Sign up", ui::ButtonStyle::Primary);
  auto& caption = screen.Add<ui::Label>("CredentialsCaption", ui::Rect::At(30, 300, 700, 22),
                                        "This device's account (shown shortened):", 14);
  caption.color = screen::kDimText;
  screen.Add<ui::Label>("ExportCredentials", ui::Rect::At(30, 326, 450, 30), "", 15);
  screen.Add<ui::Button>("CopyCredentialsButton", ui::Rect::At(500, 322, 110, 34), "Copy", ui::ButtonStyle::Secondary);
  screen.Add<ui::Button>("LinkAccountButton", ui::Rect::At(620, 322, 110, 34), "Link", ui::ButtonStyle::Secondary);
  screen.Add<ui::Label>("ImportCredentials", ui::Rect::At(30, 366, 450, 30), "", 15);
  screen.Add<ui::Button>("PasteCredentialsButton", ui::Rect::At(500, 362, 110, 34), "Paste",
                         ui::ButtonStyle::Secondary);
  screen.Add<ui::Button>("CloseLinkScreenButton", screen::BottomStrip(16, 38, 230), "Close");
  // Starts hidden; OpenLinkScreen sets LinkScreenGO in the Display, and Write then shows or hides
  // the window.
  screen.active = false;
}

}  // namespace

void Build(ui::Element& content) {
  auto& title =
      content.Add<ui::Label>("PreLoaderTitle", ui::Rect::Anchored({0.5f, 0}, {0.5f, 0}, 0, 40, 600, 90), "VORK", 72);
  title.bold = true;
  title.color = screen::kGoldText;
  title.hAlign = ui::HAlign::Center;
  AddCard(content, "OnlineStats", -330, "Load online");
  AddCard(content, "OfflineStats", 330, "Load offline");
  // Stays empty until SetSaves writes a text whose arrow points at the preselected card, with
  // online at -330 on the left and offline at 330 on the right.
  auto& current =
      content.Add<ui::Label>("CurrentSave", ui::Rect::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, 0, -60, 240, 40), "", 20);
  current.hAlign = ui::HAlign::Center;
  current.bold = true;
  content.Add<ui::Button>("LoadCurrentGO", ui::Rect::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, 0, 0, 220, 44), "Load latest",
                          ui::ButtonStyle::Primary);
  // The strips at the bottom are stacked by their first number: progress bar at 24, server text at
  // 50, this row at 90. The server text is 28 high and ends at 78, clear of the buttons.
  auto& row = content.Add<ui::LayoutGroup>("PreLoaderButtons", screen::BottomStrip(90, 44, 300),
                                           ui::LayoutKind::Horizontal, 16);
  row.childAlign = ui::HAlign::Center;
  row.Add<ui::Button>("NewGameButton", ui::Rect::Sized(200, 44), "New game", ui::ButtonStyle::Secondary);
  row.Add<ui::Button>("ImportSaveButton", ui::Rect::Sized(260, 44), "Import from clipboard",
                      ui::ButtonStyle::Secondary);
  row.Add<ui::Button>("OpenLinkScreenButton", ui::Rect::Sized(160, 44), "Account", ui::ButtonStyle::Secondary);
  auto& server = content.Add<ui::Label>("PreLoaderServerText", screen::BottomStrip(50, 28, 300), "", 14);
  server.hAlign = ui::HAlign::Center;
  server.color = screen::kDimText;
  auto& progress = ui::AddBar(content, "ProgressImage", screen::BottomStrip(24, 8, 300));
  // Hidden until ChangeScene sets ProgressShown.
  progress.active = false;

  AddLinkScreen(content);  // under the message box, which tells the account forms' results
  auto& box = content.Add<ui::Panel>("messageGO", ui::Rect::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, 0, 0, 620, 230),
                                     ui::PanelStyle::Window, "Message");
  auto& text = box.Add<ui::Label>("messageText", ui::Rect::Fill(24, 50, 24, 70), "", 16);
  text.hAlign = ui::HAlign::Center;
  box.Add<ui::Button>("CloseMessageButton", screen::BottomStrip(16, 40, 230), "Close");
  // Starts hidden as well; SetMessage turns messageGO on and CloseMessage turns it off.
  box.active = false;
}

// Looks the elements up once, so that Write and the handlers need no search by name later. The
// buttons and input fields are public because Bind attaches handlers to them; the rest is written
// by this class alone.
Binding::Binding(const ui::Binder& cover) {
  cover_ = cover.Bind<ui::Panel>("PreLoader").Ref();
  onlineStats_ = cover.Bind<ui::Label>("OnlineStats").Ref();
  offlineStats_ = cover.Bind<ui::Label>("OfflineStats").Ref();
  currentSave_ = cover.Bind<ui::Label>("CurrentSave").Ref();
  loadOnline = cover.Bind<ui::Button>("LoadOnlineGO").Ref();
  loadOffline = cover.Bind<ui::Button>("LoadOfflineGO").Ref();
  loadCurrent = cover.Bind<ui::Button>("LoadCurrentGO").Ref();
  newGame = cover.Bind<ui::Button>("NewGameButton").Ref();
  import = cover.Bind<ui::Button>("ImportSaveButton").Ref();
  serverText_ = cover.Bind<ui::Label>("PreLoaderServerText").Ref();
  progress_ = cover.Bind<ui::Slider>("ProgressImage").Ref();
  message_ = cover.Bind<ui::Panel>("messageGO").Ref();
  messageText_ = cover.Bind<ui::Label>("messageText").Ref();
  closeMessage = cover.Bind<ui::Button>("CloseMessageButton").Ref();
  openLink = cover.Bind<ui::Button>("OpenLinkScreenButton").Ref();
  linkScreen_ = cover.Bind<ui::Panel>("LinkScreenGO").Ref();
  // fields[k] is the input named kFields[k]. Bind uses the same index to find the string that the
  // input fills, so index 1 is LoginPassword in both.
  for (std::size_t k = 0; k < kFields.size(); ++k) fields[k] = cover.Bind<ui::InputField>(kFields[k]).Ref();
  manualLogin = cover.Bind<ui::Button>("ManualLoginButton").Ref();
  signup = cover.Bind<ui::Button>("SignupButton").Ref();
  copyCredentials = cover.Bind<ui::Button>("CopyCredentialsButton").Ref();
  pasteCredentials = cover.Bind<ui::Button>("PasteCredentialsButton").Ref();
  linkAccount = cover.Bind<ui::Button>("LinkAccountButton").Ref();
  closeLink = cover.Bind<ui::Button>("CloseLinkScreenButton").Ref();
  exportCredentials_ = cover.Bind<ui::Label>("ExportCredentials").Ref();
  importCredentials_ = cover.Bind<ui::Label>("ImportCredentials").Ref();
}

void Binding::ClearPasswords() const {
  // The comparison goes through string_view because comparing two const char* values would compare
  // addresses, not text. SetTextWithoutNotify does not run the change handler, so the controls'
  // own strings must be cleared separately, as ForgetPasswords does.
  for (const char* name : {"LoginPassword", "SignupPass1", "SignupPass2"})
    for (std::size_t k = 0; k < kFields.size(); ++k)
      if (std::string_view(kFields[k]) == name)
        if (auto* f = ui::As<ui::InputField>(fields[k])) f->SetTextWithoutNotify("");
}

void Binding::SetShown(bool shown) const { Show(cover_, shown); }

// The save summaries go out unescaped because they carry colour tags, and the names and problems
// in the server text were escaped when it was composed. Escaping them again here would put the
// escapes on the screen.
void Binding::Write(const PreLoaderDisplay& d) const {
  // The unqualified SetText is found in ui through its ElementRef argument. A Binding member of
  // that name would hide it, and these calls would then need the ui:: prefix.
  SetText(onlineStats_, d.OnlineStats);
  SetText(offlineStats_, d.OfflineStats);
  SetText(currentSave_, d.CurrentSave);
  SetText(serverText_, d.ServerText);
  Show(loadOnline, d.LoadOnlineGO);
  Show(loadOffline, d.LoadOfflineGO);
  Show(loadCurrent, d.LoadCurrentGO);
  Show(message_, d.messageGO);
  SetText(messageText_, d.messageText);
  Show(progress_, d.ProgressShown);
  Show(linkScreen_, d.LinkScreenGO);
  // Pasted or received text: its markup is shown, not applied.
  SetText(exportCredentials_,
          d.ExportCredentials.empty() ? std::string("(none)") : ui::EscapeRichText(d.ExportCredentials));
  // An empty import stays blank, unlike the empty export above, which reads "(none)".
  SetText(importCredentials_, ui::EscapeRichText(d.ImportCredentials));
  // Progress is expected between 0 and 1, the range to which PreLoaderControls::Update clamps it.
  ui::SetBar(progress_, d.Progress);
}

// The Binding is dropped at once, so this only runs the lookups: no handler is attached and
// nothing is shown.
void Bind(const ui::Binder& cover) { Binding binding(cover); }

// The caller has to keep the returned binding, since Write and SetShown go through it;
// PreLoaderControls holds it in screen_. The binding has no pointer back to the controls, so the
// two do not keep each other alive.
std::shared_ptr<const Binding> Bind(PreLoaderControls& controls, const ui::Binder& cover) {
  auto binding = std::make_shared<const Binding>(cover);
  auto on = [&](const ui::ElementRef& ref, void (PreLoaderControls::*fn)()) {
    ui::OnClick(ref, platform::WeakCall(&controls, fn));
  };
  on(binding->loadOnline, &PreLoaderControls::LoadOnline);
  on(binding->loadOffline, &PreLoaderControls::LoadOffline);
  on(binding->loadCurrent, &PreLoaderControls::LoadLatest);
  on(binding->newGame, &PreLoaderControls::NewGame);
  on(binding->import, &PreLoaderControls::ImportSave);
  on(binding->closeMessage, &PreLoaderControls::CloseMessage);
  // One method serves both buttons; the flag is fixed here, true for opening and false for
  // closing.
  ui::OnClick(binding->openLink, platform::WeakCall(&controls, &PreLoaderControls::OpenLinkScreen, true));
  ui::OnClick(binding->closeLink, platform::WeakCall(&controls, &PreLoaderControls::OpenLinkScreen, false));
  on(binding->manualLogin, &PreLoaderControls::ManualLogin);
  on(binding->signup, &PreLoaderControls::PlayfabSignup);
  on(binding->copyCredentials, &PreLoaderControls::CopyCredentialsToClipboard);
  on(binding->pasteCredentials, &PreLoaderControls::PasteCredentialsFromClipboard);
  on(binding->linkAccount, &PreLoaderControls::LinkAccount);
  // Must stay in the order of kFields, because the loop below pairs them by index. The
  // static_assert compares only the counts: two swapped entries would still compile, and a typed
  // password could land in the user name.
  std::string PreLoaderControls::*const kTexts[] = {
      &PreLoaderControls::LoginUsername,  &PreLoaderControls::LoginPassword, &PreLoaderControls::SignupEmail,
      &PreLoaderControls::SignupUsername, &PreLoaderControls::SignupPass1,   &PreLoaderControls::SignupPass2};
  static_assert(std::size(kTexts) == kFields.size());
  // Each handler captures its member pointer by value, because kTexts ends with this call while
  // the handler stays on the field and runs at later edits.
  for (std::size_t k = 0; k < kFields.size(); ++k)
    if (auto* f = ui::As<ui::InputField>(binding->fields[k]))
      f->onValueChanged = platform::WeakCall(
          &controls, [text = kTexts[k]](PreLoaderControls& c, const std::string& typed) { c.*text = typed; });
  // Comes last, so the cover appears with its handlers in place; PreLoaderControls::Start fills in
  // the texts with its Write right after.
  binding->SetShown(true);
  return binding;
}

}  // namespace vork::PreLoaderPanel
