/*
 * Lays out the arena shop's elements, finds them again by name and keeps them in step with the
 * shop's state. Build creates the tree under a parent element; a Binding made later looks up the
 * same names through a Binder and holds references to them. SetHandlers turns clicks into an
 * Action with an index, and Write carries a View into the elements. Creation and lookup meet only
 * in the name functions, so Build has to come first and an element renamed or added on one side
 * must be matched on the other.
 */
#include "arena/ArenaShopPanel.h"

#include "arena/ArenaShopTexts.h"
#include "core/screen/ScreenStyle.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/ElementWrites.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace vork::ArenaShopPanel {
namespace {

// The list takes the left 212 units and the details start at 216, which leaves 422 - 216 - 8 = 198
// for their width.
constexpr float kW = 422, kListW = 212, kRowH = 22, kInfoX = 216, kInfoW = kW - kInfoX - 8;

ui::Label& AddLabel(ui::Element& parent, const std::string& name, ui::Rect rect, float size) {
  auto& label = parent.Add<ui::Label>(name, rect, "", size);
  label.shrinkToFit = true;
  return label;
}

// A group that Write can show or hide as one. It is no pointer target itself, leaving clicks to
// the buttons inside.
ui::Panel& AddWindow(ui::Element& parent, const std::string& name, ui::Rect rect) {
  auto& window = parent.Add<ui::Panel>(name, rect, ui::PanelStyle::Clear);
  window.pointerTarget = false;
  return window;
}

// One item: its button (captioned with its title) and its counter, in the list of its page.
void AddItem(ui::Element& list, const arenashop::Item& item, int row) {
  // Row 3 starts at 66. Buttons are 2 shorter than the row, which leaves the gap between
  // neighbours.
  const float y = static_cast<float>(row) * kRowH;
  list.Add<ui::Button>(ItemName(item, "Button"), ui::Rect::At(8, y, 138, kRowH - 2), item.title,
                       ui::ButtonStyle::Secondary);
  AddLabel(list, ItemName(item, "Text"), ui::Rect::At(150, y, kListW - 152, kRowH - 2), 11);
}

}  // namespace

std::string Name(std::string_view part) { return "ArenaShop" + std::string(part); }
std::string ItemName(const arenashop::Item& item, std::string_view part) {
  return Name(item.fieldName + std::string(part));
}
std::string PageButtonName(int page) { return Name("Page" + std::to_string(page) + "Button"); }
std::string PageName(int page) { return Name("Page" + std::to_string(page) + "Window"); }

void Build(ui::Element& side) {
  auto& root = AddWindow(side, Name("Window"), ui::Rect::At(0, 0, kW, 340));
  root.Add<ui::Button>(Name("SoulShopButton"), ui::Rect::At(8, 6, 96, 24), ArenaShopTexts::Fixed("Window.Soul"),
                       ui::ButtonStyle::Tab);
  root.Add<ui::Button>(Name("TokenShopButton"), ui::Rect::At(108, 6, 96, 24), ArenaShopTexts::Fixed("Window.Token"),
                       ui::ButtonStyle::Tab);
  AddLabel(root, Name("TokensText"), ui::Rect::At(kInfoX, 2, kInfoW / 2, 32), 11).color = screen::kGoldText;
  AddLabel(root, Name("SoulsText"), ui::Rect::At(kInfoX + kInfoW / 2, 2, kInfoW / 2, 32), 11).color = screen::kSoulTeal;

  // Starts at 64 so that its rows line up with those of the token pages, which lie at 36 + 28
  // below the page buttons.
  auto& souls = AddWindow(root, Name("SoulWindow"), ui::Rect::At(0, 64, kListW, 270));
  auto& tokens = AddWindow(root, Name("TokenWindow"), ui::Rect::At(0, 36, kListW, 298));
  std::array<ui::Panel*, arenashop::kTokenPages> pages{};
  for (int p = 1; p <= arenashop::kTokenPages; ++p) {
    tokens.Add<ui::Button>(PageButtonName(p), ui::Rect::At(8 + static_cast<float>(p - 1) * 50, 0, 46, 22),
                           std::to_string(p), ui::ButtonStyle::Tab);
    // All pages share one rectangle and overlap; Write shows the one whose number matches the
    // view.
    pages[static_cast<std::size_t>(p - 1)] = &AddWindow(tokens, PageName(p), ui::Rect::At(0, 28, kListW, 270));
  }
  // Next free row of each list: slot 0 is the soul shop, slot p token page p. Items therefore
  // stack in table order, and a height of 270 holds 12 rows of 22.
  std::array<int, arenashop::kTokenPages + 1> rows{};
  for (const arenashop::Item& item : arenashop::Items()) {
    ui::Element& list =
        item.page == 0 ? static_cast<ui::Element&>(souls) : *pages[static_cast<std::size_t>(item.page - 1)];
    AddItem(list, item, rows[static_cast<std::size_t>(item.page)]++);
  }

  auto& title = AddLabel(root, Name("TitleText"), ui::Rect::At(kInfoX, 40, kInfoW, 22), 14);
  title.bold = true;
  auto& text = AddLabel(root, Name("DescriptionText"), ui::Rect::At(kInfoX, 66, kInfoW, 228), 12);
  text.vAlign = ui::VAlign::Top;
  root.Add<ui::Button>(Name("PurchaseButton"), ui::Rect::At(kInfoX, 300, kInfoW, 30), "");
}

// The constructor does every lookup, so making a Binding and dropping it is enough to run them
// all.
void Bind(const ui::Binder& tab) { Binding binding(tab); }

Binding::Binding(const ui::Binder& tab) {
  auto button = [&](const std::string& name) { return tab.Bind<ui::Button>(name).Ref(); };
  auto label = [&](const std::string& name) { return tab.Bind<ui::Label>(name).Ref(); };
  auto panel = [&](const std::string& name) { return tab.Bind<ui::Panel>(name).Ref(); };
  root_ = panel(Name("Window"));
  soulButton_ = button(Name("SoulShopButton"));
  tokenButton_ = button(Name("TokenShopButton"));
  soulWindow_ = panel(Name("SoulWindow"));
  tokenWindow_ = panel(Name("TokenWindow"));
  tokens_ = label(Name("TokensText"));
  souls_ = label(Name("SoulsText"));
  title_ = label(Name("TitleText"));
  description_ = label(Name("DescriptionText"));
  purchase_ = button(Name("PurchaseButton"));
  for (int p = 1; p <= arenashop::kTokenPages; ++p) {
    pageButtons_[static_cast<std::size_t>(p - 1)] = button(PageButtonName(p));
    pages_[static_cast<std::size_t>(p - 1)] = panel(PageName(p));
  }
  for (const arenashop::Item& item : arenashop::Items()) {
    // Stored by item number, not by table position, because SetHandlers turns slot i back into
    // item i + 1 and the view's counters use the same order.
    const auto i = static_cast<std::size_t>(item.number - 1);
    itemButtons_[i] = button(ItemName(item, "Button"));
    counters_[i] = label(ItemName(item, "Text"));
  }
}

void Binding::SetHandlers(const std::function<void(Action, int)>& handler) const {
  auto click = [&](const ui::ElementRef& ref, Action action, int index) {
    // The handler is captured by copy, since the callback is kept after this call and the
    // reference may be gone by then.
    ui::OnClick(ref, [handler, action, index] { handler(action, index); });
  };
  click(soulButton_, Action::SoulShop, 0);
  click(tokenButton_, Action::TokenShop, 0);
  for (int p = 1; p <= arenashop::kTokenPages; ++p)
    click(pageButtons_[static_cast<std::size_t>(p - 1)], Action::Page, p);
  for (std::size_t i = 0; i < itemButtons_.size(); ++i) click(itemButtons_[i], Action::Item, static_cast<int>(i + 1));
  click(purchase_, Action::Purchase, 0);
}

void Binding::Write(const View& v) const {
  ui::Show(root_, v.shown);
  // A hidden view needs no other field filled; the elements keep their old contents until the next
  // shown one.
  if (!v.shown) return;
  ui::Show(soulWindow_, v.soulShop);
  ui::Show(tokenWindow_, v.tokenShop);
  // The cast can yield null, in which case the highlight is skipped.
  if (auto* b = ui::As<ui::Button>(soulButton_)) b->selected = v.soulShop;
  if (auto* b = ui::As<ui::Button>(tokenButton_)) b->selected = v.tokenShop;
  for (int p = 1; p <= arenashop::kTokenPages; ++p) {
    const auto i = static_cast<std::size_t>(p - 1);
    ui::Show(pages_[i], v.page == p);
    if (auto* b = ui::As<ui::Button>(pageButtons_[i])) b->selected = v.page == p;
  }
  ui::SetText(tokens_, v.tokens);
  ui::SetText(souls_, v.souls);
  // A null pointer in the view means "leave this text as it is", not "clear it".
  if (v.title != nullptr) ui::SetText(title_, *v.title);
  if (v.description != nullptr) ui::SetText(description_, *v.description);
  ui::Show(purchase_, v.purchaseShown);
  if (v.purchase != nullptr) ui::SetCaption(purchase_, *v.purchase);
  if (v.counters != nullptr)
    for (std::size_t i = 0; i < counters_.size(); ++i) ui::SetText(counters_[i], (*v.counters)[i]);
}

}  // namespace vork::ArenaShopPanel
