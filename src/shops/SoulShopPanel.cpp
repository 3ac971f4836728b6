/*
 * Builds the soul shop tab's element tree, finds its elements again by name and copies display
 * state into them. Build and Binding meet only through element names, so a name given in one must
 * be the name looked up in the other. SetHandlers wires the clicks to callbacks that carry an
 * entry's code or a PageAction; price, stock and selection are decided by whoever supplies them.
 * Write puts the shop's texts, the entries' texts and the page flags on the bound elements, so
 * what shows follows from its three arguments.
 */
#include "shops/SoulShopPanel.h"

#include "core/screen/ScreenStyle.h"
#include "shops/SoulShop.h"
#include "shops/SoulShopSwitchPage.h"
#include "shops/SoulShopTexts.h"
#include "shops/SoulShopTime.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/ElementWrites.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace vork::SoulShopPanel {
namespace {

constexpr float kTop = 44;  // below the page buttons
constexpr float kEntryW = 214, kEntryH = 104, kGap = 8;
// Four cards and three gaps make 4 * 214 + 3 * 8 = 880, so the right column starts at 892 and is
// 1352 - 892 = 460 wide.
constexpr float kPagesW = 4 * kEntryW + 3 * kGap;
constexpr float kRightX = kPagesW + 12, kRightW = 1352 - kRightX;
// Three rows of cards end at 3 * 104 + 2 * 8 = 328 and the arrows start 8 below, at 336. With
// their height of 32 they end at 368, inside the page's 432 - 44 = 388.
constexpr float kArrowY = 3 * kEntryH + 2 * kGap + 8;
// A potion card's text: its font, the top of its first line and the painter's line pitch at that font.
constexpr float kPotionFont = 13, kPotionTop = 10, kPotionLine = kPotionFont * 1.22f;

constexpr const char* kPageNames[3] = {"MainPotion", "MainItem", "MainIdler"};
constexpr const char* kPageButtons[3] = {"SoulShopPotionPageButton", "SoulShopItemPageButton",
                                         "SoulShopIdlerPageButton"};
constexpr const char* kPageCaptions[3] = {"Potions", "Items", "QoL/Autos"};
// The index is the sub-page number: 0 and 1 for potions, 2 to 4 for items, 5 and 6 for QoL/Autos.
// ItemSubPage, Build's subPages and Write's shownSubPages rely on this order.
constexpr const char* kSubPages[7] = {"SoulPotionOne", "SoulPotionTwo", "SoulItemOne", "SoulItemTwo",
                                      "SoulItemThree", "SoulIdlerOne",  "SoulIdlerTwo"};
// Page p has its right arrow at 2 * p and its left arrow at 2 * p + 1. The steps in SetHandlers
// and shownArrows in Write list the same order, so a reordering has to touch all of them.
constexpr const char* kArrows[6] = {"PotionRightArrow", "PotionLeftArrow", "ItemRightArrow",
                                    "ItemLeftArrow",    "IdlerRightArrow", "IdlerLeftArrow"};
// The sub-page of each item, in code order: the items on three, the QoL/Autos on two (from Stage Auto on).
constexpr int kItemsPerSubPage = 10, kIdlerFrom = 29, kIdlerPerSubPage = 9;
// Item 28 gives 2 + 28 / 10 = 4, item 29 gives 5 and item 38 gives 5 + 9 / 9 = 6. The last two
// sub-pages hold 18 entries, so a k of 47 would give 7, past the end of Build's subPages.
int ItemSubPage(int k) { return k < kIdlerFrom ? 2 + k / kItemsPerSubPage : 5 + (k - kIdlerFrom) / kIdlerPerSubPage; }
// The slot restarts at 0 on each sub-page: item 23 gets slot 3, item 40 gets (40 - 29) % 9 = 2.
int ItemSlot(int k) { return k < kIdlerFrom ? k % kItemsPerSubPage : (k - kIdlerFrom) % kIdlerPerSubPage; }

// Slots fill row by row, four to a row: slot 6 is column 2 of row 1, at x = 2 * 222 = 444 and y =
// 112. Slots 0 to 11 stay above the arrows.
ui::Rect Slot(int slot) {
  return ui::Rect::At(static_cast<float>(slot % 4) * (kEntryW + kGap), static_cast<float>(slot / 4) * (kEntryH + kGap),
                      kEntryW, kEntryH);
}

// Null means that the item's title carries no count; Build then names the title label after the
// handler.
const ItemCounter* CounterOf(int code) {
  for (const ItemCounter& c : ItemCounters()) {
    if (c.code == code) return &c;
  }
  return nullptr;
}

}  // namespace

// Build and Binding both take an entry's name from here, so a handler changed in the tables
// changes both sides together.
std::string EntryName(std::string_view handler) { return "SoulShop" + std::string(handler); }

// Lays the tab out in the state SoulShopPages starts with: the potion page and each page's first
// sub-page shown, the left arrows and buy buttons hidden. Potion captions stay empty until Write
// fills them; item buttons keep an empty caption and show labels instead.
void Build(ui::Element& content) {
  for (int p = 0; p < 3; ++p) {
    content.Add<ui::Button>(kPageButtons[p], ui::Rect::At(static_cast<float>(p) * 136, 0, 130, 34), kPageCaptions[p],
                            ui::ButtonStyle::Tab);
  }
  content.Add<ui::Button>("SoulShopInfoButton", ui::Rect::At(420, 0, 90, 34), "Info", ui::ButtonStyle::Secondary)
      .SetTooltip("Where souls come from");
  auto& offline = content.Add<ui::Button>("SoulShopOfflinePotsButton", ui::Rect::At(kPagesW - 150, 0, 150, 38),
                                          SoulShopTexts::OfflineLabel(false), ui::ButtonStyle::Secondary);
  offline.Caption().SetFontSize(12);
  offline.SetTooltip("Potions run down while you are away, and raise what the time away pays");
  auto& marker = content.Add<ui::Label>("OfflinePotsOn", ui::Rect::At(kPagesW - 250, 0, 94, 34), "in use", 12);
  marker.color = screen::kExpGreen;
  marker.hAlign = ui::HAlign::Right;
  marker.active = false;

  std::array<ui::Element*, 7> subPages{};
  for (int p = 0; p < 3; ++p) {
    auto& page = content.Add<ui::Element>(kPageNames[p], ui::Rect::At(0, kTop, kPagesW, 432 - kTop));
    page.active = p == 0;
    // The potions start at sub-page 0 and have two, the items at 2 with three, the QoL/Autos at 5
    // with two, as kSubPages lists them.
    const int first = p == 0 ? 0 : p == 1 ? 2 : 5, count = p == 1 ? 3 : 2;
    for (int s = first; s < first + count; ++s) {
      auto& sub = page.Add<ui::Element>(kSubPages[s], ui::Rect::At(0, 0, kPagesW, kArrowY));
      sub.active = s == first;
      // The entries are added after this loop and find their parent by sub-page number.
      subPages[s] = &sub;
    }
    page.Add<ui::Button>(kArrows[2 * p + 1], ui::Rect::At(0, kArrowY, 90, 32), "<", ui::ButtonStyle::Secondary).active =
        false;
    page.Add<ui::Button>(kArrows[2 * p], ui::Rect::At(kPagesW - 90, kArrowY, 90, 32), ">", ui::ButtonStyle::Secondary);
  }

  for (const PotionSizeRow& size : PotionSizes()) {
    // Codes start at 1, so code 13 is k = 12: sub-page 12 / 12 = 1, slot 12 % 12 = 0.
    const int k = size.code - 1;
    auto& b = subPages[k / 12]->Add<ui::Button>(EntryName(size.handler), Slot(k % 12), "", ui::ButtonStyle::Secondary);
    // The card's text is the potion, a blank line, its stock, a blank line and its time left: each figure gets
    // its word on its own line, so the lines are set from a fixed top.
    b.Caption().SetFontSize(kPotionFont);
    b.Caption().vAlign = ui::VAlign::Top;
    b.Caption().rect = ui::Rect::Fill(6, kPotionTop, 6, 2);
    const char* words[2] = {"In stock", "Time left"};
    for (int line = 0; line < 2; ++line) {
      auto& word = b.Add<ui::Label>(EntryName(size.handler) + (line == 0 ? "StockCaption" : "TimeCaption"),
                                    ui::Rect::At(8, kPotionTop + (2 + 2 * line) * kPotionLine, 70, kPotionLine),
                                    words[line], 11);
      word.color = screen::kDimText;
      word.wrap = false;
      word.pointerTarget = false;
    }
  }
  const auto items = SoulItems();
  for (int k = 0; k < kSoulItemCount; ++k) {
    const SoulItemRow& item = items[k];
    auto& b = subPages[ItemSubPage(k)]->Add<ui::Button>(EntryName(item.handler), Slot(ItemSlot(k)), "",
                                                        ui::ButtonStyle::Secondary);
    const ItemCounter* counter = CounterOf(item.code);
    // A counted item's title is named by its counter's label, because Binding looks it up by that
    // and Write replaces its text. Other titles keep the text set here.
    auto& title = b.Add<ui::Label>(counter != nullptr ? std::string(counter->label) : EntryName(item.handler) + "Title",
                                   ui::Rect::At(8, 8, kEntryW - 16, 40), SoulShopTexts::ItemTitle(item), 14);
    title.bold = true;
    title.hAlign = ui::HAlign::Center;
    // One price template serves all the items, not only the bed.
    const std::string price = SoulShopTexts::BedPrice(item.price.souls);
    // Only the price that depends on a count is rewritten later, so it gets the fixed name Binding
    // knows. A second perCount row would put two labels under that name.
    auto& cost = b.Add<ui::Label>(
        item.price.perCount ? std::string("SoulWaifuSlotPriceText") : EntryName(item.handler) + "Price",
        ui::Rect::At(8, 50, kEntryW - 16, 22), price, 13);
    cost.hAlign = ui::HAlign::Center;
    cost.color = screen::kSoulTeal;
    // No marker name means no sold-out label. The rest of the body is skipped, so anything every
    // item needs has to come before this.
    if (item.sold.empty()) continue;
    auto& sold =
        b.Add<ui::Label>(std::string(item.sold), ui::Rect::At(8, kEntryH - 28, kEntryW - 16, 22), "SOLD OUT", 13);
    sold.hAlign = ui::HAlign::Center;
    sold.color = screen::kDemonRed;
    sold.bold = true;
    sold.active = false;
  }

  auto& panel = content.Add<ui::Panel>("SoulShopDescriptionPanel", ui::Rect::At(kRightX, kTop, kRightW, 320),
                                       ui::PanelStyle::Inset);
  auto& text = panel.Add<ui::Label>("SoulShopDescriptionText", ui::Rect::Fill(12, 10, 12, 10), "", 14);
  text.vAlign = ui::VAlign::Top;
  constexpr float kButtonsY = kTop + 330, kButtonW = 160;
  // The two Buy buttons share one place; the switcher's methods raise the flag of at most one of
  // them.
  content.Add<ui::Button>("BuyPotionButton", ui::Rect::At(kRightX, kButtonsY, kButtonW, 40), "Buy").active = false;
  content.Add<ui::Button>("UsePotionButton", ui::Rect::At(kRightX + kButtonW + 12, kButtonsY, kButtonW, 40), "Use")
      .active = false;
  content.Add<ui::Button>("BuyOthersButton", ui::Rect::At(kRightX, kButtonsY, kButtonW, 40), "Buy").active = false;
}

// Needs the tree Build has filled, since the names looked up here are given there. Each array
// keeps the index its table or name list uses, which SetHandlers and Write depend on.
Binding::Binding(const ui::Binder& tab) {
  for (const PotionSizeRow& size : PotionSizes()) {
    potions_[size.code - 1] = tab.Bind<ui::Button>(EntryName(size.handler)).Ref();
  }
  const auto items = SoulItems();
  for (int k = 0; k < kSoulItemCount; ++k) {
    items_[k] = tab.Bind<ui::Button>(EntryName(items[k].handler)).Ref();
    // Without a marker name sold_[k] stays an empty reference, which Write tests before showing
    // it.
    if (!items[k].sold.empty()) sold_[k] = tab.Bind<ui::Label>(items[k].sold).Ref();
  }
  const auto counters = ItemCounters();
  for (int k = 0; k < kItemCounterCount; ++k) titles_[k] = tab.Bind<ui::Label>(counters[k].label).Ref();
  bedPrice_ = tab.Bind<ui::Label>("SoulWaifuSlotPriceText").Ref();
  offlineButton_ = tab.Bind<ui::Button>("SoulShopOfflinePotsButton").Ref();
  offlineMarker_ = tab.Bind<ui::Label>("OfflinePotsOn").Ref();
  description_ = tab.Bind<ui::Label>("SoulShopDescriptionText").Ref();
  descriptionPanel_ = tab.Bind<ui::Panel>("SoulShopDescriptionPanel").Ref();
  info_ = tab.Bind<ui::Button>("SoulShopInfoButton").Ref();
  buyPotion_ = tab.Bind<ui::Button>("BuyPotionButton").Ref();
  usePotion_ = tab.Bind<ui::Button>("UsePotionButton").Ref();
  buyOthers_ = tab.Bind<ui::Button>("BuyOthersButton").Ref();
  for (int p = 0; p < 3; ++p) {
    pageButtons_[p] = tab.Bind<ui::Button>(kPageButtons[p]).Ref();
    pages_[p] = tab.Bind<ui::Element>(kPageNames[p]).Ref();
  }
  for (int s = 0; s < 7; ++s) subPages_[s] = tab.Bind<ui::Element>(kSubPages[s]).Ref();
  for (int a = 0; a < 6; ++a) arrows_[a] = tab.Bind<ui::Button>(kArrows[a]).Ref();
}

// The lambdas copy the callback together with their code or action, so they depend neither on h
// nor on the loop variables after the call.
void Binding::SetHandlers(const Handlers& h) const {
  for (const PotionSizeRow& size : PotionSizes()) {
    ui::OnClick(potions_[size.code - 1], [select = h.select, code = size.code] { select(code); });
  }
  const auto items = SoulItems();
  for (int k = 0; k < kSoulItemCount; ++k) {
    ui::OnClick(items_[k], [select = h.select, code = items[k].code] { select(code); });
  }
  ui::OnClick(buyPotion_, h.buyPotion);
  ui::OnClick(usePotion_, h.usePotion);
  ui::OnClick(buyOthers_, h.buyOthers);
  ui::OnClick(offlineButton_, h.offlinePots);
  ui::OnClick(info_, h.info);
  using A = PageAction;
  const A opens[3] = {A::OpenPotion, A::OpenItem, A::OpenIdler};
  for (int p = 0; p < 3; ++p) ui::OnClick(pageButtons_[p], [page = h.page, a = opens[p]] { page(a); });
  const A steps[6] = {A::PotionRight, A::PotionLeft, A::ItemRight, A::ItemLeft, A::IdlerRight, A::IdlerLeft};
  for (int a = 0; a < 6; ++a) ui::OnClick(arrows_[a], [page = h.page, s = steps[a]] { page(s); });
}

void Binding::Write(const SoulShopDisplay& d, const SoulShopTime& entries, const SoulShopPages& pages) const {
  for (int k = 0; k < kPotionSizeCount; ++k) {
    ui::SetCaption(potions_[k], d.PotionLabels[k]);
  }
  for (int k = 0; k < kItemCounterCount; ++k) ui::SetText(titles_[k], d.TitleTexts[k]);
  for (int k = 0; k < kSoulItemCount; ++k) {
    if (sold_[k]) ui::Show(sold_[k], d.SoldShown[k]);
  }
  // An empty text means the shop has not produced a price yet; the one set by Build then stays.
  if (!d.SoulWaifuSlotPriceText.empty()) ui::SetText(bedPrice_, d.SoulWaifuSlotPriceText);
  ui::Show(offlineMarker_, d.OfflinePotsOn);
  if (auto* b = ui::As<ui::Button>(offlineButton_)) {
    b->SetCaption(entries.OfflinePotsText);
    b->selected = d.OfflinePotsOn;
  }
  ui::SetText(description_, entries.DescriptionText);

  // The order is that of kPageNames and kPageButtons. When all three flags are false, no page
  // shows and no page button is marked selected.
  const bool shownPages[3] = {pages.MainPotion, pages.MainItem, pages.MainIdler};
  for (int p = 0; p < 3; ++p) {
    ui::Show(pages_[p], shownPages[p]);
    if (auto* b = ui::As<ui::Button>(pageButtons_[p])) b->selected = shownPages[p];
  }
  const bool shownSubPages[7] = {pages.SoulPotionOne, pages.SoulPotionTwo, pages.SoulItemOne, pages.SoulItemTwo,
                                 pages.SoulItemThree, pages.SoulIdlerOne,  pages.SoulIdlerTwo};
  for (int s = 0; s < 7; ++s) ui::Show(subPages_[s], shownSubPages[s]);
  const bool shownArrows[6] = {pages.PotionRightArrow, pages.PotionLeftArrow, pages.ItemRightArrow,
                               pages.ItemLeftArrow,    pages.IdlerRightArrow, pages.IdlerLeftArrow};
  for (int a = 0; a < 6; ++a) ui::Show(arrows_[a], shownArrows[a]);
  ui::Show(buyPotion_, pages.BuyPotionButton);
  ui::Show(usePotion_, pages.UsePotionButton);
  ui::Show(buyOthers_, pages.BuyOthersButton);
  ui::Show(descriptionPanel_, pages.DescriptionPanel);
}

// Runs the constructor's lookups and drops the result: no handler is set and nothing is written.
void Bind(const ui::Binder& tab) { Binding binding(tab); }

}  // namespace vork::SoulShopPanel
