// ArenaShopPanel: the arena shop inside the arena window's side panel: the soul-shop and token-shop switches,
// the balances, the soul shop's five items, the token shop's four pages of items (one button and one counter
// each), and the selected item's title, description and purchase button. ArenaShop handles every control.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "arena/ArenaShopTable.h"
#include "ui/Element.h"

namespace vork::ui {
class Binder;
}

namespace vork::ArenaShopPanel {

// Element names, shared with the tests: "ArenaShop" + part; an item's "ArenaShop" + its field + part.
std::string Name(std::string_view part);
std::string ItemName(const arenashop::Item& item, std::string_view part);  // part "Button" or "Text"
std::string PageButtonName(int page);                                      // 1 to 4
std::string PageName(int page);

// Builds the shop into `side` (the arena window's side panel); Bind checks every element.
void Build(ui::Element& side);
void Bind(const ui::Binder& tab);

enum class Action : std::uint8_t { Item, Purchase, SoulShop, TokenShop, Page };

// What the window shows.
struct View {
  bool shown = false;
  bool soulShop = false, tokenShop = true;
  int page = 1;
  std::string tokens, souls;  // the balances
  const std::string* title = nullptr;
  const std::string* description = nullptr;
  const std::string* purchase = nullptr;
  bool purchaseShown = false;
  const std::array<std::string, arenashop::kItemCount>* counters = nullptr;
};

class Binding {
 public:
  explicit Binding(const ui::Binder& tab);
  void SetHandlers(const std::function<void(Action, int)>& handler) const;
  void Write(const View& v) const;

 private:
  ui::ElementRef root_, soulButton_, tokenButton_, soulWindow_, tokenWindow_, tokens_, souls_, title_, description_,
      purchase_;
  std::array<ui::ElementRef, arenashop::kTokenPages> pageButtons_, pages_;
  std::array<ui::ElementRef, arenashop::kItemCount> itemButtons_, counters_;
};

}  // namespace vork::ArenaShopPanel
