/*
 * Builds the slimes tab as a tree of named elements, finds those elements again by name, and
 * connects them to a handler and a display struct. Build and the Binding constructor share the
 * names, so a rename has to be made in both. Events flow out through SetHandlers as an action with
 * a number; state flows in through Write, which copies a WaifuDisplay into the elements. List and
 * pick rows are made during Write and copy the handler then, so SetHandlers has to run before the
 * first Write that shows them.
 */
#include "companions/SlimesPanel.h"

#include <array>
#include <string_view>

#include "companions/WaifuDisplay.h"
#include "companions/WaifuTooltip.h"
#include "core/screen/ScreenStyle.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/ElementWrites.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/ScrollView.h"
#include "ui/Slider.h"
#include "ui/Toggle.h"

namespace vork::SlimesPanel {
namespace {

using T = WaifuTooltip;

// The tab's content is 1352 x 432: the companion, the gifts, and the right side the lists open over.
constexpr float kLeftW = 404, kMidX = 414, kMidW = 392, kRightX = 816, kRightW = 536, kHeight = 432;
// The overlays start at 104, below the counters and the list buttons that end at 92, so those
// buttons stay reachable while a list is open. The height left is 328.
constexpr float kOverlayY = 104, kOverlayH = kHeight - kOverlayY;
constexpr float kListRowH = 78, kPickRowH = 30;

// Caption k stands over FeederField(k), so the order here is the order of the field indexes given
// to the field handler. The array must hold at least kFeederFields entries.
constexpr std::array<std::string_view, 9> kFeederCaptions = {
    "Gold", "Logs", "Ore", "Gems", "Sardines", "Greedies", "Slime Juice", "Souls", "Soul trigger %"};
// Picks the row names and the buttons in MakeRow; everything that is neither pit nor museum is
// treated as a picker row.
enum RowKind { kPit, kMuseum, kPicker };

// The label is returned so that callers can set alignment, weight or shrinking, which have no
// parameter here.
ui::Label& AddLabel(ui::Element& parent, const std::string& name, ui::Rect rect, std::string text, float size,
                    ui::Color color = screen::kDimText) {
  auto& label = parent.Add<ui::Label>(name, rect, std::move(text), size);
  label.color = color;
  return label;
}

ui::Button& AddButton(ui::Element& parent, const std::string& name, ui::Rect rect, std::string caption,
                      ui::ButtonStyle style = ui::ButtonStyle::Secondary) {
  return parent.Add<ui::Button>(name, rect, std::move(caption), style);
}

// A list panel over the right side: a title and a scrolled column the rows go in.
void AddListPanel(ui::Element& content, const std::string& name, std::string title) {
  auto& panel = content.Add<ui::Panel>(name, ui::Rect::At(kRightX, kOverlayY, kRightW, kOverlayH),
                                       ui::PanelStyle::Window, std::move(title));
  // The panel starts hidden, and Write shows it when its flag is set.
  panel.active = false;
  // The view's name is the panel's name plus "List", which the Binding constructor puts together
  // the same way. The inset of 40 keeps the rows clear of the title.
  panel.Add<ui::ScrollView>(name + "List", ui::Rect::Fill(8, 40, 8, 8));
}

void BuildCompanion(ui::Element& content) {
  auto& card = content.Add<ui::Panel>("SlimesCurrent", ui::Rect::At(0, 0, kLeftW, kHeight), ui::PanelStyle::Card);
  card.Add<ui::Image>("SlimesPicture", ui::Rect::At(10, 10, 96, 96), "Slime1");
  auto& name = AddLabel(card, "SlimesNameText", ui::Rect::At(116, 8, 280, 40), "", 16, screen::kGoldText);
  name.bold = true;
  name.vAlign = ui::VAlign::Top;
  AddLabel(card, "SlimesLevelCaption", ui::Rect::At(116, 50, 50, 20), "Level", 12);
  auto& level = AddLabel(card, "SlimesLevelText", ui::Rect::At(166, 50, 100, 20), "", 15, ui::Color::Rgb(0xE8E0D0));
  level.bold = true;
  // Bars made by AddBar are bound as sliders in the Binding constructor.
  ui::AddBar(card, "SlimesExpBar", ui::Rect::At(116, 72, 278, 6), screen::kExpGreen);
  AddLabel(card, "SlimesMoodCaption", ui::Rect::At(116, 82, 50, 20), "Mood", 12);
  AddLabel(card, "SlimesMoodText", ui::Rect::At(166, 82, 120, 20), "", 14, ui::Color::Rgb(0xE8E0D0));
  ui::AddBar(card, "SlimesMoodBar", ui::Rect::At(116, 104, 278, 6), screen::kDemonRed);

  auto& want = card.Add<ui::Panel>("SlimesWant", ui::Rect::At(10, 116, kLeftW - 20, 44), ui::PanelStyle::Inset);
  // Base 20: the want's own text is set 8 smaller than its heading.
  AddLabel(want, "SlimesWantText", ui::Rect::Fill(8, 2, 8, 2), "", 20, ui::Color::Rgb(0xE8E0D0)).shrinkToFit = true;

  // Four buttons and three gaps of 6 fill the card between margins of 10: (404 - 20 - 18) / 4 =
  // 91.5, and 4 * 91.5 + 18 = 384.
  constexpr float kButtonW = (kLeftW - 20 - 3 * 6) / 4;
  const std::pair<const char*, const char*> moves[] = {{"SlimesToHaremButton", "To Pit"},
                                                       {"SlimesToMuseumButton", "Museum"},
                                                       {"SlimesToAdventureButton", "Adventure"},
                                                       {"SlimesDismissButton", "Recycle"}};
  for (int k = 0; k < 4; ++k)
    AddButton(card, moves[k].first, ui::Rect::At(10 + static_cast<float>(k) * (kButtonW + 6), 168, kButtonW, 32),
              moves[k].second, k == 3 ? ui::ButtonStyle::Danger : ui::ButtonStyle::Secondary);

  AddLabel(card, "SlimesTrainingCaption", ui::Rect::At(10, 206, 200, 18), "Training", 12);
  const char* trainings[3] = {"Hard", "Pro", "Elite"};
  // The same division for three buttons: (404 - 20 - 12) / 3 = 124. Their names count from 1, as
  // do the indexes sent with the Training action.
  constexpr float kTrainW = (kLeftW - 20 - 2 * 6) / 3;
  for (int k = 0; k < 3; ++k)
    AddButton(card, "SlimesTraining" + std::to_string(k + 1) + "Button",
              ui::Rect::At(10 + static_cast<float>(k) * (kTrainW + 6), 226, kTrainW, 30), trainings[k]);
  // Two halves of 189 with a gap of 6: the second starts at 205 and ends at 394, which leaves the
  // right margin of 10.
  constexpr float kHalfW = (kLeftW - 26) / 2;
  AddButton(card, "SlimesLoyalButton", ui::Rect::At(10, 262, kHalfW, 30), "Train Loyal");
  AddButton(card, "SlimesAggressiveButton", ui::Rect::At(16 + kHalfW, 262, kHalfW, 30), "Train Wild");
  AddButton(card, "SlimesInjectorButton", ui::Rect::At(10, 300, 110, 32), "Inject", ui::ButtonStyle::Primary);
  AddLabel(card, "SlimesInjectorText", ui::Rect::At(128, 300, kLeftW - 138, 32), "", 14, ui::Color::Rgb(0xE8E0D0));

  auto& training =
      AddLabel(card, "SlimesTrainingLevelText", ui::Rect::At(10, 346, kLeftW - 20, 24), "", 16, screen::kGoldText);
  training.bold = true;
  ui::AddBar(card, "SlimesTrainingBar", ui::Rect::At(10, 374, kLeftW - 20, 10), screen::kGold);
}

void BuildWants(ui::Element& content) {
  auto& shop = content.Add<ui::Panel>("SlimesGifts", ui::Rect::At(kMidX, 0, kMidW, kHeight), ui::PanelStyle::Card);
  auto& title = AddLabel(shop, "SlimesGiftsTitle", ui::Rect::At(10, 4, 200, 22), "Gifts", 15, screen::kGoldText);
  title.bold = true;
  // Rows are 46 high at a pitch of 49, starting at 28. Eight of them end at 417 inside the card's
  // 432; a ninth would end at 466, so a larger kWantRows needs a smaller pitch.
  constexpr float kRowH = 49;
  for (int k = 0; k < kWantRows; ++k) {
    auto& row = shop.Add<ui::Panel>(WantRow(k, ""), ui::Rect::At(8, 28 + static_cast<float>(k) * kRowH, kMidW - 16, 46),
                                    ui::PanelStyle::Inset);
    auto& name = AddLabel(row, WantRow(k, "Title"), ui::Rect::At(8, 0, 120, 46), "", 13, ui::Color::Rgb(0xE8E0D0));
    name.bold = true;
    // A fish gift's picture, after its short name.
    auto& fish = row.Add<ui::Image>(WantRow(k, "Icon"), ui::Rect::At(98, 11, 26, 24));
    // The picture lies over the right end of the title's box, so it is kept from being a pointer
    // target. It stays hidden until Write gets a row with an icon.
    fish.pointerTarget = false;
    fish.active = false;
    AddLabel(row, WantRow(k, "Cost"), ui::Rect::At(130, 0, 110, 46), "", 12);
    AddLabel(row, WantRow(k, "Benefit"), ui::Rect::At(242, 0, 76, 46), "", 12, screen::kExpGreen);
    // Placed from the row's right edge: the row is 376 wide, the button starts at 314 and ends at
    // 370.
    AddButton(row, WantRow(k, "Buy"), ui::Rect::At(kMidW - 16 - 62, 8, 56, 30), "Give", ui::ButtonStyle::Primary);
  }
}

void BuildRight(ui::Element& content) {
  auto& side = content.Add<ui::Panel>("SlimesSide", ui::Rect::At(kRightX, 0, kRightW, kHeight), ui::PanelStyle::Card);
  // The counters: beds, party, museum.
  auto counter = [&](const std::string& name, float x, const char* caption) {
    // The value label takes the plain name and its box takes the name plus "Box". Both are bound:
    // the label for its text, the box for the click that asks for help.
    auto& box = side.Add<ui::Panel>(name + "Box", ui::Rect::At(x, 8, 124, 44), ui::PanelStyle::Inset);
    AddLabel(box, name + "Caption", ui::Rect::At(6, 0, 112, 18), caption, 11);
    auto& value = AddLabel(box, name, ui::Rect::At(6, 18, 112, 24), "", 15, ui::Color::Rgb(0xE8E0D0));
    value.bold = true;
    return &box;
  };
  // Four boxes of 124 at a step of 132 run from 8 to 528, which leaves 8 at the right edge.
  counter("SlimesBedsText", 8, "Slime beds");
  auto* party = counter("SlimesPartyText", 140, "Adventure party");
  // The lock label has the same rectangle as the party value, so at most one of them may be
  // visible; Write switches them with opposite conditions.
  auto& lock = AddLabel(*party, "SlimesPartyLock", ui::Rect::At(6, 18, 112, 24), "Stage 275", 13, screen::kDemonRed);
  lock.active = false;
  counter("SlimesMuseumPercentText", 272, "Museum share");
  counter("SlimesMuseumSpaceText", 404, "Museum space");

  const std::pair<const char*, const char*> lists[] = {{"SlimesPitButton", "Slime Pit"},
                                                       {"SlimesMuseumButton", "Museum"},
                                                       {"SlimesFrankenButton", "Franken-Slime"},
                                                       {"SlimesFeederButton", "Auto Feeder"}};
  // The 34 taken off the width is the feeder switch of 30 and a gap of 4. Each button gets 117,
  // the last one ends at 494 and the switch starts at 498.
  constexpr float kListW = (kRightW - 16 - 3 * 6 - 34) / 4;
  for (int k = 0; k < 4; ++k)
    AddButton(side, lists[k].first, ui::Rect::At(8 + static_cast<float>(k) * (kListW + 6), 60, kListW, 32),
              lists[k].second);
  side.Add<ui::Toggle>("SlimesFeederSwitch", ui::Rect::At(kRightW - 8 - 30, 60, 30, 32), "", false);

  auto& view = side.Add<ui::ScrollView>("SlimesBonusScroll", ui::Rect::At(8, 100, kRightW - 16, 236));
  auto& bonus = view.Content().Add<ui::Label>("SlimesBonusText", ui::Rect::Sized(0, 20), "", 14);
  // The label grows with its text inside the scroll view; the height of 20 is its starting size.
  bonus.autoHeight = true;
  bonus.vAlign = ui::VAlign::Top;
  bonus.color = ui::Color::Rgb(0xE8E0D0);
  auto& help = side.Add<ui::Panel>("SlimesHelp", ui::Rect::At(8, 342, kRightW - 16, 82), ui::PanelStyle::Inset);
  auto& text = AddLabel(help, "SlimesTooltipText", ui::Rect::Fill(8, 4, 8, 4), "", 12);
  text.vAlign = ui::VAlign::Top;
}

// The base slime is at the top, the picks scroll below it, and the totals and buttons are at the
// bottom. The picks view is left empty here because its rows depend on the display and are added
// by WritePicks.
void BuildFranken(ui::Element& content) {
  auto& panel = content.Add<ui::Panel>("SlimesFrankenPanel", ui::Rect::At(kRightX, kOverlayY, kRightW, kOverlayH),
                                       ui::PanelStyle::Window, "Franken-Slime");
  panel.active = false;
  auto& base = panel.Add<ui::Panel>("SlimesFrankenBase", ui::Rect::At(8, 40, kRightW - 16, 62), ui::PanelStyle::Inset);
  base.Add<ui::Image>("SlimesFrankenBaseIcon", ui::Rect::At(6, 6, 50, 50), "SlimeIcon");
  AddLabel(base, "SlimesFrankenBaseName", ui::Rect::At(62, 4, 150, 54), "", 13, ui::Color::Rgb(0xE8E0D0));
  AddLabel(base, "SlimesFrankenBaseBonus", ui::Rect::At(214, 4, 190, 54), "", 11).shrinkToFit = true;
  AddLabel(base, "SlimesFrankenBaseLevel", ui::Rect::At(406, 4, 110, 54), "", 12);
  panel.Add<ui::ScrollView>("SlimesFrankenPicks", ui::Rect::At(8, 108, kRightW - 16, 140));
  AddLabel(panel, "SlimesFrankenPoints", ui::Rect::At(8, 254, 90, 24), "", 14, screen::kGoldText);
  AddLabel(panel, "SlimesFrankenJuice", ui::Rect::At(100, 254, 200, 24), "", 13, ui::Color::Rgb(0xE8E0D0));
  AddLabel(panel, "SlimesFrankenEssence", ui::Rect::At(300, 254, 228, 24), "", 13, ui::Color::Rgb(0xE8E0D0));
  AddButton(panel, "SlimesFrankenCreateButton", ui::Rect::At(8, 284, 160, 34), "Create", ui::ButtonStyle::Primary);
  // Create and Confirm have places of their own and separate flags in Write, so either can be
  // shown without the other.
  AddButton(panel, "SlimesFrankenConfirmButton", ui::Rect::At(176, 284, 160, 34), "Confirm", ui::ButtonStyle::Danger);
  AddButton(panel, "SlimesFrankenCloseButton", ui::Rect::At(kRightW - 8 - 100, 284, 100, 34), "Close");
}

void BuildFeeder(ui::Element& content) {
  auto& panel = content.Add<ui::Panel>("SlimesFeederPanel", ui::Rect::At(kRightX, kOverlayY, kRightW, kOverlayH),
                                       ui::PanelStyle::Window, "Auto Feeder");
  panel.active = false;
  auto& help = AddLabel(panel, "SlimesFeederHelp", ui::Rect::At(10, 40, kRightW - 20, 40), "", 13);
  help.vAlign = ui::VAlign::Top;
  for (int k = 0; k < kFeederFields; ++k) {
    // Three columns, filled row by row; the integer division gives the row. Field 4 is in column 1
    // of row 1, at x = 182 and y = 148. Nine fields end at 262, above the close button at 284.
    const float x = 10 + static_cast<float>(k % 3) * 172, y = 86 + static_cast<float>(k / 3) * 62;
    AddLabel(panel, FeederField(k) + "Caption", ui::Rect::At(x, y, 164, 18), std::string(kFeederCaptions[k]), 12);
    panel.Add<ui::InputField>(FeederField(k), ui::Rect::At(x, y + 20, 164, 32), "limit");
  }
  AddButton(panel, "SlimesFeederCloseButton", ui::Rect::At(kRightW - 8 - 100, kOverlayH - 44, 100, 34), "Close");
}

void BuildBoxes(ui::Element& content) {
  constexpr float kBoxW = 520, kBoxH = 330;
  // Both boxes use one rectangle in the middle of the tab, at 416 and 51. It reaches over the
  // gifts and into the right side.
  const ui::Rect at = ui::Rect::At((1352 - kBoxW) / 2, (kHeight - kBoxH) / 2, kBoxW, kBoxH);
  auto& confirm = content.Add<ui::Panel>("SlimesConfirmBox", at, ui::PanelStyle::Window, "Are you sure?");
  confirm.active = false;
  auto& text = AddLabel(confirm, "SlimesConfirmText", ui::Rect::Fill(16, 40, 16, 56), "", 14, ui::Color::Rgb(0xE8E0D0));
  text.vAlign = ui::VAlign::Top;
  AddButton(confirm, "SlimesConfirmYesButton", ui::Rect::At(16, kBoxH - 48, 150, 36), "Yes", ui::ButtonStyle::Danger);
  AddButton(confirm, "SlimesConfirmNoButton", ui::Rect::At(kBoxW - 166, kBoxH - 48, 150, 36), "No");

  auto& recycle = content.Add<ui::Panel>("SlimesRecycleBox", at, ui::PanelStyle::Window, "Recycle");
  recycle.active = false;
  auto& head = AddLabel(recycle, "SlimesRecycleText", ui::Rect::At(16, 40, 250, 220), "", 14, ui::Color::Rgb(0xE8E0D0));
  head.vAlign = ui::VAlign::Top;
  // The essence toggle starts on and the choices start off, which is the state Write gives for a
  // selection of -1. The toggles act as one group, but that is kept by Write and not by the
  // toggles themselves.
  recycle.Add<ui::Toggle>("SlimesRecycleEssence", ui::Rect::At(276, 40, 228, 30), "Essence", true);
  // Choices are 32 apart from 76 down. Six of them end at 266, above the buttons at 282; a seventh
  // would run into the Cancel button.
  for (int j = 0; j < kRecycleChoices; ++j)
    recycle.Add<ui::Toggle>("SlimesRecycleChoice" + std::to_string(j),
                            ui::Rect::At(276, 76 + static_cast<float>(j) * 32, 228, 30), "", false);
  AddButton(recycle, "SlimesRecycleYesButton", ui::Rect::At(16, kBoxH - 48, 150, 36), "Recycle",
            ui::ButtonStyle::Danger);
  AddButton(recycle, "SlimesRecycleNoButton", ui::Rect::At(kBoxW - 166, kBoxH - 48, 150, 36), "Cancel");
}

// An empty reference is skipped. The listener holds its own copy of the action, so the caller's
// may go away.
void OnHover(const ui::ElementRef& ref, std::function<void()> action) {
  if (ui::Element* e = ref.get()) e->On(ui::PointerEventType::Enter, [action](const ui::PointerEvent&) { action(); });
}

void OnPress(const ui::ElementRef& ref, std::function<void()> action) {
  if (ui::Element* e = ref.get()) {
    // Panels and other plain elements are clicked through this helper, so it makes the element a
    // pointer target itself. Buttons other than the left one are ignored.
    e->pointerTarget = true;
    e->On(ui::PointerEventType::Click, [action](const ui::PointerEvent& ev) {
      if (ev.button == ui::PointerButton::Left) action();
    });
  }
}

constexpr std::string_view kNoCurrent = "Choose one from the pit first";
// The stage number is fixed text here and in the lock label of BuildRight, so both need the same
// edit. Whether the adventure is open comes from the display's flags.
constexpr std::string_view kAdventureClosed = "The slime adventure opens at minion stage 275";
constexpr std::string_view kTrainingDone = "This training is done already";

}  // namespace

// The part is a plain suffix: PitRow(2, "Icon") is SlimesPitRow2Icon, and no part gives the row
// itself. WriteList relies on this when it adds suffixes to a row's own name.
std::string PitRow(int k, std::string_view part) { return "SlimesPitRow" + std::to_string(k) + std::string(part); }
std::string MuseumRow(int k, std::string_view part) {
  return "SlimesMuseumRow" + std::to_string(k) + std::string(part);
}
std::string PickerRow(int k, std::string_view part) {
  return "SlimesPickerRow" + std::to_string(k) + std::string(part);
}
std::string FrankenPick(int k, std::string_view part) {
  return "SlimesFrankenPick" + std::to_string(k) + std::string(part);
}
// An empty part names the row's panel, such as SlimesWant0, which stays apart from the SlimesWant
// box on the companion card.
std::string WantRow(int k, std::string_view part) { return "SlimesWant" + std::to_string(k) + std::string(part); }
std::string FeederField(int k) { return "SlimesFeederField" + std::to_string(k); }

void Build(ui::Element& content) {
  BuildCompanion(content);
  BuildWants(content);
  BuildRight(content);
  AddListPanel(content, "SlimesPitPanel", "Slime Pit");
  AddListPanel(content, "SlimesMuseumPanel", "Museum");
  AddListPanel(content, "SlimesPickerPanel", "Franken-Slime: choose a base");
  BuildFranken(content);
  BuildFeeder(content);
  // The boxes are added last, after the panels whose area they partly cover.
  BuildBoxes(content);
}

// Keeps references instead of pointers. Code that reaches into an element gets it through get() or
// ui::As and checks the result for null before using it.
Binding::Binding(const ui::Binder& tab) {
  picture_ = tab.Bind<ui::Image>("SlimesPicture").Ref();
  name_ = tab.Bind<ui::Label>("SlimesNameText").Ref();
  level_ = tab.Bind<ui::Label>("SlimesLevelText").Ref();
  exp_ = tab.Bind<ui::Slider>("SlimesExpBar").Ref();
  moodText_ = tab.Bind<ui::Label>("SlimesMoodText").Ref();
  moodBar_ = tab.Bind<ui::Slider>("SlimesMoodBar").Ref();
  want_ = tab.Bind<ui::Panel>("SlimesWant").Ref();
  wantText_ = tab.Bind<ui::Label>("SlimesWantText").Ref();
  toHarem_ = tab.Bind<ui::Button>("SlimesToHaremButton").Ref();
  toMuseum_ = tab.Bind<ui::Button>("SlimesToMuseumButton").Ref();
  toAdventure_ = tab.Bind<ui::Button>("SlimesToAdventureButton").Ref();
  dismiss_ = tab.Bind<ui::Button>("SlimesDismissButton").Ref();
  for (int k = 0; k < 3; ++k)
    training_[k] = tab.Bind<ui::Button>("SlimesTraining" + std::to_string(k + 1) + "Button").Ref();
  trainingCaption_ = tab.Bind<ui::Label>("SlimesTrainingCaption").Ref();
  loyal_ = tab.Bind<ui::Button>("SlimesLoyalButton").Ref();
  aggressive_ = tab.Bind<ui::Button>("SlimesAggressiveButton").Ref();
  inject_ = tab.Bind<ui::Button>("SlimesInjectorButton").Ref();
  injectorText_ = tab.Bind<ui::Label>("SlimesInjectorText").Ref();
  trainingText_ = tab.Bind<ui::Label>("SlimesTrainingLevelText").Ref();
  trainingBar_ = tab.Bind<ui::Slider>("SlimesTrainingBar").Ref();
  for (int k = 0; k < kWantRows; ++k) {
    wantRow_[k] = tab.Bind<ui::Panel>(WantRow(k, "")).Ref();
    wantTitle_[k] = tab.Bind<ui::Label>(WantRow(k, "Title")).Ref();
    wantIcon_[k] = tab.Bind<ui::Image>(WantRow(k, "Icon")).Ref();
    wantCost_[k] = tab.Bind<ui::Label>(WantRow(k, "Cost")).Ref();
    wantBenefit_[k] = tab.Bind<ui::Label>(WantRow(k, "Benefit")).Ref();
    wantBuy_[k] = tab.Bind<ui::Button>(WantRow(k, "Buy")).Ref();
  }
  beds_ = tab.Bind<ui::Label>("SlimesBedsText").Ref();
  party_ = tab.Bind<ui::Label>("SlimesPartyText").Ref();
  partyLock_ = tab.Bind<ui::Label>("SlimesPartyLock").Ref();
  museumPercent_ = tab.Bind<ui::Label>("SlimesMuseumPercentText").Ref();
  museumSpace_ = tab.Bind<ui::Label>("SlimesMuseumSpaceText").Ref();
  bedsBox_ = tab.Bind<ui::Panel>("SlimesBedsTextBox").Ref();
  partyBox_ = tab.Bind<ui::Panel>("SlimesPartyTextBox").Ref();
  museumPercentBox_ = tab.Bind<ui::Panel>("SlimesMuseumPercentTextBox").Ref();
  museumSpaceBox_ = tab.Bind<ui::Panel>("SlimesMuseumSpaceTextBox").Ref();
  pitButton_ = tab.Bind<ui::Button>("SlimesPitButton").Ref();
  museumButton_ = tab.Bind<ui::Button>("SlimesMuseumButton").Ref();
  frankenButton_ = tab.Bind<ui::Button>("SlimesFrankenButton").Ref();
  feederButton_ = tab.Bind<ui::Button>("SlimesFeederButton").Ref();
  feederSwitch_ = tab.Bind<ui::Toggle>("SlimesFeederSwitch").Ref();
  bonusText_ = tab.Bind<ui::Label>("SlimesBonusText").Ref();
  help_ = tab.Bind<ui::Label>("SlimesTooltipText").Ref();
  helpBox_ = tab.Bind<ui::Panel>("SlimesHelp").Ref();
  // The three lists have the same parts, so one loop fills them; the two arrays must stay in the
  // same order.
  List* lists[3] = {&pit_, &museum_, &picker_};
  const char* panels[3] = {"SlimesPitPanel", "SlimesMuseumPanel", "SlimesPickerPanel"};
  for (int k = 0; k < 3; ++k) {
    lists[k]->panel = tab.Bind<ui::Panel>(panels[k]).Ref();
    // The content element is kept, not the view, because MakeRow adds the rows to it.
    lists[k]->content = tab.Bind<ui::ScrollView>(std::string(panels[k]) + "List").Content().Ref();
  }
  frankenPanel_ = tab.Bind<ui::Panel>("SlimesFrankenPanel").Ref();
  // The slots are fixed: 0 icon, 1 name, 2 bonus, 3 level. Write uses the same numbers.
  frankenBase_[0] = tab.Bind<ui::Image>("SlimesFrankenBaseIcon").Ref();
  frankenBase_[1] = tab.Bind<ui::Label>("SlimesFrankenBaseName").Ref();
  frankenBase_[2] = tab.Bind<ui::Label>("SlimesFrankenBaseBonus").Ref();
  frankenBase_[3] = tab.Bind<ui::Label>("SlimesFrankenBaseLevel").Ref();
  picksContent_ = tab.Bind<ui::ScrollView>("SlimesFrankenPicks").Content().Ref();
  points_ = tab.Bind<ui::Label>("SlimesFrankenPoints").Ref();
  juice_ = tab.Bind<ui::Label>("SlimesFrankenJuice").Ref();
  essence_ = tab.Bind<ui::Label>("SlimesFrankenEssence").Ref();
  create_ = tab.Bind<ui::Button>("SlimesFrankenCreateButton").Ref();
  confirmCreate_ = tab.Bind<ui::Button>("SlimesFrankenConfirmButton").Ref();
  frankenClose_ = tab.Bind<ui::Button>("SlimesFrankenCloseButton").Ref();
  confirmYes_ = tab.Bind<ui::Button>("SlimesConfirmYesButton").Ref();
  confirmNo_ = tab.Bind<ui::Button>("SlimesConfirmNoButton").Ref();
  recycleYes_ = tab.Bind<ui::Button>("SlimesRecycleYesButton").Ref();
  recycleNo_ = tab.Bind<ui::Button>("SlimesRecycleNoButton").Ref();
  confirmBox_ = tab.Bind<ui::Panel>("SlimesConfirmBox").Ref();
  confirmText_ = tab.Bind<ui::Label>("SlimesConfirmText").Ref();
  recycleBox_ = tab.Bind<ui::Panel>("SlimesRecycleBox").Ref();
  recycleText_ = tab.Bind<ui::Label>("SlimesRecycleText").Ref();
  recycleEssence_ = tab.Bind<ui::Toggle>("SlimesRecycleEssence").Ref();
  for (int j = 0; j < kRecycleChoices; ++j)
    recycleChoice_[j] = tab.Bind<ui::Toggle>("SlimesRecycleChoice" + std::to_string(j)).Ref();
  feederPanel_ = tab.Bind<ui::Panel>("SlimesFeederPanel").Ref();
  feederHelp_ = tab.Bind<ui::Label>("SlimesFeederHelp").Ref();
  for (int k = 0; k < kFeederFields; ++k) feederField_[k] = tab.Bind<ui::InputField>(FeederField(k)).Ref();
  feederClose_ = tab.Bind<ui::Button>("SlimesFeederCloseButton").Ref();
}

void Binding::SetHandlers(std::function<void(Action, int)> handler,
                          std::function<void(int, const std::string&)> field) {
  // Stored before any listener is made, because each one copies handler_ at that moment. Setting
  // handler_ later would not reach listeners that already exist.
  handler_ = std::move(handler);
  auto click = [this](const ui::ElementRef& e, Action a, int index = 0) {
    ui::OnClick(e, [h = handler_, a, index] { h(a, index); });
  };
  auto hover = [this](const ui::ElementRef& e, int code) {
    OnHover(e, [h = handler_, code] { h(Action::Hover, code); });
  };
  click(toHarem_, Action::ToHarem);
  click(toMuseum_, Action::ToMuseum);
  click(toAdventure_, Action::ToAdventure);
  click(dismiss_, Action::Dismiss);
  // Sends 1 to 3, not 0 to 2, in line with the numbers in the button names.
  for (int k = 0; k < 3; ++k) click(training_[k], Action::Training, k + 1);
  click(loyal_, Action::Loyal);
  click(aggressive_, Action::Aggressive);
  click(inject_, Action::Inject);
  // The want box is a panel and not a button, so it goes through OnPress.
  OnPress(want_, [h = handler_] { h(Action::Want, 0); });
  click(pitButton_, Action::TogglePit);
  click(museumButton_, Action::ToggleMuseum);
  click(frankenButton_, Action::ToggleFranken);
  click(feederButton_, Action::FeederPanel);
  if (auto* t = ui::As<ui::Toggle>(feederSwitch_))
    t->onValueChanged = [h = handler_](bool) { h(Action::FeederSwitch, 0); };
  for (int k = 0; k < kWantRows; ++k) click(wantBuy_[k], Action::BuyGift, k);
  click(create_, Action::FrankenCreate);
  click(confirmCreate_, Action::FrankenConfirm);
  click(frankenClose_, Action::FrankenClose);
  // The close button sends the same action as the button that opens the panel, so the handler
  // cannot tell the two apart.
  click(feederClose_, Action::FeederPanel);
  click(confirmYes_, Action::ConfirmYes);
  click(confirmNo_, Action::ConfirmNo);
  click(recycleYes_, Action::RecycleYes);
  click(recycleNo_, Action::RecycleNo);
  // Turning a toggle on reports the choice, with -1 for essence. Turning one off is ignored, so a
  // click on the chosen toggle changes no selection and the next Write with the box open sets it
  // on again.
  if (auto* t = ui::As<ui::Toggle>(recycleEssence_))
    t->onValueChanged = [h = handler_](bool on) {
      if (on) h(Action::RecycleChoice, -1);
    };
  for (int j = 0; j < kRecycleChoices; ++j)
    if (auto* t = ui::As<ui::Toggle>(recycleChoice_[j]))
      t->onValueChanged = [h = handler_, j](bool on) {
        if (on) h(Action::RecycleChoice, j);
      };
  // Text is reported when editing ends, not at each key. This callback is copied straight from the
  // parameter and is not stored in the binding.
  for (int k = 0; k < kFeederFields; ++k)
    if (auto* f = ui::As<ui::InputField>(feederField_[k]))
      f->onEndEdit = [field, k](const std::string& s) { field(k, s); };

  // The help label: the pointer on an element, or a click on a counter or icon.
  hover(pitButton_, T::HAREM);
  hover(toHarem_, T::TOHAREM);
  hover(dismiss_, T::DISMISS);
  hover(moodText_, T::MOOD);
  hover(moodBar_, T::MOOD);
  hover(want_, T::WANTS);
  hover(trainingText_, T::GENEALOGY);
  hover(trainingBar_, T::GENEALOGY);
  hover(name_, T::RARITY);
  hover(level_, T::EXP);
  hover(exp_, T::EXP);
  hover(toAdventure_, T::ACADEMY);
  hover(loyal_, T::TRAINLOYAL);
  hover(aggressive_, T::TRAINAGGRESSIVE);
  hover(inject_, T::EXPINJECT);
  hover(injectorText_, T::OFFLINETIME);
  // Needs the three training codes to be consecutive, starting from TRAININGBRONZE.
  for (int k = 0; k < 3; ++k) hover(training_[k], T::TRAININGBRONZE + k);
  // These codes come from another enum than the hover codes, so they travel under HelpClick; the
  // handler has to read the number according to the action.
  auto tip = [this](const ui::ElementRef& e, T::Click c) {
    OnPress(e, [h = handler_, c] { h(Action::HelpClick, static_cast<int>(c)); });
  };
  tip(bedsBox_, T::Click::SlimeBedCount);
  tip(partyBox_, T::Click::PartyCount);
  tip(museumPercentBox_, T::Click::MuseumIcon);
  tip(museumSpaceBox_, T::Click::MuseumIcon);
  // These two buttons show click help when the pointer enters, because a click on them already
  // sends an action of their own.
  if (ui::Element* e = toMuseum_.get())
    e->On(ui::PointerEventType::Enter, [h = handler_](const ui::PointerEvent&) {
      h(Action::HelpClick, static_cast<int>(T::Click::SendMuseumIcon));
    });
  if (ui::Element* e = feederButton_.get())
    e->On(ui::PointerEventType::Enter,
          [h = handler_](const ui::PointerEvent&) { h(Action::HelpClick, static_cast<int>(T::Click::AutoFeeder)); });
}

// A list row: icon, name and personality, bonus lines, level; pit rows add equip, recycle and adventure, museum
// rows recycle; a pit or picker row's click is its pick.
void Binding::MakeRow(List& list, int kind) {
  auto* content = list.content.get();
  // The number of rows so far is the new row's index, which fixes its name and its place in
  // list.ids.
  const int k = static_cast<int>(list.rows.size());
  const std::string name = kind == kPit ? PitRow(k) : kind == kMuseum ? MuseumRow(k) : PickerRow(k);
  auto& row = content->Add<ui::Panel>(name, ui::Rect::Sized(0, kListRowH), ui::PanelStyle::Inset);
  row.Add<ui::Image>(name + "Icon", ui::Rect::At(6, 12, 50, 50), "SlimeIcon");
  AddLabel(row, name + "Name", ui::Rect::At(62, 4, 120, 70), "", 13, ui::Color::Rgb(0xE8E0D0));
  auto& bonus = AddLabel(row, name + "Bonus", ui::Rect::At(184, 4, 170, 70), "", 10);
  bonus.vAlign = ui::VAlign::Top;
  bonus.shrinkToFit = true;  // the bonus lines carry their own large name size
  AddLabel(row, name + "Level", ui::Rect::At(356, 4, 90, 34), "", 12);
  const int at = k;
  // The id is looked up when the click happens, not when the row is made, because rows are reused.
  // If row 2 showed id 17 and now shows id 23, a click sends 23; a row past the end of ids sends
  // -1. The lambda refers to the list inside this Binding, so the Binding must stay where it is
  // while its rows can be clicked.
  auto id = [&list, at] {
    return at < static_cast<int>(list.ids.size()) ? list.ids[static_cast<std::size_t>(at)] : -1;
  };
  // Makes a click callback for one action; the id is fetched inside it, at the time of the click.
  auto act = [h = handler_, id](Action a) { return [h, id, a] { h(a, id()); }; };
  if (kind == kPit) {
    auto& equip = AddButton(row, name + "Equip", ui::Rect::At(356, 40, 58, 30), "Equip", ui::ButtonStyle::Primary);
    equip.SetOnClick(act(Action::PitEquip));
    AddButton(row, name + "Dismiss", ui::Rect::At(418, 40, 30, 30), "x", ui::ButtonStyle::Danger)
        .SetOnClick(act(Action::PitDismiss));
    AddButton(row, name + "Adventure", ui::Rect::At(452, 4, 48, 34), "Adv").SetOnClick(act(Action::PitAdventure));
    // A click on the row does the same as its Equip button.
    OnPress(row.Ref(), act(Action::PitEquip));
  } else if (kind == kMuseum) {
    AddButton(row, name + "Dismiss", ui::Rect::At(452, 40, 48, 30), "x", ui::ButtonStyle::Danger)
        .SetOnClick(act(Action::MuseumDismiss));
  } else {
    OnPress(row.Ref(), act(Action::PickBase));
  }
  // Added at the end, so that the next call sees the right count and takes the next index.
  list.rows.push_back(row.Ref());
}

void Binding::WriteList(List& list, const std::vector<WaifuRowDisplay>& rows, int kind) {
  while (list.rows.size() < rows.size()) MakeRow(list, kind);
  // The ids are rebuilt on each write in the order of the rows shown, which is what the click
  // lookup in MakeRow reads.
  list.ids.clear();
  for (std::size_t k = 0; k < list.rows.size(); ++k) {
    ui::Element* row = list.rows[k].get();
    if (row == nullptr) continue;
    const bool shown = k < rows.size();
    // Rows are hidden and kept, not removed: after five slimes and then three, rows 3 and 4 are
    // inactive and ready for the next growth.
    row->active = shown;
    if (!shown) continue;
    const WaifuRowDisplay& r = rows[k];
    list.ids.push_back(r.id);
    // Children are found by the row's own name plus a suffix, so the same code serves all three
    // kinds of row.
    const std::string& name = row->Name();
    if (auto* icon = row->FindAs<ui::Image>(name + "Icon")) {
      icon->SetSprite(r.icon);
      icon->color = r.tint;
    }
    if (auto* l = row->FindAs<ui::Label>(name + "Name")) l->SetText(r.name);
    if (auto* l = row->FindAs<ui::Label>(name + "Bonus")) l->SetText(r.bonus);
    if (auto* l = row->FindAs<ui::Label>(name + "Level")) l->SetText(r.levelMood);
    // Pit rows are the ones made with this button; for the other kinds the search finds nothing
    // and the line is skipped.
    if (auto* b = row->FindAs<ui::Button>(name + "Adventure")) ui::SetLive(b->Ref(), r.adventureOpen, kAdventureClosed);
  }
}

void Binding::WritePicks(const WaifuDisplay& d) {
  ui::Element* content = picksContent_.get();
  // Adds rows until there are enough for the picks. Without a content element the loop does not
  // run and no row is made.
  while (content != nullptr && picks_.size() < d.picks.size()) {
    const int k = static_cast<int>(picks_.size());
    auto& row = content->Add<ui::Panel>(FrankenPick(k), ui::Rect::Sized(0, kPickRowH), ui::PanelStyle::Clear);
    AddLabel(row, FrankenPick(k, "Name"), ui::Rect::At(4, 0, 300, kPickRowH), "", 13, ui::Color::Rgb(0xE8E0D0));
    for (int b = 0; b < 3; ++b) {
      auto& box = row.Add<ui::Toggle>(FrankenPick(k, "Box" + std::to_string(b + 1)),
                                      ui::Rect::At(320 + static_cast<float>(b) * 40, 2, 34, 26), "", false);
      // Row and box are packed into one number: row 4, box 2 sends 14, and 14 / 3 and 14 % 3 give
      // them back. The row is a position in the display's picks, not a slime's id.
      box.onValueChanged = [h = handler_, k, b](bool) { h(Action::FrankenBox, k * 3 + b); };
    }
    picks_.push_back(row.Ref());
  }
  for (std::size_t k = 0; k < picks_.size(); ++k) {
    ui::Element* row = picks_[k].get();
    if (row == nullptr) continue;
    row->active = k < d.picks.size();
    if (!row->active) continue;
    const WaifuPickRowDisplay& p = d.picks[k];
    if (auto* l = row->FindAs<ui::Label>(FrankenPick(static_cast<int>(k), "Name"))) l->SetText(p.label);
    for (int b = 0; b < 3; ++b) {
      auto* box = row->FindAs<ui::Toggle>(FrankenPick(static_cast<int>(k), "Box" + std::to_string(b + 1)));
      if (box == nullptr) continue;
      box->active = p.boxShown[static_cast<std::size_t>(b)];
      // Set without notifying, since a normal change would send FrankenBox as if the player had
      // clicked. The comparison skips boxes that are already right.
      if (box->IsOn() != p.checked[static_cast<std::size_t>(b)])
        box->SetIsOnWithoutNotify(p.checked[static_cast<std::size_t>(b)]);
    }
  }
}

void Binding::Write(const WaifuDisplay& d) {
  if (auto* image = ui::As<ui::Image>(picture_)) {
    image->SetSprite(d.picture);
    // Without a current slime the picture is made fully transparent while its element stays
    // active.
    image->color = d.hasWaifu ? d.pictureTint : d.pictureTint.WithAlpha(0);
  }
  ui::Show(name_, d.hasWaifu);
  ui::SetText(name_, d.nameText);
  ui::SetText(level_, d.levelText);
  ui::SetBar(exp_, d.expBar);
  ui::SetText(moodText_, d.moodText);
  ui::SetBar(moodBar_, d.moodBar);
  ui::SetText(wantText_, d.wantText);
  for (const ui::ElementRef* b : {&toHarem_, &toMuseum_, &dismiss_}) ui::SetLive(*b, d.hasWaifu, kNoCurrent);
  // Two things can close this button, so the reason is chosen: with no slime the text asks for
  // one, otherwise it names the stage.
  ui::SetLive(toAdventure_, d.adventureOpen, d.hasWaifu ? kAdventureClosed : kNoCurrent);
  for (int k = 0; k < 3; ++k) {
    // Shown and open are separate: a training that is shown but not open stays visible and
    // disabled, with its reason.
    ui::Show(training_[k], d.trainingShown[k]);
    ui::SetLive(training_[k], d.trainingOpen[k], kTrainingDone);
  }
  ui::Show(loyal_, d.personalityShown);
  ui::Show(aggressive_, d.personalityShown);
  // The caption names the training buttons: with none of them shown it would stand over an empty space.
  ui::Show(trainingCaption_, d.personalityShown || d.trainingShown[0] || d.trainingShown[1] || d.trainingShown[2]);
  if (auto* b = ui::As<ui::Button>(loyal_)) b->selected = d.loyalOn;
  if (auto* b = ui::As<ui::Button>(aggressive_)) b->selected = d.aggressiveOn;
  ui::Show(inject_, d.injectorShown);
  ui::SetLive(inject_, d.injectorActs, d.injectorWhyNot);
  ui::SetText(injectorText_, d.injectorText);
  ui::SetText(trainingText_, d.trainingLevelText);
  ui::SetBar(trainingBar_, d.trainingBar);
  for (int k = 0; k < kWantRows; ++k) {
    const WaifuWantRowDisplay& w = d.wants[static_cast<std::size_t>(k)];
    ui::Show(wantRow_[k], w.shown);
    // A hidden row keeps its old texts, which nobody sees; they are written again when it is
    // shown.
    if (!w.shown) continue;
    ui::SetText(wantTitle_[k], w.title);
    ui::Show(wantIcon_[k], !w.icon.empty());
    // The sprite is set when it differs from the current one, so repeated writes of the same gift
    // leave the image alone.
    if (auto* icon = ui::As<ui::Image>(wantIcon_[k]); icon != nullptr && icon->Sprite() != w.icon)
      icon->SetSprite(w.icon);
    ui::SetText(wantCost_[k], w.cost);
    ui::SetText(wantBenefit_[k], w.benefit);
  }
  ui::SetText(beds_, d.bedsText);
  ui::Show(party_, !d.partyLocked);
  ui::Show(partyLock_, d.partyLocked);
  ui::SetText(party_, d.partyText);
  ui::SetText(museumPercent_, d.museumPercentText);
  ui::SetText(museumSpace_, d.museumSpaceText);
  ui::Show(frankenButton_, d.frankenButtonShown);
  ui::Show(feederSwitch_, d.autoFeederShown);
  ui::SetToggle(feederSwitch_, d.autoFeederChecked);
  ui::SetText(bonusText_, d.bonusText);
  ui::SetText(help_, d.tooltipText);
  ui::Show(helpBox_, !d.tooltipText.empty());  // an empty box until something is pointed at says nothing
  if (auto* b = ui::As<ui::Button>(pitButton_)) b->selected = d.haremShown;
  if (auto* b = ui::As<ui::Button>(museumButton_)) b->selected = d.museumShown;
  // The button stays marked through both steps, choosing the base and picking the bonuses.
  if (auto* b = ui::As<ui::Button>(frankenButton_)) b->selected = d.pickerShown || d.bonusPanelShown;
  if (auto* b = ui::As<ui::Button>(feederButton_)) b->selected = d.autoFeederPanelShown;

  ui::Show(pit_.panel, d.haremShown);
  // Rows are made and written while their list is open, so a closed list costs no row work and its
  // rows first appear when it is opened.
  if (d.haremShown) WriteList(pit_, d.harem, kPit);
  ui::Show(museum_.panel, d.museumShown);
  if (d.museumShown) WriteList(museum_, d.museum, kMuseum);
  ui::Show(picker_.panel, d.pickerShown);
  if (d.pickerShown) WriteList(picker_, d.picker, kPicker);

  ui::Show(frankenPanel_, d.bonusPanelShown);
  // The panel's contents are left as they were while it is closed and brought up to date by the
  // first write that shows it.
  if (d.bonusPanelShown) {
    if (auto* icon = ui::As<ui::Image>(frankenBase_[0])) {
      icon->SetSprite(d.frankenBase.icon);
      icon->color = d.frankenBase.tint;
    }
    ui::SetText(frankenBase_[1], d.frankenBase.name);
    ui::SetText(frankenBase_[2], d.frankenBase.bonus);
    ui::SetText(frankenBase_[3], d.frankenBase.levelMood);
    WritePicks(d);
    ui::SetText(points_, d.pointsText);
    ui::SetText(juice_, d.juiceText);
    ui::SetText(essence_, d.essenceText);
    ui::Show(create_, d.createShown);
    ui::Show(confirmCreate_, d.confirmCreateShown);
  }

  ui::Show(feederPanel_, d.autoFeederPanelShown);
  if (d.autoFeederPanelShown) {
    ui::SetText(feederHelp_, d.autoFeederInstructions);
    for (int k = 0; k < kFeederFields; ++k) {
      auto* f = ui::As<ui::InputField>(feederField_[k]);
      // A focused field is left alone, or each write would replace what the player is typing with
      // the stored limit. Other fields are changed without notifying, so the write is not taken
      // for an edit.
      if (f != nullptr && !f->IsFocused() && f->Text() != d.feederFields[static_cast<std::size_t>(k)])
        f->SetTextWithoutNotify(d.feederFields[static_cast<std::size_t>(k)]);
    }
  }

  ui::Show(confirmBox_, d.confirmShown);
  ui::SetText(confirmText_, d.confirmText);
  ui::Show(recycleBox_, d.recycleShown);
  if (d.recycleShown) {
    ui::SetText(recycleText_, d.recycleText);
    if (auto* t = ui::As<ui::Toggle>(recycleEssence_)) t->Caption().SetText(d.recycleEssenceText);
    // The selection is one number, -1 for essence or the index of a choice, so at most one toggle
    // of the group is set on.
    ui::SetToggle(recycleEssence_, d.recycleSelection == -1);
    for (int j = 0; j < kRecycleChoices; ++j) {
      // There can be fewer choices than toggles: with two choices, toggles 0 and 1 are shown and
      // the rest are hidden and skipped.
      const bool shown = static_cast<std::size_t>(j) < d.recycleChoices.size();
      ui::Show(recycleChoice_[j], shown);
      auto* t = ui::As<ui::Toggle>(recycleChoice_[j]);
      if (!shown || t == nullptr) continue;
      t->Caption().SetText(d.recycleChoices[static_cast<std::size_t>(j)]);
      ui::SetToggle(recycleChoice_[j], d.recycleSelection == j);
    }
  }
}

// The binding is dropped at once, so this call performs the lookups by name and attaches no
// handler.
void Bind(const ui::Binder& tab) { Binding binding(tab); }

}  // namespace vork::SlimesPanel
