/*
 * Lays out the tab as a tree of named elements, finds those elements again by name, and copies a
 * display record into them. Build makes the transfer strip, the page bar and seven page windows
 * that share one rectangle. The constructor of Binding turns the names into element refs, so Build
 * has to run first, and a name changed on one side must change on the other. SetHandlers then
 * sends clicks out as an Action and a number, while Write takes a TributeDisplay in. Write sets
 * page visibility and resource locks on every call, but fills in contents just for the page being
 * shown. No game state is kept here.
 */
#include "synergy/TributePanel.h"

#include "core/screen/ScreenStyle.h"
#include "economy/ManaInputPanel.h"
#include "platform/NumberFormat.h"
#include "synergy/TributeDisplay.h"
#include "synergy/TributeMain.h"
#include "synergy/TributeTexts.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/ElementWrites.h"
#include "ui/InputField.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/Slider.h"

namespace vork::TributePanel {
namespace {

namespace ct = content::tribute;
using tribute::MechId;

// Adds the prefix shared by the tab's element names. The public constants such as kExchangeButton
// already contain it, so they go to Add and Bind as they are; passing one through here would
// double the prefix.
std::string Name(std::string_view part) { return "Tribute" + std::string(part); }
std::string PageName(int page) { return Name("TSPage" + std::to_string(page) + "Window"); }
std::string Resource(int r) { return std::string(ct::kResourceNames[static_cast<std::size_t>(r)]); }

// The pages start 16 to the right of the transfer strip, so a change of the strip's width moves
// and narrows them all.
constexpr float kLeft = ManaInputPanel::kWidth + 16;
// The page width is what remains of a content width of 1352. The side panels take their width from
// it, while the grids to their left are fixed, so a wider strip shrinks the side panels alone.
constexpr float kPageW = 1352 - kLeft, kPageTop = 36, kPageH = 324;
// Indexed by page number, as are kPageCaptions and kPageOpeners; the three must keep one order.
// The mech windows start at index 2 and follow the resource order, because BuildMechWindow picks
// its window as 2 + r: resource 2 gets index 4, the Atomos window.
constexpr std::array<std::string_view, 7> kWindows{"ExchangeWindow",  "ConverterWindow",  "ComosMechWindow",
                                                   "RomosMechWindow", "AtomosMechWindow", "PomosMechWindow",
                                                   "ShopWindow"};
constexpr std::array<std::string_view, 7> kPageCaptions{"Exchange",    "Converter",  "Comos Mech", "Romos Mech",
                                                        "Atomos Mech", "Pomos Mech", "Shop"};
// This order must also match the numeric values of OpenerId: Binding stores the openers by that
// value, and Write reads them back by page number to mark the selected button.
constexpr std::array<ct::OpenerId, 7> kPageOpeners{
    ct::OpenerId::Exchange,   ct::OpenerId::Converter, ct::OpenerId::ComosMech, ct::OpenerId::RomosMech,
    ct::OpenerId::AtomosMech, ct::OpenerId::PomosMech, ct::OpenerId::Shop};
// What opens each resource, under its three locks.
constexpr std::array<std::string_view, tribute::kResourceCount> kUnlockedBy{
    "", "Comos Essence", "Romos Dungeon Bonuses", "Atomos Slime Bonuses"};

// Makes an empty label that Write fills later. Top alignment keeps the first line in place when
// the text wraps onto more lines.
ui::Label& Text(ui::Element& parent, const std::string& name, ui::Rect rect, float size, bool center = true) {
  auto& label = parent.Add<ui::Label>(name, rect, "", size);
  if (center) label.hAlign = ui::HAlign::Center;
  label.vAlign = ui::VAlign::Top;
  return label;
}

// A dim word that says what the figure or bar beside it is.
void Caption(ui::Element& parent, const std::string& name, ui::Rect rect, const std::string& text) {
  // These captions are fixed when built: Binding takes no ref to them, so Write never changes
  // them.
  auto& label = screen::LineLabel(parent, name, rect, text, 11);
  label.hAlign = ui::HAlign::Center;
  label.color = screen::kDimText;
}

// A lock that takes the pointer: nothing else keeps a locked resource or mech from being used.
ui::Panel& Lock(ui::Element& parent, const std::string& name, ui::Rect rect, const std::string& caption) {
  // LockCover makes the panel, and its label is looked up as the cover's name plus "Text". If no
  // such label is found, the caption is dropped and the cover still works.
  ui::Panel& cover = screen::LockCover(parent, name, rect, 12);
  cover.pointerTarget = true;
  if (auto* text = cover.FindAs<ui::Label>(name + "Text")) {
    text->SetText(caption);
    text->wrap = true;  // a narrow cover takes its text on two lines
  }
  // A cover starts shown, so what lies under it counts as locked until Write says otherwise.
  cover.active = true;
  return cover;
}

// A gold strip that shows which control is selected. It starts hidden, is switched by Write, and
// leaves the pointer alone so that it can't take a click.
ui::Panel& Mark(ui::Element& parent, const std::string& name, ui::Rect rect) {
  auto& mark = parent.Add<ui::Panel>(name, rect, ui::PanelStyle::Clear);
  mark.fill = screen::kGoldText;
  mark.pointerTarget = false;
  mark.active = false;
  return mark;
}

// All page windows fill the same rectangle, so just one should be active at a time. Page 0, the
// exchange, is active from the start, which gives the tab a page before the first Write.
ui::Panel& Window(ui::Element& content, int page) {
  auto& window =
      content.Add<ui::Panel>(WindowName(page), ui::Rect::At(kLeft, kPageTop, kPageW, kPageH), ui::PanelStyle::Clear);
  window.active = page == 0;
  return window;
}

// Lays the resources over the energies in columns 160 apart. Four resources end at 3 * 160 + 150 =
// 630, which leaves a gap of 30 before the info panel at 660.
void BuildExchange(ui::Element& content) {
  auto& page = Window(content, 0);
  for (int r = 0; r < tribute::kResourceCount; ++r) {
    const float x = static_cast<float>(r) * 160;
    page.Add<ui::Button>(ResourceButtonName(r), ui::Rect::At(x, 0, 150, 50), Resource(r), ui::ButtonStyle::Secondary);
    Mark(page, Name(Resource(r) + "Selected"), ui::Rect::At(x, 52, 150, 4));
    Text(page, Name(Resource(r) + "Text"), ui::Rect::At(x, 60, 150, 40), 14);
    // The first resource has no lock, and its entry in kUnlockedBy is empty. The cover is 100
    // high, so it hides the button, the mark and the stock text together.
    if (r > 0)
      Lock(page, ResourceLockName(r, "Lock"), ui::Rect::At(x, 0, 150, 100), "Level 100 " + std::string(kUnlockedBy[r]));
  }
  // Energies are numbered from 1, but their names and columns count from 0: energy 2 takes name 1
  // and stands at x = 160. The same number is later passed to the click handler.
  for (int e = 1; e <= 3; ++e) {
    const float x = static_cast<float>(e - 1) * 160;
    const std::string energy(ct::kEnergyNames[static_cast<std::size_t>(e - 1)]);
    page.Add<ui::Button>(EnergyButtonName(e), ui::Rect::At(x, 120, 150, 50), energy, ui::ButtonStyle::Secondary);
    Mark(page, Name(energy + "Selected"), ui::Rect::At(x, 172, 150, 4));
    Text(page, Name(energy + "Text"), ui::Rect::At(x, 180, 150, 40), 14);
    Text(page, Name(energy + "PriceText"), ui::Rect::At(x, 224, 150, 22), 13);
  }
  auto& info =
      page.Add<ui::Panel>(Name("ExchangeInfo"), ui::Rect::At(660, 0, kPageW - 660, 250), ui::PanelStyle::Inset);
  Text(info, std::string(kExchangeDescription), ui::Rect::At(10, 8, kPageW - 680, 110), 15).wrap = true;
  auto& field = info.Add<ui::InputField>(std::string(kExchangeInput), ui::Rect::At(10, 130, 200, 32), "Amount");
  // The field and the button start hidden; Write shows each by its own flag in the display.
  field.active = false;
  auto& button = info.Add<ui::Button>(std::string(kExchangeButton), ui::Rect::At(220, 130, 160, 32), "Exchange");
  button.active = false;
}

// Each resource gets a row of five panels, with a bar under the first four. Within a row the panel
// ends at 46, the bar runs from 50 to 56, the captions from 56 to 70 and the mark from 70 to 73,
// all inside the 74 that the lock covers. Four rows of 78 come to 312, within the page height of
// 324.
void BuildConverter(ui::Element& content) {
  auto& page = Window(content, 1);
  constexpr float kRowH = 78, kCellX = 66, kCellW = 112, kCellStep = 118;
  for (int r = 0; r < tribute::kResourceCount; ++r) {
    const float y = static_cast<float>(r) * kRowH;
    page.Add<ui::Button>(RawButtonName(true, r), ui::Rect::At(0, y, 60, 34), "+");
    page.Add<ui::Button>(RawButtonName(false, r), ui::Rect::At(0, y + 38, 60, 34), "-", ui::ButtonStyle::Secondary);
    for (int k = 0; k < ct::kPanelsPerResource; ++k) {
      // The code joins resource and panel kind into one number. It gives the panel its name here
      // and is what a click on the panel reports.
      const int code = ct::ConverterCode(r, static_cast<ct::ConverterKind>(k));
      const ct::ConverterPanel& panel = ct::ConverterPanelOf(code);
      const float x = kCellX + static_cast<float>(k) * kCellStep;
      auto& cell = page.Add<ui::Button>(ConverterPanelName(code), ui::Rect::At(x, y, kCellW, 46), "",
                                        ui::ButtonStyle::Secondary);
      cell.Caption().SetFontSize(12);
      Mark(page, Name(panel.mark), ui::Rect::At(x, y + 70, kCellW, 3));
    }
    const std::string n = Resource(r);
    // Left edge of panel k, used to line up the bars and figures with the panels above them: x(3)
    // is 66 + 3 * 118 = 420.
    auto x = [&](int k) { return kCellX + static_cast<float>(k) * kCellStep; };
    ui::AddBar(page, Name(n + "ToRefinedSlider"), ui::Rect::At(x(0), y + 50, kCellW, 6), screen::kExpGreen);
    ui::AddBar(page, Name(n + "ExpSlider"), ui::Rect::At(x(1), y + 50, kCellW, 6), screen::kGoldText);
    ui::AddBar(page, Name("Refined" + n + "ToPure" + n + "Slider"), ui::Rect::At(x(2), y + 50, kCellW, 6),
               screen::kExpGreen);
    ui::AddBar(page, Name("Refined" + n + "ExpSlider"), ui::Rect::At(x(3), y + 50, kCellW, 6), screen::kGoldText);
    // What each bar shows: a stage's timer, then its experience against the target.
    for (int k : {0, 2})
      Caption(page, Name(n + "TimerCaption" + std::to_string(k)), ui::Rect::At(x(k), y + 56, kCellW, 14), "Timer");
    for (int k : {1, 3})
      Caption(page, Name(n + "ExpCaption" + std::to_string(k)), ui::Rect::At(x(k), y + 56, 24, 14), "Exp");
    // The figures start 24 in from the panel's edge, just after the "Exp" caption of that width.
    // They shrink instead of wrapping because the line is only 14 high.
    const std::pair<int, std::string> kExpTexts[] = {{1, n + "ExpText"}, {3, "Refined" + n + "ExpText"}};
    for (const auto& [k, exp] : kExpTexts) {
      auto& figures = Text(page, Name(exp), ui::Rect::At(x(k) + 24, y + 56, kCellW - 24, 14), 11);
      figures.wrap = false;
      figures.shrinkToFit = true;
    }
    // The lock is added after the controls of its row and spans them all, from the add and remove
    // buttons to the end of the fifth panel: 538 + 112 = 650.
    if (r > 0) {
      Lock(page, ResourceLockName(r, "ConverterLock"), ui::Rect::At(0, y, x(4) + kCellW, kRowH - 4),
           "Level 100 " + std::string(kUnlockedBy[r]));
    }
  }
  auto& side =
      page.Add<ui::Panel>(Name("ConverterInfo"), ui::Rect::At(666, 0, kPageW - 666, kPageH), ui::PanelStyle::Inset);
  const float w = kPageW - 686;
  Text(side, Name("ConverterSummaryText"), ui::Rect::At(10, 6, w, 70), 13, false);
  Text(side, Name("ConverterTitleText"), ui::Rect::At(10, 80, w, 22), 15, false).bold = true;
  Text(side, std::string(kConverterInfo), ui::Rect::At(10, 104, w, 170), 12, false).wrap = true;
  auto& upgrade = side.Add<ui::Button>(std::string(kUpgradeButton), ui::Rect::At(10, 280, 200, 36), "Tier Up");
  // Hidden until Write shows it, which also replaces the caption.
  upgrade.active = false;
}

// Builds the window of one resource. Nine rows of 36 fill the page height of 324 exactly, so
// another row or a taller one would run past the window.
void BuildMechWindow(ui::Element& content, int r) {
  auto& page = Window(content, 2 + r);
  constexpr float kRowH = 36;
  for (int place = 1; place <= tribute::kMechsPerResource; ++place) {
    // Places count from 1 within a resource. The value of the resulting MechId is also the mech's
    // index in kMechPanels, so that table must stay in id order.
    const MechId m = tribute::MechOf(static_cast<tribute::Resource>(r), place);
    const ct::MechPanel& row = ct::kMechPanels[static_cast<std::size_t>(m)];
    const float y = static_cast<float>(place - 1) * kRowH;
    auto& select = page.Add<ui::Button>(MechName(m, "Button"), ui::Rect::At(0, y, 170, 32), std::string(row.title),
                                        ui::ButtonStyle::Secondary);
    select.Caption().SetFontSize(12);
    // Level, quantity and bonus; the first two are bare figures, each after a caption of its own.
    Caption(page, MechName(m, "LevelCaption"), ui::Rect::At(174, y + 9, 20, 16), "Lv");
    Caption(page, MechName(m, "QtyCaption"), ui::Rect::At(254, y + 9, 26, 16), "Qty");
    const std::pair<const char*, ui::Rect> kFigures[] = {{"LevelText", ui::Rect::At(194, y + 8, 58, 18)},
                                                         {"QtyText", ui::Rect::At(280, y + 8, 66, 18)},
                                                         {"BonusText", ui::Rect::At(348, y + 8, 68, 18)}};
    for (const auto& [part, rect] : kFigures) {
      auto& figure = Text(page, MechName(m, part), rect, 12);
      figure.wrap = false;
      figure.shrinkToFit = true;
    }
    ui::AddBar(page, MechName(m, "ExpSlider"), ui::Rect::At(420, y + 12, 130, 8), screen::kExpGreen);
    page.Add<ui::Button>(MechName(m, "RemoveButton"), ui::Rect::At(556, y, 40, 32), "-", ui::ButtonStyle::Secondary);
    page.Add<ui::Button>(MechName(m, "AddButton"), ui::Rect::At(600, y, 40, 32), "+");
    // An empty lock name means that the row has no lock. Binding makes the same test, so a lock is
    // looked up only where one was built.
    if (!row.lock.empty()) {
      // The caption names the mech just before this one in the table. The table's very first entry
      // must therefore have no lock, since there is no entry before it and the unsigned index
      // would wrap around.
      const ct::MechPanel& before = ct::kMechPanels[static_cast<std::size_t>(m) - 1];
      Lock(page, Name(row.lock), ui::Rect::At(0, y, 640, 32), "Level 100 " + std::string(before.title));
    }
  }
  auto& side = page.Add<ui::Panel>(Name(Resource(r) + "MechInfo"), ui::Rect::At(656, 0, kPageW - 656, kPageH),
                                   ui::PanelStyle::Inset);
  const float w = kPageW - 676;
  Text(side, Name(Resource(r) + "MechStockText"), ui::Rect::At(10, 6, w, 40), 14, false);
  Text(side, Name(Resource(r) + "MechTitle"), ui::Rect::At(10, 50, w, 22), 15, false).bold = true;
  Text(side, Name(Resource(r) + "MechDescription"), ui::Rect::At(10, 76, w, 244), 12, false).wrap = true;
}

constexpr float kGridW = 620;
constexpr float kCellW = kGridW / 4, kCellH = 100;
constexpr float kSideX = kGridW + 16, kSideW = kPageW - kSideX;

// Builds one page of item cards, four to a row. The pages lie over each other under the page
// buttons, and the first one starts shown.
void BuildShopPage(ui::Element& shop, int page) {
  auto& panel = shop.Add<ui::Panel>(PageName(page), ui::Rect::At(0, 40, kGridW, 2 * kCellH), ui::PanelStyle::Clear);
  panel.active = page == 1;
  for (int k = 0; k < tribute::kItemsPerShopPage; ++k) {
    // Items are numbered from 1 across all the pages. With eight to a page, k = 5 on page 2 is
    // item 8 + 5 + 1 = 14, in column 1 of row 1, so its cell starts at x = 155, y = 100.
    const int item = (page - 1) * tribute::kItemsPerShopPage + k + 1;
    const float x = static_cast<float>(k % 4) * kCellW, y = static_cast<float>(k / 4) * kCellH;
    // The card is inset by 4 on each side, which puts a gap of 8 between neighbours. The button
    // and counter in it are 24 narrower than the cell: 8 for the inset and 8 for each inner
    // margin.
    auto& card = panel.Add<ui::Panel>(Name(std::string(tribute::ShopRowOf(item).field) + "Card"),
                                      ui::Rect::At(x + 4, y + 4, kCellW - 8, kCellH - 8), ui::PanelStyle::Card);
    card.Add<ui::Button>(ItemButtonName(item), ui::Rect::At(8, 8, kCellW - 24, 44), TributeTexts::Title(item),
                         ui::ButtonStyle::Secondary);
    auto& counter = card.Add<ui::Label>(CounterName(item), ui::Rect::At(8, 58, kCellW - 24, 24), "", 14);
    counter.hAlign = ui::HAlign::Center;
    counter.wrap = false;
  }
}

void BuildShop(ui::Element& content) {
  auto& shop = Window(content, 6);
  for (int page = 1; page <= tribute::kShopPageCount; ++page) {
    shop.Add<ui::Button>(ShopPageButtonName(page), ui::Rect::At(static_cast<float>(page - 1) * 130, 0, 120, 32),
                         "Page " + std::to_string(page), ui::ButtonStyle::Tab);
    BuildShopPage(shop, page);
  }
  auto& side = shop.Add<ui::Panel>(Name("ShopInfo"), ui::Rect::At(kSideX, 0, kSideW, kPageH), ui::PanelStyle::Inset);
  // The stock's five lines (two figures under their names, a blank line between).
  auto& stock = side.Add<ui::Label>(Name("CurrentResourceText"), ui::Rect::At(10, 6, kSideW - 20, 90), "", 14);
  stock.vAlign = ui::VAlign::Top;
  auto& title = side.Add<ui::Label>(Name("MainTitleText"), ui::Rect::At(10, 98, kSideW - 20, 26), "", 16);
  title.bold = true;
  auto& description = side.Add<ui::Label>(Name("DescriptionText"), ui::Rect::At(10, 126, kSideW - 20, 148), "", 13);
  description.vAlign = ui::VAlign::Top;
  auto& purchase = side.Add<ui::Button>(Name("PurchaseButton"), ui::Rect::At(10, 278, kSideW - 20, 38), "Purchase");
  // Hidden at first; Write shows the button and sets its caption from the display.
  purchase.active = false;
}

}  // namespace

std::string ItemButtonName(int item) { return Name(std::string(tribute::ShopRowOf(item).field) + "Button"); }
std::string CounterName(int item) { return Name(tribute::ShopRowOf(item).counter); }
std::string ShopPageButtonName(int page) { return Name("ShopPage" + std::to_string(page) + "Button"); }
std::string PageButtonName(ct::OpenerId opener) { return Name(std::string(ct::OpenerOf(opener).name) + "Button"); }
std::string WindowName(int page) { return Name(kWindows[static_cast<std::size_t>(page)]); }
std::string ResourceButtonName(int r) { return Name(Resource(r) + "Button"); }
std::string EnergyButtonName(int e) {
  return Name(std::string(ct::kEnergyNames[static_cast<std::size_t>(e - 1)]) + "Button");
}
// Cuts the first five characters off the handler name and keeps the rest as the element name. A
// handler shorter than five characters would make substr throw.
std::string ConverterPanelName(int code) { return Name(ct::ConverterPanelOf(code).handler.substr(5)); }
std::string RawButtonName(bool add, int r) { return Name((add ? "Add" : "Remove") + Resource(r) + "Button"); }
std::string MechName(MechId m, std::string_view part) {
  return Name(std::string(tribute::MechRowOf(m).stem) + std::string(part));
}
std::string ResourceLockName(int r, std::string_view part) { return Name(Resource(r) + std::string(part)); }

void Build(ui::Element& content) {
  ManaInputPanel::Build(content, kFeature, 0, 0);
  for (std::size_t k = 0; k < kPageOpeners.size(); ++k) {
    const float x = kLeft + static_cast<float>(k) * 152;
    content.Add<ui::Button>(PageButtonName(kPageOpeners[k]), ui::Rect::At(x, 0, 144, 30), std::string(kPageCaptions[k]),
                            ui::ButtonStyle::Tab);
    // Of the mech pages, the first has no lock. For the others r = k - 2, so k = 4 is resource 2
    // and its tooltip names "Romos Dungeon Bonuses". The level in the tooltip comes from
    // kUnlockLevel, whereas the captions of the other locks spell out 100, so a change of level
    // has to reach both.
    if (k >= 3 && k <= 5) {
      const int r = static_cast<int>(k) - 2;
      Lock(content, ResourceLockName(r, "ButtonLock"), ui::Rect::At(x, 0, 144, 30), "Locked")
          .SetTooltip("Level " + FormatDouble(TributeMain::kUnlockLevel) + " " + std::string(kUnlockedBy[r]) +
                      " to unlock");
    }
  }
  BuildExchange(content);
  BuildConverter(content);
  for (int r = 0; r < tribute::kResourceCount; ++r) BuildMechWindow(content, r);
  BuildShop(content);
}

// Looks up every element once and drops the refs. A caller that wants to write to the tab or hear
// its clicks constructs a Binding itself and keeps it.
void Bind(const ui::Binder& tab) { Binding binding(tab); }

Binding::Binding(const ui::Binder& tab) {
  for (int n = 1; n <= tribute::kShopItemCount; ++n) {
    const auto i = static_cast<std::size_t>(n - 1);
    items_[i] = tab.Bind<ui::Button>(ItemButtonName(n)).Ref();
    counters_[i] = tab.Bind<ui::Label>(CounterName(n)).Ref();
  }
  for (int page = 1; page <= tribute::kShopPageCount; ++page) {
    const auto i = static_cast<std::size_t>(page - 1);
    pageButtons_[i] = tab.Bind<ui::Button>(ShopPageButtonName(page)).Ref();
    pages_[i] = tab.Bind<ui::Panel>(PageName(page)).Ref();
  }
  shop_ = tab.Bind<ui::Panel>(Name("ShopWindow")).Ref();
  stock_ = tab.Bind<ui::Label>(Name("CurrentResourceText")).Ref();
  title_ = tab.Bind<ui::Label>(Name("MainTitleText")).Ref();
  description_ = tab.Bind<ui::Label>(Name("DescriptionText")).Ref();
  purchase_ = tab.Bind<ui::Button>(Name("PurchaseButton")).Ref();

  // Stored by the value of OpenerId. The two skipped entries stay empty refs, which SetHandlers
  // tests for. The array has nine slots, so kOpeners can't grow past that unless it is widened.
  for (std::size_t k = 0; k < ct::kOpeners.size(); ++k) {
    const auto id = static_cast<ct::OpenerId>(k);
    if (id == ct::OpenerId::ShopPage2 || id == ct::OpenerId::ShopPage3) continue;  // the shop's own page buttons
    openers_[k] = tab.Bind<ui::Button>(PageButtonName(id)).Ref();
  }
  for (int page = 0; page < 7; ++page)
    windows_[static_cast<std::size_t>(page)] = tab.Bind<ui::Panel>(WindowName(page)).Ref();
  for (int r = 0; r < tribute::kResourceCount; ++r) {
    const auto i = static_cast<std::size_t>(r);
    const std::string n = Resource(r);
    // The slots for resource 0 stay empty because no lock is built for it; Write starts at 1 for
    // the same reason.
    if (r > 0) {
      resourceLocks_[i] = {tab.Bind<ui::Panel>(ResourceLockName(r, "Lock")).Ref(),
                           tab.Bind<ui::Panel>(ResourceLockName(r, "ButtonLock")).Ref(),
                           tab.Bind<ui::Panel>(ResourceLockName(r, "ConverterLock")).Ref()};
    }
    resources_[i] = tab.Bind<ui::Button>(ResourceButtonName(r)).Ref();
    resourceMarks_[i] = tab.Bind<ui::Panel>(Name(n + "Selected")).Ref();
    stocks_[i] = tab.Bind<ui::Label>(Name(n + "Text")).Ref();
    ConverterCells& c = converter_[i];
    for (int k = 0; k < ct::kPanelsPerResource; ++k) {
      const int code = ct::ConverterCode(r, static_cast<ct::ConverterKind>(k));
      c.panels[static_cast<std::size_t>(k)] = tab.Bind<ui::Button>(ConverterPanelName(code)).Ref();
      c.marks[static_cast<std::size_t>(k)] = tab.Bind<ui::Panel>(Name(ct::ConverterPanelOf(code).mark)).Ref();
    }
    // The order is raw timer, raw experience, refined timer, refined experience. Write fills the
    // bars by these positions, so the two lists must change together.
    c.sliders = {tab.Bind<ui::Slider>(Name(n + "ToRefinedSlider")).Ref(),
                 tab.Bind<ui::Slider>(Name(n + "ExpSlider")).Ref(),
                 tab.Bind<ui::Slider>(Name("Refined" + n + "ToPure" + n + "Slider")).Ref(),
                 tab.Bind<ui::Slider>(Name("Refined" + n + "ExpSlider")).Ref()};
    c.rawExp = tab.Bind<ui::Label>(Name(n + "ExpText")).Ref();
    c.refinedExp = tab.Bind<ui::Label>(Name("Refined" + n + "ExpText")).Ref();
    c.add = tab.Bind<ui::Button>(RawButtonName(true, r)).Ref();
    c.remove = tab.Bind<ui::Button>(RawButtonName(false, r)).Ref();
    mechTitles_[i] = tab.Bind<ui::Label>(Name(n + "MechTitle")).Ref();
    mechDescriptions_[i] = tab.Bind<ui::Label>(Name(n + "MechDescription")).Ref();
    mechStocks_[i] = tab.Bind<ui::Label>(Name(n + "MechStockText")).Ref();
  }
  for (int e = 1; e <= 3; ++e) {
    const auto i = static_cast<std::size_t>(e - 1);
    const std::string n(ct::kEnergyNames[i]);
    energies_[i] = tab.Bind<ui::Button>(EnergyButtonName(e)).Ref();
    energyMarks_[i] = tab.Bind<ui::Panel>(Name(n + "Selected")).Ref();
    energyTexts_[i] = tab.Bind<ui::Label>(Name(n + "Text")).Ref();
    prices_[i] = tab.Bind<ui::Label>(Name(n + "PriceText")).Ref();
  }
  exchangeDescription_ = tab.Bind<ui::Label>(std::string(kExchangeDescription)).Ref();
  exchangeButton_ = tab.Bind<ui::Button>(std::string(kExchangeButton)).Ref();
  exchangeInput_ = tab.Bind<ui::InputField>(std::string(kExchangeInput)).Ref();
  converterTitle_ = tab.Bind<ui::Label>(Name("ConverterTitleText")).Ref();
  converterInfo_ = tab.Bind<ui::Label>(std::string(kConverterInfo)).Ref();
  upgrade_ = tab.Bind<ui::Button>(std::string(kUpgradeButton)).Ref();
  summary_ = tab.Bind<ui::Label>(Name("ConverterSummaryText")).Ref();
  for (int k = 0; k < tribute::kMechCount; ++k) {
    const auto m = tribute::MechAt(k);
    // Stored by the running mech number, which Write computes as resource times mechs per resource
    // plus row. MechAt must therefore give the mechs grouped by resource, in the order of their
    // rows.
    MechCells& c = mechs_[static_cast<std::size_t>(k)];
    c.select = tab.Bind<ui::Button>(MechName(m, "Button")).Ref();
    c.level = tab.Bind<ui::Label>(MechName(m, "LevelText")).Ref();
    c.qty = tab.Bind<ui::Label>(MechName(m, "QtyText")).Ref();
    c.bonus = tab.Bind<ui::Label>(MechName(m, "BonusText")).Ref();
    c.slider = tab.Bind<ui::Slider>(MechName(m, "ExpSlider")).Ref();
    c.add = tab.Bind<ui::Button>(MechName(m, "AddButton")).Ref();
    c.remove = tab.Bind<ui::Button>(MechName(m, "RemoveButton")).Ref();
    const std::string_view lock = ct::kMechPanels[static_cast<std::size_t>(k)].lock;
    // For a row without a lock the ref stays empty, and Write checks it before use.
    if (!lock.empty()) c.lock = tab.Bind<ui::Panel>(Name(lock)).Ref();
  }
}

// Each click closure holds its own copy of the handler, the action and the number, so the function
// passed in need not outlive this call. What the handler refers to must still live as long as the
// buttons can be clicked.
void Binding::SetHandlers(const std::function<void(Action, int)>& handler) const {
  auto click = [&](const ui::ElementRef& ref, Action action, int n) {
    ui::OnClick(ref, [handler, action, n] { handler(action, n); });
  };
  for (int n = 1; n <= tribute::kShopItemCount; ++n)
    click(items_[static_cast<std::size_t>(n - 1)], Action::SelectItem, n);
  // The shop's page buttons have an action each and pass 0, unlike the openers below, which share
  // Action::Page and pass their OpenerId value.
  click(pageButtons_[0], Action::ShopPage1, 0);
  click(pageButtons_[1], Action::ShopPage2, 0);
  click(pageButtons_[2], Action::ShopPage3, 0);
  click(purchase_, Action::Purchase, 0);
  for (std::size_t k = 0; k < openers_.size(); ++k) {
    if (openers_[k]) click(openers_[k], Action::Page, static_cast<int>(k));
  }
  for (int r = 0; r < tribute::kResourceCount; ++r) {
    const ConverterCells& c = converter_[static_cast<std::size_t>(r)];
    click(resources_[static_cast<std::size_t>(r)], Action::Resource, r);
    // Passes the converter code and not the panel's position, so the handler learns the resource
    // as well.
    for (int k = 0; k < ct::kPanelsPerResource; ++k) {
      click(c.panels[static_cast<std::size_t>(k)], Action::Converter,
            ct::ConverterCode(r, static_cast<ct::ConverterKind>(k)));
    }
    click(c.add, Action::AddRaw, r);
    click(c.remove, Action::RemoveRaw, r);
  }
  // Energies pass 1 to 3, as items pass numbers from 1, while resources and mechs pass numbers
  // from 0.
  for (int e = 1; e <= 3; ++e) click(energies_[static_cast<std::size_t>(e - 1)], Action::Energy, e);
  click(exchangeButton_, Action::Exchange, 0);
  click(upgrade_, Action::TierUp, 0);
  for (int k = 0; k < tribute::kMechCount; ++k) {
    const MechCells& c = mechs_[static_cast<std::size_t>(k)];
    click(c.select, Action::Mech, k);
    click(c.add, Action::AddMech, k);
    click(c.remove, Action::RemoveMech, k);
  }
}

// Copies the display into the elements. Visibility and locks come first and are written on every
// call; the blocks after them are skipped for pages that aren't shown, so a page gets its current
// values on the first Write that shows it.
void Binding::Write(const TributeDisplay& d) const {
  for (std::size_t k = 0; k < windows_.size(); ++k) {
    ui::Show(windows_[k], d.pages[k]);
    // The page shown is marked on its button (the openers come in the pages' order).
    if (auto* b = ui::As<ui::Button>(openers_[k])) b->selected = d.pages[k];
  }
  // One flag drives all three covers of a resource. They are written whichever page is open,
  // because one of them lies on the page bar, which stays in view.
  for (std::size_t r = 1; r < resourceLocks_.size(); ++r) {
    for (const ui::ElementRef& lock : resourceLocks_[r]) ui::Show(lock, d.resourceLocks[r]);
  }
  if (d.pages[0]) {
    for (std::size_t r = 0; r < resources_.size(); ++r) {
      ui::Show(resourceMarks_[r], d.resourceMarks[r]);
      ui::SetText(stocks_[r], d.stocks[r]);
    }
    for (std::size_t e = 0; e < energies_.size(); ++e) {
      ui::Show(energyMarks_[e], d.energyMarks[e]);
      ui::SetText(energyTexts_[e], d.energies[e]);
      ui::SetText(prices_[e], d.prices[e]);
    }
    ui::SetText(exchangeDescription_, d.exchangeDescription);
    ui::Show(exchangeButton_, d.exchangeButtonShown);
    ui::Show(exchangeInput_, d.exchangeInputShown);
    // While the player types, the field's own text is the amount's; the game writes only what differs.
    if (auto* f = ui::As<ui::InputField>(exchangeInput_); f != nullptr && f->Text() != d.exchangeInput)
      f->SetTextWithoutNotify(d.exchangeInput);
  }
  if (d.pages[1]) {
    for (std::size_t r = 0; r < converter_.size(); ++r) {
      const ConverterCells& c = converter_[r];
      const TributeConverterRow& row = d.converterRows[r];
      // Even panels show the amounts of the raw, refined and pure stages; the odd ones between
      // them show the tier and level of the raw and refined stages. The pure stage comes last and
      // has no bar.
      ui::SetCaption(c.panels[0], row.raw);
      ui::SetCaption(c.panels[1], row.rawTierLevel);
      ui::SetCaption(c.panels[2], row.refined);
      ui::SetCaption(c.panels[3], row.refinedTierLevel);
      ui::SetCaption(c.panels[4], row.pure);
      ui::SetBar(c.sliders[0], row.rawTimer);
      ui::SetBar(c.sliders[1], row.rawExp);
      ui::SetBar(c.sliders[2], row.refinedTimer);
      ui::SetBar(c.sliders[3], row.refinedExp);
      ui::SetText(c.rawExp, row.rawExpText);
      ui::SetText(c.refinedExp, row.refinedExpText);
      for (std::size_t k = 0; k < c.marks.size(); ++k) {
        // The marks are one flat list, five to a resource: resource 2, panel 3 is entry 2 * 5 + 3
        // = 13.
        ui::Show(c.marks[k], d.converterMarks[r * ct::kPanelsPerResource + k]);
      }
    }
    ui::SetText(converterTitle_, d.converterTitle);
    ui::SetText(converterInfo_, d.converterInfo);
    ui::SetText(summary_, d.summary);
    ui::Show(upgrade_, d.upgradeShown);
    ui::SetCaption(upgrade_, d.upgradeCaption);
  }
  // A negative resource means that there is no mech page to fill. The display carries the rows of
  // one resource only, so the texts of the other three windows are left as they were.
  if (d.mechResource >= 0) {
    const auto r = static_cast<std::size_t>(d.mechResource);
    ui::SetText(mechTitles_[r], d.mechTitle);
    ui::SetText(mechDescriptions_[r], d.mechDescription);
    ui::SetText(mechStocks_[r], d.mechStock);
    for (std::size_t p = 0; p < d.mechRows.size(); ++p) {
      // Finds the cells for row p of this resource: with nine rows each, resource 2, row 3 is mech
      // 2 * 9 + 3 = 21. The display's rows must be in place order for the figures to land beside
      // the right mech.
      const MechCells& c = mechs_[r * tribute::kMechsPerResource + p];
      ui::SetText(c.level, d.mechRows[p].level);
      ui::SetText(c.qty, d.mechRows[p].qty);
      ui::SetText(c.bonus, d.mechRows[p].bonus + "%");
      ui::SetBar(c.slider, d.mechSliders[p]);
      if (c.lock) ui::Show(c.lock, d.mechLocks[p]);
    }
  }
  // Everything below belongs to the shop, so anything that must be written for other pages has to
  // go above this return.
  if (!d.shopWindow) return;
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    ui::Show(pages_[i], d.shopPages[i]);
    if (auto* b = ui::As<ui::Button>(pageButtons_[i])) b->selected = d.shopPages[i];
  }
  for (std::size_t i = 0; i < counters_.size(); ++i) ui::SetText(counters_[i], d.counters[i]);
  ui::SetText(stock_, d.stock);
  ui::SetText(title_, d.title);
  ui::SetText(description_, d.description);
  ui::Show(purchase_, d.purchaseShown);
  ui::SetCaption(purchase_, d.purchaseCaption);
}

}  // namespace vork::TributePanel
