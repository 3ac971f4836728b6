#include "synergy/TributePanel.h"

#include "core/screen/ScreenStyle.h"
#include "synergy/TributeDisplay.h"
#include "synergy/TributeTexts.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/ElementWrites.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace vork::TributePanel {
namespace {

std::string Name(std::string_view part) { return "Tribute" + std::string(part); }
std::string PageName(int page) { return Name("TSPage" + std::to_string(page) + "Window"); }

constexpr float kGridW = 860;
constexpr float kCellW = kGridW / 4, kCellH = 150;
constexpr float kSideX = kGridW + 16, kSideW = 1352 - kSideX;

void BuildPage(ui::Element& shop, int page) {
  auto& panel = shop.Add<ui::Panel>(PageName(page), ui::Rect::At(0, 40, kGridW, 2 * kCellH), ui::PanelStyle::Clear);
  panel.active = page == 1;
  for (int k = 0; k < tribute::kItemsPerShopPage; ++k) {
    const int item = (page - 1) * tribute::kItemsPerShopPage + k + 1;
    const float x = static_cast<float>(k % 4) * kCellW, y = static_cast<float>(k / 4) * kCellH;
    auto& card = panel.Add<ui::Panel>(Name(std::string(tribute::ShopRowOf(item).field) + "Card"),
                                      ui::Rect::At(x + 4, y + 4, kCellW - 8, kCellH - 8), ui::PanelStyle::Card);
    card.Add<ui::Button>(ItemButtonName(item), ui::Rect::At(8, 10, kCellW - 24, 60), TributeTexts::Title(item),
                         ui::ButtonStyle::Secondary);
    auto& counter = card.Add<ui::Label>(CounterName(item), ui::Rect::At(8, 80, kCellW - 24, 24), "", 14);
    counter.hAlign = ui::HAlign::Center;
    counter.wrap = false;
  }
}

}  // namespace

std::string ItemButtonName(int item) { return Name(std::string(tribute::ShopRowOf(item).field) + "Button"); }
std::string CounterName(int item) { return Name(tribute::ShopRowOf(item).counter); }
std::string ShopPageButtonName(int page) { return Name("ShopPage" + std::to_string(page) + "Button"); }

void Build(ui::Element& content) {
  auto& shop = content.Add<ui::Panel>(Name("ShopWindow"), ui::Rect::At(0, 0, 1352, 360), ui::PanelStyle::Clear);
  for (int page = 1; page <= tribute::kShopPageCount; ++page) {
    shop.Add<ui::Button>(ShopPageButtonName(page), ui::Rect::At(static_cast<float>(page - 1) * 130, 0, 120, 32),
                         "Page " + std::to_string(page), ui::ButtonStyle::Tab);
    BuildPage(shop, page);
  }
  auto& side = shop.Add<ui::Panel>(Name("ShopInfo"), ui::Rect::At(kSideX, 0, kSideW, 360), ui::PanelStyle::Inset);
  auto& stock = side.Add<ui::Label>(Name("CurrentResourceText"), ui::Rect::At(10, 6, kSideW - 20, 96), "", 14);
  stock.vAlign = ui::VAlign::Top;
  auto& title = side.Add<ui::Label>(Name("MainTitleText"), ui::Rect::At(10, 108, kSideW - 20, 26), "", 16);
  title.bold = true;
  auto& description = side.Add<ui::Label>(Name("DescriptionText"), ui::Rect::At(10, 138, kSideW - 20, 160), "", 13);
  description.vAlign = ui::VAlign::Top;
  auto& purchase = side.Add<ui::Button>(Name("PurchaseButton"), ui::Rect::At(10, 310, kSideW - 20, 40), "Purchase");
  purchase.active = false;
}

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
}

void Binding::SetHandlers(const std::function<void(Action, int)>& handler) const {
  auto click = [&](const ui::ElementRef& ref, Action action, int item) {
    ui::OnClick(ref, [handler, action, item] { handler(action, item); });
  };
  for (int n = 1; n <= tribute::kShopItemCount; ++n)
    click(items_[static_cast<std::size_t>(n - 1)], Action::SelectItem, n);
  click(pageButtons_[0], Action::ShopPage1, 0);
  click(pageButtons_[1], Action::ShopPage2, 0);
  click(pageButtons_[2], Action::ShopPage3, 0);
  click(purchase_, Action::Purchase, 0);
}

void Binding::Write(const TributeDisplay& d) const {
  ui::Show(shop_, d.shopWindow);
  for (std::size_t i = 0; i < pages_.size(); ++i) ui::Show(pages_[i], d.shopPages[i]);
  for (std::size_t i = 0; i < counters_.size(); ++i) ui::SetText(counters_[i], d.counters[i]);
  ui::SetText(stock_, d.stock);
  ui::SetText(title_, d.title);
  ui::SetText(description_, d.description);
  ui::Show(purchase_, d.purchaseShown);
  if (auto* b = ui::As<ui::Button>(purchase_)) {
    if (b->Caption().Text() != d.purchaseCaption) b->Caption().SetText(d.purchaseCaption);
  }
}

}  // namespace vork::TributePanel
