/*
 * Builds the dump tab's three windows and connects them to their owner through plain callbacks and
 * a display struct. Build creates the elements by name, and Binding later looks up the same names
 * and keeps references, so a name changed in one place must change in the other. Clicks and typing
 * go out through the handlers, and texts and window visibility come back in through Write.
 * Purchases are numbered from 1, resources first and bonuses after them, and the table lookups,
 * button positions and click handlers all rest on that numbering.
 */
#include "shops/DumpPanel.h"

#include "core/screen/ScreenStyle.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/ElementWrites.h"
#include "ui/InputField.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace vork::DumpPanel {
namespace {

constexpr int kSelectors = kDumpResourceCount + kDumpBonusCount;
// Five columns of 166 + 6 make the left side 860 wide, so the info panel at 880 starts 20 to the
// right of it.
constexpr float kButtonW = 166, kButtonH = 46, kGap = 6, kLeftW = 5 * (kButtonW + kGap);
constexpr float kInfoX = 880, kInfoW = 472, kHeight = 380;

// Purchase numbers start at 1 and table rows at 0, hence the -1; bonuses count from
// kFirstDumpBonus. There is no range check, so callers must pass a number that has a row.
const std::string& SelectorOf(int purchase) {
  return purchase < kFirstDumpBonus ? DumpResources()[static_cast<std::size_t>(purchase - 1)].selector
                                    : DumpBonuses()[static_cast<std::size_t>(purchase - kFirstDumpBonus)].selector;
}
const std::string& TitleOf(int purchase) {
  return purchase < kFirstDumpBonus ? DumpResources()[static_cast<std::size_t>(purchase - 1)].title
                                    : DumpBonuses()[static_cast<std::size_t>(purchase - kFirstDumpBonus)].title;
}

ui::Label& Heading(ui::Element& parent, const std::string& name, ui::Rect rect, const char* text) {
  auto& l = parent.Add<ui::Label>(name, rect, text, 16);
  l.bold = true;
  l.color = screen::kGoldText;
  return l;
}

ui::Label& Body(ui::Element& parent, const std::string& name, ui::Rect rect, int size) {
  auto& l = parent.Add<ui::Label>(name, rect, "", static_cast<float>(size));
  l.vAlign = ui::VAlign::Top;
  return l;
}

}  // namespace

// The first five characters of the table's selector are dropped and the rest is put between "Dump"
// and "Button". A selector shorter than five characters would make substr throw. Build and Binding
// both take the name from here, which keeps them in step.
std::string SelectorName(int purchase) { return "Dump" + SelectorOf(purchase).substr(5) + "Button"; }

void Build(ui::Element& content) {
  auto& window = content.Add<ui::Element>("DumpDumpWindow", ui::Rect::At(0, 0, kInfoX + kInfoW, kHeight));
  Heading(window, "DumpResourcesTitle", ui::Rect::At(0, 0, kLeftW, 22), "Dump resources for Dump Token");
  Heading(window, "DumpBonusesTitle", ui::Rect::At(0, 132, kLeftW, 22), "Spend Dump Token on bonuses");
  for (int p = 1; p <= kSelectors; ++p) {
    const int row = (p - 1) / 5, column = (p - 1) % 5;
    // Rows 0 and 1 sit under the resources heading, rows 2 and 3 under the bonuses heading.
    // Purchase 7 has row 1 and column 1, so x 172 and y 26 + 52 = 78; purchase 11 opens row 2 at x
    // 0 and y 158.
    const float y = (row < 2 ? 26 : 158) + static_cast<float>(row % 2) * (kButtonH + kGap);
    auto& b = window.Add<ui::Button>(
        SelectorName(p), ui::Rect::At(static_cast<float>(column) * (kButtonW + kGap), y, kButtonW, kButtonH),
        TitleOf(p), ui::ButtonStyle::Secondary);
    b.Caption().SetFontSize(14);
  }
  auto& tokens = window.Add<ui::Label>("DumpTokenText", ui::Rect::At(0, 266, 420, 40), "", 18);
  tokens.bold = true;
  tokens.color = screen::kGoldText;
  window.Add<ui::Label>("ResetTimerText", ui::Rect::At(430, 262, 420, 48), "", 14);
  window.Add<ui::Button>("DumpBonusListButton", ui::Rect::At(0, 322, 200, 44), "Bonus List", ui::ButtonStyle::Tab);
  window.Add<ui::Button>("DumpResetButton", ui::Rect::At(210, 322, 200, 44), "Reset", ui::ButtonStyle::Danger);

  auto& info = window.Add<ui::Panel>("DumpInfoPanel", ui::Rect::At(kInfoX, 0, kInfoW, kHeight));
  auto& title = info.Add<ui::Label>("MainTitleText", ui::Rect::At(10, 8, kInfoW - 20, 26), "", 18);
  title.bold = true;
  title.hAlign = ui::HAlign::Center;
  auto& description = Body(info, "DescriptionText", ui::Rect::At(10, 40, kInfoW - 20, 210), 15);
  description.hAlign = ui::HAlign::Center;
  info.Add<ui::Label>("DumpQtyCaption", ui::Rect::At(10, 262, 110, 36), "Quantity", 15);
  auto& field = info.Add<ui::InputField>("QtyField", ui::Rect::At(120, 262, 200, 36), "quantity");
  // Matches the quantity of 1 that DumpResMain starts with.
  field.SetTextWithoutNotify("1");
  info.Add<ui::Button>("DumpPurchaseButton", ui::Rect::At(10, 314, 220, 52), "Buy", ui::ButtonStyle::Primary);
  info.Add<ui::Button>("DumpBuyMaxButton", ui::Rect::At(242, 314, 220, 52), "Buy Max", ui::ButtonStyle::Primary);

  auto& list = content.Add<ui::Panel>("BonusListWindow", ui::Rect::At(0, 0, kLeftW, kHeight), ui::PanelStyle::Window);
  // The list and reset windows start hidden; from then on Write shows or hides them from the
  // display's flags.
  list.active = false;
  Heading(list, "DumpCurrentBonusTitle", ui::Rect::At(12, 8, 400, 24), "Current Bonus");
  Heading(list, "DumpPermanentBonusTitle", ui::Rect::At(436, 8, 400, 24), "Permanent Bonus");
  Body(list, "CurrentBonusText", ui::Rect::At(12, 36, 400, 280), 14);
  Body(list, "PermanentBonusText", ui::Rect::At(436, 36, 400, 280), 14);
  list.Add<ui::Button>("DumpBackButton", ui::Rect::At(12, 322, 200, 44), "Back", ui::ButtonStyle::Secondary);

  auto& reset = content.Add<ui::Panel>("ResetWindow", ui::Rect::At(150, 30, 580, 320), ui::PanelStyle::Window);
  reset.active = false;
  auto& resetText = Body(reset, "ResetBonusText", ui::Rect::At(14, 12, 552, 230), 15);
  resetText.hAlign = ui::HAlign::Center;
  reset.Add<ui::Button>("DumpAcceptResetButton", ui::Rect::At(20, 256, 260, 50), "Reset", ui::ButtonStyle::Danger);
  reset.Add<ui::Button>("DumpCloseResetButton", ui::Rect::At(300, 256, 260, 50), "Close", ui::ButtonStyle::Secondary);
}

Binding::Binding(const ui::Binder& tab) {
  // Slot p - 1 holds purchase p, the same shift SetHandlers uses when it gives each button its
  // number.
  for (int p = 1; p <= kSelectors; ++p)
    selectors_[static_cast<std::size_t>(p - 1)] = tab.Bind<ui::Button>(SelectorName(p)).Ref();
  tab.Bind<ui::Element>("DumpDumpWindow");
  tokens_ = tab.Bind<ui::Label>("DumpTokenText").Ref();
  timer_ = tab.Bind<ui::Label>("ResetTimerText").Ref();
  title_ = tab.Bind<ui::Label>("MainTitleText").Ref();
  description_ = tab.Bind<ui::Label>("DescriptionText").Ref();
  field_ = tab.Bind<ui::InputField>("QtyField").Ref();
  purchase_ = tab.Bind<ui::Button>("DumpPurchaseButton").Ref();
  buyMax_ = tab.Bind<ui::Button>("DumpBuyMaxButton").Ref();
  bonusListButton_ = tab.Bind<ui::Button>("DumpBonusListButton").Ref();
  resetButton_ = tab.Bind<ui::Button>("DumpResetButton").Ref();
  bonusList_ = tab.Bind<ui::Panel>("BonusListWindow").Ref();
  current_ = tab.Bind<ui::Label>("CurrentBonusText").Ref();
  permanent_ = tab.Bind<ui::Label>("PermanentBonusText").Ref();
  back_ = tab.Bind<ui::Button>("DumpBackButton").Ref();
  resetWindow_ = tab.Bind<ui::Panel>("ResetWindow").Ref();
  resetText_ = tab.Bind<ui::Label>("ResetBonusText").Ref();
  accept_ = tab.Bind<ui::Button>("DumpAcceptResetButton").Ref();
  close_ = tab.Bind<ui::Button>("DumpCloseResetButton").Ref();
}

// The callbacks are copied into the elements, so the caller's Handlers may be a local that ends
// after this call.
void Binding::SetHandlers(const Handlers& h) const {
  for (int p = 1; p <= kSelectors; ++p)
    ui::OnClick(selectors_[static_cast<std::size_t>(p - 1)], [select = h.select, p] { select(p); });
  ui::OnClick(purchase_, h.purchase);
  ui::OnClick(buyMax_, h.buyMax);
  ui::OnClick(bonusListButton_, h.bonusList);
  ui::OnClick(back_, h.back);
  ui::OnClick(resetButton_, h.reset);
  ui::OnClick(accept_, h.acceptReset);
  ui::OnClick(close_, h.closeReset);
  if (auto* f = ui::As<ui::InputField>(field_)) {
    f->onValidateInput = h.validate;
    // The focus state goes along with the text so that the receiver can tell typing from a write
    // by the program. The raw pointer f is held by a callback stored in that same field.
    f->onValueChanged = [changed = h.changed, f](const std::string& text) { changed(text, f->IsFocused()); };
    f->onEndEdit = [end = h.endEdit](const std::string&) { end(); };
  }
}

// Runs on each update while the tab shows. The texts of the list and reset windows are written
// only while their window is open, so a closed window keeps its old text until it opens again.
void Binding::Write(const DumpDisplay& d) const {
  ui::SetText(tokens_, d.DumpTokenText);
  ui::SetText(timer_, d.ResetTimerText);
  ui::SetText(title_, d.MainTitleText);
  ui::SetText(description_, d.DescriptionText);
  ui::Show(bonusList_, d.BonusListShown);
  if (d.BonusListShown) {
    ui::SetText(current_, d.CurrentBonusText);
    ui::SetText(permanent_, d.PermanentBonusText);
  }
  ui::Show(resetWindow_, d.ResetShown);
  if (d.ResetShown) ui::SetText(resetText_, d.ResetBonusText);
}

void Binding::ShowQuantity(const std::string& text) const {
  // The owner calls this on every update outside editing, so an equal text is skipped. Writing
  // without notice keeps the field from reporting the program's own text as a change.
  if (auto* f = ui::As<ui::InputField>(field_); f != nullptr && f->Text() != text) f->SetTextWithoutNotify(text);
}

// A field that cannot be resolved counts as not being edited.
bool Binding::Editing() const {
  const auto* f = ui::As<ui::InputField>(field_);
  return f != nullptr && f->IsFocused();
}

// The binding is dropped at once; only the lookups made by its constructor take place.
void Bind(const ui::Binder& tab) { Binding binding(tab); }

}  // namespace vork::DumpPanel
