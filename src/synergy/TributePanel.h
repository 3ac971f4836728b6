// TributePanel: the Synergy V2 tab (TributeFeature). Today it holds the shop: its three page buttons, a page
// of eight item buttons each with its counter, the stock label, the selected item's title and description and
// the purchase button. TributeMain fills TributeDisplay and handles the controls.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "synergy/TributeTables.h"
#include "ui/Element.h"

namespace vork {
struct TributeDisplay;
}

namespace vork::ui {
class Binder;
}

namespace vork::TributePanel {

inline constexpr std::string_view kFeature = "TributeFeature";

void Build(ui::Element& content);
void Bind(const ui::Binder& tab);

// Element names, shared with the tests.
std::string ItemButtonName(int item);      // "Tribute" + level field + "Button"
std::string CounterName(int item);         // "Tribute" + counter label
std::string ShopPageButtonName(int page);  // 1 to 3

// What a control stands for; an item button passes its item number, the others 0.
enum class Action : std::uint8_t { ShopPage1, ShopPage2, ShopPage3, SelectItem, Purchase };

class Binding {
 public:
  explicit Binding(const ui::Binder& tab);
  void SetHandlers(const std::function<void(Action, int)>& handler) const;
  void Write(const TributeDisplay& d) const;

 private:
  std::array<ui::ElementRef, tribute::kShopItemCount> items_, counters_;
  std::array<ui::ElementRef, tribute::kShopPageCount> pageButtons_, pages_;
  ui::ElementRef shop_, stock_, title_, description_, purchase_;
};

}  // namespace vork::TributePanel
