/*
 * Builds the trophy tab's elements and later connects them to the shop. Build creates the elements
 * under fixed names, and Binding finds them again by the same names, so it needs a tab that has
 * been built. SetHandlers sends clicks out to the shop's handlers, and Write brings the shop's
 * TrophyDisplay back onto the elements. Texts and page buttons are written on each call, while
 * pages, markers, cups and title colours wait for a new revision number.
 */
#include "shops/TrophyPanel.h"

#include <cstdint>
#include <string>

#include "core/screen/ScreenStyle.h"
#include "shops/TrophyMain.h"
#include "shops/TrophyTexts.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/ElementWrites.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace vork::TrophyPanel {
namespace {

// The steps are chosen to fit the columns below: with ten buttons the last starts at 9 * 135.5 =
// 1219.5 and ends at 1350.5, just inside the info column's right edge at 1184 + 168 = 1352.
constexpr float kPageButtonW = 131, kPageButtonStep = 135.5f, kPageButtonH = 30;
constexpr float kTop = 40;  // below the page buttons
constexpr float kTrophyW = 207, kTrophyH = 90, kTrophyGap = 8;
// Four trophy columns take 4 * (207 + 8) = 860, so the details start 12 to the right of the grid.
// A wider trophy button or a fifth column would need this moved.
constexpr float kDetailsX = 872, kDetailsW = 300;
constexpr float kInfoX = 1184, kInfoW = 168;
constexpr float kCupSize = 50;
// Each page's cup colour, in page order: common bronze, then the ranks' colours (rare blue, epic red, legendary
// yellow, heroic green, mythic violet, chaos blue) and the three unique pages' orange, cyan and pink.
constexpr std::array<std::uint32_t, kTrophyPageCount> kCupColours = {0xC88A4A, 0x3A6CE8, 0xD9433A, 0xF2D43C, 0xE8A030,
                                                                     0x4CC152, 0x38C8D8, 0x8A4AE8, 0x5970D9, 0xE84FC0};

}  // namespace

// These name functions are the link between Build and Binding. Changing a name here changes both
// sides together, whereas the names written out as literals must be changed in both places.
std::string ButtonName(int index) { return "Trophy" + std::string(Trophy(index).handler) + "Button"; }
std::string CupName(int index) { return "Trophy" + std::string(Trophy(index).handler) + "Picture"; }
std::string PageName(int page) { return "TrophyPage" + std::to_string(page); }
std::string PageButtonName(int page) { return PageName(page) + "Button"; }

void Build(ui::Element& content) {
  // Filled in the first loop and read in the second, so every page's grid has to exist before the
  // trophies are placed.
  std::array<ui::Element*, kTrophyPageCount> grids{};
  for (int page = 1; page <= kTrophyPageCount; ++page) {
    const float x = static_cast<float>(page - 1) * kPageButtonStep;
    content.Add<ui::Button>(PageButtonName(page), ui::Rect::At(x, 0, kPageButtonW, kPageButtonH),
                            TrophyTexts::PageLabel(page, page == 1), ui::ButtonStyle::Tab);
    // The height of 392 is four rows of 90 + 8, enough for sixteen trophies in four columns.
    auto& grid = content.Add<ui::Element>(PageName(page), ui::Rect::At(0, kTop, 4 * (kTrophyW + kTrophyGap), 392));
    // Page 1 starts out visible, the same page that TrophyMain::Start shows.
    grid.active = page == 1;
    grids[page - 1] = &grid;
  }
  for (int k = 0; k < kTrophyCount; ++k) {
    ui::Element& grid = *grids[TrophyPage(k) - 1];
    // Positions count from 1, slots from 0. Position 7 is slot 6, so column 2 and row 1, which
    // puts the button at x = 2 * 215 = 430 and y = 98.
    const int slot = TrophyPosition(k) - 1;
    const float x = static_cast<float>(slot % 4) * (kTrophyW + kTrophyGap);
    const float y = static_cast<float>(slot / 4) * (kTrophyH + kTrophyGap);
    auto& b = grid.Add<ui::Button>(ButtonName(k), ui::Rect::At(x, y, kTrophyW, kTrophyH), TrophyTexts::Title(k),
                                   ui::ButtonStyle::Secondary);
    b.Caption().SetFontSize(12);
    // The title keeps to the right of the cup and ends at 4 + 64 = 68, exactly where the marker
    // line begins (90 - 22), so the two do not overlap.
    b.Caption().rect = ui::Rect::At(kCupSize + 12, 4, kTrophyW - kCupSize - 18, kTrophyH - 26);
    b.Caption().hAlign = ui::HAlign::Center;
    // The cup in its page's colour, grey until the trophy is bought.
    auto& cup = b.Add<ui::Image>(CupName(k), ui::Rect::At(8, (kTrophyH - kCupSize) / 2, kCupSize, kCupSize), "Trophy",
                                 ui::Color::Rgb(kCupColours[static_cast<std::size_t>(TrophyPage(k) - 1)]));
    // The cup lies on top of the button; as it takes no pointer input itself, a click on the
    // picture is left to the button.
    cup.pointerTarget = false;
    cup.greyscale = true;
    auto& marker =
        b.Add<ui::Label>(TrophyMarkerName(Trophy(k)),
                         ui::Rect::At(kCupSize + 12, kTrophyH - 22, kTrophyW - kCupSize - 18, 18), "not bought", 11);
    marker.hAlign = ui::HAlign::Center;
    marker.color = screen::kDimText;
  }

  auto& frame = content.Add<ui::Panel>("TrophyDescriptionFrame", ui::Rect::At(kDetailsX, kTop, kDetailsW, 250),
                                       ui::PanelStyle::Inset);
  auto& description = frame.Add<ui::Label>("TrophyDescriptionText", ui::Rect::Fill(10, 8, 10, 8), "", 14);
  description.vAlign = ui::VAlign::Top;
  description.hAlign = ui::HAlign::Center;
  auto& cost = content.Add<ui::Label>("TrophyCostText", ui::Rect::At(kDetailsX, kTop + 258, kDetailsW, 26), "", 16);
  cost.hAlign = ui::HAlign::Center;
  cost.bold = true;
  auto& purchase = content.Add<ui::Button>("TrophyPurchaseButton",
                                           ui::Rect::At(kDetailsX + 50, kTop + 292, kDetailsW - 100, 40), "PURCHASE");
  // Hidden until a trophy is selected, since there is nothing to buy before that.
  purchase.active = false;

  auto& current = content.Add<ui::Label>("TrophyCurrentText", ui::Rect::At(kInfoX, kTop, kInfoW, 30), "", 17);
  current.bold = true;
  current.color = screen::kGoldText;
  auto& info = content.Add<ui::Label>("TrophyInfoText", ui::Rect::At(kInfoX, kTop + 38, kInfoW, 200), "", 13);
  info.vAlign = ui::VAlign::Top;
  info.color = screen::kDimText;
}

// Keeps references to the elements, so that Write need not search by name on each call. The arrays
// count from 0 while pages count from 1, hence the page - 1 throughout.
Binding::Binding(const ui::Binder& tab) {
  for (int page = 1; page <= kTrophyPageCount; ++page) {
    pageButtons_[page - 1] = tab.Bind<ui::Button>(PageButtonName(page)).Ref();
    pages_[page - 1] = tab.Bind<ui::Element>(PageName(page)).Ref();
  }
  for (int k = 0; k < kTrophyCount; ++k) {
    ui::Button& b = tab.Bind<ui::Button>(ButtonName(k));
    buttons_[k] = b.Ref();
    captionColor_ = b.Caption().color;
    markers_[k] = tab.Bind<ui::Label>(TrophyMarkerName(Trophy(k))).Ref();
    cups_[k] = tab.Bind<ui::Image>(CupName(k)).Ref();
  }
  current_ = tab.Bind<ui::Label>("TrophyCurrentText").Ref();
  description_ = tab.Bind<ui::Label>("TrophyDescriptionText").Ref();
  cost_ = tab.Bind<ui::Label>("TrophyCostText").Ref();
  purchase_ = tab.Bind<ui::Button>("TrophyPurchaseButton").Ref();
  info_ = tab.Bind<ui::Label>("TrophyInfoText").Ref();
}

void Binding::SetHandlers(const Handlers& h) const {
  for (int page = 1; page <= kTrophyPageCount; ++page) {
    // The handler and the page number are captured by value, because the caller's Handlers object
    // may be gone by the time of a click.
    ui::OnClick(pageButtons_[page - 1], [open = h.openPage, page] { open(page); });
  }
  // Each button passes its own index in shop order, the one TrophyMain::Select expects, not its
  // position on the page.
  for (int k = 0; k < kTrophyCount; ++k) ui::OnClick(buttons_[k], [select = h.select, k] { select(k); });
  ui::OnClick(purchase_, h.purchase);
}

void Binding::Write(const TrophyDisplay& d) {
  ui::SetText(current_, d.TrophyCurrentText);
  ui::SetText(description_, d.TrophyDescriptionText);
  ui::SetText(cost_, d.TrophyCostText);
  ui::SetText(info_, d.TrophyInfoText);
  ui::Show(purchase_, d.PurchaseButtonShown);
  ui::SetCaption(purchase_, d.TrophyBoughtText);
  // Page 1 is left out: it is always open and its label is fixed when the button is built.
  for (int page = 2; page <= kTrophyPageCount; ++page) {
    ui::SetCaption(pageButtons_[page - 1], d.PageButtonText[page - 1]);
    ui::SetLive(pageButtons_[page - 1], d.PageOpened[page - 1], d.PageLockedTip[page - 1]);
  }
  // Going through all 158 trophies is only worth it after a change. writtenRevision_ starts at the
  // highest value and the display's revision at 0, so the first call gets past this check.
  if (writtenRevision_ == d.shownRevision) return;
  writtenRevision_ = d.shownRevision;
  for (int page = 1; page <= kTrophyPageCount; ++page) {
    ui::Show(pages_[page - 1], d.TrophyPageShown[page - 1]);
    // The button of the shown page is marked as selected, from the same flag that shows the page.
    if (auto* b = ui::As<ui::Button>(pageButtons_[page - 1])) b->selected = d.TrophyPageShown[page - 1];
  }
  for (int k = 0; k < kTrophyCount; ++k) {
    // One flag drives all three signs: while the trophy is not bought the marker shows, the cup is
    // grey and the title has its normal colour.
    ui::Show(markers_[k], d.NotBoughtShown[k]);
    if (auto* cup = ui::As<ui::Image>(cups_[k])) cup->greyscale = d.NotBoughtShown[k];
    // A bought trophy's title turns gold.
    if (auto* b = ui::As<ui::Button>(buttons_[k])) {
      b->Caption().color = d.NotBoughtShown[k] ? captionColor_ : screen::kGoldText;
    }
  }
}

// Looks up every element the tab needs and then drops the references; no handlers are set and
// nothing is written.
void Bind(const ui::Binder& tab) { Binding binding(tab); }

}  // namespace vork::TrophyPanel
