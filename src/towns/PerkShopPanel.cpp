/*
 * Builds the shop window's elements once, then finds them again by name and writes to them. Build,
 * PagesPart and PanelPart share the same name functions and the perk table, so Build has to run
 * before either part is bound. After that the parts hold only element references: clicks leave
 * through the handlers given to SetHandlers, and page, cover and panel state comes in through the
 * Write methods. No rule about prices or levels lives here.
 */
#include "towns/PerkShopPanel.h"

#include "core/screen/ScreenStyle.h"
#include "towns/PerkTexts.h"
#include "towns/PlazaPrestige.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/ElementWrites.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace vork::PerkShopPanel {
namespace {

constexpr float kTabsTop = 44, kTabW = 104, kTabH = 28, kTabGap = 6;
// Eight columns end at 20 + 7 × 96 + 92 = 784, inside the 790 wide page body. Five rows end at 4 ×
// 60 + 56 = 296 of its 336 height; a sixth would not fit, so a page holds at most 40 perks.
constexpr float kGridX = 20, kGridTop = 84, kCellW = 92, kCellH = 56, kCellGap = 4;
constexpr int kColumns = 8;
constexpr float kSideX = 800, kSideW = 412;

// Both arrays are indexed by the number of the PerkPage. The captions are only shown, but the
// suffixes become part of element names.
constexpr const char* kPageCaptions[kPerkPageCount] = {"Page 1", "Page 1a", "Page 2", "Page 3", "Page 4"};
constexpr const char* kPageSuffix[kPerkPageCount] = {"1", "1a", "2", "3", "4"};

struct CoverLook {
  const char* suffix;
  const char* text;
  ui::Color fill;
};
// The order must be that of the Cover enum, because a look is picked by the cover's number.
// WriteCovers lists its flags in the same order.
constexpr CoverLook kLooks[4] = {
    {"Bought", "BOUGHT", {0.10f, 0.38f, 0.16f, 0.62f}},
    {"Lock", "LOCKED", {0.06f, 0.03f, 0.05f, 0.86f}},
    {"Maxxed", "MAX", {0.48f, 0.36f, 0.06f, 0.62f}},
    {"NotBought", "", {0.02f, 0.02f, 0.03f, 0.45f}},
};

std::size_t Index(Cover c) { return static_cast<std::size_t>(c); }
std::size_t Slot(const PerkRow& row) { return static_cast<std::size_t>(row.k - 1); }

// A perk's place on its page: its position among the page's perks, in k order.
int PlaceOnPage(const PerkRow& row) {
  // Counting the smaller k of the same page makes the place independent of the other pages: k 41
  // is first on page 1a with place 0, and k 50 has place 9.
  int place = 0;
  for (const PerkRow& other : PerkTable())
    if (other.page == row.page && other.k < row.k) ++place;
  return place;
}

}  // namespace

std::string PageName(PerkPage page) { return "PlazaShopPage" + std::string(kPageSuffix[static_cast<int>(page)]); }
std::string ButtonName(const PerkRow& row) { return "PlazaShop" + std::string(row.field) + "Button"; }

// Decides which cover panels exist at all, so it must allow each cover that RefreshCovers can
// raise for the family. A flag raised for a cover refused here has no element and shows nothing.
bool HasCover(const PerkRow& row, Cover c) {
  switch (row.family) {
    case PerkFamily::UnitSkill: return c == Cover::Bought || c == Cover::Lock;
    case PerkFamily::Levelled:
    case PerkFamily::Page4: return c == Cover::Maxxed || c == Cover::NotBought;
    case PerkFamily::Unlock: return c == Cover::NotBought;
    case PerkFamily::Chance: return row.tier == PerkTier::I ? c == Cover::Bought : c != Cover::Bought;
    case PerkFamily::Page3: return c == Cover::Bought;
  }
  return false;
}

// Covers use the cover prefix where buttons use the field name, and the two can differ: k 22 has
// the button PlazaShopShadowCostPerkIButton but the cover PlazaShopShadowPricePerkMaxxed.
std::string CoverName(const PerkRow& row, Cover c) { return "PlazaShop" + CoverPrefix(row) + kLooks[Index(c)].suffix; }

void Build(ui::Element& shop) {
  for (int p = 0; p < kPerkPageCount; ++p) {
    const auto page = static_cast<PerkPage>(p);
    const float x = 20 + static_cast<float>(p) * (kTabW + kTabGap);
    // The selected look lies under the inactive tab, which the page's switch hides.
    auto& tab =
        shop.Add<ui::Panel>(PageName(page) + "Tab", ui::Rect::At(x, kTabsTop, kTabW, kTabH), ui::PanelStyle::Highlight);
    screen::LineLabel(tab, PageName(page) + "TabText", ui::Rect::Fill(), kPageCaptions[p], 13, true).hAlign =
        ui::HAlign::Center;
    auto& inactive = shop.Add<ui::Button>(PageName(page) + "InactiveButton", ui::Rect::At(x, kTabsTop, kTabW, kTabH),
                                          kPageCaptions[p], ui::ButtonStyle::Tab);
    // The starting state is page 1 open: its inactive tab is hidden here and only its body is
    // active below. WritePage keeps the same pairing later.
    inactive.active = page != PerkPage::P1;
    auto& body = shop.Add<ui::Panel>(PageName(page), ui::Rect::At(0, kGridTop, kSideX - 10, 420 - kGridTop),
                                     ui::PanelStyle::Clear);
    body.pointerTarget = false;
    body.active = page == PerkPage::P1;
  }

  for (const PerkRow& row : PerkTable()) {
    // The bodies made by the loop above are looked up by name, so all pages must exist before the
    // first perk is placed.
    ui::Element* page = shop.Find(PageName(row.page));
    const int place = PlaceOnPage(row);
    // Place 9 falls in column 1 of row 1, so k 50 sits at x = 20 + 96 = 116, y = 60 within its
    // page.
    const float x = kGridX + static_cast<float>(place % kColumns) * (kCellW + kCellGap);
    const float y = static_cast<float>(place / kColumns) * (kCellH + kCellGap);
    auto& button = page->Add<ui::Button>(ButtonName(row), ui::Rect::At(x, y, kCellW, kCellH), PerkTexts::Title(row),
                                         ui::ButtonStyle::Secondary);
    auto& caption = button.Caption();
    caption.SetFontSize(12);
    caption.shrinkToFit = true;
    for (int c = 0; c < 4; ++c) {
      const auto cover = static_cast<Cover>(c);
      if (!HasCover(row, cover)) continue;
      auto& panel = button.Add<ui::Panel>(CoverName(row, cover), ui::Rect::Fill(), ui::PanelStyle::Clear);
      panel.fill = kLooks[c].fill;
      panel.pointerTarget = false;  // the perk's panel still opens under its cover
      // Covers start hidden and stay so until WriteCovers runs for their k.
      panel.active = false;
      // NotBought has no text, so it gets only its dim fill and no label element.
      if (*kLooks[c].text != '\0') {
        auto& text = screen::LineLabel(panel, CoverName(row, cover) + "Text",
                                       ui::Rect::At(2, kCellH - 18, kCellW - 4, 16), kLooks[c].text, 11, true);
        text.hAlign = ui::HAlign::Center;
      }
    }
  }

  auto& title = screen::LineLabel(shop, "PlazaShopTitleText", ui::Rect::At(kSideX, kTabsTop, kSideW, 24), "", 16, true);
  title.color = screen::kGoldText;
  title.shrinkToFit = true;
  auto& pictureObject =
      shop.Add<ui::Panel>("PlazaShopPerksImageO", ui::Rect::At(kSideX, 74, 56, 56), ui::PanelStyle::Card);
  pictureObject.active = false;
  pictureObject.Add<ui::Image>("PlazaShopPerksImage", ui::Rect::Fill(4, 4, 4, 4), "Gold");
  auto& description = shop.Add<ui::Label>("PlazaShopDescriptionText", ui::Rect::At(kSideX, 136, kSideW, 224), "", 13);
  description.vAlign = ui::VAlign::Top;
  description.shrinkToFit = true;
  // This label overlaps the area of the picture and the description, so whoever fills PanelDisplay
  // has to leave either the info or the description empty.
  auto& info = shop.Add<ui::Label>("PlazaShopDescription2Text", ui::Rect::At(kSideX, 74, kSideW, 280), "", 15);
  info.vAlign = ui::VAlign::Top;
  info.hAlign = ui::HAlign::Center;
  shop.Add<ui::Button>("PlazaShopBuyButton", ui::Rect::At(kSideX, 420 - 52, 150, 36), "Buy")
      .SetTooltip("Buy the next step of this perk");

  // The box ends at y = 360, above the buy button at 368, so the button stays uncovered while the
  // tip is open.
  auto& tip = shop.Add<ui::Panel>("PlazaShopTT", ui::Rect::At(kSideX - 8, 40, kSideW + 16, 320), ui::PanelStyle::Card);
  tip.active = false;
  auto& tipText = tip.Add<ui::Label>("PlazaShopTTText", ui::Rect::Fill(12, 12, 44, 12), "", 14);
  tipText.vAlign = ui::VAlign::Top;
  tipText.shrinkToFit = true;
  tip.Add<ui::Button>("PlazaShopTTCloseButton", ui::Rect::At(kSideW + 16 - 40, 8, 32, 32), "x",
                      ui::ButtonStyle::Secondary);
}

// ---- the pages and the covers (PlazaPrestige) ---------------------------------------------------------------

PagesPart::PagesPart(const ui::Binder& tab) {
  for (int p = 0; p < kPerkPageCount; ++p) {
    const auto page = static_cast<PerkPage>(p);
    pages_[static_cast<std::size_t>(p)] = tab.Bind<ui::Panel>(PageName(page)).Ref();
    inactive_[static_cast<std::size_t>(p)] = tab.Bind<ui::Button>(PageName(page) + "InactiveButton").Ref();
  }
  // Covers the family does not have keep an empty reference, which WriteCovers tests before
  // writing.
  for (const PerkRow& row : PerkTable())
    for (int c = 0; c < 4; ++c)
      if (HasCover(row, static_cast<Cover>(c)))
        covers_[Slot(row)][static_cast<std::size_t>(c)] =
            tab.Bind<ui::Panel>(CoverName(row, static_cast<Cover>(c))).Ref();
}

void PagesPart::SetHandlers(const std::function<void(PerkPage)>& open) const {
  for (int p = 0; p < kPerkPageCount; ++p) {
    const auto page = static_cast<PerkPage>(p);
    // The lambda copies both the handler and the page, so it does not depend on the caller's
    // argument or the loop variable once this returns. Only inactive tabs get a handler; the open
    // page has no tab to press.
    ui::OnClick(inactive_[static_cast<std::size_t>(p)], [open, page] { open(page); });
  }
}

void PagesPart::WritePage(PerkPage shown) const {
  for (int p = 0; p < kPerkPageCount; ++p) {
    ui::Show(pages_[static_cast<std::size_t>(p)], p == static_cast<int>(shown));
    ui::Show(inactive_[static_cast<std::size_t>(p)], p != static_cast<int>(shown));
  }
}

// first and last are k values, both included, and the array slot is k - 1. Covers outside the
// range keep what they showed.
void PagesPart::WriteCovers(const std::array<PerkCovers, kPerkCount>& covers, int first, int last) const {
  for (int k = first; k <= last; ++k) {
    const auto slot = static_cast<std::size_t>(k - 1);
    const PerkCovers& c = covers[slot];
    const bool shown[4] = {c.bought, c.lock, c.maxxed, c.notBought};
    for (std::size_t i = 0; i < 4; ++i)
      if (covers_[slot][i]) ui::Show(covers_[slot][i], shown[i]);
  }
}

// ---- the perk panel (Town2Tooltip) --------------------------------------------------------------------------

PanelPart::PanelPart(const ui::Binder& tab) {
  title_ = tab.Bind<ui::Label>("PlazaShopTitleText").Ref();
  description_ = tab.Bind<ui::Label>("PlazaShopDescriptionText").Ref();
  info_ = tab.Bind<ui::Label>("PlazaShopDescription2Text").Ref();
  pictureObject_ = tab.Bind<ui::Panel>("PlazaShopPerksImageO").Ref();
  picture_ = tab.Bind<ui::Image>("PlazaShopPerksImage").Ref();
  buy_ = tab.Bind<ui::Button>("PlazaShopBuyButton").Ref();
  tip_ = tab.Bind<ui::Panel>("PlazaShopTT").Ref();
  tipText_ = tab.Bind<ui::Label>("PlazaShopTTText").Ref();
  tipClose_ = tab.Bind<ui::Button>("PlazaShopTTCloseButton").Ref();
  for (const PerkRow& row : PerkTable()) buttons_[Slot(row)] = tab.Bind<ui::Button>(ButtonName(row)).Ref();
}

void PanelPart::SetHandlers(const std::function<void(int)>& panel, const std::function<void()>& buy,
                            const std::function<void()>& closeTip) const {
  for (const PerkRow& row : PerkTable()) {
    const int k = row.k;
    ui::OnClick(buttons_[Slot(row)], [panel, k] { panel(k); });
  }
  ui::OnClick(buy_, buy);
  ui::OnClick(tipClose_, closeTip);
}

void PanelPart::Write(const PanelDisplay& d) const {
  ui::SetText(title_, d.title);
  ui::SetText(description_, d.description);
  ui::SetText(info_, d.info);
  ui::Show(pictureObject_, d.pictureShown);
  // The sprite is set only when the picture is shown and differs from the current one, so a hidden
  // picture keeps its last sprite.
  if (auto* image = ui::As<ui::Image>(picture_); image != nullptr && image->Sprite() != d.picture && d.pictureShown)
    image->SetSprite(d.picture);
  ui::Show(tip_, d.tipShown);
  ui::SetText(tipText_, d.tip);
}

// Both parts are locals that end with the call, so this only runs each lookup by name once and
// sets no handler and no text.
void Bind(const ui::Binder& tab) {
  PagesPart pages(tab);
  PanelPart panel(tab);
}

}  // namespace vork::PerkShopPanel
